// The test level's objects for the carrying moves (the block to grip, push and pull is "TEST BLOCK",
// content/collisiontoys.h): a light crate that can be lifted, carried and thrown (weight class 4), a heavy
// block that only gives way to a heavy push (class 7), a pole that offers itself to a touching player to
// swing around (publishing its swing radius) and a bar that a player can hang from.
//
// The crate and the heavy block keep to the ground below them; nothing here reads the clock.
#pragma once

struct Task;

// Load routines, named in the test level's object list.
void TestCrateLoad(Task* task); // "TEST CRATE"
void TestHeavyLoad(Task* task); // "TEST HEAVY"
void TestPoleLoad(Task* task);  // "TEST POLE"
void TestBarLoad(Task* task);   // "TEST BAR"

// The pole's swing radius and the bar's height above its placement.
inline constexpr float kTestPoleRadius = 8.0f;
inline constexpr float kTestBarHeight = 24.0f;
