// "O PARASOL": a parasol in one of five designs that an attack breaks. It takes the enemies' hit test
// (an EnemyWork in its second slot), vanishes for the rest of the act and bursts into pieces that spin,
// fall and fade; the pieces' task ends after 301 frames. Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The loader the object list names: the enemy work, the design (scale x, truncated, low byte, modulo 5),
// the design's collision pair (kind 2); then ParasolExec.
void InitParasol(Task* task);
void ParasolExec(Task* task);
void DrawParasol(Task* task);
// The debris task that holds the pieces (TaskWork and MotionWork, level 3), and the pieces themselves.
void ParasolDebrisExec(Task* task);
void ParasolPieceExec(Task* task);

// The design a placement's scale x gives.
int32_t ParasolDesignOf(float scaleX);
