/*
 * Turns vectors between world space and a player's own or surface frame, and rebuilds the player's
 * local speed from the world velocity. The four transforms differ only in the turns they hand to
 * one shared rotation helper, which borrows the matrix stack and restores it. The speed update
 * picks the surface or body frame, zeroes small drifts, then wraps the angles, so it must run
 * after the velocity has its final value for the move.
 */
#include "player/playerframe.h"

#include "angleutil.h"
#include "collision/gravity.h"
#include "lib3d/matrix.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kStandingDriftX = 0.01f;
constexpr float kAirDrift = 0.001f;
constexpr float kStandingDriftZScale = 0.9f;

// One rotation step of a transform; a zero angle is skipped.
enum class Axis { kX, kY, kZ };
struct Turn {
    Axis axis;
    int32_t angle;
};

void Rotate(const Turn (&turns)[3], VECTOR* v) {
    hxPushCurrentMatrix();
    MATRIX* m = hxCurrentMatrix();
    hxUnitMatrix(m);
    for (const Turn& t : turns) {
        if (t.angle == 0) continue;
        if (t.axis == Axis::kX) hxRotateX(m, t.angle);
        if (t.axis == Axis::kY) hxRotateY(m, t.angle);
        if (t.axis == Axis::kZ) hxRotateZ(m, t.angle);
    }
    // The input is copied because v is also the output.
    const VECTOR in = *v;
    hxTransformVector(m, &in, v);
    hxPopMatrix1();
}

bool OnGround(const TaskWork* work) {
    return (work->flags & kTaskWorkGroundMask) != 0;
}

} // namespace

void LocalToWorldVector(const TaskWork* work, VECTOR* v) {
    if (work == nullptr) return;
    Rotate({{Axis::kZ, work->angle.z}, {Axis::kX, work->angle.x}, {Axis::kY, -work->angle.y}}, v);
}

void WorldToLocalVector(const TaskWork* work, VECTOR* v) {
    if (work == nullptr) return;
    // Same turns as LocalToWorldVector in reverse order with opposite signs; a change to one must
    // be mirrored in the other.
    Rotate({{Axis::kY, work->angle.y}, {Axis::kX, -work->angle.x}, {Axis::kZ, -work->angle.z}}, v);
}

void SurfaceToWorldVector(const VECTOR* normal, VECTOR* v, int32_t angleY) {
    int32_t ax = 0, az = 0;
    DirectionToAngles(normal->x, normal->y, normal->z, &ax, &az);
    Rotate({{Axis::kZ, az}, {Axis::kX, ax}, {Axis::kY, -angleY}}, v);
}

void SurfaceToLocalVector(const VECTOR* normal, VECTOR* v, int32_t angleY) {
    int32_t ax = 0, az = 0;
    DirectionToAngles(normal->x, normal->y, normal->z, &ax, &az);
    Rotate({{Axis::kY, angleY}, {Axis::kX, -ax}, {Axis::kZ, -az}}, v);
}

void UpdatePlayerLocalSpeed(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    // Works on a copy: dropped drifts vanish from localSpeed, while motion->speed keeps them.
    VECTOR v = motion->speed;
    const bool ground = OnGround(work);
    if (ground && (player->surfaceFlags & SurfaceFollow))
        SurfaceToLocalVector(&player->groundNormal, &v, work->angle.y);
    else
        WorldToLocalVector(work, &v);
    if (ground) {
        v.y = 0.0f;
        // Tests the previous surface flags, unlike the frame choice above. With runAccel 0.05 the
        // z limit is 0.045, so 0.04 becomes 0 and 0.05 stays.
        if (!(player->prevSurfaceFlags & (SurfaceNoStopFriction | SurfaceSlippery))) {
            if (v.x > -kStandingDriftX && v.x < kStandingDriftX) v.x = 0.0f;
            if (std::fabs(v.z) <= player->params.runAccel * kStandingDriftZScale) v.z = 0.0f;
        }
    } else {
        if (std::fabs(v.x) <= kAirDrift) v.x = 0.0f;
        if (std::fabs(v.z) <= kAirDrift) v.z = 0.0f;
    }
    player->localSpeed = v;
    // Wraps to one turn: -1 becomes 0xFFFF, 0x10000 becomes 0.
    work->angle.x &= 0xFFFF;
    work->angle.y &= 0xFFFF;
    work->angle.z &= 0xFFFF;
    motion->words[kMotionWordAngleX].i &= 0xFFFF;
    motion->words[kMotionWordAngleZ].i &= 0xFFFF;
    motion->words[kMotionWordWantedHeading].i &= 0xFFFF;
    if (!ground || (player->surfaceFlags & SurfaceFollow)) {
        player->surfaceUpDot = 1.0f;
    } else {
        const VECTOR& g = GravityVector;
        const VECTOR& n = player->groundNormal;
        // Gravity (0, -1, 0) and normal (0, 1, 0) give 1; a vertical wall gives 0.
        player->surfaceUpDot = -(g.x * n.x + g.y * n.y + g.z * n.z);
    }
}
