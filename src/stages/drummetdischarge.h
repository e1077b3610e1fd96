// Level 10's discharge lamp "O DSCHG_LAMP": a hovering, bobbing lamp enemy whose beam straight ahead is
// switched on and off by its two timers (parameter 1 the frames off, parameter 2 the frames on; an off
// time below 1 keeps it on). An attack breaks it: it shakes, bursts, and its four shell pieces fall,
// bounce on the floor and burn. Game thread only; random values come from the game's generator.
#pragma once
#include <cstdint>

struct Task;

// The lamp's states (its subMode).
enum : uint8_t {
    kDischargeAlive = 0,
    kDischargeBreaking = 1,
    kDischargeFalling = 2,
    kDischargeDone = 3,
};
inline constexpr int32_t kDischargeBeamShape = 2;
inline constexpr float kDischargePieceBounce = 0.86f;

void DischargeLampExec(Task* task);

// The lamp's state, whether its beam is on, and piece i's height and fall speed (0 for any other task).
struct DischargeLampState {
    int32_t state;
    bool beamOn;
    float pieceY, pieceSpeedY;
};
DischargeLampState GetDischargeLampState(const Task* task, int32_t piece);
