/*
 * Steers the player and turns accelerations into world velocity. Two forms of the speed are kept:
 * localSpeed in the body's frame, with x forward, and the world speed in MotionWork. Turn routines
 * take the world velocity before changing an angle and convert it back afterwards, so that
 * momentum survives the turn wholly or in part. Most velocity updates work on localSpeed and
 * derive the world speed from it, while the free slide goes the other way. The wanted heading
 * lives in a word of the MotionWork and carries over between calls.
 */
#include "player/playervelocity.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "lib3d/matrix.h"
#include "pad.h"
#include "player/objectcontact.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Angle steps per call, with 65536 units to the circle: 0x2000 is 45 degrees, 256 about 1.4 and
// 2048 is 11.25. The tilt 0xC000 is 270 degrees, a quarter turn the other way.
constexpr int32_t kFastTurnStep = 0x2000;
constexpr int32_t kRunningTurnStep = 256;
constexpr int32_t kLevelOutStep = 2048;
constexpr int32_t kSidewaysTiltZ = 0xC000;
constexpr float kTinyVelocity = 0.02f;
constexpr float kStopThreshold = 0.1f;
constexpr float kRampFloor = 1.5f;
constexpr float kRampStep = 0.15f;
constexpr float kRampCap = 3.5f;
// Both limits are cosines against a unit gravity vector. A velocity dot below -0.86 means climbing
// at more than about 59 degrees; a local gravity y above -0.87 means the body is tilted by more
// than about 29 degrees.
constexpr float kSteepUpDot = -0.86f;
constexpr float kDownhillTiltY = -0.87f;
constexpr int32_t kPushableLoad = 0x400;

bool OnGround(const TaskWork* work) {
    return (work->flags & kTaskWorkGroundMask) != 0;
}

