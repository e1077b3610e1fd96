/*
 * Draws lines, polygons and sprites immediately from the caller's arrays, in screen space or model
 * space. A typical draw sets blending and matrices or 2D state, packs its points into the shared
 * scratch array in a device layout, and ends in Render2DPrimitiveNow, which picks the render state
 * from the vertex format and submits. The next packed draw reuses the scratch array, so one batch
 * has to be submitted before another is packed. ComputeDepthValue supplies depth for the
 * screen-space draws from a reciprocal distance and the current projection.
 */
#include "vy/vy_primitives.h"

#include <cstddef>
#include <cstring>

#include "fenwold/display.h"
#include "lib3d/matrix.h"
#include "render/Renderer.h"
#include "render/texture.h"
#include "render/vertexformat.h"
#include "vy/vy_backend.h"
#include "vy/vy_vertexstream.h"

namespace {

// Flag bits of the primitive draws.
constexpr int32_t kFlagTextured = static_cast<int32_t>(0x80000000u);
// Tested by the polygon and line draws; sprites use 0x20 for the same choice, so flags cannot be
// handed unchanged from one family to the other.
constexpr int32_t kFlagTranslucent = 0x40;
constexpr int32_t kFlagSpriteTranslucent = 0x20;
constexpr int32_t kFlagProject = 0x10;
constexpr int32_t kFlagFlipV = 8;
constexpr int32_t kFlagFlipU = 4;
constexpr int32_t kFlagMaterialColour = 2; // sprites; strip instead of fan for polygons
constexpr int32_t kFlagRotate = 1;         // 2D sprites; fan for 2D polygons

constexpr uint32_t kAddressClamp = 2;
constexpr float kUvScale = 1.0f / 255.0f;
// Close to 1/65535. A projected sprite nearer than this gets depth 0 instead of having its
// distance inverted.
constexpr float kNearestDepthValue = 1.5259022e-5f;

// These vertices go to the device as raw bytes, so the order of the members must agree with the
// vertex format passed along with them. The same holds for the three layouts below.
struct Screen2DVertex {
    float x, y, z, rhw;
    uint32_t colour;
};
struct Screen2DTexturedVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
struct Line3DVertex {
    float x, y, z;
    uint32_t colour;
};
struct Textured3DVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// The scratch array as vertices of one layout, when it holds n of them.
template <typename V> V* Scratch(int32_t n) {
    static_assert(sizeof(V) <= kScratchVertexBytes);
    // A batch that does not fit is refused whole, never split, so callers have to handle null. The
    // size check above makes the count test enough for each layout.
    if (n <= 0 || n > ScratchVertexCount()) return nullptr;
    return reinterpret_cast<V*>(ScratchVertices());
}

// Called by the 3D sprite, prepared polygon and screen textured strip draws; the 2D sprite and
// rectangle draws do not call it.
void ClampAddress() {
    SetBackendSampler(1, kAddressClamp);
    SetBackendSampler(2, kAddressClamp);
}

// Without a colour array each point is opaque white.
uint32_t PointColour(const uint32_t* colours, int32_t i) {
    return colours != nullptr ? colours[i] : 0xFFFFFFFFu;
}

// Screen-space points of a 2D record at one depth value.
bool Submit2D(const Polygon2DRecord* record, float d, int32_t minimum, int32_t kind, int32_t primitives) {
    if (record == nullptr || record->points == nullptr || record->count < minimum) return false;
    auto* v = Scratch<Screen2DVertex>(record->count);
    if (v == nullptr) return false;
    // The depth is worked out once, since all points of the record share d. Only the position
    // varies: point i sits at floats 2i and 2i + 1.
    const float z = ComputeDepthValue(d);
    for (int32_t i = 0; i < record->count; ++i)
        v[i] = {record->points[2 * i] + 0.5f, record->points[2 * i + 1] + 0.5f, z, 1.0f,
                PointColour(record->colours, i)};
    ClearCurrentTexture();
    Render2DPrimitiveNow(kVertexFormatColored2D, kind, primitives, v, sizeof(Screen2DVertex));
    return true;
}

// A view-space z (negative in front) as the depth value of the 2D draws: -1/z, at most 1.
float DepthOf(float z) {
    // A z of -4 gives 0.25, and -0.5 gives 2, cut to 1. Zero avoids the division and gives 0,
    // which ComputeDepthValue treats as its farthest distance.
    const float d = z != 0.0f ? -1.0f / z : 0.0f;
    return d > 1.0f ? 1.0f : d;
}

// The sprite's corners and texture coordinates (steps 2, 4 and 5 of both sprite draws).
struct SpriteQuad {
    float a, b, c, d; // corner offsets
    float u[2], v[2]; // first and second texture coordinate values
    uint32_t colour;
};

// Offsets are measured from the sprite's centre point and scaled: width 32, centreX 16 and sx 2
// give a = -32 and c = 32, an edge of 64. Texture bytes 0 to 255 map to 0 to 1.
SpriteQuad MakeQuad(const SpriteRecord* s, const SpriteAnimEntry& e, int32_t flags) {
    SpriteQuad q{};
    q.a = -static_cast<float>(e.centreX) * s->sx;
    q.b = -static_cast<float>(e.centreY) * s->sy;
    q.c = static_cast<float>(e.width - e.centreX) * s->sx;
    q.d = static_cast<float>(e.height - e.centreY) * s->sy;
    q.u[0] = static_cast<float>(e.u0) * kUvScale;
    q.u[1] = static_cast<float>(e.u1) * kUvScale;
    q.v[0] = static_cast<float>(e.v0) * kUvScale;
    q.v[1] = static_cast<float>(e.v1) * kUvScale;
    // Flipping swaps texture coordinates and leaves the corners alone, so a sprite with an
    // off-centre origin keeps its place.
    if ((flags & kFlagFlipU) != 0) std::swap(q.u[0], q.u[1]);
    if ((flags & kFlagFlipV) != 0) std::swap(q.v[0], q.v[1]);
    q.colour = (flags & kFlagMaterialColour) != 0 ? ConstantMaterialArgb() : 0xFFFFFFFFu;
    return q;
}

// The four corners in strip order: origin, + edge 1, + edge 2, + both.
void SpriteCorners(float ox, float oy, float e1x, float e1y, float e2x, float e2y, float (*out)[2]) {
    out[0][0] = ox, out[0][1] = oy;
    out[1][0] = ox + e1x, out[1][1] = oy + e1y;
    out[2][0] = ox + e2x, out[2][1] = oy + e2y;
    out[3][0] = ox + e1x + e2x, out[3][1] = oy + e1y + e2y;
}

// d1 and d2 are the texture steps along edge 1 and edge 2, and the last corner takes both. The
// colour comes from GetSpriteColor, so SetSpriteColor has to run beforehand. z is a reciprocal
// distance, already through DepthOf in the sprite case.
void DrawSpriteQuad(float ox, float oy, float e1x, float e1y, float e2x, float e2y, float z, float tu,
                    float tv, float d1u, float d1v, float d2u, float d2v) {
    float p[4][2];
    SpriteCorners(ox + 0.5f, oy + 0.5f, e1x, e1y, e2x, e2y, p);
    const float depth = ComputeDepthValue(z);
    const uint32_t colour = GetSpriteColor();
    const Screen2DTexturedVertex v[4] = {
        {p[0][0], p[0][1], depth, 1.0f, colour, tu, tv},
        {p[1][0], p[1][1], depth, 1.0f, colour, tu + d1u, tv + d1v},
        {p[2][0], p[2][1], depth, 1.0f, colour, tu + d2u, tv + d2v},
        {p[3][0], p[3][1], depth, 1.0f, colour, tu + d1u + d2u, tv + d1v + d2v},
    };
    Render2DPrimitiveNow(kVertexFormatTextured2D, kKindTriangleStrip, 2, v, sizeof v[0]);
}

// 3D polygon points in the layout the flags ask for; false when they do not fit.
bool PackPoints(const PolygonRecord* r, int32_t n, bool textured, void** out) {
    if (r->points == nullptr) return false;
    // The uvs array is read without a test here; Polygon3D asks for the textured layout only when
    // the record has one. Positions are packed three floats to a point, so point 2 starts at float
    // 6.
    if (textured) {
        auto* v = Scratch<Textured3DVertex>(n);
        if (v == nullptr) return false;
        for (int32_t i = 0; i < n; ++i)
            v[i] = {r->points[3 * i],
                    r->points[3 * i + 1],
                    r->points[3 * i + 2],
                    PointColour(r->colors, i),
                    static_cast<float>(r->uvs[i].u) * kUvScale,
                    static_cast<float>(r->uvs[i].v) * kUvScale};
        *out = v;
        return true;
    }
    auto* v = Scratch<Line3DVertex>(n);
    if (v == nullptr) return false;
    for (int32_t i = 0; i < n; ++i)
        v[i] = {r->points[3 * i], r->points[3 * i + 1], r->points[3 * i + 2], PointColour(r->colors, i)};
    *out = v;
    return true;
}

// Prepared vertices (x, y, z, u, v, colour) in the device's order (x, y, z, colour, u, v): the positions
// already sit where the device wants them, so the whole array is copied at once and only each vertex's
// last three words are put in their order.
void LayOutPrepared(const PreparedVertex3D* in, int32_t n, Textured3DVertex* out) {
    static_assert(sizeof(PreparedVertex3D) == 6 * sizeof(uint32_t) &&
                  sizeof(Textured3DVertex) == sizeof(PreparedVertex3D));
    static_assert(offsetof(PreparedVertex3D, u) == 12 && offsetof(PreparedVertex3D, v) == 16 &&
                  offsetof(PreparedVertex3D, color) == 20 && offsetof(Textured3DVertex, colour) == 12 &&
                  offsetof(Textured3DVertex, u) == 16 && offsetof(Textured3DVertex, v) == 20);
    const size_t bytes = static_cast<size_t>(n) * sizeof *in;
    const auto from = reinterpret_cast<uintptr_t>(in), to = reinterpret_cast<uintptr_t>(out);
    // The caller's vertices may lie in the scratch array itself, even at the same address, so
    // overlapping ranges need memmove.
    if (from + bytes <= to || to + bytes <= from)
        std::memcpy(out, in, bytes);
    else
        std::memmove(out, in, bytes);
    // Each copied vertex's words 3 to 5 hold u, v and the colour.
    auto* words = reinterpret_cast<uint32_t*>(out);
    for (int32_t i = 0; i < n; ++i, words += sizeof *out / sizeof *words) {
        // All three words are read before any is written, because the reordering happens in place
        // and each write would destroy a value still needed.
        const uint32_t u = words[3], v = words[4], colour = words[5];
        words[3] = colour;
        words[4] = u;
        words[5] = v;
    }
}

int32_t Polygon3D(const PolygonRecord* record, int32_t n, int32_t flags, bool alwaysFan) {
    if (record == nullptr || n < 3) return 0;
    // The textured flag alone is not enough: a record without uvs is drawn untextured, and the
    // current texture is cleared for it.
    const bool textured = (flags & kFlagTextured) != 0 && record->uvs != nullptr;
    Begin3DPrimitiveDraw();
    ComputeModelMatrices();
    SetModelWorldMatrix();
    SetAlphaMode((flags & kFlagTranslucent) != 0 ? 2 : 0);
    if (!textured) ClearCurrentTexture();
    void* vertices = nullptr;
    // A polygon too large for the scratch array is skipped, but the code after this block still
    // runs and the result is still 1. Only a null record or fewer than three points gives 0.
    if (PackPoints(record, n, textured, &vertices)) {
        const int32_t kind =
            !alwaysFan && (flags & kFlagMaterialColour) != 0 ? kKindTriangleStrip : kKindTriangleFan;
        Render2DPrimitiveNow(textured ? kFormatTextured3D : kFormatLine3D, kind, n - 2, vertices,
                             textured ? sizeof(Textured3DVertex) : sizeof(Line3DVertex));
    }
    // Undoes SetModelWorldMatrix whether or not anything was drawn, so the model's transform does
    // not leak into later draws.
    SetIdentityWorldMatrix();
    return 1;
}

} // namespace

