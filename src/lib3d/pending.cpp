// Temporary bodies until the layered fog pass, the motion draws and the motion matrices are built.
#include "lib3d/levelfog.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"

bool LayeredFogActive() { return false; }
void ClearLayeredFogBit0() {}
void DrawFogLayers(int32_t) {}
void GetFogPassClip(float* nearClip, float* farClip) {
    *nearClip = -1.0f;
    *farClip = -65535.0f;
}
void GetSceneClip(float* nearClip, float* farClip) {
    *nearClip = -1.0f;
    *farClip = -65535.0f;
}

int32_t CalcMotionMatrices(const MATRIX*, const ACTION*, float, int32_t, MATRIX*) {
    return 1;
}

int32_t GetMotionNodeMatrix(int32_t, MATRIX*) {
    return 0;
}

void DrawMotion(OBJECT*, MOTION*, float) {}
void DrawShapeMotion(OBJECT*, MOTION*, MOTION*, float) {}
void DrawActionMeshSorted(ACTION*, float, int32_t) {}
void DrawShapeMotionMeshSorted(OBJECT*, MOTION*, MOTION*, float, int32_t) {}
