// The BREMMOCK legs: a leg that lifts to stamp, and all four while the machine starts or stops walking,
// are drawn from copies of their model sub-trees whose joints blend linearly toward a pose; the lifted
// leg's spheres follow the copy. Also the stomp's shockwave (a growing ground cylinder with its waves and
// rings) and the glow of a leg whose foot may be destroyed or burns.
//
// Copies come from the game heap and die with it. Random numbers come from the game generator. Game
// thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : uint8_t {
    BremmockBlendNone = 0,
    BremmockBlendLift = 1,
    BremmockBlendLower = 2,
    BremmockBlendPose = 3
};
inline constexpr int32_t kBremmockLiftFrames = 40, kBremmockLowerFrames = 20, kBremmockPoseFrames = 15;

// A node of a copied leg tree.
struct BremmockLegNode {
    VECTOR position;
    int32_t angles[3];
    VECTOR scale;
    MODEL* model;
    BremmockLegNode* child;
    BremmockLegNode* sibling;
};

struct BremmockLeg {
    BremmockLegNode* copy;
    int32_t* joint1;
    int32_t* joint2;
    int32_t* joint3;
    float* joint4; // a position triple
    int32_t restAngles[9];
    float restPosition[3];
    int32_t stepAngles[9];
    float stepPosition[3];
    int32_t blending;
    int32_t shownAsCopy;
};

struct BremmockLegBlock {
    BremmockLeg legs[4];
    int32_t framesLeft;
    uint8_t kind; // BremmockBlend*
};
extern BremmockLegBlock BremmockLegs;

// Boss set-up: the copies of the four leg trees, their rest values, visibility; blend 0. False when a
// copy could not be had (the legs then stay drawn from the body).
bool BremmockLegsInit();
void BremmockLegLift(int32_t n);
void BremmockLegLower(int32_t n);
void BremmockLegsWalkPose();
void BremmockLegsRestPose();
// 1 while the legs take the walk or rest pose.
int32_t BremmockLegsBusy();
// The blend step and the lifted leg's sphere raise, every boss frame.
void BremmockLegsStep(TaskWork* boss);
// The hide flags of the body's leg sub-trees follow the shown-as-copy flags.
void BremmockLegVisibility();
// Draws the copies (inside the boss display, with the boss's transform current).
void BremmockDrawLegs(const TaskWork* boss, const ACTION* action, float frame);
// The shockwave and its waves and rings set up in their first frame (their work's mode byte).
enum : uint8_t { kBremmockEffectStart = 0, kBremmockEffectRun = 1 };
// The stomp shockwave at point 6 + n, or at player 1 when n is above 3; null when no task was free.
Task* BremmockShockCreate(int32_t n);
void BremmockShockExec(Task* task);
// The leg glow: its sprite clock and fades reset (boss set-up) and its per-frame step.
void BremmockLegGlowInit();
void BremmockLegGlow(const TaskWork* boss, const uint8_t* legStates);
// The glow clock back to 0 (a walk starts).
void BremmockLegGlowClockReset();
