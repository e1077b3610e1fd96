// Keeps a walker on a hub field's land: the walls round the land's extent and the ground filled in
// below its gaps, so no way out of an area but its doors and scene changes.
//
// Determinism: pure function of the table; content start-up only.
#pragma once
#include <cstdint>
#include <vector>

struct LANDTABLE;

// A copy of `base` (its texture list and archive kept) with, after its own entries: ground pieces at the
// height of its lowest ground wherever no ground at that height lies within the horizontal extent of its
// solid entries (a step under its top, in `groundColour`, drawn), and upright walls, solid and not drawn,
// standing on that extent's edges from below its lowest point to kFieldWallClearance over its highest.
// Null for a null or empty table. Every raised piece of ground gets a ramp down to the lowest, laid
// outside the areas kept clear (the ways of story scenes) where a side allows it.
inline constexpr float kFieldWallClearance = 400.0f;
struct FieldClearArea {
    float x0, z0, x1, z1;
};
LANDTABLE* BuildHeldFieldLand(const LANDTABLE* base, uint32_t groundColour,
                              const std::vector<FieldClearArea>& keepClear = {});