// Inverse of the counts passed to Render2DPrimitiveNow: 4 primitives need 8 vertices as a line
// list, 5 as a line strip, 12 as a triangle list and 6 as a strip or fan.
int32_t PrimitiveVertexCount(int32_t kind, int32_t primitives) {
    switch (kind) {
    case kKindLineList:
        return 2 * primitives;
    case kKindLineStrip:
        return primitives + 1;
    case kKindTriangleList:
        return 3 * primitives;
    case kKindTriangleStrip:
    case kKindTriangleFan:
        return primitives + 2;
    // A kind not named above counts one vertex for each primitive.
    default:
        return primitives;
    }
}

void Render2DPrimitiveNow(int32_t format, int32_t kind, int32_t primitives, const void* vertices,
                          int32_t stride) {
    // Runs before the checks, so even an empty draw marks the scene as having content.
    MarkSceneContent();
    if (vertices == nullptr || primitives <= 0 || stride <= 0) return;
    Renderer* renderer = GetRenderer();
    // The states belong to the renderer and the submission to the device. Each is tested on its
    // own, so a missing renderer skips only the state setup.
    if (renderer != nullptr) {
        // Untransformed positions take the 3D states; pre-transformed ones the 2D projection.
        if ((format & 2) != 0) {
            renderer->ApplyDrawStates();
            renderer->SelectProgram(false);
        } else {
            renderer->Setup2DProjection();
            renderer->SelectProgram(true);
        }
    }
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper())
        device->DrawUser(GetVertexDeclaration(static_cast<uint32_t>(format)),
                         static_cast<PrimitiveKind>(kind), static_cast<uint32_t>(primitives), vertices,
                         static_cast<uint32_t>(stride));
}

