// Temporary bodies until the layered fog pass is built.
#include "lib3d/levelfog.h"

bool LayeredFogActive() {
    return false;
}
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

// Until the marker sprite is built, the charges' marker draws nothing.
#include "lib3d/particles.h"

void BlinkingMarkerExec(Task*) {}

// Until the late-draw state has its skip word, the queue so far is emptied.
#include "lib3d/latedraw.h"

void SkipLateDrawFrame() {
    ClearLateDrawBuckets();
}
