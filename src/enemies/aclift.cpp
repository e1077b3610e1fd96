/*
 * Runs a three-level chain of tasks: a lift opens, raises a robot and releases it, the robot flies
 * a fixed series of modes, and its two pods home in on the player and burst. Parents step before
 * their children, and the levels talk through work flags: the lift sets AcRobotLaunch on the
 * robot, and the robot sets AcRobotAttack, which its pods wait for. Each work's mode selects the
 * step and userWord counts frames within it; SetMode clears the counter and the exec increments it
 * afterwards, so a mode entered that way first sees 1.
 */
#include "enemies/aclift.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/robotenemyart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kLiftKind = 4, kRobotKind = 3, kPodKind = 3;
// Squared distances, compared without a square root: 2000 units for the range check and 1000 for
// launching a robot.
constexpr float kRangeOutSq = 4000000.0f;
constexpr float kLaunchRangeSq = 1000.0f * 1000.0f;
// Door and platform each need about 100 frames for their full travel: 45 / 0.45 and 40 / 0.4.
constexpr float kDoorOpen = 45.0f, kDoorStep = 0.45f;
constexpr float kPlatformDown = -40.0f, kPlatformStep = 0.4f;
// The two heights must agree with the platform travel: the robot starts 21 below the lift, rises
// 40 with the platform and ends 19 above it, which is where launch mode places it. Changing one
// alone makes the robot jump when launch mode begins.
constexpr float kRobotBelow = 21.0f, kRobotAbove = 19.0f;
constexpr int32_t kJoltFrames = 15, kJoltPhaseStep = 29952;
constexpr float kJolt = 0.4f;
constexpr int32_t kLaunchFrame = 5, kLaunchModeFrames = 60;
constexpr uint16_t kLiftRobotAboard = 0x100;
constexpr uint32_t kLampAboard = 3, kLampEmpty = 8;
constexpr int32_t kLightingEnemy = 6;
constexpr int32_t kBlendSource = 8, kBlendLight = 7, kBlendAdd = 10, kBlendAlpha = 6;
constexpr float kRobotVisibleRadius = 30.0f, kPodVisibleRadius = 15.0f;
constexpr float kHitSpring = 0.35f;
constexpr int32_t kTakeOffSound = 861, kPodSound = 862;
constexpr int32_t kLiftOffPitch = 1536; // nose up
constexpr int32_t kDiveAim = 5461;      // 30 degrees
constexpr float kDiveFloor = 150.0f, kRollAwayCeiling = 235.0f;
constexpr float kBurstStart = 5.0f, kBurstTop = 50.0f, kBurstFade = 0.05f;
constexpr float kPodPoint[3] = {4.395678f, -14.181034f, 25.476711f};
constexpr uint8_t kMarkerFollow = 0x1, kMarkerTilt = 0x2;

// Knock-back.
constexpr float kKnockForward = 3.5f, kKnockUp = 1.8f, kKnockRaise = 1.0f;
constexpr int32_t kKnockFrames = 60;

// Shape 0 is the platform and shapes 1 and 2 are the two doors. UpdateLiftShapes overwrites the
// offsets that move, so the y of shape 0 and the z of the others hold only until its first call.
const CollisionShape kLiftShapes[3] = {
    {0, ShapeBox, 0x71, 0xE0, 0, {0.0f, -6.0f, 0.0f}, 45.0f, 5.0f, 32.5f, 0, {0, 0, 0}},
    {0, ShapeBox, 0x71, 0xE0, 0, {0.0f, -1.0f, -22.75f}, 45.0f, 1.0f, 24.25f, 0, {0, 0, 0}},
    {0, ShapeBox, 0x71, 0xE0, 0, {0.0f, -1.0f, 22.75f}, 45.0f, 1.0f, 24.25f, 0, {0, 0, 0}},
};
const CollisionShape kRobotShapes[4] = {
    {0, ShapeSphere, 0x17, 0x29, ShapeDamageable, {12.0f, 1.0f, 0.0f}, 5.0f, 0, 0, 0, {0, 0, 0}},
    {0, ShapeCapsule, 0x17, 0x20, ShapeDamageable, {-1.0f, 1.0f, 1.0f}, 9.0f, 3.5f, 0, 0, {0, 0, 0x4000}},
    {0, ShapeCapsule, 0x17, 0x28, ShapeDamageable, {-2.0f, -4.0f, 14.0f}, 5.0f, 8.0f, 0, 0, {0, 0, 0x4000}},
    {0, ShapeCapsule, 0x17, 0x28, ShapeDamageable, {-2.0f, -4.0f, -14.0f}, 5.0f, 8.0f, 0, 0, {0, 0, 0x4000}},
};
// Shape 0 is the pod's body in flight. Shape 1 starts disabled and becomes the blast: PodFly swaps
// the two on impact and PodBurst then grows the radius of shape 1.
const CollisionShape kPodShapes[2] = {
    {0, ShapeSphere, 0x70, 0xE0, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 10.0f, 0, 0, 0, {0, 0, 0}},
    {0,
     ShapeSphere,
     0x70,
     0x22,
     ShapeDamageable | ShapeDisabled,
     {0.0f, 0.0f, 0.0f},
     5.0f,
     0,
     0,
     0,
     {0, 0, 0}},
};

