/*
 * Runs a boss robot as a mode machine: each frame moves the body, lets the current mode's routine
 * advance its subMode, applies hits, and then carries out any requested mode change. Routines
 * write requestedMode instead of switching at once, so the old mode gets one pass at
 * kRivalExitStep to undo its flags before the new one starts. Two copies of the robot share the
 * code and differ by a table row chosen from the stage level. Display also feeds play, since it
 * poses the model and stores the muzzle points that missiles leave from.
 */
#include "enemies/rivalrobot.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/camerainstalled.h"
#include "collision/cameramodes.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/rivalrobotart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/blast.h"
#include "objects/smallanimals.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

// Reset to 0 when the intro starts and set to -1 on defeat; the stand and fire modes compare it
// with the copy's missile limit.
int32_t RivalLiveMissiles = 0;

namespace {

constexpr int32_t kSecondCopyLevel = 5;
constexpr uint32_t kRobotKind = 3;
constexpr float kStartHealth = 5.0f;
constexpr int32_t kStartWaypoint = 1;
constexpr int32_t kWaypoints = 3;
// A full turn is 65536, so the bob repeats about every 38 frames.
constexpr int32_t kBobStep = 1706;
constexpr int32_t kSparkEvery = 90;
constexpr int32_t kRandomHalf = 16382;
constexpr int32_t kRandomThird = 10921;
// The robot's position rests this far above the probed floor; groundLevel already includes it.
constexpr float kGroundLift = 14.0f;
constexpr float kGravityStep = 0.05f;
constexpr float kDrag = 0.95f, kStopBelow = 0.05f;
constexpr float kProbeRadius = 5.0f;
constexpr int32_t kHeadStep = 455;
constexpr int32_t kTiltPull = 182, kTiltRest = 91;
// The ranges ending in Sq are squared to spare a root: 150 units starts the duel, 60 is too close,
// and 120 counts as near.
constexpr float kDuelRangeSq = 22500.0f;
constexpr float kTooCloseSq = 3600.0f;
constexpr float kNearSq = 14400.0f;
constexpr float kOffArena = 150.0f;
constexpr float kLowGround = 50.0f, kLowGroundLevel = 64.0f;
constexpr float kLanded = 10.0f;
constexpr float kArrivedSq = 900.0f;
constexpr int32_t kTimerStart = 60, kTimerCut = 10, kTimerCutFrom = 11;
constexpr float kJumpSpeed = 2.0f;
constexpr float kClimbTop = 0.75f, kClimbStep = 0.1f;
constexpr int32_t kFlightTurn = 910, kLandTurn = 1183, kFireTurn = 728;
constexpr int32_t kFlightPitchStep = 546, kFlightPitchTop = 7281;
constexpr float kFlightThrust = 0.15f, kFlightBrake = 0.6f;
constexpr float kKnockFactor = 0.3f;
constexpr float kHitBlastScale = -15.0f;
constexpr int32_t kFireFrame = 35;
constexpr int32_t kDamageFallFrom = 25;
constexpr int32_t kDefeatWait = 120, kBlastFrames = 480, kAfterBlast = 200;
constexpr int32_t kHeldAction = 50;
constexpr uint16_t kRestsOnSomething = 0x10;
// Raising the defence sets both bits of the mask; the normal level leaves just the upper one.
constexpr uint8_t kDefenceBits = 0x0C, kDefenceNormal = 0x08;
constexpr int32_t kGaugeUnits = 5;
constexpr int32_t kDuelMusic = 11;
constexpr int32_t kOrbitCamera = 52, kDuelCamera = 56;
constexpr float kOrbitDistance = 30.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr float kCaptionY = 240.0f;
constexpr int32_t kCaptionDelay = 120;
constexpr float kShadowSize = 2.0f;
constexpr float kJetX = 5.0f, kJetY = 5.0f;
constexpr int32_t kFlameFirstTexture = 8;
constexpr int32_t kLandSound = 830, kJumpSound = 828, kJetSound = 152, kFireSound = 153, kHitSound = 155;

// The values index the action table, so their order must match its rows.
enum : int32_t { Stand, Jump, Fall, Landing, Flight, kFireGun1, kFireGun0, Hurt, Collapse };

// What differs between the two copies.
struct RobotCopy {
    const char* caption;
    PLANE rail; // a point and the direction to the second rail point
    VECTOR waypoints[kWaypoints];
    // Each copy has its own defeat mode number, which is why the mode dispatch asks this table.
    uint8_t defeatMode;
    float climbHeight;
    int32_t missileLimit; // fires while fewer are alive; the stand mode jumps away with more than limit - 1
    int32_t blastCameraAngle;
    int32_t animalKind;
    int32_t finalSound;
};

constexpr RobotCopy kCopies[2] = {
    {"Q409Q",
     {{3010.0f, -480.0f, -1300.0f}, {270.0f, 60.0f, -60.0f}},
     {{3170.0f, -482.0f, -1444.0f}, {3043.0f, -521.0f, -1460.0f}, {3020.0f, -525.0f, -1433.0f}},
     kRivalModeDefeatL2,
     -470.0f,
     2,
     0xE000,
     5,
     1430},
    {"Q410X",
     {{-2300.0f, 100.0f, 2400.0f}, {200.0f, 20.0f, 100.0f}},
     {{-2150.0f, 67.0f, 2650.0f}, {-2300.0f, 67.0f, 2600.0f}, {-2400.0f, 67.0f, 2500.0f}},
     kRivalModeDefeatL5,
     120.0f,
     3,
     0x2000,
     4,
     1429},
};

const CollisionShape kShapes[2] = {
    {0, ShapeSphere, 0x02, 0xE8, 0x800400, {0.0f, 0.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x02, 0xE8, 0x400, {0.0f, -8.0f, 0.0f}, 4.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

RivalRobotWork* g_drawn = nullptr; // the robot the head callback turns

RivalRobotWork* Work(const Task* task) {
    return GetRivalRobotWork(task);
}
const RobotCopy& Copy(const RivalRobotWork* r) {
    return kCopies[r->copy];
}
bool SecondCopy(const RivalRobotWork* r) {
    return r->copy == 1;
}

// Only files a request; MotionIs tells when the motion is really playing.
void SetMotion(RivalRobotWork* r, int32_t m) {
    r->ctrl.requested = static_cast<uint16_t>(m);
}
// False while the blend into the motion is still running, so a step waiting on this starts with
// the motion proper.
bool MotionIs(const RivalRobotWork* r, int32_t m) {
    return r->ctrl.current == m && r->ctrl.mode != kCtrlLink && r->ctrl.mode != kCtrlStartLink;
}
// The event flags are one global, not kept per robot, so a step must clear old bits before it
// waits for new ones.
bool MotionFinished() {
    return (MotionEventFlags & 1) != 0;
}
void ClearMotionEvent(uint8_t bits) {
    MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~bits);
}

// A request for the current mode is ignored and does not cancel a change already asked for. Among
// other requests in a frame the last one wins.
void RequestMode(TaskWork* w, RivalRobotWork* r, int32_t mode) {
    if (w->mode == mode) return;
    r->requestedMode = mode;
    r->previousMode = w->mode;
}
// Moves to the exit step at once, so the calling routine can clean up in the same call and the
// exec does not run a second exit pass.
void Finish(TaskWork* w, RivalRobotWork* r, int32_t mode) {
    RequestMode(w, r, mode);
    w->subMode = kRivalExitStep;
}

// Replaces just the two defence bits: damage 0x23 becomes 0x2F when raised and 0x2B when restored.
// A missing shape is passed over.
void SetDefence(TaskWork* w, uint8_t level) {
    if (CollisionShape* s = GetCollisionShape(w, 0))
        s->damage = static_cast<uint8_t>((s->damage & ~kDefenceBits) | level);
}
void RaiseDefence(TaskWork* w) {
    SetDefence(w, kDefenceBits);
}
void RestoreDefence(TaskWork* w) {
    SetDefence(w, kDefenceNormal);
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}
bool PlayerOnGround() {
    return Player() != nullptr && (Player()->flags & (static_cast<uint16_t>(kTaskWorkOnGround) |
                                                      static_cast<uint16_t>(kTaskWorkOnObject))) != 0;
}

// Steps on by one or two of three, so the result is never the current waypoint: from 1 it is 2 or
// 0.
int32_t NextWaypoint(const RivalRobotWork* r) {
    return (r->waypoint + 1 + (host::rand() & 1)) % kWaypoints;
}

// The fall test of modes 1, 4 and 6: off the arena, the robot picks another waypoint and climbs.
int32_t RivalRobotCheckFall(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    // The second copy goes by the floor's absolute height, so a groundLevel of 64 is a floor of 50
    // and counts as off the arena. The first goes by its own height over the ground.
    const bool fell =
        SecondCopy(r) ? r->groundLevel - kGroundLift <= kLowGround : r->heightAboveGround >= kOffArena;
    if (!fell) return 0;
    r->waypoint = NextWaypoint(r);
    RequestMode(w, r, kRivalModeClimb);
    // Tells the caller to stop for this frame, or a later request could replace the climb.
    return 1;
}

int32_t IsDuelTriggered(const TaskWork* w) {
    return IsPlayerWithinXZ(w, kDuelRangeSq) && PlayerOnGround() ? 1 : 0;
}

// Walls come first, then the vertical move and landing, the sideways move with drag, and last the
// head and tilt. The mode routines run afterwards and read groundLevel and heightAboveGround from
// here.
void RivalRobotPhysics(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    r->previousPosition = w->position;
    float floor = 0.0f;
    VECTOR push{};
    if (ProbeLandSides(&w->position, kProbeRadius, &floor, &push)) {
        w->position.x += push.x, w->position.y += push.y, w->position.z += push.z;
        // Both horizontal speeds are reversed, whatever the direction of the push.
        r->velocity.x = -r->velocity.x;
        r->velocity.z = -r->velocity.z;
    }
    r->groundLevel = floor + kGroundLift;
    // Measured before this frame's vertical move, so on the frame of touchdown it still shows the
    // height from before the drop.
    r->heightAboveGround = w->position.y - r->groundLevel;
    if (r->flags & RivalGravity) r->velocity.y -= kGravityStep;
    w->position.y += r->velocity.y;
    if (w->position.y <= r->groundLevel) {
        // The exact assignment matters: the land mode detects touchdown by comparing position.y
        // and groundLevel for equality.
        w->position.y = r->groundLevel;
        r->velocity.y = 0.0f;
        // The sound plays on the change from air to ground, not on each frame of standing.
        if ((r->flags & RivalOnGround) == 0) {
            r->flags |= RivalOnGround;
            PlaySE3D(kLandSound, nullptr, 1, 0, w->position.x, w->position.y, w->position.z);
        }
    } else {
        r->flags &= ~RivalOnGround;
    }
    w->position.x += r->velocity.x;
    w->position.z += r->velocity.z;
    // Drag alone would never reach zero, so small speeds are cut: 0.052 becomes 0.0494, which is
    // under 0.05 and turns into 0.
    for (float* v : {&r->velocity.x, &r->velocity.z}) {
        *v *= kDrag;
        if (std::fabs(*v) < kStopBelow) *v = 0.0f;
    }
    // With no player or no following, the head turns back to straight ahead.
    int32_t wanted = 0;
    if ((r->flags & RivalHeadFollows) && Player() != nullptr) {
        const VECTOR& p = Player()->position;
        // The head angle is relative to the body, so the body's turn is taken off the direction to
        // the player.
        wanted = -w->angle.y - hxRadiansToAngle(std::atan2(w->position.z - p.z, w->position.x - p.x));
    }
    r->headAngle = AdjustAngle(r->headAngle, wanted, kHeadStep);
    // A damped spring brings the tilt back to zero, with the pull capped at 182 either way.
    int32_t pull = DiffAngle(w->angle.x, 0);
    pull = pull < -kTiltPull ? -kTiltPull : pull > kTiltPull ? kTiltPull : pull;
    // The copies differ in where the fraction is dropped. With pull 182 and speed 182, the second
    // adds 182 - 36 = 146 and the first cuts 145.6 to 145, giving 328 and 327.
    if (SecondCopy(r))
        r->pitchSpeed += pull - static_cast<int32_t>(0.2f * static_cast<float>(r->pitchSpeed));
    else
        r->pitchSpeed +=
            static_cast<int32_t>(static_cast<float>(pull) - 0.2f * static_cast<float>(r->pitchSpeed));
    w->angle.x = (w->angle.x + r->pitchSpeed) & 0xFFFF;
    // Snaps to rest when speed and tilt are both within about half a degree; otherwise the spring
    // could keep swinging over tiny angles.
    if (std::abs(r->pitchSpeed) <= kTiltRest && std::abs(DiffAngle(w->angle.x, 0)) <= kTiltRest) {
        r->pitchSpeed = 0;
        w->angle.x = 0;
    }
}

void RivalRobotIntro(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    // Of the modes, only the intro checks the range, so the robot stays loaded by this test once
    // the duel has begun. The exit step skips it because the destructor can run that step during
    // removal.
    if (w->subMode != kRivalExitStep && CheckRangeOut(task)) return;
    switch (w->subMode) {
    case kRivalIntroStart:
        r->health = kStartHealth;
        SetMotion(r, Stand);
        // Invulnerability and raised defence go together, and both are lifted when the orbit shot
        // ends.
        r->flags = (r->flags & ~(RivalSmoke | RivalSparks)) | RivalInvulnerable;
        RaiseDefence(w);
        RivalLiveMissiles = 0;
        w->subMode = kRivalIntroWait;
        break;
    case kRivalIntroWait:
        // The player must be within 150 units and standing, so a jump past the robot does not
        // start the duel.
        if (IsDuelTriggered(w)) {
            StopTimer();
            CameraAllowFree(0);
            // Control and the timer stay off for the length of the orbit shot; the next step gives
            // both back.
            DisableControl();
            CameraSetOrbit(w, 0.0f, kOrbitDistance, kOrbitFrames);
            CameraSetMode(kOrbitCamera, 0);
            CreateBitmapText(Copy(r).caption, -1.0f, kCaptionY, kCaptionDelay);
            w->subMode = kRivalIntroOrbit;
            SetBGM(kDuelMusic);
        }
        break;
    case kRivalIntroOrbit:
        if (CameraOrbitDone()) {
            StartTimer();
            EnableControl();
            CreateBossGauge(0.0f, 0.0f, kGaugeUnits);
            r->flags &= ~RivalInvulnerable;
            RestoreDefence(w);
            CameraSetObjectLine(w, &Copy(r).rail);
            CameraSetMode(kDuelCamera, 0);
            // Sets the exit step, so the test below turns gravity on in this same call.
            Finish(w, r, kRivalModeFire);
        }
        break;
    default:
        break;
    }
    if (w->subMode == kRivalExitStep) {
        r->flags |= RivalGravity;
        return;
    }
    // While waiting, the robot hangs in place if there is no usable ground below, since gravity
    // would drop it before the duel. The second copy also loses its vertical speed.
    bool hover = false;
    if (SecondCopy(r)) {
        hover = r->groundLevel <= kLowGroundLevel;
        if (hover) r->velocity.y = 0.0f;
    } else {
        hover = r->heightAboveGround >= kOffArena;
    }
    if (hover)
        r->flags &= ~RivalGravity;
    else
        r->flags |= RivalGravity;
}

void RivalRobotStand(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (w->subMode == kRivalStandStart) {
        CameraSetMode(kDuelCamera, 0);
        SetMotion(r, Stand);
        r->flags |= RivalHeadFollows;
        w->subMode = kRivalStandWatch;
        return;
    }
    if (w->subMode != kRivalStandWatch) return;
    if (RivalRobotCheckFall(task)) return;
    const int32_t limit = Copy(r).missileLimit;
    // With no missile alive the wait is shortened. From 60 the timer drops to 10 on the first
    // watch frame, then needs 11 more to pass below zero; with missiles alive it counts down all
    // 61 steps.
    if (RivalLiveMissiles > 0 || r->decisionTimer < kTimerCutFrom)
        --r->decisionTimer;
    else
        r->decisionTimer = kTimerCut;
    if (r->decisionTimer < 0) {
        RequestMode(w, r, RivalLiveMissiles > limit - 1 ? kRivalModeJump : kRivalModeFire);
        r->decisionTimer = kTimerStart;
    }
    // These two tests come last so that they override the timer's choice: a close player forces a
    // jump, and being 10 or more above the ground forces a landing.
    if (IsPlayerWithinXZ(w, kTooCloseSq)) RequestMode(w, r, kRivalModeJump);
    if (r->heightAboveGround >= kLanded) RequestMode(w, r, kRivalModeLand);
}

void RivalRobotJump(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    switch (w->subMode) {
    case kRivalJumpStart:
        SetMotion(r, Jump);
        r->flags &= ~RivalHeadFollows;
        w->subMode = kRivalJumpCrouch;
        break;
    case kRivalJumpCrouch:
        ClearMotionEvent(2);
        if (MotionIs(r, Jump)) {
            // Stops the tilt spring so that the leap starts upright.
            r->pitchSpeed = 0;
            w->angle.x = 0;
            w->subMode = kRivalJumpLeap;
        }
        break;
    case kRivalJumpLeap:
        // Chosen before take-off, because the fly mode that follows steers by it.
        r->waypoint = NextWaypoint(r);
        // Gravity takes 0.05 a frame from this 2.0, so the rise lasts about 40 frames and gains
        // about 39 units before flight takes over.
        r->velocity.y += kJumpSpeed;
        PlaySE3D(kJumpSound, nullptr, 1, 0, w->position.x, w->position.y, w->position.z);
        w->subMode = kRivalJumpRise;
        break;
    case kRivalJumpRise:
        if (r->velocity.y <= 0.0f) RequestMode(w, r, kRivalModeFly);
        break;
    default:
        break;
    }
}

// Jets, invulnerability and raised defence are switched on together. Any mode that calls this must
// call StopJets at its exit step, or the robot could not be hurt afterwards.
void StartJets(TaskWork* w, RivalRobotWork* r, int32_t motion) {
    SetMotion(r, motion);
    r->flags = (r->flags | RivalJetFlame | RivalInvulnerable) & ~RivalHeadFollows;
    RaiseDefence(w);
    w->subMode = kRivalFlightJets;
}
void StopJets(TaskWork* w, RivalRobotWork* r) {
    r->flags &= ~(RivalJetFlame | RivalInvulnerable);
    RestoreDefence(w);
}
void JetSound(Task* task) {
    PlaySEFollowTimed(kJetSound, task, 1, 0, 4, task->work);
}

void RivalRobotClimb(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    // Passes the bare floor height, with the lift taken off again.
    if (w->subMode != kRivalExitStep) EmitJetDust(w, r->groundLevel - kGroundLift);
    if (w->subMode == kRivalFlightStart) {
        StartJets(w, r, Flight);
    } else if (w->subMode == kRivalFlightJets) {
        JetSound(task);
        TurnTowardsPointXZ(&Copy(r).waypoints[r->waypoint], task, kFlightTurn);
        // Gravity removes 0.05 of each 0.1 added, so from rest it takes about 15 frames to reach
        // the top climbing speed.
        if (r->velocity.y < kClimbTop) r->velocity.y += kClimbStep;
        // Level flight takes over at climbHeight, the same height below which the fly mode tests
        // for a fall.
        if (w->position.y >= Copy(r).climbHeight) RequestMode(w, r, kRivalModeFly);
    } else if (w->subMode == kRivalExitStep) {
        StopJets(w, r);
    }
}

void RivalRobotFlyToWaypoint(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (w->subMode != kRivalExitStep) EmitJetDust(w, r->groundLevel - kGroundLift);
    if (w->subMode == kRivalFlightStart) {
        StartJets(w, r, Flight);
    } else if (w->subMode == kRivalFlightJets) {
        JetSound(task);
        TurnTowardsPointXZ(&Copy(r).waypoints[r->waypoint], task, kFlightTurn);
        // Clears the spring's speed each frame so that the forward lean can build up. The spring
        // still takes back up to 182 in the next physics step, leaving a gain of at least 364 a
        // frame until 7281, about 40 degrees.
        r->pitchSpeed = 0;
        if (w->angle.x < kFlightPitchTop) w->angle.x += kFlightPitchStep;
        // At or above climbHeight a gap underneath does not matter; below it the robot goes back
        // to climbing.
        if (w->position.y < Copy(r).climbHeight && RivalRobotCheckFall(task)) return;
        // A downward speed is wiped each frame, so gravity sinks the robot by just 0.05 a frame
        // and the flight stays almost level.
        r->velocity.y = r->velocity.y >= 0.0f ? r->velocity.y * kDrag : 0.0f;
        AddForwardVelocity(&r->velocity, w->angle.y, kFlightThrust);
        if (r->targetDistance <= kArrivedSq || r->heightAboveGround <= kLanded)
            RequestMode(w, r, kRivalModeLand);
    } else if (w->subMode == kRivalExitStep) {
        StopJets(w, r);
        // Sheds 40 percent of the forward speed so that the landing does not overshoot as far.
        r->velocity.x *= kFlightBrake;
        r->velocity.z *= kFlightBrake;
    }
}

void TurnToPlayer(Task* task, int32_t step) {
    if (Player() != nullptr) TurnTowardsPointXZ(&Player()->position, task, step);
}

void RivalRobotLand(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (w->subMode != kRivalExitStep) EmitJetDust(w, r->groundLevel - kGroundLift);
    switch (w->subMode) {
    case kRivalLandStart:
        SetMotion(r, Fall);
        w->subMode = kRivalLandFall;
        break;
    case kRivalLandFall:
        TurnToPlayer(task, kLandTurn);
        // Equality works on floats here because the physics copies groundLevel into position.y on
        // contact.
        if (w->position.y == r->groundLevel) {
            SetMotion(r, Landing);
            w->subMode = kRivalLandTouch;
        }
        break;
    case kRivalLandTouch:
        ClearMotionEvent(2);
        if (MotionIs(r, Landing)) {
            // Drops a finish bit left over from an earlier motion; otherwise the settle step could
            // end before the landing motion has played.
            ClearMotionEvent(3);
            w->subMode = kRivalLandSettle;
        }
        break;
    case kRivalLandSettle:
        if (MotionFinished()) RequestMode(w, r, kRivalModeFire);
        break;
    default:
        break;
    }
}

void RivalRobotDamaged(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    switch (w->subMode) {
    case kRivalDamagedStart:
        SetMotion(r, Hurt);
        r->flags = (r->flags & ~RivalHeadFollows) | RivalInvulnerable;
        RaiseDefence(w);
        // Health starts at 5 and loses 1 a hit, so smoke begins with the third hit and sparks with
        // the fourth. Neither flag is cleared when this mode ends, so the signs of damage last.
        if (r->health <= 2.0f) r->flags |= RivalSmoke;
        if (r->health <= 1.0f) r->flags |= RivalSparks;
        w->subMode = kRivalDamagedReel;
        break;
    case kRivalDamagedReel:
        ClearMotionEvent(2);
        if (MotionIs(r, Hurt)) {
            ClearMotionEvent(3);
            w->subMode = kRivalDamagedRecover;
        }
        break;
    case kRivalDamagedRecover:
        // The fall test waits for frame 25 so that the reel is seen first. After a fall the step
        // is left as it is, and the exec runs the exit pass that lifts invulnerability.
        if (r->ctrl.frame >= kDamageFallFrom && RivalRobotCheckFall(task)) break;
        if (MotionFinished()) Finish(w, r, IsPlayerWithinXZ(w, kNearSq) ? kRivalModeStand : kRivalModeFire);
        break;
    default:
        break;
    }
    // Reached both through Finish above and through the exec's exit pass, so the robot is
    // vulnerable again whichever way the mode ends.
    if (w->subMode == kRivalExitStep) {
        r->flags &= ~RivalInvulnerable;
        RestoreDefence(w);
    }
}

// The muzzle points were stored by the last display call, so the missile leaves from the pose of
// the frame before.
void FireRivalMissile(int32_t gun, Task* task) {
    RivalRobotWork* r = Work(task);
    CreateRivalMissile(&r->gunMuzzle[gun], &r->gunDirection[gun], task->work->collision);
    PlaySEFollow(kFireSound, nullptr, 0, 0, 120, task->work);
}

void RivalRobotFireMissiles(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    // The first copy never uses the other arm, even if its mode number is the same.
    const bool otherArm = SecondCopy(r) && w->mode == kRivalModeFire2L5;
    const int32_t motion = otherArm ? kFireGun0 : kFireGun1;
    switch (w->subMode) {
    case kRivalFireStart:
        // At the limit it goes back to standing, where the timer decides again.
        if (RivalLiveMissiles < Copy(r).missileLimit) {
            // Stops any leftover slide, so the robot fires from a fixed spot.
            r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
            SetMotion(r, motion);
            w->subMode = kRivalFireRaise;
        } else {
            RequestMode(w, r, kRivalModeStand);
        }
        break;
    case kRivalFireRaise:
        ClearMotionEvent(2);
        if (MotionIs(r, motion)) w->subMode = kRivalFireAim;
        break;
    case kRivalFireAim:
        TurnToPlayer(task, kFireTurn);
        ClearMotionEvent(2);
        // The test is "at or past" because the frame may step over 35 exactly. Leaving the step at
        // once limits a pass of this mode to one missile.
        if (r->ctrl.frame >= kFireFrame) {
            FireRivalMissile(otherArm ? 0 : 1, task);
            // Clears the finish bit so that the next step waits for the end of this motion.
            ClearMotionEvent(1);
            w->subMode = kRivalFireFollowThrough;
        }
        break;
    case kRivalFireFollowThrough:
        if (!MotionFinished()) break;
        // A near player is answered with a jump. Otherwise chance decides, and the second copy can
        // follow its first shot with one from the other arm before it stands.
        if (IsPlayerWithinXZ(w, kNearSq)) {
            RequestMode(w, r, kRivalModeJump);
        } else if (!SecondCopy(r)) {
            if (host::rand() > kRandomHalf) {
                RequestMode(w, r, kRivalModeStand);
                r->decisionTimer = kTimerStart;
            } else {
                RequestMode(w, r, kRivalModeJump);
            }
        } else if (host::rand() > kRandomThird) {
            if (otherArm) {
                RequestMode(w, r, kRivalModeStand);
                r->decisionTimer = kTimerStart;
            } else {
                RequestMode(w, r, kRivalModeFire2L5);
            }
        } else {
            RequestMode(w, r, kRivalModeJump);
        }
        w->subMode = kRivalExitStep;
        break;
    default:
        break;
    }
    // Also reached through the exec's exit pass, so a shot broken off by a hit resets the timer
    // too.
    if (w->subMode == kRivalExitStep) r->decisionTimer = kTimerStart;
}

void RivalRobotDefeated(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (w->subMode == kRivalExitStep && r->requestedMode == w->mode) return; // done; the clear runs
    // Repeated each frame because the exec sets collisionOn back to 1 after using it. The test
    // relies on the steps from wait to clear having rising values.
    if (w->subMode >= kRivalDefeatWait && w->subMode <= kRivalDefeatClear) r->collisionOn = 0;
    switch (w->subMode) {
    case kRivalDefeatStart:
        SetMotion(r, Stand);
        r->flags = (r->flags & ~RivalHeadFollows) | RivalSmoke | RivalSparks;
        RivalLiveMissiles = -1;
        StopTimer();
        DisableControl();
        w->subMode = kRivalDefeatStand;
        break;
    case kRivalDefeatStand:
        ClearMotionEvent(2);
        if (MotionIs(r, Stand)) {
            ClearMotionEvent(3);
            // The exec adds one to this counter each frame, so from here it serves as the step's
            // clock.
            r->frameCounter = 0;
            w->subMode = kRivalDefeatWait;
        }
        break;
    case kRivalDefeatWait: {
        const bool robotDown = (r->flags & RivalOnGround) != 0;
        bool restart;
        // The 120 frames must be unbroken. The second copy needs the robot on the ground or
        // resting on something; the first needs the robot down, the player standing and the player
        // not in the held action.
        if (SecondCopy(r))
            restart =
                !robotDown && (w->collision == nullptr || (w->collision->flags & kRestsOnSomething) == 0);
        else
            restart =
                (Player() != nullptr && Player()->mode == kHeldAction) || !PlayerOnGround() || !robotDown;
        if (restart) r->frameCounter = 0;
        if (r->frameCounter >= kDefeatWait) {
            r->flags &= ~(RivalSmoke | RivalSparks);
            SetMotion(r, Collapse);
            w->subMode = kRivalDefeatCollapse;
        }
        break;
    }
    case kRivalDefeatCollapse:
        if (MotionIs(r, Collapse)) {
            ClearMotionEvent(1);
            w->subMode = kRivalDefeatBlastStart;
        }
        break;
    case kRivalDefeatBlastStart:
        r->frameCounter = 0;
        // The camera and the blast step use the same 480 frames, so the shot lasts as long as the
        // step.
        StartBlastCamera(&w->position, Copy(r).blastCameraAngle, kBlastFrames);
        StartRivalDestructionBlast(task);
        w->subMode = kRivalDefeatBlast;
        break;
    case kRivalDefeatBlast:
        if (r->frameCounter >= kBlastFrames) {
            r->frameCounter = 0;
            w->subMode = kRivalDefeatAfter;
            // The animal appears at the body point from the last display call, in the frame the
            // robot itself is hidden.
            SpawnAnimalWithFlags(r->bodyPoint.x, r->bodyPoint.y, r->bodyPoint.z,
                                 SmallAnimalEntries[Copy(r).animalKind]);
            r->flags |= RivalHidden;
        }
        break;
    case kRivalDefeatAfter:
        if (r->frameCounter >= kAfterBlast) w->subMode = kRivalDefeatClear;
        break;
    case kRivalDefeatClear:
        PlaySE(Copy(r).finalSound, nullptr, 1, 0);
        // After this the exit step stays set, and the early return at the top keeps the clear from
        // being started again.
        BeginStageClear();
        w->subMode = kRivalExitStep;
        break;
    default:
        break;
    }
    if (w->subMode == kRivalExitStep) {
        r->flags &= ~(RivalSmoke | RivalSparks);
        // Gives back the control taken at the start of the defeat.
        EnableControl();
    }
}

// The current mode's routine.
void RunModeRoutine(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    const uint8_t defeat = Copy(r).defeatMode;
    // Tested before the switch, because one copy's defeat number can be a firing mode for the
    // other.
    if (w->mode == defeat) {
        RivalRobotDefeated(task);
        return;
    }
    switch (w->mode) {
    case kRivalModeIntro:
        RivalRobotIntro(task);
        break;
    case kRivalModeStand:
        RivalRobotStand(task);
        break;
    case kRivalModeJump:
        RivalRobotJump(task);
        break;
    case kRivalModeClimb:
        RivalRobotClimb(task);
        break;
    case kRivalModeFly:
        RivalRobotFlyToWaypoint(task);
        break;
    case kRivalModeLand:
        RivalRobotLand(task);
        break;
    case kRivalModeDamaged:
        RivalRobotDamaged(task);
        break;
    case kRivalModeFire:
    case kRivalModeFire2L5: // the second copy's other arm (the first copy's defeat is caught above)
        RivalRobotFireMissiles(task);
        break;
    default:
        break;
    }
}

void RivalRobotRunMode(Task* task) {
    const TaskWork* w = task->work;
    // The first intro step runs without physics, so no movement happens before health, flags and
    // defence are set up.
    if (w->mode != kRivalModeIntro || w->subMode != kRivalIntroStart) RivalRobotPhysics(task);
    RunModeRoutine(task);
}

void RivalRobotCheckDamage(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (r->flags & RivalInvulnerable) {
        ReleaseLockOnMarkerHit(task);
        return;
    }
    // A hit during the damaged mode is ignored, so one reel costs one point of health.
    if ((w->flags & CollisionWorkDamaged) == 0 || w->mode == kRivalModeDamaged) return;
    VECTOR point{}, knock{};
    RivalRobotShotHit(task, &point, &knock);
    // Set at once rather than in the damaged mode's first step, which does not run until the next
    // frame.
    r->flags |= RivalInvulnerable;
    PlaySE(kHitSound, nullptr, 1, 0);
    CreateBlastExplosion(&point, kHitBlastScale);
    ReleaseLockOnMarker(task);
    r->health -= 1.0f;
    // Runs after the mode's routine, so a hit overrides whatever that routine requested. The knock
    // is applied only if the robot survives.
    if (r->health <= 0.0f) {
        RequestMode(w, r, Copy(r).defeatMode);
    } else {
        RequestMode(w, r, kRivalModeDamaged);
        r->velocity = VECTOR{knock.x * kKnockFactor, knock.y * kKnockFactor, knock.z * kKnockFactor};
    }
}

// Adds the head's own turn while the model is being drawn. It needs g_drawn, because the callback
// is handed a node and not the robot.
void RivalRobotHeadNodeCallback(OBJECT* node) {
    if (g_drawn != nullptr && node == GetRivalRobotArt()->head && g_drawn->headAngle != 0)
        hxRotateY(nullptr, g_drawn->headAngle);
}

} // namespace

// The angles do not match the axes by name: z turns about X, and x, the tilt, turns about Z.
// Posing and drawing both use this, so the muzzle points fit the model on screen.
void RivalRobotMatrix(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateX(nullptr, w->angle.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x) hxRotateZ(nullptr, w->angle.x);
}

RivalRobotPoints PoseRivalRobot(const TaskWork* w, ACTION* action, float frame) {
    hxPushCurrentMatrix();
    // Starting from the unit matrix gives the points in world space, free of the camera.
    hxUnitMatrix(nullptr);
    RivalRobotMatrix(w);
    CalcMotionMatrices(nullptr, action, frame, kRivalGun0Node, nullptr);
    RivalRobotPoints points{};
    const int32_t guns[2] = {kRivalGun0Node, kRivalGun1Node};
    for (int32_t gun = 0; gun < 2; ++gun) {
        points.muzzles[gun] = MotionNodePoint(guns[gun], {3.0f, 0.0f, 0.0f});
        points.directions[gun] = MotionNodePoint(guns[gun], {-1.0f, 0.0f, 0.0f}, true);
    }
    points.body = MotionNodePoint(kRivalBodyNode, {});
    points.damageA = MotionNodePoint(kRivalDamageNodeA, {});
    points.damageB = MotionNodePoint(kRivalDamageNodeB, {});
    hxPopMatrix1();
    return points;
}

// Without a known shot the hit falls back to the robot's own position and zero speed, so the
// caller gets usable values either way.
void RivalRobotShotHit(Task* task, VECTOR* point, VECTOR* speed) {
    const EnemyWork* ew = GetEnemyWork(task);
    const Task* shot = ew != nullptr ? GetWork4Value20(ew->lockOnMarker) : nullptr;
    *point = task->work->position;
    *speed = {};
    if (shot != nullptr && shot->work != nullptr) {
        *point = shot->work->position;
        // The second work is read as motion data only when its kind says so.
        if (shot->motionWork != nullptr && shot->secondWorkKind == kSecondWorkMotion)
            *speed = shot->motionWork->speed;
    }
}

// Built on the first call and kept for good, so the pointer held in each robot's motion control
// stays valid. The art must be available by that first call.
ActionEntry* RivalRobotActionTable() {
    static ActionEntry table[kRivalRobotMotions] = {};
    static bool made = false;
    if (!made) {
        struct Row {
            uint8_t play, next;
            float link, speed;
        };
        // Rows follow the motion enum, as the display looks an entry up by the motion's number.
        constexpr Row kRows[kRivalRobotMotions] = {
            {3, 0, 0.0625f, 0.5f}, {3, 1, 0.25f, 1.0f}, {3, 2, 0.25f, 1.0f},
            {4, 0, 0.25f, 1.0f},   {3, 4, 0.25f, 1.0f}, {4, 5, 0.25f, 1.0f},
            {4, 6, 0.25f, 1.0f},   {4, 7, 0.5f, 1.0f},  {15, 8, 0.5f, 0.5f}};
        const RivalRobotArt* art = GetRivalRobotArt();
        for (int32_t i = 0; i < kRivalRobotMotions; ++i)
            table[i] = ActionEntry{art->motions[i],
                                   static_cast<uint8_t>(kRivalRobotNodes),
                                   kRows[i].play,
                                   kRows[i].next,
                                   0,
                                   kRows[i].link,
                                   kRows[i].speed};
        made = true;
    }
    return table;
}

RivalRobotWork* GetRivalRobotWork(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    // A lock-on sweep that may lock the robot puts a hook in its destructor's place and keeps the robot's
    // own in its enemy work: the robot is still the robot then.
    const EnemyWork* ew = GetEnemyWork(task);
    // The destructor serves as the task's type tag, so this finds nothing until the load has set
    // it.
    const bool robot = task->destructor == RivalRobotDestructor ||
                       (ew != nullptr && ew->keptDestructor == RivalRobotDestructor);
    if (!robot) return nullptr;
    return static_cast<RivalRobotWork*>(task->work->user0.p);
}

void LoadRivalRobot(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, kShapes, 2, kRobotKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    if (InitEnemyWork(task) == nullptr) return; // the task is gone
    // The motion control and the robot's own data share this one block, which the destructor
    // frees.
    void* block = InitMotionCtrl(w, sizeof(RivalRobotWork));
    if (block == nullptr) {
        DeleteSetObject(task);
        return;
    }
    auto* r = static_cast<RivalRobotWork*>(block);
    w->user0.p = r;
    // Any level other than 5 gets the first copy.
    r->copy = GetGameState().level == kSecondCopyLevel ? 1 : 0;
    r->ctrl.actions = RivalRobotActionTable();
    SetMotion(r, Stand);
    UpdateMotionCtrl(task, &r->ctrl);
    w->angle.x = 0;
    w->angle.z = 0;
    r->health = kStartHealth;
    GetBossGauge().value = kStartHealth;
    // Requested and current mode start out equal, so the exec sees no change to carry out on its
    // first frame.
    r->requestedMode = r->previousMode = kRivalModeIntro;
    r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
    r->waypoint = kStartWaypoint;
    w->mode = kRivalModeIntro;
    w->subMode = kRivalFirstStep;
    task->exec = RivalRobotExec;
    task->display = RivalRobotDisplay;
    // From here on GetRivalRobotWork recognises the task; the mode routines and the display depend
    // on that.
    task->destructor = RivalRobotDestructor;
    CameraSetObjectLine(w, &Copy(r).rail);
}

void RivalRobotExec(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (r == nullptr) return;
    ++r->frameCounter;
    r->bobPhase += kBobStep;
    r->bob = hxSin(r->bobPhase);
    if (r->flags & RivalSmoke) EmitRivalDamageSmoke(task);
    // Tried once in 90 frames, and even then left to chance, so the sparks come irregularly.
    if ((r->flags & RivalSparks) && r->frameCounter % kSparkEvery == 0 && host::rand() > kRandomHalf)
        CreateRivalSparks(&r->bodyPoint);
    RivalRobotRunMode(task);
    if (task->exec != RivalRobotExec) return; // ranged out before the duel
    RivalRobotCheckDamage(task);
    if (r->requestedMode != w->mode) {
        // A routine that has already moved to its exit step is not run again. Otherwise this extra
        // pass does the clean-up, and since it includes the physics the robot moves twice in that
        // frame.
        if (w->subMode != kRivalExitStep) {
            w->subMode = kRivalExitStep;
            RivalRobotRunMode(task);
        }
        w->mode = static_cast<uint8_t>(r->requestedMode);
        // The new mode's first step runs in the next frame, not in this one.
        w->subMode = kRivalFirstStep;
    }
    GetBossGauge().value = r->health;
    UpdateMotionCtrl(task, &r->ctrl);
    if (SecondCopy(r)) {
        RegisterCollision(w);
    } else {
        // Turned on again after each use, so a mode that wants no collision must clear it each
        // frame. The second copy registers regardless.
        if (r->collisionOn != 0) RegisterCollision(w);
        r->collisionOn = 1;
    }
    RivalRobotDisplay(task);
}

void RivalRobotDisplay(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (r == nullptr) return;
    const RivalRobotArt* art = GetRivalRobotArt();
    // A motion number outside the table falls back to the first entry.
    const ActionEntry& entry = r->ctrl.actions[r->ctrl.current < kRivalRobotMotions ? r->ctrl.current : 0];
    // During a blend the link action is posed instead of the target motion.
    ACTION* action = r->ctrl.mode == kCtrlLink && r->ctrl.link != nullptr ? r->ctrl.link : entry.action;
    g_drawn = r;
    // Done before the early return below, so muzzle and body points stay current even when nothing
    // is drawn.
    const RivalRobotPoints points = PoseRivalRobot(w, action, r->ctrl.frame);
    for (int32_t gun = 0; gun < 2; ++gun) {
        r->gunMuzzle[gun] = points.muzzles[gun];
        r->gunDirection[gun] = points.directions[gun];
    }
    r->damagePointB = points.damageB;
    r->damagePointA = points.damageA;
    r->bodyPoint = points.body;
    if ((r->flags & RivalHidden) == 0) DrawShadow(w, kShadowSize);
    if (DrawsSkipped() || (r->flags & RivalHidden)) {
        // Each way out clears this, so the head callback cannot reach a robot that is not being
        // drawn.
        g_drawn = nullptr;
        return;
    }
    SetLevelTexList();
    hxPushCurrentMatrix();
    RivalRobotMatrix(w);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxSetMotionNodeCallback(RivalRobotHeadNodeCallback);
    DrawAction(action, r->ctrl.frame);
    hxSetMotionNodeCallback(nullptr);
    ResetMaterialColor();
    hxPopMatrix1();
    hxPushCurrentMatrix();
    // Hangs the jet on the body node, so it follows the animation.
    GetMotionNodeMatrix(kRivalBodyNode, nullptr);
    hxRotateZ(nullptr, 0x8000);
    // The sine moves the jet between 4 and 6 units along this axis.
    hxTranslate(nullptr, kJetX, r->bob + kJetY, 0.0f);
    if (SecondCopy(r))
        DrawObjectClip(art->jet, 1.0f);
    else
        DrawObject(art->jet);
    if (r->flags & RivalJetFlame) {
        SetCommonTexList();
        // Shows each of four textures for two frames: counters 0 and 1 give 8, 6 and 7 give 11,
        // and 8 starts over at 8.
        SetTexture((r->frameCounter / 2) % 4 + kFlameFirstTexture);
        if (SecondCopy(r))
            DrawObjectClip(art->flame, 1.0f);
        else
            DrawObject(art->flame);
    }
    hxPopMatrix1();
    g_drawn = nullptr;
}

void RivalRobotDestructor(Task* task) {
    TaskWork* w = task->work;
    RivalRobotWork* r = Work(task);
    if (r == nullptr) return;
    // The exit step without the physics: the land may already be gone when the stage is taken down.
    if (w->subMode != kRivalExitStep) {
        w->subMode = kRivalExitStep;
        // Lets the interrupted mode undo what it changed outside the robot, such as disabled
        // control.
        RunModeRoutine(task);
    }
    // The motion control lives inside the block, so it must release what it holds before the block
    // is freed.
    r->ctrl.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &r->ctrl);
    if (g_drawn == r) g_drawn = nullptr;
    CameraSetObjectLine(nullptr, nullptr); // the duel camera forgets the freed robot
    // After this a lookup of the robot's work returns null instead of freed memory.
    w->user0.p = nullptr;
    GameFree(r);
}
