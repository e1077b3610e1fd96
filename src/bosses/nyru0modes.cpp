// The form-0 boss's mode routines: walking, the stretching punch, the arm spin, jumps, the roof, the
// sink, the damage melt, the moves after a hit and the knock-down.
#include "bosses/nyru0modes.h"
#include "bosses/bossstate.h"
#include "bosses/nyru0.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/collision.h"
#include "content/modelkit.h"
#include "content/nyruart.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kExit = kNyru0SubExit;
constexpr uint8_t kMotionEnded = 0x1, kMotionHold = 0x2;
// Downward speed gained per frame in jumps and in the knock-down. The jump's starting speed is
// worked out from the same constant, so a change here alters how long a jump lasts but not how
// high it rises.
constexpr float kGravity = 0.027222222f;
constexpr float kStepSpeed = 0.6f, kStepAhead = 5.0f, kStepRise = 1.0f;
constexpr int32_t kClimbFrames = 6;
constexpr float kFallStep = 0.1f;
constexpr int32_t kFootstepFrames = 30, kFootstepSound = 756, kSoundLife = 120;
// Above this height the punch aims for half as long and moves 1.5 times as fast, and a
// knocked-down boss does not come to rest.
constexpr float kHigh = 60.0f;
constexpr int32_t kAimFrames = 30, kAimFramesHigh = 15, kAimStop = 6;
// Distance the fist covers per frame. At a target distance of 35 the ratio grows by 2.9166667 / 35
// = 0.0833 a frame, so the arm takes about 12 frames out and 12 back, or about 8 each way from
// above kHigh.
constexpr float kPunchReach = 2.9166667f, kPunchHighFactor = 1.5f;
constexpr int32_t kPunchSound = 333, kPunchOutSound = 334, kPunchOutParameter = 207;
// Angle units per frame, with 65536 to a full turn. From 1820 in steps of 18 the speed passes 2729
// on the 51st frame, at 2738 (about 15 degrees a frame). The sweep then lasts 120 frames, and 51
// frames of slowing bring it back to 1820, just under kSpinEnd.
constexpr int32_t kSpinFrames = 120, kSpinStart = 1820, kSpinStep = 18, kSpinTop = 2729, kSpinEnd = 1821;
constexpr float kSpinRatioStep = 0.04f, kSpinFollow = 0.15f;
constexpr int32_t kSpinSound = 739;
// Peak height above the take-off point, indexed by the jump kind in userByte: 0 to the midpoint
// between boss and player, 1 down from a roof, 2 and 3 onto a roof, 4 to the point opposite the
// player.
constexpr float kJumpPeaks[5] = {30.0f, 10.0f, 140.0f, 20.0f, 30.0f};
constexpr float kRoofLift = 65.0f;
constexpr int32_t kJumpSound = 337, kRoofLandLead = 20;
constexpr float kLandingNear = 10.0f;
constexpr int32_t kRoofPunches = 5;
// Square of 80, compared with a squared horizontal distance to save a square root.
constexpr float kRoofReachSq = 6400.0f;
// The square root of the running sum drives the sink, so it starts fast and slows down: after 45
// frames the sum is 2500 and half the sink is done, while the end at 10000 takes about 180 frames.
constexpr float kSinkStep = 55.555557f, kSinkEnd = 10000.0f;
constexpr int32_t kSinkSound = 341, kSinkSoundLife = 6;
// The same square-root curve at twice the rate, so a melt takes about 90 frames.
constexpr float kMeltStep = 111.111115f, kMeltEnd = 10000.0f;
constexpr int32_t kHitSound = 339, kMeltSound = 340;
constexpr float kScale = 1.4f;
constexpr float kReachPlayer = 2.4f;
constexpr int32_t kReachFrames = 240;
// Square of 10.6, measured horizontally.
constexpr float kAwayReachSq = 112.36f;
constexpr float kKnockSpeed = 2.0f;
constexpr int32_t kKnockFrames = 10;
// Nodes of the body's own arm, hidden while the separate stretching arm is drawn in their place.
constexpr int32_t kBodyArmNodes[3] = {27, 28, 29};

// Motion numbers.
enum : uint16_t {
    MotionStand = 0,
    kMotionRoof = 1,
    MotionWalk = 2,
    kMotionPunch = 3,
    kMotionPunchAim = 4,
    kMotionPunchOut = 5,
    kMotionJump = 6,
    kMotionJumpTop = 7,
    kMotionLand = 9,
    kMotionRoofLand = 10,
    kMotionMelt = 11,
    kMotionKnock = 12,
    kMotionSpin = 16,
};

// Work words of the boss's motion work.
enum { kTimer = 0, kCounter = 1, kFlightT = 2, kFlightN = 3, kStepX = 4, kStepZ = 5 };

