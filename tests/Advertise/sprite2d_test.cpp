// The front end's 2D sprites through the recording back end: where an anchored sprite lands, when it
// blends, how the tint and the overlay colour it, and that nothing draws while logic steps are pending.
#include "Advertise/sprite2d.h"
#include "texturetablescope.h"

#include "../lib3d/drawfixture.h"
#include "render/texture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Draws sprites, the screen overlay and a window frame into a recording back end, then checks the
// recorded calls and the shared sprite state. SetUp hands the renderer two 15 by 15 textures with
// indices 100 and 101, one in a format with alpha and one without, and clears the recorder last so
// that counts start from zero. Colour, tint and vertices outlast a draw, so the sprite state is
// reset before and after each test.
constexpr uint32_t kArgb4444 = 0x10000000;
constexpr uint32_t kRgb565 = 0x08000000;

class Sprite2DTest : public DrawTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        hxInitTextureTable(table_, 2);
        const uint32_t formats[2] = {kArgb4444, kRgb565};
        for (int i = 0; i < 2; ++i) {
            table_[i].globalIndex = 100u + static_cast<uint32_t>(i);
            table_[i].refCount = 1;
            table_[i].info.width = 15;
            table_[i].info.height = 15;
            table_[i].info.pixelFormat = formats[i];
            textures_[i] = {const_cast<char*>("t"), 0, &table_[i]};
        }
        list_ = {textures_, 2};
        SetTexList(&list_);
        ResetSprite2DState();
        Recorder().Clear();
    }
    void TearDown() override {
        // The list and the table are members of the fixture, so the renderer has to let go of them
        // before the object is destroyed.
        SetTexList(nullptr);
        hxInitTextureTable(nullptr, 0);
        ResetSprite2DState();
    }
    // Keeps the calls of one kind in recorded order, so that a test can count its draws apart from
    // other kinds of call.
    static std::vector<DrawCall> Of(DrawOp op) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls())
            if (c.op == op) out.push_back(c);
        return out;
    }
    TextureEntry table_[2] = {};
    TEXNAME textures_[2] = {};
    TEXLIST list_ = {};
};

TEST_F(Sprite2DTest, TheCentreAnchorSpansTheTexturesWholePixelsOrTheGivenSize) {
    // v points into the live state, so the checks below read the vertices left by the latest draw.
    const TexturedVertex2D* v = GetSprite2DState().vertex;
    DrawSprite2D(SpriteId(0, 4), 100.0f, 50.0f, -1.0f, 1.0f, 1.0f);
    // Half of 15 is cut to 7 here, which gives 100 - 7 and 100 + 7. The sized draw keeps the 7.5
    // and spans 92.5 to 107.5.
    EXPECT_FLOAT_EQ(v[0].x, 93.0f);
    EXPECT_FLOAT_EQ(v[3].x, 107.0f);
    DrawSprite2DSized(SpriteId(0, 4), 100.0f, 50.0f, -1.0f, 15.0f, 15.0f);
    EXPECT_FLOAT_EQ(v[0].x, 92.5f);
    EXPECT_FLOAT_EQ(v[3].x, 107.5f);
    EXPECT_FLOAT_EQ(v[0].y, 42.5f);
    // Both flips turn the texture half round.
    DrawSprite2D(SpriteId(0, 0) | kSpriteFlipH | kSpriteFlipV, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v[0].u, 1.0f);
    EXPECT_FLOAT_EQ(v[0].v, 1.0f);
    EXPECT_FLOAT_EQ(v[3].u, 0.0f);
    EXPECT_FLOAT_EQ(v[3].v, 0.0f);
    EXPECT_EQ(Of(DrawOp::TexturedPolygon2DByIndex).size(), 3u);
}

TEST_F(Sprite2DTest, TexturesWithAlphaBlendEvenUnderAnOpaqueColour) {
    struct Case {
        uint32_t texture, colour;
        // Alpha in either the texture format or the colour turns blending on: the 565 texture is
        // drawn without it at 0xFF and with it at 0x80.
        int32_t blend;
    } cases[] = {{0, 0xFFFFFFFF, 1}, {1, 0xFFFFFFFF, 0}, {1, 0x80FFFFFF, 1}};
    for (const Case& c : cases) {
        Recorder().Clear();
        SetSprite2DColor(c.colour);
        DrawSprite2DUnscaled(SpriteId(c.texture, 0), 10.0f, 10.0f, -1.0f);
        const std::vector<DrawCall> d = Of(DrawOp::TexturedPolygon2DByIndex);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].args[1], static_cast<int32_t>(100 + c.texture));
        EXPECT_EQ(d[0].args[2], c.blend) << c.texture << " " << std::hex << c.colour;
    }
}

TEST_F(Sprite2DTest, TheTintCarriesIntoLaterColours) {
    SetSprite2DTint(0x80FFFFFF);
    SetSprite2DColor(0xFFFFFFFF);
    uint32_t corners[4] = {};
    GetSprite2DColors(corners);
    for (uint32_t c : corners)
        EXPECT_EQ(c, 0x80FFFFFFu);
    EXPECT_EQ(GetSprite2DState().translucent, 1u);
}

TEST_F(Sprite2DTest, TheOverlayDrawsOpaqueForAlphasOutsideTheRangeAndOnlyWhileOn) {
    SetScreenOverlayColor(0x102030);
    DrawScreenOverlay(1.0f);
    EXPECT_TRUE(Of(DrawOp::ColoredPolygon2D).empty()) << "the overlay is off";
    EnableScreenOverlay(1);
    for (float alpha : {1.5f, -0.2f}) {
        Recorder().Clear();
        DrawScreenOverlay(alpha);
        const std::vector<DrawCall> d = Of(DrawOp::ColoredPolygon2D);
        ASSERT_EQ(d.size(), 1u) << alpha;
        // An alpha of -0.2 also comes out as 0xFF and not as 0, so a value below the range does
        // not hide the overlay.
        EXPECT_EQ(d[0].colors[0], 0xFF102030u) << alpha;
        // A vertex takes three floats, so index 9 is the x of the fourth corner and index 10 its
        // y.
        EXPECT_FLOAT_EQ(d[0].vertices[3 * 3], 640.0f);
        EXPECT_FLOAT_EQ(d[0].vertices[3 * 3 + 1], 480.0f);
    }
    EnableScreenOverlay(0);
}

TEST_F(Sprite2DTest, NothingDrawsAndTheStateStaysWhileLogicStepsPend) {
    DrawSprite2D(SpriteId(0, 4), 100.0f, 50.0f, -1.0f, 1.0f, 1.0f);
    // The overlay is switched on so that only the pending step can keep it from drawing.
    EnableScreenOverlay(1);
    // This has to be a copy: a reference would compare the state with itself below.
    const Sprite2DState before = GetSprite2DState();
    Recorder().Clear();
    SetPendingLogicSteps(1);
    // Texture, position, flip and scale differ from the first draw, so a write to the vertices
    // would show in the comparison.
    DrawSprite2D(SpriteId(1, 0) | kSpriteFlipH, 300.0f, 200.0f, -2.0f, 2.0f, 2.0f);
    DrawSprite2DSized(SpriteId(1, 8), 300.0f, 200.0f, -2.0f, 40.0f, 40.0f);
    DrawScreenOverlay(0.5f);
    DrawWindowFrame(20.0f, 20.0f, -1.0f, 200.0f, 100.0f);
    SetPendingLogicSteps(0);
    EnableScreenOverlay(0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(std::memcmp(&before.vertex, &GetSprite2DState().vertex, sizeof before.vertex), 0);
}

} // namespace
