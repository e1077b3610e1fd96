/*
 * Turns draw requests into DrawCall records and hands them to the installed back end, at start the
 * DrawRecorder. The setters keep the current states in g_state, and MakeCall copies them with the
 * matrix, material and control flags, so a state must be set before the draw it is meant for.
 * Device states, textures and palettes are also passed straight on, beside the recorded words. The
 * fog part keeps the game's fog in g_fog and sends its values to the renderer only while the fog
 * setting allows fog.
 */
#include "render/draw3d.h"

#include <cmath>
#include <cstring>

#include "lib3d/controlflags.h"
#include "lib3d/matrix.h"
#include "orv/AppMain.h"
#include "orv/Fog.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/drawbackend.h"
#include "render/texture.h"
#include "vy/vy_backend.h"
#include "vy/vy_primitives.h"

namespace {

RenderStateWords g_state;
DrawBackEnd* g_backEnd = &GetDrawRecorder();
uint32_t g_rectColour = 0xFFFFFFFFu; // colour of the following textured 2D rectangles

// Nothing here is sent to the device. Blend codes 8 and 6 are the pair RenderSetBlendFactor stores
// for mode 1; -1 means no texture is chosen by global index.
RenderStateWords StartState() {
    RenderStateWords s{};
    s.device[kRsDepthCompare] = 3;
    s.device[kRsDepthWrite] = 1;
    s.device[kRsDepthTest] = 1;
    s.blendMode[0] = 8;
    s.blendMode[1] = 6;
    s.globalTexture = -1;
    return s;
}

// The constructor fills g_state during static initialisation. The object must stay below g_state,
// since objects of one file are initialised in the order they are defined.
struct StateInit {
    StateInit() { g_state = StartState(); }
};
const StateInit g_stateInit;

// A call with the states and the library's settings of this moment.
DrawCall MakeCall(DrawOp op, const void* object) {
    // The states are copied by value, so later setter calls cannot change a call already made. The
    // object stays a pointer to the caller's data. Without a current matrix, world keeps its
    // initial value.
    DrawCall c{};
    c.op = op;
    c.state = g_state;
    // g_state.fogOn is written only when fog is reset or switched, while the fog setting can
    // change in between, so the word is worked out again for each call.
    c.state.fogOn = RendererFogIsOn() ? 1 : 0;
    if (MATRIX* m = hxCurrentMatrix()) c.world = *m;
    std::memcpy(c.materialColor, hxGetMaterialColor(), sizeof c.materialColor);
    c.controlFlags = hxGetControlFlags();
    c.andMask = hxGetMaterialAndMask();
    c.orMask = hxGetMaterialOrMask();
    c.object = object;
    return c;
}

// The first four 2D points and colours of a polygon travel with the call.
void KeepPoints(DrawCall* c, const float* points, const uint32_t* colours, int32_t n) {
    const int32_t keep = n < 0 ? 0 : (n < 4 ? n : 4);
    for (int32_t i = 0; i < keep; ++i) {
        if (points != nullptr) {
            c->vertices[2 * i] = points[2 * i];
            c->vertices[2 * i + 1] = points[2 * i + 1];
        }
        if (colours != nullptr) c->colors[i] = colours[i];
    }
}

void Submit(const DrawCall& c) {
    if (g_backEnd != nullptr) g_backEnd->Submit(c);
}

} // namespace

// Back end ------------------------------------------------------------------------------------------

DrawBackEnd* SetDrawBackEnd(DrawBackEnd* backEnd) {
    // The old back end is returned so that a caller can put it back later. Null is accepted and
    // makes Submit drop the calls.
    DrawBackEnd* previous = g_backEnd;
    g_backEnd = backEnd;
    return previous;
}

void DrawRecorder::Submit(const DrawCall& call) {
    // A clear starts a new record and is then stored as its first entry, so the record runs from
    // the latest clear on. Once kMaxCalls are held, later calls are only counted.
    if (call.op == DrawOp::ClearTargets) Clear();
    if (calls_.size() >= kMaxCalls) {
        ++dropped_;
        return;
    }
    calls_.push_back(call);
}

void DrawRecorder::Clear() {
    calls_.clear();
    dropped_ = 0;
}

DrawRecorder& GetDrawRecorder() {
    static DrawRecorder recorder;
    return recorder;
}

