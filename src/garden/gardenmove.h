// The motion record of everything that moves freely in a garden (creatures, eggs, fruit, bubbles): its
// velocity, one-frame acceleration and gravity, the resting rule, the six-direction probe against the
// land and the contact step (ground bounce and friction, wall push-out and reflection, water), and the
// small target and player measures the behaviours turn by. The record sits in the task's motion-work
// slot. Game thread only; no clock, no random draw.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// One land crossing of the probe.
struct LandProbe {
    uint32_t hit;
    uint32_t polygon; // the land entry's flags
    int32_t slopeX;
    int32_t slopeZ;
    float coordinate;
    VECTOR normal;
};

// Probe directions.
enum : int32_t {
    kProbeMinusX = 0,
    kProbePlusX = 1,
    kProbeGround = 2,
    kProbeCeiling = 3,
    kProbeMinusZ = 4,
    kProbePlusZ = 5,
    kProbeDirections = 6,
};

// Flags.
enum : uint16_t {
    kMoveBounce = 0x4,
    kMoveMayRest = 0x8,
    kMoveResting = 0x10,
    kMoveOnGround = 0x400,
    kMoveAtWall = 0x800,
    kMoveSteep = 0x800,
    kMoveInWater = 0x2000,
    kMoveWallAhead = 0x4000,
};

inline constexpr float kNoWater = -2000000.0f;

struct GardenMoveWork {
    VECTOR velocity;
    VECTOR accel;
    int32_t holdAngle;
    int32_t targetAngle;
    uint32_t mode;
    uint16_t flags;
    uint16_t contact;
    float gravity;
    VECTOR target;
    VECTOR prevPos;
    float wallPlane[6];
    float probeHeight;
    float size;
    float sideRadius;
    float bottomOffset;
    float reach;
    float wallBounce;
    float groundBounce;
    float spare;
    float groundFriction;
    float waterLevel;
    VECTOR probePos;
    LandProbe probe[kProbeDirections];
    LandProbe probeInit[kProbeDirections];
};

// The task's motion record, or null.
GardenMoveWork* al_getmovework(const Task* task);
// A cleared record with the defaults, attached to the task (an earlier one is freed); null without heap.
GardenMoveWork* al_allocmovework(Task* task);
void al_moveobject(Task* task);
int32_t al_objectphysics(Task* task);
void al_setvelocity(Task* task, const VECTOR* v);
void al_clearvelocity(Task* task);
void al_clearaccel(Task* task);
void al_setgravity(Task* task, float g);
void al_savepos(Task* task);
void al_settarget(Task* task, const VECTOR* pos);
float al_gettargetdist(const Task* task);
float al_gettargetdist2(const Task* task);
int32_t al_gettargetangle(const Task* task);
int32_t al_turntotarget(Task* task, int32_t step);
float al_getplayerdist2(const Task* task, int32_t n);
int32_t al_getplayerangle(const Task* task, int32_t n);
int32_t al_turntoplayer(Task* task, int32_t step, int32_t n);
