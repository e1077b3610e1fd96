// Level fog and the layered fog pass.
#pragma once
#include <cstdint>

// Bracket draws that must not be fogged.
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
