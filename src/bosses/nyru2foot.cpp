/*
 * Runs the boss's modes on foot: walking, leaping, taking a hit, sinking and rising, holding a
 * barrier, and two kinds of strike. A handler requests a motion, waits until motion.current
 * matches it, then moves through its subMode steps. Most finish in closing code that clears their
 * flags and requests the next mode. The motionFlags bits in BossState tie the steps to the
 * motions, and Nyru2BattleBlock carries ramps, timers and stretch values between calls. The two
 * strikes hand over to each other by distance, and Nyru2DrawBrain places the body points that the
 * brain strike's aim and trail read.
 */
#include "bosses/nyru2foot.h"

#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/nyru2.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/collision.h"
#include "content/modelkit.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kEnd = kNyru2SubEnding;
// kCompleted is only tested and cleared in this code. kHold goes both ways: the strikes set it
// themselves, while the leap and the barrier clear it and then wait until it is set again.
constexpr uint8_t kCompleted = 0x1, kHold = 0x2;
// 60 steps make 10000, whose square root times 0.01 is 1, so a ramp lasts about 60 calls. After 15
// calls it is at 2500 and the melt is already 0.5.
constexpr float kMeltStep = 166.66667f, kMeltEnd = 10000.0f, kMeltScale = 0.01f;
constexpr float kShapeBase = 10.0f;
constexpr int32_t kFootstepFrames = 30;
constexpr float kMarkStep = 5.0f, kMarkLife = 1.6f;
constexpr int32_t kMarkLevel = 5;
constexpr float kNear = 50.0f, kBarrierFar = 70.0f;
constexpr float kLeapRadius = 70.0f, kLeapFrame = 40.0f;
constexpr int32_t kDegree = 65536 / 360;
constexpr int32_t kBrainTurn = 364;
constexpr float kBrainRaise = 5.0f, kHeadRate = 3.3333333f, kBrainReturn = 15.0f, kMinCross = 0.2f;
constexpr int16_t kHoldFrames = 180;
constexpr uint8_t kStrikeLevel = 3, kRestLevel = 1;
constexpr float kBarrierFadeStep = 0.0625f, kBarrierFadeTop = 0.5f;
constexpr uint8_t kBarrierFull = 11;
constexpr uint16_t kPlayerAttacking = 0x100;
// Sounds.
constexpr int32_t kStrikeStart = 333, kStrikeSwing = 334, kLeapSound = 337, kPushSound = 338;
constexpr int32_t kHitSound = 339, kHitSecond = 340, kRiseSound = 341, kStep = 756;
// Motions.
enum : uint16_t {
    MotionStand = 0,
    MotionWalk = 1,
    kMotionHit = 2,
    kMotionShotStart = 3,
    kMotionShotEnd = 5,
    kMotionStrikeRight = 6,
    kMotionStrikeLeft = 7,
    kMotionBarrier = 8,
    kMotionBarrierEnd = 9,
    kMotionLeap = 10,
    kMotionLanding = 11,
    kMotionWindUp = 12,
};
// Brain nodes: the head and the two stretch nodes; the nodes body points 4, 6, 8 and 10 move onto.
constexpr int32_t kHeadNode = 1, kLengthNode = 2, kCrossNode = 3;
// Paired by index with kBrainPoints: node 16 feeds body point 4, node 4 point 6, node 8 point 8
// and node 14 point 10. Nyru2DrawBrain loops over four pairs, so both tables must keep this
// length.
constexpr int32_t kBrainPointNodes[4] = {16, 4, 8, 14};
constexpr int32_t kBrainPoints[4] = {4, 6, 8, 10};
constexpr int32_t kAimPoint = 4, kTipPoint = 8, kRightPoint = 9, kHandA = 10, kHandB = 11;

bool Completed() {
    return (BossState.motionFlags & kCompleted) != 0;
}

void SetHold(bool on) {
    BossState.motionFlags =
        on ? uint8_t(BossState.motionFlags | kHold) : uint8_t(BossState.motionFlags & ~kHold);
}

bool Held() {
    return (BossState.motionFlags & kHold) != 0;
}

void Busy(NyruBody* body, bool on) {
    body->bodyFlags =
        on ? uint16_t(body->bodyFlags | NyruBodyBusy) : uint16_t(body->bodyFlags & ~NyruBodyBusy);
}

float FullSize() {
    return BossState.form->fullSize;
}

void ReleaseFollowUp(TaskWork* w) {
    Nyru2Request(w, BossState.followUpMode);
}

