/*
 * Runs the boss as a state machine over two values, the state in w->mode and its step in
 * w->subMode. KessikBossExec drives a frame: it takes in a hit, rebuilds the pose points and
 * target heading, runs the current state, updates beam and arms, then carries out a requested
 * state change, the motion controller and the drawing. States do not switch directly: they call
 * RequestState, and the old state gets one last run with the leaving step to undo what it turned
 * on. Attacks are drawn in the idle state from the hit points and a counter, and the pattern
 * number then steers the turn, walk and jump states. The work record is reached through the battle
 * block, so helpers find nothing once the boss is destroyed.
 */
#include "bosses/kessikboss.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "bosses/bossbundle.h"
#include "bosses/bossstate.h"
#include "bosses/kessikarms.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikbeam.h"
#include "bosses/kessikblast.h"
#include "bosses/kessikcamera.h"
#include "bosses/kessikeffects.h"
#include "bosses/kessikfence.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/kessikbundle.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/trig.h"
#include "objects/hintorb.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kBossKind = 3;
constexpr float kBroadRadius = 1000.0f;
constexpr float kStartHitPoints = 3.0f;
constexpr float kFallLimit = 393.47638f;
// The stored floor is the ground height plus this lift, so ground at 400 gives a resting position
// of 412 for the boss's origin.
constexpr float kFloorLift = 12.0f;
constexpr float kTwoPi = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
constexpr int32_t kPoseNodes = 31;
constexpr VECTOR kEyeOffset{4.5f, -5.0f, 0.0f};

constexpr float kBounceSpeed = -0.2f, kBounceKeep = -0.5f, kRiseKeep = 0.9f;
constexpr float kNormalGravity = -0.1f, kJumpGravity = -0.025f, kShockGravity = -0.004f;
constexpr float kIdleKeep = 0.95f;
constexpr float kWalkStep = 0.04f, kWalkTop = 1.25f, kFollowSlow = 0.1f, kFollowFarSq = 2500.0f;
constexpr int32_t kWalkTurn = 728, kAimTurn = 546;
// These are squared distances, compared with SquaredXZ results without a root: 25 means 5 units,
// 225 means 15 and 4900 means 70.
constexpr float kCentreNearSq = 25.0f, kWalkNearSq = 225.0f, kLeapReachSq = 4900.0f;
constexpr float kPatternThreeSq = 8100.0f;
constexpr int32_t kFaceWithin = 3641, kTwistStep = 2048, kQuarterTurn = 0x3FFF;
constexpr int32_t kHalfTurn = 0x8000, kQuarter = 0x4000;
constexpr float kHopLift = 1.0f, kHopSpeed = 2.0f, kHopBounceKeep = 0.8f, kHopLandKeep = 0.93f;
constexpr int32_t kBeamFrames = 240, kBeamAfterHit = 60;
constexpr float kMarkNearSq = 400.0f;
constexpr float kShotFrame = 12.0f;
constexpr float kJumpLead = 20.0f, kJumpNear = 15.0f, kJumpFar = 70.0f, kJumpShort = 15.0f;
constexpr int32_t kJumpFrames = 55;
// At 3 units more per frame the top rate of 509 takes 170 frames to reach, and at 7 less per frame
// it takes 73 to fall back to zero.
constexpr int32_t kSpinTop = 509, kSpinUp = 3, kSpinDown = 7, kSpinFrames = 500;
constexpr float kSpinSlow = 0.1f, kSparkSpread = 7.0f, kSpinImpactChance = 0.4f, kSpinImpactSpread = 4.0f;
constexpr int32_t kShockFrames = 90, kShockSmoke = 8, kShockLie = 45;
constexpr float kShockSpeed = 0.6f, kShockLandKeep = 0.8649f, kShockSpread = 8.0f;
constexpr float kHurtLift = 10.0f, kHurtBlast = 0.3f;
constexpr int32_t kHurtAttackCount = 50;
constexpr int32_t kDefeatFrames = 200, kDefeatRayEvery = 20, kBreakAt = 100, kClearAfter = 200;
constexpr float kDefeatRay = 60.0f, kDefeatSpread = 5.0f;
constexpr int32_t kDefeatSway = 182;
constexpr int32_t kIntroViewAngle = 10012;
constexpr int32_t kOrbitCamera = 52;
constexpr float kOrbitHeight = 12.0f, kOrbitDistance = 40.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr float kShadowSize = 3.0f;
constexpr uint32_t kBodyControlFlags = 16;
constexpr int32_t kBodyLighting = 6;
constexpr int32_t kLoopFrames = 4;
constexpr int32_t kVibrationLength = 2;
// Starting far above the limits in ChooseAttack makes the first choice, at three hit points,
// pattern 1 instead of pattern 2.
constexpr int32_t kStartAttackCount = 100;

enum : int32_t {
    kSoundLanding = 749,
    kSoundStomp = 806,
    kSoundHandBack = 807,
    kSoundShockUp = 809,
    kSoundShock = 810,
    kSoundHurt = 811,
    kSoundSpinB = 813,
    kSoundSpinA = 814,
    kSoundLeap = 815,
    kSoundWalk = 816,
    kSoundBeam = 817,
    kSoundMark = 818,
    kSoundHop = 819,
};
enum : uint8_t { kAttackBits = 0x03, kPushBit0 = 0x01 };
// These are indexes into kShapeTable, so the two orders must agree. KessikSetHandShapeCentre also
// relies on the hands being 1 and 2.
enum : int32_t { kBody = 0, kLeftHand = 1, kRightHand = 2, kExposedBody = 3, kWeakPoint = 4, kShapes = 5 };

