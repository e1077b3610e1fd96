/*
 * Runs the boss once a frame: the handler for the current mode moves it, hits are scored, its
 * collision is registered and the model is drawn. An attack ends with OkkavanNextAttack, which
 * takes the next mode from the current phase's list, and the frame loop then restarts the
 * sub-mode. A hit costs a point and asks for the next phase, which waits for the end of the list,
 * while no points left forces the defeat sequence. Hit points, requests and the voice hold live in
 * the shared Okkavan state.
 */
#include "bosses/okkavanboss.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/bosscamera.h"
#include "bosses/bossstate.h"
#include "bosses/okkavanarena.h"
#include "bosses/okkavanattacks.h"
#include "bosses/okkavancamera.h"
#include "bosses/okkavanmotion.h"
#include "bosses/okkavanparts.h"
#include "bosses/okkavanweapons.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/okkavanart.h"
#include "fenwold/debugtext.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/placedobject.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// The index is the voice number used by the functions below and also the bit number in
// voicesPlayed, so reordering changes both which clip plays and which bit records it.
constexpr int32_t kVoiceClips[10] = {177, 178, 1902, 1903, 172, 173, 176, 171, 174, 175};
constexpr VECTOR kStartPosition{0.0f, 100.0f, 0.0f};
constexpr uint32_t kBossKind = 4;
constexpr float kOrbitRaise = 20.0f, kOrbitDistance = 150.0f;
constexpr int32_t kOrbitFrames = 300;
constexpr int32_t kOrbitCamera = 52, kBattleCamera = 57;
constexpr float kGaugeX = 600.0f, kGaugeY = 24.0f;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr int32_t kSurfaceSound = 491;
// This is 1/240, so the parameter runs from 0 to 1 along the entrance path in about 240 frames.
constexpr float kEntranceStep = 0.004166667f;
// Angles count 0x10000 to a full turn: 728 is about 4 degrees and 1456 about 8. The spin of 0x800
// is 11.25 degrees a frame, one roll of the wreck in 32 frames.
constexpr int32_t kFollowTurn = 728, kWreckTurn = 1456, kWreckSpin = 0x800;
constexpr int32_t kEntranceHold = 120;
constexpr int32_t kSortedFlags = 1;
constexpr uint32_t kHiddenBody = ShapeDisabled;

