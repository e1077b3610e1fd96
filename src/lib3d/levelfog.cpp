#include "lib3d/levelfog.h"

#include <cmath>

#include "lib3d/drawstate.h"
#include "lib3d/fog.h"
#include "lib3d/matrix.h"

LevelFogRecord LevelFog = {};
StageViewRecord StageViewSettings = {};
uint8_t FogApplied = 0;

namespace {

float g_table[128];

// The layered fog's switches: the settings byte (bits 0 and 1 must both be set) and the enable byte.
// No level of this game turns the layers on, so both start clear.
constexpr uint8_t kLayeredFogBits = 0x3;
uint8_t g_layeredFogSettings = 0;
uint8_t g_layeredFogEnable = 0;
// The scene's clip pair as the fog pass found it.
float g_sceneNear = -1.0f, g_sceneFar = -65535.0f;

// The pair the table was last built for; 65535 at start so that the first build always happens.
float g_builtNear = 65535.0f;
float g_builtFar = 65535.0f;

void BuildLevelFogTable() {
    const float n = -std::fabs(LevelFog.nearZ);
    const float f = -std::fabs(LevelFog.farZ);
    SetFogColor(LevelFog.colour);
    if (n != g_builtNear || f != g_builtFar) {
        CalcFogTable(g_table, n, f);
        SetFogTable(g_table);
    }
    g_builtNear = n;
    g_builtFar = f;
}

void ResetFogTable() {
    if (g_builtNear == -65535.0f && g_builtFar == -65535.0f) return;
    SetFogColor(0);
    CalcFogTable(g_table, -65535.0f, -65535.0f);
    SetFogTable(g_table);
    g_builtNear = -65535.0f;
    g_builtFar = -65535.0f;
    DisableFog();
}

} // namespace

void RestoreFog() {
    if (DrawsSkipped()) return;
    if ((LevelFog.enabled & 0xFF) == 0) {
        ResetFogTable();
        DisableFog();
        return;
    }
    BuildLevelFogTable();
    EnableFog();
    FogApplied = 1;
}

void SuspendFog() {
    if (DrawsSkipped()) return;
    FogApplied = 0;
    DisableFog();
}

bool LayeredFogActive() {
    return (g_layeredFogSettings & kLayeredFogBits) == kLayeredFogBits && g_layeredFogEnable != 0;
}

void ClearLayeredFogBit0() {
    g_layeredFogSettings &= static_cast<uint8_t>(~0x1u);
}

// The pass keeps the scene's clip pair for the draw after it; the layers themselves share the level's
// fog, which is already applied to the scene.
void DrawFogLayers(int32_t) {
    g_sceneNear = -hxGetNearClip();
    g_sceneFar = -hxGetFarClip();
}

void GetFogPassClip(float* nearClip, float* farClip) {
    *nearClip = -std::fabs(LevelFog.nearZ);
    *farClip = -std::fabs(LevelFog.farZ);
}

void GetSceneClip(float* nearClip, float* farClip) {
    *nearClip = g_sceneNear;
    *farClip = g_sceneFar;
}