void RenderSprite2DNow(const SpriteRecord* s, int32_t entry, float z, int32_t flags) {
    if (s == nullptr || s->texList == nullptr || s->anim == nullptr || entry < 0) return;
    hxSetCurrentTexList(s->texList);
    const SpriteAnimEntry& e = s->anim[entry];
    const SpriteQuad q = MakeQuad(s, e, flags);
    float ox = s->pos.x + q.a, oy = s->pos.y + q.b;
    float e1x = q.c - q.a, e1y = 0.0f, e2x = 0.0f, e2y = q.d - q.b;
    // The corners are turned as offsets from the centre point and the position is added
    // afterwards, so the sprite spins about s->pos. Three corners are enough: the two edges taken
    // from them give SpriteCorners the fourth.
    if ((flags & kFlagRotate) != 0) {
        MATRIX m;
        hxUnitMatrix(&m);
        hxRotateZ(&m, s->ang);
        const VECTOR in[3] = {{q.a, q.b, 0.0f}, {q.c, q.b, 0.0f}, {q.a, q.d, 0.0f}};
        VECTOR r[3];
        for (int i = 0; i < 3; ++i)
            hxTransformVector(&m, &in[i], &r[i]);
        ox = s->pos.x + r[0].x;
        oy = s->pos.y + r[0].y;
        e1x = r[1].x - r[0].x, e1y = r[1].y - r[0].y;
        e2x = r[2].x - r[0].x, e2y = r[2].y - r[0].y;
    }
    // The colour has to be set before DrawSpriteQuad, which reads it back, and End2DDraw closes
    // what this call began.
    Begin2DTexturedDraw((flags & kFlagSpriteTranslucent) != 0);
    SetSpriteColor(q.colour);
    hxBindTextureOfList(e.texture);
    DrawSpriteQuad(ox, oy, e1x, e1y, e2x, e2y, DepthOf(z), q.u[0], q.v[0], q.u[1] - q.u[0], 0.0f, 0.0f,
                   q.v[1] - q.v[0]);
    End2DDraw();
}