int32_t Atan(float y, float x) {
    return int32_t(std::atan2(y, x) * 65536.0f / 6.283184f);
}

OBJECT* BrainNode(int32_t n) {
    return TreeNodeAt(GetNyru2Art()->brain, n);
}

// The list ends at the first negative number, and a null list changes nothing. The flags live in
// the art's tree and outlast the call, so a state that hides nodes has to show them again.
void ShowNodes(const int16_t* list, bool shown) {
    OBJECT* tree = GetNyru2Art()->tree;
    for (const int16_t* n = list; n != nullptr && *n >= 0; ++n)
        if (OBJECT* o = TreeNodeAt(tree, *n))
            o->flags = shown ? o->flags & ~kObjHidden : o->flags | kObjHidden;
}

void SetStretchNodesScalable(bool scalable) {
    for (int32_t n : {kHeadNode, kLengthNode, kCrossNode})
        if (OBJECT* o = BrainNode(n)) o->flags = scalable ? o->flags & ~kObjNoScale : o->flags | kObjNoScale;
}

// Changes only the block; the model's nodes follow when WriteStretch runs.
void ResetStretch() {
    Nyru2Block& b = Nyru2BattleBlock;
    b.lengthScale = b.crossScale = b.headScale = 1.0f;
}

void WriteStretch() {
    const Nyru2Block& b = Nyru2BattleBlock;
    if (OBJECT* o = BrainNode(kHeadNode)) o->scl.x = b.headScale;
    if (OBJECT* o = BrainNode(kLengthNode)) o->scl.x = b.lengthScale;
    if (OBJECT* o = BrainNode(kCrossNode)) o->scl.x = b.crossScale;
}

float PointDistance(const float* p, const VECTOR& q) {
    const float dx = q.x - p[0], dy = q.y - p[1], dz = q.z - p[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TrailFrom(int32_t point) {
    const NyruBodyPoint& p = NyruBodyPoints[point];
    NyruSpawnAttackTrail(p.position, p.previous, 2);
}

// Turns the boss toward player 1 as seen from a body point.
void TurnFromPoint(TaskWork* w, int32_t point) {
    const TaskWork* p = Nyru2Player1();
    if (p == nullptr) return;
    const float* from = NyruBodyPoints[point].position;
    // The bearing is taken from the body point and not from the boss's centre, so it is the point
    // that gets lined up with the player.
    const int32_t bearing = NyruBearing(from[0], from[2], p->position.x, p->position.z);
    w->angle.y = AdjustAngle(w->angle.y, bearing, BossState.form->turnRate);
}

// Sinking (mode 8) and rising (mode 9) share one pattern.
void SinkOrRise(TaskWork* w, NyruBody* body, bool sink) {
    // Sinking moves c from 0 to 1 and rising from 1 to 0; the ramp is otherwise the same. The next
    // mode is the followUpMode already stored, not one chosen here.
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->subMode) {
    case kNyru2SinkStart:
        Busy(body, true);
        if (sink) body->bodyFlags |= NyruBodyHideDrips;
        w->angle.y = NyruAngleToPlayer(w, 0);
        b.sinkRamp = 0.0f;
        body->motion.requested = MotionStand;
        w->subMode = kNyru2SinkWaitMotion;
        [[fallthrough]];
    case kNyru2SinkWaitMotion:
        if (body->motion.current != MotionStand) break;
        // Assigned, not added, so a ball or brain flag left by an earlier mode is dropped.
        body->displayFlags = Nyru2DisplayBody | Nyru2DisplayPuddle | Nyru2DisplayMelt;
        Nyru2SetMelt(1.0f);
        NyruSetScale(body, 0.0f, 0.0f, 0.0f);
        Nyru2SetCollisionSet(w, Nyru2SetPuddleAndBall);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kShapeBase, kShapeBase);
        Nyru2StartMelt();
        w->subMode = kNyru2SinkRamp;
        break;
    case kNyru2SinkRamp: {
        b.sinkRamp += kMeltStep;
        const float root = std::sqrt(b.sinkRamp) * kMeltScale;
        const float c = sink ? root : 1.0f - root;
        Nyru2SetMelt(c);
        // Width goes from two thirds of full size at c = 0 to full size at c = 1, while height
        // goes from 0 to full size. At c = 0.5 they are about 0.83 and 0.5 of it.
        const float flat = (c + 2.0f) / 3.0f * FullSize();
        NyruSetScale(body, flat, c * FullSize(), flat);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, -1.0f, (1.0f - 2.0f * c) * kShapeBase);
        Nyru2SetShapeSize(w, Nyru2ShapePuddle, flat * 5.0f, -1.0f);
        if (!sink) PlaySE3DTimed(kRiseSound, w, 1, 0, 6, w->position.x, w->position.y, w->position.z);
        if (b.sinkRamp < kMeltEnd) break;
        ReleaseFollowUp(w);
        w->subMode = kEnd;
        [[fallthrough]];
    }
    case kEnd:
        if (w->subMode != kEnd) break;
        Busy(body, false);
        // A sunk boss keeps its puddle flag and its drips stay hidden; a risen one loses the
        // puddle and gets glow and drips back. Nyru2RestoreMelt closes what Nyru2StartMelt began
        // in both directions.
        if (sink) {
            body->displayFlags = uint16_t(body->displayFlags & ~(Nyru2DisplayBody | Nyru2DisplayMelt));
        } else {
            body->bodyFlags = uint16_t(body->bodyFlags & ~NyruBodyHideDrips);
            body->displayFlags = uint16_t(body->displayFlags & ~(Nyru2DisplayPuddle | Nyru2DisplayMelt));
            NyruGlowVisible = 1;
            if (BossState.introFlag == 0) NyruReleaseOrbs();
        }
        Nyru2RestoreMelt();
        break;
    default:
        break;
    }
}

} // namespace

