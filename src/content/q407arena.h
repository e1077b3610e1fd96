// The arena of the first Q-407 battle (level 24): a walled floor at height 0.5 around the boss's three
// landing points, and character 6's start on it. Linked data, made on the first request and kept for
// the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kQ407Level = 24;
inline constexpr float kQ407FloorHeight = 0.5f;
// The floor's half size (x and z from -half to +half) and the walls' height.
inline constexpr float kQ407ArenaHalf = 150.0f;
inline constexpr float kQ407WallHeight = 80.0f;
// Character 6 starts south of the boss, facing it, beyond the 120 within which the boss hops away.
inline constexpr VECTOR kQ407PlayerStart{20.0f, kQ407FloorHeight, 130.0f};
inline constexpr int32_t kQ407PlayerStartAngle = 0x4000; // toward -z

// The land of act 0: floor tiles of 75 and the four walls, all solid and drawn. Never null.
LANDTABLE* BuildQ407ArenaLand();