void RenderSprite3DNow(const SpriteRecord* s, int32_t entry, int32_t flags) {
    if (s == nullptr || s->texList == nullptr || s->anim == nullptr || entry < 0) return;
    hxSetCurrentTexList(s->texList);
    const SpriteAnimEntry& e = s->anim[entry];
    hxSelectTexture(e.texture);
    SpriteQuad q = MakeQuad(s, e, flags);
    VECTOR at = s->pos;
    if ((flags & kFlagProject) != 0) {
        VECTOR p;
        hxTransformPoint(nullptr, &s->pos, &p);
        // A point at or behind the viewer cannot be projected, and the negated test also rejects
        // NaN. The texture list and texture chosen above stay selected.
        if (!(p.z > 0.0f)) return;
        // Size and position shrink with distance by the same factor: a projection scale of 500 at
        // z = 250 gives k = 2, so a corner offset of 16 becomes 32 on screen.
        const float k = hxGetProjectionScale() / p.z;
        const VECTOR2 centre = hxGetScreenCentre();
        at = VECTOR{p.x * k + centre.x, p.y * k + centre.y, p.z};
        q.a *= k, q.b *= k, q.c *= k, q.d *= k;
    }
    float c[4][2];
    SpriteCorners(at.x + q.a, at.y + q.b, q.c - q.a, 0.0f, 0.0f, q.d - q.b, c);
    const float uv[4][2] = {{q.u[0], q.v[0]}, {q.u[1], q.v[0]}, {q.u[0], q.v[1]}, {q.u[1], q.v[1]}};
    ClampAddress();
    Begin3DPrimitiveDraw();
    const bool translucent = (flags & kFlagSpriteTranslucent) != 0;
    if ((flags & kFlagProject) != 0) {
        SetAlphaBlend(translucent);
        // ComputeDepthValue expects a reciprocal and inverts it again, so the view distance itself
        // is what gets projected. The near test keeps tiny distances out of the division.
        const float depth = at.z < kNearestDepthValue ? 0.0f : ComputeDepthValue(1.0f / at.z);
        Screen2DTexturedVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {c[i][0], c[i][1], depth, 1.0f, q.colour, uv[i][0], uv[i][1]};
        Render2DPrimitiveNow(kVertexFormatTextured2D, kKindTriangleStrip, 2, v, sizeof v[0]);
        return;
    }
    // Without projection the quad stays in the plane z = s->pos.z of model space, and the matrices
    // do the rest.
    ComputeModelMatrices();
    SetModelWorldMatrix();
    SetAlphaMode(translucent ? 2 : 0);
    Textured3DVertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {c[i][0], c[i][1], at.z, q.colour, uv[i][0], uv[i][1]};
    Render2DPrimitiveNow(kFormatTextured3D, kKindTriangleStrip, 2, v, sizeof v[0]);
    SetIdentityWorldMatrix();
}

