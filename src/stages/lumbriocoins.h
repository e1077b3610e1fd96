// The gaming hall's falling coins: the rings the hand shakes out of a player fall as rings, bounce on
// their floor (only when falling faster than 4) and from then on show as gold coins, and each goes 181
// frames after it was spawned. One task (no work record, level 3) owns every coin while any is alive.
// Spin, start angle and spread draw on the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

struct FallingCoin {
    VECTOR position;
    VECTOR velocity;
    ANGLE3 angle;
    ANGLE3 spin;
    float floor;
    uint16_t life;
    uint16_t bounces;
    float size;
    FallingCoin* prev;
    FallingCoin* next;
};

inline constexpr uint16_t kCoinLife = 180;

extern FallingCoin* LumbrioCoins;
extern Task* LumbrioCoinTask;

// Adds a coin at point + its velocity (velocity + a spread of +-spread per axis); the owner task is made
// with the first coin. Nothing when no task is free or the game heap refuses the coin.
void SpawnFallingCoin(const VECTOR* point, const VECTOR* velocity, float spread, float floor, float size);
// One frame of a coin; false once its life is over.
bool StepFallingCoin(FallingCoin* coin);
void FallingCoinsExec(Task* task);
void DrawFallingCoins(Task* task);
void FallingCoinsDestroy(Task* task);
