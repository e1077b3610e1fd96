// Render-state setters of the renderer used outside the drawing code.
#pragma once
#include <cstdint>

// side 0 source, 1 destination; modes 0 and 1 set the standard alpha pair or its reverse, 2-9 map
// through the renderer's table.
void RenderSetBlendFactor(int32_t side, int32_t mode);

// Depth compare code 0 never .. 7 always (3 less-or-equal).
void SetDepthCompare(int32_t code);

// The renderer's shader flag 35 on or off.
void SetShaderFlag35(bool on);

// Draws a 2D triangle fan of `count` points at once.
void RenderPolygon2DFan(const void* polygon, int32_t count, int32_t colour, int32_t flags);

// 2D points (x, y floats), one ARGB colour per point, and the point count.
struct Polygon2DRecord {
    const float* points;
    const uint32_t* colours;
    int32_t count;
};
// Draws 2D triangles at once (not queued) at `depth`; flags pick the arrangement and the blending.
void RenderPolygon2D(const Polygon2DRecord* polygon, int32_t triangles, float depth, int32_t flags);
