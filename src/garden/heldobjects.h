// What garden objects ask of the creatures' holding and of the ground blobs.
#pragma once
#include "garden/pomibody.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// 1 while the object's slot entry is busy and a creature partner holds it (the object moves toward the
// held point); else 0.
int32_t al_followholder(Task* task);
// A ground mark (x, z, size) in the garden's mark list.
void al_addgroundmark(const VECTOR* position, float size);
