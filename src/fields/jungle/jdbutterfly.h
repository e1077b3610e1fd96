// Two props of the jungle field: the butterflies that flutter about their placement ("O BUTTERFLY", four
// wing colours) and the ladder the player climbs ("O LADDER").
//
// Determinism: game thread only; frames count logic steps; the flight draws from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The live butterflies.
int32_t JDButterflyCount();

// The object-list loaders.
void JDButterflyLoad(Task* task);
void JDLadderLoad(Task* task);
