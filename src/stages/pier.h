// "O PIER": the sections of level 1's wooden pier. Each is a piece of moving land the players walk on;
// the chaser smashes a section it comes within 75 of: the section bursts into planks that fly up, fall
// into the sea and sink, and player 0 standing on it is thrown along the pier. The sections share the
// level block's pier sound countdown (one crash sound for every third section). Random values come from
// the game generator.
#pragma once
#include <cstdint>

struct Task;

// A section's modes.
enum : uint8_t {
    PierStanding = 0,
    PierBroken = 1,
    PierDone = 6,
};
// A plank's modes.
enum : uint8_t {
    kPlankWaiting = 2,
    kPlankRising = 3,
    kPlankFalling = 4,
    kPlankSinking = 5,
    kPlankGone = 6,
};

// The loader (TaskWork): scale y's low bit the kind (0: 25 planks, 1: 24). Takes a dynamic land record
// for the deck; without one the section is left out (its task deleted).
void InitPierSection(Task* task);
void PierSectionExec(Task* task);
void DrawPierSection(Task* task);

// A plank (child, TaskWork and MotionWork): its part's tree in user0, its velocity in the motion
// record's speed and its spin speeds about Y and X in the motion record's words 0 and 1. It takes its
// start velocity from its section's burst velocity (the section's scale x and z once broken).
void InitPierPlank(Task* task);
void PierPlankExec(Task* task);

// Destructor of objects that own children and one dynamic land record (in user0): frees the children,
// then removes and frees the record when there is one.
void DynamicLandObjectDestructorB(Task* task);
