// The glyph font's measuring and indexing, the clipping of window glyphs, and the built-in message files.
#include "content/gardenmessages.h"
#include "content/gardenobjects.h"
#include "garden/draw2d.h"
#include "garden/gardenview.h"
#include "garden/glyphfont.h"
#include "garden/message.h"
#include "garden/text.h"
#include "lib3d/matrix.h"
#include "render/draw3d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// A 24 x 24 image inked (alpha nibble 15) at columns from..to of row 5, one faint texel (alpha 7) at 23.
std::vector<uint8_t> Glyph(int from, int to) {
    std::vector<uint8_t> image(kGlyphImageBytes, 0);
    for (int x = from; x >= 0 && x <= to; ++x)
        image[(5 * 24 + x) * 2 + 1] = 0xF0;
    image[(9 * 24 + 23) * 2 + 1] = 0x70;
    return image;
}

TEST(GardenGlyphs, MeasuringFindsTheInkedColumns) {
    struct Case {
        int from, to, width, left;
    } const cases[] = {
        {-1, -1, 18, 0}, // blank (the faint texel is no ink)
        {3, 15, 16, 3},
        {0, 23, 24, 0},
        {10, 20, 21, 7}, // left offset capped at 7
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> image = Glyph(c.from, c.to);
        int32_t w = 0, o = 0;
        al_measureglyph(image.data(), &w, &o);
        EXPECT_EQ(w, c.width) << c.from << ".." << c.to;
        EXPECT_EQ(o, c.left) << c.from << ".." << c.to;
    }
}