// The closed body and the exposed body are separate shapes of the same radius. SetGuard and
// SetExposed swap them, so one of the pair is on at a time after either call.
const CollisionShape kShapeTable[kShapes] = {
    {0, ShapeSphere, 0x77, 0x20, 0x400, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0x2C, 0x430, {0.0f, 0.0f, 0.0f}, 4.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0x2C, 0x430, {0.0f, 0.0f, 0.0f}, 4.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x2C, 0x410, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x20, 0x410, {0.0f, 10.0f, 0.0f}, 2.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// The motion table: the action each motion plays, its controller mode, next motion, link and frame speeds.
struct MotionRow {
    uint8_t action, play, next;
    float link, speed;
};
constexpr int32_t kMotions = 21;
// The row's position is the motion number that RequestMotion and MotionIs use; the action column
// is a different numbering. Motion 4, for example, plays action 1 and leads to motion 5 and then
// 6, and StateArmShot waits for 5 and 6 by number. Reordering rows breaks the states.
constexpr MotionRow kMotionRows[kMotions] = {
    {14, kCtrlLoop, 0, 1.0f, 1.0f},      {14, kCtrlOnce, 0, 0.0625f, 1.0f},
    {13, kCtrlLoop, 0, 0.0625f, 1.0f},   {0, kCtrlManual, 0, 0.0625f, 1.0f},
    {1, kCtrlOnce, 5, 1.0f, 1.0f},       {2, kCtrlOnce, 6, 1.0f, 1.0f},
    {3, kCtrlOnceHold, 0, 1.0f, 1.0f},   {4, kCtrlLoop, 0, 1.0f, 1.0f},
    {5, kCtrlOnceHold, 0, 1.0f, 1.0f},   {6, kCtrlOnce, 10, 1.0f, 1.0f},
    {7, kCtrlOnce, 0, 1.0f, 1.0f},       {8, kCtrlOnce, 12, 1.0f, 1.0f},
    {9, kCtrlOnce, 0, 1.0f, 1.0f},       {10, kCtrlOnceHold, 0, 0.125f, 0.8f},
    {11, kCtrlOnce, 15, 1.0f, 0.7f},     {12, kCtrlOnceHold, 0, 1.0f, 1.0f},
    {19, kCtrlOnceHold, 0, 0.25f, 0.5f}, {15, kCtrlManual, 0, 1.0f, 0.0f},
    {16, kCtrlOnceHold, 0, 1.0f, 1.0f},  {17, kCtrlOnceHold, 20, 1.0f, 1.0f},
    {18, kCtrlOnceHold, 0, 1.0f, 1.0f},
};

// The table is static because the controller keeps a pointer to it for as long as the boss runs.
// It is refilled on each call from the battle block's actions.
ActionEntry* MotionTable() {
    static ActionEntry table[kMotions] = {};
    for (int32_t i = 0; i < kMotions; ++i) {
        const MotionRow& row = kMotionRows[i];
        // Actions in the variant range have another node count, and the entry must carry the count
        // that belongs to its action.
        const bool variant =
            row.action >= kKessikFirstVariantAction && row.action <= kKessikLastVariantAction;
        table[i] = ActionEntry{&KessikBattleBlock.actions[row.action],
                               static_cast<uint8_t>(variant ? kKessikVariantNodes : kKessikBodyNodes),
                               row.play,
                               row.next,
                               0,
                               row.link,
                               row.speed};
    }
    return table;
}

// Gives null for a task that is not the battle block's current boss, so the destructor has to
// fetch the record before it clears that entry.
KessikWork* Work(const Task* task) {
    return GetKessikWork(task);
}
TaskWork* Player() {
    return PlayerTaskWorks[0];
}
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
// The difference is taken from the target to the boss because forward is the negative cosine and
// sine in SetForwardVelocity. A target 10 units along +x gives atan2(0, -10), half a turn or
// 32768, and moving forward at that angle goes along +x.
int32_t HeadingTo(const VECTOR& from, const VECTOR& to) {
    return static_cast<int32_t>(std::atan2(from.z - to.z, from.x - to.x) * kAngleUnits / kTwoPi);
}
// Height is left out, so a jumping boss or player does not change the distances the attack choices
// use.
float SquaredXZ(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Motions ------------------------------------------------------------------------------------------------

void RequestMotion(KessikWork* r, int32_t m) {
    // Asking for the motion that is already current does nothing, so a playing motion is not
    // restarted. The change itself waits for UpdateMotionCtrl at the end of the frame.
    if (r->ctrl.current != m) r->ctrl.requested = static_cast<uint16_t>(m);
}
// False while the controller is still blending into the motion, so a state that waits on this
// starts its step when the motion proper runs.
bool MotionIs(const KessikWork* r, int32_t m) {
    return r->ctrl.current == m && r->ctrl.mode != kCtrlLink && r->ctrl.mode != kCtrlStartLink;
}
// The bit lives in a global, not in the boss's record. States clear it as they begin to wait,
// otherwise the end of an earlier motion could be taken for the end of the new one.
bool MotionEnded() {
    return (MotionEventFlags & 0x2) != 0;
}
void ClearMotionEnd() {
    MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~0x2);
}
ACTION* CurrentAction(const KessikWork* r) {
    // While linking, the blended action is what must be posed and drawn. Outside of that, a motion
    // number past the table falls back to row 0.
    if (r->ctrl.mode == kCtrlLink && r->ctrl.link != nullptr) return r->ctrl.link;
    const int32_t m = r->ctrl.current < kMotions ? r->ctrl.current : 0;
    return &KessikBattleBlock.actions[kMotionRows[m].action];
}
float MotionFrames(const KessikWork* r) {
    const ACTION* a = CurrentAction(r);
    // One frame is the answer without a motion, which makes LastManualFrame come out as 0.
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}
// The last frame a manual motion can hold: the controller starts a manual motion again at its last frame.
float LastManualFrame(const KessikWork* r) {
    // A motion of 30 frames can be held at 28.99. The lower bound keeps a one-frame motion from
    // giving a negative frame.
    return std::max(0.0f, MotionFrames(r) - 1.01f);
}

void RequestState(const TaskWork* w, KessikWork* r, int32_t state) {
    // A request for the state already running is dropped, so a second shock does not restart
    // StateShocked. Otherwise the latest request before the changeover in KessikBossExec wins.
    if (w->mode == state) return;
    r->nextState = state;
    r->previousState = w->mode;
}

// Collision ----------------------------------------------------------------------------------------------

void ShapeOn(TaskWork* w, int32_t n, bool on) {
    if (CollisionShape* s = GetCollisionShape(w, n)) {
        // The flag says disabled, so turning a shape on means clearing it. A shape that cannot be
        // found is passed over.
        if (on)
            s->flags &= ~static_cast<uint32_t>(ShapeDisabled);
        else
            s->flags |= ShapeDisabled;
    }
}
void ShapeAttack(TaskWork* w, int32_t n, uint8_t level) {
    if (CollisionShape* s = GetCollisionShape(w, n))
        s->damage = static_cast<uint8_t>((s->damage & ~kAttackBits) | (level & kAttackBits));
}
void BodyPush(TaskWork* w, bool on) {
    if (CollisionShape* s = GetCollisionShape(w, kBody))
        s->push = static_cast<uint8_t>(on ? (s->push | kPushBit0) : (s->push & ~kPushBit0));
}
// Back to the closed body. The attack level is reset as well because StateSpin raises it to 3. The
// hand shapes are not touched, so a state that turned them on must turn them off itself.
void SetGuard(TaskWork* w, KessikWork* r) {
    ShapeOn(w, kBody, true);
    ShapeAttack(w, kBody, 0);
    ShapeOn(w, kExposedBody, false);
    ShapeOn(w, kWeakPoint, false);
    r->flags &= ~KessikExposed;
}
// Opens the boss to real damage. The shapes decide what can be touched, but the flag is what makes
// CheckHit choose StateHurt, so the two must change together.
void SetExposed(TaskWork* w, KessikWork* r) {
    ShapeOn(w, kExposedBody, true);
    ShapeOn(w, kWeakPoint, true);
    ShapeOn(w, kBody, false);
    ShapeOn(w, kLeftHand, false);
    ShapeOn(w, kRightHand, false);
    r->flags |= KessikExposed;
}
void HandsOn(TaskWork* w, bool on) {
    ShapeOn(w, kLeftHand, on);
    ShapeOn(w, kRightHand, on);
}

// Movement -----------------------------------------------------------------------------------------------

void FallStep(TaskWork* w, KessikWork* r) {
    // Bounced and landed describe this frame's step alone, so they are cleared before the new
    // position is worked out. States must read them after Move.
    r->flags &= ~(KessikBounced | KessikLanded);
    const float depth = r->floorY - w->position.y;
    // A boss below the floor is given at least the speed that lifts it back in one step. With the
    // floor at 100 and the boss at 98, the speed becomes 2, gravity makes it 1.9, and the position
    // 99.9 is then snapped to 100 as a landing.
    if (w->position.y < r->floorY && r->velocity.y < depth) r->velocity.y = depth;
    // Without the gravity flag the vertical speed fades by a tenth per frame instead of building
    // up.
    if (r->flags & KessikGravity)
        r->velocity.y += r->gravity;
    else
        r->velocity.y *= kRiseKeep;
    w->position.y += r->velocity.y;
    if (w->position.y <= r->floorY) {
        w->position.y = r->floorY;
        // The jump sets the no-bounce flag so that its hard fall ends in a landing at once; other
        // states bounce until the speed at the floor is below 0.2.
        if ((r->flags & KessikNoBounce) == 0 && r->velocity.y <= kBounceSpeed) {
            r->velocity.y *= kBounceKeep;
            r->flags |= KessikBounced;
        } else {
            r->velocity.y = 0.0f;
            r->flags |= KessikLanded;
        }
    }
}

// States call this first, so the position moves by the velocity set in the frame before. A speed
// computed later in the same step shows on the next frame.
void Move(TaskWork* w, KessikWork* r) {
    w->position.x += r->velocity.x;
    w->position.z += r->velocity.z;
    FallStep(w, r);
}

void SetForwardVelocity(const TaskWork* w, KessikWork* r) {
    // The vertical speed is left alone, so this can be called while the boss is in the air.
    r->velocity.x = -r->forwardSpeed * hxCos(w->angle.y);
    r->velocity.z = -r->forwardSpeed * hxSin(w->angle.y);
}
void TurnToTarget(TaskWork* w, const KessikWork* r, int32_t step) {
    // The heading comes from UpdatePose earlier in the frame. Clamping the difference lets the
    // last step land exactly on it instead of swinging past.
    w->angle.y += std::clamp(DiffAngle(w->angle.y, r->targetHeading), -step, step);
}
void AimJump(const TaskWork* w, KessikWork* r, const VECTOR& point, int32_t n) {
    // Solves for the launch speed that covers the way in n frames under the current gravity, so
    // gravity must be set before the call.
    const VECTOR d{point.x - w->position.x, point.y - w->position.y, point.z - w->position.z};
    // A zero frame count would divide by zero; the whole way is then taken as one frame's
    // velocity.
    if (n == 0) {
        r->velocity = d;
        return;
    }
    const float f = static_cast<float>(n);
    // For a level jump of 55 frames at gravity -0.025 the upward speed is 0.6875. FallStep adds
    // gravity before it moves, so the boss is back at its starting height after about 54 steps.
    r->velocity = VECTOR{d.x / f, d.y / f - f * r->gravity * 0.5f, d.z / f};
}
void WalkStep(TaskWork* w, KessikWork* r) {
    // From rest the top speed of 1.25 is reached in 32 steps of 0.04.
    r->forwardSpeed = std::clamp(r->forwardSpeed + kWalkStep, 0.0f, kWalkTop);
    SetForwardVelocity(w, r);
    TurnToTarget(w, r, kWalkTurn);
}
void FollowStep(TaskWork* w, KessikWork* r) {
    // Beyond 50 units the boss speeds up by 0.04 a frame, nearer it slows by 0.1, so it trails the
    // player during the beam and comes to a stop instead of running into them.
    r->forwardSpeed += r->targetDistanceSq > kFollowFarSq ? kWalkStep : -kFollowSlow;
    r->forwardSpeed = std::clamp(r->forwardSpeed, 0.0f, kWalkTop);
    SetForwardVelocity(w, r);
    TurnToTarget(w, r, kWalkTurn);
}

// The pose: the hands, the eye and the target -----------------------------------------------------------

void BodyFrame(const TaskWork* w) {
    // Used for both the pose points and the drawn body. Changing the order or a sign in one place
    // alone would part the hand and eye points from the visible model.
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y) hxRotateY(nullptr, -w->angle.y);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
}

// Must run before the state, which reads the points, heading and distance found here. A state that
// changes r->target or r->targetLead sees the effect on the next frame.
void UpdatePose(TaskWork* w, KessikWork* r) {
    if (KessikBattleBlock.loaded) {
        hxPushCurrentMatrix();
        // Starting from the unit matrix makes the node points world positions instead of positions
        // relative to whatever matrix was current. The push and pop keep the caller's matrix.
        hxUnitMatrix(nullptr);
        BodyFrame(w);
        CalcMotionMatrices(nullptr, CurrentAction(r), r->ctrl.frame, kPoseNodes, nullptr);
        r->leftHandPoint = MotionNodePoint(kKessikNodeLeftHand, VECTOR{});
        r->rightHandPoint = MotionNodePoint(kKessikNodeRightHand, VECTOR{});
        const VECTOR eye = MotionNodePoint(kKessikNodeEye, kEyeOffset);
        // Half the eye's movement since the last frame, so it has to be taken before eyePoint is
        // overwritten.
        r->eyeStep = VECTOR{(eye.x - r->eyePoint.x) * 0.5f, (eye.y - r->eyePoint.y) * 0.5f,
                            (eye.z - r->eyePoint.z) * 0.5f};
        r->eyePoint = eye;
        hxPopMatrix1();
    }
    if (const TaskWork* p = Player()) {
        const MotionWork* m = PlayerMotionWorks[0];
        const VECTOR speed = m != nullptr ? m->speed : VECTOR{};
        // The aim point runs ahead of the player by targetLead frames of their present speed: a
        // lead of 20 at 0.5 units a frame aims 10 units ahead. Without a motion record it is the
        // player's own position.
        r->playerTarget =
            VECTOR{p->position.x + r->targetLead * speed.x, p->position.y + r->targetLead * speed.y,
                   p->position.z + r->targetLead * speed.z};
    }
    // The target is a pointer, to the led player point, the arena centre or the mark, so a moving
    // point is followed without setting it again.
    const VECTOR& t = r->target != nullptr ? *r->target : r->playerTarget;
    r->targetHeading = HeadingTo(w->position, t);
    r->targetDistanceSq = SquaredXZ(w->position, t);
}

// The attack choice ----------------------------------------------------------------------------------------

void ChooseAttack(const TaskWork* w, KessikWork* r) {
    // A new pattern is drawn when a finished attack has set decide. An attack cut short by a hop
    // leaves the flag to its own leaving step, and pattern 3 stays chosen across the walks and
    // jumps that bring the boss to the centre.
    if (r->decide != 1) return;
    r->decide = 0;
    // The gauge value is a float, and the fraction is cut off to pick the row of rules.
    const int32_t n = static_cast<int32_t>(r->hitPoints);
    if (n == 2) {
        // With two hit points left, pattern 2 comes five times while the counter goes from 0 to 5,
        // then pattern 1 once.
        if (r->attackCount < 5) {
            r->pattern = 2;
            ++r->attackCount;
        } else {
            r->pattern = 1;
            r->attackCount = 0;
        }
    } else if (n == 0 || n == 1) {
        if (r->attackCount < 5) {
            r->pattern = 2;
            ++r->attackCount;
        } else if (SquaredXZ(w->position, kKessikArenaCentre) < kPatternThreeSq) {
            r->pattern = 3;
            r->attackCount = 0;
        } else {
            r->pattern = 2;
        }
    } else if (r->attackCount < 1) {
        r->pattern = 2;
        ++r->attackCount;
    } else {
        r->pattern = 1;
        r->attackCount = 0;
    }
}

// Sounds and effects ----------------------------------------------------------------------------------------

void Sound3D(int32_t id, const TaskWork* w) {
    PlaySE3D(id, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
}
void SpinSparks(const TaskWork* w) {
    // On a skipped frame no random number is drawn here either.
    if (DrawsSkipped()) return;
    CreateKessikSpark(w->position, kSparkSpread);
    if (RandomUnit() < kSpinImpactChance) KessikCreateImpact(w->position, kSpinImpactSpread);
}
OBJECT* UpperBodyNode() {
    // Rounds the offset of the angle field down to the start of the object that holds it. The
    // integer division drops the bytes inside the object, and the multiplication returns to a byte
    // offset.
    const uint32_t at = kKessikBodyPartsAt +
                        (kKessikUpperAngleAt - kKessikBodyPartsAt) / kKessikObjectBytes * kKessikObjectBytes;
    return KessikBattleBlock.loaded ? BossBundleObject(at) : nullptr;
}
// The twist is a signed lead (never wrapped): it moves toward the target by at most the step.
int32_t Toward(int32_t value, int32_t target, int32_t step) {
    // For example, 5000 toward 0 in steps of 2048 gives 2952, then 904, then 0. The clamp keeps
    // the last step from overshooting.
    return value + std::clamp(target - value, -step, step);
}
void SetUpperTwist(int32_t twist) {
    // Writes into the loaded bundle's object, not into the boss's record, which is why StateTurn
    // sets it back to 0 on leaving. The sign is turned as it is for the body in BodyFrame.
    if (OBJECT* upper = UpperBodyNode()) upper->ang.y = -twist;
}

// The states ---------------------------------------------------------------------------------------------

void StateIntro(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    // This branch runs a frame after the orbit ends, because the intro sets the leaving step
    // itself. It hands control back, sets up gauge and camera, and requests the idle state as the
    // place to go.
    if (w->subMode == kKessikLeaving) {
        StartTimer();
        EnablePlayerControl(0);
        EnablePlayerControl(1);
        CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(r->hitPoints));
        KessikCameraInit(&w->position);
        KessikCameraStart();
        KessikCameraSetMode(KessikCamFollow);
        RequestState(w, r, KessikStateIdle);
        return;
    }
    // Repeated on every intro frame before the leaving step, so timer and player stay held until
    // the camera is done.
    CameraSetViewAngle(kIntroViewAngle);
    StopTimer();
    DisablePlayerControl(0);
    DisablePlayerControl(1);
    if (w->subMode == kKessikIntroStart) {
        r->pattern = 0;
        r->decide = 1;
        w->position = kKessikArenaCentre;
        w->angle = ANGLE3{0, 0, 0};
        // Assigning the whole flag word drops the flags left from before and turns gravity on.
        r->flags = KessikGravity;
        r->frameCount = 0;
        r->velocity = VECTOR{};
        r->attackCount = kStartAttackCount;
        r->hitPoints = kStartHitPoints;
        // The seed marks the floor as not yet found; FloorTracking replaces it when the boss is
        // displayed.
        r->floorY = r->previousFloorY = kKessikFloorSeed;
        r->heightAboveFloor = 0.0f;
        r->gravity = kNormalGravity;
        r->targetLead = 1.0f;
        r->target = &r->playerTarget;
        SetGuard(w, r);
        KessikBattleBlock.startTime = BossClock();
        KessikFenceStart();
        CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
        CameraSetMode(kOrbitCamera, 0);
        RequestMotion(r, 0);
        w->subMode = kKessikIntroOrbit;
    } else if (w->subMode == kKessikIntroOrbit && CameraOrbitDone()) {
        w->subMode = kKessikLeaving;
    }
    Move(w, r);
}

// The hub between attacks. The first step draws the pattern if one is due, and the second picks
// the target and sends the boss on, usually to StateTurn.
void StateIdle(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) return;
    Move(w, r);
    if (w->subMode == kKessikIdleStart) {
        // From here on a plain hit makes the boss hop away, until a state such as the jump takes
        // the flag back.
        r->flags = (r->flags | KessikHopOnHit) & ~KessikBlownUp;
        RequestMotion(r, 0);
        r->targetLead = 1.0f;
        ChooseAttack(w, r);
        w->subMode = kKessikIdleChoose;
        return;
    }
    // Leftover speed from the last state fades by a twentieth per frame instead of stopping dead.
    r->velocity.x *= kIdleKeep;
    r->velocity.y *= kIdleKeep;
    r->velocity.z *= kIdleKeep;
    if (r->pattern == 3) {
        r->target = &kKessikArenaCentre;
        RequestState(w, r, r->targetDistanceSq < kCentreNearSq ? KessikStateSpin : KessikStateTurn);
    } else {
        r->target = &r->playerTarget;
        RequestState(w, r, KessikStateTurn);
    }
}

