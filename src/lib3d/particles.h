// Particle pools: many particles sharing one sprite sequence, stepped and drawn by one task; and the
// glint, a child task of a common object that flashes a sprite pair over it. Pools and their arrays live
// in the game heap and die with their task. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/spriteseq.h"
#include "render/draw3d.h"

struct Task;

// One particle: its motion (the value word holds its size value) and its cursor.
struct SpriteParticle {
    SpriteSeqMotion motion;
    SpriteSeqCursor cursor;
};

// A particle's own step; 0 means the particle has finished.
using SpriteParticleStep = int32_t (*)(SpriteParticle* particle, const SeqForces* forces,
                                       const SpriteKey* keys);

struct SpriteSeqPool {
    int16_t used;
    int16_t capacity;
    int16_t* freeList; // free particle indices; the next free one sits at position `used`
    int16_t* usedList; // live particle indices in drawing order
    SpriteParticle* particles;
    SpriteParticleStep step; // or null
    SeqForces forces;
    const SpriteKey* keys;
};

// A pool task (level 4) for `capacity` particles of the sequence; its exec steps and draws them, its
// destructor frees the arrays. Null when the task or an array cannot be made.
Task* CreateSpriteSeqPool(int32_t capacity, const SeqForces* forces, const SpriteKey* keys,
                          SpriteParticleStep step);

// The pool record of a pool task.
SpriteSeqPool* GetSpriteSeqPool(Task* task);

// Adds a particle at the position with the velocity, its sequence sought to the start time. Returns the
// pool record's address when it was added, or the used count (the pool is full) when not.
intptr_t AddSpriteSeqParticle(Task* pool, const VECTOR* position, const VECTOR* velocity, float startTime,
                              float size);

// Removes the live particle at position i of the used list; the last live one takes its place.
void RemoveSpriteParticle(Task* pool, int32_t i);

// The pool task's routines: step every live particle (a finished one goes at once), then draw them.
void ExecSpriteSeqPool(Task* task);
void ExecSpriteSeqPoolCustom(Task* task);
void DisplaySpriteSeqPool(Task* task);
void FreeSpriteSeqPool(Task* task);

// The glint's sprite record: its texture list and animation table (entry 0 the flash, entry 1 the
// trailing spark) are set by the owner of the common object textures; without a ready list nothing shows.
extern SpriteRecord GlintSprite;

// The glint: exec and display routines of the object's child task. Its phase is the task's value word
// (advanced by the glint step every frame), its place the task's position.
void InitGlintTask(Task* task);
void ExecGlint(Task* task);
void DrawGlint(Task* task);

// The exec of a child task that draws a flashing marker sprite at its parent's position, scaled with the
// view distance (only between 1 and 500 units from the camera). Dynamite charges carry one until they go
// off.
void BlinkingMarkerExec(Task* task);
