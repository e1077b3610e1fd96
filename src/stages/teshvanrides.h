// Level 7's path rides of act 1: the slide, on which player 0 slides down a chute from its entry box,
// steering across it, and is thrown off at its end, and the carry path, which takes player 0 along its
// path once touched (once per spawn). Both are routines of the act's path table. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Modes of the carrying path: set-up, waiting for the player, carrying him along the path.
enum CarryPathMode : uint8_t { kCarryPathSetUp = 0, kCarryPathWaiting = 1, kCarryPathCarrying = 2 };

inline constexpr float kTeshvanSlideLaunchAt = 2521.0f;
inline constexpr float kTeshvanSlideSideMax = 15.0f;
inline constexpr int32_t kTeshvanSlideAction = 23;

enum : uint8_t { kSlideWaiting = 0, kSlideSliding = 1, kSlideLaunch = 2 };

void TeshvanSlideExec(Task* task);
void TeshvanCarryPathExec(Task* task);
// The side offset after one frame of steering with the pad's stick x (-128..127).
float TeshvanSlideSteer(float side, int32_t stickX);
