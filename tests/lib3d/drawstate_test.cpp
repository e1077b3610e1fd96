/*
 * Drives the immediate draw calls and the state setters, then reads back what they left behind.
 * Setters are checked through the draw state, the render state words and the library's own
 * getters; draws are checked through the calls the DrawTest fixture records. A recorded call
 * carries the device states that held while it was drawn, so comparing it with the words read
 * afterwards separates what a draw used from what it put back. For the textured draws a return of
 * 1 means refused and 0 means accepted.
 */
#include <gtest/gtest.h>

#include "drawfixture.h"

namespace {

class DrawStateTest : public DrawTest {};

TEST_F(DrawStateTest, MaterialColorIsClampedAndReachesTheLibrary) {
    // The order is a, r, g, b and the range is -1 to 1, not 0 to 1: a falls from 2 to 1 and r
    // rises from -3 to -1.
    const float c[4] = {2.0f, -3.0f, 0.5f, 1.0f};
    SetMaterialColor(c);
    const ARGBColor& m = GetDrawState().materialColor;
    EXPECT_EQ(m.a, 1.0f);
    EXPECT_EQ(m.r, -1.0f);
    EXPECT_EQ(m.g, 0.5f);
    EXPECT_EQ(m.b, 1.0f);
    EXPECT_EQ(hxGetMaterialColor()[1], -1.0f);
}

TEST_F(DrawStateTest, BlendNibbles) {
    GetDrawState().blend = 0;
    // Side 0 owns the low nibble and side 1 the high one. Of 0x14 only the 4 is kept, then 6 goes
    // in above it, which gives 0x64.
    SetBlendMode(0, 0x14);
    SetBlendMode(1, 6);
    EXPECT_EQ(GetDrawState().blend, 0x64);
    SetBlendMode(2, 5);
    EXPECT_EQ(GetDrawState().blend, 0x64) << "side 2 leaves the byte";
    EXPECT_EQ(GetRenderStateWords().blendMode[1], 6);
}

TEST_F(DrawStateTest, NearFarClipIsClampedAndPatchesTheProjectionOnce) {
    // Both distances are clamped before use: near to 1 and far to 65535. The depth terms are then
    // far / (far - near) = 65535 / 65534 and the same value negated times near.
    SetNearFarClip(-0.5f, -100000.0f);
    EXPECT_EQ(GetDrawState().nearClip, -1.0f);
    EXPECT_EQ(GetDrawState().farClip, -65535.0f);
    MATRIX p;
    RenderGetProjectionMatrix(&p);
    EXPECT_FLOAT_EQ(p.m[2][2], 65535.0f / 65534.0f);
    EXPECT_FLOAT_EQ(p.m[3][2], -65535.0f / 65534.0f);
    // A marker in the projection. The next call passes the pair already stored after clamping, so
    // a rebuild would overwrite the 5.
    p.m[2][2] = 5.0f;
    RenderSetProjectionMatrix(&p);
    SetNearFarClip(-1.0f, -65535.0f);
    RenderGetProjectionMatrix(&p);
    EXPECT_EQ(p.m[2][2], 5.0f) << "the same values leave the projection alone";
}

TEST_F(DrawStateTest, PerspectiveRecomputesOnlyForANewAngle) {
    hxSetPerspective(12743);
    const float scale = hxGetProjectionScale();
    // The projection scale depends on the screen extent, so a second computation would give
    // another scale. That it stays the same shows that a repeated angle returns early; a new
    // extent alone does not refresh the scale.
    hxSetScreenExtent(1.0f);
    EXPECT_EQ(hxSetPerspective(12743), 12743);
    EXPECT_EQ(hxGetProjectionScale(), scale);
    EXPECT_EQ(GetPerspective(), 12743);
}

TEST_F(DrawStateTest, TexListReadiness) {
    TEXNAME one[1] = {{const_cast<char*>("a"), 0, &texels_[0]}};
    TEXNAME unloaded[2] = {{const_cast<char*>("a"), 0, &texels_[0]}, {const_cast<char*>("b"), 0, nullptr}};
    // The texture pointer is set here, so only the name word of -1 can make this list count as not
    // ready.
    TEXNAME marker[1] = {{reinterpret_cast<void*>(static_cast<intptr_t>(-1)), 0, &texels_[0]}};
    // The empty list points at a loaded entry, so its count of 0 alone decides.
    TEXLIST ready{one, 1}, empty{one, 0}, missing{unloaded, 2}, minusOne{marker, 1};
    struct Case {
        const char* what;
        const TEXLIST* list;
        int32_t notReady;
    };
    const Case cases[] = {
        {"loaded", &ready, 0},
        {"null", nullptr, 1},
        {"no entries", &empty, 1},
        {"one texture missing", &missing, 1},
        {"first name word -1", &minusOne, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TexListNotReady(c.list), c.notReady) << c.what;
    // Releasing a list with a null texture in it still returns 1.
    EXPECT_EQ(ReleaseTexList(&missing), 1);
}

TEST_F(DrawStateTest, SphereTest) {
    struct Case {
        const char* what;
        VECTOR centre;
        float radius;
        int32_t visible;
    };
    // Depth grows along +z, and the radius is allowed for on both ends: -20 + 10 stays behind the
    // viewer, -5 + 10 reaches in front, and 2100 - 10 is still too far. The last four centres lie
    // 5000 off the axis at depth 100, one for each side of the view.
    const Case cases[] = {
        {"behind the near distance", {0, 0, -20}, 10.0f, 0},
        {"reaching over the near distance", {0, 0, -5}, 10.0f, 1},
        {"a point in front", {0, 0, 100}, 0.0f, 1},
        {"beyond the far distance", {0, 0, 2100}, 10.0f, 0},
        {"far to the left", {-5000, 0, 100}, 10.0f, 0},
        {"far to the right", {5000, 0, 100}, 10.0f, 0},
        {"far above", {0, 5000, 100}, 10.0f, 0},
        {"far below", {0, -5000, 100}, 10.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSphereVisible(&c.centre, c.radius), c.visible) << c.what;
    EXPECT_EQ(IsSphereVisibleXYZ(0, 0, 100, 1.0f), 1);
}

TEST_F(DrawStateTest, RectangleFlagsFollowTheAlpha) {
    DrawRect2D(1, 2, 3, 4, 0.0f, 0xFF000000u);
    DrawRect2D(1, 2, 3, 4, -5.0f, 0x80000000u);
    ASSERT_EQ(Calls().size(), 2u);
    // Full alpha gives 0x22. An alpha below 0xFF adds bit 0x40, which gives 0x62.
    EXPECT_EQ(Calls()[0].args[1], 0x22);
    EXPECT_EQ(Calls()[0].values[0], -1.0f) << "depth above -1 becomes -1";
    EXPECT_EQ(Calls()[1].args[1], 0x62);
    EXPECT_EQ(Calls()[1].values[0], -5.0f);
    // Corners are x, y pairs in strip order: (1,2), (1,4), (3,2), (3,4). The fourth is the corner
    // opposite the first.
    const float order[8] = {1, 2, 1, 4, 3, 2, 3, 4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Calls()[0].vertices[i], order[i]);
}

TEST_F(DrawStateTest, TexturedPrimitivesNeedAReadyList) {
    float pts[9] = {};
    PolygonRecord poly{pts, nullptr, nullptr, 0};
    // One missing texture makes the fixture's whole list unready. The refused polygon must leave
    // no record, so the single call counted below is the untextured one.
    names_[0].texaddr = nullptr;
    EXPECT_EQ(DrawPolygon(&poly, 3, -1), 1);
    EXPECT_EQ(DrawPolygon(&poly, 3, 0x40), 0) << "untextured primitives need no list";
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Polygon3D);
}

TEST_F(DrawStateTest, OnTopPolygonRestoresTheDefaultCompare) {
    float pts[8] = {};
    PolygonRecord poly{pts, nullptr, nullptr, 4};
    // A default other than the usual one shows that the draw returns to the current default, 3,
    // and not to a fixed compare.
    SetDefaultDepthCompare(3);
    DrawPolygon2DOnTop(&poly, 4, -1.0f, 0x20);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthCompare], 7);
    EXPECT_EQ(Calls()[0].state.device[kRsDepthWrite], 0);
    EXPECT_EQ(GetRenderStateWords().device[kRsDepthCompare], 3);
    EXPECT_EQ(GetRenderStateWords().device[kRsDepthWrite], 1);
}