// Walks to the target until the distance suits another state. StateTurn sends the boss here for
// patterns other than 1 and 2.
void StateWalk(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) return;
    Move(w, r);
    if (w->subMode == kKessikWalkStart) {
        RequestMotion(r, 2);
        PlaySE(kSoundWalk, nullptr, 0, 0);
        w->subMode = kKessikWalkStep;
        return;
    }
    // Under 5 units the spin starts, and above 15 up to 70 units a leap covers the rest. At 10
    // units the leap would be too long and at 80 it could not reach, so the boss walks in both
    // cases.
    const float d = r->targetDistanceSq;
    if (d < kCentreNearSq)
        RequestState(w, r, KessikStateSpin);
    else if (d > kWalkNearSq && d <= kLeapReachSq)
        RequestState(w, r, KessikStateJump);
    else
        WalkStep(w, r);
}

void StateTurn(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        // The twist may still be open when a hit cuts the turn short, so both the value and the
        // model's object are set back.
        r->upperTwist = 0;
        SetUpperTwist(0);
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikTurnStart:
        r->flags |= KessikHopOnHit;
        r->turnSize = r->upperTwist = 0;
        // A beam attack skips the turn when the player is within about 20 degrees, since the beam
        // state turns the boss as it follows.
        if (r->pattern == 1 && std::abs(DiffAngle(w->angle.y, r->targetHeading)) < kFaceWithin)
            RequestState(w, r, KessikStateBeam);
        else
            w->subMode = kKessikTurnTwist;
        break;
    case kKessikTurnTwist: {
        const int32_t a = DiffAngle(w->angle.y, r->targetHeading);
        // The upper body leads and the legs stay: the twist runs toward the full difference, and
        // the step ends once less than one twist step is missing.
        r->upperTwist = Toward(r->upperTwist, a, kTwistStep);
        if (std::abs(a - r->upperTwist) < kTwistStep) {
            r->turnSize = std::abs(r->upperTwist);
            w->subMode = kKessikTurnBody;
        }
        break;
    }
    case kKessikTurnBody: {
        const int32_t before = r->upperTwist;
        r->upperTwist = Toward(r->upperTwist, 0, kTwistStep);
        // The body gains exactly what the twist gives up, so the upper body keeps pointing the
        // same way while the legs come round. With a twist of 5000 the first frame leaves 2952 and
        // adds 2048 to the angle.
        w->angle.y += before - r->upperTwist;
        if (std::abs(r->upperTwist) < kTwistStep) {
            // A turn of more than a quarter toward the player gets an extra motion, during which
            // the boss corrects for how far the player has moved meanwhile.
            if (r->target == &r->playerTarget && r->turnSize > kQuarterTurn) {
                RequestMotion(r, 13);
                ClearMotionEnd();
                w->subMode = kKessikTurnLegs;
            } else {
                w->subMode = kKessikTurnDone;
            }
        }
        break;
    }
    case kKessikTurnLegs:
        TurnToTarget(w, r, kWalkTurn);
        if (MotionEnded()) {
            RequestMotion(r, 1);
            w->subMode = kKessikTurnDone;
        }
        break;
    default:
        // The pattern chosen in the idle state becomes an attack here; pattern 3 walks to the
        // centre first.
        RequestState(w, r,
                     r->pattern == 1   ? KessikStateBeam
                     : r->pattern == 2 ? KessikStateJump
                                       : KessikStateWalk);
        break;
    }
    // Applied after the switch so that the twist drawn this frame matches the body angle changed
    // above.
    SetUpperTwist(r->upperTwist);
}

