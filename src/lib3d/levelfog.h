// The current level's fog, switched off around draws that must not be fogged (skies, sprites, effects,
// the deferred flush) and on again afterwards, and the layered fog pass. SuspendFog and RestoreFog do
// nothing while draws are skipped. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// The level's fog: near and far distances, ARGB colour and the enabled byte (the low byte of its word).
// Each level's set-up copies its own record in before its first draw.
struct LevelFogRecord {
    float nearZ;
    float farZ;
    uint32_t colour;
    uint32_t enabled;
};
extern LevelFogRecord LevelFog;

// The current stage's view beyond its fog (LevelFog): the stage's clip pair, the background (sky) scale
// and the background's own clip pair. The stage sets them per act and detail level (ClipLevel) and sets
// the clip from them around its sky draw.
struct StageViewRecord {
    float clipNear;
    float clipFar;
    VECTOR skyScale;
    float skyClipNear;
    float skyClipFar;
};
extern StageViewRecord StageViewSettings;

// 1 once RestoreFog has switched the level's fog on, 0 after SuspendFog.
extern uint8_t FogApplied;

// Switch the level's fog off (FogApplied 0) and on again (a level without fog: table reset, fog off).
void SuspendFog();
void RestoreFog();

// True when layered fog is on (fog settings bits 0 and 1 both set and the layered-fog enable byte set).
bool LayeredFogActive();

// Clears bit 0 of the layered-fog settings byte.
void ClearLayeredFogBit0();

// Draws the fog layers (0 = the main pass).
void DrawFogLayers(int32_t pass);

// Near and far clip of the fog pass and of the scene.
void GetFogPassClip(float* nearClip, float* farClip);
void GetSceneClip(float* nearClip, float* farClip);