// Has no end of its own: it follows player 1 until something else changes the mode. The start
// resets what other modes leave behind, such as Busy, a hidden glow and another collision set.
void Nyru2WalkState(TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->subMode) {
    case kNyru2WalkStart:
        body->displayFlags = Nyru2DisplayBody;
        NyruGlowVisible = 1;
        Busy(body, false);
        Nyru2SetCollisionSet(w, Nyru2SetBody);
        body->motion.requested = MotionWalk;
        w->subMode = kNyru2WalkWaitMotion;
        BossState.distanceTravelled = 0.0f;
        [[fallthrough]];
    case kNyru2WalkWaitMotion:
        SetHold(false);
        if (body->motion.current == MotionWalk) {
            b.footsteps = 0;
            w->subMode = kNyru2WalkFollow;
        }
        break;
    case kNyru2WalkFollow: {
        if (const TaskWork* p = Nyru2Player1()) {
            body->target[0] = p->position.x, body->target[1] = p->position.y, body->target[2] = p->position.z;
        }
        NyruBossMoveToward(w, 0, body);
        if ((body->frameCounter & 0xFF) == 0) NyruSpawnSplash(w, 8, 0.5f, 1.0f);
        if (BossState.distanceTravelled > kMarkStep) {
            NyruCreateMark(kMarkLevel, kMarkLife);
            // fmod keeps the part beyond 5, so a total of 5.3 leaves a mark and carries 0.3 over,
            // and the spacing does not drift.
            BossState.distanceTravelled = std::fmod(BossState.distanceTravelled, kMarkStep);
        }
        if (++b.footsteps > kFootstepFrames) {
            b.footsteps = 0;
            NyruSound(kStep, w);
        }
        break;
    }
    default:
        break;
    }
}