// Lift TaskWork: userWord the counter; scale.z parameter 2. Its work3 is not used: the door offset,
// platform height, jolt and jolt phase live in user0 (door), user1 (platform) and the scale x and y
// (jolt and phase) once the placement's first two parameters are read (they are not used).
float& Door(TaskWork* w) {
    return w->user0.f;
}
float& Platform(TaskWork* w) {
    return w->user1.f;
}
float& Jolt(TaskWork* w) {
    return w->scale.x;
}
int32_t JoltPhase(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.y);
}

// Robot EnemyWork: accel.x the thrust; floats0 the bob height, wobble and engine glow; words1 below.
enum : int32_t { WPitch = 0, WRoll = 1, WRollSpeed = 2, WBobPhase = 3 };

float& Thrust(EnemyWork* ew) {
    return ew->accel.x;
}
int32_t& Word(EnemyWork* ew, int32_t n) {
    return ew->words1[n].i;
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Lift callers pass null for ew because the lift has no EnemyWork, and then no previous mode is
// recorded.
void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    if (ew != nullptr) ew->previousMode = w->mode;
    w->mode = mode;
    w->userWord = 0;
}

Task* RobotOf(Task* lift) {
    // Both functions are tested because a new robot keeps AcRobotInit as its exec until its first
    // run.
    for (Task* c = lift->child; c != nullptr; c = c->next)
        if (c->exec == AcRobotExec || c->exec == AcRobotInit) return c;
    return nullptr;
}

// A point of the robot's frame (heading, pitch about Z, roll about X) in the world.
VECTOR RobotPoint(const TaskWork* w, VECTOR local, bool direction) {
    VECTOR out = local;
    hxPushCurrentMatrix();
    // Starting from a unit matrix gives a result in world space, whatever matrix the caller had
    // current. The rotation order matches DrawRobot's, so points found here turn with the drawn
    // model.
    hxUnitMatrix(nullptr);
    if (!direction) hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    if (direction)
        hxTransformVector(nullptr, &local, &out);
    else
        hxTransformPoint(nullptr, &local, &out);
    hxPopMatrix1();
    return out;
}

// The robot's drawing frame keeps its pitch and roll in the EnemyWork; a view of its work with them as
// angles z and x.
TaskWork RobotFrame(const TaskWork* w, EnemyWork* ew) {
    TaskWork f = *w;
    f.angle.z = Word(ew, WPitch);
    f.angle.x = Word(ew, WRoll);
    return f;
}

// ---- the lift ----

void UpdateLiftShapes(TaskWork* w) {
    // Has to run after the lift has moved and before its collision is registered, or the player
    // would stand on last frame's boxes. The door boxes sit at z -16.25 and +16.25 when shut and
    // at -61.25 and +61.25 when fully open. The launch jolt is left out, so it shows in the
    // drawing and the robot's height but not in the boxes.
    CollisionInfo* info = w->collision;
    if (info == nullptr) return;
    info->shapes[0].offset.y = Platform(w) - 5.0f;
    info->shapes[1].offset.z = -(Door(w) + 16.25f);
    info->shapes[2].offset.z = Door(w) + 16.25f;
}

void LiftWait(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    // One robot at a time: the aboard flag blocks a second launch while one rides, and the child
    // test blocks it while an earlier robot is still flying.
    if ((w->flags & kLiftRobotAboard) || task->child != nullptr || p == nullptr) return;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    if (dx * dx + dy * dy + dz * dz >= kLaunchRangeSq) return;
    Task* robot = CreateChildTask(kTaskFlagTaskWork, AcRobotInit, task);
    if (robot == nullptr) return;
    const float choice = w->scale.z;
    // The placement's third parameter picks the flight, which Climb later reads from subMode: 5
    // gives flight 1 (loop right), 0 gives flight 0 (loop left) and -10 gives flight 2 (climb
    // away). Flight 2 also faces the opposite way from the other two.
    const uint8_t flight = choice > 0.0f ? 1 : (choice > -10.0f ? 0 : 2);
    // The robot's init runs later, from RunChildTasks, so the height and heading set here are in
    // place when it copies its heading and sets its home position.
    robot->work->position.y = w->position.y - kRobotBelow;
    robot->work->angle = {0, w->angle.y + (flight == 2 ? 0x4000 : -0x4000), 0};
    robot->work->subMode = flight;
    w->flags |= kLiftRobotAboard;
    SetMode(w, nullptr, kAcLiftOpenMode);
}

