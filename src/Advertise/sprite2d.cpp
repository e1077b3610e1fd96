/*
 * Draws screen-aligned textured quads from one shared state, g_state, which holds four vertices, a
 * tint and an overlay. A colour call multiplies its argument by the tint and stores the result in
 * the vertices; a sprite call then finds its texture in the current texture list, fills in corners
 * and coordinates, and hands those vertices to the renderer. Colour and texture list therefore
 * have to be set before the draw they are meant for, and they stay set afterwards. The window,
 * cursor and item drawers are sequences of such calls and leave their own colours and list behind.
 */
#include "Advertise/sprite2d.h"

#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kPlainUV[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kVirtualWidth = 640.0f;
constexpr float kVirtualHeight = 480.0f;
constexpr int32_t kMaxFrameStep = 6;
// Pixel formats (surface-type bits 27-29) that carry alpha: ARGB 1555 and ARGB 4444.
constexpr uint32_t kFormatShift = 27;
constexpr uint32_t kFormatArgb1555 = 0;
constexpr uint32_t kFormatArgb4444 = 2;
// The window pieces: a 16 x 16 corner and the fill.
constexpr float kCorner = 16.0f;
constexpr uint32_t kGradientLeft = 0xFF007014u;
constexpr uint32_t kGradientRight = 0x00007014u;
constexpr int32_t kGradientAttr = 0x60;
// The cursor pulse: one cosine period in about 90 calls.
constexpr int32_t kPulseStep = 728;
constexpr float kPopFall = 0.025f;

Sprite2DState g_state;

TEXNAME g_windowNames[2] = {{const_cast<char*>("qm_b_kado"), 0, nullptr},
                            {const_cast<char*>("qm_b_naka"), 0, nullptr}};
TEXNAME g_cursorNames[4] = {};
TEXNAME g_squareNames[3] = {};
TEXLIST g_windowList = {g_windowNames, 2};
TEXLIST g_cursorList = {g_cursorNames, 4};
TEXLIST g_squareList = {g_squareNames, 3};

uint32_t Channel(uint32_t c, int shift) {
    return (c >> shift) & 0xFFu;
}

// Multiplies two ARGB colours channel by channel, dividing by 255 with truncation. White leaves
// the other colour unchanged, since c * 255 / 255 is c; 0x80 times 0x80 gives 16384 / 255 = 64, or
// 0x40.
uint32_t Product(uint32_t a, uint32_t b) {
    uint32_t r = 0;
    for (int shift = 0; shift < 32; shift += 8)
        r |= (Channel(a, shift) * Channel(b, shift) / 255u) << shift;
    return r;
}

bool Opaque(uint32_t c) {
    return (c >> 24) == 0xFFu;
}

void SetColours(uint32_t tl, uint32_t bl, uint32_t tr, uint32_t br) {
    const uint32_t c[4] = {tl, bl, tr, br};
    for (int i = 0; i < 4; ++i)
        g_state.vertex[i].argb = c[i];
}

uint32_t CurrentColour(int i) {
    return g_state.vertex[i].argb;
}

struct Texture {
    int32_t globalIndex;
    float width, height;
    uint32_t format;
};

// The entry of the current list an id names; false when the list has no such loaded texture.
bool FindTexture(uint32_t id, Texture* out) {
    const TEXLIST* list = GetDrawState().texList;
    // The mask drops the anchor and flip bits but keeps bits 28 and 29, so an id with either of
    // those set becomes a huge index and fails the range test below.
    const uint32_t index = id & kSpriteIndexMask;
    if (list == nullptr || index >= list->nbTexture) return false;
    const int32_t n = static_cast<int32_t>(index);
    if (GetTexListTextureInfo(list, n, &out->globalIndex, &out->width, &out->height) == 0) return false;
    out->format = (GetTexListTextureFormatClass(list, n) >> kFormatShift) & 7u;
    return true;
}

void SetFlipUV(uint32_t id) {
    const bool flipV = (id & kSpriteFlipV) != 0;
    const bool flipH = (id & kSpriteFlipH) != 0;
    // One minus a coordinate swaps 0 and 1, which mirrors the picture while the corners stay where
    // they are. Both coordinates are rewritten on each call, so a flip does not carry over to the
    // next sprite.
    for (int i = 0; i < 4; ++i) {
        g_state.vertex[i].u = flipH ? 1.0f - kPlainUV[i][0] : kPlainUV[i][0];
        g_state.vertex[i].v = flipV ? 1.0f - kPlainUV[i][1] : kPlainUV[i][1];
    }
}

