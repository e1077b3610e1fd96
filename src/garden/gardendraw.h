// The garden's drawing, view and contact services that its objects use.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// 1 when the point `height` above the task is in view with the radii (the camera distance goes to its
// slot entry); 0 while draws are off.
int32_t al_isinview(Task* task, float rx, float ry, float height);
int32_t al_isinview2(Task* task, float r, float height);
// The partner task of the task's first collision hit whose partner shape carries the list and key, or null.
Task* al_findhit(Task* task, int32_t list, int32_t key);
// Buoyancy toward the motion record's water surface over depth d, the push out of a collision and damping.
void al_floatup(Task* task, float d);
// Draws a model in colour code `code` (0: its own colours).
void al_drawmodelcolor(MODEL* model, int32_t code);