void LiftStep(Task* task) {
    TaskWork* w = task->work;
    Task* robot = RobotOf(task);
    switch (w->mode) {
    case kAcLiftWaitMode:
        LiftWait(task);
        break;
    case kAcLiftOpenMode:
        Door(w) += kDoorStep;
        if (Door(w) > kDoorOpen) {
            Door(w) = kDoorOpen;
            SetMode(w, nullptr, kAcLiftRaiseMode);
        }
        break;
    case kAcLiftRaiseMode:
        Platform(w) += kPlatformStep;
        // The robot gets the same step as the platform, so it stays 19 units above it all the way
        // up.
        if (robot != nullptr && (w->flags & kLiftRobotAboard)) robot->work->position.y += kPlatformStep;
        if (Platform(w) >= 0.0f) {
            Platform(w) = 0.0f;
            SetMode(w, nullptr, kAcLiftLaunchMode);
        }
        break;
    case kAcLiftLaunchMode:
        if (w->userWord < kJoltFrames) {
            // The phase moves about 165 degrees a frame, so the shake swings back and forth
            // quickly: from phase 0 the first offsets are 0, about 0.11, then about -0.21. Masking
            // to 16 bits keeps the phase exact in the float that stores it.
            Jolt(w) = kJolt * hxSin(JoltPhase(w));
            w->scale.y = static_cast<float>((JoltPhase(w) + kJoltPhaseStep) & 0xFFFF);
        } else {
            Jolt(w) = 0.0f;
        }
        if (robot != nullptr && (w->flags & kLiftRobotAboard)) {
            robot->work->position.y = w->position.y + kRobotAbove + Jolt(w);
            // From frame 5 the robot is told to go and the lift stops steering its height. The
            // order matters: the flag is cleared only after the launch request is set, while the
            // platform shakes on until frame 15.
            if (w->userWord >= kLaunchFrame) {
                robot->work->flags |= AcRobotLaunch;
                w->flags &= static_cast<uint16_t>(~kLiftRobotAboard);
            }
        } else if (w->userWord >= kLaunchFrame) {
            w->flags &= static_cast<uint16_t>(~kLiftRobotAboard);
        }
        // The raised platform is held until frame 60 before it sinks.
        if (w->userWord >= kLaunchModeFrames) SetMode(w, nullptr, kAcLiftLowerMode);
        break;
    case kAcLiftLowerMode:
        Platform(w) -= kPlatformStep;
        if (Platform(w) < kPlatformDown) {
            Platform(w) = kPlatformDown;
            SetMode(w, nullptr, kAcLiftCloseMode);
        }
        break;
    default:
        Door(w) -= kDoorStep;
        if (Door(w) < 0.0f) {
            Door(w) = 0.0f;
            SetMode(w, nullptr, kAcLiftWaitMode);
        }
        break;
    }
}

// ---- the robot ----

void Fly(TaskWork* w, EnemyWork* ew) {
    // Heading 0 points along +x and 0x4000 along -z, hence the minus on z. Thrust loses a tenth
    // after each move, so a robot that stops calling PushThrust coasts to a halt.
    const float t = Thrust(ew);
    const int32_t pitch = Word(ew, WPitch);
    ew->speed = {hxCos(pitch) * t * hxCos(w->angle.y), hxSin(pitch) * t,
                 -hxCos(pitch) * t * hxSin(w->angle.y)};
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    Thrust(ew) = t * 0.9f;
}

// Called before Fly, whose decay balances the push: once a step moves 5.0, thrust falls to 4.5 and
// the next push brings it back to 5.0. From a standing start the speed therefore settles near 5
// units a frame, below both limits in use, 6 and 8.
void PushThrust(EnemyWork* ew, float below) {
    if (Thrust(ew) < below) Thrust(ew) += 0.5f;
}

// Takes the first hit partner whose collision kind is 0 as the player. Contact without damage
// throws the player back and leaves the robot as it was. Damage switches to explode mode, which is
// acted on in the next exec, so this frame's drawing still happens.
void CheckRobotHit(TaskWork* w, EnemyWork* ew) {
    CollisionInfo* info = w->collision;
    if (info == nullptr || !(info->flags & CollisionHitNow)) return;
    const CollisionHit* player = nullptr;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = info->hits[i];
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        if (h.partner->collision->kind == 0) {
            player = &h;
            break;
        }
    }
    if (!(w->flags & CollisionWorkDamaged)) {
        if (player != nullptr) KnockPlayerBack(w);
        return;
    }
    SetMode(w, ew, kAcRobotExplodeMode);
    w->scale.z = kHitSpring;
    if (player != nullptr) {
        const CollisionInfo* pc = player->partner->collision;
        // The partner's shape index is checked against its shape count before it is used, as the
        // index comes from the stored hit.
        const bool knocksUp = player->partnerShape < pc->shapeCount &&
                              (pc->shapes[player->partnerShape].flags & ShapeKnocksUp) != 0;
        if (knocksUp) {
            ew->speed.y = 0.7f;
        } else {
            SetPlayerVelocity(0, 0.0f, 2.0f, 0.0f);
            // Without this flag Register skips the robot, so it cannot be hit again in the frame
            // before it explodes.
            w->flags &= static_cast<uint16_t>(~AcRobotCollide);
        }
    }
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
}

