// Small routines the gaming hall's objects share: the texture-list selector, the ring payout and ring
// drain tasks, two speed helpers of the tables, and the ring of player 0's recent states that a table
// restores the ball from. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct SpriteTask;
struct SpritePool;

// The selector's two values: the hall objects' list (OBJ_LUMBRIO9) and the table objects' (OBJ_LUMBRIO_E).
inline constexpr int32_t kLumbrioHallList = 12;
inline constexpr int32_t kLumbrioTableList = 34;
// Makes that list current for drawing; any other value leaves the current list.
void SetLumbrioTexList(int32_t which);
// The table objects' list current, then a pushed matrix moved to the work's position and turned about Y
// by its angle (the caller pops it).
void PushLumbrioTableMatrix(const TaskWork* w);

// The payout task: the first ring on its sixth run, each further one 7 frames later, and it ends on the
// run after the last ring. The drain task takes one ring a frame while the player has rings, at most n,
// and ends when either runs out. Both return the task, or null when no task is free.
inline constexpr uint16_t kLumbrioDrainMarker = 0x1234;
Task* StartRingPayout(int32_t n);
Task* StartRingDrain(int32_t n);
void RingPayoutExec(Task* task);

// x, or 8 when x is larger.
float ClampToEight(float x);
// |player 0's own-frame forward speed|, 0 without player 0.
float GetBallForwardSpeed();

// Records player 0's state into the next slot of the history ring (the table's master does it every
// frame), and puts player 0 back into the state after the ring's index (the oldest kept), clearing the
// target bank's completion bit.
void RecordLumbrioPlayerHistory();
void RestorePlayerFromHistory();

// The stage's sparkles: the emitting object fills the record before each spawn (the sprite keeps a
// pointer to it, so it must outlive its sparkles).
struct LumbrioSparkleEmitter {
    float startScale;
    float growth;    // scale added per frame after the fade-in
    float animSpeed; // picture time added per frame after the fade-in
    float drag;      // each frame every velocity component loses this share of itself
    float lift;      // added to the y velocity per frame
    VECTOR position;
    VECTOR velocity;
    float fullOpacity; // the fade-in's end
    float colour[3];
};
inline constexpr float kLumbrioSparkleFade = 0.05f;
// A sparkle from the level's sparkle pool (nothing when the pool is used up or missing); its start
// picture time and spin draw on the game's generator.
SpriteTask* SpawnLumbrioSparkle(const LumbrioSparkleEmitter* emitter);
// Its update: fade in, then grow and run through pictures 0-7, then fade out and end.
void LumbrioSparkleUpdate(SpriteTask* sprite, SpritePool* pool);
