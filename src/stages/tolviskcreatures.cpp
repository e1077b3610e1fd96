/*
 * Runs two sea creatures and the splash they raise. The chaser jumps along a fixed heading in a
 * loop of dive, leap and fall, with its height kept apart from the work position as a parabola
 * tied to its motion frame. Each frame it publishes its nose point and velocity in TolviskWork,
 * moves, registers its shapes and draws. The path creature takes its place from a path by distance
 * and splashes where it crosses the surface. The destructors of both let go of the chaser slot. A
 * splash is a task of its own and can outlive the creature that made it.
 */
#include "stages/tolviskcreatures.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/tolvisk.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/placedobject.h"
#include "objects/puffs.h"
#include "objects/specialdraw.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/tolvisk.h"
#include "stages/tolvisksea.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

// The chaser's modes.
enum : uint8_t { kChaserRising = 1, kChaserLeaving = 2, kChaserDive = 3, kChaserLeap = 4, kChaserFall = 5 };
// Its motion words.
enum : int32_t {
    kCwSpeed = 0,
    kCwBaseAngle = 1,
    kCwYawStep = 2,
    kCwRollStep = 3,
    kCwRun = 4,
    kCwCoefficient = 5,
    kCwOffset = 6,
    kCwHeight = 7,
};
constexpr float kChaserRange = 1000.0f;
// The fall takes 80 off the yaw in each of about 40 steps (12 motion frames at 0.3), which brings
// these 3200 back to the base angle.
constexpr int32_t kYawStart = 3200;
constexpr float kDrift = 1.8f;
constexpr float kDriftFrames = 10.0f;
constexpr float kRiseStart = -100.0f, kRiseStep = 10.0f;
constexpr float kFirstFrame = 8.0f, kLeapStep = 0.3f, kFallStep = 0.2f;
constexpr float kDiveEnd = 8.0f, kLeapEnd = 18.0f, kFallEnd = 30.0f;
constexpr float kRisingSpeed = 10.0f;
constexpr int32_t kYawStep = 80, kRollStep = 72, kRollStart = -2400;
constexpr float kLeapPeak = -144.0f;
// The dive starts level with the surface, since 0.625 * 8 * 8 - 40 = 0, and bottoms out at -40
// when the run reaches 0, 8 motion frames later.
constexpr float kDiveCoefficient = 0.625f, kDiveOffset = -40.0f, kDiveRun = -8.0f;
constexpr float kLeapRun = -10.0f, kLeapCoefficient = -1.0f, kLeapLift = 100.0f;
constexpr float kLeaveSpeed = 3.0f, kLeaveSink = -2.5f, kLeaveFrameStep = 0.4f, kLeaveGone = -350.0f;
constexpr float kSeaLevel = -1.5f;
constexpr float kSplashAhead = 40.0f;
constexpr int32_t kSplashSound = 47;
constexpr int32_t kSoundPriority = 1;
constexpr int32_t kSoundFrames = 120;
constexpr int32_t kRumbleA = 7, kRumbleB = 59, kRumbleC = 6;
constexpr float kSpeedMax = 12.0f, kSpeedMid = 6.0f, kSpeedMin = 1.0f, kSpeedLeaving = 2.0f,
                kSpeedRate = 0.1f;
constexpr float kFarPlayer = 400.0f, kNearPlayer = 200.0f;
constexpr float kPlayerThrow = 8.0f, kPlayerLift = 2.0f;
constexpr int32_t kRippleEvery = 19;
constexpr int32_t kRippleSpread = 125;
constexpr float kChaserRippleWidth = 1.0f, kChaserRippleAmplitude = 13.0f;
constexpr VECTOR kNose{0.0f, -5.0f, 120.0f};
constexpr float kHiddenDepth = -100000.0f;
constexpr uint32_t kCreatureKind = 2;
constexpr float kCreatureBroadRadius = 150.0f;
constexpr uint16_t kPlayerKind = 0;

