// Event 0x046 in the jungle field: Dunmo comes stamping after his frog; Kipo catches it, it wriggles free
// and hops off with Dunmo behind it, and what it leaves in Kipo's hands is the red gem. Play resumes down
// the path from the clearing.
#include "characters/players.h"
#include "event/eventfrog.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

// Stages a four-part comic scene: Ev0046Opening creates the gem, Dunmo, the frog and a white fade,
// DunmoComes clears the white and shakes the camera, TheFrogGetsAway runs the catch and escape,
// and Ev0046TheGem shows the prize and sends Kipo down the path. The parts share the frog, gem and
// fade through file-level handles, and Dunmo through his character slot. Moves run in the
// background, so the waits beside them are matched by hand. Ev0046End clears up after any of the
// parts.
constexpr int32_t kEv0046SEBankRow = 88;
constexpr int32_t kEv0046SoundSlots = 8;
constexpr int32_t kDunmosTheme = 90;
constexpr int32_t kEv0046DunmoSlot = 4;
constexpr int32_t kEv0046PlayerPort = 0;
// Line n plays clip 747 + n, which makes 747 to 752 for the six lines.
constexpr int32_t kEv0046FirstVoice = 747;
constexpr int32_t kEv0046Stomp = 1333, kEv0046Grab = 1334, kEv0046Hops = 1335, kSlip = 1336, kBoing = 1337,
                  kFlashTone = 760;
constexpr int32_t kFrogSecond = 1;

// Far from the action, about 89 below Kipo's start height, where the gem stays until Ev0046TheGem
// puts it in his hands.
constexpr Pose kEv0046GemStart = {64.11f, -16.658f, 36.233f, 0, 0, 0};
constexpr Pose kEv0046DunmoStart = {-11.62f, 71.56f, 395.14f, 1363, 30559, 63890};
constexpr Pose kEv0046KipoStart = {29.08f, 72.02f, 177.29f, 0, 1024, 0};
// Kipo's start raised by 6.0 (72.02 to 78.02), for the leap in which he grabs the frog.
constexpr VECTOR kKipoLifted = {29.08f, 78.02f, 177.29f};
constexpr VECTOR kEv0046KipoBack = {29.08f, 72.02f, 167.69f};
constexpr VECTOR kDunmoStops = {23.61f, 72.86f, 202.42f};
constexpr VECTOR kFrogFrom = {28.58f, 72.02f, 172.29f};
constexpr VECTOR kEv0046FrogUp = {27.88f, 74.04f, 177.33f};
constexpr VECTOR kFrogOver = {24.88f, 84.74f, 196.33f};
constexpr VECTOR kEv0046DunmoFrom = {23.47f, 72.02f, 203.18f};
constexpr VECTOR kFrogLands = {12.45f, 74.48f, 243.92f};
constexpr VECTOR kFrogAway = {40.39f, 73.3f, 541.19f};
constexpr VECTOR kGemHeld = {25.98f, 72.32f, 168.49f};
constexpr Pose kEv0046KipoDown = {163.37f, 40.0f, 439.7f, 0, 10240, 0};
// Used twice, as the target of the closing run and as the place where Ev0046End puts him. Keep it
// one constant, so play resumes where the run was heading.
constexpr Pose kEv0046KipoResume = {263.1f, 25.4f, 471.45f, 0, 10240, 0};
constexpr VECTOR kEv0046FirstView = {33.8f, 80.647f, 197.53f};
constexpr VECTOR kWideView = {32.51f, 80.28f, 156.76f};
constexpr VECTOR kWideTo = {31.236f, 83.24f, 168.305f};
constexpr VECTOR kPathView = {174.2f, 41.19f, 435.9f};
constexpr VECTOR kPathTo = {166.53f, 39.19f, 448.6f};
constexpr int32_t kEv0046ShakeHeading = 30464;
constexpr int32_t kEv0046ShakeHigh = 63744, kEv0046ShakeLow = 65024;
constexpr int32_t kEv0046ShakeTurns = 24;
// One wait for each turn of the camera, shrinking from 10 frames to 3 so the shaking speeds up.
// The 24 waits add up to 125 frames.
constexpr int32_t kShakeWaits[kEv0046ShakeTurns] = {10, 10, 10, 8, 8, 5, 5, 5, 5, 5, 5, 5,
                                                    5,  5,  5,  5, 3, 3, 3, 3, 3, 3, 3, 3};