// Knocked back by a plain hit. The boss leaves the ground, slides away from the player, and goes
// back to idle when the landing motion has run out.
void StateHop(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        r->velocity = VECTOR{};
        return;
    }
    Move(w, r);
    if (w->subMode == kKessikHopStart) {
        const TaskWork* p = Player();
        // Without a player the boss takes its own heading as the direction, which leads to the hop
        // backwards.
        const int32_t e = p != nullptr ? HeadingTo(w->position, p->position) : w->angle.y;
        r->velocity.y = kHopLift;
        // Either way it ends up moving away from the player. Hit from within 90 degrees of its
        // front, it faces them and gets a negative speed; hit from behind, it turns its back
        // exactly and moves forward.
        if (std::abs(DiffAngle(w->angle.y, e)) < kQuarter) {
            w->angle.y = e;
            r->forwardSpeed = -kHopSpeed;
            RequestMotion(r, 9);
        } else {
            w->angle.y = e + kHalfTurn;
            r->forwardSpeed = kHopSpeed;
            RequestMotion(r, 11);
        }
        KessikMarkHit();
        Sound3D(kSoundStomp, w);
        Sound3D(kSoundHop, w);
        w->subMode = kKessikHopRise;
        return;
    }
    SetForwardVelocity(w, r);
    // The slide loses a fifth on a bounce and 7 percent on each frame on the floor, so it dies out
    // after the landing.
    if (r->flags & KessikBounced) r->forwardSpeed *= kHopBounceKeep;
    if (r->flags & KessikLanded) r->forwardSpeed *= kHopLandKeep;
    if (w->subMode == kKessikHopRise) {
        // Motions 9 and 11 lead on to 10 and 12, which both return to motion 0, so the state waits
        // for the follow-up first and then for motion 0.
        if (MotionIs(r, 10) || MotionIs(r, 12)) w->subMode = kKessikHopLand;
    } else if (MotionIs(r, 0)) {
        r->velocity = VECTOR{};
        RequestState(w, r, KessikStateIdle);
    }
}