void LiftDust(const TaskWork* w) {
    static SpriteEffectParams dust = {1.2f, 0.05f, 0.4f, 0.06f, 0.01f, {}, {}, 0.6f, 0.8f, 0.8f, 0.8f};
    // A random start angle with steps of 0x5555, a third of a circle, spreads three puffs evenly
    // in a ring of radius 6, 20 units below the robot. The static parameters keep their sizes and
    // colours; position and velocity are rewritten for each puff.
    const int32_t start = static_cast<int32_t>(RandomUnit() * 65536.0f);
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t a = start + i * 0x5555;
        dust.position = {w->position.x + hxCos(a) * 6.0f, w->position.y - 20.0f,
                         w->position.z - hxSin(a) * 6.0f};
        dust.velocity = {hxCos(a) * 1.2f, 0.1f, -hxSin(a) * 1.2f};
        CreateSmokeAdditiveEx(&dust);
    }
}

// One pod in flight or later is enough to stop both being drawn on the robot. The comparison
// relies on the flying mode and those after it having values no lower than kAcPodFlyMode.
bool PodsFired(const Task* robot) {
    for (const Task* c = robot->child; c != nullptr; c = c->next)
        if (c->work != nullptr && c->work->mode >= kAcPodFlyMode) return true;
    return false;
}

void DrawRobot(Task* task, bool step) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    // Only the exec's call passes step as true, so redrawing through RobotDisplay does not advance
    // the squash spring a second time.
    if (step) EnemySquashSpring(w, ew);
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kRobotVisibleRadius)) return;
    const AcLiftArt* art = GetAcLiftArt();
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + ew->floats0[0], w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, Word(ew, WPitch));
    hxRotateX(nullptr, Word(ew, WRoll));
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    if (!PodsFired(task)) {
        for (float side : {-1.0f, 1.0f}) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, kPodPoint[0] * 0.5f, kPodPoint[1] * 0.3f, side * kPodPoint[2] * 0.55f);
            hxRotateY(nullptr, 0x8000);
            DrawObject(art->pod);
            hxPopMatrix1();
        }
    }
    hxPushCurrentMatrix();
    hxRotateY(nullptr, 0x8000);
    DrawObject(art->robot);
    hxPopMatrix1();
    SetupLighting(0);
    // The two lamps, blinking.
    const float blink = 0.5f * hxSin(static_cast<int32_t>(w->userByte) * 512) + 0.5f;
    SetBlendMode(0, kBlendLight);
    SetBlendMode(1, kBlendAdd);
    for (int32_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? 1.0f : -1.0f;
        if (i == 0)
            SetMaterialARGB(blink, 1.0f, 0.3f, 0.3f);
        else
            SetMaterialARGB(blink, 0.3f, 1.0f, 0.3f);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 21.05194f * 0.5f, -23.085514f * 0.1f, side * 34.323315f * 0.5f);
        LateDrawObject(art->lampLight, kLatePlain);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    ResetMaterialColor();
    // The lamps changed the global blend modes, so both are put back before the early return below
    // can leave the function.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
    const float glow = ew->floats0[2];
    if (glow <= 0.0f || GetPendingLogicSteps() != 0) return;
    static SpriteEffectParams jet = {1.0f, 0.05f, 1.0f, 0.06f, 0.0f, {}, {}, 1.0f, 1.0f, 0.6f, 0.3f};
    const TaskWork frame = RobotFrame(w, ew);
    for (float side : {-14.0f, 14.0f}) {
        jet.scale = glow;
        // Both jets leave from behind the robot at z -14 and 14; the velocity is transformed as a
        // direction, without the robot's position, so it points backwards along the body.
        jet.position = RobotPoint(&frame, VECTOR{-10.5f, -4.0f, side}, false);
        jet.velocity = RobotPoint(&frame, VECTOR{-0.6f, 0.0f, 0.0f}, true);
        CreateGlowParticleEx(&jet);
    }
}

void RobotDisplay(Task* task) {
    DrawRobot(task, false);
}

// Only Ride and Dive call this, so the other flight modes do not register the robot's shapes.
void Register(TaskWork* w) {
    if (w->flags & AcRobotCollide) RegisterCollision(w);
}

void Ride(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    CheckRobotHit(w, ew);
    DrawRobot(task, true);
    // CheckRobotHit may just have chosen explode mode, so the mode is tested again before a launch
    // request is allowed to replace it.
    if (w->mode == kAcRobotRideMode && (w->flags & AcRobotLaunch)) {
        SetMode(w, ew, kAcRobotLiftOffMode);
        w->flags &= static_cast<uint16_t>(~AcRobotLaunch);
    }
    Register(w);
}

