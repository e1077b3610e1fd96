// The stadium of the creature race (garden stage 1, level 42): its land (the start field, the water
// trough, the loop, the climbing wall, the plateau with start B, the drop, the lower ground, start C and
// the podium), its three course paths (side path 0 beside the trough, side path 1 down the ramp past the
// drop, the main path from start A past B and C to the podium), the scrolled water texture coordinates, the
// racers' shadow and drop sprite and the race's default record holders. Linked data: built on first use and
// kept for the process; deterministic.
#pragma once
#include <cstdint>

struct LANDTABLE;
struct MESHSET_UV;
struct OBJECT;
struct PathRecord;
struct SpriteRecord;
struct TEXLIST;

LANDTABLE* RaceStadiumLand();
// Side path 0, side path 1, the main path; never null.
const PathRecord* const* RaceCoursePaths();
// The texture coordinates of the stadium's three drawn water strips (the trough's and two more; 72, 58
// and 46 {u, v} pairs, the last land entries), null for n outside 0-2.
MESHSET_UV* RaceScrollUVs(int32_t n);
int32_t RaceScrollUVCount(int32_t n);
OBJECT* RaceShadowObject();
SpriteRecord* RaceDropSprite();
TEXLIST* RaceEffectTexList();
// The default holder of record place 0-2 (an empty string outside): plain letters, or for the Japanese
// text the message font's two-byte glyph codes; at most 7 bytes either way.
const char* RaceDefaultHolderName(int32_t place, bool japanese);