void StateBeam(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        // Marks the beam pattern as used so that the idle state draws again. Stopping the beam
        // here covers a hit that ends the state in the middle of the sweep.
        if (r->pattern == 1) r->decide = 1;
        KessikSetBeamState(KessikBeamStop);
        return;
    }
    Move(w, r);
    if (w->subMode == kKessikBeamSweep || w->subMode == kKessikBeamMarked)
        PlaySETimed(kSoundBeam, task, 0, 0, kLoopFrames);
    switch (w->subMode) {
    case kKessikBeamRaiseStart:
        r->flags |= KessikHopOnHit;
        r->target = &r->playerTarget;
        RequestMotion(r, 3);
        w->subMode = kKessikBeamRaise;
        break;
    case kKessikBeamRaise:
        if (!MotionIs(r, 3)) break; // the raise starts once the manual motion runs
        // Motion 3 is manual, so its frame is moved by hand, and reaching the last holdable frame
        // is what fires the beam.
        r->ctrl.frame = std::min(r->ctrl.frame + 1.0f, LastManualFrame(r));
        if (r->ctrl.frame >= LastManualFrame(r)) {
            KessikSetBeamState(KessikBeamStart);
            r->timer = kBeamFrames;
            w->subMode = kKessikBeamSweep;
        }
        break;
    case kKessikBeamSweep:
        r->ctrl.frame = LastManualFrame(r);
        FollowStep(w, r);
        if (KessikBeamCheckHit() == 1) {
            CreateKessikMark();
            PlaySE(kSoundMark, nullptr, 0, 0);
            // A hit shortens what is left but never lengthens it: 200 frames become 60, while 30
            // stay 30.
            r->timer = std::min(r->timer, kBeamAfterHit);
            w->subMode = kKessikBeamMarked;
        }
        if (--r->timer < 1) ++w->subMode;
        break;
    case kKessikBeamMarked:
        r->ctrl.frame = LastManualFrame(r);
        FollowStep(w, r);
        if (--r->timer <= 0) {
            KessikSetBeamState(KessikBeamStop);
            w->subMode = kKessikBeamLower;
        }
        break;
    default:
        // The raise runs backwards to frame 0 before the result of the sweep is acted on.
        r->ctrl.frame = std::max(0.0f, r->ctrl.frame - 1.0f);
        if (r->ctrl.frame <= 0.0f) {
            if (KessikBeamCheckHit() == 1) {
                VECTOR mark{};
                KessikGetMarkPoint(&mark);
                // A player marked within 20 units is leapt at, one further away gets the arm shot.
                // Without a mark the boss goes back to idle.
                if (SquaredXZ(mark, w->position) < kMarkNearSq) {
                    KessikMarkHit();
                    RequestState(w, r, KessikStateJump);
                } else {
                    KessikMarkMiss();
                    RequestState(w, r, KessikStateArmShot);
                }
            } else {
                RequestState(w, r, KessikStateIdle);
            }
        }
        break;
    }
}

void StateArmShot(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    // Refreshed ahead of the steps because r->target points at this field, so the aim in
    // UpdatePose follows the mark.
    KessikGetMarkPoint(&r->markPoint);
    if (w->subMode == kKessikLeaving) {
        if (r->pattern == 1) r->decide = 1;
        // Undone here too, since a hit can end the state while the hand is still out and able to
        // hurt.
        ShapeOn(w, kLeftHand, false);
        ShapeAttack(w, kLeftHand, 0);
        r->target = &r->playerTarget;
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikArmShotStart:
        RequestMotion(r, 4);
        r->target = &r->markPoint;
        r->velocity = VECTOR{};
        w->subMode = kKessikArmShotAim;
        break;
    case kKessikArmShotAim:
        TurnToTarget(w, r, kAimTurn);
        // Motion 4 goes over to 5 by the motion table, so the state watches for the change instead
        // of requesting it.
        if (MotionIs(r, 5)) w->subMode = kKessikArmShotFire;
        break;
    case kKessikArmShotFire:
        TurnToTarget(w, r, kAimTurn);
        // The arm leaves at frame 12 of the firing motion, and the boss keeps turning to the mark
        // until then.
        if (r->ctrl.frame >= kShotFrame) {
            KessikMarkHit();
            KessikSetArmState(KessikArmsFire);
            w->subMode = kKessikArmShotStrike;
        }
        break;
    case kKessikArmShotStrike:
        // Set on each frame of this step, which is harmless to repeat. The shape stays on through
        // the hold and the return.
        ShapeOn(w, kLeftHand, true);
        ShapeAttack(w, kLeftHand, 3);
        if (MotionIs(r, 6)) {
            ClearMotionEnd();
            w->subMode = kKessikArmShotHold;
        }
        break;
    case kKessikArmShotHold:
        if (MotionEnded()) {
            RequestMotion(r, 7);
            w->subMode = kKessikArmShotReturn;
        }
        break;
    case kKessikArmShotReturn:
        // The return has no timer: the hand goes off when the arms report that they are idle
        // again.
        if (KessikGetArmState() == KessikArmsIdle) {
            ShapeOn(w, kLeftHand, false);
            ShapeAttack(w, kLeftHand, 0);
            RequestMotion(r, 8);
            ClearMotionEnd();
            w->subMode = kKessikArmShotEnd;
        }
        break;
    default:
        if (MotionEnded()) RequestState(w, r, KessikStateIdle);
        break;
    }
}

