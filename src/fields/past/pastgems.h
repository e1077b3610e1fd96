// The past field's gems and lamps: the small gems floating in the village ("O C GLINDER"), the great gem
// ("O M GLINDER", solid) and the burning lamps with their flickering glow ("O JWOLAMP").
//
// Determinism: game thread only; frames count logic steps; the flicker draws from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The gem colour of a placement's rotation x byte: 0-6, anything with bit 7 set or above 6 is 0.
int32_t PastGemColour(int32_t angleX);

// The object-list loaders.
void PastSmallGemLoad(Task* task);
void PastGreatGemLoad(Task* task);
void PastLampLoad(Task* task);