// The first shape is given in world coordinates and is moved to the nose point each frame. The
// second stays disabled until the rise is over.
const CollisionShape kChaserShapes[2] = {
    {0, ShapeSphere, 0x70, 0x21, 0x420 | ShapeWorldOffset, {0, 0, 0}, 40.0f, 0, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0x00, ShapeDisabled, {0, 0, 0}, 60.0f, 0, 0, 0, {0, 0, 0}},
};

// The path creature's modes and numbers.
enum : uint8_t { kSwimmerUnder = 0, kSwimmerRising = 1, kSwimmerFalling = 2, kSwimmerDone = 6 };
// Starting at 330 keeps the sample 200 back at a positive distance: the first step reads 334, 234
// and 134.
constexpr float kPathStart = 330.0f, kPathSpeedMax = 4.0f, kPathSpeedRate = 0.1f;
constexpr float kPathBack = 100.0f, kPathFarBack = 200.0f;
constexpr float kSwimFrameStep = 0.1f;
constexpr float kSwimmerRippleWidth = 8.0f, kSwimmerRippleAmplitude = 20.0f;
constexpr float kSwimmerBack = -160.0f;

// The splash.
enum : uint8_t { kSplashRising = 0, kSplashFading = 1, kSplashDone = 2 };
enum : int32_t { kSwGrowth = 0, kSwFrames = 1 };
constexpr int32_t kSplashLevel = 3;
constexpr float kRingStart = 2.0f, kRingGrowth = 0.03f, kColumnRate = 0.01f, kColumnBase = 0.001f;
constexpr float kColumnTop = 0.04f, kColumnFloor = 0.1f, kColumnSink = 0.001f;
constexpr float kGlowStart = 0.1f, kGlowFade = 0.01f, kGlowGone = -0.5f, kGrowth = 0.1f;
constexpr float kPuffRise = 0.225f;
constexpr uint32_t kSplashAttr = 0x100000;
constexpr int32_t kBlendSource = 8, kBlendDest = 6;

MotionWork* Motion(Task* task) {
    return task->motionWork;
}
float& Word(Task* task, int32_t n) {
    return task->motionWork->words[n].f;
}
// The integer view of the same storage as Word. The base angle and the yaw and roll steps are kept
// as integers, the chaser's other words as floats, and reading one through the wrong view gives a
// meaningless value.
int32_t& IntWord(Task* task, int32_t n) {
    return task->motionWork->words[n].i;
}

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Stops exactly on the target instead of swinging around it: 5.95 towards 6 by 0.1 gives 6.
float Approach(float v, float target, float step) {
    return v < target ? std::min(v + step, target) : std::max(v - step, target);
}

float CameraDistance(const VECTOR& at) {
    return std::sqrt(CameraDistanceSquared(&at));
}

void Splash(float x, float z, float size) {
    const VECTOR at{x, kSeaLevel, z};
    CreateWaterSplash(&at, nullptr, size);
}

bool TouchedPlayer0(const CollisionInfo* c) {
    if (c == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = c->hits[i];
        // Null partners are dropped before the comparison below, so an absent player 0 cannot
        // match one.
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr) continue;
        if (h.partner == PlayerTaskWorks[0] && h.partner->collision != nullptr &&
            h.partner->collision->kind == kPlayerKind)
            return true;
    }
    return false;
}

// The pitch of a motion frame: between the table entries of its whole part and the next (29 wraps to 0).
int32_t PitchAt(float frame) {
    const int32_t* table = GetTolviskCreatureArt().pitch;
    // The upper clamp keeps the whole part on the last entry at most. A frame of 8.3 gives entry 8
    // plus three tenths of the step to entry 9.
    const float f = std::clamp(frame, 0.0f, static_cast<float>(kTolviskPitchEntries) - 0.0001f);
    const int32_t i = static_cast<int32_t>(f);
    const int32_t next = (i + 1) % kTolviskPitchEntries;
    return table[i] +
           static_cast<int32_t>(static_cast<float>(table[next] - table[i]) * (f - static_cast<float>(i)));
}