// Left or top edge for the anchor's column or row (0 start, 1 middle, 2 end) with the half size.
float Edge(float p, int32_t where, float half) {
    return where == 0 ? p : where == 1 ? p - half : p - 2.0f * half;
}

// The anchor is a cell of a 3 x 3 grid read row by row: the remainder by 3 is the column and the
// quotient the row, so 6 is column 0, row 2, which puts the bottom-left corner at x, y. Depth must
// not be zero because its reciprocal is stored.
void Draw(uint32_t id, const Texture& texture, float x, float y, float depth, float halfW, float halfH) {
    const int32_t anchor = static_cast<int32_t>((id >> kSpriteAnchorShift) & 0xFu);
    const float left = Edge(x, anchor % 3, halfW);
    const float top = Edge(y, anchor / 3, halfH);
    const float right = left + 2.0f * halfW;
    const float bottom = top + 2.0f * halfH;
    const float xs[4] = {left, left, right, right};
    const float ys[4] = {top, bottom, top, bottom};
    for (int i = 0; i < 4; ++i) {
        g_state.vertex[i].x = xs[i];
        g_state.vertex[i].y = ys[i];
        g_state.vertex[i].z = 1.0f / depth;
    }
    const bool alphaFormat = texture.format == kFormatArgb1555 || texture.format == kFormatArgb4444;
    // An alpha texture format needs blending even under opaque colours, because its texels can be
    // transparent themselves.
    const int32_t blend = g_state.translucent != 0 || alphaFormat ? 1 : 0;
    DrawTexturedPolygon2DNoFog(g_state.vertex, 4, texture.globalIndex, blend);
}

// An untextured strip of four vertices over the rectangle, through the renderer's coloured 2D polygon.
void DrawColouredRect(float x1, float y1, float x2, float y2, float depth, uint32_t argb, bool depthTest) {
    const ColoredVertex2D v[4] = {
        {x1, y1, depth, argb}, {x1, y2, depth, argb}, {x2, y1, depth, argb}, {x2, y2, depth, argb}};
    SetZEnable(depthTest ? 2 : 0);
    DrawColoredPolygon2D(v, 4, Opaque(argb) ? 0 : 1);
}

float ScaleX() {
    return RenderScreenScaleX();
}
float ScaleY() {
    return RenderScreenScaleY();
}

} // namespace

const Sprite2DState& GetSprite2DState() {
    return g_state;
}

void ResetSprite2DState() {
    for (int i = 0; i < 4; ++i) {
        g_state.vertex[i] = TexturedVertex2D{0.0f, 0.0f, 0.0f, kPlainUV[i][0], kPlainUV[i][1], kWhite};
    }
    g_state.translucent = 0;
    // With this colour at 0 an enabled overlay multiplies out to alpha 0, so SetScreenOverlayColor
    // has to come before a visible overlay.
    g_state.overlayColour = 0;
    g_state.tint = kWhite;
    g_state.overlayOn = 0;
}

void SetSprite2DColor(uint32_t argb) {
    const uint32_t c = Product(argb, g_state.tint);
    SetColours(c, c, c, c);
    g_state.translucent = Opaque(c) ? 0 : 1;
}

void SetSprite2DColors(uint32_t topLeft, uint32_t bottomLeft, uint32_t topRight, uint32_t bottomRight) {
    const uint32_t t = g_state.tint;
    SetColours(Product(topLeft, t), Product(bottomLeft, t), Product(topRight, t), Product(bottomRight, t));
    bool all = true;
    for (int i = 0; i < 4; ++i)
        all = all && Opaque(CurrentColour(i));
    g_state.translucent = all ? 0 : 1;
}

uint32_t GetSprite2DColors(uint32_t* out) {
    if (out == nullptr) return CurrentColour(0);
    for (int i = 0; i < 4; ++i)
        out[i] = CurrentColour(i);
    return out[0];
}

// Multiplies what the corners already hold, so calls add up: starting from white, setting
// 0x80FFFFFF twice leaves alpha 0x80 and then 0x40. Going back to a white tint does not restore
// the corners; the colour has to be set again.
void SetSprite2DTint(uint32_t argb) {
    g_state.tint = argb;
    uint32_t alphas = 0xFFu;
    for (int i = 0; i < 4; ++i) {
        g_state.vertex[i].argb = Product(CurrentColour(i), argb);
        alphas &= CurrentColour(i) >> 24;
    }
    g_state.translucent = alphas < 0xFFu ? 1 : 0;
}

uint32_t GetSprite2DTint() {
    return g_state.tint;
}

