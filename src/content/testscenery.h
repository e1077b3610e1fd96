// "TEST STATUE" and "TEST SLAB": the test level's two pieces of scenery on the shared scenery family. The
// statue is a plain model (InitSceneryObject); the slab is land scenery (InitLandSceneryObject), a low
// block characters stand on, drawn by the land-scenery chain.
#pragma once
#include "lib3d/types.h"

struct Task;

// The slab's half extents around its placement (its top face lies kTestSlabHalf.y above it).
inline constexpr VECTOR kTestSlabHalf = {15.0f, 3.0f, 15.0f};

// The objects' load routines, named "TEST STATUE" and "TEST SLAB" in the test level's object list.
void TestStatueLoad(Task* task);
void TestSlabLoad(Task* task);