// The point the objects in the chaser's way test: its nose, turned by pitch and yaw.
VECTOR NosePoint(const TaskWork* w, float height) {
    // Pitch is applied before yaw, and roll is left out. With both angles 0 the point is 120 ahead
    // in z and 5 below the raised position.
    const float sp = hxSin(w->angle.x), cp = hxCos(w->angle.x);
    const float y1 = kNose.y * cp - kNose.z * sp, z1 = kNose.y * sp + kNose.z * cp;
    const float sy = hxSin(w->angle.y), cy = hxCos(w->angle.y);
    return {w->position.x + kNose.x * cy + z1 * sy, w->position.y + height + y1,
            w->position.z - kNose.x * sy + z1 * cy};
}

// One step of the jump cycle's parabola.
void StepParabola(Task* task) {
    TaskWork* w = task->work;
    // The motion frame and the parabola's run advance by the same step, which ties the height to
    // the animation. Changing user1 alters the pace of both.
    w->user0.f += w->user1.f;
    Word(task, kCwRun) += w->user1.f;
    const float v = Word(task, kCwRun);
    Word(task, kCwHeight) = v * v * Word(task, kCwCoefficient) + Word(task, kCwOffset);
}

// Closes one jump and loads the next dive. The motion frame keeps its overshoot (30.2 becomes
// 0.2), while the height is put back to exactly 0. Reversing the yaw and roll steps makes the next
// jump swing to the other side.
void EndFall(Task* task) {
    TaskWork* w = task->work;
    w->user0.f -= kFallEnd;
    w->user1.f = kFallStep;
    Word(task, kCwHeight) = 0.0f;
    IntWord(task, kCwYawStep) = -IntWord(task, kCwYawStep);
    IntWord(task, kCwRollStep) = -IntWord(task, kCwRollStep);
    Word(task, kCwCoefficient) = kDiveCoefficient;
    Word(task, kCwOffset) = kDiveOffset;
    Word(task, kCwRun) = kDiveRun;
    ++w->userByte;
    const VECTOR at{w->position.x, kSeaLevel, w->position.z};
    // The sound is attached to the splash's work, so it plays only when a splash task was had.
    if (Task* splash = CreateWaterSplash(&at, nullptr, 1.0f))
        PlaySEFollow(kSplashSound, splash->work, kSoundPriority, 0, kSoundFrames, splash->work);
    // The leave flag is looked at only here, so a creature asked to leave finishes its jump first.
    if (TolviskWork.chaserLeave == 1) {
        w->mode = kChaserLeaving;
        Motion(task)->speed = {kLeaveSpeed * hxSin(w->angle.y), kLeaveSink, kLeaveSpeed * hxCos(w->angle.y)};
    } else {
        w->mode = kChaserDive;
    }
}