void ResetRenderStateWords() {
    g_state = StartState();
    MATRIX identity;
    hxUnitMatrix(&identity);
    RenderSetProjectionMatrix(&identity);
}

const RenderStateWords& GetRenderStateWords() {
    return g_state;
}

// Draws ---------------------------------------------------------------------------------------------

void hxDrawModelDirect(MODEL* model) {
    Submit(MakeCall(DrawOp::Model, model));
}

void RenderSprite2D(const SpriteRecord* sprite, int32_t anim, float depth, int32_t flags) {
    DrawCall c = MakeCall(DrawOp::Sprite2D, sprite);
    c.args[0] = anim;
    c.args[1] = flags;
    c.values[0] = depth;
    Submit(c);
}

void RenderSprite3D(const SpriteRecord* sprite, int32_t anim, int32_t flags) {
    DrawCall c = MakeCall(DrawOp::Sprite3D, sprite);
    c.args[0] = anim;
    c.args[1] = flags;
    Submit(c);
}

void RenderLines3D(const PolygonRecord* polygon, int32_t lines, int32_t flags) {
    DrawCall c = MakeCall(DrawOp::Lines3D, polygon);
    c.args[0] = lines;
    c.args[1] = flags;
    Submit(c);
}

void RenderPolygon3D(const PolygonRecord* polygon, int32_t n, int32_t flags) {
    if (n < 3) return;
    DrawCall c = MakeCall(DrawOp::Polygon3D, polygon);
    c.args[0] = n;
    c.args[1] = flags;
    Submit(c);
}

void DrawPreparedPolygon3D(const PreparedVertex3D* vertices, int32_t n, int32_t flags) {
    if (n < 3) return;
    DrawCall c = MakeCall(DrawOp::PreparedPolygon3D, vertices);
    c.args[0] = n;
    c.args[1] = flags;
    // The first four vertices, six words each: x, y, z, u, v and the colour's bits.
    for (int32_t i = 0; i < n && i < 4; ++i) {
        const PreparedVertex3D& v = vertices[i];
        float* out = &c.vertices[6 * i];
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
        out[3] = v.u;
        out[4] = v.v;
        // The colour's bits are copied unchanged; assigning the colour to a float would convert
        // the number and could lose its low bits.
        std::memcpy(&out[5], &v.color, sizeof v.color);
    }
    Submit(c);
}

void RenderPolygon3DLate(const PolygonRecord* polygon, int32_t n, int32_t flags) {
    if (n < 3) return;
    DrawCall c = MakeCall(DrawOp::Polygon3DLate, polygon);
    c.args[0] = n;
    c.args[1] = flags;
    Submit(c);
}

void RenderPolygon2D(const Polygon2DRecord* polygon, int32_t triangles, float depth, int32_t flags) {
    DrawCall c = MakeCall(DrawOp::Polygon2D, polygon);
    c.args[0] = triangles;
    c.args[1] = flags;
    c.values[0] = depth;
    // Connected triangles have two more points than triangles: two triangles give four points, the
    // most KeepPoints stores. A null polygon is still submitted, without points.
    if (polygon != nullptr) KeepPoints(&c, polygon->points, polygon->colours, triangles + 2);
    Submit(c);
}

int32_t RenderPolygon2DFan(const Polygon2DRecord* polygon, int32_t n, float depth, int32_t flags) {
    // n comes back whether or not anything was submitted, so the result does not show that a draw
    // took place.
    if (polygon == nullptr || n < 3) return n;
    DrawCall c = MakeCall(DrawOp::Polygon2DFan, polygon);
    c.args[0] = n;
    c.args[1] = flags;
    c.values[0] = depth;
    KeepPoints(&c, polygon->points, polygon->colours, n);
    Submit(c);
    return n;
}

void Render2DPrimitive(int32_t format, int32_t kind, int32_t count, const void* vertices, int32_t stride) {
    DrawCall c = MakeCall(DrawOp::Primitive2D, vertices);
    c.args[0] = format;
    c.args[1] = kind;
    c.args[2] = count;
    c.args[3] = stride;
    // The stride is in bytes. With a stride of 20 and six vertices, words is 5 and the first four
    // vertices take 80 bytes. Layouts of more than seven words are submitted with the pointer
    // alone.
    const int32_t words = stride / 4;
    if (vertices != nullptr && words > 0 && words <= 7) {
        const int32_t n = PrimitiveVertexCount(kind, count);
        const int32_t keep = n < 4 ? n : 4;
        std::memcpy(c.vertices, vertices, static_cast<size_t>(keep) * static_cast<size_t>(stride));
    }
    Submit(c);
}

