// "TEST BLOCK" and "TEST BALL": two test-level objects that give the collision pass work in a running
// stage. The block is a box (kind 4) that pushes everything but is pushed by nothing of kinds 0 to 5
// (push byte 0x77); it is a pushable weight (class 5, carriable) that moves only by the push a gripping
// or pushing player gives it through its MotionWork; the ball is a sphere of radius 5 (kind 5) on the large
// loose-object physics, which the block and the players push about. Act 0 places the ball inside the block,
// so the first pass moves it out.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Sizes of the two shapes: the block stands on its position (half extents; its centre is kTestBlockHalf.y
// above the position), the ball rests on its position (its centre is the radius above it).
inline constexpr VECTOR kTestBlockHalf = {10.0f, 10.0f, 10.0f};
inline constexpr float kTestBallRadius = 5.0f;
inline constexpr uint8_t kTestBlockPush = 0x77;
inline constexpr uint8_t kTestBallPush = 0x07;

// The objects' load routines, named "TEST BLOCK" and "TEST BALL" in the test level's object list. Each
// builds its collision record (no record: the object frees itself) and draws a box model.
void TestBlockLoad(Task* task);
void TestBallLoad(Task* task);
