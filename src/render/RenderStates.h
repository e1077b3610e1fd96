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

// Draws a 2D triangle fan of `count` points at once, at depth -1/z.
void RenderPolygon2DFan(const void* polygon, int32_t count, float z, int32_t flags);

// 2D points (x, y floats), one ARGB colour per point, and the point count.
struct Polygon2DRecord {
    const float* points;
    const uint32_t* colours;
    int32_t count;
};
// Draws 2D triangles at once (not queued) at `depth`; flags pick the arrangement and the blending.
void RenderPolygon2D(const Polygon2DRecord* polygon, int32_t triangles, float depth, int32_t flags);