void DrawTexturedPolygon2DByIndex(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                  int32_t mode) {
    DrawCall c = MakeCall(DrawOp::TexturedPolygon2DByIndex, vertices);
    c.args[0] = n;
    c.args[1] = globalIndex;
    c.args[2] = mode;
    Submit(c);
}

void DrawColoredPolygon2D(const ColoredVertex2D* vertices, int32_t n, int32_t blend) {
    if (vertices == nullptr || n < 3) return;
    DrawCall c = MakeCall(DrawOp::ColoredPolygon2D, vertices);
    c.args[0] = n;
    c.args[1] = blend;
    // The first four vertices, three words each, and their colours.
    for (int32_t i = 0; i < n && i < 4; ++i) {
        c.vertices[3 * i] = vertices[i].x;
        c.vertices[3 * i + 1] = vertices[i].y;
        c.vertices[3 * i + 2] = vertices[i].z;
        c.colors[i] = vertices[i].argb;
    }
    Submit(c);
}

void RenderLines2D(const Polygon2DRecord* polygon, float depth, int32_t flags) {
    if (polygon == nullptr || polygon->count < 2) return;
    DrawCall c = MakeCall(DrawOp::Lines2D, polygon);
    c.args[0] = polygon->count;
    c.args[1] = flags;
    c.values[0] = depth;
    KeepPoints(&c, polygon->points, polygon->colours, polygon->count);
    Submit(c);
}

void Begin2DTexturedDraw(bool translucent) {
    g_state.textured2D = translucent ? 2 : 1;
    SetAlphaBlend(translucent);
    Begin2DDraw();
    SetBackendSampler(1, 2);
    SetBackendSampler(2, 2);
}

void Set2DTextureAndColor(uint32_t argb) {
    // The colour stays in force until the next call, even across End2DTexturedDraw and a new
    // Begin2DTexturedDraw. The texture words of g_state do not change.
    g_rectColour = argb;
    SetSpriteColor(argb);
}

void DrawTexturedRect2D(float x, float y, float w, float h, float depth, float u0, float v0, float u1,
                        float v1) {
    DrawCall c = MakeCall(DrawOp::TexturedRect2D, nullptr);
    c.args[0] = static_cast<int32_t>(g_rectColour);
    const float v[9] = {x, y, w, h, depth, u0, v0, u1, v1};
    std::memcpy(c.values, v, sizeof v);
    Submit(c);
}

void End2DTexturedDraw() {
    g_state.textured2D = 0;
    End2DDraw();
}

void Begin2DDraw() {
    g_state.in2D = 1;
    BeginBackend2DDraw();
}

void End2DDraw() {
    g_state.in2D = 0;
    EndBackend2DDraw();
}

void ClearTargets(int32_t, const void*, uint32_t flags, uint32_t argb, float depth, uint32_t stencil) {
    DrawCall c = MakeCall(DrawOp::ClearTargets, nullptr);
    c.args[0] = static_cast<int32_t>(flags);
    c.args[1] = static_cast<int32_t>(argb);
    c.args[2] = static_cast<int32_t>(stencil);
    c.values[0] = depth;
    Submit(c);
}

void RenderLoadPalette(int32_t bank, int32_t entries, const void* data, int32_t format) {
    DrawCall c = MakeCall(DrawOp::PaletteLoad, data);
    c.args[0] = bank;
    c.args[1] = entries;
    c.args[2] = format;
    Submit(c);
    // The upload does not go through the back end, so it is made even when none is installed. The
    // back end is told first.
    UploadPaletteBank(bank, entries, format, data);
}

// States --------------------------------------------------------------------------------------------

