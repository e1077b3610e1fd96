/*
 * Runs the frog as a small state machine: set up, free, hooked, done. While free, it rides a path
 * computed from the tracked boss's position and angles, and the lure test decides between a fright
 * and a hook. Once hooked, it is pushed about on the line until it is near enough to player 1,
 * which starts the stage clear. The shared Nyru6Frog holds the fright stage, the phase clock and
 * the path angles; the task's work holds the action, frame, alarm size and cooldowns. Exec needs
 * both a lure and a motion work, so it does nothing at all while either is absent.
 */
#include "bosses/nyru6frog.h"

#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "characters/fishing.h"
#include "collision/camera.h"
#include "collision/landsweep.h"
#include "content/nyru6art.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

Nyru6FrogState Nyru6Frog = {};

namespace {

// Indexed by catchStage. The chosen size goes into the frog's scale.x, which sets both the fright
// distance and the size of the drawn marker.
constexpr float kAlarmSizes[3] = {1.0f, 1.5f, 2.0f};
constexpr float kSwimFactors[3] = {3.0f, 1.0f, 0.0f};
// Lengths of phases 0 to 3. The timer must fall below zero to move on, so a phase set to 60 ends
// on the 61st count. The opening phase 0 uses kFirstPhase instead of the 120 here.
constexpr int16_t kPhaseFrames[4] = {120, 60, 120, 60};
constexpr int16_t kFirstPhase = 600;
constexpr float kAlarmUnit = 10.0f, kHookHeight = 10.0f, kHookReach = 5.0f, kLandReach = 25.0f;
constexpr uint32_t kStartleCooldown = 120;
constexpr int32_t kHookSound = 1414, kStruggleSound = 853;
constexpr uint16_t kMarker = 0x100;
constexpr float kSwimSide = 14.0f, kSwimBob = 8.0f, kSwimLift = 18.0f, kSwimAhead = 15.0f;
constexpr int32_t kSwimStepA = 8, kSwimStepB = 18;
constexpr int32_t kTurnStep = 182, kTurnEvery = 3;
constexpr int32_t kWriggleEvery = 120, kStruggleFrames = 120, kPullTurn = 0x8000, kHeadingStep = 256;
constexpr float kStruggleChance = 0.3f;
constexpr float kPushBack = -0.2f, kPushSlow = 0.004f, kPushFast = 0.05f, kPushIdle = -0.1f;
constexpr float kStruggleFrom = 25.0f, kStruggleTo = 45.0f;
constexpr float kMarkerAhead = 30.0f, kMarkerScale = 2.5f, kFrogOffset = 2.0f;
constexpr int32_t kQuarter = 0x4000;

// Indexes into the motion work's words. Turn uses the timer while the frog is free, and Wriggle
// takes over the same word once it is hooked.
enum : int32_t { kTurnTimer = 0, kPull = 1 };

// Doesn't check motionWork; Nyru6FrogExec has done so before it calls Turn or Wriggle.
int32_t& Word(Task* task, int32_t n) {
    return task->motionWork->words[n].i;
}

ACTION* Swim() {
    return GetNyru6Art()->frogSwim;
}

ACTION* Struggle() {
    return GetNyru6Art()->frogStruggle;
}

// Looked up afresh on every call rather than kept, because the result is null whenever there is no
// lure task.
TaskWork* Lure() {
    Task* lure = FishingWork.lure;
    return lure != nullptr ? lure->work : nullptr;
}

void SetAction(TaskWork* w, ACTION* a) {
    // The frame restarts only when the action really changes, so setting the current action again
    // doesn't make it jump. The comparison needs the old pointer and must come before the
    // assignment.
    if (w->user0.p != a) w->user1.f = 0.0f;
    w->user0.p = a;
}

float Distance3(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

// The clamp keeps a stage outside 0 to 2 from reading past the table.
float Nyru6FrogAlarmRadius() {
    return kAlarmSizes[std::clamp<int32_t>(Nyru6Frog.catchStage, 0, 2)] * kAlarmUnit;
}

float Nyru6FrogSwimFactor() {
    return kSwimFactors[std::clamp<int32_t>(Nyru6Frog.catchStage, 0, 2)];
}

void Nyru6FrogExec(Task* task) {
    TaskWork* w = task->work;
    if (Lure() == nullptr || task->motionWork == nullptr) return;
    Nyru6FrogState& f = Nyru6Frog;
    switch (w->mode) {
    case kNyru6FrogSetUp:
        task->display = Nyru6FrogDisplay;
        SetAction(w, Swim());
        w->user1.f = 0.0f;
        w->scale.x = kAlarmSizes[0];
        w->flags |= kMarker;
        f.catchStage = 0;
        f.phase = 0;
        f.phaseTimer = kFirstPhase;
        Nyru6FrogDisplay(task);
        w->mode = kNyru6FrogFree;
        break;
    case kNyru6FrogFree:
        if (--f.phaseTimer < 0) {
            f.phase = static_cast<int8_t>((f.phase + 1) % 4);
            f.phaseTimer = kPhaseFrames[f.phase];
        }
        Nyru6FrogDisplay(task);
        // A hook changes the mode for the next call only: the frog still turns, swims and animates
        // freely for the rest of this one.
        if (Nyru6FrogCheckLure(w) == Nyru6LureHooked) {
            w->mode = kNyru6FrogHooked;
            PlaySE(kHookSound, nullptr, 1, 0);
            ShowSlideInBanner();
            w->flags = static_cast<uint16_t>(w->flags & ~kMarker);
        }
        Nyru6FrogTurn(task);
        Nyru6FrogSwim(task);
        Nyru6FrogAnimate(task);
        break;
    case kNyru6FrogHooked:
        Nyru6FrogDisplay(task);
        if (const TaskWork* p = Nyru6Player1();
            p != nullptr && Distance3(p->position, w->position) <= kLandReach) {
            // The mode is set first and the function returns, so the landing runs once and Wriggle
            // can't alter the pose it sets. The next call falls to the default case, which
            // destroys the task.
            w->mode = kNyru6FrogDone;
            Nyru6FrogCaught(task);
            return;
        }
        Nyru6FrogWriggle(task);
        Nyru6FrogFollowLure(task);
        Nyru6FrogAnimate(task);
        break;
    default:
        DestroyTask(task);
        break;
    }
}

// Refuses everything in phase 0 or unless player 1 is in the fishing action. The startle cooldown
// stands still during those times too, since it is counted down further below.
int32_t Nyru6FrogCheckLure(TaskWork* frog) {
    const TaskWork* lure = Lure();
    const TaskWork* p = Nyru6Player1();
    if (frog == nullptr || Nyru6Frog.phase == 0 || lure == nullptr || p == nullptr ||
        p->mode != kNyru6FishingAction)
        return Nyru6LureNothing;
    const float d = Distance3(frog->position, lure->position);
    const float h = DistanceXZ(&frog->position.x, &lure->position.x);
    // The hook is tested before the cooldown, so a frog just startled can still be hooked. Height
    // and level distance are judged apart: a lure 4 across and 9 up hooks, one 6 across at the
    // same height doesn't.
    if (std::fabs(frog->position.y - lure->position.y) <= kHookHeight && h <= kHookReach) {
        BossRequestMode(kNyru6ModeStand);
        StartVibration(0, 4);
        return Nyru6LureHooked;
    }
    // The frog's work value holds its startle cooldown.
    if (frog->value > 0) {
        --frog->value;
        return Nyru6LureNothing;
    }
    if (d > frog->scale.x * kAlarmUnit) return Nyru6LureNothing;
    // At stage 2 a further fright still vibrates and restarts the cooldown, but the stage stays at
    // 2. A lure 12 away is ignored at stage 0 (radius 10) and startles at stage 1 (radius 15).
    Nyru6Frog.catchStage = static_cast<int8_t>(std::min(Nyru6Frog.catchStage + 1, 2));
    frog->scale.x = kAlarmSizes[Nyru6Frog.catchStage];
    frog->value = kStartleCooldown;
    StartVibration(0, 4);
    return Nyru6LureFright;
}

void Nyru6FrogSwim(Task* task) {
    TaskWork* w = task->work;
    Nyru6FrogState& f = Nyru6Frog;
    const float factor = Nyru6FrogSwimFactor();
    // With the factors 3, 1 and 0 these steps are 24 and 54, then 8 and 18, then 0 and 0.
    f.swimA += static_cast<int32_t>(kSwimStepA * factor);
    f.swimB += static_cast<int32_t>(kSwimStepB * factor);
    if (f.catchStage == 2 && f.swimB * 360 / 65536 < 32768) f.swimB += kSwimStepB;
    const TaskWork* boss = BossState.trackedBoss;
    if (boss == nullptr) return;
    // Builds the boss's frame and puts the path point through it, so the position is replaced on
    // each call, not added to. In that frame the frog stays 15 ahead, sways up to 14 to either
    // side and bobs between 10 and 26 high.
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, boss->position.x, boss->position.y, boss->position.z);
    if (boss->angle.z != 0) hxRotateZ(&m, boss->angle.z);
    if (boss->angle.x != 0) hxRotateX(&m, boss->angle.x);
    if (kQuarter - boss->angle.y != 0) hxRotateY(&m, kQuarter - boss->angle.y);
    const VECTOR local{hxSin(f.swimA) * kSwimSide, hxSin(f.swimB) * kSwimBob + kSwimLift, kSwimAhead};
    hxTransformPoint(&m, &local, &w->position);
}

// Turns by 182 units, about one degree, on every third call.
void Nyru6FrogTurn(Task* task) {
    int32_t& timer = Word(task, kTurnTimer);
    if (--timer > 0) return;
    task->work->angle.y += kTurnStep;
    timer = kTurnEvery;
}

void Nyru6FrogAnimate(Task* task) {
    TaskWork* w = task->work;
    const auto* a = static_cast<const ACTION*>(w->user0.p);
    w->user1.f += 1.0f;
    if (a != nullptr && a->motion != nullptr && w->user1.f >= float(a->motion->frameCount)) w->user1.f = 0.0f;
}

// Every 120 calls the pull flips by half a turn, with a 0.3 chance of a struggle. A struggle's 120
// frames are counted down by Nyru6FrogFollowLure from the same call on, so it has ended before the
// next draw.
void Nyru6FrogWriggle(Task* task) {
    TaskWork* w = task->work;
    int32_t& timer = Word(task, kTurnTimer);
    int32_t& pull = Word(task, kPull);
    if (--timer <= 0) {
        timer = kWriggleEvery;
        pull = (pull + kPullTurn) & 0xFFFF;
        if (Nyru6Random() < kStruggleChance) {
            PlaySE(kStruggleSound, nullptr, 1, 0);
            w->userWord = kStruggleFrames;
            FishingWork.fishingFlags |= kNyru6FishStruggling;
            SetAction(w, Struggle());
        }
    }
    // Masking to 16 bits picks the shorter way round: heading 0x1000 and pull 0xF000 give 0x2000,
    // so the heading goes down through zero. Half a turn needs 128 steps of 256, so the pull may
    // flip before the heading gets there.
    const int32_t diff = (w->angle.y - pull) & 0xFFFF;
    w->angle.y = (diff > 0x8000 ? w->angle.y + kHeadingStep : w->angle.y - kHeadingStep) & 0xFFFF;
}

void Nyru6FrogFollowLure(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (Lure() == nullptr || m == nullptr) return;
    const float s = std::sqrt(m->speed.x * m->speed.x + m->speed.y * m->speed.y + m->speed.z * m->speed.z);
    float c;
    // The factors come out negative, so the frog moves against its heading. Between frames 25 and
    // 45 the push is 0.2; after that the speed loses 0.004 a call (0.2, 0.196, 0.192) until it is
    // 0.05 or less, when a push of 0.1 starts the decay again.
    if (w->user1.f > kStruggleFrom && w->user1.f < kStruggleTo)
        c = kPushBack;
    else
        c = s > kPushFast ? kPushSlow - s : kPushIdle;
    m->speed = VECTOR{c * hxCos(w->angle.y), 0.0f, c * hxSin(w->angle.y)};
    // The sweep gets a copy, so the stored speed stays the value the next call measures.
    VECTOR step = m->speed;
    SweepSphereOnLand(&w->position, &step, nullptr, 1.0f);
    GetLurePosition(&w->position);
    if (w->userWord > 0) {
        if (--w->userWord == 0) {
            FishingWork.fishingFlags =
                static_cast<uint16_t>(FishingWork.fishingFlags & ~kNyru6FishStruggling);
            SetAction(w, Swim());
        }
    }
}

void Nyru6FrogCaught(Task* task) {
    TaskWork* w = task->work;
    w->angle = ANGLE3{0, 0, kQuarter};
    FishingWork.fishingFlags |= kNyru6FishLanded;
    SetAction(w, Struggle());
    BeginStageClear();
    Nyru6Battle.frogCaught = 1;
}

// Serves both as the task's display function and as a direct call from Nyru6FrogExec.
void Nyru6FrogDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    auto* action = static_cast<ACTION*>(w->user0.p);
    if (action == nullptr) return;
    SetTexList(art->frogList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxTranslate(nullptr, kFrogOffset, 0.0f, 0.0f);
    JoinObjectVertexes(action->object, action->motion, w->user1.f, art->frogJoints);
    DrawAction(action, w->user1.f);
    hxPopMatrix1();
    const Nyru6FrogState& f = Nyru6Frog;
    // The marker shows only before the hook and outside phase 0, the times when the lure can have
    // an effect.
    if ((w->flags & kMarker) == 0 || f.phase == 0) return;
    // Phases 1 and 3 blink, two frames on and two off, around the steady phase 2.
    if ((f.phase == 1 || f.phase == 3) && (f.phaseTimer & 2) != 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const TaskWork* cam = CameraTaskWork) {
        // Takes on the camera's angles so that the marker keeps facing the view as the camera
        // turns.
        hxRotateY(nullptr, cam->angle.y);
        hxRotateX(nullptr, cam->angle.x);
    }
    hxTranslate(nullptr, 0.0f, 0.0f, kMarkerAhead);
    const float s = w->scale.x * kMarkerScale;
    hxScale(nullptr, s, s, s);
    DrawObject(art->frogMarker);
    hxPopMatrix1();
}
