// Brudo's effect tasks: punch sparks and shock waves, the hit burst, dirt clods and chips, the ring
// fountain, the charge sparks, glow and flashes, the dash flash and the charge trail, the hunt display's
// screen sprite and the small animals a dig (or an enemy) sets free.
//
// Every effect is a task of level list 6 with a TaskWork only: the mode byte is its phase (0 at creation),
// userWord its frame counter, the scale vector its velocity. It moves itself, draws itself from its own
// exec (with the textures of his effect list "JWO_EFF", the first list of character 3, and objects 46
// and 47 of his objects table) and deletes itself. A task that cannot be created is skipped. Random
// numbers come from the game generator (rand), never the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// Task execs that Brudo's code starts with a position (and a velocity, angles or a frame) filled in.
// The punch spark: frames 0 to 5 of its sprite, two turns each; it ends on the turn its frame reaches 6.
void BrudoPunchSparkExec(Task* task);
// The punch wave: a sphere of radius 8 shrinking by a twelfth a turn that hits what it touches (kind 4,
// push 0x70, damage 0x41), moving by its velocity; it lives 13 turns.
void BrudoPunchWaveExec(Task* task);
// A dirt clod: it rests unseen on its first frame (its floor up to 1 below the start, its size 1 to 2,
// mirrored at random), then falls by 0.2 a frame until it drops below its floor and sinks; 48 frames.
void BrudoDirtClodExec(Task* task);
// The dash flash, drawn once with the frame (20 to 30) in user1 as a float; it waits while draws are
// skipped.
void BrudoDashFlashExec(Task* task);

// Ten sparkles flying apart from the position for 30 frames (the second argument is not used).
void CreateBrudoHitBurst(const VECTOR* position, int32_t unused);
// Four dirt chips at the position, each with a velocity of the base plus up to 0.5 at random and a
// tumble; they fall by 0.1 a frame (at most 2.0) and end after 60 frames. Answers 0.
int32_t CreateBrudoDirtChips(const VECTOR* position, const VECTOR* base);
// A fountain that scatters 32 rings, 0 to 5 every 18 frames, throwing dirt every 8 frames.
void CreateBrudoRingFountain(const VECTOR* position);
// A spark circling player 0 for 18 frames with a fading trail; null without player 0 or a free task.
Task* CreateBrudoChargeSpark(float strength);
// Draws the full-charge glow once at the position, pulse x in 0 to 1.
void DrawBrudoChargeGlow(const VECTOR* position, float pulse);
// The flash around player 0 when the charge is full (shrinking, 18 frames) and when it is let go
// (growing, 24 frames).
void CreateBrudoChargeFullFlash();
void CreateBrudoChargeReleaseFlash();
// The charge trail: emptied when the charged dash starts; each call records a ring of eight points at
// the character and draws the band between the rings (nothing before the second ring).
void ResetBrudoChargeTrail();
void DrawBrudoChargeTrail(const TaskWork* work);
// Frame n of the hunt display's sprite at the screen position, with scale and alpha.
void DrawScaledHudSprite(float x, float y, int32_t frame, float scale, float alpha);
// A small animal of the current level's special kind (kind 0 outside levels 0 to 12).
void SpawnSpecialAnimal(float x, float y, float z);
