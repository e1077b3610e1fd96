/*
 * Runs a hovering robot enemy and the drone it carries, as two linked state machines, together
 * with the rings the drone drops. The robot's step picks a mode function, which steers and then
 * calls RoboMove for lift, drag, collision and drawing; the child tasks run last, so the drone
 * sees the robot's mode and position of the same frame. The two sides hand over through the
 * robot's mode and flags: the drone leaves once the robot is in kRoboWaitDrone, reports the end of
 * its hunt with RoboDroneDone, flies back when the robot reaches kRoboWaitDock, and sets
 * RoboDroneDocked on landing. Angles are 16-bit turns, 0x10000 to the circle, and userWord counts
 * the frames spent in the current mode.
 */
#include "enemies/robo.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/robotenemyart.h"
#include "enemies/aclift.h"
#include "enemies/enemy.h"
#include "enemies/strider.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kKind = 3;
constexpr int32_t kProbeGround = 2; // the land probe's downward side
// A squared distance, so the range is 700 units.
constexpr float kRangeOutSq = 490000.0f;
constexpr float kPlacedAbove = 30.0f, kDronePlacedAbove = 10.0f;
constexpr float kNoticeRange = 150.0f, kNoiseSpeed = 1.8f;
constexpr float kSightHeight = 40.0f, kSightRange = 200.0f;
// About 15 degrees to either side of the body yaw: 2730 / 65536 * 360 is just under 15.
constexpr int32_t kSightAngle = 2730;
constexpr float kRamRange = 60.0f;
constexpr float kFetchNear = 18.0f;
// At rest the lift cancels kFall, so the hover height h solves Lift / (1.4 * h + 3) = 0.06. A lift
// of 1.9 settles near 20.5 units above the ground, and 2.1 near 22.9.
constexpr float kDrag = 0.04f, kFall = 0.06f;
// With the drag of 0.04 per frame, full thrust levels off at 0.1 / 0.04 = 2.5 units a frame for
// the robot and 0.05 / 0.04 = 1.25 for the drone.
constexpr float kThrust = 0.1f, kDroneThrust = 0.05f;
constexpr int32_t kDozeSound = 873, kWakeSound = 874, kFetchSound = 877;
constexpr int32_t kDroneSpinSound = 875, kDroneHuntSound = 876, kDockSound = 874;
constexpr int32_t kHoldAction = 33;
constexpr int32_t kWakeFrames = 40, kShakeFrames = 60, kBrakeFrames = 40, kBrakeSmokeFrom = 10;
constexpr int32_t kRamStepEnd = 21;
constexpr int32_t kHuntFrames = 300, kHuntQuietFrames = 60, kRiseSmokeFrames = 20;
constexpr float kDroneCruise = 30.0f, kDroneRiseTop = 20.0f, kDroneNear = 30.0f;
constexpr float kHitSpring = 0.35f;
constexpr float kRobotVisibleRadius = 10.0f, kDroneVisibleRadius = 20.0f, kRingVisibleRadius = 10.0f;
constexpr float kDrawScale = 1.5f;
constexpr int32_t kLightingEnemy = 6;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendAlpha = 6;
constexpr uint32_t kDroneTextures[4] = {14, 17, 18, 19};
constexpr int32_t kCopyMaterial = 3;
// At this value the extra turn of WBodyOffset + 0x4000 in DrawRobo comes to zero, so the rotation
// can be skipped.
constexpr int32_t kNoOffset = -0x4000;

// The order matters: SetRamShape() and the hit test in Ram() address the wide cylinder as shape 1.
// It starts disabled and takes part in collisions only in the middle steps of a ram.
const CollisionShape kRobotShapes[2] = {
    {0, ShapeSphere, 0x12, 0x21, ShapeDamageable, {0.0f, -3.0f, 0.0f}, 9.0f, 0, 0, 0, {0, 0, 0}},
    {0,
     ShapeCylinder,
     0x12,
     0x29,
     ShapeDamageable | ShapeDisabled,
     {0.0f, -4.0f, 0.0f},
     22.0f,
     11.0f,
     0,
     0,
     {0, 0, 0}},
};
// Both cylinders hang below the drone, the lower one 28 units down, so at the cruise height of 30
// it reaches a player standing underneath. CaughtPlayer() accepts a touch on either.
const CollisionShape kDroneShapes[2] = {
    {0, ShapeCylinder, 0x70, 0x2C, ShapeDamageable, {0.0f, -11.0f, 0.0f}, 7.0f, 10.0f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x70, 0x2C, ShapeDamageable, {0.0f, -28.0f, 0.0f}, 9.0f, 5.0f, 0, 0, {0, 0, 0}},
};

// Robot EnemyWork: familyFloat the lift, floats0[0] the bob height, floats0[1] the wander time,
// familyByte the smoke counter, words1 below; the drone: familyFloat the cruise height, familyByte the
// beam counter. The robot's TaskWork user0 holds its private drone model copy.
enum : int32_t {
    WBobPhase = 0,
    WNodPhase = 1,
    WTilt = 2,
    // The yaw the upper part faces. It chases wantedAngle, and the heading in angle.y then chases
    // it, so the robot looks before it steers.
    WBodyYaw = 3,
    // An extra turn of the lower body alone, used by the ram; DrawRobo takes it out again before
    // drawing the upper part.
    WBodyOffset = 4,
    WBodyRate = 5,
    WHeadingRate = 6,
    WMotionPhase = 7,
    // The one slot used as a float: it goes through words1[].f, not through Word().
    WSavedFrame = 8,
};

int32_t& Word(EnemyWork* ew, int32_t n) {
    return ew->words1[n].i;
}
float& Lift(EnemyWork* ew) {
    return ew->familyFloat;
}
float& Bob(EnemyWork* ew) {
    return ew->floats0[0];
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Restarts the frame count. When called from a mode function the count is raised once more at the
// end of the same step, so the new mode first runs with userWord at 1. previousMode is what Ram()
// goes back to.
void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    ew->previousMode = w->mode;
    w->mode = mode;
    w->userWord = 0;
}

