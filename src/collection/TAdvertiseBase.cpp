/*
 * Turns a rectangle of the menu layout into screen pixels and draws it as a triangle, a textured
 * quad or a flat quad. Update prepares what Draw uses: it advances the pop, which sets the scale,
 * and then works out the centre. The draw routines build their corners from that centre, the size
 * and the scale, so a change to position or offset shows after the next Update.
 */
#include "collection/TAdvertiseBase.h"

#include "fenwold/display.h"
#include "lib3d/trig.h"
#include "render/RenderStates.h"
#include "render/rendererstate.h"
#include "render/texture.h"

namespace {

constexpr float kPopSpeed = 25.0f; // degrees per update
constexpr float kPopEnd = 180.0f;  // degrees
constexpr int32_t kFlatFlags = 0x60;
constexpr uint32_t kFormatClassMask = 0x18000000;
constexpr uint32_t kFormatArgb4444 = 0x10000000;

// A full turn is 65536 units, so 90 degrees becomes 16384.
int32_t DegreesToAngle(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

} // namespace

float FrameworkScaleX() {
    return ScreenScaleX();
}

float FrameworkScaleY() {
    return ScreenScaleY();
}

TAdvertiseBase::TAdvertiseBase(TObject* parent, TEXLIST* list, int32_t spriteIndex, float px, float py,
                               float pw, float ph, float d, uint32_t argb, float tu0, float tv0, float tu1,
                               float tv1)
    : TObject(parent), texList(list), sprite(spriteIndex), depth(d), colour(argb), u0(tu0), v0(tv0), u1(tu1),
      v1(tv1) {
    PlaceInLayout(px, py, pw, ph);
    FinishSetUp();
}

// Leaves the centre alone: the constructor sets it through FinishSetUp, and later callers get it
// from Update.
void TAdvertiseBase::PlaceInLayout(float layoutX, float layoutY, float layoutW, float layoutH) {
    // Positions scale with the sizes (a layout position's distance from the centre scaled too): parts
    // placed by an unscaled distance ran into each other and off the edges of a larger screen.
    x = layoutX * FrameworkScaleX();
    y = layoutY * FrameworkScaleY();
    w = layoutW * FrameworkScaleX();
    h = layoutH * FrameworkScaleY();
}

void TAdvertiseBase::FinishSetUp() {
    name = "TAdvertiseBase";
    centreX = x + w / 2;
    centreY = y + h / 2;
}

void TAdvertiseBase::Update() {
    AnimStep();
    ++frameCount;
    const float cx = x + w * 0.5f;
    const float cy = y + h * 0.5f;
    centreX = cx + offsetX;
    centreY = cy + offsetY;
}

void TAdvertiseBase::Draw() {
    DrawBody();
}

void TAdvertiseBase::DrawBody() {
    // The triangle flag wins over a texture list, and a part with neither is a flat quad.
    if (triangle != 0)
        DrawTriangle();
    else if (texList != nullptr)
        DrawTexturedQuad();
    else
        DrawFlatQuad();
}

void TAdvertiseBase::ResetAnim() {
    animAngle = 0;
    animSpeed = kPopSpeed;
}

// Draws the polygon too, as the last step of DrawTexturedQuad.
void TAdvertiseBase::SetTexture(const TexturedVertex2D* vertices, int32_t count, int32_t globalIndex,
                                int32_t test) {
    DrawTexturedPolygon2DByIndex(vertices, count, globalIndex, test);
}

void TAdvertiseBase::GetTexList() {
    hxSetCurrentTexList(texList);
}

void TAdvertiseBase::AnimStep() {
    PopAnimate();
}

// After ResetAnim the angle runs 25, 50 and so on, and the eighth step is held at 180, where the
// sine is back at zero and the scale at 1. Near 90 degrees the part is about 1.5 times as wide and
// 1.2 times as high. Until the first ResetAnim the speed is 0 and the scale stays 1.
void TAdvertiseBase::PopAnimate() {
    animAngle += animSpeed;
    if (animAngle >= kPopEnd) animAngle = kPopEnd;
    const float s = hxSin(DegreesToAngle(animAngle));
    scaleX = 1.0f + 0.5f * s;
    scaleY = 1.0f + 0.2f * s;
}

void TAdvertiseBase::PulseColour() {
    const int32_t s =
        static_cast<int32_t>(255.0f * hxSin(DegreesToAngle(static_cast<float>(2 * frameCount))));
    // A negative s is folded back by its low byte: s = -255 gives low = 1, so red is 254 and blue
    // 1. Both halves of the sine thus swing from blue to red, which makes the period 90 updates,
    // not 180.
    const uint32_t low = static_cast<uint32_t>(s) & 0xFF;
    const uint32_t red = s >= 0 ? low : 255 - low;
    const uint32_t blue = s >= 0 ? 255 - low : low;
    colour = 0xFF000000u + red * 0x10000u + blue;
}

void TAdvertiseBase::DrawFlatQuad() {
    const float a = w * 0.5f * scaleX;
    const float b = h * 0.5f * scaleY;
    const float l = centreX - a, r = centreX + a, t = centreY - b, btm = centreY + b;
    const float points[8] = {l, t, r, t, r, btm, l, btm};
    const uint32_t colours[4] = {colour, colour, colour, colour};
    const Polygon2DRecord record{points, colours, 4};
    // The flat routines pass -1 / depth, so depth must not be 0; the textured quad puts depth
    // itself in its vertices.
    RenderPolygon2DFan(&record, 4, -1.0f / depth, kFlatFlags);
}

void TAdvertiseBase::DrawTriangle() {
    const float a = w * 0.5f * scaleX;
    const float b = h * 0.5f * scaleY;
    const float l = centreX - a, r = centreX + a, t = centreY - b, btm = centreY + b;
    const float mid = (l + r) / 2;
    float points[6];
    if (pointUp != 0) {
        const float p[6] = {mid, t, l, btm, r, btm};
        for (int i = 0; i < 6; ++i)
            points[i] = p[i];
    } else {
        const float p[6] = {l, t, mid, btm, r, t};
        for (int i = 0; i < 6; ++i)
            points[i] = p[i];
    }
    const uint32_t colours[3] = {colour, colour, colour};
    const Polygon2DRecord record{points, colours, 3};
    RenderPolygon2DFan(&record, 3, -1.0f / depth, kFlatFlags);
}

void TAdvertiseBase::DrawTexturedQuad() {
    if (texList == nullptr) return;
    GetTexList();
    const float a = w * 0.5f * scaleX;
    const float b = h * 0.5f * scaleY;
    const float l = centreX - a, r = centreX + a, t = centreY - b, btm = centreY + b;
    const TexturedVertex2D vertices[4] = {
        {l, t, depth, u0, v0, colour},
        {l, btm, depth, u0, v1, colour},
        {r, t, depth, u1, v0, colour},
        {r, btm, depth, u1, v1, colour},
    };
    int32_t globalIndex = -1;
    float tw = 0, th = 0;
    if (GetTexListTextureInfo(texList, sprite, &globalIndex, &tw, &th) == 0) return; // a missing picture
    const uint32_t format = GetTexListTextureFormatClass(texList, sprite) & kFormatClassMask;
    // The flag is forced on for two format classes; for the others depthTest decides.
    const int32_t test = (depthTest != 0 || format == 0 || format == kFormatArgb4444) ? 1 : 0;
    SetTexture(vertices, 4, globalIndex, test);
}
