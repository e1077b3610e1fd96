// KESSIK's end: the final blast (light rays, a growing sphere, a column and spinning rays over 330
// frames, the camera orbiting) and the break-apart of its body into flying pieces. Game thread only;
// random numbers from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Starts the blast at the position (kept and read every frame); answers its length in frames.
int32_t KessikStartFinalBlast(const VECTOR* position);
// The radius of the running blast (0 without one).
float KessikBlastRadius();
// The body's pieces fly apart from the boss's current pose.
void KessikBreakApart(Task* boss);
// Debris of an action's tree at a frame, posed on the current matrix (level 4); null when no task or
// record could be had.
Task* CreateKessikDebris(const VECTOR& centre, ACTION* action, float frame);
