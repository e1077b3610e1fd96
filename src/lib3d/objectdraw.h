// Static model trees: the walk that turns an OBJECT tree into model draws on the matrix stack, in
// variants that draw each model at once, queue it as one deferred entry, or hand it to the translucency
// sorts (lib3d/sortdraw.h), with or without the view test. Node flags 0x1-0x4 skip the node's own
// translation, rotation and scale (all three together push no matrix), 0x8 hides the node's model, 0x10
// skips its children and 0x20 selects the YXZ rotation order. Every entry point returns without drawing
// while draws are skipped or the current texture list is not ready; missing references draw nothing.
// `scale` is the clip scale (0: no view test); `flags` are the deferred-draw flags (lib3d/latedraw.h).
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// A hook the static walks here and the motion walks (lib3d/motiondraw.h) call with every node once its
// transform is on the matrix stack, before its model is drawn; null: none. Callers set it around one
// draw and clear it afterwards.
using DrawNodeHook = void (*)(const OBJECT* node);
void SetDrawNodeHook(DrawNodeHook hook);
void RunDrawNodeHook(const OBJECT* node);

void DrawModel(MODEL* model);
void DrawObject(const OBJECT* object);
void DrawModelClip(MODEL* model, float scale);
void DrawObjectClip(const OBJECT* object, float scale);

// Radius 900 or more: DrawModelClip (model, 1); else DrawModelSortedClip (model, 0, 1).
void DrawModelBySize(MODEL* model);

void LateDrawModelClip(MODEL* model, int32_t flags, float scale);
void LateDrawModel(MODEL* model, int32_t flags);
void LateDrawObjectClip(const OBJECT* object, int32_t flags, float scale);
void LateDrawObject(const OBJECT* object, int32_t flags);

// The same with flags 6 and the sort bias -27952 for the call (the drop-shadow layer).
void LateDrawObjectClipBias(const OBJECT* object, float scale);
void LateDrawModelClipBias(MODEL* model, float scale);

// Material sort (whole model), mesh sort (per polygon set) and polygon sort (per polygon).
void DrawModelSortedClip(MODEL* model, int32_t flags, float scale);
void DrawModelSorted(MODEL* model, int32_t flags);
void DrawObjectSortedClip(const OBJECT* object, int32_t flags, float scale);
void DrawObjectSorted(const OBJECT* object, int32_t flags);
void DrawModelMeshSortedClip(MODEL* model, int32_t flags, float scale);
void DrawModelMeshSorted(MODEL* model, int32_t flags);
void DrawObjectMeshSortedClip(const OBJECT* object, int32_t flags, float scale);
void DrawObjectMeshSorted(const OBJECT* object, int32_t flags);
void DrawModelPolySortedClip(MODEL* model, int32_t flags, float scale);
void DrawModelPolySorted(MODEL* model, int32_t flags);
void DrawObjectPolySortedClip(const OBJECT* object, int32_t flags, float scale);
void DrawObjectPolySorted(const OBJECT* object, int32_t flags);

// The largest absolute value of the three.
float GetMaxScale(float x, float y, float z);
