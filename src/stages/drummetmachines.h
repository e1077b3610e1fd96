// The moving and solid machinery of level 10: the turning fan "C HANE", the sizable shutter panel "O
// SHUTTER", the drum "O LIRRA DRUM", the bobbing and spinning pipe column "O TATEKAN", the shaft lift "O
// Elevator2" (it carries player 1 down to -804.1 with control cut) and the ladder "O HASIGO" (a path of
// rungs that the player's path action climbs). Game thread only; nothing random.
#pragma once
#include <cstdint>

#include "content/drummet.h"

struct Task;
struct PathRecord;

inline constexpr int32_t kFanDefaultTurn = 182; // one degree a frame
inline constexpr float kShaftLiftBottom = kDrummetShaftLiftBottom;
inline constexpr int32_t kShaftLiftTurn = -35899;
enum : uint8_t {
    kShaftLiftSetUp = 0,
    kShaftLiftWaiting = 2,
    kShaftLiftDescending = 3,
    kShaftLiftArrived = 4
};
// The ladder's rungs: 48 at most; rungs left out at the bottom are clamped to 0..47.
inline constexpr int32_t kLadderRungs = 48;
inline constexpr float kLadderRungStep = 3.0f;

void DrummetFanExec(Task* task);
void DrummetShutterExec(Task* task);
void DrummetLirraDrumExec(Task* task);
void DrummetPipeColumnExec(Task* task);
void DrummetShaftLiftExec(Task* task);
void DrummetLadderExec(Task* task);

// The rungs left out that a ladder's parameter 2 gives (truncated, 0..47).
int32_t DrummetLadderRungsLeftOut(float parameter);
// A running ladder's path record (null before its set-up or when its allocations failed).
const PathRecord* GetDrummetLadderPath(const Task* task);