// The state routines use the result unchecked and need a live record. The exit routines that use
// the record return early when it is null.
Nyru0Body* Rec(Task* task) {
    return GetNyru0Body(task);
}
// Timers and frame counts go through Word and the per-frame jump steps through FWord; a slot has
// to be read with the accessor that wrote it.
int32_t& Word(Task* task, int32_t i) {
    return task->motionWork->words[i].i;
}
float& FWord(Task* task, int32_t i) {
    return task->motionWork->words[i].f;
}
// May be null, so callers test it or fall back to the boss's own position.
TaskWork* Player1() {
    return PlayerTaskWorks[0];
}
// Motion flags shared by the modes. The punch sets the hold bit itself to freeze a finished
// motion, whereas the spin waits for that bit to appear before it starts turning.
uint8_t& Flags() {
    return BossState.motionFlags;
}
float Ground(const TaskWork* w) {
    return Nyru0Ground(w, w->position.x, w->position.z);
}
float Distance3(const TaskWork* a, const TaskWork* b) {
    const float dx = a->position.x - b->position.x, dy = a->position.y - b->position.y,
                dz = a->position.z - b->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
float HorizontalSq(const TaskWork* a, const VECTOR& b) {
    const float dx = a->position.x - b.x, dz = a->position.z - b.z;
    return dx * dx + dz * dz;
}
// Heading 0 moves along +x and a quarter turn, 16384, along +z. The height is left for the caller
// to settle.
void Forward(TaskWork* w, float d) {
    w->position.x += hxCos(w->angle.y) * d;
    w->position.z += hxSin(w->angle.y) * d;
}
const float* PointB() {
    return &Nyru0BattleBlock.armB.x;
}
// Only stores the settings, and does nothing when there is no deform object.
void SetDeform(uint8_t mode, float amount) {
    if (NyruDeform* d = Nyru0BattleBlock.deform) {
        d->mode = mode;
        d->amount = amount;
    }
}
// Runs the deform at once after setting the restore mode, so the mesh is put back before the
// caller goes on to request another mode.
void RestoreDeform() {
    if (NyruDeform* d = Nyru0BattleBlock.deform) {
        d->mode = kNyruDeformRestore;
        NyruBodyDeform(d);
    }
}
void SetBodyScale(NyruBody& b, float x, float y, float z) {
    b.scale[0] = x, b.scale[1] = y, b.scale[2] = z;
}
// Bit 1 marks the roof kinds: 2 starts a fresh run of roof punches, 3 continues one. Kinds 0, 1
// and 4 land on whatever ground is below.
bool RoofKind(uint8_t kind) {
    return (kind & 2) != 0;
}
OBJECT* TreeNode(int32_t n) {
    return TreeNodeAt(GetNyruArt()->tree, n);
}
OBJECT* ArmNode(int32_t n) {
    return TreeNodeAt(GetNyruArt()->arm, n);
}

} // namespace

// Changes only the hidden flag of the arm nodes, so calling it twice with the same value is
// harmless. The punch's exit relies on this to show the arm again from any stage.
void Nyru0ShowBodyArm(bool shown) {
    for (int32_t n : kBodyArmNodes) {
        OBJECT* o = TreeNode(n);
        o->flags = shown ? o->flags & ~kObjHidden : o->flags | kObjHidden;
    }
}

// Walk ---------------------------------------------------------------------------------------------------