// Squared, so limits compared with it must be squared too.
float DistSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
float FlatDist(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Heading 0 points along +x and a quarter turn along -z, which is why thrust uses cos for x and
// -sin for z. A target straight along +x gives atan2(1, 0), a quarter turn, and subtracting 0x4000
// leaves 0.
int32_t DirectionTo(const VECTOR& from, const VECTOR& to) {
    return ToAngle16(std::atan2(to.x - from.x, to.z - from.z)) - 0x4000;
}

// The drone is told by its exec function, which is RoboDroneLoad until its first step has run and
// RoboDroneExec after that, so both are tested. Returns null when the robot has no such child.
Task* DroneOf(Task* robot) {
    for (Task* c = robot->child; c != nullptr; c = c->next)
        if (c->exec == RoboDroneExec || c->exec == RoboDroneLoad) return c;
    return nullptr;
}

// A point of the robot's drawing frame (without its scale) in the world.
VECTOR RobotPoint(const TaskWork* w, EnemyWork* ew, VECTOR local, bool direction, bool yawOnly = false) {
    // The rotations follow the order used in DrawRobo, so smoke stays attached to the tilted body;
    // changing one means changing the other. A direction skips the translation and is only turned.
    VECTOR out = local;
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    if (!direction) hxTranslate(nullptr, w->position.x, w->position.y + Bob(ew), w->position.z);
    if (!yawOnly) {
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
    }
    hxRotateY(nullptr, w->angle.y);
    if (!yawOnly) hxRotateZ(nullptr, Word(ew, WTilt));
    if (direction)
        hxTransformVector(nullptr, &local, &out);
    else
        hxTransformPoint(nullptr, &local, &out);
    hxPopMatrix1();
    return out;
}

void Puff(SpriteEffectParams& kind, VECTOR at, VECTOR velocity) {
    kind.position = at;
    kind.velocity = velocity;
    CreateSmokeEx(&kind);
}

SpriteEffectParams g_wakeSmoke = {0.4f, 0.07f, 0.47f, 0.1f, 0.025f, {}, {}, 0.18f, 0.8f, 0.8f, 1.0f};
SpriteEffectParams g_brakeSmoke = {0.8f, 0.28f, 0.37f, 0.1f, 0.025f, {}, {}, 0.58f, 0.7f, 0.75f, 1.0f};
SpriteEffectParams Exhaust = {0.9f, 0.08f, 0.44f, 0.06f, 0.025f, {}, {}, 0.12f, 0.8f, 0.8f, 1.0f};
SpriteEffectParams g_dustPuff = {0.45f, 0.08f, 0.44f, 0.06f, 0.025f, {}, {}, 0.12f, 0.8f, 0.8f, 1.0f};
SpriteEffectParams g_glowPuff = {1.0f, 0.4f, 1.0f, 0.06f, 0.025f, {}, {}, 0.7f, 0.4f, 0.4f, 1.0f};
SpriteEffectParams g_launchRing = {0.3f, 0.08f, 0.64f, 0.06f, 0.025f, {}, {}, 0.12f, 0.8f, 0.8f, 1.0f};
SpriteEffectParams Thruster = {0.95f, 0.08f, 0.44f, 0.06f, 0.025f, {}, {}, 0.12f, 0.8f, 0.8f, 1.0f};

// The second puff mirrors the first across the robot's local x axis, while both share one
// velocity.
void PairSmoke(const TaskWork* w, EnemyWork* ew, SpriteEffectParams& kind, VECTOR a, VECTOR velocity) {
    const VECTOR v = RobotPoint(w, ew, velocity, true);
    Puff(kind, RobotPoint(w, ew, a, false), v);
    Puff(kind, RobotPoint(w, ew, VECTOR{-a.x, a.y, a.z}, false), v);
}

void ExhaustSmoke(const TaskWork* w, EnemyWork* ew) {
    Puff(Exhaust, RobotPoint(w, ew, VECTOR{0.0f, -4.3f, 0.0f}, false),
         RobotPoint(w, ew, VECTOR{0.0f, -0.7f, 0.0f}, true));
}

void FetchEffects(const TaskWork* w, EnemyWork* ew) {
    ExhaustSmoke(w, ew);
    g_glowPuff.position = RobotPoint(w, ew, VECTOR{0.0f, -4.3f, 0.0f}, false);
    const VECTOR v = RobotPoint(w, ew, VECTOR{0.0f, -2.0f, 0.0f}, true);
    // The robot's own speed is added so that the glow keeps up with it; the smoke puffs get no
    // such share.
    g_glowPuff.velocity = {v.x + ew->speed.x, v.y + ew->speed.y, v.z + ew->speed.z};
    CreateGlowParticleEx(&g_glowPuff);
    const LandProbeHit& g = ew->probe.side[kProbeGround];
    // With no ground under the probe the dust is placed at the robot's own height.
    const float ground = g.hit ? g.coordinate : w->position.y;
    // One random start angle with quarter-turn steps keeps the four puffs evenly spread while the
    // pattern changes from frame to frame.
    const int32_t start = static_cast<int32_t>(RandomUnit() * 65536.0f);
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t a = start + i * 0x4000;
        const float c = hxCos(a), s = hxSin(a);
        Puff(g_dustPuff, VECTOR{w->position.x + 2.0f * c, ground + 1.0f, w->position.z - 2.0f * s},
             VECTOR{0.7f * c, 0.1f, -0.7f * s});
    }
}

void LaunchSmokeRing(const TaskWork* w) {
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t a = w->angle.y + i * 0x2000;
        const float c = hxCos(a), s = hxSin(a);
        Puff(g_launchRing, VECTOR{w->position.x + 5.0f * c, w->position.y + 1.5f, w->position.z - 5.0f * s},
             VECTOR{0.7f * c, -0.05f, -0.7f * s});
    }
}

// ---- the robot ----

