// Two land objects of level 12's act 0: the crumbling floor "O HIYOKOYUKA" (two kinds by parameter 1),
// which an attack carried by any collision kind but 0 breaks into thirteen pieces that jump, drop into the
// water, sink and fade; and the placed water surface "O SUIMEN" (four kinds by parameter 1), land the player
// stands or swims in, drawn bobbing with an animated texture. Random values come from the game generator.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { kHiyokoYukaWhole = 0, kHiyokoYukaBroken = 1, kHiyokoYukaDone = 5 };
inline constexpr int32_t kHiyokoYukaPieceLife = 400;

// Object-list routines.
void HiyokoYukaInit(Task* task);
void SuimenInit(Task* task);

// The kinds parameter 1 gives: the floor's |p| truncated & 1, the surface's (int) p & 3.
int32_t HiyokoYukaKindOf(float parameter);
int32_t SuimenKindOf(float parameter);
// The water surface's test radius by kind (250, 350, 220, 160).
float SuimenTestRadius(int32_t kind);