// The extra bits are ORed into the common ones, so a sphere can start disabled; apart from them
// only centre and radius differ between the shapes.
constexpr CollisionShape Sphere(VECTOR at, float r, uint32_t extra) {
    return CollisionShape{0, ShapeSphere, 0x71, 0x20, 0x200u | extra, at, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}
// The last three, one higher up and two mirrored at x = -50 and 50, start disabled. The count of 5
// is repeated in the CreateCollision call and must follow this table.
const CollisionShape kShapes[5] = {
    Sphere({0.0f, 0.0f, 0.0f}, 35.0f, 0),
    Sphere({0.0f, 0.0f, -60.0f}, 20.0f, 0),
    Sphere({0.0f, 60.0f, -80.0f}, 15.0f, kHiddenBody),
    Sphere({-50.0f, 10.0f, -80.0f}, 15.0f, kHiddenBody),
    Sphere({50.0f, 10.0f, -80.0f}, 15.0f, kHiddenBody),
};

// The attack program: a list of modes per phase, each ended by -1.
constexpr int8_t kPhase0[] = {2, 5, -1};
// Serves phases 1 and 2 alike, so the side shot stays between the dive and the back beam for two
// phases.
constexpr int8_t kPhase1[] = {2, 3, 5, -1};
constexpr int8_t kPhase3[] = {2, 4, 5, -1};
constexpr int8_t kPhase4[] = {2, 6, 7, -1};
constexpr int8_t kPhase5[] = {8, -1};
// Shared by each phase from 6 up, so from there on a hit no longer changes the choice of attacks
// until the phase number wraps to 0.
constexpr int8_t kLate[] = {9, 7, -1};
// Indexed by phase number. The entries must fill kOkkavanPhases, because a slot left out would be
// a null list that OkkavanProgramEntry reads.
constexpr const int8_t* kProgram[kOkkavanPhases] = {kPhase0, kPhase1, kPhase1, kPhase3, kPhase4, kPhase5,
                                                    kLate,   kLate,   kLate,   kLate,   kLate,   kLate,
                                                    kLate,   kLate,   kLate,   kLate,   kLate,   kLate};

// The entrance: an upright loop in the plane x = 0 that ends below the floor.
constexpr VECTOR kEntrancePath[5] = {{0.0f, 100.0f, 0.0f},
                                     {0.0f, 200.0f, 100.0f},
                                     {0.0f, 300.0f, 0.0f},
                                     {0.0f, 200.0f, -100.0f},
                                     {0.0f, -300.0f, 0.0f}};

// The hints: five per text language, the sixth language repeating the English row.
constexpr uint32_t kHintFrames[5] = {120, 120, 120, 300, 120};
constexpr int32_t kHintVoices[5] = {1973, 1977, 1978, 1975, 1976};
// Rows go by language number and columns by hint number, the same number that indexes kHintFrames
// and kHintVoices, so a new hint needs an entry in all three tables and a change to the bounds of
// 5.
constexpr const char* kHintTexts[kBossTextLanguages][5] = {
    {"Shippo no toge ni ki o tsukero!", "Senaka ga hiraitara kokkupitto o nerae!", "Reza ni chuui shiro!",
     "Disuku ni notte mae no kokkupitto o nerae!", "Kowarete iku zo! Hanarero!"},
    {"Watch out for the spikes on its tail!", "Hit the cockpit while its back is open!",
     "Look out for the lasers!", "Ride a disc and go for the front cockpit!",
     "It's breaking up! Keep clear of it!"},
    {"Attention aux pointes de sa queue !", "Frappe le cockpit quand son dos est ouvert !",
     "Attention aux lasers !", "Monte sur un disque et vise le cockpit avant !",
     "Il se disloque ! Ecarte-toi !"},
    {"Cuidado con los pinchos de la cola.", "Golpea la cabina cuando abra la espalda.",
     "Cuidado con los laseres.", "Sube a un disco y ataca la cabina delantera.",
     "Se esta rompiendo. Apartate."},
    {"Vorsicht vor den Stacheln am Schwanz!", "Triff das Cockpit, wenn der Ruecken offen ist!",
     "Achtung, Laser!", "Spring auf eine Scheibe und greif das vordere Cockpit an!",
     "Es bricht auseinander! Geh auf Abstand!"},
    {"Watch out for the spikes on its tail!", "Hit the cockpit while its back is open!",
     "Look out for the lasers!", "Ride a disc and go for the front cockpit!",
     "It's breaking up! Keep clear of it!"},
};

// The hints point into the pages of the same object, so a copy would still refer to the first
// one's pages; hand it out by reference only.
struct HintPages {
    StageHintPage pages[kBossTextLanguages][5][2] = {};
    BossHint hints[5][kBossTextLanguages] = {};
    HintPages() {
        for (int32_t l = 0; l < kBossTextLanguages; ++l)
            for (int32_t n = 0; n < 5; ++n) {
                pages[l][n][0] = StageHintPage{kHintTexts[l][n], kHintFrames[n]};
                // The null text with zero frames closes the page list, so each hint has one page
                // to show.
                pages[l][n][1] = StageHintPage{nullptr, 0};
                // The index order flips here: pages go by language first, hints by hint number
                // first, so that hints[n] is the per-language row OkkavanShowHint passes on.
                hints[n][l] = BossHint{pages[l][n], kHintVoices[n]};
            }
    }
};
// Built on first use and kept until the program ends, so the page pointers given to ShowBossHint
// stay valid however long a hint is up.
const HintPages& Hints() {
    static const HintPages pages;
    return pages;
}

OkkavanPathStore g_entrance = {};

void BossDisplay(Task* task);

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// The hint pause: holds the voices while the hint speaks.
void HintPauseExec(Task* task) {
    TaskWork* w = task->work;
    // The hold begins with the task's first run, not with the OkkavanShowHint call that created
    // it.
    if (w->mode == kOkkavanHintPauseStart) {
        Okkavan.voiceHold = 1;
        w->mode = kOkkavanHintPauseHeld;
    }
    // user0 starts as the hint's frame count, so a 120-frame hint ends the pause on the 120th run.
    if (--w->user0.i <= 0) DestroyTask(task);
}
// Set as the pause task's destructor, so the hold is lifted when the task is destroyed, by its own
// countdown or by other code.
void HintPauseEnd(Task*) {
    Okkavan.voiceHold = 0;
}

// Resets the shared Okkavan state along with the task, because hit points, exposure and requests
// live outside the task's own memory and would otherwise carry over from an earlier fight.
void BossInit(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    w->subMode = kOkkavanFirstStep;
    e->motion = nullptr;
    e->shapeMotion = nullptr;
    e->programPhase = 0;
    e->programPosition = 0;
    e->flags = 0;
    task->destructor = nullptr;
    task->display = BossDisplay;
    w->position = kStartPosition;
    w->angle = ANGLE3{0, Okkavan.startHeading, 0};
    Okkavan.recoveryTimer = 0;
    if (CreateCollision(task, kShapes, 5, kBossKind) != 0) CalcCollisionRadius(w);
    CameraSetOrbit(w, kOrbitRaise, kOrbitDistance, kOrbitFrames);
    CameraSetMode(kOrbitCamera, 0);
    Okkavan.burstRequest = 0;
    Okkavan.phaseAdvance = 0;
    Okkavan.bossVisible = 1;
    Okkavan.hitPoints = kOkkavanHitPoints;
    CreateBossGauge(kGaugeX, kGaugeY, kOkkavanHitPoints);
    GetBossGauge().value = static_cast<float>(kOkkavanHitPoints);
    Okkavan.backExposure = kOkkavanBackExposure;
    Okkavan.cameraArrived = 0;
    OkkavanFindLightSet();
    StopTimer();
    Okkavan.voicesPlayed = 0;
    Okkavan.rearBeamCount = 0;
    BossState.trackedBoss = w;
    RegisterBossTrace(task, &e->programPhase);
    w->mode = kOkkavanModeEntrance;
}

// Locks the player for the orbit shot, flies the boss along the loop and leaves it below the
// floor, where OkkavanNextAttack starts the program. Control comes back when the orbit ends, so
// the player can already move during the loop.
void BossEntrance(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    switch (w->subMode) {
    case kOkkavanEntranceStart:
        DisableControl();
        OkkavanPathSet(&g_entrance, kEntrancePath, 5);
        e->t = 0.0f;
        w->user1.i = 0;
        w->subMode = kOkkavanEntranceTitle;
        break;
    case kOkkavanEntranceTitle:
        CreateBitmapText("OKKAVAN", kTitleX, kTitleY, kTitleDelay);
        w->subMode = kOkkavanEntranceOrbit;
        break;
    case kOkkavanEntranceOrbit:
        // Repeated on each frame of the orbit, so control and the timer stay off even if something
        // turns them on in between.
        DisableControl();
        StopTimer();
        if (CameraOrbitDone() != 0) {
            CameraSetMode(kBattleCamera, 0);
            OkkavanCameraReset();
            EnableControl();
            EnablePause();
            StartTimer();
            PlaySE(kSurfaceSound, nullptr, 0, 0);
            w->subMode = kOkkavanEntranceRise;
        }
        break;
    case kOkkavanEntranceRise: {
        e->t += kEntranceStep;
        // The path sets the position directly, so the velocity is worked back from the difference
        // between two frames; OkkavanFollowVelocity needs it to turn the boss along the loop.
        const VECTOR before = w->position;
        OkkavanPathEval(&g_entrance.path, e->t, &w->position);
        e->velocity = VECTOR{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z};
        OkkavanFollowVelocity(w, e->velocity, kFollowTurn);
        if (e->t >= 1.0f) w->subMode = kOkkavanEntranceHold;
        break;
    }
    case kOkkavanEntranceHold:
        // The path ended at y = -300, so the boss spends these 120 frames below the floor before
        // its first attack.
        if (++w->user1.i >= kEntranceHold) OkkavanNextAttack(task);
        break;
    default:
        break;
    }
}

// The wreck turns toward its velocity as it bounces and falls.
void WreckFollow(TaskWork* w, const OkkavanExtraWork* e) {
    OkkavanFollowVelocity(w, e->velocity, kWreckTurn);
}

// The wreck rises to the middle line, drifts between the arena's ends until its third turn, leaps
// to a floor tile near the player, falls out of the arena and blows up before the stage clears.
// The counter is user0, a timer in some steps and the number of turns in the drift, so a step that
// uses it has to be entered through one that sets it.
void BossDefeat(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    int32_t& counter = w->user0.i;
    switch (w->subMode) {
    case kOkkavanDefeatStart:
        e->motion = nullptr;
        e->shapeMotion = nullptr;
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        CreateTask(kTaskFlagTaskWork, 2, OkkavanDestroyDiscs);
        OkkavanCreateDefeatGlow();
        e->flags |= OkkavanDefeated;
        StopBGM();
        w->subMode = kOkkavanDefeatLockStart;
        break;
    case kOkkavanDefeatLockStart:
        counter = 60;
        DisableControl();
        w->subMode = kOkkavanDefeatPause;
        break;
    case kOkkavanDefeatPause:
        if (--counter <= 0) w->subMode = kOkkavanDefeatRiseStart;
        break;
    case kOkkavanDefeatRiseStart:
        // The wreck goes to x = 0 at height 50 but keeps its place along the arena.
        e->goal = VECTOR{0.0f, 50.0f, w->position.z};
        EnableControl();
        w->subMode = kOkkavanDefeatRise;
        break;
    case kOkkavanDefeatRise:
        if (OkkavanFlyToward(e, w, &e->goal, 1820, 4.0f) != 0) w->subMode = kOkkavanDefeatDriftStart;
        break;
    case kOkkavanDefeatDriftStart:
        e->goal = w->position;
        counter = 0;
        // Heads for the farther end: from z = 200 it moves by -4 a frame. A full crossing from 480
        // to -480 takes 240 frames.
        e->velocity = VECTOR{0.0f, 0.0f, w->position.z > 0.0f ? -4.0f : 4.0f};
        e->phase = 0;
        CreateTask(kTaskFlagTaskWork, 2, OkkavanDestroyTail);
        w->subMode = kOkkavanDefeatDrift;
        break;
    case kOkkavanDefeatDrift: {
        // At 0x400 a frame the height swings 20 up and 20 down once every 64 frames.
        e->phase += 0x400;
        const float y0 = w->position.y;
        w->position.y = e->goal.y + hxSin(e->phase) * 20.0f;
        w->position.z += e->velocity.z;
        // The clamp puts z exactly on the end, so the next frame's 476 cannot count as another
        // turn even if the drift began outside. The second turn shows the warning to keep clear,
        // the third starts the leap.
        if (w->position.z >= 480.0f || w->position.z <= -480.0f) {
            w->position.z = w->position.z >= 480.0f ? 480.0f : -480.0f;
            e->velocity.z = -e->velocity.z;
            if (++counter == 2) OkkavanShowHint(4);
        }
        // The height is set from the sine and not integrated, so its speed has to be taken from
        // the change for the wreck to turn with the bob.
        e->velocity.y = w->position.y - y0;
        WreckFollow(w, e);
        if (counter >= 3) w->subMode = kOkkavanDefeatLeapStart;
        break;
    }
    case kOkkavanDefeatLeapStart: {
        const TaskWork* p = Player();
        const float px = p != nullptr ? p->position.x : 0.0f, pz = p != nullptr ? p->position.z : 0.0f;
        // Picks the next multiple of 120 above the player's z: pz = 100 gives 580 / 120, cut to 4,
        // then 5 * 120 - 480 = 120. A player exactly on a line gets the following one, as 120
        // gives 240.
        const float line = (1.0f + std::trunc((pz + 480.0f) / 120.0f)) * 120.0f - 480.0f;
        // With no player both coordinates count as 0, so the leap goes to x = -260, z = 120.
        e->goal = VECTOR{px > 0.0f ? 260.0f : -260.0f, 15.0f, line};
        // The even speed covers the distance in 120 frames, and the extra upward part is what
        // gravity takes back on the way. In both flights that part is half the frames times about
        // 0.10889 (60 gives 6.533, 90 gives 9.8), so frame count, lift and kOkkavanGravity have to
        // change together.
        e->velocity =
            VECTOR{(e->goal.x - w->position.x) / 120.0f, (e->goal.y - w->position.y) / 120.0f + 6.5333333f,
                   (e->goal.z - w->position.z) / 120.0f};
        counter = 0;
        Okkavan.cameraAdvance = 1;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        w->subMode = kOkkavanDefeatLeap;
        break;
    }
    case kOkkavanDefeatLeap:
    case kOkkavanDefeatFall:
        e->velocity.y -= kOkkavanGravity;
        w->position.x += e->velocity.x;
        w->position.y += e->velocity.y;
        w->position.z += e->velocity.z;
        WreckFollow(w, e);
        // These limits must equal the divisors in the two start steps, 120 for the leap and 180
        // for the fall.
        if (++counter >= (w->subMode == kOkkavanDefeatLeap ? 120 : 180)) {
            // Adding gravity frame by frame does not land exactly on the goal, so the position is
            // set outright before the tile there is broken.
            w->position = e->goal;
            if (w->subMode == kOkkavanDefeatLeap) {
                OkkavanBreakFloorTile(e->goal.x, e->goal.z);
                OkkavanRequestShake();
                StartVibration(0, 1);
                w->subMode = kOkkavanDefeatFallStart;
            } else {
                w->subMode = kOkkavanDefeatBlast;
            }
        }
        break;
    case kOkkavanDefeatFallStart:
        e->goal = VECTOR{0.0f, -400.0f, 0.0f};
        e->velocity =
            VECTOR{(e->goal.x - w->position.x) / 180.0f, (e->goal.y - w->position.y) / 180.0f + 9.8f,
                   (e->goal.z - w->position.z) / 180.0f};
        counter = 0;
        w->subMode = kOkkavanDefeatFall;
        break;
    case kOkkavanDefeatBlast:
        OkkavanCreateFinalBlast(&w->position);
        // From here BossDisplay draws nothing, while the task lives on to count the 300 frames to
        // the stage clear.
        e->flags |= OkkavanBlownUp;
        DisableControl();
        StopTimer();
        counter = 0;
        w->subMode = kOkkavanDefeatWait;
        break;
    case kOkkavanDefeatWait:
        if (++counter >= 300) w->subMode = kOkkavanDefeatClear;
        break;
    case kOkkavanDefeatClear:
        EnableControl();
        BeginStageClear();
        w->subMode = kOkkavanDefeatDone;
        break;
    default:
        break;
    }
    // Stands after the switch, so the wreck rolls in each step, the waiting ones included; the
    // mask keeps the angle within one turn.
    w->angle.z = (w->angle.z + kWreckSpin) & 0xFFFF;
}

// Plays the first three motions in turn and starts over, with each name as debug text. Select and
// play sub-modes must alternate in the enum: halving the distance from the first of a kind gives
// the motion number, and adding 1 leads from select to play and on to the next select.
void MotionViewer(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    const OkkavanArt* art = GetOkkavanArt();
    switch (w->subMode) {
    case kOkkavanViewerStart:
        e->motion = nullptr;
        e->shapeMotion = nullptr;
        w->position = VECTOR{0.0f, 50.0f, 0.0f};
        e->speed = 1.0f;
        w->subMode = kOkkavanViewerSelectFirst;
        break;
    case kOkkavanViewerSelectFirst:
    case kOkkavanViewerSelectSecond:
    case kOkkavanViewerSelectThird: {
        const int32_t m = (w->subMode - kOkkavanViewerSelectFirst) / 2;
        e->motion = art->motions[m];
        e->shapeMotion = m == OkkavanMotionBackOpen ? art->backOpenShape : nullptr;
        e->frame = 0.0f;
        w->subMode = static_cast<uint8_t>(w->subMode + 1);
        break;
    }
    case kOkkavanViewerPlayFirst:
    case kOkkavanViewerPlaySecond:
    case kOkkavanViewerPlayThird: {
        const int32_t m = (w->subMode - kOkkavanViewerPlayFirst) / 2;
        DebugPrintString(0, art->motionNames[m]);
        if (OkkavanMotionStep(e) != 0)
            w->subMode = w->subMode == kOkkavanViewerPlayThird ? static_cast<uint8_t>(kOkkavanViewerStart)
                                                               : static_cast<uint8_t>(w->subMode + 1);
        break;
    }
    default:
        break;
    }
}

// A mode without a case does nothing, so the boss is still scored and drawn but stays where it is.
void RunMode(Task* task, OkkavanExtraWork* e) {
    switch (task->work->mode) {
    case kOkkavanModeInit:
        BossInit(task, e);
        break;
    case kOkkavanModeEntrance:
        BossEntrance(task, e);
        break;
    case kOkkavanModeDive:
        OkkavanDiveAttack(task);
        break;
    case kOkkavanModeSideShot:
        OkkavanSideShot(task);
        break;
    case kOkkavanModeStrafe:
        OkkavanStrafeRun(task);
        break;
    case kOkkavanModeBackBeam:
        OkkavanBackBeam(task);
        break;
    case kOkkavanModeCornerRise:
        OkkavanCornerRise(task);
        break;
    case kOkkavanModeFrontCharge:
        OkkavanFrontCharge(task);
        break;
    case kOkkavanModeSweep:
        OkkavanSweepPath(task);
        break;
    case kOkkavanModeFloorBurst:
        OkkavanFloorBurst(task);
        break;
    case kOkkavanModeDefeat:
        BossDefeat(task, e);
        break;
    case kOkkavanModeViewer:
        MotionViewer(task, e);
        break;
    default:
        break;
    }
}

// Handles two kinds of hit. The collision flag only resets the exposure and starts the recovery,
// while OkkavanDamaged also costs a hit point and requests the burst and the next phase. The
// collision flag is looked at first; if both are set, OkkavanDamaged stays set for a later frame.
void ScoreHits(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) != 0) {
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        Okkavan.backExposure = kOkkavanHitExposure;
        Okkavan.recoveryTimer = kOkkavanRecoveryFrames;
    } else if ((e->flags & OkkavanDamaged) != 0) {
        --Okkavan.hitPoints;
        e->flags &= ~OkkavanDamaged;
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        Okkavan.backExposure = kOkkavanHitExposure;
        Okkavan.recoveryTimer = kOkkavanRecoveryFrames;
        Okkavan.burstRequest = 1;
        // A flag and not a count, so two hits within one attack list still move the program on by
        // a single phase.
        Okkavan.phaseAdvance = 1;
        OkkavanCreateHitFlash();
        if (Okkavan.voiceHold == 0) {
            // Chosen after the point is taken, so the blow that brings the count to 0 plays the
            // defeat voice.
            const int32_t n = Okkavan.hitPoints > 0 ? OkkavanVoiceHit : OkkavanVoiceDefeat;
            PlayVoice(kVoiceClips[n]);
            Okkavan.voicesPlayed |= 1u << n;
        }
    } else {
        return;
    }
    GetBossGauge().value = static_cast<float>(Okkavan.hitPoints);
}

} // namespace

