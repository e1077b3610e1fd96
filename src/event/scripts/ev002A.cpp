// Event 0x02A in the city: out of a white glare Torvo and Kipo come to, talk over the gem Grauvik took from
// them and set off. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kKipoSlot = 2;
constexpr int32_t kKipo = 2;
constexpr int32_t kTorvoStand = 1;
constexpr int32_t kTorvoVariant = 9820, kKipoVariant = 9830;
constexpr float kWhiteAtOnce = 1.0f, kWhiteFrom = 0.1f, kClears = -1.0f / 60.0f;
constexpr const char* kDazedLips = "VVVVVVVVVVVVVVVVVV";
constexpr const char* kLongA =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
constexpr const char* kShortA = "AAAAAAAAAAAAAAAAA";

constexpr Pose kTorvoStart = {-535.4f, -2.4f, 946.5f, 0, 64038, 0};
constexpr Pose kTorvoResume = {-535.4f, -2.4f, 946.5f, 0, 64038, 0};
constexpr Pose kKipoStart = {-526.0f, -2.0f, 941.0f, 0, 61952, 0};
constexpr Pose kKipoStands = {-527.3f, -2.0f, 944.7f, 0, 61952, 0};
constexpr Pose kCamera[] = {
    {-520.753f, 6.2f, 951.515f, 59622, 5809, 0},       // 0 the glare
    {-520.58f, 10.5f, 959.357f, 59878, 5041, 0},       // 1
    {-519.9f, 0.5177f, 951.47f, 3302, 10161, 65280},   // 2 the talk
    {-524.7646f, 0.4634f, 956.17f, 3302, 4785, 65280}, // 3
    {-526.0f, 0.6f, 958.0f, 3302, 4000, 65280},        // 4
    {-523.9f, -2.0f, 959.0f, 4326, 3249, 65280},       // 5
    {-526.1435f, 0.67f, 952.03f, 4326, 3249, 65280},   // 6
};

// Subtitles.
const char* const kJapanese[] = {"\007Houseki, Grauvik ni torarechatta ne...",
                                 "\007Houseki nante dou datte ii sa.", "\007Sore yori Grauvik no yatsu da!",
                                 "\007Demo, ano fune wa mou mienai yo...", "\007Sa, iku yo Torvo!"};
const char* const kEnglish[] = {"\007Grauvik took the gem from us...", "\007Forget about the gems.",
                                "\007It's Grauvik I'm after!", "\007But his ship is out of sight...",
                                "\007Come on, let's go, Torvo!"};
const char* const kFrench[] = {"\007Grauvik nous a pris la gemme...", "\007Laisse tomber les gemmes.",
                               "\007C'est Grauvik que je veux !", "\007Mais son vaisseau a disparu...",
                               "\007Allez, on y va, Torvo !"};
const char* const kSpanish[] = {"\007Grauvik nos ha quitado la gema...", "\007Olvida las gemas.",
                                "\007A quien quiero es a Grauvik!", "\007Pero su nave ya no se ve...",
                                "\007Vamos, Torvo!"};
const char* const kGerman[] = {"\007Grauvik hat uns den Stein genommen...", "\007Vergiss die Steine.",
                               "\007Ich will Grauvik!", "\007Aber sein Schiff ist nicht mehr zu sehen...",
                               "\007Los, gehen wir, Torvo!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 5};

TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"KIPO", &g_kipoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
ACTION* K(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kKipo, frames, kKipoVariant + label);
}
void QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
void QueueKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Kipo(), action, GetCharacterTexList(kKipo), speed, mode, link);
}
void Speak(Task* who, int32_t voice, int32_t line, const char* letters) {
    EV_SetMouthText(who, letters);
    EV_PlayVoice(voice);
    Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(who);
}

