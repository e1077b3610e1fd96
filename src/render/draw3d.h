// The renderer's drawing entry points that the 3D library and the display set-up call: models, sprites,
// 3D and 2D primitives, textured 2D rectangles, the depth, blend and fog states, colour ramps, texture
// binding and the projection. Every call draws at once (nothing here queues). The calls go to the
// selected draw back end (render/drawbackend.h); the renderer's own words that the library reads (back
// buffer, screen scale, projection, selected ramp, device states) are kept here.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "render/RenderStates.h"

// The renderer's animation entry of a sprite (laid out and read by the renderer only).
struct SpriteAnimEntry;

// A sprite as the renderer draws it: position, scale, angle, its own texture list and its animation
// table. The deferred queue copies it whole.
struct SpriteRecord {
    VECTOR pos;
    float sx, sy;
    int32_t ang;
    TEXLIST* texList;
    SpriteAnimEntry* anim;
};

// Per-vertex texture coordinates of a polygon record (integers; 2D rectangles read 0 to 255).
struct PolygonUV {
    int16_t u, v;
};

// Points (three floats each in 3D, two in 2D), per-vertex ARGB colours and texture coordinates (either
// may be null) and a fourth word (the point count of 2D polygons).
struct PolygonRecord {
    float* points;
    uint32_t* colors;
    PolygonUV* uvs;
    int32_t count;
};

// Vertex formats of Render2DPrimitive: pre-transformed position, rhw, colour and texture coordinates
// (seven words), or without the texture coordinates (five words).
constexpr int32_t kVertexFormatTextured2D = 324;
constexpr int32_t kVertexFormatColored2D = 68;
constexpr int32_t kPrimitiveStrip = 4;

// Render-state slots: the device wrapper's render-state ids (RenderStateId) from fill mode to the alpha
// reference. Values are the wrapper's engine values (compare functions, blend factors, 0 or 1).
constexpr int32_t kRsCullMode = 2;
constexpr int32_t kRsDepthTest = 3;
constexpr int32_t kRsDepthCompare = 4;
constexpr int32_t kRsDepthWrite = 5;
constexpr int32_t kRsAlphaTest = 6;
constexpr int32_t kRsAlphaBlend = 7;
constexpr int32_t kRsBlendSource = 8;
constexpr int32_t kRsBlendDest = 9;
constexpr int32_t kRsAlphaRef = 11;
constexpr int32_t kRenderStateSlots = 12;

// Models, sprites and primitives ------------------------------------------------------------------

// Draws one model with the library's current matrix, texture list and draw settings.
void hxDrawModelDirect(MODEL* model);

// Draws a screen sprite at a depth (negative, -1 nearest).
void RenderSprite2D(const SpriteRecord* sprite, int32_t anim, float depth, int32_t flags);

// Draws a sprite at its position under the current matrix.
void RenderSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t flags);

// Line segments, two points per line; negative flags: textured with the current texture; flag 0x40
// selects the depth test.
void RenderLines3D(const PolygonRecord* polygon, int32_t lines, int32_t flags);

// The first n points (nothing when n < 3) as n - 2 connected triangles; flag 2 the second arrangement.
void RenderPolygon3D(const PolygonRecord* polygon, int32_t n, int32_t flags);

// A prepared 3D vertex: position, texture coordinates (0 to 1) and ARGB colour.
struct PreparedVertex3D {
    float x, y, z;
    float u, v;
    uint32_t color;
};

// Draws n prepared vertices under the current matrix as one strip with the bound texture.
void DrawPreparedPolygon3D(const PreparedVertex3D* vertices, int32_t n, int32_t flags);

// The same in the default arrangement.
void RenderPolygon3DLate(const PolygonRecord* polygon, int32_t n, int32_t flags);

// Pre-built vertices of a vertex format drawn as `count` primitives of a wrapper kind (1 line list,
// 2 line strip, 3 triangle list, 4 triangle strip, 5 triangle fan). Formats with untransformed
// positions (66, 82, 322, 338) take the 3D states, the others (68, 324) the 2D projection.
void Render2DPrimitive(int32_t format, int32_t kind, int32_t count, const void* vertices, int32_t stride);

// A pre-transformed textured 2D vertex: screen position, depth value, texture coordinates, colour.
struct TexturedVertex2D {
    float x, y, z;
    float u, v;
    uint32_t argb;
};

// n pre-transformed vertices with the texture of a global index, as one strip.
void DrawTexturedPolygon2DByIndex(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                  int32_t mode);