constexpr int32_t kEv0046LineCount = 6;
const char* const kEv0046Japanese[kEv0046LineCount] = {
    "\007Matte~! Ore no kaeru~!", "\007Tsukamaeta!",      "\007A! Nigeta!",
    "\007...Are? Kore wa...",     "\007Akai houseki da!", "\007Kore de mittsume da!"};
const char* const kEv0046English[kEv0046LineCount] = {"\007Come back! My frog!", "\007Got it!",
                                                      "\007Ah! It got away!",    "\007...Huh? What's this...",
                                                      "\007It's the red gem!",   "\007That makes three!"};
const char* const kEv0046French[kEv0046LineCount] = {
    "\007Reviens ! Ma grenouille !", "\007Je l'ai !",
    "\007Ah ! Elle s'est enfuie !",  "\007...Hein ? Qu'est-ce que c'est...",
    "\007C'est la pierre rouge !",   "\007Et de trois !"};
const char* const kEv0046Spanish[kEv0046LineCount] = {"\007Vuelve! Mi rana!",    "\007La tengo!",
                                                      "\007Ah! Se ha escapado!", "\007...Eh? Que es esto...",
                                                      "\007Es la gema roja!",    "\007Ya van tres!"};
const char* const kEv0046German[kEv0046LineCount] = {"\007Komm zurueck! Mein Frosch!",
                                                     "\007Hab ihn!",
                                                     "\007Ah! Er ist weg!",
                                                     "\007...Hae? Was ist das...",
                                                     "\007Der rote Edelstein!",
                                                     "\007Das ist schon der dritte!"};
constexpr Subtitles kEv0046Subtitles = {
    {kEv0046Japanese, kEv0046English, kEv0046French, kEv0046Spanish, kEv0046German, nullptr},
    kEv0046LineCount};

TEXNAME g_ev0046DunmoTextures[8];
TEXNAME g_ev0046GemTextures[1];
TEXNAME g_ev0046FrogTextures[4];
TEXLIST g_ev0046DunmoList = {g_ev0046DunmoTextures, 8};
TEXLIST g_ev0046GemList = {g_ev0046GemTextures, 1};
TEXLIST g_ev0046FrogList = {g_ev0046FrogTextures, 4};
// Pairs each texture name with the list it belongs to and ends with a null pair, which must stay
// last.
const EventTexlistEntry kEv0046Texlists[] = {{"DUNMO", &g_ev0046DunmoList},
                                             {"M_JQ_RED", &g_ev0046GemList},
                                             {"FROG", &g_ev0046FrogList},
                                             {nullptr, nullptr}};

// Cleared at the start of the opening, so that handles left from an earlier run are not used
// again.
TaskHandle g_ev0046Gem, g_ev0046Frog, g_ev0046White;

Task* Ev0046Gem() {
    return EV_ObjectOf(&g_ev0046Gem);
}
Task* Ev0046Frog() {
    return EV_ObjectOf(&g_ev0046Frog);
}
// Replaces the current action and loops it. The variant tells apart two actions of the same
// length: 30 frames is used both plain and with kFrogSecond.
void FrogDoes(int32_t frames, float speed, int32_t variant = 0) {
    SetAction(Ev0046Frog(), GetKipoSceneAction(EV_FrogModel(), frames, variant), &g_ev0046FrogList, speed,
              kLoop, 0);
}
// Only adds to the queue, unlike FrogDoes. The callers run EV_ClearActions first, or the new
// action would line up behind the old loop.
void GemDoes(int32_t frames, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev0046Gem(), GetKipoGemAction(KipoGemRed, frames), &g_ev0046GemList, 1.0f, mode, link);
}
// Holds the script for the given frames but leaves the message open, so the next line or
// EV_MsgClose ends it.
void Ev0046Say(int32_t n, int32_t frames) {
    EV_PlayVoice(kEv0046FirstVoice + n);
    EV_ShowMsg(LineOf(kEv0046Subtitles, n));
    EV_Wait(frames);
}

