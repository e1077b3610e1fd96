// Level 6's break-apart effect and the small helpers its guns share: a destroyed object's model nodes
// fly apart, smoke, land, burn and vanish while drifting along +x with the cloud surface (the gaming
// hall's debris pieces with the deck's own building, drawing and effects); a burst that throws copies of
// one small model in all directions; and two helpers that kick a player away from an object. Game thread
// only; spins, spreads and smoke draw on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct DebrisTemplate;
struct Debris;

inline constexpr float kFragmentReach = 300.0f;

// Builds the debris (level 3 task, the debris in user0); plays no sound and starts no vibration. Null,
// and nothing shown, when no task is free or the game heap refuses the pieces.
Task* CreateModelDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                        const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape);

// The burst's pieces as its task keeps them.
struct FragmentPiece {
    VECTOR position;
    VECTOR velocity;
    int32_t angleX, spinX, angleZ, spinZ;
};
struct FragmentBurst {
    int32_t count;
    float gravity;
    float scale;
    FragmentPiece* pieces;
};
// Piece k (1..count) spreads by spread x 2^k. Null when an allocation or the task fails.
Task* CreateFragmentBurst(const VECTOR* origin, float spread, float gravity, int32_t count);
void FragmentBurstExec(Task* task);

// The partner that last hit the object: unless that is player 2, player 1 is sent up at 2 and the
// partner lifted by 1 off the ground.
void KickHitPlayerUp(TaskWork* work);
// Throws player 1 away from the object toward the nearest player (straight on in act 0 below z 2000),
// 60 frames without input, with its voice; the nearest player is lifted by 1.
void LaunchNearestPlayer(TaskWork* work);