// An untextured 2D vertex: screen position, depth value (as ComputeDepthValue takes it) and colour.
struct ColoredVertex2D {
    float x, y, z;
    uint32_t argb;
};

// n coloured 2D vertices as one untextured strip (nothing when n < 3); `blend` non-zero blends them.
void DrawColoredPolygon2D(const ColoredVertex2D* vertices, int32_t n, int32_t blend);

// The record's points as one 2D line strip (nothing below 2 points) at view depth `depth` (negative,
// -1 nearest); flag 0x40 blends.
void RenderLines2D(const Polygon2DRecord* polygon, float depth, int32_t flags);

// Textured 2D rectangles in back-buffer pixels: begin (blended or not; texture addresses clamped), set
// the colour (the texture is the bound one), draw rectangles, end.
void Begin2DTexturedDraw(bool translucent);
void Set2DTextureAndColor(uint32_t argb);
void DrawTexturedRect2D(float x, float y, float w, float h, float depth, float u0, float v0, float u1,
                        float v1);
void End2DTexturedDraw();

// Enter and leave the 2D drawing states.
void Begin2DDraw();
void End2DDraw();

// The depth-buffer value of a 2D element at depth value d: the point (0, 0, 1/d) straight ahead of the
// camera projected (1/d taken as 65535 when d is below 65537 / 2^32, negative values included), at most 1.
float ComputeDepthValue(float viewDistance);

// States -------------------------------------------------------------------------------------------

// A device-wrapper render state (slots above): kept for the draws and sent to the device wrapper when
// there is one; and its current value as last set here.
void SetDeviceRenderState(int32_t slot, int32_t value);
int32_t GetDeviceRenderState(int32_t slot);

// Depth writing on or off; the depth test on or off (writing untouched); both reach the device. The depth
// mode of the following 2D primitives (0 off, 2 on).
void SetZWrite(bool on);
void SetZEnableState(bool on);
void SetZEnable(int32_t mode);

// Colour ramp n for the following draws; by a material attribute ((attr & 0x7F) >> 1); the selected one.
void SelectColorRamp(int32_t n);
void SelectColorRampByAttr(int32_t attr);
int32_t GetSelectedColorRamp();

// One of the renderer's draw switches (types 1 and 2 are cleared before 2D sprites).
void RenderSetDrawSwitch(int32_t type, int32_t value);

// Fog: on and off (tracked, and sent to the renderer's fog switch; nothing changes while the fog setting
// is 0), the colour when it changed (also sent to the renderer), the density code (exponent in bits 0-4,
// mantissa in bits 8-15) and the 128-entry fog table.
void RendererFogOn();
void RendererFogOff();
// Whether the renderer's fog is on (switched on and allowed by the fog setting).
bool RendererFogIsOn();
// The fog set-up (InitFog): fog off, colour 0xFFFFFF, table indices 127 and 126, density code 0x8010.
void ResetRendererFog();
// The fog table's first entry that is not 1.0 (126 when none is) and the entry after its last non-zero one.
int32_t RendererFogFirstIndex();
int32_t RendererFogLastIndex();
void SetFogColorIfChanged(uint32_t rgb);
void SetFogDensity(int32_t code);
void SetRendererFogTable(const float* table);

// Texture binding through the texture table (render/texture.h): a texture of a list (the library's
// current list and number), a texture by global index (1, or -1 when no loaded texture has it), or none.
void RenderBindTexture(const TEXLIST* list, int32_t n);
int32_t hxSetTextureByGlobalIndex(int32_t index);
void ClearCurrentTexture();

// Loads `entries` palette entries of a format (6: four bytes each, else two) into palette bank `bank`.
void RenderLoadPalette(int32_t bank, int32_t entries, const void* data, int32_t format);

// Projection -----------------------------------------------------------------------------------------

// Builds the projection from a horizontal field of view in radians and the far distance (the near plane
// is always 1.0) with the viewport's width / height ratio, sends it, and takes the current matrix as the
// view (the 3D back end, vy/vy_backend.h).
void SetPerspectiveProjection(float fovRadians, float nearDist, float farDist);

// The projection matrix (row major) out and in; setting it also loads it into the renderer (vertex
// registers 68-71).
void RenderGetProjectionMatrix(MATRIX* out);
void RenderSetProjectionMatrix(const MATRIX* m);

// Renderer words ---------------------------------------------------------------------------------------

// Back-buffer size in pixels and the scale from the 640 by 480 virtual screen to it.
int32_t RenderBackBufferWidth();
int32_t RenderBackBufferHeight();
float RenderScreenScaleX();
float RenderScreenScaleY();