void DrawRobo(Task* task, bool step) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    // Only RoboMove passes step as true, so a redraw through RoboDisplay cannot advance the
    // animation twice. This part comes before the visibility test because Ram() waits for the
    // subMode change made here, and an unseen robot must still finish its blend.
    if (step) {
        UpdateScaleSpring(w);
        if (w->flags & RoboBlending) {
            // A blend takes ten steps of 0.1; on the tenth the target frame becomes the current
            // one and the ram moves to its next step.
            ew->blendRatio += 0.1f;
            if (ew->blendRatio >= 1.0f) {
                ew->blendRatio = 0.0f;
                ew->motionFrame = ew->nextMotionFrame;
                ++w->subMode;
            }
        }
    }
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kRobotVisibleRadius)) return;
    const RoboArt* art = GetRoboArt();
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + Bob(ew), w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, Word(ew, WTilt));
    if (Word(ew, WBodyOffset) != kNoOffset) hxRotateY(nullptr, Word(ew, WBodyOffset) + 0x4000);
    // scale.x serves for depth as well, because scale.z is not a size here: it starts at 0 and
    // CheckHit() sets it to kHitSpring.
    hxScale(nullptr, kDrawScale * w->scale.x, kDrawScale * w->scale.y, kDrawScale * w->scale.x);
    float frame = ew->motionFrame;
    if (w->flags & RoboBlending) frame += (ew->nextMotionFrame - ew->motionFrame) * ew->blendRatio;
    DrawAction(art->body, frame);
    // Undoes the heading and the body offset, leaving the upper part at WBodyYaw + 0x4000 within
    // the tilted frame. With heading 1000, offset 2048 and body yaw 5000 the turn is 1952, and
    // 1000 + 2048 + 1952 = 5000.
    hxRotateY(nullptr, Word(ew, WBodyYaw) - w->angle.y - Word(ew, WBodyOffset));
    LateDrawObject(art->upper, 0);
    if (w->flags & RoboDroneDocked) {
        MODEL* copy = static_cast<MODEL*>(w->user0.p);
        hxTranslate(nullptr, 0.0f, 4.0f, 0.0f);
        // The shared model stands in when the private copy could not be allocated.
        LateDrawModel(copy != nullptr ? copy : art->drone, 0);
    }
    hxPopMatrix1();
    SetupLighting(0);
}

// Moves the robot one frame and draws it. Callers set thrust or extra drag in accel beforehand,
// since the force is used up and cleared here. The lift weakens with height, which makes the hover
// settle by itself: too low and it outweighs kFall, too high and kFall wins. Without ground under
// the probe there is no lift and the robot sinks.
void RoboMove(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    const LandProbeHit& g = ew->probe.side[kProbeGround];
    if (g.hit) ew->accel.y += Lift(ew) / ((w->position.y - g.coordinate) * 1.4f + 3.0f);
    ew->accel.x -= kDrag * ew->speed.x;
    ew->accel.y -= kDrag * ew->speed.y;
    ew->accel.z -= kDrag * ew->speed.z;
    ew->speed.x += ew->accel.x;
    ew->speed.y += ew->accel.y - kFall;
    ew->speed.z += ew->accel.z;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    // The force is this frame's: left in the record it would add up frame after frame and carry the
    // robot away from the ground it hovers over.
    ew->accel = {0.0f, 0.0f, 0.0f};
    EnemyLandCollision(w, ew);
    DrawRobo(task, true);
}

// Overwrites the horizontal force instead of adding to it, so it must come before anything that
// adds to accel in the same frame.
void ThrustAlong(const TaskWork* w, EnemyWork* ew, float factor) {
    ew->accel.x = hxCos(w->angle.y) * kThrust * factor;
    ew->accel.z = -hxSin(w->angle.y) * kThrust * factor;
}

// Works in two stages: the body yaw turns toward wantedAngle at WBodyRate, then the heading turns
// toward the new body yaw at WHeadingRate, which is usually slower, so the flight path swings
// round behind the gaze.
void TurnBody(TaskWork* w, EnemyWork* ew) {
    Word(ew, WBodyYaw) = AdjustAngle(Word(ew, WBodyYaw), ew->wantedAngle, Word(ew, WBodyRate));
    w->angle.y = AdjustAngle(w->angle.y, Word(ew, WBodyYaw), Word(ew, WHeadingRate));
}

bool Notices(const TaskWork* w) {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || DistSq(p->position, w->position) >= kNoticeRange * kNoticeRange) return false;
    if (CheckPlayerJumpInput(p) != 0) return true;
    const PlayerWork* pw = GetPlayerWork(0);
    if (pw == nullptr) return false;
    const float speed = std::hypot(pw->localSpeed.x, pw->localSpeed.z);
    return speed >= kNoiseSpeed * pw->params.jogSpeed;
}

// Returns true only when player 0 is in view. Otherwise it also steers the idle search by changing
// wantedAngle, and uses userWord as the wander timer, so a caller must not rely on userWord as the
// time since its mode began.
bool SeesAhead(TaskWork* w, EnemyWork* ew) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && std::fabs(p->position.y - w->position.y) < kSightHeight &&
        DistSq(p->position, w->position) < kSightRange * kSightRange &&
        DiffAngleAbs(DirectionTo(w->position, p->position), Word(ew, WBodyYaw)) < kSightAngle)
        return true;
    float& wander = ew->floats0[1];
    if (Notices(w)) {
        w->userWord = 0;
        wander = 90.0f;
        // p cannot be null here, because Notices() returns false without a player.
        ew->wantedAngle = DirectionTo(w->position, p->position);
    } else if (static_cast<float>(w->userWord) > wander) {
        w->userWord = 0;
        // The random wander time also picks the behaviour. A draw of 0.5 gives 95 frames and a new
        // random heading; a draw of 0.9 gives 123, above 120, so the robot keeps circling by 512 a
        // frame, one full turn in 128 frames.
        wander = 60.0f + 70.0f * RandomUnit();
        if (wander < 120.0f) ew->wantedAngle = static_cast<int32_t>(RandomUnit() * 65536.0f);
    }
    if (wander > 120.0f) ew->wantedAngle += 512;
    return false;
}