void ComingTo() {
    g_fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    Keep(&g_fade, EV_CreateFade(kWhiteAtOnce, kWhiteFrom, 1.0f, 1.0f, 1.0f));
    EV_CameraPerspective(kEased, 1, 10923);
    EV_Wait(1);

    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_ResetCharacter(kTorvo);
    EV_ClearActions(torvo);
    QueueTorvo(T(25, 30), 1.0f, kLoop, 0);
    EV_SetMouthText(torvo, kDazedLips);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_Wait(1);
    Task* kipo = Kipo();
    EV_ClearActions(kipo);
    QueueKipo(K(4, 5), 1.0f, kLoop, 0);
    EV_SetMouthText(kipo, kDazedLips);
    CameraCut(kEased, kCamera[0]);
    EV_Wait(20);

    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, kClears);
    CameraMoveTo(kLinear, 120, kCamera[1]);
    EV_CameraPerspective(kLinear, 120, 9102);
    EV_Wait(50);
    EV_SetMouthText(torvo, "XW");
    EV_Wait(5);
    EV_SetMouthText(kipo, "XWB");
    EV_Wait(27);

    QueueTorvo(T(26, 20), 1.0f, kOnce, 0);
    QueueTorvo(TorvoAction(kTorvoStand), 1.0f, kLoop, 8);
    EV_Wait(15);
    QueueKipo(K(5, 40), 1.0f, kOnce, 0);
    WaitActionsAtMost(kipo, kLongestActions);
    Place(kipo, kKipoStands);
    QueueKipo(K(6, 32), 1.0f, kLoop, 0);
    EV_Wait(10);
    QueueKipo(K(7, 20), 1.0f, kOnce, 8);
    EV_LookAtEntity(kipo, torvo, 0.0f, 3.0f, 0.0f);
    QueueKipo(K(8, 5), 1.3f, kLoop, 0);
}

void TheTalk() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    CameraCut(kEased, kCamera[2]);
    CameraGo(kLinear, 180, kCamera[3]);
    EV_LookAtEntity(torvo, kipo, 0.0f, 3.0f, 15.0f);
    EV_StopMouth(torvo);
    EV_StopMouth(kipo);
    LipsFor(kJapaneseVoices, kipo, "WCBD");
    LipsFor(kEnglishVoices, kipo, "CCBD");
    EV_PlayVoice(467);
    Line(0);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffFor(kJapaneseVoices, kipo);
    LipsOffFor(kEnglishVoices, kipo);
    EV_SetMouthText(kipo, kLongA);
    QueueTorvo(T(27, 15), 0.4f, kOnce, 8);
    EV_MsgClose();
    WaitActionsAtMost(torvo, kLongestActions);
    QueueTorvo(T(1, 15), 0.15f, kLoop, 16);

    CameraGo(kLinear, 240, kCamera[4]);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "EAAADEDC");
    EV_PlayVoice(468);
    EV_ShowMsgWait(1, EV_SubtitleLine(&kSubtitles, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    Speak(torvo, 469, 2, "EC");

    CameraGo(kLinear, 90, kCamera[5]);
    EV_LookOff(torvo);
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "ECDACF");
    EV_PlayVoice(470);
    Line(3);
    EV_Wait(70);
    CameraGo(kLinear, 120, kCamera[6]);
    EV_WaitVoice();
    EV_StopMouth(kipo);

    EV_PlayVoice(471);
    EV_SetMouthText(kipo, "FD");
    Line(4);
    QueueKipo(K(9, 20), 1.0f, kOnce, 0);
    QueueKipo(K(10, 5), 1.0f, kLoop, 0);
    QueueTorvo(T(6, 15), 0.6f, kLoop, 12);
    EV_Wait(10);
    CameraGo(kEased, 50, kCamera[5]);
    EV_Wait(30);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, kShortA);
    EV_MsgClose();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kKipoSlot);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
}

void ev002A_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        ComingTo();
        TheTalk();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event002AHeader;
const EventHeader Event002AHeader = {ev002A_Main, kTexlists};
