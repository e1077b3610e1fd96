// Built-in models of the creatures' effects: the two flowers of a courtship ring and the three cocoons
// (evolution, rebirth, death). Made once on first use and kept for the process; never written by users.
// They draw with the creatures' effect list ("AL_ZR_ETC"): the flower heads carry its petals, the cocoon
// shells its silk (the cocoon's draw makes a shell see-through while it fills).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kFlowerVariants = 2;
inline constexpr int32_t kCocoonKinds = 3;

// Flower variant 0 or 1 (another value draws variant 0): a stem with a head, about 2 high.
OBJECT* GardenFlowerModel(int32_t variant);
// Cocoon kind 0 evolution, 1 rebirth, 2 death (another value draws kind 0): a shell about 4 high standing
// on its origin.
OBJECT* GardenCocoonModel(int32_t kind);