void StateJump(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        // Leaps made for pattern 3 do not ask for a new choice, so the idle state goes on toward
        // the centre with the same pattern.
        if (r->pattern == 2) r->decide = 1;
        KessikSetBeamState(KessikBeamStop);
        // Gravity, bounce, hands and body push are put back here because a shock can end the leap
        // at any step.
        r->flags &= ~KessikNoBounce;
        r->gravity = kNormalGravity;
        HandsOn(w, false);
        BodyPush(w, true);
        return;
    }
    // The hand shapes do not follow the pose by themselves, so their centres are set before the
    // move on each frame, from this frame's pose.
    KessikSetHandShapeCentre(0, r->leftHandPoint);
    KessikSetHandShapeCentre(1, r->rightHandPoint);
    Move(w, r);
    switch (w->subMode) {
    case kKessikJumpStart:
        r->gravity = kJumpGravity;
        // While leaping, a plain hit no longer causes a hop. A long lead is set in this step so
        // that UpdatePose can work out the distance with it before the aim step runs.
        r->flags = (r->flags & ~KessikHopOnHit) | KessikNoBounce;
        RequestMotion(r, 14);
        r->targetLead = kJumpLead;
        w->subMode = kKessikJumpAim;
        break;
    case kKessikJumpAim: {
        // The leap follows the boss's present heading. A target 50 units away gives a leap of 35,
        // which stops short of it, or the full 50 for pattern 3, which must arrive at the centre.
        // At 10 units the distance is raised to 15 and the leap goes straight up.
        const float g = std::clamp(std::sqrt(r->targetDistanceSq), kJumpNear, kJumpFar);
        const float m = r->pattern == 3 ? g : g - kJumpShort;
        const VECTOR land{w->position.x - m * hxCos(w->angle.y), w->position.y,
                          w->position.z - m * hxSin(w->angle.y)};
        Sound3D(kSoundLeap, w);
        AimJump(w, r, land, kJumpFrames);
        w->subMode = kKessikJumpRise;
        break;
    }
    case kKessikJumpRise:
        // The hands can touch from the falling motion on, and the body stops pushing until the
        // landing.
        if (MotionIs(r, 15)) {
            HandsOn(w, true);
            BodyPush(w, false);
            ClearMotionEnd();
            w->subMode = kKessikJumpFall;
        }
        break;
    case kKessikJumpFall:
        // Bounced is accepted as well as landed, so either kind of contact ends the fall.
        if (r->flags & (KessikLanded | KessikBounced)) {
            r->velocity = VECTOR{};
            CreateKessikShockwave(w);
            StartVibration(0, kVibrationLength);
            Sound3D(kSoundStomp, w);
            Sound3D(kSoundLanding, w);
            HandsOn(w, false);
            BodyPush(w, true);
            w->subMode = kKessikJumpLanded;
        }
        break;
    default:
        if (MotionEnded()) RequestState(w, r, KessikStateIdle);
        break;
    }
}

void StateSpin(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        // The beam follows a completed spin: decide is not set here, so the idle state keeps this
        // pattern.
        r->pattern = 1;
        KessikSetJetState(KessikJetOut);
        const int32_t arms = KessikGetArmState();
        // The arms are called in when the state ends while they are out. After a normal end they
        // are idle already and are left alone.
        if (arms == KessikArmsSpinningOut || arms == KessikArmsHeld) KessikSetArmState(KessikArmsPullIn);
        KessikSetGlowState(KessikGlowOut);
        StopSE(kSoundSpinA);
        KessikCameraSetMode(KessikCamFollow);
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikSpinStop:
        // The boss brakes before it spins; from the top speed of 1.25 this takes 13 frames.
        r->forwardSpeed = std::max(0.0f, r->forwardSpeed - kSpinSlow);
        SetForwardVelocity(w, r);
        r->spinRate = 0;
        KessikCameraSetMode(KessikCamFixed);
        if (r->forwardSpeed == 0.0f) {
            ShapeOn(w, kBody, true);
            // The spinning body itself attacks now, until SetGuard sets the level back to 0. With
            // the hop flag cleared below, plain hits no longer interrupt, but a shock still does.
            ShapeAttack(w, kBody, 3);
            HandsOn(w, false);
            RequestMotion(r, 16);
            r->flags &= ~KessikHopOnHit;
            KessikSetGlowState(KessikGlowIn);
            KessikSetGlowPoint(&r->leftHandPoint);
            w->subMode = kKessikSpinWindUp;
        }
        break;
    case kKessikSpinWindUp:
        if (MotionIs(r, 16)) {
            ClearMotionEnd();
            PlaySEHeld(kSoundSpinA, task, 0, 0);
            PlaySEHeld(kSoundSpinB, task, 0, 0);
            w->subMode = kKessikSpinSpeedUp;
        }
        break;
    case kKessikSpinSpeedUp:
        // The rate builds from here on, before the arms swing out, and is held at the top by the
        // clamp at the end of the function.
        r->spinRate += kSpinUp;
        if (MotionEnded()) {
            KessikSetJetState(KessikJetSlowIn);
            KessikSetArmState(KessikArmsSwingOut);
            r->timer = kSpinFrames;
            w->subMode = kKessikSpinHold;
        }
        break;
    case kKessikSpinHold:
        r->spinRate += kSpinUp;
        SpinSparks(w);
        if (--r->timer < 1) w->subMode = kKessikSpinSlowDown;
        break;
    case kKessikSpinSlowDown:
        r->spinRate -= kSpinDown;
        SpinSparks(w);
        // Tested before the clamp, so a rate of 5 becomes -2 and ends this step in the same frame.
        if (r->spinRate <= 0) {
            StopSE(kSoundSpinA);
            KessikSetGlowState(KessikGlowOut);
            KessikSetArmState(KessikArmsPullIn);
            w->subMode = kKessikSpinPullIn;
        }
        break;
    case kKessikSpinPullIn:
        r->spinRate -= kSpinDown;
        SpinSparks(w);
        // The spin sound and the attacking body last until the arms are really in, however long
        // that takes.
        if (KessikGetArmState() == KessikArmsIdle) {
            KessikSetJetState(KessikJetOut);
            SetGuard(w, r);
            StopSE(kSoundSpinB);
            RequestMotion(r, 1);
            w->subMode = kKessikSpinEnd;
        }
        break;
    default:
        if (MotionIs(r, 0)) RequestState(w, r, KessikStateIdle);
        break;
    }
    // The bounds stop the slowdown from turning the boss the other way. At the top rate the body
    // turns about 2.8 degrees per frame.
    r->spinRate = std::clamp(r->spinRate, 0, kSpinTop);
    w->angle.y += r->spinRate;
}

