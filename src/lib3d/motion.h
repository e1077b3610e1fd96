// Motion evaluation: two evaluation contexts walk a motion's tracks node by node, each evaluated node
// consuming one track, so a tree is evaluated once, from its root, per binding. Nodes with flag 0x40
// have no track and keep their own values. Also the tree walks that draw chunk-model trees with or
// without a motion, the pose writer and the camera-motion evaluator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Two motions blended by a ratio (0 gives A, 1 gives B).
struct MotionBlend {
    MOTION* motionA;
    MOTION* motionB;
    float frameA;
    float frameB;
};

// Where hxWritePoseTree stores a pose: each pointer advances by one element per node.
struct PoseRecord {
    VECTOR* positions;
    ANGLE3* angles;
    VECTOR* scales;
};

// Outputs of hxEvalCameraMotion.
struct CameraMotionOut {
    VECTOR* position;
    VECTOR* direction;
    int32_t* roll;
    int32_t* fov;
};

// Rotation forms returned by the node evaluation.
constexpr int32_t kRotationXYZ = 0;
constexpr int32_t kRotationYXZ = 1;
constexpr int32_t kRotationQuaternion = 2;

// Binding ----------------------------------------------------------------------------------------

// Makes context k (0 or 1) current.
void hxSelectMotionContext(int32_t k);

// Binds the current context to a motion (null: an empty motion) at a frame: track cursor at the first
// track, interpolators chosen by the motion's mode and the compact-angle switch. Evaluators unchanged.
void hxSetMotionContext(const MOTION* motion, float frame);

// Sets the current context's slots per track to n and restarts its slot cursor on the current track.
void hxSetTrackSlots(uint32_t n);

// hxSetMotionContext, then the per-kind evaluators from the kind bits (angles win over quaternion).
void hxBindMotion(const MOTION* motion, float frame);

// Selects context 0 and binds the motion there.
void hxSetMotion(const MOTION* motion, float frame);

// Binds B to context 1 and A to context 0, leaves context 0 selected and stores the ratio.
void hxBindMotionBlend(const MotionBlend* blend, float ratio);

// The compact-angle switch (angle keys are KEY_ANGLE16), read when a motion is bound.
void hxCompactAnglesOn();
void hxCompactAnglesOff();

// The callback the motion tree walks call with each node after its motion transform and before its
// model is drawn: hxWalkMotionTreeCustom here, and the posed-model walks of the motion, shape-motion and
// motion-link draws (lib3d/motiondraw.h, lib3d/shapemotion.h). Null: none.
void hxSetMotionNodeCallback(void (*callback)(OBJECT* node));

// Calls the node callback with the node when one is set.
void RunMotionNodeCallback(OBJECT* node);

// Per-kind evaluators: take the current slot of the current context; with a key list, interpolate at
// the context's frame into out and return 1; without one (null list or no keys), return 0. Either way
// the slot cursor moves on.
int32_t hxEvalVectorKind(VECTOR* out);
int32_t hxEvalAngleKind(ANGLE3* out);
int32_t hxEvalQuatKind(QUATERNION* out);
int32_t hxEvalOneKind(int32_t* out);

// Node evaluation -----------------------------------------------------------------------------------

// Evaluates one node in the current context, falling back to the node's own values for kinds without
// keys, and moves on to the next track. Returns the rotation form: kRotationXYZ or kRotationYXZ (the
// node's 0x20 bit) for angles, kRotationQuaternion when `quat` was filled instead.
int32_t hxEvalNodeMotion(const OBJECT* node, VECTOR* pos, ANGLE3* ang, VECTOR* scl, QUATERNION* quat);

// hxEvalNodeMotion, then translate, rotate (by the form) and scale the current matrix.
void hxApplyNodeMotion(const OBJECT* node);

// Evaluates the node in context 1 and then context 0 and blends them by the ratio: positions and
// scales linearly, rotations as quaternions with hxQuatSlerp. Returns kRotationQuaternion; context 0
// is current afterwards.
int32_t hxEvalNodeMotionBlend(const OBJECT* node, VECTOR* pos, VECTOR* scl, QUATERNION* quat);

// hxEvalNodeMotionBlend applied to the current matrix.
void hxApplyNodeMotionBlend(const OBJECT* node);

// Tree walks over chunk-model trees (a node, its child, its siblings) -------------------------------

// Per node: push, apply the node's motion, draw its model unless null or flag 0x8, walk the child, pop.
void hxWalkMotionTree(OBJECT* node);

// The same with the blended motion.
void hxWalkMotionBlendTree(OBJECT* node);

// As hxWalkMotionTree, calling the node callback after the transform and drawing through the custom
// model draw of hxDrawMotionCustom.
void hxWalkMotionTreeCustom(OBJECT* node);

// The plain walk without motion, honouring the node flags 0x1-0x20 (flags 0x7 together push nothing).
void hxWalkChunkTree(OBJECT* node);

// Draws one chunk model with the current matrix.
void hxDrawChunkModel(CNK_MODEL* model);

// Draw entry points: bind, hand the current matrix to the renderer as the world transform, renderer
// switches 0 and 1 off, then walk.
void hxDrawMotion(OBJECT* object, const MOTION* motion, float frame);
void hxDrawMotionBlend(OBJECT* object, const MotionBlend* blend, float ratio);
// The tree posed by the motion at the frame, the node callback run with each node after its transform
// and before its model is drawn. Nothing for a missing object.
void hxDrawMotionHooked(OBJECT* object, const MOTION* motion, float frame);
// The tree posed by the link's two motions, each at its own frame, blended by the ratio (0 motion A,
// 1 motion B), with the node callback as above. Nothing for a missing object or link, or a ratio
// outside 0..1.
void hxDrawMotionLink(OBJECT* object, const MotionBlend* link, float ratio);
void hxDrawObjectTree(OBJECT* object);
void hxDrawChunkModelDirect(CNK_MODEL* model);

// Draws an action through the renderer's custom model draw, between its tree-draw begin and end steps.
void hxDrawMotionCustom(const ACTION* action, float frame);

// Poses -----------------------------------------------------------------------------------------------

// Evaluates every node depth-first into the current pose record; for a quaternion rotation the three
// angle words receive its x, y and z as float bits.
void hxWritePoseTree(const OBJECT* node);

// Makes `pose` the current pose record, binds the motion and writes the whole tree's pose. The arrays
// must hold one element per node of the tree.
void hxCalcMotionPose(const ACTION* action, const PoseRecord* pose, float frame);
void hxCalcObjectMotionPose(const OBJECT* object, const MOTION* motion, const PoseRecord* pose, float frame);

// Camera motion ---------------------------------------------------------------------------------------

// Evaluates a camera motion in context 0: position, direction (from the target point when the motion
// has one), roll and field of view, each taken from `defaults` where the motion has no keys.
void hxEvalCameraMotion(const ViewCamera* defaults, const MOTION* motion, const CameraMotionOut* out,
                        float frame);
