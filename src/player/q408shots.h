// Character 6's homing shots and muzzle effects. A shot leaves the muzzle toward its lock-on marker,
// turns harder toward it the longer it flies (within 100 it flies straight at it, within 16 it sits on
// it), hits with collision kind 1, leaves a glowing trail and ends after 600 frames at most; a released
// shot flies straight on until the range-out test removes it. Each shot fired flashes the muzzle, grows a
// ring there and throws two sparks from the gun's vents.
//
// A shot keeps in its TaskWork: mode the phase, userWord the frames flown, value the shooter's upgrade
// bits, user0 the shooter's TaskWork, user1 the target marker (its object link), scale.y the speed-up;
// flag kLockMarkedHit marks a shot whose target was hit. Random numbers come from the game generator;
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct PlayerWork;
struct Q408WeaponWork;
struct SpriteTask;

// Shot phases.
enum : uint8_t {
    kShotStart = 0,
    kShotHoming = 1,
    kShotReleased = 2,
};

// The homing shot's exec; the fire control creates it (TaskWork and MotionWork, level 6) with its
// position at the muzzle, its velocity along the muzzle and its target marker in user1.
void Q408HomingShotExec(Task* task);
// Creates a shot so; null when no task is free.
Task* CreateQ408HomingShot(const VECTOR* position, const VECTOR* velocity, Task* marker);

// The shot stops homing: released, no target, and the velocity replaced when one is given.
void ReleaseQ408HomingShot(Task* shot, const VECTOR* velocity);

// Flash, ring and two sparks at the muzzle, and a short vibration for player 0 outside cutscenes.
void CreateQ408MuzzleEffects(Task* task, PlayerWork* player, Q408WeaponWork* weapon);

// The gun-spark sprite pool (the character's start) and one spark from it, or null.
void CreateQ408SparkPool();
SpriteTask* CreateQ408Spark(const VECTOR* position, const VECTOR* velocity, float scale);

// Execs of the shot's trail segment, the muzzle flash and the ring, for the tests that walk the lists.
void Q408ShotTrailExec(Task* task);
void Q408MuzzleFlashExec(Task* task);
void Q408MuzzleRingExec(Task* task);
