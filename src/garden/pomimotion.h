// The creature's motion control and shape upkeep.
#pragma once
#include <cstdint>

struct Task;

void al_initmotion(Task* task);
void al_motionupdate(Task* task);
void al_shapeupdate(Task* task);
// Plays motion n of the creature's table, blended over `blend` frames.
void al_setmotion(Task* task, int32_t n, int32_t blend);
// Plays motion n with a blend of `link` frames.
void al_setmotionlink(Task* task, int32_t n, int32_t link);
// The posture of the current motion: 0 standing, 1 seated, 2 and 3 lying or crawling.
int32_t al_getposture(const Task* task);
// 1 once the current motion has played to its end (a looping one: once per loop), else 0.
int32_t al_motionended(const Task* task);
// 1 while the current motion holds its last frame or has looped, else 0.
int32_t al_ismotionlooped(const Task* task);
// The playing speed of the current motion.
void al_setmotionspeed(Task* task, float speed);
