// Particle effects the cutscene scripts place in a scene: a spinning sparkle sprite, a cluster of
// flickering sparkles, a smoke emitter whose puffs the script shapes, a ring of rising smoke and a
// spawner of drifting sparkles. The cluster and the ring have one slot each (a task handle, so a task
// that died reads as empty); the emitter and the spawner are handed to the script, which deletes them with
// EV_KillTask. Every task is created on the event thread, so the end of the event deletes it too.
//
// Random numbers come from the game generator (host::rand), never the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct SpriteEffectParams;
struct SpritePool;
struct SpriteTask;
struct Task;

// The start of a sprite routine that plays its type's cells once: the cell from the frame position; true
// (and the sprite freed on its last cell) once the cells are shown out.
bool SpriteShownOut(SpriteTask* task, const SpritePool* pool);

// A sprite of the sparkle type at the position with the velocity, scale and per-frame scale factor; it
// spins, spreads and rises slower until it has shown its type's cells. Null when the pool is full.
SpriteTask* EV_CreateSpinSprite(const VECTOR* position, const VECTOR* velocity, float scale, float factor);

// The cluster of n sparkles around the point (its slot's task, or null).
Task* EV_CreateEffectCluster(float x, float y, float z, int32_t n);
// Deletes the cluster and empties the slot; null.
Task* EV_DeleteEffectCluster();
// The cluster's task, or null.
Task* EV_GetEffectCluster();

// A smoke emitter at the origin with the default puff record (scale 1, colour 1, 1, 1, 1). The script sets
// its countdown (the work's angle x) and interval (angle y) and its position; while both stay 0 it makes
// nothing. The task, or null.
Task* EV_CreateSmokeEmitter();
// The emitter's puff record the script shapes (scale, growth, frame speed, drag, lift, velocity and
// colour); null for anything but a live emitter. Colours are kept to 0..1 on the puffs themselves.
SpriteEffectParams* EV_SmokeEmitterParams(Task* emitter);

// The smoke ring at the point, idle (its slot's task, or null).
Task* EV_CreateSmokeRing(float x, float y, float z);
// Mode 1 makes a ring of puffs every 16 frames, other values idle; nothing without a ring.
void EV_SmokeRingSetMode(int32_t mode);
Task* EV_DeleteSmokeRing();
Task* EV_GetSmokeRing();

// A spawner of drifting sparkles at the point: one every interval + 2 frames, scattered within the
// radius, with velocities within the speed range, of the size. The task, or null.
Task* EV_CreateSparkleSpawner(float x, float y, float z, float speedRange, float size, float radius,
                              int32_t interval);
// A particle emitter at the point: one sprite particle every interval + 2 frames (the first after that
// long), within plus or minus `spread` of the emitter's x and z at its height, with a velocity within plus
// or minus `jitter` on each axis, of the size; its parameters are its own and go with the task. The task,
// or null when none could be made.
Task* EV_CreateParticleEmitter(float x, float y, float z, float jitter, float size, float spread,
                               int32_t interval);