void SetNormalBlend() {
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void DrawSprite2D(uint32_t id, float x, float y, float depth, float scaleX, float scaleY) {
    Texture t;
    if (DrawsSkipped() || !FindTexture(id, &t)) return;
    SetFlipUV(id);
    // Halving and flooring before scaling keeps half sizes whole at scale 1; a texture 33 wide is
    // drawn 32 wide.
    const float halfW = std::floor(t.width / 2.0f) * scaleX;
    const float halfH = std::floor(t.height / 2.0f) * scaleY;
    Draw(id, t, x, y, depth, halfW, halfH);
}

void DrawSprite2DUnscaled(uint32_t id, float x, float y, float depth) {
    DrawSprite2D(id, x, y, depth, 1.0f, 1.0f);
}

void DrawSprite2DSized(uint32_t id, float x, float y, float depth, float width, float height) {
    Texture t;
    if (DrawsSkipped() || !FindTexture(id, &t)) return;
    SetFlipUV(id);
    Draw(id, t, x, y, depth, width / 2.0f, height / 2.0f);
}

void DrawSprite2DSizedUV(uint32_t id, float x, float y, float depth, float width, float height,
                         const TexturedVertex2D* uvSource) {
    Texture t;
    if (DrawsSkipped() || uvSource == nullptr || !FindTexture(id, &t)) return;
    for (int i = 0; i < 4; ++i) {
        g_state.vertex[i].u = uvSource[i].u;
        g_state.vertex[i].v = uvSource[i].v;
    }
    Draw(id, t, x, y, depth, width / 2.0f, height / 2.0f);
}

void GetTextureSize(const TEXLIST* list, uint32_t index, int32_t* width, int32_t* height) {
    if (list == nullptr) list = GetDrawState().texList;
    float w = 0.0f;
    float h = 0.0f;
    int32_t global = -1;
    if (list == nullptr || index >= list->nbTexture ||
        GetTexListTextureInfo(list, static_cast<int32_t>(index), &global, &w, &h) == 0) {
        w = 0.0f;
        h = 0.0f;
    }
    if (width != nullptr) *width = static_cast<int32_t>(w);
    if (height != nullptr) *height = static_cast<int32_t>(h);
}

void* GetTextureHandle(const TEXLIST* list, uint32_t index) {
    if (list == nullptr) list = GetDrawState().texList;
    if (list == nullptr || list->textures == nullptr || index >= list->nbTexture) return nullptr;
    return list->textures[index].texaddr;
}

void SetScreenOverlayColor(uint32_t rgb) {
    g_state.overlayColour = rgb | 0xFF000000u;
}

void EnableScreenOverlay(uint32_t on) {
    g_state.overlayOn = on;
}

void DrawScreenOverlay(float alpha) {
    if (g_state.overlayOn == 0 || DrawsSkipped()) return;
    const float scaled = alpha * 255.0f;
    uint32_t byte = 0xFFu;
    // The bounds keep the converted value within one byte. Alpha 0.5 gives 127, a scaled value
    // between -1 and 0 truncates to 0, and what lies outside, NaN included, stays at the 255 set
    // above.
    if (scaled > -1.0f && scaled < 256.0f) byte = static_cast<uint32_t>(static_cast<int32_t>(scaled));
    const uint32_t colour = Product(byte << 24 | 0xFFFFFFu, g_state.overlayColour);
    DrawColouredRect(0.0f, 0.0f, kVirtualWidth * ScaleX(), kVirtualHeight * ScaleY(), 1.0f, colour, true);
}

uint32_t LerpColor(uint32_t a, uint32_t b, float t) {
    uint32_t r = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float v =
            (1.0f - t) * static_cast<float>(Channel(a, shift)) + t * static_cast<float>(Channel(b, shift));
        // The fraction is cut off, so halfway between 0 and 255 is 127. Keep t in 0..1: the mask
        // wraps a result outside the byte instead of clamping it.
        r |= (static_cast<uint32_t>(static_cast<int32_t>(v)) & 0xFFu) << shift;
    }
    return r;
}

uint32_t BlendColorARGB(uint32_t a, uint32_t b, float t) {
    float fa[4];
    float fb[4];
    for (int i = 0; i < 4; ++i) {
        fa[i] = static_cast<float>(Channel(a, 24 - 8 * i)) / 255.0f;
        fb[i] = static_cast<float>(Channel(b, 24 - 8 * i)) / 255.0f;
    }
    uint32_t r = 0;
    for (int i = 0; i < 4; ++i) {
        const float v = ((1.0f - t) * fa[i] + t * fb[i]) * 255.0f;
        r |= (static_cast<uint32_t>(static_cast<int32_t>(v)) & 0xFFu) << (24 - 8 * i);
    }
    return r;
}