void Ev0046Opening() {
    g_ev0046Gem = g_ev0046Frog = g_ev0046White = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kEv0046SEBankRow);
    EV_AllocSoundSlots(kEv0046SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_PlaySoundSlot(3, kFlashTone, 90);
    // The screen starts white with a step of 0.0, so it stays white until DunmoComes sets a step.
    Keep(&g_ev0046White, EV_CreateFade(1.0f, 0.0f, 1.0f, 1.0f, 1.0f));

    EV_CreateObject(&g_ev0046Gem, kEv0046GemStart.x, kEv0046GemStart.y, kEv0046GemStart.z, 0, 0, 0);
    EV_SetGroundMode(Ev0046Gem(), 0);
    Task* dunmo = EV_CreateCharacter(kEv0046DunmoSlot, DunmoMain, kEv0046DunmoStart.x, kEv0046DunmoStart.y,
                                     kEv0046DunmoStart.z, kEv0046DunmoStart.ax, kEv0046DunmoStart.ay,
                                     kEv0046DunmoStart.az);
    SetAction(dunmo, DunmoMotion(30), &g_ev0046DunmoList, 1.0f, kLoop, 16);
    Task* kipo = KipoTask();
    Place(kipo, kEv0046KipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    // The frog is created on Kipo's own start point, ready to be picked up.
    EV_CreateObjectFunc(&g_ev0046Frog, EV_CreateFrog, kEv0046KipoStart.x, kEv0046KipoStart.y,
                        kEv0046KipoStart.z, 0, 12805, 0);
    EV_SetGroundMode(Ev0046Frog(), 0);
    FrogDoes(30, 1.0f);
}

void DunmoComes() {
    Task* kipo = KipoTask();
    Task* dunmo = EV_GetCharacter(kEv0046DunmoSlot);
    CameraLook(kLinear, 0, kEv0046FirstView, kipo->work->position);
    EV_Wait(26);
    // 60 frames of -1/60 take off the 1.0 the fade was created with, so the wait below covers it
    // exactly.
    EV_SetFadeStep(TaskFromHandle(g_ev0046White), -1.0f / 60.0f);
    EV_Wait(60);
    SetBGM(kDunmosTheme);
    EV_Wait(30);
    // The point is the camera's own position in this shot, so he looks towards the viewer. It
    // stays in force through the next shot until EV_LookOff.
    EV_LookAtPoint(kipo, kEv0046FirstView.x, kEv0046FirstView.y, kEv0046FirstView.z);
    EV_Wait(30);
    CameraLook(kLinear, 0, kWideView, kipo->work->position);
    // Runs on beneath the shaking and most of the next part: 125 frames of shaking and 217 of the
    // catch pass before the camera gets another move.
    EV_CameraMove(kEased, 400, kWideTo.x, kWideTo.y, kWideTo.z);

    EV_PlaySoundSlot(0, kEv0046Stomp, 1800);
    EV_SoundSlotVolume(0, -50, 0);
    EV_SoundSlotVolume(0, 0, 160);
    EV_MoveToPointEx(dunmo, kDunmoStops.x, kDunmoStops.y, kDunmoStops.z, 0.9f, 1.0f);
    StartVibration(kEv0046PlayerPort, 12);
    for (int32_t i = 0; i < kEv0046ShakeTurns; ++i) {
        const int32_t frames = kShakeWaits[i];
        // Alternates between two angles, high on even turns and low on odd ones. With 24 turns the
        // last is i = 23, so the view comes to rest on the low one.
        EV_CameraTurn(kEased, frames, (i & 1) != 0 ? kEv0046ShakeLow : kEv0046ShakeHigh, kEv0046ShakeHeading,
                      0);
        EV_Wait(frames);
    }
    // Turned down rather than stopped, so TheFrogGetsAway can bring the same sound back without
    // starting it again.
    EV_SoundSlotVolume(0, -128, 0);
    SetAction(dunmo, DunmoMotion(100), &g_ev0046DunmoList, 1.0f, kOnce, 0);
    EV_QueueAction(dunmo, DunmoMotion(30), &g_ev0046DunmoList, 1.0f, kLoop, 0);
    EV_LookOff(kipo);
}

void TheFrogGetsAway() {
    Task* kipo = KipoTask();
    Task* dunmo = EV_GetCharacter(kEv0046DunmoSlot);
    Task* frog = Ev0046Frog();
    Ev0046Say(0, 20);
    EV_PlaySE(kEv0046Grab, 0, 0, 0);
    // Ties the frog to Kipo with no end time, so it follows his leap and his step back. It has to
    // be released before the frog can move by itself.
    EV_CarryEntity(frog, 0.0f, 0.0f, 0.0f, kEventMoverEndless, kipo);
    // Starts a 25-frame move and returns; the 25 frames of the next line cover it. The later moves
    // are paired with waits of equal length in the same way.
    MoveFromTo(kipo, VECTOR{kEv0046KipoStart.x, kEv0046KipoStart.y, kEv0046KipoStart.z}, kKipoLifted, 25);
    Ev0046Say(1, 25);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 8);
    FrogDoes(32, 1.0f);
    MoveFromTo(kipo, kKipoLifted, kEv0046KipoBack, 60);
    EV_Wait(60);
    // Ends the carrying, or it would compete with the frog's own moves below.
    EV_StopEntityMovers(frog);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    FrogDoes(30, 1.0f);
    EV_Wait(10);

    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 16);
    EV_PlaySE(kSlip, 0, 0, 0);
    FrogDoes(30, 1.0f, kFrogSecond);
    MoveFromTo(frog, kFrogFrom, kEv0046FrogUp, 30);
    EV_Wait(30);
    EV_SetAngle(frog, 0, 512, 0);
    MoveFromTo(frog, kEv0046FrogUp, kFrogOver, 24);
    EV_Wait(24);
    EV_PlaySE(kBoing, 0, 0, 0);
    // A one-frame move that jolts Dunmo up by 2.0, from 72.02 to 74.02, as the frog bounces off
    // over him.
    MoveFromTo(dunmo, kEv0046DunmoFrom,
               VECTOR{kEv0046DunmoFrom.x, kEv0046DunmoFrom.y + 2.0f, kEv0046DunmoFrom.z}, 1);
    MoveFromTo(frog, kFrogOver, kFrogLands, 48);
    EV_Wait(48);
    FrogDoes(40, 2.8f);
    // Takes 320 frames, far more than the 100 waited here, so the frog is still hopping away when
    // Ev0046TheGem begins.
    MoveFromTo(frog, kFrogLands, kFrogAway, 320);
    EV_PlaySoundSlot(1, kEv0046Hops, 1800);
    EV_SoundSlotVolume(1, -30, 100);
    // Dunmo heads for the same point as the frog, at his own pace.
    EV_MoveToPointEx(dunmo, kFrogAway.x, kFrogAway.y, kFrogAway.z, 0.8f, 0.0f);
    EV_CameraMove(kEased, 100, kWideTo.x, kWideTo.y + 8.0f, kWideTo.z + 4.0f);
    // Brings the stomping back up at once, then lets it sink over 100 frames as he leaves.
    EV_SoundSlotVolume(0, 0, 0);
    EV_SoundSlotVolume(0, -50, 100);
    EV_Wait(100);
}

