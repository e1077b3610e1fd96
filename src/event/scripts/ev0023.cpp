// Event 0x023 in the jungle field's act 2: Torvo comes to out of a white glare, sees Grauvik's hover vehicle
// pass overhead and runs after it. Play resumes where the scene puts him.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 75;
constexpr int32_t kSoundSlots = 3;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kGlare = 760, kEngine = 1335, kPass = 1336;
constexpr int32_t kChaseTheme = 37;
constexpr int32_t kTorvoRun = 4;
constexpr int32_t kTorvoVariant = 9810;
constexpr int32_t kLabelT4 = 4, kLabelT5 = 5, kLabelT6 = 6, kLabelT14 = 14, kLabelT16 = 16;
constexpr int32_t kJetsOn = 1;
constexpr int32_t kCraftTurn = -8192;
constexpr float kWhiteAtOnce = 1.0f, kClears = -1.0f / 60.0f;
constexpr const char* kDazedLips = "VVVVVVVVVVVVVVVVVVVV";

constexpr Pose kTorvoStart = {-660.0f, 14.44f, -820.0f, 0, 36035, 0};
constexpr Pose kTorvoTurned = {-660.0f, 14.44f, -820.0f, 0, 40000, 0};
constexpr Pose kTorvoResume = {-724.0f, 14.44f, -885.54f, 64338, 36035, 64709};
constexpr Pose kCraftStart = {-600.0f, 90.0f, -760.0f, 0, 0x9000, 0};
constexpr VECTOR kCraftFar = {-900.0f, 120.0f, -1100.0f};
constexpr Pose kCraftFarther = {-1200.0f, 160.0f, -1400.0f, 0, 0x9000 + kCraftTurn, 0};
constexpr VECTOR kRun1 = {-680.0f, 14.44f, -840.0f};
constexpr VECTOR kRun2 = {-700.0f, 14.44f, -860.0f};
constexpr VECTOR kHighAbove = {-900.0f, 300.0f, -1100.0f};
constexpr Pose kCamera[] = {
    {-650.0f, 40.0f, -800.0f, 0xD000, 0x9000, 0}, // 0 the glare above him
    {-652.0f, 30.0f, -805.0f, 0xE000, 0x9200, 0}, // 1
    {-640.0f, 22.0f, -830.0f, 0xF800, 0x6000, 0}, // 2 he comes to
    {-645.0f, 24.0f, -835.0f, 0xF000, 0x6800, 0}, // 3 the craft passes
    {-670.0f, 25.0f, -810.0f, 0xF400, 0x9000, 0}, // 4
    {-675.0f, 26.0f, -815.0f, 0xF000, 0x9400, 0}, // 5
    {-690.0f, 24.0f, -830.0f, 0xF400, 0xA000, 0}, // 6 the chase
    {-700.0f, 26.0f, -845.0f, 0xF400, 0xA400, 0}, // 7
    {-710.0f, 28.0f, -860.0f, 0xF400, 0xA800, 0}, // 8
    {-740.0f, 24.0f, -870.0f, 0xF800, 0x5000, 0}, // 9 his resolve
    {-742.0f, 25.0f, -875.0f, 0xF800, 0x5400, 0}, // 10
};

// Subtitles.
const char* const kJapanese[] = {"\007Uu... ore wa ittai...",
                                 "\007Ima no wa... yume ka?",
                                 "\007Ano oto wa!",
                                 "\007Grauvik no yatsu da!",
                                 "\007Ano yarou, doko e iku tsumori da?",
                                 "\007Nigasu ka yo!"};
const char* const kEnglish[] = {
    "\007Ugh... what happened to me...",   "\007Was that... a dream?", "\007That sound!", "\007It's Grauvik!",
    "\007Where does he think he's going?", "\007He won't get away!"};
const char* const kFrench[] = {"\007Ouh... que m'est-il arrive...",
                               "\007C'etait... un reve ?",
                               "\007Ce bruit !",
                               "\007C'est Grauvik !",
                               "\007Ou est-ce qu'il va comme ca ?",
                               "\007Il ne m'echappera pas !"};
const char* const kSpanish[] = {
    "\007Uf... que me ha pasado...", "\007Ha sido... un sueno?", "\007Ese ruido!", "\007Es Grauvik!",
    "\007Adonde cree que va?",       "\007No se me escapara!"};