void LiftOff(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), kLiftOffPitch, 36);
    ew->floats0[0] = hxSin(Word(ew, WBobPhase)) * ew->floats0[2] * 0.2f;
    // 0x6500 is about 142 degrees, so the bob changes sign on most frames and looks like a
    // shudder; its height grows with the engine glow.
    Word(ew, WBobPhase) += 0x6500;
    ew->floats0[2] = std::fmin(ew->floats0[2] + 0.02f, 2.0f);
    Fly(w, ew);
    CheckRobotHit(w, ew);
    DrawRobot(task, true);
    if (w->userWord == 10) PlaySE3D(kTakeOffSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
    // After 30 frames the glow is set to its maximum of 2, and Climb starts with a wobble of 0.3.
    // The mode test keeps a hit found above from being overwritten.
    if (w->mode == kAcRobotLiftOffMode && w->userWord > 30) {
        ew->floats0[2] = 2.0f;
        ew->floats0[1] = 0.3f;
        SetMode(w, ew, kAcRobotClimbMode);
    }
}

void Climb(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 0, 16);
    const int32_t frames = w->subMode == 2 ? 10 : 30;
    // The next mode is chosen before CheckRobotHit below, so a hit in the same frame wins and the
    // robot explodes. Values of subMode above 2 are treated as 2 to stay inside the table.
    if (w->userWord > frames) {
        static constexpr uint8_t kNext[3] = {kAcRobotLoopLeftMode, kAcRobotLoopRightMode,
                                             kAcRobotClimbAwayMode};
        SetMode(w, ew, kNext[w->subMode > 2 ? 2 : w->subMode]);
    }
    PushThrust(ew, 8.0f);
    ew->floats0[0] = hxSin(Word(ew, WBobPhase)) * ew->floats0[1];
    Word(ew, WBobPhase) += 0x6500;
    // The wobble fades by 0.003 a frame: after a climb of about 30 frames some 0.21 of the initial
    // 0.3 is left.
    if (ew->floats0[1] > 0.0f) ew->floats0[1] -= 0.003f;
    Fly(w, ew);
    CheckRobotHit(w, ew);
    DrawRobot(task, true);
    LiftDust(w);
}

void Loop(Task* task, EnemyWork* ew, int32_t side) {
    TaskWork* w = task->work;
    // Side is -1 or 1 and mirrors both bank and turn. The heading holds for 50 frames, then turns
    // 136 a frame for 100 frames and 227 a frame for 102, which makes 36754 units or about 202
    // degrees. The robot thus comes round to face roughly back the way it flew before diving.
    const int32_t t = w->userWord;
    if (t <= 50) {
        Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 2048, 32);
    } else if (t <= 150) {
        Word(ew, WRoll) = AdjustAngle(Word(ew, WRoll), -10240 * side, 32);
        Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 2048, 16);
        w->angle.y += 136 * side;
    } else {
        Word(ew, WRoll) = AdjustAngle(Word(ew, WRoll), -10240 * side, 32);
        Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 0, 32);
        w->angle.y += 227 * side;
    }
    PushThrust(ew, 6.0f);
    Fly(w, ew);
    DrawRobot(task, true);
    if (t > 251) SetMode(w, ew, kAcRobotDiveMode);
}

// This mode has no exit of its own; the robot flies on until the range check in AcRobotExec stops
// it being stepped.
void ClimbAway(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), 2048, 32);
    PushThrust(ew, 8.0f);
    Fly(w, ew);
    DrawRobot(task, true);
}

void Dive(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    if (PlayerTaskWorks[0] != nullptr) ew->target = PlayerTaskWorks[0]->position;
    const int32_t d = EnemyTurnToTarget(w, ew);
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), -512, 16);
    PushThrust(ew, 6.0f);
    // Once the player is within 30 degrees of the nose the attack flag releases the pods. If the
    // robot first sinks below 150 units above its home it breaks off without the flag, and the
    // pods stay unfired. Either way the mode changes before CheckRobotHit, so a hit takes
    // precedence.
    if (d < kDiveAim) {
        SetMode(w, ew, kAcRobotRollAwayMode);
        w->flags |= AcRobotAttack;
    } else if (w->position.y < ew->home.y + kDiveFloor) {
        SetMode(w, ew, kAcRobotRollAwayMode);
    }
    Fly(w, ew);
    CheckRobotHit(w, ew);
    DrawRobot(task, true);
    Register(w);
}

void RollAway(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    // The robot first turns to heading 0 and starts rolling only when it is exactly there. The
    // roll speed grows by 16 a frame to 384, reached after 24 frames from rest, when a full turn
    // takes about 171 frames.
    w->angle.y = AdjustAngle(w->angle.y, 0, 96);
    if ((w->angle.y & 0xFFFF) == 0) {
        Word(ew, WRollSpeed) = Word(ew, WRollSpeed) + 16 > 384 ? 384 : Word(ew, WRollSpeed) + 16;
        Word(ew, WRoll) += Word(ew, WRollSpeed);
    }
    // The ceiling is an absolute height, not one measured from the robot's home: below 235 the
    // nose is raised, above it the robot levels out.
    Word(ew, WPitch) = AdjustAngle(Word(ew, WPitch), w->position.y < kRollAwayCeiling ? 2048 : 0, 32);
    PushThrust(ew, 8.0f);
    Fly(w, ew);
    DrawRobot(task, true);
}