// The boss hangs almost weightless, is thrown toward the centre, lies there open to hits, and then
// gets up. It can be hurt from the throw until it stands again.
void StateShocked(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        r->decide = 1;
        // Runs after a hit on the open body too, so the guard is already closed when StateHurt
        // begins.
        SetGuard(w, r);
        r->gravity = kNormalGravity;
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikShockStart:
        r->velocity = VECTOR{};
        RequestMotion(r, 17);
        r->timer = kShockFrames;
        // Facing the centre matters for the throw below: its speed is positive, so the boss flies
        // back into the arena instead of further out.
        w->angle.y = HeadingTo(w->position, kKessikArenaCentre);
        r->ctrl.frame = 0.0f;
        r->gravity = kShockGravity;
        KessikSetJetState(KessikJetFastIn);
        w->subMode = kKessikShockHeld;
        break;
    case kKessikShockHeld:
        // The pose and the effect advance on drawn frames, while the timer below counts on every
        // run, so the length of the shock does not depend on drawing.
        if (!DrawsSkipped()) {
            r->ctrl.frame += 1.0f;
            if (r->ctrl.frame >= LastManualFrame(r)) r->ctrl.frame = 0.0f;
            KessikCreateImpact(w->position, kShockSpread);
        }
        PlaySETimed(kSoundShock, task, 0, 0, kLoopFrames);
        if (--r->timer <= 0) {
            r->gravity = kNormalGravity;
            r->forwardSpeed = kShockSpeed;
            SetForwardVelocity(w, r);
            // Set after SetForwardVelocity, which leaves the vertical part alone, and after normal
            // gravity is back, so the boss makes a short arc.
            r->velocity.y = 1.0f;
            KessikSetJetState(KessikJetOut);
            SetExposed(w, r);
            r->timer = kShockSmoke;
            RequestMotion(r, 18);
            ClearMotionEnd();
            Sound3D(kSoundShockUp, w);
            w->subMode = kKessikShockThrown;
        }
        break;
    case kKessikShockThrown:
        // The timer serves the smoke for the first 8 frames of the throw, and is set anew for the
        // lying time.
        if (r->timer > 0) {
            --r->timer;
            KessikPuffSmoke(w);
        }
        if (!DrawsSkipped()) KessikCreateImpact(w->position, kShockSpread);
        SetForwardVelocity(w, r);
        if (r->flags & KessikLanded) r->forwardSpeed *= kShockLandKeep;
        if (MotionEnded()) {
            r->timer = kShockLie;
            w->subMode = kKessikShockLie;
        }
        break;
    case kKessikShockLie:
        KessikCreateImpact(w->position, kShockSpread);
        if (--r->timer <= 0) {
            RequestMotion(r, 20);
            ClearMotionEnd();
            w->subMode = kKessikShockRise;
        }
        break;
    default:
        if (MotionEnded()) {
            SetGuard(w, r);
            RequestMotion(r, 0);
            RequestState(w, r, KessikStateIdle);
        }
        break;
    }
}

void StateHurt(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        // With one hit point or none left, the counter goes past the limit of five, so the next
        // choice is the spin if the boss is near enough to the centre.
        if (static_cast<int32_t>(r->hitPoints) <= 1) r->attackCount = kHurtAttackCount;
        r->decide = 1;
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikHurtStart: {
        // One visit takes exactly one hit point, since the loss happens in this first step alone.
        r->velocity = VECTOR{};
        RequestMotion(r, 19);
        ClearMotionEnd();
        const VECTOR at{w->position.x, w->position.y + kHurtLift, w->position.z};
        CreateExplosionSprite(&at, kHurtBlast);
        Sound3D(kSoundHurt, w);
        r->hitPoints -= 1.0f;
        if (r->hitPoints <= 0.0f) {
            // Held at 0 so the gauge cannot show less, and so the choice rules see a known value.
            r->hitPoints = 0.0f;
            RequestState(w, r, KessikStateDefeat);
        } else {
            w->subMode = kKessikHurtReel;
        }
        break;
    }
    case kKessikHurtReel:
        if (MotionEnded()) {
            RequestMotion(r, 20);
            ClearMotionEnd();
            w->subMode = kKessikHurtRise;
        }
        break;
    default:
        // The boss answers a hit with a leap straight away, without going through idle first.
        if (MotionEnded()) RequestState(w, r, KessikStateJump);
        break;
    }
}

void StateDefeat(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (w->subMode == kKessikLeaving) {
        EnableControl();
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kKessikDefeatStart:
        StopTimer();
        KessikFenceShutDown();
        r->timer = kDefeatFrames;
        w->subMode = kKessikDefeatRays;
        break;
    case kKessikDefeatRays: {
        // The rays come faster as the timer falls: at 200 the gap is 10 frames, at 59 it is 2, and
        // from 39 on there is one per frame. Below 20 the gap is 0, and testing that first avoids
        // a division by zero.
        const int32_t k = r->timer / kDefeatRayEvery;
        if (k == 0 || r->timer % k == 0) {
            KessikCreateLightRay(w->position, kDefeatRay, kDefeatSway);
            KessikCreateImpact(w->position, kDefeatSpread);
        }
        if (--r->timer <= 0) {
            DisableControl();
            // The blast keeps this pointer and reads it every frame, so the task's work has to
            // outlive the blast.
            r->timer = KessikStartFinalBlast(&w->position);
            KessikCameraSetMode(KessikCamOrbit);
            w->subMode = kKessikDefeatBlast;
        }
        break;
    }
    case kKessikDefeatBlast:
        if (!DrawsSkipped()) KessikCreateImpact(w->position, kDefeatSpread);
        if (KessikGetBoltAlpha() > 0) KessikSetBoltAlpha(KessikGetBoltAlpha() - 1);
        // Tested for equality, so the blast must be longer than 100 frames. With 330 frames the
        // body breaks after 230.
        if (--r->timer == kBreakAt) {
            // From here the body is no longer drawn and no shadow is asked for. The pieces take
            // over from the pose of this frame.
            r->flags |= KessikBlownUp;
            KessikBreakApart(task);
            KessikSetBoltAlpha(0);
            w->subMode = kKessikDefeatBroken;
        }
        break;
    case kKessikDefeatBroken:
        if (--r->timer <= 0) w->subMode = kKessikDefeatWait;
        break;
    case kKessikDefeatWait:
        // The timer has run down to 0 and now counts up, giving 200 more frames before the clear.
        if (++r->timer >= kClearAfter) {
            BeginStageClear();
            EnableControl(); // the state's end: the clear starts once
            w->subMode = kKessikDefeatDone;
        }
        break;
    default:
        break;
    }
}

using StateFunc = void (*)(Task*);
// Indexed by w->mode, so the order must match the state numbers. A new state needs its entry at
// the same place.
constexpr StateFunc kStates[kKessikStates] = {StateIntro, StateIdle,    StateWalk,    StateTurn,
                                              StateHop,   StateBeam,    StateArmShot, StateJump,
                                              StateSpin,  StateShocked, StateHurt,    StateDefeat};

void RunState(Task* task) {
    const uint8_t mode = task->work->mode;
    // A number past the table runs nothing instead of calling through a wrong pointer.
    if (mode < kKessikStates) kStates[mode](task);
}

void CheckHit(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    // Cleared before the tests below, so a hit that has no effect is used up and not seen again
    // next frame.
    w->flags &= ~CollisionWorkDamaged;
    // A defeated boss takes no more hits: its end runs to the stage clear.
    if (w->mode == KessikStateDefeat) return;
    const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
    // A partner of another kind than 0, or none at all, shocks the boss whatever its guard. Kind 0
    // hurts it while it is open, makes it hop while the hop flag is set, and otherwise does
    // nothing.
    if (partner == nullptr || partner->kind != 0) {
        RequestState(w, r, KessikStateShocked);
    } else if (r->flags & KessikExposed) {
        // Taken back at once so that one opening costs one hit point.
        r->flags &= ~KessikExposed;
        RequestState(w, r, KessikStateHurt);
    } else if (r->flags & KessikHopOnHit) {
        r->flags &= ~KessikHopOnHit;
        RequestState(w, r, KessikStateHop);
    }
}

