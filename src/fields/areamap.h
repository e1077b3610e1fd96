// The hub fields' pause maps share one form: twelve tiles from one texture archive, six for each language
// form (the Japanese one first), laid out three by two on the 640 x 480 virtual screen, and player 1's
// icon over them. Each field keeps the texture list its map loads into and decides which archive an area
// loads and where the icon stands.
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;

inline constexpr uint32_t kAreaMapTiles = 12;

// Loads the archive's tiles into the list and applies the texture replacements filed under the key.
void LoadAreaMap(TEXLIST* map, const char* archive, const char* replacementKey);

// Draws the tiles of the current language form in normal blending, then the player icon at the virtual
// screen point (iconX, iconY); both are scaled to the screen.
void DrawAreaMap(TEXLIST* map, float iconX, float iconY);

// Undoes the texture replacements and releases the tiles.
void FreeAreaMap(TEXLIST* map);