void ExplodeRobot(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& p = w->position;
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    BreakIntoPieces(w, GetAcLiftArt()->robotPieces, nullptr);
    ScatterDebris(w, 8);
    SpawnRandomAnimal(3, p.x, p.y + 15.0f, p.z);
    EnemyDestroyTask(task);
}

// ---- the pods ----

VECTOR PodPoint(const Task* robot, int32_t side) {
    TaskWork* rw = robot->work;
    EnemyWork* rew = GetEnemyWork(robot);
    const TaskWork frame = rew != nullptr ? RobotFrame(rw, rew) : *rw;
    const float z = side == 0 ? -kPodPoint[2] : kPodPoint[2];
    return RobotPoint(&frame, VECTOR{kPodPoint[0], kPodPoint[1], z}, false);
}

void PodLaunch(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    Task* robot = task->parent;
    // Tried again every frame until the robot commits to its attack; a robot that breaks off its
    // dive leaves the pod waiting here.
    if (robot == nullptr || !(robot->work->flags & AcRobotAttack)) return;
    EnemyWork* rew = GetEnemyWork(robot);
    if (rew == nullptr) return;
    w->angle = {Word(rew, WRoll), robot->work->angle.y, Word(rew, WPitch)};
    // The pod inherits the robot's velocity and attitude, so it leaves at the robot's speed and
    // does not start from rest.
    ew->speed = rew->speed;
    w->position = PodPoint(robot, w->subMode);
    SetMode(w, ew, kAcPodFlyMode);
    PlaySE3D(kPodSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    ew->target = p->position;
    // Aiming at the ground below the player puts the marker on the floor when the player is in the
    // air. With no ground known, the player's own height stays the target.
    if (const PlayerWork* pw = GetPlayerWork(0); pw != nullptr && pw->ground.groundHeight != kNoGround)
        ew->target.y = pw->ground.groundHeight;
    // The marker becomes the pod's child so that PodFly can find it and steer for its position. If
    // it cannot be created, the pod keeps the target set above.
    Task* marker = CreateChildTask(kTaskFlagTaskWork, GroundTargetMarkerExec, task);
    if (marker == nullptr) return;
    marker->work->position = ew->target;
    marker->work->angle = {0, 0, 0};
    marker->work->userByte = kMarkerFollow | kMarkerTilt;
}

bool PodCheckBurst(TaskWork* w, EnemyWork* ew) {
    // Land is tested on odd frames only, which halves the cost; it has to come before the flag
    // test below, which reads what it found.
    if (w->userWord & 1) EnemyLandCollision(w, ew);
    if (GetHitPlayerWork(w) != nullptr) return true;
    if (ew->flags & (EnemyCeiling | EnemyWall | EnemyOnGround)) return true;
    const float dx = ew->target.x - w->position.x, dy = ew->target.y - w->position.y,
                dz = ew->target.z - w->position.z;
    // Coming within 5 units of the target also counts as arrival, even when nothing was touched.
    return dx * dx + dy * dy + dz * dz < 25.0f;
}

void DrawPod(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kPodVisibleRadius)) return;
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // A pod's positive z angle means nose down, so it is negated for the matrix, where positive
    // raises the nose as it does for the robot.
    hxRotateZ(nullptr, -w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, 0x8000);
    DrawObject(GetAcLiftArt()->pod);
    hxPopMatrix1();
    SetupLighting(0);
}

void PodTrail(const TaskWork* w) {
    if (w->userWord < 1 || GetPendingLogicSteps() != 0) return;
    static SpriteEffectParams smoke = {0.8f, 0.05f, 0.5f, 0.06f, 0.01f, {}, {}, 0.8f, 0.8f, 0.8f, 0.8f};
    static SpriteEffectParams glow = {0.8f, 0.02f, 1.0f, 0.06f, 0.0f, {}, {}, 1.0f, 1.0f, 0.7f, 0.3f};
    const VECTOR axis = {hxCos(w->angle.z) * hxCos(w->angle.y), hxSin(-w->angle.z),
                         hxCos(w->angle.z) * hxSin(-w->angle.y)};
    smoke.position = {w->position.x - 4.0f * axis.x, w->position.y - 4.0f * axis.y,
                      w->position.z - 4.0f * axis.z};
    smoke.velocity = {};
    CreateSmokeAdditiveEx(&smoke);
    glow.position = {smoke.position.x - axis.x, smoke.position.y - axis.y, smoke.position.z - axis.z};
    glow.velocity = {-0.2f * axis.x, -0.2f * axis.y, -0.2f * axis.z};
    CreateGlowParticleEx(&glow);
}