// Builds the window from two textures: one corner drawn four times with flips, and one fill
// stretched over the two side strips and the full-height middle. The corners stay 16 back-buffer
// pixels at any resolution, so width and height should be at least 32 or the strips get negative
// sizes.
void DrawWindowFrame(float x, float y, float depth, float width, float height) {
    if (DrawsSkipped()) return;
    SetNormalBlend();
    ResetMaterialColor();
    uint32_t c[4];
    // The caller's gradient has to be read before the first SetSprite2DColors below overwrites it.
    GetSprite2DColors(c);
    const uint32_t c0 = c[0];
    const uint32_t c1 = c[1];
    SetTexList(&g_windowList);
    // Colours where the corners end, so the pieces shade as one continuous gradient. For a height
    // of 64 they lie 16 / 64 = 0.25 and 48 / 64 = 0.75 of the way from top to bottom.
    const uint32_t c16 = BlendColorARGB(c0, c1, kCorner / height);
    const uint32_t cH = BlendColorARGB(c0, c1, (height - kCorner) / height);
    SetSprite2DColors(c0, c16, c0, c16);
    DrawSprite2DUnscaled(SpriteId(0, 0), x, y, depth);
    DrawSprite2DUnscaled(SpriteId(0, 2) | kSpriteFlipH, x + width, y, depth);
    SetSprite2DColors(cH, c1, cH, c1);
    DrawSprite2DUnscaled(SpriteId(0, 6) | kSpriteFlipV, x, y + height, depth);
    DrawSprite2DUnscaled(SpriteId(0, 8) | kSpriteFlipV | kSpriteFlipH, x + width, y + height, depth);
    SetSprite2DColors(c16, cH, c16, cH);
    DrawSprite2DSized(SpriteId(1, 0), x, y + kCorner, depth, kCorner, height - 2.0f * kCorner);
    DrawSprite2DSized(SpriteId(1, 0), x + width - kCorner, y + kCorner, depth, kCorner,
                      height - 2.0f * kCorner);
    SetSprite2DColors(c0, c1, c0, c1);
    DrawSprite2DSized(SpriteId(1, 0), x + kCorner, y, depth, width - 2.0f * kCorner, height);
    SetNormalBlend();
    ResetMaterialColor();
}

void DrawWindowCentered(float cx, float cy, float depth, float width, float height) {
    const float sx = ScaleX();
    const float sy = ScaleY();
    // Centre 320, 240 and size 200 x 100 at a screen scale of 2 become top-left 440, 380 and size
    // 400 x 200.
    DrawWindowFrame((cx - width / 2.0f) * sx, (cy - height / 2.0f) * sy, depth, width * sx, height * sy);
}

void DrawGradientBar(float x, float y, float depth, float width, float height) {
    if (DrawsSkipped()) return;
    float points[8] = {x, y, x, y + height, x + width, y, x + width, y + height};
    const uint32_t left = Product(kGradientLeft, g_state.tint);
    const uint32_t right = Product(kGradientRight, g_state.tint);
    uint32_t colours[4] = {left, left, right, right};
    PolygonRecord polygon = {points, colours, nullptr, 4};
    DrawPolygon2DOnTop(&polygon, 4, -depth, kGradientAttr);
}

// Alpha must already be 0..255, as it is shifted straight into the top byte. The width and height
// act as scale factors here, divided by 4, so the size on screen also depends on the texture's own
// size.
void DrawCursorGlow(uint32_t alpha, float x, float y, float depth, float width, float height) {
    const float sx = ScaleX();
    const float sy = ScaleY();
    const uint32_t top = alpha << 24 | 0xFFEB00u;
    const uint32_t bottom = alpha << 24 | 0xEC9800u;
    SetSprite2DColors(top, bottom, top, bottom);
    SetTexList(&g_cursorList);
    DrawSprite2D(SpriteId(3, 4), x * sx, y * sy, depth, width * sx / 4.0f, height * sy / 4.0f);
}

void DrawCursorSquare(uint32_t alpha, float x, float y, float depth, float width, float height) {
    const float sx = ScaleX();
    const float sy = ScaleY();
    SetSprite2DColor(alpha << 24 | 0xEC9800u);
    SetTexList(&g_squareList);
    DrawSprite2D(SpriteId(2, 4), x * sx, y * sy, depth, width * sx, height * sy);
}

