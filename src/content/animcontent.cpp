#include "content/animcontent.h"

#include "lib3d/shapemotion.h"

namespace {

// A pyramid of four points: apex up, three feet on the ground.
constexpr VECTOR kPyramid[4] = {
    {0.0f, 4.0f, 0.0f}, {-2.0f, 0.0f, -2.0f}, {2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 2.0f}};
constexpr VECTOR kPyramidNormals[4] = {
    {0.0f, 1.0f, 0.0f}, {-0.707107f, 0.0f, -0.707107f}, {0.707107f, 0.0f, -0.707107f}, {0.0f, 0.0f, 1.0f}};

int16_t PyramidIndices[12] = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
MATERIAL BaseMaterial = {0xFFC08040u, 0xFFFFFFFFu, 8.0f, 0u, 0x00000000u};
MATERIAL ArmMaterial = {0xFF4080C0u, 0xFFFFFFFFu, 8.0f, 0u, 0x00000000u};
MESHSET BaseMeshset = {kMeshTriangles, 4, PyramidIndices, nullptr, nullptr, nullptr, nullptr, nullptr};
MESHSET ArmMeshset = {kMeshTriangles, 4, PyramidIndices, nullptr, nullptr, nullptr, nullptr, nullptr};

VECTOR BasePoints[4] = {kPyramid[0], kPyramid[1], kPyramid[2], kPyramid[3]};
VECTOR BaseNormals[4] = {kPyramidNormals[0], kPyramidNormals[1], kPyramidNormals[2], kPyramidNormals[3]};
VECTOR ArmPoints[4] = {kPyramid[0], kPyramid[1], kPyramid[2], kPyramid[3]};
VECTOR ArmNormals[4] = {kPyramidNormals[0], kPyramidNormals[1], kPyramidNormals[2], kPyramidNormals[3]};

MODEL BaseModel = {BasePoints, BaseNormals, 4, &BaseMeshset, &BaseMaterial, 1, 1, {0.0f, 2.0f, 0.0f}, 3.0f};
MODEL ArmModel = {ArmPoints, ArmNormals, 4, &ArmMeshset, &ArmMaterial, 1, 1, {0.0f, 2.0f, 0.0f}, 3.0f};

OBJECT Arm = {0, {&ArmModel}, {0.0f, 4.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f}, nullptr, nullptr};
OBJECT Base = {0, {&BaseModel}, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f}, &Arm, nullptr};

constexpr KEY_VECTOR kBasePosition[2] = {{0, 0.0f, 0.0f, 0.0f}, {29, 0.0f, 10.0f, 0.0f}};
constexpr KEY_ANGLE kBaseAngles[2] = {{0, 0, 0, 0}, {29, 0, 0x2000, 0}};
constexpr KEY_ANGLE kArmAngles[3] = {{0, 0, 0, 0}, {15, 0x1000, 0, 0}, {29, 0, 0, 0}};

// Per node: the position list, then the angle list.
constexpr MOTION_KEYS kTracks[4] = {{kBasePosition, 2}, {kBaseAngles, 2}, {nullptr, 0}, {kArmAngles, 3}};
MOTION Motion = {kTracks, 30, kMotionPosition | kMotionAngles, 2};

constexpr VECTOR kStretched[4] = {{0.0f, 8.0f, 0.0f}, kPyramid[1], kPyramid[2], kPyramid[3]};
constexpr SHAPE_KEY kBaseShape[2] = {{0, kPyramid}, {15, kStretched}};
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