// Returns a reference, so assigning to the result writes the stored word itself.
int32_t& WantedHeading(MotionWork* motion) {
    return motion->words[kMotionWordWantedHeading].i;
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float Length(const VECTOR& v) {
    return std::sqrt(Dot(v, v));
}

VECTOR Scale(const VECTOR& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Uses the work's current angles, so it must be called before a turn changes them.
VECTOR LocalSpeedInWorld(const TaskWork* work, const PlayerWork* player) {
    VECTOR w = player->localSpeed;
    LocalToWorldVector(work, &w);
    return w;
}

// v turned about the unit axis by a 16-bit angle (right-handed).
VECTOR RotateAbout(const VECTOR& v, const VECTOR& axis, int32_t angle) {
    // The axis must have unit length, or the result is stretched as well as turned. An angle of
    // 0x4000 becomes about 1.571 radians, a quarter turn.
    const float r = static_cast<float>(angle) * 6.283184f / 65536.0f;
    const float c = std::cos(r), s = std::sin(r);
    const VECTOR cross{axis.y * v.z - axis.z * v.y, axis.z * v.x - axis.x * v.z, axis.x * v.y - axis.y * v.x};
    const float d = Dot(axis, v) * (1.0f - c);
    return {v.x * c + cross.x * s + axis.x * d, v.y * c + cross.y * s + axis.y * d,
            v.z * c + cross.z * s + axis.z * d};
}

// The stopping rule of the forward-only updates: 0 when the value changed sign or fell through +-0.1.
float StepWithStop(float old, float accel) {
    // 0.12 with -0.03 would give 0.09 and stops at 0, but 0.05 with 0.03 gives 0.08 and is kept,
    // so a start from rest can build up slowly.
    const float v = old + accel;
    if ((old > 0.0f && v < 0.0f) || (old < 0.0f && v > 0.0f)) return 0.0f;
    if (old >= kStopThreshold && v < kStopThreshold) return 0.0f;
    if (old <= -kStopThreshold && v > -kStopThreshold) return 0.0f;
    return v;
}

// Unlike PlayerUpdateVelocity, this leaves out frameVector.
void WorldVelocityFromLocal(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR w = player->localSpeed;
    LocalToWorldVector(work, &w);
    motion->speed = w;
}

// Moves the wanted heading toward the downhill direction; false when the gravity lies too steep.
bool WantDownhill(TaskWork* work, MotionWork* motion, int32_t step, bool fastGate) {
    VECTOR lg = GravityVector;
    WorldToLocalVector(work, &lg);
    // The fast gate also accepts gravity at or above the body's horizontal plane, as on a wall or
    // ceiling; the normal gate stops there. Level ground, with y near -1, fails both.
    const bool inRange = fastGate ? lg.y > kDownhillTiltY : (lg.y > kDownhillTiltY && lg.y < 0.0f);
    if (!inRange) {
        // Wanting the present heading makes the caller's following turn do nothing, which is why
        // callers can ignore the result.
        WantedHeading(motion) = work->angle.y;
        return false;
    }
    // Taking the absolute x keeps the target within a quarter turn of the heading: a local gravity
    // with x -0.5 and z 0.5 gives 0x2000, not 0x6000.
    const int32_t target = ToAngle16(std::atan2(lg.z, std::fabs(lg.x))) + work->angle.y;
    // The step starts from the stored wanted heading, not from the body's, so the wish can run
    // ahead of the body over several calls.
    WantedHeading(motion) = AdjustAngle(WantedHeading(motion), target, step);
    return true;
}

bool MovingSteeplyUp(const MotionWork* motion, const PlayerWork* player) {
    const float len = Length(motion->speed);
    // Besides letting slow motion through, this keeps a zero length out of the division as long as
    // walkSpeed is not negative.
    if (len <= player->params.walkSpeed) return false;
    return Dot(Scale(motion->speed, 1.0f / len), GravityVector) < kSteepUpDot;
}

} // namespace

int32_t WallRunStickHeading(TaskWork* work, PlayerWork* player) {
    const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
    VECTOR forward{0.0f, 0.0f, -1.0f};
    if (CameraTaskWork != nullptr) {
        // The camera rotation is built on a pushed matrix and popped again, leaving the caller's
        // current matrix as it was. Without a camera the direction stays at negative z.
        hxPushCurrentMatrix();
        MATRIX* m = hxCurrentMatrix();
        hxUnitMatrix(m);
        hxRotateY(m, CameraTaskWork->angle.y);
        hxRotateX(m, CameraTaskWork->angle.x);
        const VECTOR in = forward;
        hxTransformVector(m, &in, &forward);
        hxPopMatrix1();
    }
    const float x = static_cast<float>(pad.stickX) * 256.0f;
    const float y = static_cast<float>(pad.stickY) * 256.0f;
    // The stick's angle is measured from its y axis, so a push along positive y means no rotation.
    // The common factor 256 does not affect the angle.
    const VECTOR dir = RotateAbout(forward, player->groundNormal, ToAngle16(std::atan2(x, y)));
    VECTOR axis{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(work, &axis);
    // The signed angle about the wall's normal, from the body's forward axis to the stick
    // direction, is added to the heading. The sum is not wrapped to 16 bits.
    return work->angle.y + GetAngleBetweenVectors(&axis, &dir, &player->groundNormal);
}

void PlayerRunControl(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work->flags & kTaskWorkControlOff) return;
    if (work->flags & kTaskWorkAttached) {
        PlayerFollowAttachedPath(work, motion, player);
        return;
    }
    int32_t stick = 0;
    if (!GetPlayerAnalog(work, &stick, nullptr)) {
        if (OnGround(work)) {
            // The downhill turn does its own turning, hence the return; falling through would turn
            // the player a second time.
            PlayerTurnDownhill(work, motion, player);
            return;
        }
        WantedHeading(motion) = work->angle.y;
    } else if (player->surfaceFlags & SurfaceWallRun) {
        WantedHeading(motion) = WallRunStickHeading(work, player);
        // The call at the end still follows, so on a wall both turns apply in the same frame.
        PlayerTurnRunning(work, motion, player, WantedHeading(motion));
    } else {
        WantedHeading(motion) = stick;
    }
    PlayerTurnToward(work, motion, player, WantedHeading(motion));
}

void PlayerTurnToward(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t angle) {
    const VECTOR w = LocalSpeedInWorld(work, player);
    const int32_t d = DiffAngleAbs(work->angle.y, angle);
    // Large differences turn by a fixed 0x800, and smaller ones ease in: 0x1800 gives 0x600 and
    // 0x0800 gives 0x100. Below 8 units the step is 0, so the heading may rest that close to the
    // wanted one.
    const int32_t step = d > 0x2000 ? 0x800 : d > 0x1000 ? d >> 2 : d >> 3;
    work->angle.y = AdjustAngle(work->angle.y, angle, step);
    VECTOR r = w;
    WorldToLocalVector(work, &r);
    // q is the share of the old local speed that is kept. Near 1 the motion swings round with the
    // body; near 0 it holds its world direction, as in the air.
    float q;
    if (!OnGround(work)) {
        q = 0.1f;
    } else {
        if (!GetPlayerAnalog(work, nullptr, nullptr))
            q = 0.05f;
        else
            q = player->surfaceUpDot > 0.4f ? 0.99f : 0.5f;
        // A light player slides more through turns: weight 0.5 lowers 0.99 to 0.495.
        if (motion->weight < 1.0f) q *= motion->weight;
    }
    player->localSpeed = Add(Scale(player->localSpeed, q), Scale(r, 1.0f - q));
}

void PlayerTurnFast(TaskWork* work, MotionWork*, PlayerWork* player, int32_t angle) {
    VECTOR w = LocalSpeedInWorld(work, player);
    work->angle.y = AdjustAngle(work->angle.y, angle, kFastTurnStep);
    // w was taken before the turn; converted in the new frame, it leaves the world velocity
    // unchanged.
    WorldToLocalVector(work, &w);
    player->localSpeed = w;
}

void PlayerTurnRunning(TaskWork* work, MotionWork*, PlayerWork* player, int32_t angle) {
    VECTOR w = LocalSpeedInWorld(work, player);
    const float s = player->localSpeed.x;
    int32_t step = kRunningTurnStep;
    if (s > player->params.rushSpeed)
        step -= static_cast<int32_t>(std::sqrt((s - player->params.rushSpeed) / 16.0f) * 256.0f);
    step = std::max(step, 0); // very fast diagonal runs would otherwise turn away from the stick
    work->angle.y = AdjustAngle(work->angle.y, angle, step);
    WorldToLocalVector(work, &w);
    const float keep = player->surfaceUpDot > 0.4f ? 0.99f : 0.5f;
    player->localSpeed = Add(Scale(player->localSpeed, keep), Scale(w, 1.0f - keep));
}

void PlayerTurnDownhill(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->noInputTimer != 0 || (player->surfaceFlags & SurfaceFollow)) return;
    if (MovingSteeplyUp(motion, player)) return;
    VECTOR lg = GravityVector;
    WorldToLocalVector(work, &lg);
    const float scale = (work->flags & kTaskWorkRolled) ? 3072.0f : 1536.0f;
    // The turn is driven by the part of gravity pulling sideways: a z of 0.5 gives a step of 768,
    // or 1536 when rolled. Facing straight down the slope gives 0.
    WantDownhill(work, motion, static_cast<int32_t>(std::fabs(lg.z) * scale), false);
    PlayerTurnToward(work, motion, player, WantedHeading(motion));
}