void Nyru0WalkState(Task* task) {
    // Runs two switches per frame. The first waits for the walk motion; the second settles the
    // height after the forward step has been made. When the motion arrives, the boss starts to
    // move in that same frame.
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    switch (w->subMode) {
    case kNyru0WalkStart:
        Nyru0SetShapeSet(w, Nyru0ShapesWalk);
        BossState.form0Word = 0;
        b.motion.requested = MotionWalk;
        blk.footsteps = 0;
        w->subMode = kNyru0WalkWaitMotion;
        break;
    case kNyru0WalkWaitMotion:
        Flags() = 0;
        if (b.motion.current == MotionWalk) w->subMode = kNyru0WalkFollow;
        break;
    default:
        break;
    }
    // Forward motion goes on while falling and climbing as well. The range test needs the follow,
    // falling and climbing sub-modes to stay next to each other in the enumeration.
    if (w->subMode >= kNyru0WalkFollow && w->subMode <= kNyru0WalkClimbing) {
        Forward(w, kStepSpeed);
        BossState.distanceTravelled += kStepSpeed;
        if ((b.frameCounter & 0xFF) == 0) {
            NyruSpawnSplash(w, 8, 0.5f, 1.0f);
            Nyru0AddHeadWobble(0.7f);
        }
    }
    // Sampled after the forward step, so the height checks below use the new position.
    const float ground = Ground(w);
    switch (w->subMode) {
    case kNyru0WalkFollow:
        b.bodyFlags |= Nyru0BodyMayAttack;
        NyruBossTurnToPlayer(w, &b);
        // Up to 1 unit above the ground still counts as standing, which lets the boss follow
        // gentle slopes without switching to a fall.
        if (w->position.y - 1.0f <= ground) {
            // Looks 5 units ahead. A rise of at most 1 is walked over; a higher one starts a
            // climb. With the boss at height 0 and a ledge at 12, the climb speed is 12 / 6 = 2 a
            // frame.
            blk.stepTarget = Nyru0Ground(w, w->position.x + hxCos(w->angle.y) * kStepAhead,
                                         w->position.z + hxSin(w->angle.y) * kStepAhead);
            if (blk.stepTarget <= w->position.y + kStepRise) {
                w->position.y = ground;
            } else {
                Word(task, kTimer) = kClimbFrames;
                task->motionWork->speed.y = (blk.stepTarget - w->position.y) / float(kClimbFrames);
                w->subMode = kNyru0WalkClimbing;
                // Attacks are barred while climbing or falling; the next frame in the follow
                // sub-mode sets the flag again.
                b.bodyFlags = static_cast<uint16_t>(b.bodyFlags & ~Nyru0BodyMayAttack);
            }
        } else {
            task->motionWork->speed.y = 0.0f;
            w->subMode = kNyru0WalkFalling;
            b.bodyFlags = static_cast<uint16_t>(b.bodyFlags & ~Nyru0BodyMayAttack);
        }
        break;
    case kNyru0WalkFalling:
        // The speed grows before it is applied, so the drops are 0.1, 0.2, 0.3 and so on; a fall
        // of 10 units takes 14 frames.
        task->motionWork->speed.y -= kFallStep;
        w->position.y += task->motionWork->speed.y;
        if (w->position.y <= ground) {
            w->position.y = ground;
            w->subMode = kNyru0WalkFollow;
            NyruSpawnSplash(w, 8, 1.0f, 0.0f);
            Nyru0AddHeadWobble(1.5f);
        }
        break;
    case kNyru0WalkClimbing:
        --Word(task, kTimer);
        w->position.y += task->motionWork->speed.y;
        // The climb ends on height, and the clamp removes any overshoot or rounding from the
        // summed steps.
        if (w->position.y >= blk.stepTarget) {
            w->position.y = blk.stepTarget;
            w->subMode = kNyru0WalkFollow;
        }
        break;
    default:
        break;
    }
    // The counter has to exceed 30, so the sound comes on every 31st call.
    if (w->subMode != kExit && ++blk.footsteps > kFootstepFrames) {
        blk.footsteps = 0;
        PlaySEFollow(kFootstepSound, task, 1, 0, kSoundLife, w);
    }
}

// Punch --------------------------------------------------------------------------------------------------

