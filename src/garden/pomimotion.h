// The creature's motion control and shape upkeep: a controller that cross-fades between the entries of a
// motion table (end modes loop, loop over one more frame, seam fade, hold, fade on, jump on, carry on,
// ping-pong), the creature-level setters and the per-frame shape upkeep. Game thread only.
#pragma once
#include <cstdint>

#include "garden/pomibodywork.h"

struct Task;

void al_initmotion(Task* task);
void al_motionupdate(Task* task);
void al_shapeupdate(Task* task);
// Plays motion n of the creature's table, blended over the entry's own length (the third argument is
// the controller's blend length in frames when above 0).
void al_setmotion(Task* task, int32_t n, int32_t blend);
void al_setmotionlink(Task* task, int32_t n, int32_t frames);
void al_setmotionsync(Task* task, int32_t n);
void al_setmotionnow(Task* task, int32_t n);
void al_setmotionspeed(Task* task, float x);
void al_setmotionframe(Task* task, float f);
float al_getmotionframe(const Task* task);
int32_t al_getmotionnumber(const Task* task);
int32_t al_getposture(const Task* task);
int32_t al_ismotionend(const Task* task);
int32_t al_ismotionlooped(const Task* task);

// The controller on its own.
// Entries outside 0..count - 1 are refused (the controller keeps what it plays).
void al_motioninit(PomiMotion* m, const PomiMotionEntry* table, int32_t count = kPomiMotionEntries);
void al_motionset(PomiMotion* m, int32_t n);
void al_motionsetkeep(PomiMotion* m, int32_t n);
void al_motionblendto(PomiMotion* m, int32_t n);
void al_motionblendnext(PomiMotion* m);
void al_motionblendframes(PomiMotion* m, int32_t n, int32_t frames);
void al_motionblendsync(PomiMotion* m, int32_t n);
void al_motionsettarget(PomiMotion* m, int32_t n);
void al_motionframe(PomiMotion* m, float f);
void al_motionadvance(PomiMotion* m);
// Draws the tree posed by the controller: both sides blended by the fade position while it cross-fades,
// else the current motion at its frame (the creature motions' angle keys are 16-bit ones).
void al_motiondraw(OBJECT* object, const PomiMotion* m);
