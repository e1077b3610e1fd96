// Placed objects of the past field: the ambient tone emitters ("O SOUND"), the tree that falls when a
// player comes near ("O FALL TREE"), the well ("O WELL") and two fixtures that only stand there ("O
// SNAKE", "O JWODOOR").
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

// The sound of an ambient tone: 0-6 (others clamped, logged).
int32_t PastToneSound(int32_t tone);

// The fall tree's frame when fallen.
inline constexpr float kPastFallenFrame = 28.99f;

// The object-list loaders.
void PastSoundLoad(Task* task);
void PastFallTreeLoad(Task* task);
void PastWellLoad(Task* task);
void PastSnakeLoad(Task* task);
void PastJwoDoorLoad(Task* task);
