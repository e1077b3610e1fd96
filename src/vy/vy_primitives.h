// The primitive draw back ends: sprites, 3D polygons and lines, screen-space polygons, fans, strips and
// lines, textured rectangles and the pre-built 2D vertex draws. Each fills the scratch vertices in one
// fixed vertex format, sets the few states it needs and ends in Render2DPrimitive.
//
// The game reaches these through the entry points of render/draw3d.h and the selected draw back end.
// Records longer than the scratch array (24576 vertices) are refused.
// Game thread only.
#pragma once
#include <cstdint>

#include "render/RenderStates.h"
#include "render/draw3d.h"

// One entry of a sprite's animation table (texture coordinates in 1/255 units).
struct SpriteAnimEntry {
    int16_t width, height;
    int16_t centreX, centreY;
    int16_t u0, v0, u1, v1;
    int16_t texture;
};

// Flexible-vertex-format codes of the primitive draws.
constexpr int32_t kFormatLine3D = 66;      // x, y, z, ARGB
constexpr int32_t kFormatTextured3D = 322; // x, y, z, ARGB, u, v

// Wrapper primitive kinds.
constexpr int32_t kKindLineList = 1;
constexpr int32_t kKindLineStrip = 2;
constexpr int32_t kKindTriangleList = 3;
constexpr int32_t kKindTriangleStrip = 4;
constexpr int32_t kKindTriangleFan = 5;

// Vertices a primitive count of a kind needs (lists 3n or 2n, strips and fans n + 2, line strips n + 1).
int32_t PrimitiveVertexCount(int32_t kind, int32_t primitives);

// The draws, as the entry points of render/draw3d.h describe them.
void Render2DPrimitiveNow(int32_t format, int32_t kind, int32_t primitives, const void* vertices,
                          int32_t stride);
void RenderSprite2DNow(const SpriteRecord* sprite, int32_t entry, float z, int32_t flags);
void RenderSprite3DNow(const SpriteRecord* sprite, int32_t entry, int32_t flags);
void RenderLines3DNow(const PolygonRecord* record, int32_t lines, int32_t flags);
// 0 for a null record or n below 3, else 1.
int32_t RenderPolygon3DNow(const PolygonRecord* record, int32_t n, int32_t flags);
void RenderPolygon3DLateNow(const PolygonRecord* record, int32_t n, int32_t flags);
void DrawPreparedPolygon3DNow(const PreparedVertex3D* vertices, int32_t n, int32_t flags);
void RenderPolygon2DNow(const Polygon2DRecord* record, int32_t n, float z, int32_t flags);
// Nothing for n below 3; returns n.
int32_t RenderPolygon2DFanNow(const Polygon2DRecord* record, int32_t n, float z, int32_t flags);
void DrawTexturedPolygon2DByIndexNow(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                     int32_t blend);
void DrawColoredPolygon2DNow(const ColoredVertex2D* vertices, int32_t n, int32_t blend);
void RenderLines2DNow(const Polygon2DRecord* record, float z, int32_t flags);
void DrawTexturedRect2DNow(float x, float y, float w, float h, float z, float u0, float v0, float u1,
                           float v1, uint32_t argb);

// The screen-space submitters: every point at depth value d (its depth-buffer value ComputeDepthValue
// (d)), shifted by half a pixel.
void DrawScreenTexturedStrip(const TexturedVertex2D* vertices, int32_t n);
void DrawScreenLineStrip(const Polygon2DRecord* record, float d);
void DrawScreenTriangleList(const Polygon2DRecord* record, float d);
void DrawScreenFan(const Polygon2DRecord* record, float d);
void DrawScreenStrip(const Polygon2DRecord* record, float d);
// Model-space line pairs under the current matrix.
void DrawLineList3D(const PolygonRecord* record, int32_t points);
