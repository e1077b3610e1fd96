/*
 * Checks view set-up, display sizes, palettes, debug text, sprites and texture entries by what
 * they leave behind. DrawTest supplies a known 640 by 480 state and a recorder, so a drawing test
 * makes its call and then reads the operation, arguments, vertices and render state from Calls().
 * Recorded calls pile up until the recorder is cleared, which matters where one test draws several
 * times. Debug text goes through a list first and becomes draw calls only in DebugTextFlush.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "drawfixture.h"
#include "fenwold/debugtext.h"
#include "fenwold/sysrecords.h"
#include "lib3d/sprite2d.h"
#include "lib3d/texentry.h"
#include "render/GraphicsSetup.h"

namespace {

// Adds a reset of the debug text on top of the drawing set-up. The font size of 12 fixes the cell
// size that the expected text positions are computed from.
class DisplayTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        DebugPrintInit();
        DebugPrintSetFontSize(12);
    }
    // Returns the number of waiting entries and, on request, where they are stored.
    static int32_t Entries(const DebugTextEntry** out = nullptr) {
        int32_t n = 0;
        const DebugTextEntry* e = DebugPrintEntries(&n);
        if (out != nullptr) *out = e;
        return n;
    }
};

TEST_F(DisplayTest, ViewLookingStraightDownUsesTheFixedHorizontalBasis) {
    // The direction has no horizontal part, so no heading can be derived from it; normalising that
    // part would divide by zero.
    ViewCamera camera{{0.0f, 100.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0, 10922, -1.0f, -60000.0f};
    hxSetViewFromCamera(&camera);
    const MATRIX* v = hxGetSavedView();
    ASSERT_NE(v, nullptr);
    // b = 1, c = 0, u = -1, l = 0, no roll: rows (1, 0, 0), (0, 0, -1), (0, 1, 0) before x and y are negated.
    const float expected[4][3] = {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, {0, 0, 100}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(v->m[r][c], expected[r][c]) << r << "," << c;
    EXPECT_EQ(std::memcmp(hxCurrentMatrix(), v, sizeof(MATRIX)), 0) << "the view is the current matrix";
    VECTOR below{0.0f, 0.0f, 0.0f}, out;
    hxTransformPoint(nullptr, &below, &out);
    EXPECT_FLOAT_EQ(out.z, 100.0f) << "a point 100 below the camera lies 100 into the screen";
}

TEST_F(DisplayTest, DisplayModeSizes) {
    struct Case {
        uint32_t flags;
        int32_t w, h;
    };
    // Bit 0x10000 doubles both sizes of the plain 320 by 240 mode, and adding 0x10 to it doubles
    // the width again.
    const Case cases[] = {{0x31, 640, 480}, {0x0, 320, 240}, {0x10000, 640, 480}, {0x10010, 1280, 480}};
    for (const Case& c : cases) {
        hxSetDisplayMode(c.flags, 0, 1);
        const DisplayModeState& s = GetDisplayModeState();
        EXPECT_EQ(s.virtualWidth, c.w) << std::hex << c.flags;
        EXPECT_EQ(s.virtualHeight, c.h) << std::hex << c.flags;
        // The right clip edge is inclusive, hence one less than the width.
        EXPECT_EQ(s.clip[2], c.w - 1);
    }
    // The last case left a width of 1280, so the centre does not follow the virtual width; half of
    // that would be 640.
    EXPECT_EQ(hxGetScreenCentre().x, 320.0f);
    EXPECT_EQ(hxGetMaterialAndMask(), 0xFFFFFFFFu);
}

TEST_F(DisplayTest, PointsProjectIntoTheGameAreaThatAWideScreenPillarboxes) {
    // The 3D view spans the 640 x 480 layout scaled to the screen's height: at 1920 x 1080 a 1440-wide area,
    // the same picture as at 640 x 480 and 960 x 540, where the 2D layout draws.
    struct Case {
        int32_t width, height;
    };
    // The screen settings are global, so they are put back at the end for the tests that run
    // later.
    const ScreenSettings saved = GetScreenSettings();
    for (const Case c : {Case{640, 480}, Case{960, 540}, Case{1920, 1080}}) {
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = c.width;
        screen.backBufferHeight = c.height;
        // The width scale comes from the height: 1080 / 3 * 4 = 1440, and 1440 / 640 = 2.25, the
        // same as 1080 / 480.
        screen.scaleX = static_cast<float>(c.height / 3 * 4) / 640.0f;
        screen.scaleY = static_cast<float>(c.height) / 480.0f;
        hxSetDisplayMode(0x31, 0, 1);
        // A quarter turn across: a point 45 degrees to the side lies on the area's edge.
        ViewCamera camera{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 0, 0x4000, -1.0f, -60000.0f};
        hxSetViewFromCamera(&camera);
        const VECTOR ahead{0.0f, 0.0f, -100.0f}, edge{100.0f, 0.0f, -100.0f};
        VECTOR2 a{}, e{};
        hxProjectScreen(nullptr, &ahead, &a);
        hxProjectScreen(nullptr, &edge, &e);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Positions count from the left edge of the game area, not of the screen: 320 * 2.25 = 720
        // at 1920 wide, where the middle of the screen would be 960.
        EXPECT_NEAR(a.x, 320.0f * screen.scaleX, 0.5f);
        EXPECT_NEAR(a.y, 240.0f * screen.scaleY, 0.5f);
        // The edge lies half the area away from the centre. The distance is taken without its
        // sign, so the side is left open.
        EXPECT_NEAR(std::fabs(e.x - a.x), 320.0f * screen.scaleX, 1.0f);
    }
    GetScreenSettings() = saved;
}

TEST_F(DisplayTest, DrawBufferSize) {
    hxAllocDrawBuffer(-32, 0, 1441792, 0, 229376);
    // Negative sizes count as nothing, and the sum is multiplied by four: (1441792 + 229376) * 4 =
    // 6684672.
    EXPECT_EQ(hxGetDrawBufferSize(), 6684672u);
    hxAllocDrawBuffer(0, 0, 0, -5, 0);
    EXPECT_EQ(hxGetDrawBufferSize(), 0u);
    hxFreeDrawBuffer();
}

TEST_F(DisplayTest, PaletteBanks) {
    uint32_t data[256] = {};
    hxSetPaletteMode(6);
    // The size is in bytes: 512 bytes are 128 four-byte entries, sent as eight banks of 16. Start
    // entry 32 is bank 32 / 16 = 2.
    hxLoadPalette(32, 512, data);
    ASSERT_EQ(Calls().size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Calls()[k].args[0], 2 + k);
        EXPECT_EQ(Calls()[k].args[1], 16);
        EXPECT_EQ(Calls()[k].object, data + 16 * k);
    }
    // Without this the eight calls above would be counted again.
    Recorder().Clear();
    hxSetPaletteMode(0);
    hxLoadPalette(0, 512, data);
    ASSERT_EQ(Calls().size(), 1u) << "256 two-byte entries in one call";
    EXPECT_EQ(Calls()[0].args[1], 256);
}

TEST_F(DisplayTest, TexturedRectangleFromThePolygonsBoundingBox) {
    // The corners run from (10, 20) to (50, 60), recorded as position, width and height, so 40 by
    // 40. Texture bytes are divided by 255, which turns 51 into 0.2, and of the four colours the
    // first one is used.
    float points[8] = {10, 20, 50, 20, 10, 60, 50, 60};
    uint32_t colors[4] = {0x80FFFFFFu, 0, 0, 0};
    PolygonUV uvs[4] = {{0, 0}, {255, 0}, {0, 51}, {255, 51}};
    PolygonRecord poly{points, colors, uvs, 4};
    SetTexture(1);
    hxDrawTexturedPolygon2D(&poly, 4, -2.0f, static_cast<int32_t>(0x80000040u));
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& c = Calls()[0];
    EXPECT_EQ(c.op, DrawOp::TexturedRect2D);
    EXPECT_EQ(c.state.textured2D, 2) << "flag 0x40: the depth test on";
    EXPECT_EQ(c.state.texture, 1);
    EXPECT_EQ(static_cast<uint32_t>(c.args[0]), 0x80FFFFFFu);
    const float expected[9] = {10, 20, 40, 40, -2, 0, 0, 1, 0.2f};
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(c.values[i], expected[i]) << i;
}

TEST_F(DisplayTest, StripFlagsAreReduced) {
    float points[8] = {};
    PolygonRecord poly{points, nullptr, nullptr, 4};
    hxDrawTexturedPolygon2D(&poly, 5, -1.0f, 0x1F1);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].args[0], 3);
    // 0x1F1 does not contain bit 0x2, so the flags are translated and not just masked. The null
    // colours and texture coordinates are accepted on this path.
    EXPECT_EQ(Calls()[0].args[1], 0x62);
}

TEST_F(DisplayTest, DebugTextPositionsAndLimits) {
    // The upper half of the position is the column and the lower half the row, in character cells:
    // 2 * 12 = 24 and 3 * 12 = 36.
    DebugPrintString(0x00020003, "AB");
    const DebugTextEntry* e = nullptr;
    ASSERT_EQ(Entries(&e), 1);
    EXPECT_EQ(e[0].x, 24);
    EXPECT_EQ(e[0].y, 36);
    EXPECT_EQ(e[0].colour, 0xFFBFBFBFu);

    DebugPrintDecimal(0, 42, 12);
    ASSERT_EQ(Entries(&e), 2);
    EXPECT_STREQ(e[1].text, "000000042") << "12 digits count as 9";

    // With the two entries already waiting, this asks for 202, well over the limit.
    for (int i = 0; i < 200; ++i)
        DebugPrintString(0, "x");
    EXPECT_EQ(Entries(), 128) << "the 129th entry is dropped";

    DebugTextFlush();
    EXPECT_EQ(Entries(), 0) << "the next frame starts empty";
}

TEST_F(DisplayTest, DebugTextDrawsOneGlyphCellPerCharacter) {
    DebugPrintSetColor(0xFF00FF00u);
    DebugPrintFormat(0x00010000, "%c%d", 'A', 7);
    DebugTextFlush();
    // One call for each character of the formatted text "A7".
    ASSERT_EQ(Calls().size(), 2u);
    const DrawCall& a = Calls()[0];
    EXPECT_EQ(a.op, DrawOp::TexturedRect2D);
    EXPECT_EQ(static_cast<uint32_t>(a.args[0]), 0xFF00FF00u);
    EXPECT_EQ(a.state.textured2D, 2);
    // 'A' = 0x41: column 1, row 4 of the sheet.
    EXPECT_FLOAT_EQ(a.values[0], 12.0f);
    EXPECT_FLOAT_EQ(a.values[2], 12.0f);
    // The sheet has 16 by 16 cells, with the column in the low four bits of the character code and
    // the row in the high four. Each edge is drawn in by 1/1024 so that sampling stays inside the
    // cell.
    EXPECT_FLOAT_EQ(a.values[5], 1.0f / 16 + 1.0f / 1024);
    EXPECT_FLOAT_EQ(a.values[6], 4.0f / 16 + 1.0f / 1024);
    EXPECT_FLOAT_EQ(a.values[7], 2.0f / 16 - 1.0f / 1024);
    EXPECT_FLOAT_EQ(Calls()[1].values[0], 24.0f) << "the next character one cell on";
}

TEST_F(DisplayTest, LongFormattedTextIsCut) {
    std::string longText(600, 'q');
    // Keeps the long line out of the test output; the captured text itself is not checked.
    testing::internal::CaptureStderr();
    DebugPrintf("%s", longText.c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::strlen(DebugPrintLastMessage()), 255u);
    DebugPrintFormat(0, "%s", longText.c_str());
    const DebugTextEntry* e = nullptr;
    ASSERT_EQ(Entries(&e), 1);
    EXPECT_EQ(std::strlen(e[0].text), 255u);
}

TEST_F(DisplayTest, SpriteAnchors) {
    Sprite2D sprite{0, 40.0f, 20.0f, 0, 0, 256, 128, &list_, 1};
    struct Case {
        int32_t h, v;
        float left, top;
    };
    // Anchor 2 puts the left or top edge on the given point, 1 the right or bottom edge (100 - 40
    // = 60), and 0 the middle (100 - 20 = 80, 50 - 10 = 40).
    const Case cases[] = {{2, 2, 100, 50}, {1, 1, 60, 30}, {0, 0, 80, 40}};
    for (const Case& c : cases) {
        Recorder().Clear();
        hxDrawSprite2D(&sprite, 100.0f, 50.0f, -1.0f, 1.0f, 1.0f, 0, c.h, c.v);
        ASSERT_EQ(Calls().size(), 1u);
        const DrawCall& d = Calls()[0];
        EXPECT_EQ(d.args[0], kVertexFormatTextured2D);
        // Each vertex takes seven floats, with x and y first and the texture coordinates at 5 and
        // 6. Positions are shifted by half a pixel.
        EXPECT_FLOAT_EQ(d.vertices[0], c.left + 0.5f) << c.h;
        EXPECT_FLOAT_EQ(d.vertices[1], c.top + 0.5f) << c.v;
        EXPECT_FLOAT_EQ(d.vertices[7], c.left + 40.5f) << "right edge";
        EXPECT_FLOAT_EQ(d.vertices[7 + 5], 1.0f) << "s2 = 256 samples 1.0";
        EXPECT_FLOAT_EQ(d.vertices[21 + 6], 0.5f);
        EXPECT_EQ(d.state.texture, 1);
        EXPECT_EQ(d.state.device[kRsBlendDest], 5);
    }
}

TEST_F(DisplayTest, SpriteColourBytes) {
    hxSetSpriteColor(1.0f, 0.5f, 0.0f, 1.0f);
    // The arguments fill the word from the top byte down. 0.5 * 255 = 127.5 is cut to 0x7F, not
    // rounded up.
    EXPECT_EQ(hxGetSpriteColor(), 0xFF7F00FFu);
    hxResetSpriteColor();
    EXPECT_EQ(hxGetSpriteColor(), 0xFFFFFFFFu);
}

TEST_F(DisplayTest, TextureEntries) {
    TextureInfo info{};
    int pixels = 0;
    EXPECT_EQ(hxInitTextureInfo(&info, &pixels, 3, 128, 64), &info);
    // The type number is kept in the upper half of the word: 3 shifted left by 16.
    EXPECT_EQ(info.type, 0x30000u);
    TEXNAME entries[3] = {};
    TextureInfo buffer[3] = {};
    TEXNAME* out = nullptr;
    InitTexNameEntries(&out, entries, buffer, 3);
    EXPECT_EQ(out, entries);
    // Each entry is tied to the buffer record with the same index, so the buffer must live as long
    // as the entries.
    EXPECT_EQ(entries[2].filename, &buffer[2]);
    // The number -2 is passed through a pointer parameter and is not an address, so it must not be
    // read through.
    TEXNAME* e =
        hxInitTexName(&entries[0], &info, reinterpret_cast<void*>(static_cast<intptr_t>(-2)), 0x40800000u);
    EXPECT_EQ(e->attr, 0x40800000u);
    EXPECT_EQ(e->filename, &info);
}

} // namespace
