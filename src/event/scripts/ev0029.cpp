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

constexpr int32_t kEv0029SEBankRow = 85;
constexpr int32_t kEv0029SoundSlots = 2;
constexpr int32_t kEv0029SlotLong = 1800;
constexpr int32_t kScrambleTheme = 78;
constexpr int32_t kEv0029Creak = 1325;
constexpr int32_t kEv0029PlayerPort = 0;
constexpr int32_t kEv0029JoltLength = 5;
constexpr int32_t kEv0029SparkSlot = 0, kEv0029SparkFrames = 8;
// Added to Torvo's start height when the biplane is created: 700 + 12 = 712, the height the whole
// approach is flown at.
constexpr float kAbovePlayer = 12.0f;

constexpr Pose kEv0029TorvoStart = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
constexpr Pose kEv0029TorvoResume = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
constexpr Pose kEv0029PlaneStart = {0.0f, 712.0f, -1400.0f, 0, 0, 0};
constexpr VECTOR kEv0029PathEnd = {0.0f, 712.0f, -1100.0f};
constexpr Pose kEv0029Camera[] = {
    {40.0f, 730.0f, -1420.0f, 0xF800, 0xD000, 0},  // 0 the biplane
    {-40.0f, 725.0f, -1300.0f, 0xFC00, 0x6000, 0}, // 1 the landing
    {-30.0f, 720.0f, -1200.0f, 0, 0, 0},           // 2
    {20.0f, 715.0f, -1150.0f, 0, 0, 0},            // 3 the jolt
    {30.0f, 718.0f, -1140.0f, 0xF800, 0xE000, 0},  // 4
    {35.0f, 722.0f, -1130.0f, 0xF400, 0xE400, 0},  // 5
};

// The approach: a point every few frames from the biplane's start to the deck's edge, at speed 0.15.
constexpr int32_t kApproachPoints = 60;
// Built at compile time as a straight line from kEv0029PlaneStart to kEv0029PathEnd, both ends
// included. With the present poses only z changes, from -1400 to -1100 in 59 steps of about 5.08.
struct Ev0029Approach {
    ScriptMovePoint points[kApproachPoints];
    constexpr Ev0029Approach() : points{} {
        for (int32_t i = 0; i < kApproachPoints; ++i) {
            // Dividing by the count less one puts the last point exactly on the path's end: i = 0
            // gives 0, i = 59 gives 1. kApproachPoints must stay at two or more, or this divides
            // by zero.
            const float t = static_cast<float>(i) / static_cast<float>(kApproachPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kEv0029PlaneStart.x + t * (kEv0029PathEnd.x - kEv0029PlaneStart.x),
                                        kEv0029PlaneStart.y + t * (kEv0029PathEnd.y - kEv0029PlaneStart.y),
                                        kEv0029PlaneStart.z + t * (kEv0029PathEnd.z - kEv0029PlaneStart.z)};
        }
    }
};
constexpr Ev0029Approach kApproach;
constexpr ScriptMovePath kApproachPath = {kApproachPoints, kApproach.points};

// Subtitles.
const char* const kEv0029Japanese[] = {
    "\007Fuu, nantoka oitsuita yo.", "\007Ano kanpan ni chakuriku suru yo!", "\007A, are...?", "\007Ee to...",
    "\007Dou shita, Kipo?",          "\007Bureeki ga kikanai mitai...",      "\007Nani ii!?"};
const char* const kEv0029English[] = {
    "\007Phew, we caught up with it.", "\007I'll land on that deck!",          "\007Uh-oh...", "\007Um...",
    "\007What's wrong, Kipo?",         "\007The brakes don't seem to work...", "\007Whaaat!?"};
const char* const kEv0029French[] = {
    "\007Ouf, on l'a rattrape.", "\007Je vais atterrir sur ce pont !", "\007Oh oh...", "\007Euh...",
    "\007Qu'y a-t-il, Kipo ?",   "\007Les freins ne marchent pas...",  "\007Quoiii !?"};
const char* const kEv0029Spanish[] = {
    "\007Uf, lo hemos alcanzado.", "\007Aterrizare en esa cubierta!",     "\007Oh, oh...", "\007Esto...",
    "\007Que pasa, Kipo?",         "\007Parece que los frenos no van...", "\007Queee!?"};
const char* const kEv0029German[] = {"\007Puh, wir haben es eingeholt.",
                                     "\007Ich lande auf dem Deck!",
                                     "\007Oh oh...",
                                     "\007Aehm...",
                                     "\007Was ist, Kipo?",
                                     "\007Die Bremsen gehen wohl nicht...",
                                     "\007Waaas!?"};
// The number passed to Ev0029Line picks the same row in each language, so the five lists must keep
// seven lines each in one order, and the 7 here must follow any change.
const EventSubtitleTable kEv0029Subtitles = {
    {kEv0029Japanese, kEv0029English, kEv0029French, kEv0029Spanish, kEv0029German, nullptr}, 7};

