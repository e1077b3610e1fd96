// Level 12's cabin fittings: the cubicle door "O TOILE_DOOR", which swings open a quarter turn about its
// hinge in sixteen frames when an attack hits it and then stays open. Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kFittingRangeSq = 250000.0f;
inline constexpr int32_t kDoorSwingFrames = 16;
inline constexpr int32_t kDoorSwingStep = 1024;
inline constexpr int32_t kDoorSound = 27;
enum : uint8_t { DoorSetup = 0, DoorShut = 1, DoorSwinging = 2, DoorOpen = 3 };

// The object-list routine and exec (mode 0 runs the set-up).
void ToileDoorExec(Task* task);
