// The sprite effect spawners every stage, enemy, boss and cutscene object calls: smoke and fire puffs,
// sparkles, sparks, glows, impacts and explosion sprites, each one record of its common sprite type's
// pool with one update routine, and the flash, a small task of its own. Fire and forget: with no free
// record (or no pool for the type on this stage) a spawner does nothing and returns null. Random values
// come from the game generator (host::rand), never the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct SpritePool;
struct SpriteTask;
struct Task;

// The parameters an "Ex" spawner's sprite reads every step; the caller keeps the record alive for the
// sprite's whole life (static storage or its own long-lived work).
struct SpriteEffectParams {
    float scale = 0.0f;      // start size (x 0.15 for every spawner but the spark)
    float growth = 0.0f;     // size change per step
    float frameSpeed = 0.0f; // added to the frame position per step
    float drag = 0.0f;       // velocity damping per step
    float lift = 0.0f;       // added to the upward velocity per step
    VECTOR position = {};
    VECTOR velocity = {};
    float alpha = 0.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
};

// The built-in parameter records of the spawners that take none.
extern const SpriteEffectParams SmokeDefaults;
extern const SpriteEffectParams FireDefaults;
extern const SpriteEffectParams SparkDefaults;
extern const SpriteEffectParams ExplosionSpriteDefaults;

// Spawners. Positions and velocities are copied.
void CreateSparkle(const VECTOR* position, const VECTOR* velocity, float scale, int32_t spinRange);
SpriteTask* CreateSmoke(const VECTOR* position, const VECTOR* velocity, float size);
SpriteTask* CreateSmokeEx(const SpriteEffectParams* params);
SpriteTask* CreateSmokeAdditiveEx(const SpriteEffectParams* params);
void CreateFire(const VECTOR* position, const VECTOR* velocity, float size);
SpriteTask* CreateFireEx(const SpriteEffectParams* params);
SpriteTask* CreateImpactSprite(const VECTOR* position, float size);
SpriteTask* CreateSparkSprite(const VECTOR* position, float scale);
void CreateSparkSpriteEx(const SpriteEffectParams* params);
SpriteTask* CreateGlowParticleEx(const SpriteEffectParams* params);
SpriteTask* CreateExplosionSprite(const VECTOR* position, float size);
// A task (level 3) that shows the sparkle's frames 0, 1, 2, 3, 2, 1, 0 at the position, advancing by the
// frame speed per step; nothing when no task can be made.
void CreateFlashEffect(const VECTOR* position, float scale, float frameSpeed);
// The frame the flash task shows now, or -1 once it has run through its sequence.
int32_t FlashEffectFrame(const Task* flash);

// Update routines (the smoke's also serves enemies that fill smoke sprites themselves with the rising
// variant).
void SparkleSpriteExec(SpriteTask* task, SpritePool* pool);
void SmokeSpriteExec(SpriteTask* task, SpritePool* pool);
void FireSpriteExec(SpriteTask* task, SpritePool* pool);
void RisingSmokeSpriteExec(SpriteTask* task, SpritePool* pool);
void ImpactSpriteExec(SpriteTask* task, SpritePool* pool);
void SparkSpriteExec(SpriteTask* task, SpritePool* pool);
void GlowParticleExec(SpriteTask* task, SpritePool* pool);
void ExplosionSpriteExec(SpriteTask* task, SpritePool* pool);
