// The built-in ground of the three gardens (stage 4 QM, 5 FK, 6 JD): each a flat lawn with a pond, as a
// land table and as the garden's 40 x 40 grid of area codes (0 the border, 1 lawn, 9 pond; row-major, row r
// and column c at r x 40 + c). The grids and lands agree: a pond cell lies under the land's water.
#pragma once
#include <cstdint>

struct LANDTABLE;

inline constexpr int32_t kGardenAreaLawn = 1;
inline constexpr int32_t kGardenAreaPond = 9;
// The jungle garden's stage (its data modules hand out its land) and its variant lists' texture count.
inline constexpr int32_t kJungleGardenStage = 6;
inline constexpr uint32_t kJungleGardenTextures = 44;
// The texture of those lists that is the water surface.
inline constexpr uint32_t kJungleGardenWaterTexture = 43;

// The gardens' sky: texture kGardenSkyTexture of the gardens' land archive ("OBJ_GARDEN", which holds
// kGardenObjectTextures pictures), a day sky over a line of far hills along its bottom rows.
inline constexpr uint32_t kGardenSkyTexture = 4;
inline constexpr uint32_t kGardenObjectTextures = kGardenSkyTexture + 1;
inline constexpr uint32_t kGardenSkySide = 32;
// Texel (x, y) of the sky picture (row 0 at the top), ARGB.
uint32_t GardenSkyTexel(uint32_t x, uint32_t y);

// The grid of garden stage 4, 5 or 6 (null for any other stage); built on the first call.
const int32_t* GardenAreaGrid(int32_t stage);

// The land of garden stage 4, 5 or 6, walled round, under its sky, with raised ground under the fixtures that
// stand above the lawn (the going-out machines and transporters) and the jungle's way out south of its lawn;
// for the other places (stages 0-3 and 7) a plain walled lawn; null for a negative stage. Built on the first
// call and kept.
LANDTABLE* GardenLand(int32_t stage);
