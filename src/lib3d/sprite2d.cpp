/*
 * Draws textured sprites and plain coloured rectangles as two-triangle strips in 2D. A sprite draw
 * sets the texture and render states, works out its corners and submits them with the module's
 * current colour; a coloured rectangle brings its own colour. The 2D section opened by the state
 * setup is closed by the quad function, so the two must be called as a pair.
 */
#include "lib3d/sprite2d.h"

#include "fenwold/display.h"
#include "lib3d/matrix.h"
#include "render/draw3d.h"

namespace {

uint32_t g_colour = 0xFFFFFFFFu;
int32_t g_blend = 0;

struct TexturedVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

struct ColouredVertex {
    float x, y, z, rhw;
    uint32_t colour;
};

// 0.5 gives 127.5 and becomes 127. There is no clamping: 2.0 gives 510, whose low byte is 254, and
// -1.0 gives -255, whose low byte is 1. The range test also turns a NaN into 0, since both
// comparisons fail, and keeps the integer conversion defined.
uint32_t ToByte(float v) {
    const float scaled = v * 255.0f;
    // Out-of-range values keep their low byte, as a truncation to a byte does.
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}

void SpriteStates(const Sprite2D* sprite) {
    Begin2DDraw();
    hxSetCurrentTexList(sprite->texList);
    hxSelectTexture(static_cast<int32_t>(sprite->texIndex));
    RenderSetDrawSwitch(1, 0);
    RenderSetDrawSwitch(2, 0);
    SetZEnable(2);
    SetDeviceRenderState(kRsBlendSource, 4);
    SetDeviceRenderState(kRsBlendDest, g_blend == 1 ? 1 : 5);
}

void DrawQuad(float x0, float y0, float x1, float y1, float z, float s1, float t1, float s2, float t2) {
    // The corners run along one horizontal edge and then the other in the same direction, the
    // order a strip needs to cover the rectangle with two triangles.
    const TexturedVertex v[4] = {
        {x0, y0, z, 1.0f, g_colour, s1, t1},
        {x1, y0, z, 1.0f, g_colour, s2, t1},
        {x0, y1, z, 1.0f, g_colour, s1, t2},
        {x1, y1, z, 1.0f, g_colour, s2, t2},
    };
    Render2DPrimitive(kVertexFormatTextured2D, kPrimitiveStrip, 2, v, sizeof(TexturedVertex));
    End2DDraw();
}

} // namespace

void hxResetSpriteColor() {
    g_colour = 0xFFFFFFFFu;
}

void hxResetSpriteBlend() {
    g_blend = 0;
}

void hxSetSpriteColor(float a, float r, float g, float b) {
    // Alpha takes the top byte, then red, green and blue: (1, 1, 0, 0) gives 0xFFFF0000.
    g_colour = ToByte(a) << 24 | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b);
}

uint32_t hxGetSpriteColor() {
    return g_colour;
}

void hxDrawSprite2D(const Sprite2D* sprite, float x, float y, float depth, float sx, float sy, int32_t,
                    int32_t hAnchor, int32_t vAnchor) {
    if (sprite == nullptr) return;
    SpriteStates(sprite);
    const float scaleX = RenderScreenScaleX();
    const float scaleY = RenderScreenScaleY();
    float px = scaleX * x;
    float py = scaleY * y;
    const float w = scaleX * sx * sprite->width;
    const float h = scaleY * sy * sprite->height;
    // Anchor 0 centres the sprite on the position and 1 puts its far edge there; other values
    // leave the position at the near edge. A scaled width of 64 at 100 starts at 68 when centred.
    if (hAnchor == 0)
        px -= w / 2.0f;
    else if (hAnchor == 1)
        px -= w;
    if (vAnchor == 0)
        py -= h / 2.0f;
    else if (vAnchor == 1)
        py -= h;
    const float z = ComputeDepthValue(-depth);
    // In mode 0 the texture coordinates are in 256ths, so 128 becomes 0.5; otherwise they are used
    // as stored.
    const float k = sprite->uvMode == 0 ? 1.0f / 256.0f : 1.0f;
    DrawQuad(px + 0.5f, py + 0.5f, px + w + 0.5f, py + h + 0.5f, z, sprite->s1 * k, sprite->t1 * k,
             sprite->s2 * k, sprite->t2 * k);
}

// The corners are taken as final screen positions, without screen scale or anchors, and the
// texture coordinates are read as 256ths whatever the sprite's mode.
void hxDrawSpriteRect2D(const Sprite2D* sprite, float x1, float y1, float x2, float y2, float depth) {
    if (sprite == nullptr) return;
    SpriteStates(sprite);
    const float k = 1.0f / 256.0f;
    DrawQuad(x1 + 0.5f, y1 + 0.5f, x2 + 0.5f, y2 + 0.5f, ComputeDepthValue(-depth), sprite->s1 * k,
             sprite->t1 * k, sprite->s2 * k, sprite->t2 * k);
}

void hxDrawColorRect(uint32_t argb, float x1, float y1, float x2, float y2, float depth) {
    Begin2DDraw();
    ClearCurrentTexture();
    // The Z setting depends on the rectangle's own alpha: 0xFF selects 0, anything lower selects
    // 2.
    SetZEnable((argb >> 24) < 0xFF ? 2 : 0);
    SetDeviceRenderState(kRsBlendSource, 4);
    SetDeviceRenderState(kRsBlendDest, g_blend == 1 ? 1 : 5);
    const float e0 = -1.0f;
    const float e1 = -1.01f;
    // Depth 0 gives -1.01, depth 1 gives -1.005, and larger depths approach -1. Below zero the
    // depth is added directly, so -1 gives -2.01; both branches meet at -1.01, and the divisor is
    // never below 1.
    const float o = depth >= 0.0f ? e0 + (e1 - e0) / (depth + 1.0f) : depth + e1;
    const float k = -o / hxGetProjectionScale();
    const float z = ComputeDepthValue(depth);
    auto corner = [&](float x, float y) {
        return ColouredVertex{(x - 320.0f) * k + 0.5f, (240.0f - y) * k + 0.5f, z, 1.0f, argb};
    };
    const ColouredVertex v[4] = {corner(x1, y1), corner(x2, y1), corner(x1, y2), corner(x2, y2)};
    Render2DPrimitive(kVertexFormatColored2D, kPrimitiveStrip, 2, v, sizeof(ColouredVertex));
    End2DDraw();
}