// Steps the parabola, then tests the new motion frame against the end of the current part: 8 for
// the dive, 18 for the leap, 30 for the fall. Each end loads the next part's parabola so that the
// height carries on from where it was.
void RunJumpCycle(Task* task) {
    TaskWork* w = task->work;
    StepParabola(task);
    switch (w->mode) {
    case kChaserDive:
        w->angle.y += IntWord(task, kCwYawStep);
        if (w->user0.f < kDiveEnd) return;
        Word(task, kCwRun) = kLeapRun;
        Word(task, kCwCoefficient) = kLeapCoefficient;
        // Solved so that the leap begins at the present height. From -40 the offset is 60, which
        // gives -100 + 60 = -40 at a run of -10 and a peak of 60 at a run of 0.
        Word(task, kCwOffset) = Word(task, kCwHeight) - kLeapRun * kLeapRun * kLeapCoefficient;
        Splash(w->position.x, w->position.z + kSplashAhead, 1.0f);
        StartVibrationEx(0, kRumbleA, kRumbleB, kRumbleC);
        w->mode = kChaserLeap;
        return;
    case kChaserLeap:
        w->angle.z += IntWord(task, kCwRollStep);
        if (w->user0.f < kLeapEnd) return;
        // The fall runs at 0.3. The dive and the leap after it keep the 0.2 set by EndFall, while
        // the very first leap already runs at 0.3.
        w->user1.f = kLeapStep;
        Word(task, kCwRun) = 0.0f;
        // The fall covers 12 motion frames, and 12 * 12 = 144. A peak of 60 gives a coefficient of
        // 60 / -144, so the height is back at 0 when the run reaches 12.
        Word(task, kCwCoefficient) = Word(task, kCwHeight) / kLeapPeak;
        Word(task, kCwOffset) = Word(task, kCwHeight);
        w->userWord = 0;
        w->mode = kChaserFall;
        return;
    default:
        // Takes back the yaw the dive added, or the starting yaw in the first jump, so the body
        // turns back to the base angle.
        w->angle.y -= IntWord(task, kCwYawStep);
        w->angle.z += IntWord(task, kCwRollStep);
        if (w->user0.f >= kFallEnd) EndFall(task);
        return;
    }
}

// The distance to player 0 picks the target: 12 beyond 400, 6 from 200 to 400, 1 below 200,
// approached by 0.1 a frame. The creature thus hurries when far behind and holds back when close.
// Without a player 0 the speed stays as it is, and a leaving creature drops to 2 at once.
void UpdateSpeed(Task* task) {
    float& speed = Word(task, kCwSpeed);
    if (task->work->mode == kChaserLeaving) {
        speed = kSpeedLeaving;
        return;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const float d = HorizontalDistance(p->position, task->work->position);
    if (d > kFarPlayer)
        speed = std::min(speed + kSpeedRate, kSpeedMax);
    else if (d >= kNearPlayer)
        speed = Approach(speed, kSpeedMid, kSpeedRate);
    else
        speed = std::max(speed - kSpeedRate, kSpeedMin);
}

// Forward motion follows the base angle, which stays as the init set it, so the chaser does not
// steer towards the player. The yaw's difference from that angle only adds a sideways drift of up
// to 1.8. At a base angle of 0 the result is (side, 0, speed).
VECTOR Velocity(Task* task) {
    const TaskWork* w = task->work;
    const int32_t h = IntWord(task, kCwBaseAngle);
    const float sh = hxSin(h), ch = hxCos(h);
    const float side = kDrift * hxSin(w->angle.y - h);
    const float speed = Word(task, kCwSpeed);
    return {speed * sh + side * ch, 0.0f, speed * ch - side * sh};
}

void StopRumble() {
    StartVibration(0, 0);
}

// The path creature's samples: at its distance, 100 and 200 back; false past the path's end.
bool SamplePath(float distance, PathSample* out) {
    // The distance is passed in through the same record that receives the sample.
    out->distance = distance;
    return GetPathPointAtDistance(GetTolviskCreatureArt().path, out) != 0;
}

void SwimmerSurfaced(Task* task) {
    const TaskWork* w = task->work;
    Splash(w->position.x, w->position.z, 1.0f);
    StartVibrationEx(0, kRumbleA, kRumbleB, kRumbleC);
    AddSeaRipple(w->position.x, w->position.z, 0.0f, kSwimmerRippleWidth, kSwimmerRippleAmplitude);
    PlaySE(kSplashSound, task->work, kSoundPriority, 0);
}

} // namespace

