// Event 0x029 outside the flying ship: Kipo's biplane in its changed form flies to the ship while Kipo and
// Torvo talk over the landing; the scene ends with a jolt. Play resumes on the ship.
#include "event/event.h"

#include "content/lirraeventart.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventprops.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "sebank.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 85;
constexpr int32_t kSoundSlots = 2;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kScrambleTheme = 78;
constexpr int32_t kCreak = 1325;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kJoltLength = 5;
constexpr int32_t kSparkSlot = 0, kSparkFrames = 8;
constexpr float kAbovePlayer = 12.0f;

constexpr Pose kTorvoStart = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
constexpr Pose kTorvoResume = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
constexpr Pose kPlaneStart = {0.0f, 712.0f, -1400.0f, 0, 0, 0};
constexpr VECTOR kPathEnd = {0.0f, 712.0f, -1100.0f};
constexpr Pose kCamera[] = {
    {40.0f, 730.0f, -1420.0f, 0xF800, 0xD000, 0},  // 0 the biplane
    {-40.0f, 725.0f, -1300.0f, 0xFC00, 0x6000, 0}, // 1 the landing
    {-30.0f, 720.0f, -1200.0f, 0, 0, 0},           // 2
    {20.0f, 715.0f, -1150.0f, 0, 0, 0},            // 3 the jolt
    {30.0f, 718.0f, -1140.0f, 0xF800, 0xE000, 0},  // 4
    {35.0f, 722.0f, -1130.0f, 0xF400, 0xE400, 0},  // 5
};

// The approach: a point every few frames from the biplane's start to the deck's edge, at speed 0.15.
constexpr int32_t kApproachPoints = 60;
struct Approach {
    ScriptMovePoint points[kApproachPoints];
    constexpr Approach() : points{} {
        for (int32_t i = 0; i < kApproachPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kApproachPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kPlaneStart.x + t * (kPathEnd.x - kPlaneStart.x),
                                        kPlaneStart.y + t * (kPathEnd.y - kPlaneStart.y),
                                        kPlaneStart.z + t * (kPathEnd.z - kPlaneStart.z)};
        }
    }
};
constexpr Approach kApproach;
constexpr ScriptMovePath kApproachPath = {kApproachPoints, kApproach.points};

// Subtitles.
const char* const kJapanese[] = {
    "\007Fuu, nantoka oitsuita yo.", "\007Ano kanpan ni chakuriku suru yo!", "\007A, are...?", "\007Ee to...",
    "\007Dou shita, Kipo?",          "\007Bureeki ga kikanai mitai...",      "\007Nani ii!?"};
const char* const kEnglish[] = {
    "\007Phew, we caught up with it.", "\007I'll land on that deck!",          "\007Uh-oh...", "\007Um...",
    "\007What's wrong, Kipo?",         "\007The brakes don't seem to work...", "\007Whaaat!?"};
const char* const kFrench[] = {
    "\007Ouf, on l'a rattrape.", "\007Je vais atterrir sur ce pont !", "\007Oh oh...", "\007Euh...",
    "\007Qu'y a-t-il, Kipo ?",   "\007Les freins ne marchent pas...",  "\007Quoiii !?"};
const char* const kSpanish[] = {
    "\007Uf, lo hemos alcanzado.", "\007Aterrizare en esa cubierta!",     "\007Oh, oh...", "\007Esto...",
    "\007Que pasa, Kipo?",         "\007Parece que los frenos no van...", "\007Queee!?"};
const char* const kGerman[] = {"\007Puh, wir haben es eingeholt.",
                               "\007Ich lande auf dem Deck!",
                               "\007Oh oh...",
                               "\007Aehm...",
                               "\007Was ist, Kipo?",
                               "\007Die Bremsen gehen wohl nicht...",
                               "\007Waaas!?"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 7};

TEXNAME g_planeTextures[kTorvoEventArchiveTextures];
TEXLIST g_planeList = {g_planeTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_OV2CHANGE_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_plane;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
const EventSprite* Sparks() {
    static const EventSprite sprite{GetBlastSprite(), kSparkFrames};
    return &sprite;
}

void TheApproach() {
    g_plane = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    SetBGM(kScrambleTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_ResetCharacter(kTorvo);
    CameraCut(kEased, kCamera[0]);
    EV_CreateObject(&g_plane, kTorvoStart.x, kTorvoStart.y + kAbovePlayer, kTorvoStart.z, 0, 0, 0);
    EV_SetGroundMode(Plane(), 0);
    EV_Wait(1);

    Task* plane = Plane();
    Place(plane, kPlaneStart);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_planeList, 0.8f, kLoop, 8);
    EV_QueuePath(plane, &kApproachPath, 0.15f, 0);
    EV_CameraFollow(plane);
    EV_Wait(30);

    EV_PlayVoice(609);
    Line(0);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kEased, kCamera[1]);
    EV_CameraFollow(plane);
    EV_Wait(10);
    EV_PlayVoice(610);
    Line(1);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgTextOut();

    EV_PlayVoice(611);
    Line(2);
    EV_CameraFollowOff();
    EV_Wait(30);
    EV_PlayVoice(612);
    Line(3);
    EV_Wait(1);
    EV_PlayVoice(613);
    Line(4);

    CameraCut(kEased, kCamera[2]);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 0.0f, 0.0f, 0);
    CameraMoveTo(kEased, 150, kCamera[3]);
    EV_PlayVoice(614);
    Line(5);
    EV_Wait(1);
    EV_PlayVoice(615);
    Line(6);
    EV_Wait(1);
    EV_WaitVoice();
}

void TheJolt() {
    Task* plane = Plane();
    CameraMoveTo(kEased, 0, kCamera[3]);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 2.2f, 0.0f, -256);
    CameraMoveTo(kLinear, 147, kCamera[4]);
    EV_Wait(62);
    EV_PlaySoundSlot(1, kCreak, kSlotLong);
    EV_SoundSlotVolume(1, 120, 1);
    EV_Wait(65);
    EV_Wait(20);

    EV_AttachEffect(plane, kSparkSlot, 0.0f, -13.0f, 0.0f, Sparks());
    EV_SetEffectColor(kSparkSlot, 0.5f, 0.3f, 0.5f, 0.6f);
    StartVibration(kPlayerPort, kJoltLength);
    EV_CameraAimOff();
    CameraGo(kLinear, 80, kCamera[5]);
    EV_MsgClose();
    EV_StopSoundSlot(1);
    EV_DeleteEffectSlot(kSparkSlot);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_planeList, 0.1f, kLoop, 8);
    EV_Wait(70);

    CameraGo(kLinear, 50, kCamera[4]);
    EV_Wait(60);
}

void End() {
    EV_ResetCharacter(kTorvo);
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kTorvoResume);
    EV_ClearPaths(Plane());
    EV_FreeObject(&g_plane);
    EV_DeleteEffectSlot(kSparkSlot);
    EV_FreeSoundSlots();
}

void ev0029_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheApproach();
        TheJolt();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0029Header;
const EventHeader Event0029Header = {ev0029_Main, kTexlists};