void PlayerTurnDownhillFast(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->noInputTimer != 0) return;
    if (Length(motion->speed) <= player->params.walkSpeed) return;
    if (MovingSteeplyUp(motion, player)) return;
    VECTOR lg = GravityVector;
    WorldToLocalVector(work, &lg);
    const float s = player->localSpeed.x;
    // When rolled, the step also grows with forward speed: a z of 0.25 at twice walkSpeed gives
    // 2048, against 512 when not rolled.
    const float step = (work->flags & kTaskWorkRolled)
                           ? std::fabs(lg.z) * 4096.0f * s / player->params.walkSpeed
                           : std::fabs(lg.z) * 2048.0f;
    WantDownhill(work, motion, static_cast<int32_t>(step), true);
    PlayerTurnFast(work, motion, player, WantedHeading(motion));
}

namespace {

// Velocity is taken before the tilt and converted after it, so levelling out does not bend the
// flight path.
void LevelOutToward(TaskWork* work, PlayerWork* player, int32_t x, int32_t z) {
    VECTOR w = LocalSpeedInWorld(work, player);
    work->angle.x = AdjustAngle(work->angle.x, x, kLevelOutStep);
    work->angle.z = AdjustAngle(work->angle.z, z, kLevelOutStep);
    WorldToLocalVector(work, &w);
    player->localSpeed = w;
}

bool TooFastToLevel(const PlayerWork* player) {
    const float rush = player->params.rushSpeed;
    // Squares are compared to avoid a root, and the speed covers all three axes, falling included.
    return Dot(player->localSpeed, player->localSpeed) > rush * rush;
}

} // namespace

