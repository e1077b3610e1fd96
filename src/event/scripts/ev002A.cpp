// Event 0x02A in the city: out of a white glare Torvo and Kipo come to, talk over the gem Grauvik took from
// them and set off. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

// The slot says where Kipo is held as an event character, while kEv002AKipo picks his actions and
// textures. Both are 2, but they are not interchangeable.
constexpr int32_t kEv002AKipoSlot = 2;
constexpr int32_t kEv002AKipo = 2;
constexpr int32_t kEv002ATorvoStand = 1;
constexpr int32_t kEv002ATorvoVariant = 9820, kEv002AKipoVariant = 9830;
// A step of -1/60 takes a fade at full white, 1.0, down to 0 in 60 steps.
constexpr float kEv002AWhiteAtOnce = 1.0f, kWhiteFrom = 0.1f, kEv002AClears = -1.0f / 60.0f;
constexpr const char* kEv002ADazedLips = "VVVVVVVVVVVVVVVVVV";
constexpr const char* kLongA =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
constexpr const char* kShortA = "AAAAAAAAAAAAAAAAA";

constexpr Pose kEv002ATorvoStart = {-535.4f, -2.4f, 946.5f, 0, 64038, 0};
constexpr Pose kEv002ATorvoResume = {-535.4f, -2.4f, 946.5f, 0, 64038, 0};
constexpr Pose kEv002AKipoStart = {-526.0f, -2.0f, 941.0f, 0, 61952, 0};
constexpr Pose kEv002AKipoStands = {-527.3f, -2.0f, 944.7f, 0, 61952, 0};
constexpr Pose kEv002ACamera[] = {
    {-520.753f, 6.2f, 951.515f, 59622, 5809, 0},       // 0 the glare
    {-520.58f, 10.5f, 959.357f, 59878, 5041, 0},       // 1
    {-519.9f, 0.5177f, 951.47f, 3302, 10161, 65280},   // 2 the talk
    {-524.7646f, 0.4634f, 956.17f, 3302, 4785, 65280}, // 3
    {-526.0f, 0.6f, 958.0f, 3302, 4000, 65280},        // 4
    {-523.9f, -2.0f, 959.0f, 4326, 3249, 65280},       // 5
    {-526.1435f, 0.67f, 952.03f, 4326, 3249, 65280},   // 6
};

// Subtitles.
const char* const kEv002AJapanese[] = {
    "\007Houseki, Grauvik ni torarechatta ne...", "\007Houseki nante dou datte ii sa.",
    "\007Sore yori Grauvik no yatsu da!", "\007Demo, ano fune wa mou mienai yo...", "\007Sa, iku yo Torvo!"};
const char* const kEv002AEnglish[] = {"\007Grauvik took the gem from us...", "\007Forget about the gems.",
                                      "\007It's Grauvik I'm after!", "\007But his ship is out of sight...",
                                      "\007Come on, let's go, Torvo!"};
const char* const kEv002AFrench[] = {"\007Grauvik nous a pris la gemme...", "\007Laisse tomber les gemmes.",
                                     "\007C'est Grauvik que je veux !", "\007Mais son vaisseau a disparu...",
                                     "\007Allez, on y va, Torvo !"};
const char* const kEv002ASpanish[] = {"\007Grauvik nos ha quitado la gema...", "\007Olvida las gemas.",
                                      "\007A quien quiero es a Grauvik!", "\007Pero su nave ya no se ve...",
                                      "\007Vamos, Torvo!"};
const char* const kEv002AGerman[] = {
    "\007Grauvik hat uns den Stein genommen...", "\007Vergiss die Steine.", "\007Ich will Grauvik!",
    "\007Aber sein Schiff ist nicht mehr zu sehen...", "\007Los, gehen wir, Torvo!"};
const EventSubtitleTable kEv002ASubtitles = {
    {kEv002AJapanese, kEv002AEnglish, kEv002AFrench, kEv002ASpanish, kEv002AGerman, nullptr}, 5};