OkkavanExtraWork* OkkavanBossExtra() {
    return OkkavanExtra(Okkavan.boss);
}

int32_t OkkavanVoiceClip(int32_t n) {
    return n >= 0 && n < 10 ? kVoiceClips[n] : -1;
}

void OkkavanPlayVoice(int32_t n) {
    if (n < 0 || n >= 10 || Okkavan.voiceHold != 0) return;
    PlayVoice(kVoiceClips[n]);
    Okkavan.voicesPlayed |= 1u << n;
}

// A call during a hint's hold plays nothing and leaves the bit clear, so the voice can still come
// later. BossInit clears the bits, which lets each voice play again in the next fight.
void OkkavanPlayVoiceOnce(int32_t n) {
    if (n < 0 || n >= 10 || (Okkavan.voicesPlayed & (1u << n)) != 0) return;
    OkkavanPlayVoice(n);
}

// While the hold is up a new hint is refused, not queued, and the caller is not told.
void OkkavanShowHint(int32_t n) {
    if (n < 0 || n >= 5 || Okkavan.voiceHold != 0) return;
    // Without this task nothing would hold the voices for the hint's length, so if it cannot be
    // created the hint is not shown either.
    Task* pause = CreateTask(kTaskFlagTaskWork, 1, HintPauseExec);
    if (pause == nullptr) return;
    pause->work->user0.i = static_cast<int32_t>(kHintFrames[n]);
    pause->destructor = HintPauseEnd;
    ShowBossHint(Hints().hints[n], GetScreenSettings().language);
}