TEST(GardenGlyphs, TwoByteCodesIndexTheLinearTable) {
    struct Case {
        uint16_t code;
        int32_t index;
    } const cases[] = {
        {0x8140, 0},   {0x817E, 62},   {0x8180, 63}, {0x81FC, 187},
        {0x8240, 188}, {0x9FFC, 5827}, {0x40, -1},   {0xFE41, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(al_twobyteglyphindex(c.code), c.index) << std::hex << c.code;
}

TEST(GardenGlyphs, WindowGlyphsAreCutAtTheTextArea) {
    struct Case {
        const char* what;
        float gy, scroll, scaley;
        bool drawn;
        float top, bottom, v0cut, v1cut; // the cuts in texel rows
    } const cases[] = {
        {"inside", 10, 0, 1, true, 10, 34, 0, 0},
        {"cut at the top", 0, 6, 1, true, 0, 18, 6, 0},
        {"cut at the bottom", 90, 0, 1, true, 90, 100, 0, 14},
        {"cut at the top, doubled", 0, 8, 2, true, 0, 40, 4, 0},
        {"above the area", 0, 24, 1, false, 0, 0, 0, 0},
        {"below the area", 100, 0, 1, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClippedGlyph g{};
        ASSERT_EQ(al_clipglyph(22, 5, c.gy, 100, c.scroll, 1, c.scaley, &g), c.drawn) << c.what;
        if (!c.drawn) continue;
        EXPECT_FLOAT_EQ(g.top, c.top) << c.what;
        EXPECT_FLOAT_EQ(g.bottom, c.bottom) << c.what;
        EXPECT_FLOAT_EQ(g.left, 5) << c.what;
        EXPECT_FLOAT_EQ(g.right, 28) << c.what;
        // Cell 22: column 1, row 1.
        EXPECT_FLOAT_EQ(g.u0, 0.046875f) << c.what;
        EXPECT_FLOAT_EQ(g.v0, 0.09375f + c.v0cut / 256) << c.what;
        EXPECT_FLOAT_EQ(g.v1, 0.1875f - c.v1cut / 256) << c.what;
    }
    ClippedGlyph g{};
    EXPECT_FALSE(al_clipglyph(-1, 0, 0, 100, 0, 1, 1, &g)) << "a glyph without a cell";
}

// The point is placed by the renderer's projection across the game area, whatever the library's own
// projection says (its scale follows the back buffer, which is wider than a pillarboxed game area).
TEST(GardenGlyphs, AScreenPointMapsToTheWorldByTheProjection) {
    MATRIX saved{};
    RenderGetProjectionMatrix(&saved);
    const float library[5] = {1234.0f, 0.0f, 0.0f, 960.0f, 540.0f};
    hxSetProjection(library);
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    // A distance of 400 screen pixels across the game area (640 x sx wide, centred).
    MATRIX projection{};
    projection.m[0][0] = 400.0f / (320.0f * sx);
    projection.m[1][1] = -projection.m[0][0];
    RenderSetProjectionMatrix(&projection);
    const float cx = 320.0f * sx, cy = 240.0f * sy;
    struct Case {
        float x, y, depth, wx, wy, wz;
    } const cases[] = {
        {cx / sx, cy / sy, -100, 0, 0, -100}, // the centre lies straight ahead
        {(cx + 40) / sx, (cy + 80) / sy, -100, 10, -20, -100},
        {(cx - 40) / sx, cy / sy, -50, -5, 0, -50},
    };
    for (const Case& c : cases) {
        const VECTOR point{c.x, c.y, c.depth};
        VECTOR out{};
        ASSERT_TRUE(al_screentoworld(&point, &out));
        EXPECT_NEAR(out.x, c.wx, 1e-3) << c.x;
        EXPECT_NEAR(out.y, c.wy, 1e-3) << c.y;
        EXPECT_NEAR(out.z, c.wz, 1e-3);
    }
    RenderSetProjectionMatrix(&saved);
}

TEST(GardenGlyphs, ColoursReachTheRendererAsArgb) {
    EXPECT_EQ(al_rgbatoargb(-1), 0xFFFFFFFFu);
    EXPECT_EQ(al_rgbatoargb(static_cast<int32_t>(0x11223380u)), 0x80112233u);
}

TEST(GardenGlyphs, BuiltMessageFilesReadBack) {
    std::vector<uint8_t> bytes = BuildMessageFile({"Hello", "", "Yes"});
    ASSERT_EQ(al_parsemessagefile(bytes.data(), bytes.size()), 3);
    PomiMessageFile file{bytes.data(), static_cast<uint32_t>(bytes.size()), 3};
    EXPECT_STREQ(al_getmessage(&file, 0), "Hello");
    EXPECT_STREQ(al_getmessage(&file, 1), "");
    EXPECT_STREQ(al_getmessage(&file, 2), "Yes");
    EXPECT_EQ(al_getmessage(&file, 3), nullptr);
}

// The texel of the glyph texture at (x, y) of a cell.
uint16_t CellTexel(int32_t cell, int32_t x, int32_t y) {
    return al_glyphtexels()[((cell / 21) * 24 + y) * kGlyphTextureWidth + (cell % 21) * 24 + x];
}
uint16_t ImageTexel(const uint8_t* image, int32_t x, int32_t y) {
    return static_cast<uint16_t>(image[(y * 24 + x) * 2] | image[(y * 24 + x) * 2 + 1] << 8);
}

TEST(GardenGlyphs, CellsAreDrawnFromTheFontsOfTheDataFolder) {
    ASSERT_EQ(al_openmessage(), 1);
    ASSERT_NE(al_glyphtexels(), nullptr);
    struct Case {
        uint16_t code;
        int32_t width;
    } const cases[] = {{'A', 14}, {0xFE41, 24}, {0x82A0, -1}, {0x889F, -1}};
    for (const Case& c : cases) {
        const int32_t cell = al_useglyph(c.code);
        ASSERT_GE(cell, 0) << std::hex << c.code;
        const uint8_t* image = al_glyphimage(c.code);
        if (image == nullptr && c.width < 0) continue; // a data folder built without a Japanese face
        ASSERT_NE(image, nullptr) << std::hex << c.code;
        int32_t w = c.width, o = 0;
        if (c.width < 0) al_measureglyph(image, &w, &o);
        EXPECT_EQ(al_glyphwidth(cell), w - o) << std::hex << c.code;
        if (w > 18 && o > 0) --o; // the copy keeps one blank column of a wide glyph
        bool inked = false;
        for (int32_t y = 0; y < 24; ++y)
            for (int32_t x = 0; x < 24; ++x) {
                const uint16_t texel = CellTexel(cell, x, y);
                if (x + o < 24) {
                    ASSERT_EQ(texel, ImageTexel(image, x + o, y)) << std::hex << c.code;
                }
                inked = inked || texel >> 12 != 0;
                // A letter's blank texels are white without alpha, so that its edges stay light when it
                // is drawn smaller (the icons' key caps are dark discs).
                if (c.code < 0xFE00 && texel >> 12 == 0) {
                    ASSERT_EQ(texel, kGlyphBlankTexel) << std::hex << c.code << " at " << x << "," << y;
                }
            }
        EXPECT_TRUE(inked) << std::hex << c.code;
    }
    al_closemessage();
    EXPECT_EQ(al_glyphtexels(), nullptr);
}

TEST(GardenGlyphs, EveryGardenMessageFileOfTheDataFolderLoads) {
    for (const char* name : {"PomiZR_Message_System", "PomiZR_Message_PlayerAction", "PomiZR_Message_Item"})
        for (int32_t language = 0; language <= 5; ++language) {
            PomiMessageFile* file = al_loadmessagefilelang(name, language);
            ASSERT_NE(file, nullptr) << name << " " << language;
            EXPECT_GT(file->count, 5) << name << " " << language;
            al_freemessagefile(file);
        }
}

// Every good the market can stock has a name and a description of its own in each language, and no two
// goods share a name.
TEST(GardenGlyphs, EveryGoodHasItsOwnNameAndDescriptionInEachLanguage) {
    for (int32_t language = 0; language <= 5; ++language) {
        PomiMessageFile* file = al_loadmessagefilelang("PomiZR_Message_Item", language);
        ASSERT_NE(file, nullptr) << language;
        std::set<int32_t> numbers;
        std::set<std::string> names;
        int32_t goods = 0;
        for (const int32_t category : {1, 3, 9}) {
            int32_t n = 0;
            const ItemEntry* table = GardenItemTable(category, &n);
            for (int32_t i = 0; i < n; ++i) {
                if (table[i].buyPrice == 0) continue;
                ++goods;
                const char* name = al_getmessage(file, table[i].nameIndex);
                const char* text = al_getmessage(file, table[i].textIndex);
                ASSERT_NE(name, nullptr) << category << "," << i;
                ASSERT_NE(text, nullptr) << category << "," << i;
                EXPECT_GT(std::strlen(name), 1u) << category << "," << i;
                EXPECT_GT(std::strlen(text), 1u) << category << "," << i;
                EXPECT_TRUE(numbers.insert(table[i].nameIndex).second) << category << "," << i;
                EXPECT_TRUE(numbers.insert(table[i].textIndex).second) << category << "," << i;
                EXPECT_TRUE(names.insert(name).second) << name << " " << language;
            }
        }
        EXPECT_GE(goods, 51) << language;
        al_freemessagefile(file);
    }
}

// A good's colour word names the tint it is drawn in: a shell hat (category 9 from index 16) and an egg are
// drawn in colour kind index - 16 and index, kinds 1 to 13 in tints 1 to 13, 28 to 40 the spotted overlay
// in tint kind - 27.
TEST(GardenGlyphs, GoodsAreNamedAfterTheTintTheyAreDrawnIn) {
    struct Case {
        int32_t category, index;
        const char* name;
        int32_t tint;
        uint32_t argb;
    };
    const Case cases[] = {
        {9, 17, "Yellow Shell", 1, 0xFFFFFF00u},    {9, 25, "Red Shell", 9, 0xFFFF0000u},
        {9, 22, "Blue Shell", 6, 0xFF3C46FFu},      {1, 2, "White Egg", 2, 0xFFFFFFFFu},
        {1, 29, "Jewel White Egg", 2, 0xFFFFFFFFu}, {1, 27, "Jewel Egg", 0, 0u},
    };
    PomiMessageFile* file = al_loadmessagefilelang("PomiZR_Message_Item", 1);
    ASSERT_NE(file, nullptr);
    for (const Case& c : cases) {
        int32_t n = 0;
        const ItemEntry* table = GardenItemTable(c.category, &n);
        ASSERT_LT(c.index, n);
        const char* name = al_getmessage(file, table[c.index].nameIndex);
        ASSERT_NE(name, nullptr) << c.name;
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(al_tintcolour(c.tint), c.argb) << c.name;
    }
    al_freemessagefile(file);
}

} // namespace