void Nyru0PunchState(Task* task) {
    // One punch runs wind-up, aim, extend, retract, then the repeat check. The motion's manual
    // ratio is the arm's extension, from 0 at the body to 1 at full reach.
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    const TaskWork* p = Player1();
    switch (w->subMode) {
    case kNyru0PunchStart:
        Nyru0SetShapeSet(w, Nyru0ShapesPunch);
        r->punchDistance = 0.0f;
        r->punchPitch = 0;
        blk.punchSpeed = 0.0f;
        b.bodyFlags = static_cast<uint16_t>(b.bodyFlags & ~Nyru0BodyPunchOut);
        w->subMode = kNyru0PunchMotion;
        // A repeated punch re-enters at the motion step below, so the shape set and the resets
        // above are done once per series.
        [[fallthrough]];
    case kNyru0PunchMotion:
        b.motion.requested = kMotionPunch;
        Flags() = 0;
        w->subMode = kNyru0PunchWindUp;
        break;
    case kNyru0PunchWindUp:
        NyruBossTurnToPlayer(w, &b);
        // Both tests are needed: the ended flag alone could belong to the motion that was playing
        // before the aim motion.
        if ((Flags() & kMotionEnded) != 0 && b.motion.current == kMotionPunchAim) {
            Flags() |= kMotionHold;
            Word(task, kTimer) = w->position.y > kHigh ? kAimFramesHigh : kAimFrames;
            w->subMode = kNyru0PunchAim;
            NyruSpawnBurst(PointB());
            PlaySE3D(kPunchSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        }
        break;
    case kNyru0PunchAim:
        // Aiming stops for the last 6 frames, which fixes direction, pitch and distance before the
        // fist leaves. From a timer of 30 that is 24 frames of tracking and 6 frozen; from 15 it
        // is 9 and 6.
        if (Word(task, kTimer) > kAimStop && p != nullptr) {
            NyruBossTurnToPlayer(w, &b);
            const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
            // Converted from radians to 16-bit angle units and negated, so a target below the boss
            // gives a positive pitch: 45 degrees down is 8192.
            r->punchPitch = -static_cast<int32_t>(
                std::atan2(p->position.y - w->position.y, std::sqrt(dx * dx + dz * dz)) * 65536.0f /
                6.283184f);
            r->punchDistance = Distance3(w, p);
            NyruSpawnDots(PointB(), 0);
        }
        if (--Word(task, kTimer) <= 0) {
            Flags() = 0;
            b.motion.manual = 0.0f;
            w->subMode = kNyru0PunchExtend;
            b.bodyFlags |= Nyru0BodyPunchOut;
            NyruSpawnSplash(w, 10, 0.5f, 2.0f);
            Nyru0AddHeadWobble(1.5f);
            PlaySEFollow(kPunchOutSound, task, 1, kPunchOutParameter, kSoundLife, w);
            // The lower bound of 1 avoids a division by zero when the distance is still 0, as it
            // is when there was no player to aim at.
            blk.punchSpeed = kPunchReach / std::max(r->punchDistance, 1.0f);
            if (w->position.y > kHigh) blk.punchSpeed *= kPunchHighFactor;
        }
        break;
    case kNyru0PunchExtend:
        // Once the punch-out motion has finished it is held, and the drawn arm changes from the
        // body's nodes to the separate arm. This does not wait for the extension, which advances
        // in parallel.
        if ((Flags() & kMotionEnded) != 0 && b.motion.current == kMotionPunchOut) {
            Flags() |= kMotionHold;
            Nyru0ShowBodyArm(false);
            b.displayFlags |= Nyru0DisplayArm;
        }
        NyruSpawnAttackTrail(PointB(), &blk.armBPrevious.x, 0);
        b.motion.manual += blk.punchSpeed;
        if (b.motion.manual >= 1.0f) {
            b.motion.manual = 1.0f;
            w->subMode = kNyru0PunchRetract;
        }
        break;
    case kNyru0PunchRetract:
        b.motion.manual -= blk.punchSpeed;
        if (b.motion.manual <= 0.0f) {
            b.motion.manual = 0.0f;
            Flags() = 0;
            w->subMode = kNyru0PunchRepeat;
            Nyru0ShowBodyArm(true);
            b.displayFlags = static_cast<uint16_t>(b.displayFlags & ~Nyru0DisplayArm);
        }
        break;
    case kNyru0PunchRepeat:
        // The counter is the number of punches left, including the one just made: 3 gives three
        // punches, 1 gives one. A counter already at 0 ends the series too, since neither -1 nor a
        // wrapped 255 passes both tests.
        if (--BossState.repeatCounter > 0 && BossState.repeatCounter < 0x80) {
            w->subMode = kNyru0PunchMotion;
        } else {
            w->subMode = kExit;
            Nyru0PunchExit(task);
        }
        break;
    default:
        break;
    }
}

// Undoes what a punch may have left behind at any stage, then passes control to the follow-up
// mode. A punch from the roof was requested with the roof mode as follow-up, so this is how the
// boss gets back there. A follow-up equal to the current mode requests nothing.
void Nyru0PunchExit(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    if (r == nullptr) return;
    r->body.bodyFlags = static_cast<uint16_t>(r->body.bodyFlags & ~Nyru0BodyPunchOut);
    Nyru0ShowBodyArm(true);
    r->body.displayFlags = static_cast<uint16_t>(r->body.displayFlags & ~Nyru0DisplayArm);
    for (int32_t n : {1, 2, 3})
        ArmNode(n)->scl.x = 1.0f;
    // A mode already requested (a hit during the punch) keeps its request.
    if (BossState.followUpMode != w->mode && BossState.requestedMode == w->mode)
        Nyru0RequestWithFollowUp(w, BossState.followUpMode, w->mode);
}

// Spin ---------------------------------------------------------------------------------------------------

void Nyru0SpinState(Task* task) {
    // Speeds up, sweeps after the player and slows down, while the manual ratio stretches the
    // arms. The turning is added to the root node's angle and the heading stays in the work's
    // angle, so the boss can steer while it spins.
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    OBJECT* root = GetNyruArt()->tree;
    switch (w->subMode) {
    case kNyru0SpinStart:
        Nyru0SetShapeSet(w, Nyru0ShapesSpin);
        b.motion.requested = kMotionSpin;
        Flags() = static_cast<uint8_t>(Flags() & ~kMotionEnded);
        w->subMode = kNyru0SpinWaitHold;
        break;
    case kNyru0SpinWaitHold:
        if ((Flags() & kMotionHold) != 0) {
            Word(task, kTimer) = kSpinFrames;
            b.motion.manual = 0.0f;
            blk.spinSpeed = kSpinStart;
            Nyru0AddHeadWobble(1.5f);
            w->subMode = kNyru0SpinUp;
        }
        break;
    case kNyru0SpinUp:
        b.motion.manual = std::min(b.motion.manual + kSpinRatioStep, 1.0f);
        blk.spinSpeed += kSpinStep;
        root->ang.y += blk.spinSpeed;
        if (blk.spinSpeed > kSpinTop) w->subMode = kNyru0SpinSweep;
        break;
    case kNyru0SpinSweep: {
        NyruBossTurnToPlayer(w, &b);
        Forward(w, kStepSpeed);
        const float ground = Ground(w);
        // Height follows the ground by at most 0.15 a frame, so a step of 3 units is smoothed over
        // 20 frames.
        w->position.y += std::clamp(ground - w->position.y, -kSpinFollow, kSpinFollow);
        Nyru0AddHeadWobble(1.5f);
        root->ang.y += blk.spinSpeed;
        if (--Word(task, kTimer) <= 0) w->subMode = kNyru0SpinDown;
        break;
    }
    case kNyru0SpinDown:
        b.motion.manual = std::max(b.motion.manual - kSpinRatioStep, 0.0f);
        blk.spinSpeed -= kSpinStep;
        root->ang.y += blk.spinSpeed;
        if (blk.spinSpeed < kSpinEnd) w->subMode = kExit;
        break;
    default:
        break;
    }
    // Runs from 1 at rest to 4.5 at full stretch. Nodes 17 and 31 take the factor and nodes 16, 18
    // and 32 its reciprocal, so the two scales multiply to 1.
    const float f = b.motion.manual * 3.5f + 1.0f;
    for (int32_t n : {17, 31})
        TreeNode(n)->scl.x = f;
    for (int32_t n : {16, 18, 32})
        TreeNode(n)->scl.x = 1.0f / f;
    // Keeps the sweep shape in step with the visible arms, from 10 to 45. The count is checked
    // because the active shape set may not hold that shape.
    if (CollisionInfo* info = w->collision; info != nullptr && info->shapeCount > Nyru0ShapeSweep)
        info->shapes[Nyru0ShapeSweep].a = f * 10.0f;
    // Needs the up, sweep and down sub-modes to be consecutive. The exit value 255 lies outside,
    // so the last frame leaves no trail and plays no sound.
    if (w->subMode >= kNyru0SpinUp && w->subMode <= kNyru0SpinDown) {
        NyruSpawnAttackTrail(&blk.armA.x, &blk.armAPrevious.x, 1);
        NyruSpawnAttackTrail(&blk.armB.x, &blk.armBPrevious.x, 1);
        PlaySEFollowTimed(kSpinSound, task, 1, 0, 1, w);
    }
    if (w->subMode == kExit) Nyru0SpinExit(task);
}

void Nyru0SpinExit(Task* task) {
    Nyru0Body* r = Rec(task);
    if (r == nullptr) return;
    for (int32_t n : {17, 31, 16, 18, 32})
        TreeNode(n)->scl.x = 1.0f;
    // Drops the accumulated turn, so the model faces along the boss's heading again.
    GetNyruArt()->tree->ang.y = 0;
    Flags() = static_cast<uint8_t>(Flags() & ~kMotionHold);
    r->body.motion.mode = kCtrlStartLink;
    r->body.motion.requested = MotionStand;
}

// Jump ---------------------------------------------------------------------------------------------------

void Nyru0JumpState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    const TaskWork* p = Player1();
    // Without a player the target becomes the boss's own position, and a kind 0 jump goes straight
    // up and down.
    const VECTOR at = p != nullptr ? p->position : w->position;
    switch (w->subMode) {
    case kNyru0JumpStart: {
        Nyru0SetShapeSet(w, Nyru0ShapesWalk);
        r->jumpStart[0] = w->position.x, r->jumpStart[1] = w->position.y, r->jumpStart[2] = w->position.z;
        b.bodyFlags = static_cast<uint16_t>(b.bodyFlags & ~Nyru0BodyMayAttack);
        // Clamped because the kind indexes kJumpPeaks, here and on each later frame of the flight.
        uint8_t kind = std::min<uint8_t>(w->userByte, 4);
        VECTOR target{(w->position.x + at.x) * 0.5f, 0.0f, (w->position.z + at.z) * 0.5f};
        target.y = Nyru0Ground(w, target.x, target.z);
        if (RoofKind(kind)) {
            const VECTOR& roof = kNyru0RoofPoints[Nyru0NearestRoofPoint(w->position)];
            // A roof landing copies the point's x and z exactly, so an exact match means the boss
            // already stands there. The jump then becomes kind 1, which keeps the midpoint chosen
            // above as its target.
            if (roof.x == r->jumpStart[0] || roof.z == r->jumpStart[2]) {
                kind = 1;
                target.y = at.y;
            } else {
                target = VECTOR{roof.x, roof.y + kRoofLift, roof.z};
            }
        } else if (kind == 4) {
            int32_t a = 0;
            target = Nyru0PointOppositePlayer(&a);
            target.y = Nyru0Ground(w, target.x, target.z);
        }
        w->userByte = kind;
        r->jumpTarget[0] = target.x, r->jumpTarget[1] = target.y, r->jumpTarget[2] = target.z;
        // The flight time fixes the horizontal speed: x and z are split evenly over n frames while
        // the height follows its own curve.
        const int32_t n = Nyru0JumpFrames(kJumpPeaks[kind], w->position.y, target.y);
        Word(task, kFlightN) = n;
        FWord(task, kStepX) = (target.x - w->position.x) / float(n);
        FWord(task, kStepZ) = (target.z - w->position.z) / float(n);
        Word(task, kFlightT) = 0;
        PlaySE3D(kJumpSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        b.motion.requested = kMotionJump;
        w->subMode = kNyru0JumpRising;
        break;
    }
    case kNyru0JumpRising:
    case kNyru0JumpFalling: {
        NyruBossTurnToPlayer(w, &b);
        // Launch speed that reaches the wanted peak, from u = sqrt(2gh). For a peak of 30 it is
        // about 1.28 a frame, and the top comes after about 47 frames.
        const float u = std::sqrt(kJumpPeaks[w->userByte] * 2.0f * kGravity);
        const float t = float(Word(task, kFlightT));
        const float before = w->position.y;
        w->position.x += FWord(task, kStepX);
        w->position.z += FWord(task, kStepZ);
        // Computed from the take-off height and the frame count instead of being summed, so no
        // error builds up. At t = 0 it gives the starting height, which is not lower than before,
        // so the first frame stays in the rising sub-mode.
        w->position.y = r->jumpStart[1] + u * t - kGravity * t * t * 0.5f;
        ++Word(task, kFlightT);
        if (w->subMode == kNyru0JumpRising) {
            if (w->position.y < before) {
                b.motion.requested = kMotionJumpTop;
                w->subMode = kNyru0JumpFalling;
            }
            break;
        }
        // A ground jump ends where it meets the ground, whatever the planned frame count; a roof
        // jump ends on the count.
        if (!RoofKind(w->userByte)) {
            const float ground = Ground(w);
            if (w->position.y <= ground) {
                w->position.y = ground;
                w->subMode = kNyru0JumpLanded;
                NyruSpawnSplash(w, 8, 0.5f, 1.0f);
                Nyru0AddHeadWobble(1.5f);
            } else if (w->position.y <= ground + kLandingNear) {
                b.motion.requested = kMotionLand;
                Flags() = static_cast<uint8_t>(Flags() & ~kMotionEnded);
            }
        } else if (Word(task, kFlightT) >= Word(task, kFlightN)) {
            // Snaps to the exact target; the equality test at the start of the next roof jump
            // depends on it.
            w->position = VECTOR{r->jumpTarget[0], r->jumpTarget[1], r->jumpTarget[2]};
            w->subMode = kNyru0JumpLanded;
        } else if (Word(task, kFlightT) + kRoofLandLead == Word(task, kFlightN)) {
            b.motion.requested = kMotionRoofLand;
        }
        break;
    }
    case kNyru0JumpLanded:
        // From a roof the next mode is requested at once, with userByte still telling it whether
        // kind 2 or 3 landed. On the ground the boss first finishes the landing motion before it
        // may attack.
        if (RoofKind(w->userByte)) {
            Nyru0RequestWithFollowUp(w, kNyru0ModeRoof, kNyru0ModeJump);
        } else if ((Flags() & kMotionEnded) != 0) {
            b.bodyFlags |= Nyru0BodyMayAttack;
            Nyru0RequestWithFollowUp(w, kNyru0ModeWalk, kNyru0ModeJump);
        }
        break;
    default:
        break;
    }
}

// Roof ---------------------------------------------------------------------------------------------------

void Nyru0RoofState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    switch (w->subMode) {
    case kNyru0RoofStart:
        b.motion.requested = kMotionRoof;
        Flags() = static_cast<uint8_t>(Flags() & ~kMotionHold);
        // Kind 2 fills the run of five punches and is then changed to 3, so coming back from a
        // punch does not refill it. After five punches the count is 0 and the next choice is the
        // jump down.
        if (w->userByte == 2) {
            blk.roofChain = kRoofPunches;
            w->userByte = 3;
        }
        w->subMode = kNyru0RoofChoose;
        break;
    case kNyru0RoofChoose: {
        NyruBossTurnToPlayer(w, &b);
        const TaskWork* p = Player1();
        if (blk.roofChain < 1) {
            w->userByte = 1;
            Nyru0Request(w, kNyru0ModeJump);
        } else if (p != nullptr && HorizontalSq(w, p->position) >= kRoofReachSq) {
            w->userByte = 3;
            Nyru0Request(w, kNyru0ModeJump);
        } else {
            --blk.roofChain;
            // One punch per visit; the punch's exit returns here through the follow-up mode, and
            // the distance is judged afresh.
            BossState.repeatCounter = 1;
            Nyru0RequestWithFollowUp(w, kNyru0ModePunch, kNyru0ModeRoof);
        }
        break;
    }
    default:
        break;
    }
}