// The cases that return skip the closing code; only kEnd reaches it and goes back to walking. A
// player more than 50 away takes that path at once, without a leap.
void Nyru2LeapState(TaskWork* w, NyruBody* body) {
    MotionWork* m = Nyru2BossMotion();
    switch (w->subMode) {
    case kNyru2LeapStart:
        if (Nyru2DistanceToPlayer(w) > kNear) {
            w->subMode = kEnd;
            break;
        }
        Busy(body, true);
        body->motion.requested = kMotionLeap;
        w->subMode = kNyru2LeapTakeOff;
        return;
    case kNyru2LeapTakeOff: {
        if (body->motion.current != kMotionLeap || body->motion.frame <= kLeapFrame || m == nullptr) return;
        const TaskWork* p = Nyru2Player1();
        const int32_t seen = p != nullptr ? NyruBearing(0.0f, 0.0f, p->position.x, p->position.z) : 0;
        // The player's bearing is taken from the world origin and turned by half a circle, so the
        // landing point lies 70 out on the opposite side, up to 30 degrees off. A bearing of 0
        // gives an angle between 150 and 210 degrees.
        const int32_t a = 0x8000 + seen + int32_t((30.0f - Nyru2Random() * 60.0f) * float(kDegree));
        const float tx = hxCos(a) * kLeapRadius, tz = hxSin(a) * kLeapRadius;
        const float vy = std::sqrt(1.6333333f);
        // A flight that starts and ends at height 0 lasts 2 * vy / gravity frames, and k is the
        // inverse of that. The distance to the target times k is the speed that covers it in that
        // time.
        const float k = kNyru2Gravity / (2.0f * vy);
        m->speed = VECTOR{(tx - w->position.x) * k, vy, (tz - w->position.z) * k};
        NyruSound(kLeapSound, w);
        w->subMode = kNyru2LeapFlight;
        return;
    }
    case kNyru2LeapFlight:
        if (m == nullptr) return;
        NyruBossTurnToPlayer(w, body);
        m->speed.y -= kNyru2Gravity;
        w->position.x += m->speed.x, w->position.y += m->speed.y, w->position.z += m->speed.z;
        if (w->position.y <= 0.0f) {
            w->position.y = 0.0f;
            NyruSpawnSplash(w, 15, 1.5f, 0.0f);
            body->motion.requested = kMotionLanding;
            // Cleared together with the request, so that the wait in the next case does not pass
            // on a Hold left from before the landing.
            SetHold(false);
            w->subMode = kNyru2LeapLanded;
        }
        return;
    case kNyru2LeapLanded:
        if (!Held()) return;
        w->subMode = kEnd;
        break;
    case kEnd:
        break;
    default:
        return;
    }
    Busy(body, false);
    SetHold(false);
    Nyru2Request(w, kNyru2ModeWalk);
}

// Takes one hit point, melts the body to a puddle, then starts the gather or ends the battle. The
// flag Nyru2BodyWasHit, set on the way out, makes Nyru2BounceState aim loosely.
void Nyru2HitState(Task* task, TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->subMode) {
    case kNyru2HitStart:
        body->bodyFlags |= NyruBodyBusy | NyruBodyHideDrips;
        NyruGlowVisible = 0;
        b.hitRamp = 0.0f;
        body->motion.requested = kMotionHit;
        body->hitPoints -= 1.0f;
        // The collision set stays at none for the whole melt, and the puddle set goes in only in
        // the closing code.
        Nyru2SetCollisionSet(w, Nyru2SetNone);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kShapeBase, kShapeBase);
        body->flashByte = 1;
        NyruSound(kHitSound, w);
        b.soundPending = 1;
        w->subMode = kNyru2HitWaitMotion;
        return;
    case kNyru2HitWaitMotion:
        if (body->motion.current != kMotionHit) return;
        NyruStartOrb(NyruBodyPoints[kHandA].position, 0);
        NyruStartOrb(NyruBodyPoints[kHandB].position, 1);
        w->subMode = kNyru2HitMelting;
        NyruSetScale(body, 0.0f, 0.0f, 0.0f);
        body->displayFlags |= Nyru2DisplayPuddle | Nyru2DisplayMelt;
        NyruSpawnSplash(w, 64, 1.5f, 0.0f);
        if (body->hitPoints <= 0.0f) {
            NyruSpawnSplash(w, 15, 3.5f, 1.0f);
            NyruSpawnSplash(w, 15, 2.5f, 2.0f);
            NyruSpawnSplash(w, 15, 0.5f, 2.5f);
            NyruPuddlesInit(w, 0, 12);
        }
        Nyru2StartMelt();
        return;
    case kNyru2HitMelting: {
        b.hitRamp += kMeltStep;
        const float a = std::sqrt(b.hitRamp) * kMeltScale;
        body->motion.manual = a;
        Nyru2SetShapeSize(w, Nyru2ShapeBall, -1.0f, (1.0f - 2.0f * a) * kShapeBase);
        Nyru2SetMelt(a);
        const float s = (0.5f * a + 0.5f) * FullSize();
        NyruSetScale(body, s, s, s);
        // soundPending lets the second sound through once, when the ramp passes 2500, at about the
        // 16th call.
        if (a > 0.5f && b.soundPending != 0) {
            NyruSound(kHitSecond, w);
            b.soundPending = 0;
        }
        if (b.hitRamp < kMeltEnd) return;
        w->subMode = kEnd;
        break;
    }
    case kEnd:
        break;
    default:
        return;
    }
    body->displayFlags = uint16_t(body->displayFlags & ~(Nyru2DisplayBody | Nyru2DisplayMelt));
    Nyru2SetCollisionSet(w, Nyru2SetPuddle);
    Nyru2SetShapeSize(w, Nyru2ShapePuddle, FullSize(), -1.0f);
    body->bodyFlags = uint16_t((body->bodyFlags & ~NyruBodyBusy) | Nyru2BodyWasHit);
    body->flashByte = 0;
    Nyru2RestoreMelt();
    if (body->hitPoints > 0.0f) {
        Nyru2RequestWithFollowUp(w, kNyru2ModeGather, kNyru2ModeWalk);
        return;
    }
    // The battle is won, unless the stage is being released (then nothing of the stage is touched).
    if (b.tearingDown != 0) return;
    BeginStageClear();
    // Has to stay last, since the work and body of a destroyed task must not be touched.
    DestroyTask(task);
}