void Ev0046TheGem() {
    Task* kipo = KipoTask();
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Ev0046Gem());
    GemDoes(32, kLoop, 0);
    // Turned by the same angle as Kipo's start pose, so that the gem faces the way he does.
    Place(Ev0046Gem(), Pose{kGemHeld.x, kGemHeld.y, kGemHeld.z, 0, kEv0046KipoStart.ay, 0});
    Ev0046Say(2, 100);
    Drop(&g_ev0046White);
    // The frog is only 200 frames into its 320-frame move, so the mover is stopped before the
    // actor it moves is freed.
    EV_StopEntityMovers(Ev0046Frog());
    EV_FreeObject(&g_ev0046Frog);
    Ev0046Say(3, 90);
    EV_SetMouthText(kipo, "EADC");
    Ev0046Say(4, 90);
    EV_StopMouth(kipo);
    Place(Ev0046Gem(), Pose{kGemHeld.x, kGemHeld.y, kGemHeld.z, 0, kEv0046KipoStart.ay, 0});
    // Kipo and the gem are given actions of the same lengths, modes and links from here on, 32
    // once then 32 looped, and later 20 then 32. Change them in pairs, or the gem drifts out of
    // his hands.
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kOnce, 8);
    EV_QueueAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Ev0046Gem());
    GemDoes(32, kOnce, 8);
    GemDoes(32, kLoop, 0);
    EV_Wait(100);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_ClearActions(Ev0046Gem());
    GemDoes(20, kOnce, 0);
    GemDoes(32, kLoop, 0);

    EV_CameraAimEntity(kEased, 1, kipo, 0.0f, 5.0f, 0.0f, 0);
    // The orbit lasts 200 frames, matching the 70 of the line and the 130 waited after it.
    EV_CameraOrbit(kEased, 200, kipo, 20.0f, 0, 0, 0, 10.0f, 0, 32768, 0, 10.0f);
    EV_SetMouthText(kipo, "CDAECD");
    Ev0046Say(5, 70);
    EV_Wait(130);
    EV_StopMouth(kipo);
    EV_MsgClose();

    Place(kipo, kEv0046KipoDown);
    SetAction(kipo, KipoGameAction(47), KipoTexList(), 2.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv0046KipoResume.x, kEv0046KipoResume.y, kEv0046KipoResume.z, 0.7f, 0.0f);
    // The aim and the orbit follow Kipo, so both are switched off before a fixed view is set;
    // otherwise they could keep steering the camera.
    EV_CameraAimOff();
    EV_CameraFollowOff();
    CameraLook(kLinear, 0, kPathView, VECTOR{kEv0046KipoDown.x, kEv0046KipoDown.y, kEv0046KipoDown.z});
    EV_CameraMove(kEased, 70, kPathTo.x, kPathTo.y, kPathTo.z);
    // Matches the camera move, not the run: nothing checks that Kipo has arrived, and Ev0046End
    // sets his final position.
    EV_Wait(70);
}

// Repeats the closing pose and camera position, so an early end looks the same as a full run. It
// also undoes what a part may have left on, such as the aim, the vibration, the white fade or the
// frog, even where Play has already done so.
void Ev0046End() {
    Task* kipo = KipoTask();
    Place(kipo, kEv0046KipoResume);
    EV_CameraMove(kLinear, 1, kPathTo.x, kPathTo.y, kPathTo.z);
    EV_Wait(1);
    EV_CameraAimOff();
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv0046DunmoSlot);
    EV_FreeObject(&g_ev0046Frog);
    EV_FreeObject(&g_ev0046Gem);
    StartVibration(kEv0046PlayerPort, 0);
    Drop(&g_ev0046White);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// The four parts must run in this order, since each builds on actors and positions left by the one
// before.
void ev0046_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0046Opening();
        DunmoComes();
        TheFrogGetsAway();
        Ev0046TheGem();
    } else if (phase == kEventPhaseEnd) {
        Ev0046End();
    }
}

// As a const object the header would stay private to this file without the extern declaration.
extern const EventHeader Event0046Header;
const EventHeader Event0046Header = {ev0046_main, kEv0046Texlists};