// Sink ---------------------------------------------------------------------------------------------------

void Nyru0SinkState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    switch (w->subMode) {
    case kNyru0SinkStart:
        Nyru0SetShapeSet(w, Nyru0ShapesSink);
        b.motion.requested = MotionStand;
        w->subMode = kNyru0SinkWaitStand;
        break;
    case kNyru0SinkWaitStand:
        NyruBossTurnToPlayer(w, &b);
        if (b.motion.current == MotionStand) {
            SetBodyScale(b, 0.0f, 0.0f, 0.0f);
            // Assigned, not merged, so any arm flag left from before is dropped as well.
            b.displayFlags = Nyru0DisplayMelt | Nyru0DisplayPuddle | Nyru0DisplayBody;
            blk.sinkSum = 0.0f;
            b.motion.manual = 1.0f;
            SetDeform(kNyruDeformRun, 1.0f);
            w->subMode = kNyru0SinkSinking;
        }
        break;
    case kNyru0SinkSinking: {
        NyruBossTurnToPlayer(w, &b);
        blk.sinkSum += kSinkStep;
        // Falls from 1 to 0 and drives the deform, the scale and the body shape's offset together.
        const float ratio = 1.0f - std::sqrt(blk.sinkSum) * 0.01f;
        b.motion.manual = ratio;
        if (CollisionInfo* info = w->collision; info != nullptr && info->shapeCount > Nyru0ShapeBody)
            info->shapes[Nyru0ShapeBody].offset.y = (1.0f - ratio) * 7.5f;
        SetDeform(kNyruDeformRun, ratio);
        // The height shrinks to nothing while the width goes only from 1.4 to about 0.93, so the
        // body flattens into the puddle.
        SetBodyScale(b, (ratio + 2.0f) * kScale / 3.0f, ratio * kScale, (ratio + 2.0f) * kScale / 3.0f);
        if (blk.sinkSum >= kSinkEnd) w->subMode = kExit;
        break;
    }
    default:
        break;
    }
    if (w->subMode == kExit) {
        Nyru0SinkExit(task);
        return;
    }
    PlaySE3DTimed(kSinkSound, w, 1, 0, kSinkSoundLife, w->position.x, w->position.y, w->position.z);
}

