// "O BIGROCK" and "O ARCHROCK": tall rocks along level 1's chase route that the chaser knocks over as
// it passes (a rock tips away from its path, falls into the sea and breaks into pieces that sink), and a
// rock arch standing on two such rocks that collapses once either is hit. They read the chaser's
// position and heading from the level block each frame. Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// A rock's modes.
enum : uint8_t {
    kRockStanding = 0,
    kRockToppling = 1,
    RockBroken = 2,
    kRockDone = 4,
};
// The arch's modes.
enum : uint8_t {
    kArchStanding = 0,
    kArchFalling = 1,
    kArchBroken = 3,
};
// A rock or arch piece's modes.
enum : uint8_t {
    PieceFlying = 0,
    ArchPieceSinking = 2,
    RockPieceSinking = 3,
};

// The rock (TaskWork and MotionWork): scale y's low bit the kind (0: 9 pieces, 1: 10). The loader runs
// the range test, sets the rock up and installs the exec, the display and the destructor.
void InitToppleRock(Task* task);
void ToppleRockRangeExec(Task* task);
void ToppleRockExec(Task* task);
void DrawToppleRock(Task* task);
// A rock of the kind in its TaskWork's scale y, without a range test of its own (the arch's pillars).
void InitArchPillar(Task* task);

// The arch (TaskWork): its two pillars (kind 0 73 ahead along its heading, kind 1 57 behind) are its
// children; 9 frames after either starts to topple the arch breaks into 7 falling pieces.
void InitRockArch(Task* task);
void RockArchExec(Task* task);
void DrawRockArch(Task* task);

// The pieces (children, TaskWork and MotionWork: the part's tree in user0, the velocity in the motion
// record's speed). The rock's are drawn with all three angles, the arch's by DrawObjectRotXY.
void InitRockPiece(Task* task);
void RockPieceExec(Task* task);
void DrawRockPiece(Task* task);
void InitArchPiece(Task* task);
void ArchPieceExec(Task* task);

// Destructor of objects that own children: frees them.
void FreeChildTasksStub(Task* task);
