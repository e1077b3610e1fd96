// Model trees drawn posed by a motion, plain or with a shape motion, as the draw state's forwarding
// draws and the draw presets call them.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Draws the tree posed by the motion at the frame, each model at once.
void DrawMotion(OBJECT* object, MOTION* motion, float frame);

// The same with the shape motion morphing the models.
void DrawShapeMotion(OBJECT* object, MOTION* motion, MOTION* shape, float frame);

// The action's tree posed at the frame, each model split by polygon set for sorting.
void DrawActionMeshSorted(ACTION* action, float frame, int32_t flags);

// The shape-motion draw with each model split by polygon set for sorting.
void DrawShapeMotionMeshSorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags);
