// Death zones made from a land table: a grid of flats that follows the land, each a little under the
// lowest ground of its cell, so that a player who falls off any part of the course dies soon after, while
// nowhere does a zone lie above ground he can stand on.
#pragma once
#include <cstdint>

#include "content/deathzones.h"

struct LANDTABLE;

// The zone list (ended by a null model) under the collidable entries of `land`, for the characters of
// `characterMask`; null for a null or empty table. Built once per table and kept.
const DeathZoneEntry* BuildZonesUnderLand(const LANDTABLE* land, uint32_t characterMask);

// Zone flats lie this far under the lowest ground of their cell.
inline constexpr float kZoneDepthUnderLand = 150.0f;
// The grid reaches this far past the land's outline on every side.
inline constexpr float kZoneSkirt = 2000.0f;
