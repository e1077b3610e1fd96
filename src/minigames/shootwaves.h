// The wave enemies of the shooting game: one small flyer per wave-table entry, flying its own recorded
// point array while the act's path clock lies in its window, with a gun that fires harmless bullets at the
// plane while it is on screen. Family A (kind 1) is worth 30 points, family B (kind 2) 50. Every wave
// enemy exists from the act's start and frees itself once the clock passes its window.
//
// Determinism: the game generator only. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum ShootWaveMode : uint8_t {
    kShootWaveStart = 0,
    kShootWaveFlying = 1,
    kShootWaveWaiting = 2,
    kShootWaveDestroyed = 3,
    kShootWaveGone = 5,
};

// The two families' execs (ShootSpawnWaves gives them by kind).
void ShootWaveEnemyA(Task* task);
void ShootWaveEnemyB(Task* task);
// 1 (and the slot marked active) while the path clock is in the enemy's window; else the slot is
// inactive and, past the window, the enemy goes to mode 5.
int32_t ShootWaveInWindow(Task* task);