// A number outside the art's motions, such as -1, means none, and BossDisplay then draws the plain
// model. The frame goes back to 0, so calling this on each frame would keep the motion at its
// start.
void OkkavanSetMotion(OkkavanExtraWork* e, int32_t motion, float speed) {
    const OkkavanArt* art = GetOkkavanArt();
    if (motion < 0 || motion >= kOkkavanArtMotions) {
        e->motion = nullptr;
        e->shapeMotion = nullptr;
        return;
    }
    e->motion = art->motions[motion];
    // Cleared for other motions, or BossDisplay would go on drawing with the shape motion left
    // from the back opening.
    e->shapeMotion = motion == OkkavanMotionBackOpen ? art->backOpenShape : nullptr;
    e->frame = 0.0f;
    e->speed = speed;
}

// Entries before the position are checked first, so nothing past the -1 is read: with {2, 5, -1},
// position 1 gives 5, position 2 gives the -1 itself and position 3 stops in the loop.
int32_t OkkavanProgramEntry(int32_t phase, int32_t position) {
    if (phase < 0 || phase >= kOkkavanPhases || position < 0) return -1;
    const int8_t* list = kProgram[phase];
    for (int32_t i = 0; i < position; ++i)
        if (list[i] < 0) return -1;
    return list[position];
}