// The slots are the device wrapper's own render-state ids.
static_assert(kRsCullMode == static_cast<int32_t>(RenderStateId::kCullMode));
static_assert(kRsDepthTest == static_cast<int32_t>(RenderStateId::kZEnable));
static_assert(kRsDepthCompare == static_cast<int32_t>(RenderStateId::kZFunc));
static_assert(kRsDepthWrite == static_cast<int32_t>(RenderStateId::kZWriteEnable));
static_assert(kRsAlphaTest == static_cast<int32_t>(RenderStateId::kAlphaTestEnable));
static_assert(kRsAlphaBlend == static_cast<int32_t>(RenderStateId::kAlphaBlendEnable));
static_assert(kRsBlendSource == static_cast<int32_t>(RenderStateId::kSrcBlend));
static_assert(kRsBlendDest == static_cast<int32_t>(RenderStateId::kDestBlend));
static_assert(kRsAlphaRef == static_cast<int32_t>(RenderStateId::kAlphaRef));
static_assert(kRenderStateSlots == static_cast<int32_t>(RenderStateId::kAlphaRef) + 1);

void SetDeviceRenderState(int32_t slot, int32_t value) {
    if (slot < 0 || slot >= kRenderStateSlots) return;
    g_state.device[slot] = value;
    // (Most sets repeat what the device holds: it is asked first.)
    RenderDevice_DX9* device = GetRenderDeviceWrapper();
    const auto id = static_cast<RenderStateId>(slot);
    // The comparison is with the device and not with g_state, because ResetRenderStateWords
    // changes the words alone and the two can then differ.
    if (device != nullptr && !device->HoldsRenderState(id, static_cast<uint32_t>(value)))
        device->SetRenderState(id, static_cast<uint32_t>(value));
}

int32_t GetDeviceRenderState(int32_t slot) {
    return slot >= 0 && slot < kRenderStateSlots ? g_state.device[slot] : 0;
}

void SetDepthCompare(int32_t code) {
    SetDeviceRenderState(kRsDepthCompare, code & 7);
}

void SetZWrite(bool on) {
    SetDeviceRenderState(kRsDepthWrite, on ? 1 : 0);
}

void SetZEnableState(bool on) {
    SetDeviceRenderState(kRsDepthTest, on ? 1 : 0);
}

void SetZEnable(int32_t mode) {
    // Only recorded for the draw calls; the depth test on the device is switched by
    // SetZEnableState.
    g_state.zMode2D = mode;
}

void RenderSetBlendFactor(int32_t side, int32_t mode) {
    // Modes 0 and 1 are whole pairs; in the per-side codes below they read (6, 8) and (8, 6).
    constexpr int32_t kSourceAlpha = 8;
    constexpr int32_t kInverseSourceAlpha = 6;
    // Indexed by the per-side code: 8 gives kSrcAlpha, 10 gives kOne. Calls with (0, 8) and then
    // (1, 10) therefore add the source, weighted by its alpha, to the target.
    static const BlendFactor kFactors[12] = {
        BlendFactor::kZero, // 0 and 1 never index the table
        BlendFactor::kZero,         BlendFactor::kDestAlpha,     BlendFactor::kDestColour,
        BlendFactor::kInvDestAlpha, BlendFactor::kInvDestColour, BlendFactor::kInvSrcAlpha,
        BlendFactor::kInvSrcColour, BlendFactor::kSrcAlpha,      BlendFactor::kSrcColour,
        BlendFactor::kOne,          BlendFactor::kZero,
    };
    if (mode == 0 || mode == 1) {
        // Mode 1 is the usual translucency, source alpha against its inverse; mode 0 swaps the
        // two. The side argument is ignored here.
        const int32_t source = mode == 1 ? kSourceAlpha : kInverseSourceAlpha;
        const int32_t dest = mode == 1 ? kInverseSourceAlpha : kSourceAlpha;
        g_state.blendMode[0] = source;
        g_state.blendMode[1] = dest;
        SetDeviceRenderState(kRsBlendSource, static_cast<int32_t>(kFactors[source]));
        SetDeviceRenderState(kRsBlendDest, static_cast<int32_t>(kFactors[dest]));
        return;
    }
    if (mode < 2 || mode > 11 || (side != 0 && side != 1)) return;
    g_state.blendMode[side] = mode;
    SetDeviceRenderState(side == 0 ? kRsBlendSource : kRsBlendDest, static_cast<int32_t>(kFactors[mode]));
}

void SelectColorRamp(int32_t n) {
    g_state.colorRamp = n;
}

