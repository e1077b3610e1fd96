// The VASKOR hover-craft's flight and attacks: the flight machine the boss task runs in its fight and
// defeated modes (arcs between three stations, volleys of curved missiles, the dive onto the player,
// the crash and its stuck phase, the lift-off), the volley and missile tasks, and the angle and path
// operations they share. Angles are 16-bit units; conversions from radians truncate toward 0 with the
// full turn taken as 6.283184. Random numbers come from the game generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// One step of the flight machine.
void VaskorFlight(Task* task, TaskWork* work);

// The volley: every `interval` frames one missile of `count`, alternately from the two launchers.
struct VaskorVolleyParams {
    TaskWork* boss;
    const VECTOR* target;
    uint16_t interval;
    uint16_t homing;
    uint16_t count;
    uint16_t launched;
    uint16_t frames;
};
inline constexpr int32_t kVaskorVolleyMissiles = 6;
Task* VaskorVolleyCreate(const VaskorVolleyParams& params);
void VaskorVolleyExec(Task* task);

struct VaskorMissile {
    VECTOR p0, p1, p2;
    const VECTOR* target;
    float t, dt;
    uint16_t smoke;
    int16_t homing;
};
Task* VaskorMissileCreate(const VECTOR* target, const VECTOR& launch, int32_t curveRow, int32_t homing);
void VaskorMissileExec(Task* task);
// The missile's record, or null for a task that is not a missile.
const VaskorMissile* GetVaskorMissile(const Task* task);

// The launcher point of side 0 (x -28.36) or 1 (x +28.36), turned by the boss's heading, in the world.
VECTOR VaskorLauncherPoint(const TaskWork* boss, int32_t side);

int32_t VaskorHeadingOf(const VECTOR& v);
int32_t VaskorHeadingOf16(const VECTOR& v);
// atan2(v.y, |v.z|), negated: the horizontal part is taken from z alone.
int32_t VaskorPitchOf(const VECTOR& v);
int32_t VaskorFacePlayer(const TaskWork* work);
int32_t VaskorFacePlayer16(const TaskWork* work);
int32_t VaskorLerpAngle(int32_t a, int32_t b, float t);
int32_t VaskorLerpAngleFast(int32_t a, int32_t b, float t);
VECTOR VaskorBezier(const VECTOR p[3], float t);
// rand / 32768 x n - n / 2, truncated.
int32_t VaskorRandRange(int32_t n);
// Region of an x: 0 above 1008, 2 below 752, else 1.
int32_t VaskorRegionOf(float x);