const char* const kGerman[] = {"\007Uff... was ist passiert...", "\007War das... ein Traum?",
                               "\007Dieses Geraeusch!",          "\007Das ist Grauvik!",
                               "\007Wo will der denn hin?",      "\007Der entkommt mir nicht!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 6};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_craftList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_fade;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
void Queue(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
void Say(int32_t voice, int32_t line, const char* japanese, const char* english) {
    Task* torvo = TorvoTask();
    EV_PlayVoice(voice);
    LipsFor(kJapaneseVoices, torvo, japanese);
    LipsFor(kEnglishVoices, torvo, english);
    Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
}

void ComingTo() {
    g_fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    EV_CameraPerspective(kEased, 1, 12743);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    Keep(&g_fade, EV_CreateFade(kWhiteAtOnce, 1.0f, 1.0f, 1.0f, 1.0f));
    EV_PlaySoundSlot(2, kGlare, kSlotLong);
    EV_SoundSlotVolume(2, -120, 120);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    Queue(T(kLabelT14, 16), 0.35f, kLoop, 0);
    CameraCut(kEased, kCamera[0]);
    EV_CreateHovercraft(kCraftStart.x, kCraftStart.y, kCraftStart.z, kCraftStart.ax, kCraftStart.ay,
                        kCraftStart.az);
    EV_SetMouthText(torvo, kDazedLips);
    EV_Wait(30);

    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, kClears);
    EV_Wait(35);

    EV_HovercraftSetJets(kJetsOn);
    EV_SetMouthText(torvo, "WXBABAB");
    CameraGo(kLinear, 110, kCamera[1]);
    EV_Wait(110);

    EV_StopSoundSlot(2);
    EV_PlayVoice(595);
    LipsFor(kJapaneseVoices, torvo, "DAE");
    LipsFor(kEnglishVoices, torvo, "DD");
    Line(0);
    EV_Wait(10);
    CameraCut(kLinear, kCamera[2]);
    CameraGo(kLinear, 185, kCamera[3]);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_Wait(10);

    Queue(T(kLabelT16, 15), 0.4f, kLoop, 24);
    EV_Wait(5);
    Say(596, 1, "EAD", "EAD");
    EV_MsgClose();
}

void TheChase() {
    Task* torvo = TorvoTask();
    EV_HovercraftMoveTo(kCraftFar.x, kCraftFar.y, kCraftFar.z, 190);
    EV_Wait(10);
    EV_PlaySoundSlot(0, kEngine, kSlotLong);
    EV_PlaySE(kPass, 0, 0, 0);
    CameraCut(kLinear, kCamera[4]);
    EV_Wait(20);

    SetBGM(kChaseTheme);
    Queue(T(kLabelT6, 15), 0.6f, kLoop, 0);
    EV_Wait(15);
    EV_SetAngle(torvo, kTorvoTurned.ax, kTorvoTurned.ay, kTorvoTurned.az);
    EV_PlayVoice(597);
    Line(2);
    EV_Wait(5);
    EV_SoundSlotVolume(0, -30, 80);
    EV_SoundSlotPan(0, -60, 80);
    Place(torvo, kTorvoTurned);
    CameraCut(kLinear, kCamera[4]);
    CameraGo(kLinear, 80, kCamera[5]);
    EV_MsgClose();

    Queue(TorvoAction(kTorvoRun), 1.9f, kLoop, 0);
    EV_Wait(10);
    EV_MoveToPointEx(torvo, kRun1.x, kRun1.y, kRun1.z, 2.0f, 1.0f);
    EV_Wait(40);
    EV_SoundSlotVolume(0, 0, 50);
    EV_SoundSlotPan(0, 0, 1);
    CameraCut(kLinear, kCamera[6]);
    EV_CameraTurn(kLinear, 50, kCamera[7].ax, kCamera[7].ay, kCamera[7].az);
    EV_LookAtPoint(torvo, kHighAbove.x, kHighAbove.y, kHighAbove.z);
    EV_Wait(48);
    EV_StopSoundSlot(0);

    CameraCut(kLinear, kCamera[7]);
    EV_CameraFollow(torvo);
    EV_Wait(1);
    EV_MoveToPointEx(torvo, kRun2.x, kRun2.y, kRun2.z, 1.3f, 2.0f);
    EV_Wait(20);
    EV_PlayVoice(598);
    EV_SetMouthText(torvo, "F");
    Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_CameraFollowOff();

    CameraCut(kLinear, kCamera[8]);
    EV_HovercraftMoveTurn(kCraftFarther.x, kCraftFarther.y, kCraftFarther.z, 0, kCraftTurn, 0, 110, 1);
    CameraGo(kLinear, 30, kCamera[9]);
    WaitMoveAtMost(torvo, kLongestWalk);
    CameraGo(kLinear, 30, kCamera[10]);
    EV_MoveToPointEx(torvo, kTorvoResume.x, kTorvoResume.y, kTorvoResume.z, 1.3f, 2.5f);
    WaitMoveAtMost(torvo, kLongestWalk);
    EV_LookOff(torvo);
    Queue(T(kLabelT6, 15), 0.5f, kLoop, 8);
    EV_Wait(70);

    CameraCut(kLinear, kCamera[9]);
    CameraGo(kLinear, 100, kCamera[10]);
    EV_Wait(10);
    Say(599, 4, "EDC", "EDC");

    Queue(T(kLabelT4, 30), 1.0f, kOnce, 4);
    Queue(T(kLabelT5, 31), 1.0f, kLoop, 4);
    Say(600, 5, "F", "FFF");
    EV_MsgClose();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    if (Task* fade = TaskFromHandle(g_fade)) DestroyTask(fade);
    g_fade = {};
    EV_DeleteHovercraft();
    EV_FreeSoundSlots();
}

void ev0023_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        ComingTo();
        TheChase();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0023Header;
const EventHeader Event0023Header = {ev0023_Main, kTexlists};