void InitChasingCreature(Task* task) {
    TaskWork* w = task->work;
    // The motion record is tested first because the lines below write its words unchecked.
    if (task->motionWork == nullptr || CreateCollision(task, kChaserShapes, 2, kCreatureKind) == 0) {
        DestroyTask(task);
        return;
    }
    w->collision->radius = kCreatureBroadRadius;
    const int32_t h = w->angle.y;
    IntWord(task, kCwBaseAngle) = h;
    Motion(task)->push = {hxSin(h), 0.0f, hxCos(h)};
    w->angle.y = h + kYawStart;
    // Shifts the start sideways by ten frames of the drift that Velocity gives at this yaw.
    const float side = kDrift * hxSin(kYawStart) * kDriftFrames;
    w->position.x += side * hxCos(h);
    w->position.z -= side * hxSin(h);
    Word(task, kCwHeight) = kRiseStart;
    w->user0.f = kFirstFrame;
    w->user1.f = kLeapStep;
    Word(task, kCwSpeed) = kRisingSpeed;
    // This parabola gives -100 + 100 = 0 at its start, the height at which the rise hands over to
    // the leap. The rise does not step it, so the two meet without a jump. The first peak is near
    // 100, higher than the later ones.
    Word(task, kCwRun) = kLeapRun;
    Word(task, kCwCoefficient) = kLeapCoefficient;
    Word(task, kCwOffset) = kLeapLift;
    IntWord(task, kCwYawStep) = kYawStep;
    IntWord(task, kCwRollStep) = kRollStep;
    w->angle.z = kRollStart;
    w->mode = kChaserRising;
    CameraAllowFree(0);
    task->exec = ChasingCreatureExec;
    task->display = DrawChasingCreature;
    task->destructor = FreeChasingCreature;
}

void ChasingCreatureExec(Task* task) {
    TaskWork* w = task->work;
    // The range is measured from the work position, which leaves out the jump height.
    if (CameraDistance(w->position) > kChaserRange) {
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kChaserRising:
        // From -100 in steps of 10 the rise ends on its tenth frame. The motion frame stands still
        // until then.
        Word(task, kCwHeight) += kRiseStep;
        if (Word(task, kCwHeight) >= 0.0f) {
            Word(task, kCwHeight) = 0.0f;
            EnableCollisionShape(w, 1);
            w->mode = kChaserLeap;
        }
        break;
    case kChaserLeaving: {
        const VECTOR& v = Motion(task)->speed;
        w->position.x += v.x;
        w->position.z += v.z;
        // Sinking 2.5 a frame from the 0 left by EndFall, the creature reaches -350 and is
        // destroyed after 140 frames. The velocity worked out further down is added to this
        // movement.
        Word(task, kCwHeight) += v.y;
        w->user0.f += kLeaveFrameStep;
        if (w->user0.f >= kFallEnd) w->user0.f -= kFallEnd;
        CameraAllowFree(1);
        if (Word(task, kCwHeight) <= kLeaveGone) {
            DestroyTask(task);
            return;
        }
        break;
    }
    default:
        RunJumpCycle(task);
        break;
    }
    // Has to come before NosePoint, which turns the nose by this pitch. The drawing applies only
    // yaw and roll.
    w->angle.x = PitchAt(w->user0.f);
    // During the rise the point lies far below the world, which also keeps the first collision
    // shape out of reach.
    TolviskWork.chaserPosition =
        w->mode == kChaserRising ? VECTOR{0.0f, kHiddenDepth, 0.0f} : NosePoint(w, Word(task, kCwHeight));
    UpdateSpeed(task);
    const VECTOR v = Velocity(task);
    // This is the full velocity of the frame, not a unit direction. The nose point above was taken
    // before the move.
    TolviskWork.chaserHeading = v;
    w->position.x += v.x;
    w->position.z += v.z;
    if (TouchedPlayer0(w->collision) && GetGameState().character == kCharacterTorvo) {
        // The throw goes along the base angle, not the swinging yaw, so its direction is the same
        // at any point of the jump.
        const int32_t h = IntWord(task, kCwBaseAngle);
        SetPlayerVelocity(0, kPlayerThrow * hxSin(h), kPlayerLift, kPlayerThrow * hxCos(h));
    }
    w->collision->shapes[0].offset = TolviskWork.chaserPosition;
    RegisterCollision(w);
    // The count restarts after each ripple and at the start of each fall. Counting from 0, the
    // rise is too short to reach 19, so the hidden point does not seed a ripple.
    if (w->mode != kChaserLeaving && ++w->userWord >= kRippleEvery) {
        w->userWord = 0;
        // The remainder has 251 values, giving whole offsets from -125 to 125. Each ripple uses
        // two random draws, x before z, and changing that shifts the sequence for later users.
        const float dx = static_cast<float>(host::rand() % (2 * kRippleSpread + 1) - kRippleSpread);
        const float dz = static_cast<float>(host::rand() % (2 * kRippleSpread + 1) - kRippleSpread);
        AddSeaRipple(TolviskWork.chaserPosition.x + dx, TolviskWork.chaserPosition.z + dz, 0.0f,
                     kChaserRippleWidth, kChaserRippleAmplitude);
    }
    DrawChasingCreature(task);
}

