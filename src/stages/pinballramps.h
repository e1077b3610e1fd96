// The first table's ramp lifts: a lift takes the ball that hits its gate up its ramp (it rolls back
// when too slow), tips its flap and sends the ball the long way round on its return path with the camera
// riding behind, then follows it down to the felt. Its jackpot sensor pays while the ball falls past it;
// with both sensors hit in the slot symbol 0 mode it pays the jackpot. Rewards go through the ring
// payout. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Lift modes (its work's mode byte).
enum class RampLiftMode : uint8_t { kWaiting = 0, kClimbing = 1, kTipping = 2, kRiding = 3, kFalling = 4 };
// The lift's flag while the jackpot view holds the camera.
inline constexpr uint16_t kRampLiftJackpotView = 0x100;
inline constexpr uint8_t kRampJackpotFrames = 60;

// The loaders of "JdaiL" and "JdaiR".
void LoadRampLiftL(Task* task);
void LoadRampLiftR(Task* task);

RampLiftMode GetRampLiftMode(const Task* lift);
float RampLiftDistance(const Task* lift);
int32_t RampLiftFlap(const Task* lift);
// The lift's jackpot sensor (its child).
Task* RampLiftSensor(Task* lift);