// Writes only the mode and leaves the sub-mode to OkkavanBossExec. A phase change waits for the
// end of the list: after a hit during the dive of phase 0, the back beam still follows before
// phase 1 begins.
void OkkavanNextAttack(Task* boss) {
    OkkavanExtraWork* e = OkkavanExtra(boss);
    if (e == nullptr) return;
    const int32_t b = OkkavanProgramEntry(e->programPhase, e->programPosition);
    if (b >= 0) {
        boss->work->mode = static_cast<uint8_t>(b);
        ++e->programPosition;
        return;
    }
    e->programPosition = 0;
    if (Okkavan.phaseAdvance != 0) {
        ++e->programPhase;
        Okkavan.phaseAdvance = 0;
        if (e->programPhase >= kOkkavanPhases) e->programPhase = 0;
    }
    // The entry is used unchecked, so each list has to begin with an attack; a -1 in front would
    // turn into mode 255.
    boss->work->mode = static_cast<uint8_t>(OkkavanProgramEntry(e->programPhase, 0));
}

// The order matters: the handler moves the boss first, so the stored node matrices, the registered
// collision and the drawing all belong to this frame's position.
void OkkavanBossExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    // Compared at the end of the frame, so a mode changed by the handler, by OkkavanNextAttack or
    // by the defeat check starts at its first step on the next frame.
    const uint8_t before = w->mode;
    RunMode(task, e);
    OkkavanStoreBossNodes(w);
    ScoreHits(task, e);
    // A handler may have destroyed the task, and a freed boss must not enter the collision pass.
    if (task->exec != FreeTask && (e->flags & OkkavanIntangible) == 0 && w->collision != nullptr)
        RegisterCollision(w);
    BossDisplay(task);
    // Comes after the handler, so defeat wins over an attack chosen in the same frame.
    if (Okkavan.hitPoints <= 0 && w->mode != kOkkavanModeDefeat) w->mode = kOkkavanModeDefeat;
    if (w->mode != before) w->subMode = kOkkavanFirstStep;
}

