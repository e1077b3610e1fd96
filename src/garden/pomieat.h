// Eating the fruit a creature holds: it looks at it, may turn it down and spit it out, bites at a rhythm
// set by its appetite with its hunger falling at every bite, and ends when the fruit is used up, spat out
// or taken away. The creature and the fruit talk through their pair's signal words. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Signals between an eating creature and its fruit.
inline constexpr uint16_t kSignalBite = 2;
inline constexpr uint16_t kSignalUsedUp = 4;
inline constexpr uint16_t kSignalTakenAway = 6;
inline constexpr int32_t kBiteValue = 2400;

int32_t al_bhveat(Task* task);
// 1 when the creature turns the item down (a dark one item 5, a hero item 6, items 7..9 by its first
// personality byte).
int32_t al_dislikesitem(Task* task, int32_t item);
