// The 3D library's fog interface: fog on and off with the library's own flag, the fog colour, and the
// 128-entry fog table for a near and a far distance, handed to the renderer. Whether fog really shows
// is the renderer's and the fog setting's decision. Game thread only.
#pragma once
#include <cstdint>

// The renderer's fog on (flag 1) or off (flag 0).
void EnableFog();
void DisableFog();

// The library's fog-on flag.
int32_t FogEnabled();

// The fog colour, sent when it changed.
void SetFogColor(uint32_t colour);

// Hands a 128-entry fog table to the renderer (it derives the fog's start and end from it).
void SetFogTable(const float* table);

// Fills the 128 entries for near and far (negative z values, far further away) and sets the renderer's
// density code: entry i stands for the depth 2^(i >> 4) x (16 + (i & 15)) / 16 in units of -far (or 1 when
// near is not below far / 256) and holds the fog factor there, 1 in front fading to 0 at the far end.
void CalcFogTable(float* table, float nearZ, float farZ);
