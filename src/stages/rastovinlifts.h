// Level 4's lifts, both moving ground: the paternoster "O EV" (six cars circulating round a rectangle in
// the frame's upright plane, reversed for a negative first parameter) and the crane "O CRANE", whose
// gondola rises along the crane's heading with player 0 aboard, waits at the top while it stays and comes
// back down. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The gondola's modes.
enum : uint8_t {
    kGondolaSetup = 0,
    kGondolaBottom = 1,
    kGondolaRising = 2,
    GondolaTop = 3,
    kGondolaDescending = 4,
    kGondolaBack = 5,
};

void ElevatorExec(Task* task);
void ElevatorCarExec(Task* task);
void CraneExec(Task* task);
void CraneGondolaExec(Task* task);
// 1 when player 0 stands in the gondola (on the ground, within its box above the floor), else 0.
int32_t IsPlayerInGondola(Task* gondola);
// The lamp materials' attributes for the gondola's state (moving or at rest).
void SetGondolaLamps(Task* gondola);
// Removes and frees the moving-ground record and frees the children.
void DynamicLandObjectDestructor(Task* task);
