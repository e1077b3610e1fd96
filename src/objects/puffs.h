// Small shared pieces of the effect set: the smoke puff that broken boxes, enemies and stages throw out
// (a record of the puff sprite pool), the six-piece burst the player core sets off when a player bumps
// into a wall, and the piece tasks it launches. Random values come from the game generator.
#pragma once

#include "lib3d/types.h"

struct SpritePool;
struct SpriteTask;
struct Task;

// A puff's parameters: start scale, growth, frame speed, drag, lift per step, position, velocity and
// colour; CreatePuffEx's sprite keeps reading the record, so the caller keeps it alive.
struct PuffParams {
    float scale = 0.0f;
    float growth = 0.0f;
    float frameSpeed = 0.0f;
    float drag = 0.0f;
    float lift = 0.0f;
    VECTOR position = {};
    VECTOR velocity = {};
    float alpha = 0.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
};

// The default puff.
extern const PuffParams DefaultPuffParams;

// A puff with the default parameters at the position with the velocity and scale; null when the pool is
// empty or the stage has none.
SpriteTask* CreatePuff(const VECTOR* position, const VECTOR* velocity, float scale);
// A puff placed, sized and coloured from the record, which it keeps reading; nothing when none is free.
void CreatePuffEx(const PuffParams* params);
// A puff's update: eight frames, drifting with the drag and lift and growing.
void PuffSpriteExec(SpriteTask* task, SpritePool* pool);

// Exec of the player core's burst task (level 6, the player number in the low byte of its value): finds
// the spot 5 units above the player along its up axis, launches six pieces there (fewer when the task
// pool runs out) and ends.
void PlayerBurstExec(Task* task);
// Exec of one burst piece: flies out for 10 frames, spinning, drawn facing the camera's side; it keeps
// its place and age while the game is paused.
void BurstPieceExec(Task* task);
