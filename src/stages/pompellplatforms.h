// Level 3's standable platforms, land for the players while they move: "O ROOF" (a turntable roof
// turning by its first parameter in degrees a frame and carrying whoever stands on it), "O FLOAT" (a raft
// tilting under the player's weight, at most 10 degrees), "O FLYER" (sinks 0.2 a frame while stood on,
// to its first parameter + 3 below its rest height, and rises 0.1 a frame again) and "O FOOTHOLD" (a
// fixed foothold kept in the moving-land list). Each holds a node of the dynamic land pool in its work's
// user0, refreshed every frame, and reports the frame's motion to the player's land handling in its third
// work record. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The loaders and execs (mode 0 sets up on the first frame).
void RoofExec(Task* task);
void FloatExec(Task* task);
void FlyerExec(Task* task);
void FootholdExec(Task* task);

// The shared destructor: the land node leaves the dynamic land list and goes back to the pool.
void FreePlatformLand(Task* task);

// The shared set-up of a standable object: the tree's node from the dynamic land pool entered into the
// list with the land attributes (0 when the pool is used up). Used by the rides too.
int32_t AttachPlatformLand(Task* task, const OBJECT* tree, uint32_t landFlags);
// Copies the work's position and angles into its land node.
void RefreshPlatformLand(Task* task);
// The player (0 or 1) standing on the task's collision this frame, or -1.
int32_t PlatformRider(Task* task);
// The near flag (TaskWork flag 0x100) by whether a player is within the distance of the point.
void UpdatePlatformNear(Task* task, const VECTOR& point, float distance);
// The frame's motion for rider n in the third work record: the y-angle change and the displacement.
void SetPlatformMotion(Task* task, int32_t n, int32_t angleY, const VECTOR& displacement);