void PodFly(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    const int32_t y = w->angle.y, z = w->angle.z;
    // The push of 0.3 uses the angles from before this frame's turn, so steering affects the
    // acceleration one frame later.
    ew->accel = {hxCos(z) * 0.3f * hxCos(y), hxSin(-z) * 0.3f, hxCos(z) * 0.3f * hxSin(-y)};
    w->angle.x += 512;
    ew->turnStep = 1024;
    // The marker runs at the end of this function, so the position read here is the one it had
    // after the previous frame.
    for (const Task* c = task->child; c != nullptr; c = c->next)
        if (c->exec == GroundTargetMarkerExec && c->work != nullptr) ew->target = c->work->position;
    EnemyTurnToTarget(w, ew);
    const float dx = ew->target.x - w->position.x, dz = ew->target.z - w->position.z;
    // The angle is measured from straight up, then shifted so that level is 0. A target 100 away
    // and 100 below gives 135 degrees, 0x6000, and so 0x2000: nose down, matching the sine of -z
    // in the acceleration.
    const int32_t aim =
        ToAngle16(std::atan2(std::sqrt(dx * dx + dz * dz), ew->target.y - w->position.y)) - 0x4000;
    w->angle.z = AdjustAngle(w->angle.z, aim, 512);
    EnemyMoveWithDrag(w, ew);
    if (PodCheckBurst(w, ew)) {
        SetMode(w, ew, kAcPodBurstMode);
        ew->floats0[0] = kBurstStart;
        ew->floats0[1] = 0.0f;
        CreateExplosion(w->position.x, w->position.y + 3.0f, w->position.z, 4.0f);
        // The blast sphere replaces the body, and from here floats0 holds the blast radius and its
        // fade.
        EnableCollisionShape(w, 1);
        DisableCollisionShape(w, 0);
    }
    DrawPod(task);
    PodTrail(w);
    RegisterCollision(w);
    // Child tasks run only in this mode, so the target marker stops being stepped once the pod
    // bursts.
    RunChildTasks(task);
}

void PodBurst(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    float& radius = ew->floats0[0];
    // The blast grows by 1 a frame from 5 to 50, taking 45 frames, then fades for about 20 more.
    // It stays registered during the fade at its full radius.
    if (radius < kBurstTop) {
        radius += 1.0f;
        if (CollisionShape* s = GetCollisionShape(w, 1)) s->a = radius;
        // The enclosing radius has to be worked out again after each change to the sphere, or it
        // would still describe the smaller blast.
        CalcCollisionRadius(w);
    } else {
        ew->floats0[1] -= kBurstFade;
        // The gone mode falls to the default case in AcPodExec, which destroys the task on its
        // next run.
        if (ew->floats0[1] < -1.0f) SetMode(w, ew, kAcPodGoneMode);
    }
    w->angle.y += 256;
    RegisterCollision(w);
}

void DrawPodBurst(Task* task) {
    TaskWork* w = task->work;
    const EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || w->mode != kAcPodBurstMode || DrawsSkipped()) return;
    const float r = ew->floats0[0];
    if (!IsSphereVisible(&w->position, r)) return;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    // The fade runs from 0 down to -1, so alpha is 1 while the blast grows and, for example, 0.5
    // at a fade of -0.5.
    SetMaterialARGB(std::fmin(1.0f, 1.0f + ew->floats0[1]), 1.0f, 0.8f, 0.4f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // The model is scaled by the same number PodBurst gives the collision sphere, so picture and
    // hit area grow together.
    hxScale(nullptr, r, r, r);
    LateDrawObject(GetAcLiftArt()->blast, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    SetBlendMode(1, kBlendAlpha);
}

void PodDisplay(Task* task) {
    if (task->work->mode == kAcPodFlyMode) DrawPod(task);
    DrawPodBurst(task);
}

} // namespace

void KnockPlayerBack(const TaskWork* work) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || work == nullptr) return;
    const float dx = p->position.x - work->position.x, dz = p->position.z - work->position.z;
    const VECTOR speed = {kKnockForward, kKnockUp, 0.0f};
    // The angle is taken from the +z axis and points from the work to the player: a player
    // straight along +x gets 0x4000. Player 0 is the one moved, whichever work is passed.
    const ANGLE3 angles = {0, ToAngle16(std::atan2(dx, dz)), 0};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kKnockFrames);
    SetPlayerPosition(0, p->position.x, p->position.y + kKnockRaise, p->position.z);
}

void AcLiftLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kLiftShapes, 3, kLiftKind);
    w->mode = kAcLiftWaitMode;
    w->userWord = 0;
    Door(w) = 0.0f;
    Platform(w) = kPlatformDown;
    // These two placement parameters are overwritten for the lift's own use, while scale.z is left
    // alone because LiftWait still needs it to choose the flight.
    w->scale.x = 0.0f; // the jolt
    w->scale.y = 0.0f; // the jolt phase
    w->angle.x = 0;
    w->angle.z = 0;
    w->flags &= static_cast<uint16_t>(~kLiftRobotAboard);
    task->exec = AcLiftExec;
    task->display = DrawAcLift;
    task->destructor = AcLiftDestructor;
    // Done last, once door and platform have their starting values, so the boxes are right before
    // the first exec.
    UpdateLiftShapes(w);
}