TEST_F(DrawStateTest, SpritesCheckTheirOwnList) {
    SpriteRecord sprite{};
    // The sprite has no list of its own, and the call is refused without falling back on the
    // current one.
    EXPECT_EQ(DrawSprite(&sprite, 0, -1.0f, 0), 1);
    // A record address this low is answered with 0 and records no draw, so the count below stays
    // at 1.
    EXPECT_EQ(DrawSprite(reinterpret_cast<SpriteRecord*>(0x0FFFFF), 0, -1.0f, 0), 0);
    sprite.texList = &list_;
    EXPECT_EQ(DrawSprite3DNow(&sprite, 2, 0), 0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Sprite3D);
}

TEST_F(DrawStateTest, TintedDrawsUseTheTintAndPutTheColourBack) {
    MODEL model{};
    const float white[4] = {1, 1, 1, 1};
    SetMaterialColor(white);
    DrawModelTinted(&model);
    ASSERT_EQ(Calls().size(), 1u);
    // Index 0 is the alpha. White would show as 1 here, so the 0 comes from the tint.
    EXPECT_EQ(Calls()[0].materialColor[0], 0.0f);
    EXPECT_EQ(hxGetMaterialColor()[0], 1.0f);
}

TEST_F(DrawStateTest, BackgroundColoursAreMadeOpaque) {
    // The colours come without alpha and get 0xFF on top. There are three of them for four
    // corners: the third serves both the third and the fourth.
    SetBackgroundColor(0x102030, 0x405060, 0x708090);
    DrawBackgroundQuad();
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& c = Calls()[0];
    EXPECT_EQ(c.op, DrawOp::Polygon2DFan);
    EXPECT_EQ(c.state.device[kRsDepthCompare], 7);
    EXPECT_EQ(c.state.device[kRsDepthWrite], 0);
    EXPECT_EQ(c.args[1], 34);
    EXPECT_EQ(c.colors[0], 0xFF102030u);
    EXPECT_EQ(c.colors[1], 0xFF405060u);
    EXPECT_EQ(c.colors[2], 0xFF708090u);
    EXPECT_EQ(c.colors[3], 0xFF708090u);
    // In fan order the third corner is the one opposite the first, unlike the strip order of the
    // rectangles.
    EXPECT_EQ(c.vertices[4], 640.0f);
    EXPECT_EQ(c.vertices[5], 480.0f);
    EXPECT_EQ(GetRenderStateWords().device[kRsDepthWrite], 1) << "states put back";
}

} // namespace
