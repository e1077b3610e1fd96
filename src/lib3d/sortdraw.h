// Translucency sorting of models and the draw presets. A model with blended materials is queued in the
// deferred draw queue as one entry (material sort), one entry per polygon set (mesh sort) or one entry
// per polygon (polygon sort); beyond the sort distances the coarser method, and at last drawing at
// once, takes over. A preset switches the sort distances, a sort bias and a depth adjustment for a
// group of draws. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/latedraw.h"
#include "lib3d/types.h"

// 1 while a preset asks for a bias (other draw code applies biases of its own then).
extern uint32_t presetBiasOn;

// From the model's first material: 0 opaque, 1 translucent, 2 translucent without fog and ramp.
int32_t GetModelTranslucency(const MODEL* model);

// The three sorts; `flags` are the deferred-draw flags.
void DrawModelMaterialSorted(MODEL* model, int32_t flags);
void DrawModelByMesh(MODEL* model, int32_t flags);
void DrawModelByPolygon(MODEL* model, int32_t flags);

// Sort distances (negative); an argument of 0 or more takes its default (-3000, -1200, -1200).
void SetSortDistances(float a, float b, float c);
void ResetSortDistances();

// The preset distances back to set A (-3200, -1600, -1600).
void ResetDrawPresetDistances();

// Type 7 selects set B (-40000, -32000, -32000) and the depth callback; type 4 the bias -7952 and draw
// flags 1; every type clears the rest first.
void SetDrawPreset(int32_t type);

// The split-by-polygon switch of DrawModelPreset.
void SetMeshSortDraw(int32_t on);

// Preset draws: the preset's distances, bias and callback for the one draw.
void DrawModelPreset(MODEL* model);
void DrawObjectMeshSortedPreset(const OBJECT* object);
void DrawActionMeshSortedPreset(ACTION* action, float frame);
void DrawShapeMotionBiased(OBJECT* object, MOTION* motion, MOTION* shape, float frame);

// The preset 7 depth callback: by the texture number of the model's first material, 0 gives depth + 10,
// 1 depth - 300, 6 and 7 depth - 200, each also marking the entry as depth-writing; others unchanged.
float PresetDepthCallback(LateDrawEntry* entry, const MODEL* model, float depth);
