// The creature's emotion icon: set-up, spring reset and movement, the timed icon request and the queued
// draw.
#pragma once
#include <cstdint>

struct Task;

void al_iconinit(Task* task);
void al_iconreset(Task* task);
void al_iconmove(Task* task);
// Shows icon `kind` for `frames` frames.
void al_setemotionicon(Task* task, int32_t kind, int32_t frames);
void al_clearemotionicon(Task* task);
void al_queueicon(Task* task);