void AcLiftExec(Task* task) {
    TaskWork* w = task->work;
    // Only a lift without a parent checks its own range; one created by another task leaves that
    // to its owner.
    if (task->parent == nullptr && CheckRangeOutDist(task, kRangeOutSq)) return;
    // The lift moves the robot first and runs it last, so the robot acts on its new height and
    // launch flag in the same frame.
    LiftStep(task);
    ++w->userWord;
    UpdateLiftShapes(w);
    RegisterCollision(w);
    RunChildTasks(task);
}

void DrawAcLift(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const AcLiftArt* art = GetAcLiftArt();
    // The lamp's texture is part of the shared art, so it is set for this lift before drawing and
    // put back to the default at the end.
    art->lamp->texture = (w->flags & kLiftRobotAboard) ? kLampAboard : kLampEmpty;
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, 0.0f, -Door(w));
    DrawObject(art->door);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, 0.0f, Door(w));
    hxRotateY(nullptr, 0x8000);
    DrawObject(art->door);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, Platform(w) + Jolt(w), 0.0f);
    DrawObject(art->platform);
    hxPopMatrix1();
    hxTranslate(nullptr, -26.0f, 0.0f, 0.0f);
    hxRotateY(nullptr, 0x4000);
    DrawObject(art->side);
    hxPopMatrix1();
    SetupLighting(0);
    art->lamp->texture = kLampAboard;
}

void AcLiftDestructor(Task* task) {
    // The lift's land is its three collision boxes: it keeps no dynamic land entry; the robot goes.
    FreeChildTasks(task);
}

void AcRobotInit(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kRobotShapes, 4, kRobotKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->flags |= EnemyKeepLedge | EnemyShadow;
    ew->turnStep = 224;
    ew->wantedAngle = w->angle.y;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    w->scale = {1.0f, 1.0f, 0.0f};
    EnemySetHomePosition(w, ew);
    // Collision starts on and both requests start off, so the robot waits on the platform until
    // the lift launches it.
    w->flags = static_cast<uint16_t>((w->flags | AcRobotCollide) & ~(AcRobotLaunch | AcRobotAttack));
    w->mode = kAcRobotRideMode;
    task->exec = AcRobotExec;
    task->display = RobotDisplay;
    task->destructor = nullptr;
    // The subMode tells each pod its side, which PodPoint uses to place it at launch.
    for (uint8_t side = 0; side < 2; ++side)
        if (Task* pod = CreateChildTask(kTaskFlagTaskWork, AcPodInit, task)) pod->work->subMode = side;
}

void AcRobotExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    // SetMode does not reset this byte, so the lamps keep blinking evenly through mode changes.
    ++w->userByte;
    switch (w->mode) {
    case kAcRobotRideMode:
        Ride(task, ew);
        break;
    case kAcRobotLiftOffMode:
        LiftOff(task, ew);
        break;
    case kAcRobotClimbMode:
        Climb(task, ew);
        break;
    case kAcRobotLoopLeftMode:
        Loop(task, ew, -1);
        break;
    case kAcRobotLoopRightMode:
        Loop(task, ew, 1);
        break;
    case kAcRobotClimbAwayMode:
        ClimbAway(task, ew);
        break;
    case kAcRobotDiveMode:
        Dive(task, ew);
        break;
    case kAcRobotRollAwayMode:
        RollAway(task, ew);
        break;
    case kAcRobotExplodeMode:
        // The task is destroyed inside this call, so the function returns at once without touching
        // the work or the children again.
        ExplodeRobot(task);
        return;
    default:
        break;
    }
    EnemySaveLastPosition(w, ew);
    ++w->userWord;
    RunChildTasks(task);
}

void AcPodInit(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kPodShapes, 2, kPodKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->headHeight = 5.0f;
    ew->wallRadius = 5.0f;
    ew->footOffset = -5.0f;
    ew->stepDown = 50.0f;
    ew->shadowSize = 1.0f;
    w->mode = kAcPodWaitMode;
    task->exec = AcPodExec;
    task->display = PodDisplay;
}

void AcPodExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    switch (w->mode) {
    case kAcPodWaitMode:
        // The robot enters its dive before running its children, so the pods see that mode in the
        // same frame and are armed before the first dive step can set the attack flag.
        if (task->parent != nullptr && task->parent->work->mode == kAcRobotDiveMode)
            SetMode(w, ew, kAcPodLaunchMode);
        break;
    case kAcPodLaunchMode:
        PodLaunch(task, ew);
        break;
    case kAcPodFlyMode:
        PodFly(task, ew);
        break;
    case kAcPodBurstMode:
        PodBurst(task, ew);
        break;
    default:
        DestroyTask(task);
        return;
    }
    ++w->userWord;
}