void Nyru2SinkState(TaskWork* w, NyruBody* body) {
    SinkOrRise(w, body, true);
}

void Nyru2RiseState(TaskWork* w, NyruBody* body) {
    SinkOrRise(w, body, false);
}

// barrierCounter counts calls since the last touch, up to 11, and barrierFade climbs to 0.5 in 8
// calls. The barrier stays up until the counter is full and player 1 is either not attacking or
// more than 70 away.
void Nyru2BarrierState(TaskWork* w, NyruBody* body) {
    Nyru2Body* r = Nyru2Record();
    if (r == nullptr) return;
    if (Nyru2Player1() != nullptr) NyruBossTurnToPlayer(w, body);
    switch (w->subMode) {
    case kNyru2BarrierStart:
        Nyru2SetCollisionSet(w, Nyru2SetBarrier);
        body->bodyFlags |= Nyru2BodyBarrier;
        // Starts full, so an untouched barrier may drop on its first held call.
        r->barrierCounter = kBarrierFull;
        body->motion.requested = kMotionBarrier;
        BossState.motionFlags = 0;
        w->subMode = kNyru2BarrierWaitMotion;
        return;
    case kNyru2BarrierWaitMotion:
        if (body->motion.current != kMotionBarrier) return;
        r->barrierFade = 0.0f;
        w->subMode = kNyru2BarrierHeld;
        return;
    case kNyru2BarrierHeld: {
        if ((w->flags & CollisionWorkTouched) != 0) {
            Nyru2PushPlayerAway(w);
            // The count is raised again further down in this same call, so without another touch
            // it is back at 11 ten calls later.
            r->barrierCounter = 0;
            NyruSound(kPushSound, w);
            StartVibration(0, 2);
        }
        r->barrierFade = std::min(r->barrierFade + kBarrierFadeStep, kBarrierFadeTop);
        // The cap keeps the 8-bit counter from wrapping round to 0, which would hold the barrier
        // up again.
        r->barrierCounter = uint8_t(std::min<int32_t>(r->barrierCounter + 1, kBarrierFull));
        const TaskWork* p = Nyru2Player1();
        const bool attacking = p != nullptr && (p->flags & kPlayerAttacking) != 0;
        if (r->barrierCounter == kBarrierFull && (!attacking || Nyru2DistanceToPlayer(w) > kBarrierFar)) {
            w->subMode = kNyru2BarrierDrop;
            SetHold(false);
            body->motion.requested = kMotionBarrierEnd;
        }
        return;
    }
    case kNyru2BarrierDrop:
        r->barrierFade = std::max(r->barrierFade - kBarrierFadeStep, 0.0f);
        // Both are needed, whichever comes later: the fade back at 0 and Hold set again after it
        // was cleared with the request.
        if (r->barrierFade > 0.0f || !Held()) return;
        w->subMode = kEnd;
        break;
    case kEnd:
        break;
    default:
        return;
    }
    SetHold(false);
    Nyru2SetCollisionSet(w, Nyru2SetBody);
    body->bodyFlags = uint16_t(body->bodyFlags & ~Nyru2BodyBarrier);
    Nyru2Request(w, kNyru2ModeWalk);
}