// Leaves through the follow-up mode set by whoever requested the sink: a jump after the move to
// the player, a spin after the move away.
void Nyru0SinkExit(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    if (r == nullptr) return;
    RestoreDeform();
    if (CollisionInfo* info = w->collision; info != nullptr && info->shapeCount > Nyru0ShapeBody)
        info->shapes[Nyru0ShapeBody].offset.y = 7.5f;
    Nyru0Request(w, BossState.followUpMode);
    // Clears the melt and puddle flags and leaves the body shown.
    r->body.displayFlags = static_cast<uint16_t>(r->body.displayFlags & 0x7FFD);
    // The glow was switched off when the damage began and stays off through the move and the sink
    // until this point.
    NyruGlowVisible = 1;
}

// Damage and defeat --------------------------------------------------------------------------------------

void Nyru0DamageState(Task* task) {
    // Takes one hit point, waits for the melt motion, then melts for about 90 frames and picks the
    // next mode from the points left.
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    Nyru0Block& blk = Nyru0BattleBlock;
    switch (w->subMode) {
    case kNyru0DamageStart:
        Nyru0SetShapeSet(w, Nyru0ShapesNone);
        NyruGlowVisible = 0;
        b.motion.requested = kMotionMelt;
        // The one place in these routines where a hit point is lost; the knock-down reaches it by
        // requesting this mode.
        b.hitPoints -= 1.0f;
        PlaySE3D(kHitSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        SetDeform(kNyruDeformRun, 0.0f);
        blk.meltSoundPending = 1;
        w->subMode = kNyru0DamageWaitMelt;
        break;
    case kNyru0DamageWaitMelt:
        if (b.motion.current != kMotionMelt) break;
        SetBodyScale(b, 0.0f, 0.0f, 0.0f);
        b.displayFlags |= Nyru0DisplayMelt | Nyru0DisplayPuddle;
        NyruSpawnSplash(w, 64, 1.5f, 0.0f);
        if (b.hitPoints <= 0.0f) {
            NyruSpawnSplash(w, 15, 3.5f, 1.0f);
            NyruSpawnSplash(w, 15, 2.5f, 2.0f);
            NyruSpawnSplash(w, 15, 0.5f, 2.5f);
            NyruPuddlesInit(w, 0, 8);
            // The reset is run immediately on the puddle model, so the final puddle starts from a
            // fresh wobble.
            b.wobbleMode = kNyruWobbleReset;
            NyruBodyWobble(w, &b, GetNyruArt()->puddle);
        }
        blk.meltSum = 0.0f;
        b.motion.manual = 0.0f;
        w->subMode = kNyru0DamageMelting;
        break;
    case kNyru0DamageMelting: {
        blk.meltSum += kMeltStep;
        const float ratio = std::sqrt(blk.meltSum) / 100.0f;
        b.motion.manual = ratio;
        // The pending flag makes the sound play once, on the 23rd frame, when the ratio first
        // exceeds 0.5.
        if (ratio > 0.5f && blk.meltSoundPending != 0) {
            PlaySE3D(kMeltSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
            blk.meltSoundPending = 0;
        }
        // The head flickers during the first half of the melt; 0 switches the flicker off for the
        // rest.
        Nyru0SetHeadBlend(ratio <= 0.5f ? (b.frameCounter & 0xFF) : 0);
        SetDeform(kNyruDeformRun, ratio);
        const float s = (ratio * 0.5f + 0.5f) * kScale;
        SetBodyScale(b, s, s, s);
        if (blk.meltSum < kMeltEnd) break;
        const int32_t hp = static_cast<int32_t>(b.hitPoints);
        if (hp <= 0) {
            blk.cameraAuto = 0;
            w->subMode = kNyru0DamageDefeated;
            BeginStageClear();
            // The task is gone after this call, so nothing may touch its work or record; the break
            // leaves straight away.
            DestroyTask(task);
            break;
        }
        w->subMode = kExit;
        Nyru0DamageExit(task);
        // With 1 point left the boss goes to the player, sinks and jumps to a roof; with more it
        // moves away, sinks and spins.
        if (hp == 1)
            Nyru0Request(w, kNyru0ModeMoveToPlayer);
        else
            Nyru0RequestWithFollowUp(w, kNyru0ModeMoveAway, kNyru0ModeDamage);
        break;
    }
    default:
        break;
    }
}

void Nyru0DamageExit(Task* task) {
    Nyru0Body* r = Rec(task);
    if (r == nullptr) return;
    // Clears the melt and body flags but keeps the puddle, so the boss travels as a puddle until
    // the sink mode shows the body again.
    r->body.displayFlags = static_cast<uint16_t>(r->body.displayFlags & 0x7FFE);
    Nyru0SetHeadBlend(0);
    Nyru0ResetPartScales();
    RestoreDeform();
}

// After a hit --------------------------------------------------------------------------------------------

void Nyru0MoveToPlayerState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    const TaskWork* p = Player1();
    switch (w->subMode) {
    case kNyru0MoveStart:
        Nyru0SetShapeSet(w, Nyru0ShapesJump);
        // The target is the player's position at this moment and is not updated, so a player who
        // moves on is not chased.
        if (p != nullptr)
            b.target[0] = p->position.x, b.target[1] = p->position.y, b.target[2] = p->position.z;
        Word(task, kCounter) = 0;
        w->subMode = kNyru0MoveGoing;
        break;
    case kNyru0MoveGoing: {
        NyruBossMoveToward(w, 0, &b);
        const float dx = b.target[0] - w->position.x, dy = b.target[1] - w->position.y,
                    dz = b.target[2] - w->position.z;
        // Arrival is within 2.4 units in three dimensions. The frame limit ends the move when that
        // point cannot be reached, for example because its height differs.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kReachPlayer || ++Word(task, kCounter) > kReachFrames) {
            // Selects the roof jump with a fresh run of punches, which the jump mode reads after
            // the sink.
            w->userByte = 2;
            Nyru0RequestWithFollowUp(w, kNyru0ModeSink, kNyru0ModeJump);
        }
        break;
    }
    default:
        break;
    }
}

