// The levels' object lists: for each level and act the object types its layouts may place.
#pragma once
#include <cstdint>

struct ObjectList;

// The object list of the level (0-42) and act (0-7), or null when that act has none (or the pair is out
// of range). The object layout manager binds it when an act starts.
const ObjectList* GetObjectListFor(int32_t level, int32_t act);