void DrawChasingCreature(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TolviskCreatureArt& art = GetTolviskCreatureArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + task->motionWork->words[kCwHeight].f, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    DrawActionPolySorted(art.chaser[w->mode == kChaserLeaving ? 1 : 0], w->user0.f, 0);
    hxPopMatrix1();
}

void FreeChasingCreature(Task* task) {
    // Also resets the published position. The path creature does not write that position, so its
    // destructor only clears the slot.
    ReleaseChaserSlot(task);
    StopRumble();
}

void InitPathCreature(Task* task) {
    TaskWork* w = task->work;
    if (task->motionWork == nullptr) {
        DestroyTask(task);
        return;
    }
    w->user0.f = kPathStart;
    w->user1.f = kPathSpeedMax;
    task->motionWork->words[0].f = 0.0f;
    // Starting as rising means the first splash comes when the creature drops back through the
    // surface, not when it first emerges.
    w->mode = kSwimmerRising;
    CameraAllowFree(0);
    task->exec = PathCreatureExec;
    task->display = DrawPathCreature;
    task->destructor = FreePathCreature;
}

void PathCreatureExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.f += w->user1.f;
    PathSample at, back, farBack;
    // Past the end of the path the sample is not used and the task goes.
    if (w->mode == kSwimmerDone || !SamplePath(w->user0.f, &at)) {
        w->mode = kSwimmerDone;
        DestroyTask(task);
        return;
    }
    SamplePath(w->user0.f - kPathBack, &back);
    SamplePath(w->user0.f - kPathFarBack, &farBack);
    w->position = at.position;
    w->angle.x = at.angleX;
    w->angle.z = at.angleZ;
    // The yaw follows the line from the point 200 back to the present one, while the other two
    // angles come straight from the path.
    w->angle.y = CameraAtan2(at.position.x - farBack.position.x, at.position.z - farBack.position.z);
    switch (w->mode) {
    case kSwimmerUnder:
        if (w->position.y > kSeaLevel) {
            SwimmerSurfaced(task);
            w->mode = kSwimmerRising;
        } else {
            w->user1.f = std::min(w->user1.f + kPathSpeedRate, kPathSpeedMax);
        }
        break;
    case kSwimmerRising:
        // When the point 100 back is no higher than the one 200 back, the path has turned
        // downwards there. Waiting for this keeps a creature still on its way up from below the
        // surface from counting as falling in.
        if (back.position.y <= farBack.position.y) w->mode = kSwimmerFalling;
        break;
    case kSwimmerFalling:
        if (w->position.y < kSeaLevel) {
            SwimmerSurfaced(task);
            w->mode = kSwimmerUnder;
        }
        break;
    default:
        break;
    }
    float& frame = task->motionWork->words[0].f;
    frame += kSwimFrameStep;
    // Subtracting the length instead of setting 0 keeps the fraction, so the animation loops
    // evenly.
    if (frame >= kFallEnd) frame -= kFallEnd;
    DrawPathCreature(task);
}