TEXNAME g_ev002AKipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev002AKipoList = {g_ev002AKipoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv002ATexlists[] = {{"KIPO", &g_ev002AKipoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev002AFade;

// n runs from 0 to 4, and line n goes with voice 467 + n.
void Ev002ALine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv002ASubtitles, n));
}
// Of use only after Ev002AComingTo has created Kipo and until Ev002AEnd deletes him.
Task* Ev002AKipo() {
    return EV_GetCharacter(kEv002AKipoSlot);
}
// Adds the label to the base of Torvo's ids: label 25 asks for 9820 + 25 = 9845. Kipo's ids start
// lower than that, at 9830, but they go through a lookup of their own.
ACTION* Ev002AT(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv002ATorvoVariant + label);
}
ACTION* Ev002AK(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kEv002AKipo, frames, kEv002AKipoVariant + label);
}
void Ev002AQueueKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev002AKipo(), action, GetCharacterTexList(kEv002AKipo), speed, mode, link);
}
// Speaks one line from start to end and returns only when the voice is over. The mouth is stopped
// then, but the subtitle is left up for the next line or EV_MsgClose to replace or remove.
void Ev002ASpeak(Task* who, int32_t voice, int32_t line, const char* letters) {
    EV_SetMouthText(who, letters);
    EV_PlayVoice(voice);
    Ev002ALine(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(who);
}

void Ev002AComingTo() {
    g_ev002AFade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // The white goes up before Torvo is moved and Kipo is created, so that work is hidden. The
    // handle is kept so that the fade can be found again, first to clear it and then, in
    // Ev002AEnd, to destroy it.
    Keep(&g_ev002AFade, EV_CreateFade(kEv002AWhiteAtOnce, kWhiteFrom, 1.0f, 1.0f, 1.0f));
    EV_CameraPerspective(kEased, 1, 10923);
    EV_Wait(1);

    Task* torvo = TorvoTask();
    Place(torvo, kEv002ATorvoStart);
    EV_ResetCharacter(kTorvo);
    EV_ClearActions(torvo);
    QueueTorvoAction(Ev002AT(25, 30), 1.0f, kLoop, 0);
    EV_SetMouthText(torvo, kEv002ADazedLips);
    EV_CreateCharacter(kEv002AKipoSlot, KipoMain, kEv002AKipoStart.x, kEv002AKipoStart.y, kEv002AKipoStart.z,
                       kEv002AKipoStart.ax, kEv002AKipoStart.ay, kEv002AKipoStart.az);
    EV_Wait(1);
    Task* kipo = Ev002AKipo();
    EV_ClearActions(kipo);
    Ev002AQueueKipo(Ev002AK(4, 5), 1.0f, kLoop, 0);
    EV_SetMouthText(kipo, kEv002ADazedLips);
    CameraCut(kEased, kEv002ACamera[0]);
    EV_Wait(20);

    // Looked up through the handle and tested, since the fade may be gone by now.
    if (Task* fade = TaskFromHandle(g_ev002AFade)) EV_SetFadeStep(fade, kEv002AClears);
    CameraMoveTo(kLinear, 120, kEv002ACamera[1]);
    // The same 120 frames as the camera move above, so both end together.
    EV_CameraPerspective(kLinear, 120, 9102);
    EV_Wait(50);
    EV_SetMouthText(torvo, "XW");
    EV_Wait(5);
    EV_SetMouthText(kipo, "XWB");
    EV_Wait(27);

    // A one-time action with a looping one queued behind it, so Torvo has a pose to hold when the
    // first has played out.
    QueueTorvoAction(Ev002AT(26, 20), 1.0f, kOnce, 0);
    QueueTorvoAction(TorvoAction(kEv002ATorvoStand), 1.0f, kLoop, 8);
    EV_Wait(15);
    Ev002AQueueKipo(Ev002AK(5, 40), 1.0f, kOnce, 0);
    // Kipo's place is changed only when action 5 has played out, or after kLongestActions at most,
    // and before loop 6 is queued. The shift is -1.3 in x and +3.7 in z.
    WaitActionsAtMost(kipo, kLongestActions);
    Place(kipo, kEv002AKipoStands);
    Ev002AQueueKipo(Ev002AK(6, 32), 1.0f, kLoop, 0);
    EV_Wait(10);
    Ev002AQueueKipo(Ev002AK(7, 20), 1.0f, kOnce, 8);
    EV_LookAtEntity(kipo, torvo, 0.0f, 3.0f, 0.0f);
    Ev002AQueueKipo(Ev002AK(8, 5), 1.3f, kLoop, 0);
}

void Ev002ATheTalk() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev002AKipo();
    CameraCut(kEased, kEv002ACamera[2]);
    CameraGo(kLinear, 180, kEv002ACamera[3]);
    EV_LookAtEntity(torvo, kipo, 0.0f, 3.0f, 15.0f);
    EV_StopMouth(torvo);
    EV_StopMouth(kipo);
    // The first line has a mouth text of its own for each voice language; the matching LipsOffFor
    // calls come after the voice.
    LipsFor(kJapaneseVoices, kipo, "WCBD");
    LipsFor(kEnglishVoices, kipo, "CCBD");
    EV_PlayVoice(467);
    Ev002ALine(0);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffFor(kJapaneseVoices, kipo);
    LipsOffFor(kEnglishVoices, kipo);
    // Kipo keeps this text through Torvo's two lines, until his mouth is stopped ahead of voice
    // 470.
    EV_SetMouthText(kipo, kLongA);
    QueueTorvoAction(Ev002AT(27, 15), 0.4f, kOnce, 8);
    EV_MsgClose();
    // Lets the one-time action 27 play out before the slow loop at 0.15 is queued.
    WaitActionsAtMost(torvo, kLongestActions);
    QueueTorvoAction(Ev002AT(1, 15), 0.15f, kLoop, 16);

    CameraGo(kLinear, 240, kEv002ACamera[4]);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "EAAADEDC");
    EV_PlayVoice(468);
    EV_ShowMsgWait(1, EV_SubtitleLine(&kEv002ASubtitles, 1));
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    Ev002ASpeak(torvo, 469, 2, "EC");

    CameraGo(kLinear, 90, kEv002ACamera[5]);
    EV_LookOff(torvo);
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "ECDACF");
    EV_PlayVoice(470);
    Ev002ALine(3);
    // The camera is sent on to shot 6 after 70 frames, while the line may still be running; the
    // wait for the voice comes after that.
    EV_Wait(70);
    CameraGo(kLinear, 120, kEv002ACamera[6]);
    EV_WaitVoice();
    EV_StopMouth(kipo);

    EV_PlayVoice(471);
    EV_SetMouthText(kipo, "FD");
    Ev002ALine(4);
    Ev002AQueueKipo(Ev002AK(9, 20), 1.0f, kOnce, 0);
    Ev002AQueueKipo(Ev002AK(10, 5), 1.0f, kLoop, 0);
    QueueTorvoAction(Ev002AT(6, 15), 0.6f, kLoop, 12);
    EV_Wait(10);
    CameraGo(kEased, 50, kEv002ACamera[5]);
    EV_Wait(30);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    // This text stays on Kipo until the end phase deletes him.
    EV_SetMouthText(kipo, kShortA);
    EV_MsgClose();
}

void Ev002AEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kEv002ATorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv002AKipoSlot);
    // The fade is destroyed only if its handle still resolves. Clearing the handle afterwards
    // means a second pass finds nothing to destroy.
    if (Task* fade = TaskFromHandle(g_ev002AFade)) DestroyTask(fade);
    g_ev002AFade = {};
}

// The talk relies on the cast, poses and mouths that Ev002AComingTo leaves behind, so the order of
// the two is fixed.
void ev002A_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev002AComingTo();
        Ev002ATheTalk();
    } else if (phase == kEventPhaseEnd) {
        Ev002AEnd();
    }
}

} // namespace

// Declared extern first because a const at namespace scope would otherwise have internal linkage.
extern const EventHeader Event002AHeader;
const EventHeader Event002AHeader = {ev002A_Main, kEv002ATexlists};
