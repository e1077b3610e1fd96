// The creature's motion control and shape upkeep.
#pragma once
#include <cstdint>

struct Task;

void al_initmotion(Task* task);
void al_motionupdate(Task* task);
void al_shapeupdate(Task* task);
// Plays motion n of the creature's table, blended over `blend` frames.
void al_setmotion(Task* task, int32_t n, int32_t blend);