void Nyru0MoveAwayState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    switch (w->subMode) {
    case kNyru0MoveStart: {
        Nyru0SetShapeSet(w, Nyru0ShapesJump);
        int32_t a = 0;
        const VECTOR t = Nyru0PointOppositePlayer(&a);
        b.target[0] = t.x, b.target[1] = t.y, b.target[2] = t.z;
        w->angle.y = a;
        w->subMode = kNyru0MoveGoing;
        break;
    }
    case kNyru0MoveGoing:
        NyruBossMoveToward(w, 0, &b);
        // Height is ignored here, and there is no frame limit as in the move to the player.
        if (HorizontalSq(w, VECTOR{b.target[0], b.target[1], b.target[2]}) < kAwayReachSq)
            Nyru0RequestWithFollowUp(w, kNyru0ModeSink, kNyru0ModeSpin);
        break;
    default:
        break;
    }
}

// Knock-down ---------------------------------------------------------------------------------------------

void Nyru0KnockDownState(Task* task) {
    TaskWork* w = task->work;
    Nyru0Body* r = Rec(task);
    NyruBody& b = r->body;
    MotionWork* m = task->motionWork;
    if (w->subMode == kExit) return;
    // Not a switch: the starting call also makes the first push and fall step.
    if (w->subMode == kNyru0KnockStart) {
        const TaskWork* p = Player1();
        const VECTOR at = p != nullptr ? p->position : w->position;
        // Bearing from the player to the boss, so the push leads away from the player.
        const int32_t a = NyruBearing(at.x, at.z, w->position.x, w->position.z);
        m->speed = VECTOR{kKnockSpeed * hxCos(a), 0.0f, kKnockSpeed * hxSin(a)};
        b.motion.requested = kMotionKnock;
        Word(task, kCounter) = kKnockFrames;
        w->subMode = kNyru0KnockPushed;
    }
    // The counter is lowered before the move, so of 10 frames the last has no push: 9 moves of 2
    // carry the boss 18 units.
    if (w->subMode == kNyru0KnockPushed && --Word(task, kCounter) <= 0) {
        m->speed.x = m->speed.z = 0.0f;
        w->subMode = kNyru0KnockFalling;
    }
    m->speed.y -= kGravity;
    w->position = VECTOR{w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    Nyru0SetHeadBlend(b.frameCounter);
    const float ground = Ground(w);
    // Ground above height 60 is ignored, so a boss hit on a roof falls past it to the street.
    if (w->position.y <= ground && w->position.y <= kHigh) {
        w->position.y = ground;
        m->speed.y = 0.0f;
        w->subMode = kExit;
        Nyru0KnockDownExit(task);
    }
}

// Turns off the flicker and hands over to the damage mode, which takes the hit point and starts
// the melt.
void Nyru0KnockDownExit(Task* task) {
    Nyru0SetHeadBlend(0);
    Nyru0Request(task->work, kNyru0ModeDamage);
}