// Stretches the head, flies the brain at the player, pulls it back and rests, and repeats while
// repeatCounter lasts. motion.manual is the ratio of the moving phases, so a phase has to leave it
// at the value the next one starts from.
void Nyru2BrainStrikeState(TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    Nyru2Body* r = Nyru2Record();
    if (r == nullptr) return;
    const float speed = BossState.form->brainSpeed;
    float& ratio = body->motion.manual;
    const TaskWork* p = Nyru2Player1();
    switch (w->subMode) {
    case kNyru2BrainStart:
        body->displayFlags = Nyru2DisplayBody;
        SetStretchNodesScalable(true);
        Nyru2SetCollisionSet(w, Nyru2SetBody);
        w->subMode = kNyru2BrainAim;
        [[fallthrough]];
    case kNyru2BrainAim:
        // Checked before the counter is lowered, so a strike handed over to the arms is not used
        // up.
        if (Nyru2DistanceToPlayer(w) <= kNear) {
            Nyru2Request(w, kNyru2ModeArmStrike);
            break;
        }
        --BossState.repeatCounter;
        ResetStretch();
        body->motion.requested = kMotionShotStart;
        BossState.motionFlags = 0;
        Nyru2SetShapeAttack(w, Nyru2ShapeBrainTip, kStrikeLevel);
        NyruSound(kStrikeStart, w);
        w->subMode = kNyru2BrainWindUp;
        break;
    case kNyru2BrainWindUp:
        NyruSpawnBurst(NyruBodyPoints[kTipPoint].position);
        NyruSpawnDots(NyruBodyPoints[kTipPoint].position, 3);
        TurnFromPoint(w, kAimPoint);
        if (body->motion.current == kMotionShotStart && p != nullptr) {
            const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
            // The negated elevation of player 1 as seen from the boss's position; a player at the
            // same height gives 0.
            r->pitchOffset = -Atan(p->position.y - w->position.y, std::sqrt(dx * dx + dz * dz));
        }
        // From here the separate brain model stands in for the head nodes, so they are hidden in
        // the same step that switches the brain on.
        if (Completed() && body->motion.current == kMotionShotEnd) {
            Busy(body, true);
            SetHold(true);
            ratio = 0.0f;
            ShowNodes(GetNyru2Art()->headNodes, false);
            body->displayFlags |= Nyru2DisplayBrain;
            w->subMode = kNyru2BrainShoot;
            NyruSpawnSplash(w, 10, 0.5f, 2.0f);
            ResetStretch();
            b.brainYaw = b.brainPitch = 0;
            NyruFollowSound(kStrikeSwing, w);
        }
        break;
    case kNyru2BrainShoot:
        TrailFrom(kTipPoint);
        NyruBossTurnToPlayer(w, body);
        ratio += speed * 0.125f;
        b.headScale = ratio * kHeadRate + 1.0f;
        if (ratio >= 1.0f) {
            // Measured again, because the player may have moved since the aim. Within 50 the
            // flight is left out and the head closes at once.
            if (Nyru2DistanceToPlayer(w) > kNear) {
                ratio = 0.0f;
                w->subMode = kNyru2BrainFlyOut;
                NyruFollowSound(kStrikeSwing, w);
            } else {
                ratio = 1.0f;
                w->subMode = kNyru2BrainClose;
                Nyru2SetShapeAttack(w, Nyru2ShapeBrainTip, kRestLevel);
            }
        }
        break;
    case kNyru2BrainFlyOut:
        TrailFrom(kTipPoint);
        // The target follows the player only while the ratio is under 0.6; a later move is not
        // followed.
        if (ratio < 0.6f && p != nullptr) {
            b.target = p->position;
            r->brainStretchDistance = PointDistance(NyruBodyPoints[kAimPoint].position, b.target);
        }
        // Dividing by the distance lets the brain lengthen at the same pace for near and far
        // targets: at a speed of 4, a distance of 80 takes 20 calls and one of 60 takes 15.
        ratio += speed / r->brainStretchDistance;
        Nyru2AimBrain(w);
        Nyru2StretchBrain(body);
        if (ratio >= 1.0f) {
            ratio = 1.0f;
            Nyru2SetShapeAttack(w, Nyru2ShapeBrainTip, kRestLevel);
            w->subMode = kNyru2BrainReturn;
        }
        break;
    case kNyru2BrainReturn:
        ratio -= speed / kBrainReturn;
        b.brainYaw = AdjustAngle(b.brainYaw, 0, kBrainTurn);
        b.brainPitch = AdjustAngle(b.brainPitch, 0, kBrainTurn);
        Nyru2StretchBrain(body);
        if (ratio <= 0.0f) {
            b.brainYaw = 0;
            // Back to 1 because the close phase runs the head stretch down from its full value,
            // about 4.33.
            ratio = 1.0f;
            w->subMode = kNyru2BrainClose;
        }
        break;
    case kNyru2BrainClose:
        ratio -= speed / kBrainReturn;
        b.headScale = ratio * kHeadRate + 1.0f;
        if (ratio <= 0.0f) {
            body->motion.requested = kMotionShotEnd;
            ShowNodes(GetNyru2Art()->headNodes, true);
            body->displayFlags = uint16_t(body->displayFlags & ~Nyru2DisplayBrain);
            b.strikeTimer = kHoldFrames;
            w->subMode = kNyru2BrainRest;
        }
        break;
    case kNyru2BrainRest:
        // Tested before it is lowered, so 180 gives 181 calls of rest. Clearing the flags then
        // drops Hold and any old Completed, so the next case waits for a fresh one.
        if (b.strikeTimer-- == 0) {
            BossState.motionFlags = 0;
            w->subMode = kNyru2BrainWaitMotion;
        }
        break;
    case kNyru2BrainWaitMotion:
        if (!Completed()) break;
        if (BossState.repeatCounter < 1) {
            ReleaseFollowUp(w);
            w->subMode = kEnd;
        } else {
            w->subMode = kNyru2BrainAim;
        }
        break;
    default:
        break;
    }
    if (w->subMode != kEnd) {
        WriteStretch();
        return;
    }
    SetHold(false);
    ShowNodes(GetNyru2Art()->outerNodes, true);
    body->displayFlags = uint16_t(body->displayFlags & ~Nyru2DisplayBrain);
    // The scales go back to 1 and are written before kObjNoScale is set again, so the nodes are
    // not left stretched.
    ResetStretch();
    WriteStretch();
    SetStretchNodesScalable(false);
}