void RenderLines3DNow(const PolygonRecord* record, int32_t lines, int32_t flags) {
    if (record == nullptr || lines <= 0) return;
    SetAlphaMode((flags & kFlagTranslucent) != 0 ? 2 : 0);
    // DrawLineList3D counts points, so each line is passed as two.
    Begin3DPrimitiveDraw();
    DrawLineList3D(record, 2 * lines);
}

void DrawLineList3D(const PolygonRecord* record, int32_t points) {
    ComputeModelMatrices();
    SetModelWorldMatrix();
    Line3DVertex* v =
        record != nullptr && record->points != nullptr ? Scratch<Line3DVertex>(points) : nullptr;
    // An odd last point is dropped: 5 points give 2 lines. When there is nothing to draw the world
    // matrix is still put back below.
    if (points > 1 && v != nullptr) {
        for (int32_t i = 0; i < points; ++i)
            v[i] = {record->points[3 * i], record->points[3 * i + 1], record->points[3 * i + 2],
                    PointColour(record->colors, i)};
        ClearCurrentTexture();
        Render2DPrimitiveNow(kFormatLine3D, kKindLineList, points / 2, v, sizeof(Line3DVertex));
    }
    SetIdentityWorldMatrix();
}

int32_t RenderPolygon3DNow(const PolygonRecord* record, int32_t n, int32_t flags) {
    return Polygon3D(record, n, flags, false);
}

// Same path as RenderPolygon3DNow, but bit 2 is ignored: the points are always taken as a fan, and
// no result is returned.
void RenderPolygon3DLateNow(const PolygonRecord* record, int32_t n, int32_t flags) {
    Polygon3D(record, n, flags, true);
}

