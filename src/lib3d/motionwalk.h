// The walk that poses a model tree with a motion for drawing, shared by the motion draws
// (lib3d/motiondraw.h) and the shape-motion and motion-link draws (lib3d/shapemotion.h): the walk
// state of one draw, the frame wrap, the key pair rule and the per-node motion steps. Keys are always
// interpolated linearly, angles included and without taking the shorter way round, whatever the
// motion's interpolation mode. Valid during one draw; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// What the walk hands each visible model to: the model, the draw flags and the clip scale.
using ModelDrawRoutine = void (*)(MODEL* model, int32_t flags, float clipScale);

// The routines of the late, material-sorted, mesh-sorted and polygon-sorted draws (the clip scale unused).
void LateModelRoutine(MODEL* model, int32_t flags, float clipScale);
void MaterialSortedRoutine(MODEL* model, int32_t flags, float clipScale);
void MeshSortedRoutine(MODEL* model, int32_t flags, float clipScale);
void PolySortedRoutine(MODEL* model, int32_t flags, float clipScale);

// True when draw entry points must return at once: logic steps pending, or the current texture list
// not ready.
bool MotionDrawBlocked();

// f - C q with q = trunc(f) / C in unsigned division: the fraction survives. Frames of a motion with no
// frames stay as they are.
float WrapMotionFrame(float frame, uint32_t count);

// The key pair around a frame in a list of n keys (a u32 frame first in each key of `stride` bytes):
// the last key whose frame is not above trunc(frame) in an unsigned binary search, and its successor
// (key 0 after the last).
uint32_t MotionKeySearch(const void* keys, uint32_t stride, uint32_t n, float frame);

// Linear values of position or scale keys and of angle keys at a frame (angles truncated toward 0).
VECTOR EvalVectorKeysAt(const KEY_VECTOR* keys, uint32_t n, float frame);
ANGLE3 EvalAngleKeysAt(const KEY_ANGLE* keys, uint32_t n, float frame);

// Sets the routine, flags and clip scale of the draw.
void SetMotionDrawRoutine(ModelDrawRoutine routine, int32_t flags, float clipScale);
ModelDrawRoutine GetMotionDrawRoutine();
int32_t GetMotionDrawFlags();
float GetMotionClipScale();

// Binds the walk to the motion at the frame (wrapped by its frame count).
void SetupMotionWalk(const MOTION* motion, float frame);

// Chooses the per-node steps from the motion's kinds and the rotation order from the root's flag 0x20.
void SelectMotionHandlers(const OBJECT* root);

// Transforms the current matrix for one node: its own values with flag 0x40, else the motion's track
// (which then moves on to the next track).
void ApplyMotionNode(const OBJECT* node);

// Hands the node's model to the routine when it has one, is not hidden and passes the view test.
void DrawMotionNodeModel(OBJECT* node);
