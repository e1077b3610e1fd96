// Temporary bodies until the layered fog pass and the motion draws are built.
#include "lib3d/levelfog.h"
#include "lib3d/motiondraw.h"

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

void DrawMotion(OBJECT*, MOTION*, float) {}
void DrawShapeMotion(OBJECT*, MOTION*, MOTION*, float) {}
void DrawActionMeshSorted(ACTION*, float, int32_t) {}
void DrawShapeMotionMeshSorted(OBJECT*, MOTION*, MOTION*, float, int32_t) {}
