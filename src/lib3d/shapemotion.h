// Shape motions and motion links. A shape motion morphs the points and normals of the models of a posed
// tree (faces, flags, soft bodies); a motion link poses a tree by a blend of two motions, each at its
// own frame, by a ratio from 0 to 1. Both use the motion walk of lib3d/motionwalk.h and hand every
// visible model to a model-draw routine the same way. Every entry point draws nothing while logic steps
// are pending, while the current texture list is not ready, or for a missing reference; a link ratio
// above 1.0 draws nothing either. Morphed arrays live in the per-frame arena. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// One key of a shape track: the frame and one vector per model point (or normal).
struct SHAPE_KEY {
    uint32_t frame;
    const VECTOR* vectors;
};

// Two motions at their own frames; the draw writes the wrapped frames back.
struct MotionLink {
    MOTION* motionA;
    MOTION* motionB;
    float frameA;
    float frameB;
};

// A tree with a motion link.
struct ActionLink {
    OBJECT* object;
    MotionLink* link;
};

// The tree posed by the motion and morphed by the shape motion at the frame (each wrapped by its own
// frame count): at once, queued (which shows the unmorphed model), or sorted by material, mesh or
// polygon.
void DrawShapeMotion(OBJECT* object, MOTION* motion, MOTION* shape, float frame);
void DrawShapeMotionLate(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags);
void DrawShapeMotionSorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags);
void DrawShapeMotionMeshSorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags);
void DrawShapeMotionPolySorted(OBJECT* object, MOTION* motion, MOTION* shape, float frame, int32_t flags);

// The tree posed by the link's two motions blended by the ratio (0 motion A, 1 motion B): at once or
// material sorted.
void DrawObjectMotionLink(OBJECT* object, MotionLink* link, float ratio);
void DrawObjectMotionLinkSorted(OBJECT* object, MotionLink* link, float ratio, int32_t flags);

// The same for an action link: at once, queued, material sorted, mesh sorted, polygon sorted.
void DrawMotionBlend(ActionLink* action, float ratio);
void DrawMotionLinkLate(ActionLink* action, float ratio, int32_t flags);
void DrawMotionLinkSorted(ActionLink* action, float ratio, int32_t flags);
void DrawMotionLinkMeshSorted(ActionLink* action, float ratio, int32_t flags);
void DrawMotionLinkPolySorted(ActionLink* action, float ratio, int32_t flags);