void PatrolMotion(EnemyWork* ew, int32_t step) {
    Word(ew, WMotionPhase) += step;
    // Swings between motion frames 7 and 9. Callers choose the starting phase to match the frame
    // the previous mode ended on.
    ew->motionFrame = hxSin(Word(ew, WMotionPhase)) + 8.0f;
}

void SetRates(EnemyWork* ew, int32_t body, int32_t heading) {
    Word(ew, WBodyRate) = body;
    Word(ew, WHeadingRate) = heading;
}

void SetRamShape(TaskWork* w, bool on) {
    if (on)
        EnableCollisionShape(w, 1);
    else
        DisableCollisionShape(w, 1);
}

// Two stages: RoboDrowsy marks the slump into the sleeping pose, after which a sine keeps the
// robot nodding. Only noise wakes it, since Notices() is tested and not SeesAhead().
void Doze(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    int32_t& tilt = Word(ew, WTilt);
    if (w->flags & RoboDrowsy) {
        // From upright the slump takes 97 frames: 97 * 68 = 6596 passes the limit and the tilt
        // snaps to -6656.
        tilt -= 68;
        if (tilt < -6588) {
            tilt = -6656;
            // The sine is 0 at half a turn, so the nod starts at tilt -6656 and motion frame 0.5,
            // just where the slump ends, and the pose does not jump.
            Word(ew, WNodPhase) = 0x8000;
            w->flags &= static_cast<uint16_t>(~RoboDrowsy);
        }
        ew->motionFrame = std::fmax(ew->motionFrame - 0.12f, 0.5f);
    } else {
        const float s = hxSin(Word(ew, WNodPhase));
        tilt = static_cast<int32_t>(1456.0f * s) - 6656;
        ew->motionFrame = (s + 1.0f) * 0.5f;
    }
    Word(ew, WNodPhase) += 384;
    Bob(ew) = 0.5f * hxSin(Word(ew, WBobPhase));
    Word(ew, WBobPhase) += 304;
    Lift(ew) = 1.9f;
    Word(ew, WBodyYaw) = AdjustAngle(Word(ew, WBodyYaw), w->angle.y, 128);
    RoboMove(task, ew);
    if (Notices(w)) SetMode(w, ew, kRoboWake);
}

void Wake(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Word(ew, WTilt) = AdjustAngle(Word(ew, WTilt), 0, 176);
    Lift(ew) = std::fmin(Lift(ew) + 0.05f, 2.1f);
    Word(ew, WBobPhase) += 400;
    ew->motionFrame = std::fmin(ew->motionFrame + 0.22f, 9.0f);
    RoboMove(task, ew);
    // Zeroing the counter opens a burst of ten smoky frames: the reset at frame 17 gives paired
    // puffs on frames 17 to 26.
    if (w->userWord % 50 == 0 || w->userWord % 50 == 17) ew->familyByte = 0;
    if (ew->familyByte < 10) {
        ++ew->familyByte;
        PairSmoke(w, ew, g_wakeSmoke, VECTOR{4.1f, -3.7f, 2.0f}, VECTOR{0.0f, -0.8f, 0.6f});
    }
    ExhaustSmoke(w, ew);
    if (w->userWord >= kWakeFrames) {
        SetMode(w, ew, kRoboPatrol);
        // The sine is 1 at a quarter turn, so the patrol motion starts from frame 9, the upper
        // limit of the wake motion.
        Word(ew, WMotionPhase) = 0x4000;
        SetRates(ew, 416, 112);
    }
}

void Patrol(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    const bool seen = SeesAhead(w, ew);
    ThrustAlong(w, ew, 0.02f);
    TurnBody(w, ew);
    PatrolMotion(ew, 768);
    Word(ew, WBobPhase) += 432;
    Bob(ew) = 0.5f * hxSin(Word(ew, WBobPhase));
    RoboMove(task, ew);
    if (seen) {
        SetMode(w, ew, kRoboWaitDrone);
        // Cleared after RoboMove, so this frame still shows the drone on the robot. The drone task
        // runs later in the same step, finds kRoboWaitDrone and starts its rise.
        w->flags &= static_cast<uint16_t>(~RoboDroneDocked);
        SetRates(ew, 416, 176);
    }
}

// Starts a ram when the player is within 60 units. SetMode() must run here so that previousMode
// holds the waiting mode to return to, and the current motion frame is stored for the blend at the
// end.
bool CheckRam(TaskWork* w, EnemyWork* ew) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || DistSq(p->position, w->position) >= kRamRange * kRamRange) return false;
    SetMode(w, ew, kRoboRam);
    w->flags |= RoboBlending | RoboRamming;
    w->subMode = kRoboRamBlendIn;
    ew->blendRatio = 0.0f;
    ew->nextMotionFrame = 23.0f;
    ew->words1[WSavedFrame].f = ew->motionFrame;
    return true;
}

void WaitDrone(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    if (CheckRam(w, ew)) return;
    if (const TaskWork* p = PlayerTaskWorks[0]) ew->wantedAngle = DirectionTo(w->position, p->position);
    TurnBody(w, ew);
    Word(ew, WMotionPhase) += 544;
    Word(ew, WBobPhase) += 432;
    Bob(ew) = 0.5f * hxSin(Word(ew, WBobPhase));
    RoboMove(task, ew);
    // RoboDroneDone stays set until the drone has docked, so a hunt that ends during a ram is not
    // lost: the robot finds the flag once it is waiting again.
    if ((w->flags & RoboDroneDone) && !(w->flags & RoboRamming)) {
        // The position is taken once for the shake; Fetch() follows the drone from then on.
        if (Task* drone = DroneOf(task)) ew->target = drone->work->position;
        SetRates(ew, 1280, 944);
        SetRamShape(w, false);
        SetMode(w, ew, kRoboShake);
    }
}

