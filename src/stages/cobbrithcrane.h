// Level 12 act 2's overhead crane "O CRANE": while its switch (7, or 8 with X angle bit 0) is on it
// lowers its claw, grabs player 0 standing under it, lifts the player, travels along its facing by SET
// parameter 1, lets go and travels back, and starts again. Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kCraneIdle = 0,
    kCraneLowering = 1,
    kCraneClosing = 2,
    kCraneLifting = 3, // with the player
    kCraneLiftingEmpty = 4,
    kCraneOpeningEmpty = 5,
    kCraneTravelOut = 6,
    kCraneRelease = 7,
    kCraneOpening = 8,
    kCraneTravelBack = 9,
    kCraneRest = 10,
};
inline constexpr int32_t kCraneClawClosed = 0x1600;
inline constexpr float kCraneGrabRadius = 10.0f;
inline constexpr float kCraneClawBelow = 113.0f;

void ClawCraneInit(Task* task);
void ClawCraneExec(Task* task);
void ClawCraneDisplay(Task* task);