void Nyru2ArmStrikeState(TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->subMode) {
    case kNyru2ArmStart:
        Busy(body, true);
        Nyru2SetCollisionSet(w, Nyru2SetBody);
        w->subMode = kNyru2ArmChoose;
        [[fallthrough]];
    case kNyru2ArmChoose:
        // The same limit as in Nyru2BrainStrikeState with the opposite sense, again tested before
        // the counter is lowered.
        if (Nyru2DistanceToPlayer(w) > kNear) {
            Nyru2Request(w, kNyru2ModeBrainStrike);
        } else if (Nyru2Random() <= 0.5f) {
            body->motion.requested = kMotionWindUp;
            w->subMode = kNyru2ArmWindUp;
        } else {
            w->subMode = kNyru2ArmStrike;
        }
        break;
    case kNyru2ArmStrike: {
        --BossState.repeatCounter;
        const int32_t bearing = NyruAngleToPlayer(w, 0);
        // A difference of 0 counts as side 1. Side 1 goes with the brain tip shape, the left
        // strike motion and the trail of point 8; side 0 with the left hand shape, the right
        // strike motion and point 9. The choices of shape, motion and trail have to agree.
        b.strikeSide = DiffAngle(bearing, w->angle.y) < 1 ? 1 : 0;
        Nyru2SetShapeAttack(w, b.strikeSide == 1 ? Nyru2ShapeBrainTip : Nyru2ShapeLeftHand, kStrikeLevel);
        body->motion.requested = b.strikeSide == 1 ? kMotionStrikeLeft : kMotionStrikeRight;
        w->subMode = kNyru2ArmSwing;
        NyruSound(kStrikeStart, w);
        // Allows one swing sound per strike: the swing case sets the flag again after frame 20.
        body->bodyFlags = uint16_t(body->bodyFlags & ~Nyru2BodyStrikeSound);
        break;
    }
    case kNyru2ArmSwing:
        NyruBossTurnToPlayer(w, body);
        TrailFrom(b.strikeSide == 1 ? kTipPoint : kRightPoint);
        if ((body->motion.current == kMotionStrikeRight || body->motion.current == kMotionStrikeLeft) &&
            Completed()) {
            SetHold(true);
            b.strikeTimer = kHoldFrames;
            w->subMode = kNyru2ArmRest;
        } else if (body->motion.frame > 20.0f && (body->bodyFlags & Nyru2BodyStrikeSound) == 0) {
            body->bodyFlags |= Nyru2BodyStrikeSound;
            NyruFollowSound(kStrikeSwing, w);
        }
        break;
    case kNyru2ArmRepeat:
        if (BossState.repeatCounter < 1) {
            ReleaseFollowUp(w);
            w->subMode = kEnd;
        } else {
            w->subMode = kNyru2ArmChoose;
        }
        break;
    case kNyru2ArmWindUp:
        if (body->motion.current == kMotionWindUp && Completed()) w->subMode = kNyru2ArmStrike;
        break;
    case kNyru2ArmRest:
        if (b.strikeTimer-- == 0) {
            SetHold(false);
            w->subMode = kNyru2ArmRepeat;
        }
        break;
    default:
        break;
    }
    // Dropped on each call, so a Completed seen in one case cannot also finish the motion of the
    // next; it has to be set anew.
    BossState.motionFlags = uint8_t(BossState.motionFlags & ~kCompleted);
    if (w->subMode != kEnd) return;
    BossState.motionFlags = 0;
    Nyru2SetShapeAttack(w, Nyru2ShapeLeftHand, kRestLevel);
    Nyru2SetShapeAttack(w, Nyru2ShapeBrainTip, kRestLevel);
    Busy(body, false);
}