void SelectColorRampByAttr(int32_t attr) {
    // Bits 1 to 6 hold the ramp number, so bits 0 and 7 drop out: 0x85 becomes 5 and then ramp 2.
    g_state.colorRamp = (attr & 0x7F) >> 1;
}

int32_t GetSelectedColorRamp() {
    return g_state.colorRamp;
}

void RenderSetDrawSwitch(int32_t type, int32_t value) {
    if (type >= 0 && type < 3) g_state.drawSwitch[type] = value;
}

// Fog ----------------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kFogEntries = 128;

// The game's fog description (density code, colour, 128-entry table) as the renderer's fog: stored
// whether or not the fog setting allows fog; only what is allowed reaches the renderer.
struct FogState {
    bool on = false;
    uint32_t colour = 0xFFFFFF;
    // Until a table is set the pair is reversed and both values are 0, which SendFogByFarValue
    // turns into fog that starts at 65534.
    int32_t first = 127;
    int32_t last = 126;
    float nearValue = 0.0f; // the table's value at first and at last
    float farValue = 0.0f;
    float distance[kFogEntries] = {};
};
FogState g_fog;

bool FogAllowed() {
    return FogSetting != 0;
}

void SendLinearFog(Renderer* r, float start, float end) {
    r->SetFogMode(3);
    r->SetFogStart(start);
    r->SetFogEnd(end);
}

// Rule R: linear fog by the far value alone.
void SendFogByFarValue(Renderer* r, float vf) {
    // Picks one of three fixed ranges. A far value of 0.2 puts the fog at 65534 to 65535, where it
    // hardly shows; 0.45 gives 0 to 32767, and 0.8 the dense 0 to 100.
    if (vf < 0.3f)
        SendLinearFog(r, 65534.0f, 65535.0f);
    else if (vf < 0.6f)
        SendLinearFog(r, 0.0f, 32767.0f);
    else
        SendLinearFog(r, 0.0f, 100.0f);
}

void ApplyFogParams() {
    Renderer* r = GetRenderer();
    // The description stays in g_fog when nothing can be sent; a later SetFogDensity or
    // SetRendererFogTable call tries again with it.
    if (!FogAllowed() || r == nullptr) return;
    const float vn = g_fog.nearValue, vf = g_fog.farValue;
    const float dFirst = g_fog.distance[g_fog.first & 127], dLast = g_fog.distance[g_fog.last & 127];
    const float dv = vn - vf;
    const float dd = dFirst - dLast;
    // The test is done in double, where the float nearest to 0.9 is slightly smaller than 0.9 and
    // so fails it.
    if (static_cast<double>(vn) >= 0.9) {
        if (dv > 0.0f) {
            // Lays a line through the two table points and extends it to the values 0 and 1. With
            // vn 0.95 at distance 1000 and vf 0.15 at 200, k is 800 / 0.8 = 1000, start is 200 -
            // 150 = 50 and end is 1000 + 50 = 1050. The test on dv also rules out a division by
            // zero.
            const float k = dd / dv;
            float start = dLast - vf * k;
            float end = dFirst + (1.0f - vn) * k;
            if (start < 0.0f) start = 0.0f;
            if (end > 65535.0f) end = 65535.0f;
            SendLinearFog(r, start, end);
        } else {
            SendFogByFarValue(r, vf);
        }
    } else if (dv > 1.0f) {
        if (static_cast<double>(vf) >= 0.5) {
            SendLinearFog(r, 0.0f, 100.0f);
        } else {
            r->SetFogMode(2);
            r->SetFogDensity(std::sqrt(-std::log(1.0f - (vn + vf) / 2.0f)) / ((dFirst + dLast) / 2.0f));
        }
    } else {
        SendFogByFarValue(r, vf);
    }
    // The renderer sends its fog values with the switch: a change while fog is on is sent again.
    if (g_fog.on) r->SetFogEnable(true);
}

} // namespace

void ResetRendererFog() {
    // All distances are zero after this line; SetFogDensity at the end fills them again and sends
    // the parameters. As on is already false, that cannot switch the fog back on.
    g_fog = FogState{};
    g_state.fogOn = 0;
    g_state.fogColor = g_fog.colour;
    if (Renderer* renderer = GetRenderer()) renderer->SetFogEnable(false);
    SetFogDensity(0x8010);
}