void FloorTracking(const TaskWork* w, KessikWork* r) {
    // DrawShadow both draws and gives the ground height. Once blown up, the boss uses the old
    // floor less the lift, which comes back to the same floor below.
    float g = (r->flags & KessikBlownUp) ? r->floorY - kFloorLift : DrawShadow(w, kShadowSize);
    const bool seed = r->floorY == kKessikFloorSeed;
    // A height at or under the seed means no ground was found, and the last known floor is kept so
    // the boss does not drop.
    if (g <= kKessikFloorSeed) g = seed ? kKessikFloorSeed : r->floorY - kFloorLift;
    // On the first find the previous floor is set to the new one, so the change from the seed does
    // not look like a sudden step.
    r->previousFloorY = seed ? g + kFloorLift : r->floorY;
    r->floorY = g + kFloorLift;
    r->heightAboveFloor = w->position.y - r->floorY;
}

} // namespace

KessikWork* GetKessikWork(const Task* task) {
    // The comparison with the battle block rejects a task that is no longer, or not yet, the
    // recorded boss.
    if (task == nullptr || task->work == nullptr || task != KessikBattleBlock.boss) return nullptr;
    return static_cast<KessikWork*>(task->work->user0.p);
}

void KessikBossDestroy(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (r == nullptr) return;
    // The beam was given addresses inside this record, so it is detached before the memory goes.
    KessikBeamDetach();
    KessikDestroyAttachments();
    // The controller's release reads the bundle's motions: once the level's release has freed them, the
    // blend buffers go with the heap's reset.
    if (KessikBattleBlock.loaded) {
        r->ctrl.mode = kCtrlRelease;
        UpdateMotionCtrl(task, &r->ctrl);
    }
    EndFollowSparkle();
    // Cleared after the calls above, which may still look up the boss; from here on GetKessikWork
    // gives null.
    if (KessikBattleBlock.boss == task) KessikBattleBlock.boss = nullptr;
    if (BossState.trackedBoss == w) BossState.trackedBoss = nullptr;
    KessikCameraInit(nullptr);
    w->user0.p = nullptr;
    GameFree(r);
}

Task* CreateKessikBoss() {
    Task* task = CreateTask(kTaskFlagTaskWork, 2, KessikBossExec);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, kShapeTable, kShapes, kBossKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    TaskWork* w = task->work;
    SetCollisionRadius(w->collision, kBroadRadius);
    // The controller's allocation is asked for the size of the whole record and used as that
    // record, with the controller inside it. The layout of KessikWork must stay one that allows
    // this.
    auto* r = static_cast<KessikWork*>(static_cast<void*>(InitMotionCtrl(w, sizeof(KessikWork))));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    w->user0.p = r;
    r->ctrl.actions = MotionTable();
    r->ctrl.requested = r->ctrl.current = 0;
    w->mode = KessikStateIntro;
    w->subMode = kKessikFirstStep;
    r->nextState = r->previousState = KessikStateIntro;
    r->target = &r->playerTarget;
    r->hitPoints = kStartHitPoints;
    r->floorY = r->previousFloorY = kKessikFloorSeed;
    w->position = kKessikArenaCentre;
    CreateBitmapText("KESSIK", kTitleX, kTitleY, kTitleDelay);
    task->display = KessikBossDisplay;
    task->destructor = KessikBossDestroy;
    // Set before the beam, arms and attachments are made, because the accessors at the end of the
    // file find the boss through it.
    KessikBattleBlock.boss = task;
    BossState.trackedBoss = w;
    InitKessikBeam(&r->eyePoint, &r->eyeStep, &w->angle.y);
    CreateKessikArms();
    CreateKessikAttachments(task);
    CreateKessikFence();
    RegisterBossTrace(task, reinterpret_cast<const int32_t*>(&r->flags));
    GetBossGauge().value = r->hitPoints;
    return task;
}

void KessikBossExec(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (r == nullptr || !KessikBattleBlock.loaded) return; // its bundle gone, the boss waits for the end
    // A player at or below the fall height is killed here, whatever state the boss is in.
    if (const TaskWork* p = Player(); p != nullptr && p->position.y <= kFallLimit) BossKillPlayerOnce(0);
    ++r->frameCount;
    SetPlayerLookAtPoint(0, &w->position);
    // The hit comes first, so a requested change is carried out this frame. The old state still
    // runs its normal step once before its leaving step.
    CheckHit(task);
    UpdatePose(w, r);
    RunState(task);
    KessikBeamUpdate();
    KessikArmsUpdate();
    KessikCheckHint(r->hitPoints);
    if (r->nextState != w->mode) {
        // The intro enters the leaving step by itself, and this test keeps that step from running
        // twice.
        if (w->subMode != kKessikLeaving) {
            w->subMode = kKessikLeaving;
            RunState(task);
        }
        // Read after the leaving run, because that run may itself request a state, as the intro
        // does with idle. The new state's first step runs on the next frame.
        w->mode = static_cast<uint8_t>(r->nextState);
        w->subMode = kKessikFirstStep;
    }
    GetBossGauge().value = r->hitPoints;
    // After the states, so motion requests and hand-set frames from this frame take effect, and
    // before the drawing, which uses the resulting frame.
    UpdateMotionCtrl(task, &r->ctrl);
    // The shapes are registered once the position, switches and centres for this frame are
    // settled.
    RegisterCollision(w);
    KessikBossDisplay(task);
}

void KessikBossDisplay(Task* task) {
    TaskWork* w = task->work;
    KessikWork* r = Work(task);
    if (r == nullptr || !KessikBattleBlock.loaded) return;
    KessikBeamDisplay();
    KessikArmsDisplay();
    // Ahead of the early return, because the movement needs the floor height on skipped frames as
    // well.
    FloorTracking(w, r);
    if (DrawsSkipped() || (r->flags & KessikBlownUp)) return;
    SetupLighting(kBodyLighting);
    // The flags, matrix, material colour and lighting changed from here on are put back below, so
    // what is drawn later is not affected.
    SaveControlFlags();
    EnableControlFlags(kBodyControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    BodyFrame(w);
    KessikSetBossTexList();
    DrawAction(CurrentAction(r), r->ctrl.frame);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
    SetupLighting(0);
}

void KessikGetHandPoint(int32_t hand, VECTOR* out) {
    const KessikWork* r = GetKessikWork(KessikBattleBlock.boss);
    // The output is left as it was when there is no boss, so a caller should give it a value
    // first.
    if (r == nullptr || out == nullptr) return;
    *out = hand == 0 ? r->leftHandPoint : r->rightHandPoint;
}

void KessikSetHandShapeCentre(int32_t hand, const VECTOR& point) {
    Task* boss = KessikBattleBlock.boss;
    if (GetKessikWork(boss) == nullptr) return;
    // Hand 0 is shape 1 and hand 1 is shape 2. Other numbers would reach the body or weak point
    // shapes, so only 0 and 1 may be passed.
    if (CollisionShape* s = GetCollisionShape(boss->work, hand + 1)) s->offset = point;
}

int32_t KessikGetHeading() {
    const Task* boss = KessikBattleBlock.boss;
    // Zero is also a valid heading, so this cannot be used to tell whether a boss exists.
    return GetKessikWork(boss) != nullptr ? boss->work->angle.y : 0;
}

const VECTOR* KessikBossPosition() {
    const Task* boss = KessikBattleBlock.boss;
    // Points into the live task, so it follows the boss but must not be kept past its destruction.
    return GetKessikWork(boss) != nullptr ? &boss->work->position : nullptr;
}