void DrawPathCreature(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TolviskCreatureArt& art = GetTolviskCreatureArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    // Applied after the rotation, so the model moves 160 back along its own axis and the path
    // point lies ahead of its origin.
    hxTranslate(nullptr, 0.0f, 0.0f, kSwimmerBack);
    DrawActionPolySorted(art.pathCreature[w->mode == kSwimmerUnder ? 1 : 0], task->motionWork->words[0].f, 0);
    hxPopMatrix1();
}

void FreePathCreature(Task* task) {
    ClearChaserSlot(task);
    StopRumble();
}

// Copies the point, so a caller may pass a local. The second argument is ignored. The result is
// null when no task could be had, which callers that use it must check.
Task* CreateWaterSplash(const VECTOR* point, const VECTOR*, float size) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kSplashLevel, InitWaterSplash);
    if (t == nullptr) return nullptr;
    TaskWork* w = t->work;
    w->position = *point;
    w->user1.f = size;
    w->scale = {kRingStart * size, 0.0f, kRingStart * size};
    w->user0.f = kGlowStart * size;
    t->work4->words[kSwGrowth].f = kGrowth;
    return t;
}

// Neither this nor the creation sets the mode or the frame count, so both rely on a new task's
// work starting at 0, the rising mode.
void InitWaterSplash(Task* task) {
    task->exec = WaterSplashExec;
    task->display = DrawWaterSplash;
}

void WaterSplashExec(Task* task) {
    TaskWork* w = task->work;
    const float size = w->user1.f;
    int32_t& frames = task->work4->words[kSwFrames].i;
    switch (w->mode) {
    case kSplashRising:
        w->scale.x += kRingGrowth * size;
        // At size 1 the column goes 0.001, 0.011, 0.021, 0.031, 0.041, and the fifth step passes
        // 0.04 and ends the rise.
        w->scale.y = kColumnRate * static_cast<float>(frames) * size + kColumnBase;
        ++frames;
        // Only splashes larger than 0.2 give off puffs, one for each rising frame. At size 1 a
        // puff's size is 1.5.
        if (size * 5.0f > 1.0f) {
            const VECTOR rise{0.0f, kPuffRise, 0.0f};
            CreatePuff(&w->position, &rise, (2.0f * size + 1.0f) * 0.5f);
        }
        if (w->scale.y > kColumnTop * size) {
            w->user0.f = 1.0f;
            w->mode = kSplashFading;
            frames = 0;
        }
        break;
    case kSplashFading:
        // Only a large splash sinks: size 3 ends its rise at 0.121 and goes down to 0.1, while
        // size 1 stays at 0.041, already under the floor.
        if (w->scale.y > kColumnFloor) w->scale.y = std::max(w->scale.y - kColumnSink, kColumnFloor);
        w->user0.f -= kGlowFade;
        w->scale.x += kRingGrowth * size;
        // The glow falls from 1 by 0.01 a frame and runs past 0, so the fade lasts about 150
        // frames. The task is destroyed on the exec after this one.
        if (w->user0.f < kGlowGone) w->mode = kSplashDone;
        break;
    default:
        DestroyTask(task);
        return;
    }
    w->scale.z = w->scale.x;
    DrawWaterSplash(task);
}

void DrawWaterSplash(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TolviskCreatureArt& art = GetTolviskCreatureArt();
    const float b = w->user0.f;
    const float colour[4] = {0.0f, b, b, b};
    // The texture list, blend modes, attribute override and material colour set below are shared
    // drawing state, so later drawing depends on the restore at the end.
    SaveDrawState();
    SetTexList(art.splashTexList);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    SetMaterialAttrOverride(0, kSplashAttr);
    SetMaterialColor(colour);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObject(art.splash[0]);
    DrawObject(art.splash[1]);
    hxPopMatrix1();
    RestoreDrawState();
}
