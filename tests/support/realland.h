// Small real land for the suites that need ground, walls or moving land: square quads built as one land
// table in slot (0, 0), made current the way the land-table task does it, and gathered into the
// triangle cache by a forced land update, so every land query of the game answers on them.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

namespace realland {

// Empties the land: no table, no dynamic land, an empty cache.
void Clear();
// A horizontal square at height y around (x, z) of half size `half`; returns its node.
OBJECT* AddFloor(float y, uint32_t flags = 1, float half = 100.0f, float x = 0.0f, float z = 0.0f,
                 uint32_t materialFlags = 0);
// A vertical square in the plane x = const, spanning y and z by `half` around 0.
OBJECT* AddWall(float x, uint32_t flags = 1, float half = 100.0f);
// A moving floor: a square of half size `half` at local height 0 in a node at pos, entered as dynamic
// land of `owner` with `flags`; the model's bounding radius is `radius`.
OBJECT* AddMovingFloor(Task* owner, VECTOR pos, uint32_t flags, float half, float radius);
// One land entry of several quads: corners holds 4 points per quad in the order of AddFloor's corners
// ((x0, z0), (x1, z0), (x0, z1), (x1, z1) for an upward face).
OBJECT* AddQuads(const VECTOR* corners, int quadCount, uint32_t flags = 1);
// Installs the table of the floors and walls added so far and runs a forced land update.
void Build();

} // namespace realland
