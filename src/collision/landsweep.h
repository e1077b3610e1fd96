// The sphere sweep through the land that loose objects, cameras and small creatures use: the land
// gathered around the sphere's path, the nearest contact kept, moving land carrying it along.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Moves a sphere of `radius` from position by displacement through the land. On contact the nearest
// contact's position and displacement are written back (and the slope angles, when given); returns
// bit 1 for a floor contact, bit 2 for a wall or ceiling, accumulated; 0 without contact. Land entries
// whose flags share a bit with mask are skipped.
int32_t SweepSphereOnLandEx(VECTOR* position, VECTOR* displacement, ANGLE3* slope, uint32_t mask,
                            float radius);

// SweepSphereOnLandEx (mask 0) reduced to 1 on contact, else 0.
int32_t SweepSphereOnLand(VECTOR* position, VECTOR* displacement, ANGLE3* slope, float radius);

// SweepSphereOnLandEx reduced to 1 on contact, else 0.
int32_t SweepSphereOnLandMasked(VECTOR* position, VECTOR* displacement, ANGLE3* slope, uint32_t mask,
                                float radius);
