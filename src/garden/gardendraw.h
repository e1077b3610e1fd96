// The garden's drawing, view and contact services that its objects use (the view test and the hit
// search are gardenview.h's).
#pragma once
#include "garden/gardenview.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Buoyancy toward the motion record's water surface over depth d, the push out of a collision and damping.
void al_floatup(Task* task, float d);
