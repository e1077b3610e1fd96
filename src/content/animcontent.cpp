/*
 * Holds constant key tables and the writable models, nodes and motions that point at them, and
 * hands out their addresses; nothing is allocated. The tree and its motions are tied by node
 * order, base first and arm second, so a track array must hold one group of lists per node in that
 * order. Each getter returns the same shared object on every call, so a change made through one
 * pointer is seen by every user.
 */
#include "content/animcontent.h"

#include "lib3d/shapemotion.h"

namespace {

// A pyramid of four points: apex up, three feet on the ground.
constexpr VECTOR kPyramid[4] = {
    {0.0f, 4.0f, 0.0f}, {-2.0f, 0.0f, -2.0f}, {2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 2.0f}};
constexpr VECTOR kPyramidNormals[4] = {
    {0.0f, 1.0f, 0.0f}, {-0.707107f, 0.0f, -0.707107f}, {0.707107f, 0.0f, -0.707107f}, {0.0f, 0.0f, 1.0f}};

// Four triangles of three indices, shared by both meshsets: 0, 1, 2 is a side from the apex and 1,
// 3, 2 the underside.
int16_t g_pyramidIndices[12] = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
MATERIAL g_baseMaterial = {0xFFC08040u, 0xFFFFFFFFu, 8.0f, 0u, 0x00000000u};
MATERIAL g_armMaterial = {0xFF4080C0u, 0xFFFFFFFFu, 8.0f, 0u, 0x00000000u};
MESHSET g_baseMeshset = {kMeshTriangles, 4, g_pyramidIndices, nullptr, nullptr, nullptr, nullptr, nullptr};
MESHSET g_armMeshset = {kMeshTriangles, 4, g_pyramidIndices, nullptr, nullptr, nullptr, nullptr, nullptr};

// Each model has its own copy of the pyramid, so morphing the base leaves the arm's points and the
// constant shape keys unchanged.
VECTOR g_basePoints[4] = {kPyramid[0], kPyramid[1], kPyramid[2], kPyramid[3]};
VECTOR g_baseNormals[4] = {kPyramidNormals[0], kPyramidNormals[1], kPyramidNormals[2], kPyramidNormals[3]};
VECTOR g_armPoints[4] = {kPyramid[0], kPyramid[1], kPyramid[2], kPyramid[3]};
VECTOR g_armNormals[4] = {kPyramidNormals[0], kPyramidNormals[1], kPyramidNormals[2], kPyramidNormals[3]};

MODEL g_baseModel = {g_basePoints,       g_baseNormals, 4, &g_baseMeshset, &g_baseMaterial, 1, 1,
                     {0.0f, 2.0f, 0.0f}, 3.0f};
MODEL g_armModel = {g_armPoints, g_armNormals,       4,   &g_armMeshset, &g_armMaterial, 1,
                    1,           {0.0f, 2.0f, 0.0f}, 3.0f};

// Defined before the base, which takes its address as child; the offset of 4 puts it on the
// unstretched base's apex.
OBJECT Arm = {0, {&g_armModel}, {0.0f, 4.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f}, nullptr, nullptr};
OBJECT Base = {0, {&g_baseModel}, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f}, &Arm, nullptr};

constexpr KEY_VECTOR kBasePosition[2] = {{0, 0.0f, 0.0f, 0.0f}, {29, 0.0f, 10.0f, 0.0f}};
constexpr KEY_ANGLE kBaseAngles[2] = {{0, 0, 0, 0}, {29, 0, 0x2000, 0}};
constexpr KEY_ANGLE kArmAngles[3] = {{0, 0, 0, 0}, {15, 0x1000, 0, 0}, {29, 0, 0, 0}};

// Per node: the position list, then the angle list.
constexpr MOTION_KEYS kTracks[4] = {{kBasePosition, 2}, {kBaseAngles, 2}, {nullptr, 0}, {kArmAngles, 3}};
MOTION Motion = {kTracks, 30, kMotionPosition | kMotionAngles, 2};

constexpr VECTOR kStretched[4] = {{0.0f, 8.0f, 0.0f}, kPyramid[1], kPyramid[2], kPyramid[3]};
constexpr SHAPE_KEY kBaseShape[2] = {{0, kPyramid}, {15, kStretched}};
// One list per node here, so two nodes need two entries, against four in kTracks.
constexpr MOTION_KEYS kShapeTracks[2] = {{kBaseShape, 2}, {nullptr, 0}};
MOTION ShapeMotion = {kShapeTracks, 30, kMotionVertex, 1};

ACTION Action = {&Base, &Motion};

constexpr SpriteKey kPuff[4] = {
    {0, 0, 0, 0, 8.0f, 8.0f, 4.0f, 4.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0, 0, 0, 0, 16.0f, 16.0f, 8.0f, 8.0f, 10.0f, 0.5f, 1.0f, 0.9f, 0.8f},
    {0, 0, 0, 0, 4.0f, 4.0f, 2.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.8f, 0.6f},
    {kSeqEnd, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};

} // namespace

OBJECT* GetAnimDemoTree() {
    return &Base;
}

MOTION* GetAnimDemoMotion() {
    return &Motion;
}

MOTION* GetAnimDemoShapeMotion() {
    return &ShapeMotion;
}

ACTION* GetAnimDemoAction() {
    return &Action;
}

const SpriteKey* GetAnimDemoSpriteKeys() {
    return kPuff;
}