void Shake(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->wantedAngle = DirectionTo(w->position, ew->target);
    Word(ew, WBodyYaw) = AdjustAngle(Word(ew, WBodyYaw), ew->wantedAngle, 416);
    w->angle.y = AdjustAngle(w->angle.y, Word(ew, WBodyYaw), 176);
    Word(ew, WBodyOffset) = AdjustAngle(Word(ew, WBodyOffset), 0, 256);
    int32_t& tilt = Word(ew, WTilt);
    tilt -= 256;
    // Once past -9984 the tilt is pinned at -10240. From upright that takes 40 of the 60 frames,
    // and the pose is held for the rest.
    if (tilt < -9984) tilt = -10240;
    Word(ew, WBobPhase) += 0x3800;
    ew->motionFrame = std::fmin(ew->motionFrame + 0.09f, 15.0f);
    Lift(ew) = std::fmax(Lift(ew) - 0.04f, 1.5f);
    RoboMove(task, ew);
    if (w->userWord >= kShakeFrames) {
        SetMode(w, ew, kRoboFetch);
        SetRates(ew, 768, 464);
    }
}

void Fetch(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    // If the drone is gone the last known target stays in use.
    if (Task* drone = DroneOf(task)) ew->target = drone->work->position;
    ew->wantedAngle = DirectionTo(w->position, ew->target);
    Word(ew, WBobPhase) += 0x3800;
    ThrustAlong(w, ew, 1.0f);
    TurnBody(w, ew);
    RoboMove(task, ew);
    FetchEffects(w, ew);
    // Only the horizontal distance counts, as the drone hovers at a height of its own.
    if (FlatDist(w->position, ew->target) < kFetchNear) {
        SetMode(w, ew, kRoboBrake);
        SetRates(ew, 416, 160);
    }
}

void Brake(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    int32_t& tilt = Word(ew, WTilt);
    tilt += 1024;
    // Swings from leaning forward to leaning back: from -10240 it takes 18 frames of 1024 to reach
    // 8192, where it is pinned.
    if (tilt > 7168) tilt = 8192;
    Word(ew, WBobPhase) += 1280;
    ew->motionFrame = std::fmax(ew->motionFrame - 0.1f, 8.0f);
    Lift(ew) = std::fmin(Lift(ew) + 0.02f, 2.0f);
    TurnBody(w, ew);
    if (w->userWord >= kBrakeSmokeFrom) {
        PairSmoke(w, ew, g_brakeSmoke, VECTOR{4.1f, -3.9f, 1.7f}, VECTOR{0.0f, -2.4f, 2.4f});
        // Extra drag on top of that in RoboMove, 0.065 in all while the smoke is out. It must be
        // added before RoboMove, which uses up the force.
        ew->accel.x -= 0.025f * ew->speed.x;
        ew->accel.z -= 0.025f * ew->speed.z;
    }
    RoboMove(task, ew);
    if (w->userWord >= kBrakeFrames) {
        SetMode(w, ew, kRoboWaitDock);
        // Phase 0 gives motion frame 8, the lower limit of the braking motion, so the two join
        // without a jump.
        Word(ew, WMotionPhase) = 0;
        // Turns the robot about, half a turn from its last direction to the drone, while it waits.
        ew->wantedAngle += 0x8000;
    }
}

void WaitDock(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Word(ew, WTilt) = std::max(Word(ew, WTilt) - 176, 0);
    Word(ew, WBobPhase) += 1024;
    PatrolMotion(ew, 768);
    TurnBody(w, ew);
    RoboMove(task, ew);
    if (!(w->flags & RoboDroneDocked)) return;
    // Cleared only now that the drone is back; left set, the next WaitDrone() would take the new
    // hunt for finished at once.
    w->flags &= static_cast<uint16_t>(~RoboDroneDone);
    // The dozing check draws first, so the random value is drawn only when the robot cannot see.
    if (!SeesAhead(w, ew) && RandomUnit() > 0.5f) {
        SetMode(w, ew, kRoboDoze);
        w->flags |= RoboDrowsy;
    } else {
        SetMode(w, ew, kRoboPatrol);
    }
}

// Runs the ram through subMode. Blend-in and blend-out end when DrawRobo finishes its blend, the
// other two steps move on by themselves. userWord keeps counting from the start of the ram and is
// not reset between steps.
void Ram(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        ew->target = p->position;
        w->angle.y = AdjustAngle(w->angle.y, DirectionTo(w->position, p->position), 2304);
    }
    if (const CollisionInfo* info = w->collision; info != nullptr && (info->flags & CollisionHitNow)) {
        for (const CollisionHit& h : info->hits) {
            // Only the ram cylinder knocks the player back; a touch on the robot's own sphere is
            // passed over.
            if (h.partnerShape == kCollisionFreeEntry || h.ownShape != 1 || h.partner == nullptr) continue;
            if (h.partner->collision != nullptr && h.partner->collision->kind == 0) {
                KnockPlayerBack(w);
                // One knock a frame is enough, even if several hits were recorded.
                break;
            }
        }
    }
    switch (w->subMode) {
    case kRoboRamBlendIn:
        // Ten blend frames turn the lower body by 20480, about 112 degrees. The blend-out takes
        // the same ten steps back, so the offset ends where it began.
        Word(ew, WBodyOffset) += 2048;
        break;
    case kRoboRamLower:
        SetRamShape(w, true);
        w->flags &= static_cast<uint16_t>(~RoboBlending);
        ew->motionFrame += 0.45f;
        // From frame 23 in steps of 0.45 this takes 14 frames. The target for the blend back is
        // set here, before the blend-out step needs it.
        if (ew->motionFrame > 29.0f) {
            ew->motionFrame = 29.0f;
            ew->nextMotionFrame = ew->words1[WSavedFrame].f;
            w->subMode = kRoboRamCharge;
        }
        break;
    case kRoboRamCharge:
        SetRamShape(w, true);
        w->flags &= static_cast<uint16_t>(~RoboBlending);
        if (w->userWord >= kRamStepEnd) w->subMode = kRoboRamBlendOut;
        break;
    case kRoboRamBlendOut:
        SetRamShape(w, false);
        Word(ew, WBodyOffset) -= 2048;
        w->flags |= RoboBlending;
        break;
    default: {
        w->flags &= static_cast<uint16_t>(~(RoboBlending | RoboRamming));
        const uint8_t back = ew->previousMode;
        // The mode is copied out first because SetMode() overwrites previousMode.
        SetMode(w, ew, back);
        break;
    }
    }
    RoboMove(task, ew);
}

