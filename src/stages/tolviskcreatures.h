// The sea creatures of level 1's act 0, one at a time in the level work block's chaser slot: the chasing
// creature that leaps and dives after player 0 (its position is what the objects in its way test), the
// path creature that follows the level's creature path in and out of the water, and the water splash
// both make. Game thread only; the chaser's ripples draw from the game generator, nothing reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The chasing creature (flags 3, level 3; SummonChaser has put its position and Y angle in its work).
void InitChasingCreature(Task* task);
void ChasingCreatureExec(Task* task);
void DrawChasingCreature(Task* task);
// Destructor: lets go of the chaser slot (its position back to 0) and stops the rumble.
void FreeChasingCreature(Task* task);

// The path creature (flags 3, level 3).
void InitPathCreature(Task* task);
void PathCreatureExec(Task* task);
void DrawPathCreature(Task* task);
// Destructor: lets go of the slot (the position kept) and stops the rumble.
void FreePathCreature(Task* task);

// A splash at the point (level 3): a widening ring and a rising column that brighten, then fade. The
// vector is not used. Null when no task could be had.
Task* CreateWaterSplash(const VECTOR* point, const VECTOR* vector, float size);
void InitWaterSplash(Task* task);
void WaterSplashExec(Task* task);
void DrawWaterSplash(Task* task);
