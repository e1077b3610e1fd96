// The creature's emotion icon: a sign that shows a requested emotion for a while (appear, hold,
// disappear) and the type mark, both on springs that follow the head; the timed request; the queued
// late draw. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Icon modes (kinds).
enum : int16_t {
    kIconNeutral = 0,
    kIconExclaim = 1,
    kIconQuestion = 3,
    kIconHappy = 4,
    kIconUnhappy = 5,
};

void al_iconinit(Task* task);
void al_iconreset(Task* task);
void al_iconmove(Task* task);
// Shows icon `kind` for `frames` frames.
void al_setemotionicon(Task* task, int32_t kind, int32_t frames);
void al_clearemotionicon(Task* task);
void al_queueicon(Task* task);
// The current mode (0 without an icon).
int32_t al_geticonmode(const Task* task);