void PlayerLevelOut(TaskWork* work, MotionWork*, PlayerWork* player) {
    // With the alternate-form upgrade the player levels out at any speed; the sideways version has
    // no such exception.
    if (!(player->upgrades & kUpgradeAlternateForm) && TooFastToLevel(player)) return;
    LevelOutToward(work, player, GravityAngleX, GravityAngleZ);
}

void PlayerLevelOutSideways(TaskWork* work, MotionWork*, PlayerWork* player) {
    if (TooFastToLevel(player)) return;
    LevelOutToward(work, player, 0, kSidewaysTiltZ);
}

void PlayerUpdateVelocity(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    const PhysicsParams& p = player->params;
    const bool input = GetPlayerAnalog(work, nullptr, nullptr) != 0;
    const float t = 0.87f * p.walkSpeed;
    VECTOR& s = player->localSpeed;

    const float oldX = s.x;
    s.x += player->accel.x;
    if (oldX > 0.0f) {
        // Forward speed stops on a change of sign, or without input on fairly flat ground once
        // below t. With walkSpeed 1.0, t is 0.87, so 0.90 slowed to 0.85 becomes 0. A start from
        // exactly 0 is not held back.
        if (s.x < 0.0f || (!input && s.x < t && player->surfaceUpDot > 0.7f)) s.x = 0.0f;
    } else if (oldX < 0.0f) {
        if (s.x > 0.0f || (!input && s.x > -t && player->surfaceUpDot > 0.7f)) s.x = 0.0f;
    }
    s.y += player->accel.y;
    const float oldZ = s.z;
    s.z += player->accel.z;
    if (oldZ > 0.0f) {
        // Sideways speed follows another rule that ignores input: it stops on falling through t,
        // or when it is below t and the acceleration left it unchanged. A small speed that is
        // still changing is kept.
        if ((oldZ < t && s.z == oldZ) || (oldZ >= t && s.z < t)) s.z = 0.0f;
    } else if (oldZ < 0.0f) {
        if ((oldZ > -t && s.z == oldZ) || (oldZ <= -t && s.z > -t)) s.z = 0.0f;
    }

    const uint32_t water = player->ground.aboveFlags;
    // Deep water takes precedence over shallow, and in both only forward speed at or above the
    // threshold receives the extra friction.
    if (water & WaterDeep) {
        if (s.x >= 0.8f * p.walkSpeed) s.x += p.frictionAccel;
    } else if (water & WaterShallow) {
        if (s.x >= (p.jogSpeed + p.walkSpeed) / 2.0f) s.x += p.frictionAccel;
    }

    VECTOR w = s;
    // On such surfaces the conversion uses the ground normal and heading in place of the body's
    // tilt angles.
    if (player->surfaceFlags & SurfaceFollow)
        SurfaceToWorldVector(&player->groundNormal, &w, work->angle.y);
    else
        LocalToWorldVector(work, &w);
    // frameVector goes into the world speed only, and ahead of the clamp, so the limits cover the
    // sum.
    motion->speed = Add(w, player->frameVector);
    ClampPlayerVelocity(work, motion, player);
    ClearTinyVelocity(work, motion);
}

void PlayerUpdateVelocityForward(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR& s = player->localSpeed;
    s.x = StepWithStop(s.x, player->accel.x);
    s.y = 0.0f;
    s.z = 0.0f;
    WorldVelocityFromLocal(work, motion, player);
    ClampPlayerVelocity(work, motion, player);
}

void PlayerUpdateVelocityPushing(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    Task* object = player->heldObject;
    // Without a held object, the owner of the last collision partner is the one pushed.
    if (object == nullptr && work->collision != nullptr && work->collision->lastPartner != nullptr)
        object = work->collision->lastPartner->owner;
    if (object == nullptr || !(GetPlayerLoadWeight(work) & kPushableLoad)) {
        // A load that cannot be pushed stops the player entirely, vertical speed included.
        ResetPlayerVelocity(motion, player);
        return;
    }
    VECTOR& s = player->localSpeed;
    const float limit = player->params.pushSpeedMax;
    // The limit is the same both ways, so pulling backward is capped like pushing. pushSpeedMax
    // must not be negative, as std::clamp needs ordered bounds.
    s.x = std::clamp(StepWithStop(s.x, player->accel.x), -limit, limit);
    s.y += player->accel.y;
    s.z = StepWithStop(s.z, player->accel.z);
    WorldVelocityFromLocal(work, motion, player);
    // The object receives only the horizontal motion; its vertical push is set to 0.
    if (object->motionWork != nullptr) object->motionWork->push = {motion->speed.x, 0.0f, motion->speed.z};
    ClampPlayerVelocity(work, motion, player);
}