void DrawPreparedPolygon3DNow(const PreparedVertex3D* vertices, int32_t n, int32_t flags) {
    // Any non-zero flags value turns blending on; no single bit is tested. This state and the
    // sampler setting change even when the vertices are refused below.
    SetAlphaMode(flags != 0 ? 2 : 0);
    Begin3DPrimitiveDraw();
    ClampAddress();
    if (vertices == nullptr || n < 3) return;
    auto* v = Scratch<Textured3DVertex>(n);
    if (v == nullptr) return;
    // The caller's array is left as it was unless it overlaps the scratch array, since the
    // reordering works on the copy.
    LayOutPrepared(vertices, n, v);
    ComputeModelMatrices();
    SetModelWorldMatrix();
    Render2DPrimitiveNow(kFormatTextured3D, kKindTriangleStrip, n - 2, v, sizeof(Textured3DVertex));
    SetIdentityWorldMatrix();
}

int32_t RenderPolygon2DFanNow(const Polygon2DRecord* record, int32_t n, float z, int32_t flags) {
    if (record == nullptr || n < 3) return n;
    SetAlphaBlend((flags & kFlagTranslucent) != 0);
    ClearCurrentTexture();
    Begin2DDraw();
    // The count is replaced by n, so the record's own count plays no part here. n counts points,
    // unlike in RenderPolygon2DNow.
    const Polygon2DRecord points{record->points, record->colours, n};
    DrawScreenFan(&points, DepthOf(z));
    End2DDraw();
    return n;
}

void RenderPolygon2DNow(const Polygon2DRecord* record, int32_t n, float z, int32_t flags) {
    if (record == nullptr || n <= 0) return;
    // n counts triangles here, so a fan or strip of 4 needs 6 points and a list needs 12. The fan
    // bit is tested first and wins when the strip bit is set as well.
    if ((flags & kFlagRotate) != 0) {
        RenderPolygon2DFanNow(record, n + 2, z, flags);
        return;
    }
    SetAlphaBlend((flags & kFlagTranslucent) != 0);
    ClearCurrentTexture();
    Begin2DDraw();
    if ((flags & kFlagMaterialColour) != 0) {
        const Polygon2DRecord points{record->points, record->colours, n + 2};
        DrawScreenStrip(&points, DepthOf(z));
    } else {
        const Polygon2DRecord points{record->points, record->colours, 3 * n};
        DrawScreenTriangleList(&points, DepthOf(z));
    }
    End2DDraw();
}

void DrawTexturedPolygon2DByIndexNow(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                     int32_t blend) {
    SetAlphaBlend(blend != 0);
    Begin2DDraw();
    hxSetTextureByGlobalIndex(globalIndex);
    // Vertices that are null or fewer than three draw nothing, but the begin and end calls still
    // pair up.
    DrawScreenTexturedStrip(vertices, n);
    End2DDraw();
}

void DrawColoredPolygon2DNow(const ColoredVertex2D* vertices, int32_t n, int32_t blend) {
    if (vertices == nullptr || n < 3) return;
    SetAlphaBlend(blend != 0);
    Begin2DDraw();
    ClearCurrentTexture();
    // Each vertex brings its own z, used directly as a reciprocal distance without passing through
    // DepthOf. If the batch does not fit, only the draw is skipped and End2DDraw still runs.
    if (auto* v = Scratch<Screen2DVertex>(n)) {
        for (int32_t i = 0; i < n; ++i)
            v[i] = {vertices[i].x + 0.5f, vertices[i].y + 0.5f, ComputeDepthValue(vertices[i].z), 1.0f,
                    vertices[i].argb};
        Render2DPrimitiveNow(kVertexFormatColored2D, kKindTriangleStrip, n - 2, v, sizeof(Screen2DVertex));
    }
    End2DDraw();
}

void RenderLines2DNow(const Polygon2DRecord* record, float z, int32_t flags) {
    if (record == nullptr) return;
    SetAlphaBlend((flags & kFlagTranslucent) != 0);
    Begin2DDraw();
    // Unlike the polygon draws, this uses the record's own count: 5 points give 4 joined segments.
    DrawScreenLineStrip(record, DepthOf(z));
    End2DDraw();
}