TEXNAME g_ev0029PlaneTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0029PlaneList = {g_ev0029PlaneTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0029Texlists[] = {{"EV_OV2CHANGE_WITH_TORVO", &g_ev0029PlaneList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0029Plane;

void Ev0029Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0029Subtitles, n));
}
// Resolves the handle on each call, so TheJolt and Ev0029End can reach the biplane that
// TheApproach created without sharing a Task pointer.
Task* Ev0029Plane() {
    return EV_ObjectOf(&g_ev0029Plane);
}
// The sprite is built on the first call, not at program start, so GetBlastSprite is not asked
// before the scene needs it. Being static, it outlives the call and the returned pointer stays
// valid.
const EventSprite* Ev0029Sparks() {
    static const EventSprite sprite{GetBlastSprite(), kEv0029SparkFrames};
    return &sprite;
}

void TheApproach() {
    // The handle is a global and may still hold a value from an earlier run of the scene, so it is
    // cleared before anything looks it up.
    g_ev0029Plane = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0029SEBankRow);
    EV_AllocSoundSlots(kEv0029SoundSlots);
    SetBGM(kScrambleTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0029TorvoStart);
    EV_ResetCharacter(kTorvo);
    CameraCut(kEased, kEv0029Camera[0]);
    EV_CreateObject(&g_ev0029Plane, kEv0029TorvoStart.x, kEv0029TorvoStart.y + kAbovePlayer,
                    kEv0029TorvoStart.z, 0, 0, 0);
    EV_SetGroundMode(Ev0029Plane(), 0);
    EV_Wait(1);

    Task* plane = Ev0029Plane();
    Place(plane, kEv0029PlaneStart);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_ev0029PlaneList, 0.8f, kLoop, 8);
    EV_QueuePath(plane, &kApproachPath, 0.15f, 0);
    EV_CameraFollow(plane);
    EV_Wait(30);

    EV_PlayVoice(609);
    Ev0029Line(0);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kEased, kEv0029Camera[1]);
    EV_CameraFollow(plane);
    EV_Wait(10);
    EV_PlayVoice(610);
    Ev0029Line(1);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgTextOut();

    EV_PlayVoice(611);
    Ev0029Line(2);
    EV_CameraFollowOff();
    EV_Wait(30);
    EV_PlayVoice(612);
    Ev0029Line(3);
    EV_Wait(1);
    EV_PlayVoice(613);
    Ev0029Line(4);

    CameraCut(kEased, kEv0029Camera[2]);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 0.0f, 0.0f, 0);
    CameraMoveTo(kEased, 150, kEv0029Camera[3]);
    EV_PlayVoice(614);
    Ev0029Line(5);
    EV_Wait(1);
    EV_PlayVoice(615);
    Ev0029Line(6);
    EV_Wait(1);
    EV_WaitVoice();
}

void TheJolt() {
    Task* plane = Ev0029Plane();
    // The approach ends when voice 615 does, which need not be when its 150-frame glide to shot 3
    // is over, so the camera is first set on shot 3 in 0 frames.
    CameraMoveTo(kEased, 0, kEv0029Camera[3]);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 2.2f, 0.0f, -256);
    // The waits below add up to 62 + 65 + 20 = 147 frames, the length of this move, so the camera
    // reaches shot 4 just as the jolt begins.
    CameraMoveTo(kLinear, 147, kEv0029Camera[4]);
    EV_Wait(62);
    // The creak runs for 65 + 20 = 85 frames before the jolt stops it.
    EV_PlaySoundSlot(1, kEv0029Creak, kEv0029SlotLong);
    EV_SoundSlotVolume(1, 120, 1);
    EV_Wait(65);
    EV_Wait(20);

    EV_AttachEffect(plane, kEv0029SparkSlot, 0.0f, -13.0f, 0.0f, Ev0029Sparks());
    EV_SetEffectColor(kEv0029SparkSlot, 0.5f, 0.3f, 0.5f, 0.6f);
    StartVibration(kEv0029PlayerPort, kEv0029JoltLength);
    EV_CameraAimOff();
    CameraGo(kLinear, 80, kEv0029Camera[5]);
    EV_MsgClose();
    EV_StopSoundSlot(1);
    EV_DeleteEffectSlot(kEv0029SparkSlot);
    // The same looping action as in the approach, now at 0.1 instead of 0.8, an eighth of the
    // speed.
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_ev0029PlaneList, 0.1f, kLoop, 8);
    EV_Wait(70);

    CameraGo(kLinear, 50, kEv0029Camera[4]);
    EV_Wait(60);
}

// Undoes what the play phase set up without relying on how far it got: the spark slot is deleted
// here although TheJolt does so too.
void Ev0029End() {
    EV_ResetCharacter(kTorvo);
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kEv0029TorvoResume);
    // Clearing the paths needs the biplane's task, so it comes before EV_FreeObject gives the
    // object up.
    EV_ClearPaths(Ev0029Plane());
    EV_FreeObject(&g_ev0029Plane);
    EV_DeleteEffectSlot(kEv0029SparkSlot);
    EV_FreeSoundSlots();
}

void ev0029_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheApproach();
        TheJolt();
    } else if (phase == kEventPhaseEnd) {
        Ev0029End();
    }
}

} // namespace

// A const at namespace scope is local to its file in C++; declaring it extern first gives the
// header external linkage, so that other files can name it.
extern const EventHeader Event0029Header;
const EventHeader Event0029Header = {ev0029_Main, kEv0029Texlists};
