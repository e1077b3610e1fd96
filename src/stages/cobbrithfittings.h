// Level 12's cabin fittings: the cubicle door "O TOILE_DOOR", which swings open a quarter turn about its
// hinge in sixteen frames when an attack hits it and then stays open; the stacking box "O HAKO", which
// rests on the ground or on whatever touches its support sphere, falls to the ground height measured when
// it was set up, is shoved about by the loose-object physics and bursts (without harm) whenever an attack
// hits it; and the stacking figure "O DARUMA", which rests and falls the same way, animated, without
// physics or bursts. Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kFittingRangeSq = 250000.0f;
inline constexpr int32_t kDoorSwingFrames = 16;
inline constexpr int32_t kDoorSwingStep = 1024;
inline constexpr int32_t kDoorSound = 27;
enum : uint8_t { kToileDoorSetup = 0, kToileDoorShut = 1, kToileDoorSwinging = 2, kToileDoorOpen = 3 };
// The box's and the figure's modes; 4 and 6 are never entered by the objects themselves.
enum : uint8_t {
    kStackSetup = 0,
    kStackResting = 1,
    kStackStartFalling = 2,
    kStackFalling = 3,
    kStackSettle = 4,
    kStackLanded = 5,
    kStackHeld = 6
};
inline constexpr float kBoxFallGain = 0.02f, kFigureFallGain = 0.1f;
inline constexpr float kBoxBurstLift = 9.8f, kBoxBurstSize = 2.0f;

// The object-list routines and execs (mode 0 runs the set-up).
void ToileDoorExec(Task* task);
void HakoExec(Task* task); // task flags 3: the MotionWork holds the physics
void DarumaExec(Task* task);