// Draws two layers at smaller depths than the one given: the coloured texture at depth - 0.3, then
// a white one with the same alpha at depth - 0.6. Position and scale are passed on unchanged, so
// the caller applies the screen scale, unlike in DrawItemPanel.
void DrawItemHighlight(uint32_t colour, float x, float y, float depth, float scaleX, float scaleY) {
    SetTexList(&g_cursorList);
    SetSprite2DColor(colour);
    DrawSprite2D(SpriteId(2, 4), x, y, depth - 0.3f, scaleX, scaleY);
    SetSprite2DColor(colour | 0xFFFFFFu);
    DrawSprite2D(SpriteId(1, 4), x, y, depth - 0.6f, scaleX, scaleY);
}

void DrawItemPanel(uint32_t colour, float x, float y, float depth, float scaleX, float scaleY) {
    const float sx = ScaleX();
    const float sy = ScaleY();
    SetTexList(&g_squareList);
    SetSprite2DColor(colour | 0xFFFFFFu);
    DrawSprite2D(SpriteId(1, 4), x * sx, y * sy, depth, scaleX * 1.0460432f * sx, scaleY * 1.1770245f * sy);
    SetSprite2DColor(colour);
    DrawSprite2D(SpriteId(0, 4), x * sx, y * sy, depth - 0.3f, scaleX * sx, scaleY * sy);
}

void UpdateCursorPulse(uint8_t* alphaByte, int32_t* phase, float* popScale) {
    *phase += kPulseStep;
    if (*popScale > 1.0f)
        *popScale -= kPopFall * static_cast<float>(GetFrameStep());
    else
        *popScale = 1.0f;
    // A pop scale of 1.5 gives 1 - sqrt(1) = 0, 1.125 gives 1 - sqrt(0.25) = 0.5 or byte 127, and
    // 1 gives 255. The phase has no part in this value.
    const float glow = (1.0f - hxSignedSqrt((*popScale - 1.0f) / 0.5f)) * 255.0f;
    *alphaByte = static_cast<uint8_t>(static_cast<int32_t>(glow));
}

TEXLIST* GetWindowTexList() {
    return &g_windowList;
}
TEXLIST* GetCursorTexList() {
    return &g_cursorList;
}
TEXLIST* GetSquareTexList() {
    return &g_squareList;
}

void LoadMenuSpriteTexLists() {
    LoadPvm("kuv_window", &g_windowList);
    LoadPvm("ava_csr", &g_cursorList);
    LoadPvm("ava_square", &g_squareList);
}

void ReleaseMenuSpriteTexLists() {
    ReleaseTexList(&g_windowList);
    ReleaseTexList(&g_cursorList);
    ReleaseTexList(&g_squareList);
}

int32_t GetFrameStep() {
    const int32_t step = GetFrameEndState().frameRateValue;
    return step <= 0 ? 1 : step;
}

int32_t ClampFrameStep() {
    FrameEndState& frame = GetFrameEndState();
    // Written to the shared frame state, so later GetFrameStep calls see the limit too: a stored 9
    // becomes 6 for them as well.
    if (frame.frameRateValue > kMaxFrameStep) frame.frameRateValue = kMaxFrameStep;
    return GetFrameStep();
}

void DrawSpriteGroup(const SpriteGroup* group, float x, float y, float depth, float scaleX, float scaleY) {
    if (group == nullptr || group->entries == nullptr) return;
    for (uint16_t i = 0; i < group->count; ++i) {
        const SpriteGroupEntry& e = group->entries[i];
        // Going through uint16_t stops sign extension, which for a negative sprite number would
        // set the anchor and flip bits. Group sprites are therefore unflipped and placed by their
        // top-left corner; an offset of 256 at scale 1.5 lands 384 pixels from the origin.
        DrawSprite2D(static_cast<uint32_t>(static_cast<uint16_t>(e.sprite)), x + scaleX * e.x,
                     y + scaleY * e.y, depth, scaleX, scaleY);
    }
}

uint32_t ModulateARGB(uint32_t a, uint32_t b) {
    return Product(a, b);
}

uint32_t ColorFromFloats(float alpha, float red, float green, float blue) {
    const float c[4] = {alpha, red, green, blue};
    uint32_t r = 0;
    // Inputs have to lie in 0..1, because the mask wraps instead of clamping: 1.1 gives 280, which
    // is stored as 24, while 0.5 gives 127.
    for (int i = 0; i < 4; ++i)
        r |= (static_cast<uint32_t>(static_cast<int32_t>(c[i] * 255.0f)) & 0xFFu) << (24 - 8 * i);
    return r;
}
