// The player's contact with other objects' collision shapes: the load weight of what it holds or pushes,
// heavy objects, facing a carriable object, and the movement step that resolves an object contact before
// the player moves through the land. All take a player's records; game thread only, no clock.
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

// 1 when the touched partner's weight class is 7 (heavy).
int32_t IsPlayerTouchingHeavyObject(TaskWork* work);
// Turns the player toward a touched carriable object of class 4, 5 or 6 and keeps it within reach
// (moving it back and raising PlayerPushedOutFlag when it drifted out); 1 when touching one, else 0.
int32_t PlayerFaceContactObject(TaskWork* work, MotionWork* motion);
// On the ground, turns the velocity along the touched shape (the line of its push plane and the ground).
void PlayerSteerAlongContact(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The land movement of the level: the pinball tables' variant on level 9 acts 2 and 3, else the ordinary.
int32_t PlayerMoveOnLandDispatch(TaskWork* work, MotionWork* motion, PlayerWork* player);
