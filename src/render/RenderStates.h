// Render-state setters of the renderer: depth, culling, blending and alpha test. Every state is kept in
// the draw entry points' state table (render/draw3d.h), which the draws carry, and sent to the device
// wrapper's render states; without a device only the table changes.
#pragma once
#include <cstdint>

#include "render/shaderconst.h"

// side 0 source, 1 destination; mode 0 sets (inverse source alpha, source alpha) and mode 1 (source
// alpha, inverse source alpha) on both sides; modes 2-11 set one side: destination alpha, destination
// colour, their inverses, inverse source alpha, inverse source colour, source alpha, source colour, one,
// zero. Other modes change nothing.
void RenderSetBlendFactor(int32_t side, int32_t mode);

// Depth compare = code & 7: never, less, equal, less-or-equal, greater, not-equal, greater-or-equal, always.
void SetDepthCompare(int32_t code);

// Depth writing by the low byte of `value`, and read back (the draw entry points' depth-write state).
void SetZWriteByte(int32_t value);
bool GetZWrite();

// 0 no culling; 2 and 3 counter-clockwise culling; other modes change nothing.
void SetCullMode(int32_t mode);

// Alpha blending := value.
void SetBlendEnable(int32_t value);

// Alpha blending on or off, with alpha mode 0 (on) or 2 (off).
void SetAlphaBlend(bool on);

// 0 opaque (no blending, no test), 1 blended, 2 blended with alpha test at 16; other modes change nothing.
void SetAlphaMode(int32_t mode);

// 2D points (x, y floats), one ARGB colour per point, and the point count.
struct Polygon2DRecord {
    const float* points;
    const uint32_t* colours;
    int32_t count;
};

// Draws the first n points as a 2D triangle fan at once at view depth `depth` (negative, -1 nearest);
// flag 0x40 blends. Nothing for n below 3; returns n.
int32_t RenderPolygon2DFan(const Polygon2DRecord* polygon, int32_t n, float depth, int32_t flags);

// Draws n 2D triangles at once (not queued) at `depth`: flag 1 a fan of n + 2 points, flag 2 a strip of
// n + 2 points, else a list of 3n points; flag 0x40 blends.
void RenderPolygon2D(const Polygon2DRecord* polygon, int32_t triangles, float depth, int32_t flags);
