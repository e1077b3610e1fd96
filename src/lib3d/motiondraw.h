// Model trees drawn posed by a motion at a frame, each visible model handed to a model-draw routine
// chosen by the entry point: drawn at once, queued as one deferred entry, or split for translucency
// sorting (lib3d/latedraw.h, lib3d/sortdraw.h). Frames wrap by the motion's frame count; keys are always
// interpolated linearly. Every entry point returns without drawing while logic steps of the frame are
// pending, while the current texture list is not ready, or for a missing object, motion or action.
// An argument named extra has no effect. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/shapemotion.h" // the shape-motion draws the draw state forwards to
#include "lib3d/types.h"

// Draws the model at once unless the reference is none; flags and clip scale are ignored.
void DrawModelCallback(MODEL* model, int32_t flags, float clipScale);

// Object and motion: drawn at once, queued, material sorted, polygon sorted.
void DrawMotion(OBJECT* object, MOTION* motion, float frame);
void DrawMotionEx(OBJECT* object, MOTION* motion, float frame, int32_t extra);
void DrawMotionLate(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t extra);
void DrawMotionSorted(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t extra);
void DrawMotionPolySorted(OBJECT* object, MOTION* motion, float frame, int32_t flags, int32_t extra);

// Actions: the same with the renderer's shader selection set to 0 for the draw (-1 after it), and a
// mesh-sorted form.
void DrawAction(ACTION* action, float frame);
void DrawActionEx(ACTION* action, float frame, int32_t extra);
void DrawActionLate(ACTION* action, float frame, int32_t flags);
void DrawActionLateEx(ACTION* action, float frame, int32_t flags, int32_t extra);
void DrawActionSorted(ACTION* action, float frame, int32_t flags);
void DrawActionSortedEx(ACTION* action, float frame, int32_t flags, int32_t extra);
void DrawActionMeshSorted(ACTION* action, float frame, int32_t flags);
void DrawActionMeshSortedEx(ACTION* action, float frame, int32_t flags, int32_t extra);
void DrawActionPolySorted(ACTION* action, float frame, int32_t flags);
void DrawActionPolySortedEx(ACTION* action, float frame, int32_t flags, int32_t extra);