void RendererFogOn() {
    if (g_fog.on) return;
    g_fog.on = true;
    if (!FogAllowed()) return;
    g_state.fogOn = 1;
    if (Renderer* renderer = GetRenderer()) renderer->SetFogEnable(true);
}

void RendererFogOff() {
    if (!g_fog.on) return;
    g_fog.on = false;
    g_state.fogOn = 0;
    if (!FogAllowed()) return;
    if (Renderer* renderer = GetRenderer()) renderer->SetFogEnable(false);
}

bool RendererFogIsOn() {
    return g_fog.on && FogAllowed();
}

void SetFogColorIfChanged(uint32_t argb) {
    const uint32_t rgb = argb & 0xFFFFFFu;
    if (rgb == g_fog.colour) return;
    g_fog.colour = rgb;
    g_state.fogColor = rgb;
    if (!FogAllowed()) return;
    if (Renderer* renderer = GetRenderer()) {
        renderer->SetFogColor(rgb);
        if (g_fog.on) renderer->SetFogEnable(true);
    }
}

void SetFogDensity(int32_t code) {
    g_state.fogDensity = code;
    // The low five bits are an exponent, bits 8 to 15 a fraction. For 0x8010, e is 16 and m is
    // 0.5, so scale is 1 / 32768 and a base value of 4 gives a distance of 8192.
    const int32_t e = code & 31;
    const float m = static_cast<float>(code & 0xFF00) / 65536.0f;
    const float scale = 1.0f / (std::ldexp(1.0f, e) * m);
    for (int32_t i = 0; i < kFogEntries; ++i) {
        const float x = FogBaseTable[i] * scale;
        // Zero, negative and very small x have no usable reciprocal, so they all get the largest
        // distance, 65536.
        g_fog.distance[i] = x > 1.0f / 65536.0f ? 1.0f / x : 65536.0f;
    }
    ApplyFogParams();
}

void SetRendererFogTable(const float* table) {
    if (table == nullptr) return;
    // Finds the first entry that is not exactly 1.0. A table with 1.0 up to entry 9, falling
    // values from 10 to 49 and 0 from 50 on gives first 10 and, below, last 50, so farValue is 0.
    int32_t first = 126;
    for (int32_t i = 0; i <= 125; ++i) {
        if (table[i] != 1.0f) {
            first = i;
            break;
        }
    }
    // With only zeros after first, last stays first + 1. As first is at most 126, last is always
    // above it and inside the table.
    int32_t last = first + 1;
    for (int32_t i = 126; i >= first + 1; --i) {
        if (table[i] != 0.0f) {
            last = i + 1;
            break;
        }
    }
    if (last > 127) last = 127;
    g_fog.first = first;
    g_fog.last = last;
    g_fog.nearValue = table[first];
    g_fog.farValue = table[last];
    g_state.fogStartIndex = first;
    g_state.fogEndIndex = last;
    ApplyFogParams();
}

int32_t RendererFogFirstIndex() {
    return g_fog.first;
}

int32_t RendererFogLastIndex() {
    return g_fog.last;
}

void RenderBindTexture(const TEXLIST* list, int32_t n) {
    // A texture is named either by list and entry or by global index; -1 marks that the index is
    // not in use.
    g_state.texList = list;
    g_state.texture = n;
    g_state.globalTexture = -1;
    BindTexListEntry(list, n);
}

int32_t hxSetTextureByGlobalIndex(int32_t index) {
    // The words are written before the selection and stay written whatever it returns.
    g_state.texList = nullptr;
    g_state.texture = 0;
    g_state.globalTexture = index;
    return hxSelectTextureByGlobalIndex(index);
}

void ClearCurrentTexture() {
    g_state.texList = nullptr;
    g_state.texture = 0;
    g_state.globalTexture = -1;
    ForgetCurrentTexture();
}

// Renderer words ----------------------------------------------------------------------------------------

int32_t RenderBackBufferWidth() {
    // This and the three functions below read the screen settings at each call; nothing is cached
    // here.
    return GetScreenSettings().backBufferWidth;
}

int32_t RenderBackBufferHeight() {
    return GetScreenSettings().backBufferHeight;
}

float RenderScreenScaleX() {
    return GetScreenSettings().scaleX;
}

float RenderScreenScaleY() {
    return GetScreenSettings().scaleY;
}
