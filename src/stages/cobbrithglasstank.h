// Level 12 act 0's breakable glass tank "O KOWARESUISOU": a water tank with a figure floating in it that
// always faces the camera and bubbles rising. A contact whose partner has a collision kind other than 0
// (never a player's body) bursts the glass: nineteen shards fly out away from what hit it, a gush of water
// rises and falls, and the figure spins faster and shrinks away. Random values come from the game
// generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : uint8_t { kGlassTankWhole = 0, kGlassTankBursting = 1, kGlassTankBroken = 6 };

// Object-list routine; the water gush (a task of its own at the tank's position).
void KowareSuisouInit(Task* task);
void TankSplashInit(Task* task);

// The shards' push: the horizontal direction from the hitter's owner to the tank at length 0.7, or none
// when the hitter is straight above or below.
VECTOR GlassTankPush(const VECTOR& tank, const VECTOR& hitter);
