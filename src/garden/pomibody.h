// Drawing the creature's body from its posed model tree with the face, the animal parts, the head
// decoration, the costume, the medal and the two overlays held at the hands; the ground blob; an object
// held between the hands. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Places the partner object at the hands; 1 when there is one.
int32_t al_holdobject(Task* task);
void al_drawblob(Task* task, float size, float stretch, float alpha);
void al_drawblobat(const VECTOR* position, const ANGLE3* angles, float size, float stretch, float alpha);
void al_drawbody(Task* task);
// The creature task's display: palette, in-view test, body by its form, icon.
void al_drawdisplay(Task* task);
