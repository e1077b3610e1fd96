// A flat test land for the garden creature's checks: a floor at height 0 over -40..40 in x and z, one wall
// at x = 20 (z -20..20, 12 high, facing -x for the land probe) and one water entry at height 1 over x
// -30..-20, z -5..5.
#pragma once

struct LANDTABLE;

inline constexpr float kPomiTestWallX = 20.0f;
inline constexpr float kPomiTestWaterY = 1.0f;
inline constexpr float kPomiTestWaterX = -25.0f;

// Built on the first call and kept.
LANDTABLE* PomiTestLand();