// Yaw is measured against the boss's heading, because the brain is drawn inside the boss's own
// turn, and the aim lies 5 above the target. A step of 364 is about 2 degrees, so 30 degrees to
// the side take about 15 calls.
void Nyru2AimBrain(TaskWork* w) {
    Nyru2Block& b = Nyru2BattleBlock;
    const float* from = NyruBodyPoints[kAimPoint].position;
    const float dx = b.target.x - from[0], dy = b.target.y + kBrainRaise - from[1], dz = b.target.z - from[2];
    const int32_t yaw = DiffAngle(w->angle.y, NyruBearing(from[0], from[2], b.target.x, b.target.z));
    const int32_t pitch = Atan(dy, std::sqrt(dx * dx + dz * dz));
    b.brainYaw = AdjustAngle(b.brainYaw, yaw, kBrainTurn);
    b.brainPitch = AdjustAngle(b.brainPitch, pitch, kBrainTurn);
}

void Nyru2StretchBrain(NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    const Nyru2Body* r = Nyru2Record();
    const float distance = r != nullptr ? r->brainStretchDistance : 0.0f;
    // A distance of 80 at a ratio of 0.25 gives a length of 3.5 and a cross scale of about 0.29.
    // At 0.5 the length is 6, and the cross scale is held at 0.2 instead of 1 / 6.
    b.lengthScale = distance * body->motion.manual * 0.125f + 1.0f;
    b.crossScale = std::max(1.0f / b.lengthScale, kMinCross);
}

// The pose is built twice, in a world matrix for the body points and in the current matrix for the
// draw. The second starts at brainBase, so the caller must already have moved, turned and raised
// the current matrix to the boss. A change to one chain has to be made in the other.
void Nyru2DrawBrain(TaskWork* w) {
    const Nyru2Block& b = Nyru2BattleBlock;
    OBJECT* brain = GetNyru2Art()->brain;
    // The brain's node matrices in the world, for the body points that follow it.
    MATRIX world{};
    hxUnitMatrix(&world);
    hxTranslate(&world, w->position.x, w->position.y, w->position.z);
    hxRotateY(&world, 0x8000 - w->angle.y);
    hxTranslate(&world, 0.0f, BossState.form->bodyHeight, 0.0f);
    hxTranslate(&world, b.brainBase.x, b.brainBase.y, b.brainBase.z);
    if (b.brainYaw != 0) hxRotateY(&world, b.brainYaw);
    if (b.brainPitch != 0) hxRotateZ(&world, b.brainPitch);
    for (int32_t i = 0; i < 4; ++i) {
        const MATRIX* m = GetObjectNodeMatrix(&world, brain, kBrainPointNodes[i]);
        // A missing node leaves its body point at the last position.
        if (m == nullptr) continue;
        // Only the last pair, node 14 to body point 10, is read 10 units along the node's x.
        const VECTOR offset{i == 3 ? 10.0f : 0.0f, 0.0f, 0.0f};
        VECTOR at{};
        hxTransformPoint(m, &offset, &at);
        float* p = NyruBodyPoints[kBrainPoints[i]].position;
        p[0] = at.x, p[1] = at.y, p[2] = at.z;
    }
    // Comes after the body points, which the strike's aim and trail need even when nothing is
    // drawn.
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, b.brainBase.x, b.brainBase.y, b.brainBase.z);
    if (b.brainYaw != 0) hxRotateY(nullptr, b.brainYaw);
    if (b.brainPitch != 0) hxRotateZ(nullptr, b.brainPitch);
    SetMeshSortDraw(2);
    DrawObjectMeshSortedPreset(brain);
    SetMeshSortDraw(0);
    hxPopMatrix1();
}
