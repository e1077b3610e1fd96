// The two garden-wide play objects' models: a playhouse (object 0) and a slide (object 1), boxes standing
// on their origin facing +z, each about 10 units across. Made once on first use and kept for the process;
// never written by users.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kPlayObjectModels = 2;
// The solid body's radius and half height of each (a cylinder about the origin).
inline constexpr float kPlayObjectBodyRadius[kPlayObjectModels] = {5.5f, 5.0f};
inline constexpr float kPlayObjectBodyHalfHeight[kPlayObjectModels] = {4.5f, 3.5f};

// Play object 0 or 1 (another value gives 0).
OBJECT* PlayObjectModel(int32_t n);
