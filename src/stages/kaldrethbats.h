// Level 5's cave bats "O Bat": a harmless bat that hangs at its placed spot, takes wing when player 0
// comes near (or now and then by itself), flutters about the player, its home or the camera and returns
// to hang at home. No collision. The loader is declared in stages/kaldrethobjects.h. Random draws come
// from the stage's generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// The bat's modes.
enum : uint8_t {
    kBatSetUp = 0,
    kBatHanging = 1,
    kBatChasing = 2,
    kBatReturning = 3,
};

// What a bat chases.
enum : int32_t {
    BatChaseMidpoint = 0, // between player 0 and home
    BatChasePlayer = 1,
    BatChaseCamera = 2,
    BatChaseReturn = 3,
};

inline constexpr uint32_t kBatPerchReached = 0x1;

// A bat's own record, allocated from the game heap on its first frame and held in its fourth work record.
struct BatRecord {
    uint32_t flags;        // kBatPerchReached
    uint32_t frameCounter; // advances every frame the bat runs
    float motionFrame, motionSpeed;
    float drift; // -0.3 to 0.3
    int32_t heading[3];
    VECTOR current; // the work's position, copied every frame
    VECTOR home;
    int32_t homeAngle[3]; // x -0x4000, the placed y and z
    VECTOR perch;
    int32_t chaseKind; // BatChase*
};

// The record of the bat now running, set by each bat before it updates; null at stage start and when no
// bat has run yet.
extern BatRecord* CurrentBatRecord;
// Clears CurrentBatRecord (the level's set-up calls it).
void ResetCurrentBatRecord();
// The bat record of a bat task, or null before its first frame.
BatRecord* GetBatRecord(const Task* task);

// The installed routines and the steps of a frame (each works on CurrentBatRecord).
void FreeBatRecord(Task* task);
void DrawBat(Task* task);
void BatCheckWake(TaskWork* work);
void BatMaybeFly(TaskWork* work);
void BatStartReturn(TaskWork* work);
void BatChase(TaskWork* work);
void BatReturnFly(TaskWork* work);
void BatFlyToward(const VECTOR& target, TaskWork* work);
void BatAnimate(TaskWork* work);
