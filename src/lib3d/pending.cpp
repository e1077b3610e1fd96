// Temporary bodies until the 3D library's draw state, deferred queue, fog and motion matrices are built.
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/motionmatrix.h"

void ResetLateDrawArena() {}
void ResetDrawStateForFrame() {}
void FlushLateDraw() {}
void BlackOutFrame() {}

void SetNearFarClip(float, float) {}
void ShutdownDraw() {}
void SetBackgroundColor(int32_t, int32_t, int32_t) {}
void SetBlendMode(int32_t, int32_t) {}
void hxSetPerspective(int32_t) {}

void SuspendFog() {}
void RestoreFog() {}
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

#include "lib3d/controlflags.h"

int32_t SetMaterialColor(const float* argb) {
    float clamped[4];
    for (int i = 0; i < 4; ++i) clamped[i] = argb[i] > 1.0f ? 1.0f : (argb[i] < -1.0f ? -1.0f : argb[i]);
    hxSetMaterialColor(clamped);
    return 0;
}
int32_t DrawLines3D(const LineRecord*, int32_t, uint32_t) { return 0; }
void DrawTexturedPolygon2DNoFog(const TexturedVertex2D*, int32_t, int32_t, int32_t) {}
int32_t ReleaseTexList(TEXLIST*) { return 1; }

#include "lib3d/latedraw.h"

void DrawFixedObject(const OBJECT*) {}
void LateDrawObject(const OBJECT*, float) {}