// Gives the same result as the plain form, with the direction coming from the sign of the speed
// and acceleration.
void PlayerUpdateVelocityPushingB(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerUpdateVelocityPushing(work, motion, player);
}

void PlayerSetVelocityFromAccel(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // accel is taken as the speed itself, so whatever speed the player had is discarded.
    player->localSpeed = player->accel;
    WorldVelocityFromLocal(work, motion, player);
    ClampPlayerVelocity(work, motion, player);
}

void PlayerUpdateVelocityRamp(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    VECTOR& s = player->localSpeed;
    s = Add(s, player->accel);
    // Below 1.5 the forward speed gains 0.15 per call on top of accel: 1.4 becomes 1.55, and a
    // backward speed restarts at 0.15. This keeps the player from stalling.
    if (s.x < kRampFloor) {
        if (s.x < 0.0f) s.x = 0.0f;
        s.x += kRampStep;
    }
    s.x = std::min(s.x, kRampCap);
    WorldVelocityFromLocal(work, motion, player);
    ClampPlayerVelocity(work, motion, player);
}

void PlayerUpdateVelocitySlideFree(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (player->noInputTimer != 0) return;
    VECTOR a = GravityVector;
    if (work->flags & kTaskWorkOnGround) {
        const VECTOR& n = player->groundNormal;
        // Removing the part along the normal leaves the downhill direction, which is then scaled
        // back to unit length, so the slope's steepness does not weaken the pull. Gravity (0, -1,
        // 0) on normal (0.6, 0.8, 0) gives (0.48, -0.36, 0), then (0.8, -0.6, 0).
        const VECTOR along = Add(a, Scale(n, -Dot(a, n)));
        const float len = Length(along);
        if (len > 0.0f) a = Scale(along, 1.0f / len);
    }
    a = Add(Scale(a, player->params.gravity * 0.4f), motion->push);
    motion->speed = Add(motion->speed, a);
    // Drag is added as a fraction of the speed, so a dragX of -0.01 leaves 99 percent.
    motion->speed = Add(motion->speed, Scale(motion->speed, player->params.dragX));
    VECTOR local = motion->speed;
    WorldToLocalVector(work, &local);
    // Stored before frameVector is added, so localSpeed holds only the player's own motion.
    player->localSpeed = local;
    motion->speed = Add(motion->speed, player->frameVector);
    ClampPlayerVelocity(work, motion, player);
    ClearTinyVelocity(work, motion);
    const VECTOR& v = motion->speed;
    // At a standstill there is no direction to read, and atan2 of zeros would snap the heading to
    // 0. Otherwise the heading follows the motion at once, with no turn limit.
    if (v.x != 0.0f || v.y != 0.0f || v.z != 0.0f) {
        const int32_t heading = ToAngle16(std::atan2(v.z, v.x));
        work->angle.y = heading;
        WantedHeading(motion) = heading;
    }
}

void ResetPlayerVelocity(MotionWork* motion, PlayerWork* player) {
    if (motion != nullptr) motion->speed = {0.0f, 0.0f, 0.0f};
    if (player != nullptr) player->localSpeed = {0.0f, 0.0f, 0.0f};
}

// Each axis is limited separately, so a diagonal can exceed the limit: with maxSpeedXZ 10, x and z
// may both be 10, about 14.1 together. localSpeed is not changed.
void ClampPlayerVelocity(TaskWork*, MotionWork* motion, PlayerWork* player) {
    const float xz = player->params.maxSpeedXZ;
    const float y = player->params.maxSpeedY;
    motion->speed.x = std::clamp(motion->speed.x, -xz, xz);
    motion->speed.y = std::clamp(motion->speed.y, -y, y);
    motion->speed.z = std::clamp(motion->speed.z, -xz, xz);
}

void ClearTinyVelocity(TaskWork* work, MotionWork* motion) {
    // With input, small speeds must survive or a gentle start would be wiped out each frame. A
    // running automatic command counts as input too.
    if (GetPlayerAnalog(work, nullptr, nullptr)) return;
    for (float* c : {&motion->speed.x, &motion->speed.y, &motion->speed.z}) {
        if (*c > -kTinyVelocity && *c < kTinyVelocity) *c = 0.0f;
    }
}