void Explode(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& p = w->position;
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    ScatterDebris(w, 8);
    SpawnRandomAnimal(0, p.x, p.y + 15.0f, p.z);
    // The destructor is run by hand and then unhooked, so deleting the object does not release the
    // drone copy a second time. The caller must not touch the task afterwards.
    RoboDestructor(task);
    task->destructor = nullptr;
    DeleteSetObject(task);
}

// Runs after the mode function, so a hit overrides whatever mode was chosen this frame. The
// explosion follows on the next step, when RoboExec falls through to its default case.
void CheckHit(TaskWork* w, EnemyWork* ew) {
    if (!EnemyCheckHit(w, ew)) return;
    SetMode(w, ew, kRoboDeath);
    w->id = 0;
    w->userByte = 1;
    w->scale.z = kHitSpring;
}

// ---- the drone ----

void DrawDrone(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kDroneVisibleRadius)) return;
    SetCommonTexList();
    SetupLighting(kLightingEnemy);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y + 0x4000);
    hxScale(nullptr, kDrawScale, kDrawScale, kDrawScale);
    LateDrawModel(GetRoboArt()->drone, 0);
    hxPopMatrix1();
    SetupLighting(0);
}

// The drone's height is set directly, not through forces. Close to the player it climbs 1.2 a
// frame, at most 20 above the height where its hunt began, unless it has already made a catch.
// Otherwise it sinks 0.5 a frame toward 30 above the ground, and is lifted to that height at once
// if it is lower. Without ground it keeps its height.
void KeepHeight(TaskWork* w, EnemyWork* ew) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && DistSq(p->position, w->position) < kDroneNear * kDroneNear &&
        !(w->flags & kDroneCaught)) {
        w->position.y = std::fmin(w->position.y + 1.2f, ew->familyFloat + kDroneRiseTop);
        return;
    }
    const LandProbeHit& g = ew->probe.side[kProbeGround];
    const float floor = g.hit ? g.coordinate + kDroneCruise : w->position.y;
    w->position.y = std::fmax(w->position.y - 0.5f, floor);
}

// Horizontal only; KeepHeight() or the current mode looks after y.
void DroneMove(TaskWork* w, EnemyWork* ew) {
    ew->accel.x -= 0.04f * ew->speed.x;
    ew->accel.z -= 0.04f * ew->speed.z;
    ew->speed.x += ew->accel.x;
    ew->speed.z += ew->accel.z;
    w->position.x += ew->speed.x;
    w->position.z += ew->speed.z;
    ew->accel = {0.0f, 0.0f, 0.0f};
}

void DroneThrust(const TaskWork* w, EnemyWork* ew, float factor) {
    ew->accel.x = hxCos(w->angle.y) * kDroneThrust * factor;
    ew->accel.z = -hxSin(w->angle.y) * kDroneThrust * factor;
}

void StartRing(Task* drone, TaskFunc exec) {
    Task* ring = CreateChildTask(kTaskFlagTaskWork, exec, drone);
    if (ring == nullptr) return;
    ring->work->position.y += 1.0f;
}

// In each cycle of 16 calls small rings start at counts 5, 10 and 15, and the sixteenth call
// starts a large ring and, with the counter back at 0, another small one.
void Beam(Task* task, EnemyWork* ew) {
    uint8_t& counter = ew->familyByte;
    if (++counter > 15) {
        StartRing(task, BeamRingExec);
        counter = 0;
    }
    if (counter % 5 == 0) StartRing(task, BeamRingSmallExec);
}

// The partner player's number when either of the drone's shapes touched a player in the last pass.
int32_t CaughtPlayer(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    if (info == nullptr || !(info->flags & CollisionHitNow)) return -1;
    for (const CollisionHit& h : info->hits) {
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        if (h.ownShape > 1 || h.partner->collision->kind != 0) continue;
        // The partner is matched by its task work to find the player number; a match in neither
        // slot lets the search go on.
        for (int32_t n = 0; n < 2; ++n)
            if (PlayerTaskWorks[n] == h.partner) return n;
    }
    return -1;
}

