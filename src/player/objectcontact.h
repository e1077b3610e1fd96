// The player's contact with objects as the velocity updates ask about it.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Load value of what the player holds or pushes: 0, 512, 1024, 1536 or 2048 (0x400 set: a pushable weight).
int32_t GetPlayerLoadWeight(TaskWork* work);

// One frame's move of the player: object contact, then the land movement. 0 nothing special, 1 slid along
// or pushed against an object, 2 a hard hit, 3 stopped by a catching object, else the land's result.
int32_t PlayerMoveStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Pushes a touched heavy object away from the player, strongest at the middle of the push animation.
void PushTouchedHeavyObject(TaskWork* work, MotionWork* motion, PlayerWork* player);
