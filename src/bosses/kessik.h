// The KESSIK battle (level 23): the explosion at a random point of a sphere that its final blast, the
// rival robots and Q-407 mk2 use. Random angles come from the game generator (host::rand), never the
// clock.
#pragma once

#include "lib3d/types.h"

struct SpriteTask;

// An explosion sprite of the given size at position + M (0, 0, distance), M turning about y by a random
// 16-bit angle and then about x by another. Returns the sprite, or null (and nothing happens) when no
// sprite record is free.
SpriteTask* CreateExplosionAround(const VECTOR* position, float distance, float size);