// For the first 60 frames the drone is harmless: it is not registered for collision and old hits
// are cleared, so the first check for a catch cannot pick up a stale one. A catch or 300 frames
// without one ends the hunt, and both tell the robot through RoboDroneDone.
void Hunt(Task* task, EnemyWork* ew, Task* robot) {
    TaskWork* w = task->work;
    if (const TaskWork* p = PlayerTaskWorks[0]) ew->target = p->position;
    EnemyTurnToTarget(w, ew);
    DroneThrust(w, ew, 1.0f);
    KeepHeight(w, ew);
    DroneMove(w, ew);
    EnemyLandCollision(w, ew);
    DrawDrone(task);
    Beam(task, ew);
    // The hits must be read before this frame's collision is registered further down.
    const int32_t caught = w->userWord >= kHuntQuietFrames ? CaughtPlayer(w) : -1;
    PlaySE3DTimed(kDroneHuntSound, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
    if (w->userWord < kHuntQuietFrames) {
        if (w->collision != nullptr) ClearCollisionHits(w);
    } else {
        RegisterCollision(w);
    }
    if (caught >= 0) {
        SetMode(w, ew, kDroneSpin);
        robot->work->flags |= RoboDroneDone;
        w->flags |= kDroneCaught;
        ForcePlayerAction(caught, kHoldAction);
    } else if (w->userWord >= kHuntFrames) {
        SetMode(w, ew, kDroneSpin);
        robot->work->flags |= RoboDroneDone;
    }
}

// One step of the drone, driven partly by the robot's mode. The docked state returns early, so the
// frame count and the child rings stand still until the next launch.
void DroneStep(Task* task, EnemyWork* ew, Task* robot) {
    TaskWork* w = task->work;
    TaskWork* rw = robot->work;
    EnemyWork* rew = GetEnemyWork(robot);
    if (rew == nullptr) return;
    switch (w->mode) {
    case kDroneDocked:
        if (rw->mode == kRoboWaitDrone) {
            w->position = rw->position;
            w->angle.y = Word(rew, WBodyYaw);
            SetMode(w, ew, kDroneRise);
        }
        return;
    case kDroneRise: {
        // The 20 launch frames raise it by 20 * 0.05 = 1 unit; after that it climbs 0.12 a frame
        // to the cruise height.
        if (w->userWord < kRiseSmokeFrames) {
            LaunchSmokeRing(w);
            w->position.y += 0.05f;
        } else {
            EnemyProbeLand(w, ew);
            const LandProbeHit& g = ew->probe.side[kProbeGround];
            // Over no ground at all it hunts from where it is rather than rising for ever.
            if (g.hit && w->position.y < g.coordinate + kDroneCruise) {
                w->position.y += 0.12f;
                Puff(Thruster, VECTOR{w->position.x, w->position.y + 1.0f, w->position.z},
                     VECTOR{0.0f, -0.5f, 0.0f});
            } else {
                SetMode(w, ew, kDroneHunt);
                if (w->collision != nullptr) ClearCollisionHits(w);
                // Remembered as the base for the climb limit in KeepHeight().
                ew->familyFloat = w->position.y;
            }
        }
        DrawDrone(task);
        break;
    }
    case kDroneHunt:
        Hunt(task, ew, robot);
        break;
    case kDroneSpin:
        w->angle.y -= 1024;
        ew->accel.x -= 0.05f * ew->speed.x;
        ew->accel.z -= 0.05f * ew->speed.z;
        KeepHeight(w, ew);
        DroneMove(w, ew);
        EnemyLandCollision(w, ew);
        DrawDrone(task);
        PlaySE3DTimed(kDroneSpinSound, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        RegisterCollision(w);
        // It spins in place until the robot has braked and is waiting, then heads home.
        if (rw->mode == kRoboWaitDock) {
            SetMode(w, ew, kDroneReturn);
            ew->target = rw->position;
        }
        break;
    case kDroneReturn:
        ew->target = rw->position;
        KeepHeight(w, ew);
        EnemyTurnToTarget(w, ew);
        // Half the thrust within 20 units, so that it does not overshoot: the top speed falls from
        // 0.5 to 0.25 units a frame.
        DroneThrust(w, ew, FlatDist(w->position, rw->position) < 20.0f ? 0.2f : 0.4f);
        DroneMove(w, ew);
        EnemyLandCollision(w, ew);
        DrawDrone(task);
        if (FlatDist(w->position, rw->position) < 10.0f) {
            SetMode(w, ew, kDroneDock);
            ew->wantedAngle = Word(rew, WBodyYaw);
        }
        break;
    case kDroneDock: {
        w->angle.y = AdjustAngle(w->angle.y, Word(rew, WBodyYaw), 512);
        // Closes a tenth of the remaining gap each frame, so it slows as it nears and follows a
        // robot that drifts.
        w->position.x += (rw->position.x - w->position.x) * 0.1f;
        w->position.z += (rw->position.z - w->position.z) * 0.1f;
        // The seat includes the robot's bob, to match the height at which the robot is drawn.
        const float seat = rw->position.y + Bob(rew);
        if (w->position.y < seat) {
            w->position.y += 0.07f;
        } else if (w->position.y - seat < 1.0f) {
            w->position.y -= 0.03f;
            LaunchSmokeRing(w);
        } else {
            w->position.y -= 0.07f;
        }
        EnemyLandCollision(w, ew);
        DrawDrone(task);
        const VECTOR at = {rw->position.x, seat, rw->position.z};
        // Docked once within half a unit. From here the robot draws the drone itself, and the
        // robot's WaitDock() sees the flag on its next step.
        if (DistSq(w->position, at) < 0.25f) {
            SetMode(w, ew, kDroneDocked);
            w->flags &= static_cast<uint16_t>(~kDroneCaught);
            rw->flags |= RoboDroneDocked;
            PlaySE3D(kDockSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
        }
        break;
    }
    default:
        return;
    }
    EnemySaveLastPosition(w, ew);
    ++w->userWord;
    RunChildTasks(task);
}

// ---- the rings ----

struct RingKind {
    float sink, scale, growth;
    int32_t fadeAge;
    float red, green, blue;
    bool large;
};
// A ring loses 0.1 alpha a frame after fadeAge and ends below 0, about 16 frames later. The large
// one lives some 116 frames and sinks about 29 units, the small one some 40 frames and 28 units,
// so both cover nearly the cruise height.
constexpr RingKind kLargeRing = {0.25f, 0.6f, 0.007f, 100, 1.0f, 1.0f, 1.0f, true};
constexpr RingKind kSmallRing = {0.7f, 0.56f, 0.018f, 24, 0.4f, 0.4f, 1.0f, false};
// Starting above 1 delays the visible fade: DrawRing limits alpha to 1, so the first five steps of
// the fade do not show.
constexpr float kRingAlpha = 1.5f, kRingFade = 0.1f;

void DrawRing(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kRingVisibleRadius)) return;
    // A display function gets only the task, so the kind is read back from the exec function.
    const RingKind& k = task->exec == BeamRingExec ? kLargeRing : kSmallRing;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(std::fmin(w->user0.f, 1.0f), k.red, k.green, k.blue);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    LateDrawObject(k.large ? GetRoboArt()->ringLarge : GetRoboArt()->ringSmall, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(1, kBlendAlpha);
}

void RingStep(Task* task, const RingKind& k) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->scale.x = k.scale;
        w->user0.f = kRingAlpha;
        task->display = DrawRing;
    }
    // Rings follow the drone sideways but sink on their own, which keeps the column under a moving
    // drone.
    if (task->parent != nullptr && task->parent->work != nullptr) {
        w->position.x = task->parent->work->position.x;
        w->position.z = task->parent->work->position.z;
    }
    w->position.y -= k.sink;
    w->scale.x += k.growth;
    if (w->userWord++ >= k.fadeAge) w->user0.f -= kRingFade;
    if (w->user0.f < 0.0f) {
        DestroyTask(task);
        // The task no longer exists here, so it must not be drawn.
        return;
    }
    DrawRing(task);
}

} // namespace

void RoboLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kRobotShapes, 2, kKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    // The placed scale.x is a setting, not a size: zero or more starts asleep, a negative value on
    // patrol. It has to be read before scale is overwritten further down.
    const uint8_t start = w->scale.x >= 0.0f ? kRoboDoze : kRoboPatrol;
    w->position.y += 0.001f;
    ANGLE3 slope{};
    const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
    if (g != kNoGround) {
        w->position.y = g + kPlacedAbove;
        w->angle.x = slope.x;
        w->angle.z = slope.z;
    }
    ew->flags |= EnemyKeepLedge | EnemyShadow;
    ew->turnStep = 224;
    // Doze() replaces this at once, but Patrol() leaves the lift alone, so a robot that starts on
    // patrol hovers around 57 units up until later modes bring the lift down.
    Lift(ew) = 5.0f;
    ew->wantedAngle = w->angle.y;
    ew->motionFrame = 0.0f;
    ew->motion = ew->nextMotion = GetRoboArt()->body;
    ew->probeOffset = {0.0f, -5.0f, 0.0f};
    ew->headHeight = 15.0f;
    ew->wallRadius = 15.0f;
    ew->footOffset = -3.0f;
    ew->wallRestitution = 1.0f;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    Word(ew, WBodyYaw) = w->angle.y;
    Word(ew, WBodyOffset) = 0;
    ew->floats0[1] = 0.0f;
    SetRates(ew, 416, 112);
    w->scale = {1.0f, 1.0f, 0.0f};
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    EnemyProbeLand(w, ew);
    w->flags = static_cast<uint16_t>((w->flags | RoboDroneDocked | RoboCollide) &
                                     ~(RoboDroneDone | RoboRamming | RoboBlending));
    w->mode = start;
    // The docked drone drawn on the robot: a copy of its model whose fourth material takes texture 19.
    const MODEL* drone = GetRoboArt()->drone;
    const size_t materials = drone->materialCount;
    // Model and materials share one block, so a single GameFree() releases both.
    auto* copy = static_cast<MODEL*>(GameMalloc(sizeof(MODEL) + materials * sizeof(MATERIAL)));
    if (copy != nullptr) {
        *copy = *drone;
        // The copied pointer still refers to the shared material table; without this the texture
        // change would alter the drone for every robot.
        copy->materials = reinterpret_cast<MATERIAL*>(copy + 1);
        std::memcpy(copy->materials, drone->materials, materials * sizeof(MATERIAL));
        if (materials > kCopyMaterial) copy->materials[kCopyMaterial].texture = kDroneTextures[3];
    }
    w->user0.p = copy;
    task->exec = RoboExec;
    task->display = RoboDisplay;
    task->destructor = RoboDestructor;
    CreateChildTask(kTaskFlagTaskWork, RoboDroneLoad, task);
}

// Mode function first, then the hit check, collision and children. Explode() and the range check
// end the step early, since the task may be gone by then.
void RoboExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    const VECTOR& at = w->position;
    switch (w->mode) {
    case kRoboDoze:
        PlaySE3DTimed(kDozeSound, task, 1, 0, 1, at.x, at.y, at.z);
        Doze(task, ew);
        break;
    case kRoboWake:
        PlaySE3DTimed(kWakeSound, task, 1, 0, 1, at.x, at.y, at.z);
        Wake(task, ew);
        break;
    case kRoboPatrol:
        Patrol(task, ew);
        break;
    case kRoboWaitDrone:
        WaitDrone(task, ew);
        break;
    case kRoboShake:
        Shake(task, ew);
        break;
    case kRoboFetch:
        PlaySE3DTimed(kFetchSound, task, 1, 0, 1, at.x, at.y, at.z);
        Fetch(task, ew);
        break;
    case kRoboBrake:
        Brake(task, ew);
        break;
    case kRoboWaitDock:
        WaitDock(task, ew);
        break;
    case kRoboRam:
        Ram(task, ew);
        break;
    case kRoboFall:
        RoboMove(task, ew);
        SetMode(w, ew, kRoboDeath);
        break;
    default:
        Explode(task);
        return;
    }
    CheckHit(w, ew);
    EnemySaveLastPosition(w, ew);
    ++w->userWord;
    if (w->flags & RoboCollide) RegisterCollision(w);
    RunChildTasks(task);
}

void RoboDisplay(Task* task) {
    DrawRobo(task, false);
}

void RoboDestructor(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    // Cleared so that a second call does not free the same block again.
    task->work->user0.p = nullptr;
}

void RoboDroneLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kDroneShapes, 2, kKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->turnStep = 512;
    ew->familyFloat2 = 5.0f; // the lift
    ew->flags |= EnemyKeepLedge | EnemyShadow;
    ew->headHeight = 5.0f;
    ew->wallRadius = 10.0f;
    ew->stepDown = 50.0f;
    ew->wallRestitution = 1.0f;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    ANGLE3 slope{};
    const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
    if (g != kNoGround) {
        w->position.y = g + kDronePlacedAbove;
        w->angle.x = slope.x;
        w->angle.z = slope.z;
    }
    ew->familyFloat = w->position.y;
    w->flags |= RoboCollide;
    w->mode = kDroneDocked;
    task->exec = RoboDroneExec;
    task->display = RoboDroneDisplay;
    task->destructor = nullptr;
}

void RoboDroneExec(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || task->parent == nullptr) return;
    DroneStep(task, ew, task->parent);
}

void RoboDroneDisplay(Task* task) {
    // While docked the drone is drawn as part of the robot, so drawing it here too would show it
    // twice.
    if (task->work->mode != kDroneDocked) DrawDrone(task);
}

void BeamRingExec(Task* task) {
    RingStep(task, kLargeRing);
}

void BeamRingSmallExec(Task* task) {
    RingStep(task, kSmallRing);
}
