// Level 6's sky lift ("O SKY EV"): a frame with two children, a car that carries player 0 up from its
// rest height while the player stands in it, waits at the top and comes back down by itself, and a top
// piece. All three are dynamic land; the car tells its riders its upward speed through its third work
// record. A part keeps its land in user0 and its drawn tree in user1; the car its rest height in
// scale.y and its wait in userWord. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "content/vorrasp.h"

struct Task;

// The car's heights (level coordinates) and its wait at the top.
inline constexpr float kSkyLiftBottom = kVorraspLiftBottomY, kSkyLiftTop = kVorraspLiftTopY;
inline constexpr int32_t kSkyLiftWaitFrames = 241;
// The car's modes.
enum : uint8_t {
    kSkyCarSetUp = 0,
    kSkyCarIdle = 1,
    kSkyCarRising = 2,
    kSkyCarWaiting = 3,
    kSkyCarSinking = 4
};

void SkyLiftExec(Task* task);
void SkyLiftCarExec(Task* task);
void SkyLiftTopExec(Task* task);
void DrawLiftPart(Task* task);
// 1 when player 0 is on the ground inside the car's box, else 0.
int32_t IsPlayerInSkyCar(const Task* car);
