// "O DOLSW" and "O DOLPHIN": dolphins wait unseen under level 1's sea and leap out once in an arc when a
// player touches a switch of their group, throwing water drops and splashes, then are gone for the act.
// Switch and dolphins speak only through the level block's group id and dolphin count. Random values come
// from the game generator.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The switch's loader and exec: scale x the touch size (sphere radius (x + 1) x 14, kind 4), scale y the
// group id and scale z the count of dolphins to release (both truncated to their low byte).
void DolphinSwitchExec(Task* task);

// The dolphin's loader and exec: position where it leaves the water; angle y the leap's heading; scale x
// its number in the group, scale y the group id (a signed byte), scale z below 0 picks leap motion A,
// else B. It leaps when the block's group is its own and the block's count exceeds its number.
void DolphinExec(Task* task);
// One frame of the leap (mode 2).
void DolphinLeap(Task* task);
void DrawDolphin(Task* task);

// The dolphin's modes.
enum : uint8_t {
    kDolphinSetUp = 0,
    kDolphinWaiting = 1,
    kDolphinLeaping = 2,
    kDolphinGone = 3,
};

// A water drop (TaskWork, level 2): flies, shrinks and ends after 61 frames; the puff-marked ones leave
// puffs behind.
void WaterDropExec(Task* task);
void DrawWaterDrop(TaskWork* work);
void WaterDropDisplay(Task* task);
