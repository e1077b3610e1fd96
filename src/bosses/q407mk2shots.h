// The Q-407 mk2 boss's projectiles: the homing shots of its fan attack, the charged bombs it throws and
// the expanding blast a bomb makes on the deck. Each is its own task with its own collision record.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Bomb states.
enum : int32_t {
    Q407Mk2BombIdle = 0,
    Q407Mk2BombCharging = 1,
    Q407Mk2BombLaunched = 2,
    Q407Mk2BombFlying = 3,
    Q407Mk2BombFading = 4,
};

inline constexpr int32_t kQ407Mk2BlastLife = 220;
inline constexpr int32_t kQ407Mk2ShotLife = 250;

// True for a point on the ship's deck: y at most 752.09, within 231.92 of the arena centre across.
bool Q407Mk2OnDeck(const VECTOR& p);

// A homing shot from the point (the shot count rises by 1); null when no task could be had.
Task* CreateQ407Mk2Shot(const VECTOR& point, const VECTOR& velocity, int32_t facingYaw);
void Q407Mk2ShotExec(Task* task);
// Shots alive := 0 (the intro); every shot explodes on its next frame and the count stays -1 (defeat).
void Q407Mk2ResetShotCount();
void Q407Mk2ExplodeShots();

// A bomb following the point (the boss's bomb point); null when no task or record could be had.
Task* CreateQ407Mk2Bomb(const VECTOR* point);
void Q407Mk2BombExec(Task* task);
void Q407Mk2SetBombState(Task* bomb, int32_t state);
int32_t Q407Mk2BombState(const Task* bomb);
// Velocity = 10 x direction, blast size = size.
void Q407Mk2SetBombVelocity(Task* bomb, const VECTOR& direction, float size);
// Throws the boss's held bomb at player 1 (launched, with the blast size); nothing without one.
void Q407Mk2ThrowBomb(Task* boss, float size);

// A blast at the point of the given size (its parameters as a landing bomb makes them); null when no
// task or record could be had.
Task* CreateQ407Mk2Blast(const VECTOR& point, float size);
void Q407Mk2BlastExec(Task* task);
// A blast's frame counter and whether its collision still hurts.
int32_t Q407Mk2BlastFrames(const Task* blast);
bool Q407Mk2BlastHarmful(const Task* blast);
