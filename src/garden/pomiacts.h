// Small steps the creature's feeling, eating and life routines share: a positional creature sound, a
// random whole count, the forward push of a walking routine and the wish's win rule.
#pragma once
#include "garden/pomitask.h"

#include <cstdint>

struct Task;

inline constexpr int32_t kSoundVolume = 120;

// The sound at the creature's position (volume 0 or 120).
void al_pomisound(Task* task, int32_t id, int32_t volume = kSoundVolume);
// lo + a draw over hi - lo + 1 whole steps (lo..hi).
int32_t al_randomspan(int32_t lo, int32_t hi);
// On the ground, the frame's acceleration becomes push along the creature's facing.
void al_pushforward(Task* task, float push);
// The mouth of the cross and attacking faces: 9 for a creature whose base mouth is 1, else 4.
int32_t al_crossmouth(const Task* task);
// Installs routine (then `then`) and takes the score as the best when it beats the best.
bool al_winwish(Task* task, float* best, float score, PomiRoutine routine, PomiRoutine then = nullptr);
// The creature stands or sits upright (posture 0 or none of the seated, lying and crawling ones).
bool al_isupright(const Task* task);