namespace {

// Translates and rotates in the same order as OkkavanStoreBossNodes; the two must change together,
// or the stored nodes no longer lie where the model is drawn.
void BossDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr || (e->flags & OkkavanBlownUp) != 0 || Okkavan.bossVisible == 0)
        return;
    const TaskWork* w = task->work;
    OBJECT* model = GetOkkavanArt()->boss;
    // Read before drawing and put back afterwards, so material settings changed for the boss do
    // not reach what is drawn next.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesYXZ(&w->angle);
    if (e->motion == nullptr)
        DrawObjectSortedClip(model, kSortedFlags, 1.0f);
    else if (e->shapeMotion == nullptr)
        DrawMotionSorted(model, e->motion, e->frame, kSortedFlags, 0);
    else
        DrawShapeMotionSorted(model, e->motion, e->shapeMotion, e->frame, kSortedFlags);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    SetupLighting(0);
}

} // namespace

// Starts from a unit matrix instead of the current one, so the stored matrices are in arena
// coordinates with no camera in them. The pop restores the caller's matrix.
void OkkavanStoreBossNodes(const TaskWork* w) {
    MATRIX unit{};
    hxUnitMatrix(&unit);
    hxPushMatrix(&unit);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesYXZ(&w->angle);
    OkkavanStoreNodeMatrices(GetOkkavanArt()->boss, Okkavan.bossNodes, kOkkavanBossNodes);
    hxPopMatrix1();
}
