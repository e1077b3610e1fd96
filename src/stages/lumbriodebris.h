// The gaming hall's break-apart effect: a model tree split into its nodes, which fly out from the
// break's centre, spin, smoke, land (a fire puff in the landing frame), slide to a stop and vanish, or
// vanish at the template's reach. Each piece's spin and spread draw on the game's generator; no clock.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The shape of one breakable kind (linked data).
struct DebrisTemplate {
    OBJECT* root;
    VECTOR centre;
    ANGLE3 angles;
    VECTOR baseVelocity;
    VECTOR gravity;
    float reach;
    float unused[3];
    float spread;
    float spinDivisor;
    float outward;
    float drag;
    TEXLIST* archive; // loaded and released with the effect, or null
    TEXLIST* texList; // made current for the draw, or null
    float ground;
    float smokeBase;
    float sizeFactor;
};

enum : uint32_t { DebrisDead = 0x1, DebrisLanded = 0x2 };
struct DebrisPiece {
    VECTOR position;
    VECTOR velocity;
    MODEL* model;
    ANGLE3 angles;
    ANGLE3 spin; // spin.x counts the frames since landing
    uint32_t state;
};
struct Debris {
    int32_t count;
    DebrisPiece* pieces;
    DebrisTemplate shape; // the template with the spawn values added
};

// Starts the effect: a task (level 3) holding the debris in user0, a short pulse on player 0's pad and
// the break sound. Null, and nothing shown, when no task is free or the game heap refuses the pieces.
Task* SpawnDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                  const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape);
// The pieces of a tree: root and siblings, each with its subtree, a node flagged skip-children (bit 4)
// counting as one.
int32_t CountDebrisNodes(const OBJECT* root);
// One step of the pieces; 1 while any piece was alive at the start of its step.
int32_t MoveDebris(Debris* debris);
void DebrisExec(Task* task);
void DebrisDestroy(Task* task);