void DrawTexturedRect2DNow(float x, float y, float w, float h, float z, float u0, float v0, float u1,
                           float v1, uint32_t argb) {
    // No begin, end, blend or texture call is made here, so the caller has to have set those up. z
    // goes in as a reciprocal distance, not as a view-space z.
    SetSpriteColor(argb);
    DrawSpriteQuad(x, y, w, 0.0f, 0.0f, h, z, u0, v0, u1 - u0, 0.0f, 0.0f, v1 - v0);
}

void DrawScreenTexturedStrip(const TexturedVertex2D* vertices, int32_t n) {
    if (vertices == nullptr || n < 3) return;
    auto* v = Scratch<Screen2DTexturedVertex>(n);
    if (v == nullptr) return;
    ClampAddress();
    for (int32_t i = 0; i < n; ++i) {
        const TexturedVertex2D& t = vertices[i];
        v[i] = {t.x + 0.5f, t.y + 0.5f, ComputeDepthValue(t.z), 1.0f, t.argb, t.u, t.v};
    }
    Render2DPrimitiveNow(kVertexFormatTextured2D, kKindTriangleStrip, n - 2, v,
                         sizeof(Screen2DTexturedVertex));
}

void DrawScreenLineStrip(const Polygon2DRecord* record, float d) {
    if (record != nullptr) Submit2D(record, d, 2, kKindLineStrip, record->count - 1);
}

// Left-over points are packed but not drawn: 7 points give 2 triangles.
void DrawScreenTriangleList(const Polygon2DRecord* record, float d) {
    if (record != nullptr) Submit2D(record, d, 3, kKindTriangleList, record->count / 3);
}

void DrawScreenFan(const Polygon2DRecord* record, float d) {
    if (record != nullptr) Submit2D(record, d, 3, kKindTriangleFan, record->count - 2);
}

void DrawScreenStrip(const Polygon2DRecord* record, float d) {
    if (record != nullptr) Submit2D(record, d, 3, kKindTriangleStrip, record->count - 2);
}

namespace {

// The projection through identity world and view matrices, multiplied out again only when the
// projection's bytes change: a busy 2D frame asks for thousands of depth values under one projection.
struct DepthProjection {
    MATRIX projection;
    MATRIX product;
    bool ready = false;
};
DepthProjection g_depthProjection;

const MATRIX& DepthProjectionProduct() {
    DepthProjection& cached = g_depthProjection;
    const MATRIX& projection = BackendProjection();
    // Comparing bytes can only err towards recomputing, as with 0 and -0, and the ready flag
    // forces the first product. BackendProjection is still asked on each call, so a new projection
    // is noticed at once.
    if (!cached.ready || std::memcmp(&projection, &cached.projection, sizeof projection) != 0) {
        MATRIX identity;
        MatrixIdentity(&identity);
        MatrixMultiply(&cached.product, &identity, &identity);
        // The product is both input and output, so MatrixMultiply has to cope with that.
        MatrixMultiply(&cached.product, &cached.product, &projection);
        cached.projection = projection;
        cached.ready = true;
    }
    return cached.product;
}

} // namespace

float ComputeDepthValue(float d) {
    // The limit is where 1/d reaches 65535, as 65535 x 65537 is one less than 4294967296, so depth
    // does not jump there. Zero and negative d also take 65535, which avoids dividing by zero. A d
    // of 0.25 gives z = 4.
    const float z = d < 65537.0f / 4294967296.0f ? 65535.0f : 1.0f / d;
    ViewportRecord viewport = BackendViewport();
    // An empty or reversed depth range would flatten or invert the result, so 0 to 1 is used
    // instead. Only this local copy changes.
    if (viewport.maxZ <= viewport.minZ) viewport.maxZ = 1.0f, viewport.minZ = 0.0f;
    // The point lies on the view axis because only depth is wanted from the projection.
    const VECTOR point{0.0f, 0.0f, z};
    VECTOR out;
    ProjectThroughMatrix(&out, &point, &viewport, &DepthProjectionProduct());
    return out.z > 1.0f ? 1.0f : out.z;
}
