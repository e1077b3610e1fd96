// The glyph description format, the byte transform, the text queue and the fonts the build makes.
#include "renderer_fixture.h"

#include "render/font.h"
#include "render/quads.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace rendertest {
namespace {

// No terminating zero is added: the parser is given the length, and an empty string gives no
// bytes.
std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

const uint16_t* U(const char16_t* s) {
    return reinterpret_cast<const uint16_t*>(s);
}

// Writes the byte order mark first, then each unit in that order: U+0416 becomes 04 16 in
// big-endian text and 16 04 in little-endian.
std::vector<uint8_t> Utf16(const std::u16string& s, bool bigEndian) {
    std::vector<uint8_t> out =
        bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
    for (char16_t c : s) {
        const uint8_t lo = uint8_t(c), hi = uint8_t(c >> 8);
        if (bigEndian)
            out.insert(out.end(), {hi, lo});
        else
            out.insert(out.end(), {lo, hi});
    }
    return out;
}

std::vector<uint32_t> Codes(const std::vector<GlyphDesc>& glyphs) {
    std::vector<uint32_t> codes;
    for (const GlyphDesc& g : glyphs)
        codes.push_back(g.code);
    return codes;
}

TEST(GlyphDescription, TokensGroupInFivesAndNeedAClosingSeparator) {
    struct Case {
        const char* text;
        std::vector<uint32_t> codes;
    };
    // A glyph is five tokens: its character and four numbers. A token counts only once a separator
    // follows it, so in the first case the 4 stays open and the group has just four tokens; the
    // trailing space after the 8 is enough to close B.
    const Case cases[] = {
        {"A 1 2 3 4", {}}, // the last token is never closed
        {"A 1 2 3 4\n", {'A'}},
        {"A 1 2 3 4\r\nB 5 6 7 8 ", {'A', 'B'}},
        {"A\n\n  1\r\r2 3\n4\n", {'A'}},   // runs of separators count once; lines do not matter
        {"Abc 1 2 3 4\nB 1 2 3\n", {'A'}}, // only the first character counts; an open group is dropped
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = Bytes(c.text);
        EXPECT_EQ(Codes(ParseGlyphDescription(b.data(), b.size())), c.codes) << c.text;
    }
}

TEST(GlyphDescription, NumbersAreLeadingDigitsOfAtMostSevenCharacters) {
    // Traced by token: x is the character, 12ab stops at the letters and gives 12, cd has no
    // leading digit and gives 0, and 0042 is read as decimal 42, not octal.
    std::vector<uint8_t> b = Bytes("x 12ab cd 123456789 0042\n");
    std::vector<GlyphDesc> g = ParseGlyphDescription(b.data(), b.size());
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].x, 12);
    EXPECT_EQ(g[0].y, 0);
    EXPECT_EQ(g[0].width, 1234567); // cut to seven characters
    EXPECT_EQ(g[0].height, 42);
}

TEST(GlyphDescription, SixteenBitTextInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        std::vector<uint8_t> b = Utf16(u"\u00e9 1 2 3 4\n\u0416 5 6 7 8\n", bigEndian);
        std::vector<GlyphDesc> g = ParseGlyphDescription(b.data(), b.size());
        EXPECT_EQ(Codes(g), (std::vector<uint32_t>{0xE9, 0x416})) << bigEndian;
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[1].height, 8);
    }
    // After the mark come one whole unit, the A, and half of a second one; a reader that ran on
    // would go past the end of the array.
    const uint8_t odd[] = {0xFF, 0xFE, 'A', 0, '\n'}; // a trailing half unit is ignored
    EXPECT_TRUE(ParseGlyphDescription(odd, sizeof odd).empty());
}

TEST(GlyphDescription, TheByteTransformUndoesItself) {
    uint8_t all[256], copy[256];
    for (int i = 0; i < 256; ++i)
        all[i] = copy[i] = uint8_t(i);
    // Every byte value stands at the offset equal to itself. The first comparison rules out a
    // transform that does nothing, which would also pass the second.
    UnscrambleFileBytes(all, sizeof all);
    EXPECT_NE(std::memcmp(all, copy, sizeof all), 0);
    UnscrambleFileBytes(all, sizeof all);
    EXPECT_EQ(std::memcmp(all, copy, sizeof all), 0);
}

TEST_F(RendererTest, TheBuiltFontsShareOneFaceAcrossTwoPages) {
    renderer_->LoadFonts();
    FontSet* fonts = GetFontSet();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->PagesUsed(), 2);
    const FontKey ascii{"ASCII", 0, 0};
    GlyphRecord* a = fonts->FindGlyph('A', ascii);
    GlyphRecord* e = fonts->FindGlyph(0xE9, ascii);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(e, nullptr);
    // One key finds both characters although they lie on different pages, so callers need not know
    // the page.
    EXPECT_NE(a->page, e->page);
    EXPECT_GT(a->width, 0);
    EXPECT_LT(a->leftU, a->rightU);
    // A space has no glyph record; measuring and drawing use the dash's width for it.
    EXPECT_EQ(fonts->FindGlyph(' ', ascii), nullptr);
    EXPECT_EQ(fonts->FindGlyph('A', FontKey{"other", 0, 0}), nullptr);
}

// A description that holds no glyph (a damaged file) is said once, naming it; its page then draws no text.
TEST_F(RendererTest, ADescriptionWithoutGlyphsIsNamedOnce) {
    namespace fs = std::filesystem;
    // The fonts are read by paths relative to the working directory, so the test moves into a
    // directory of its own and must come back.
    const fs::path old = fs::current_path();
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/brakmoor-font-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "Font");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // LoadFonts reads them.
    std::ofstream(dir / "Font/ASCII.bin", std::ios::binary) << "damaged: no glyph here";
    fs::copy_file(old / "Font/EASCII.bin", dir / "Font/EASCII.bin");
    fs::current_path(dir);
    testing::internal::CaptureStderr();
    renderer_->LoadFonts();
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the checks, so a failed assertion can't leave later tests in a directory
    // that has been removed.
    fs::current_path(old);
    fs::remove_all(dir);
    size_t said = 0;
    // The name is also the tail of EASCII.bin, so a match preceded by E is not counted; testing
    // for position 0 first keeps log[at - 1] inside the string.
    for (size_t at = log.find("ASCII.bin"); at != std::string::npos; at = log.find("ASCII.bin", at + 1))
        said += at == 0 || log[at - 1] != 'E' ? 1 : 0;
    EXPECT_EQ(said, 1u) << log;
    EXPECT_NE(log.find("Font/ASCII.bin describes no glyph"), std::string::npos) << log;
    ASSERT_NE(GetFontSet(), nullptr);
    EXPECT_EQ(GetFontSet()->FindGlyph('A', FontKey{"ASCII", 0, 0}), nullptr) << "the page has no glyph";
    // Loads the intact fonts again from the restored directory in place of the damaged set.
    renderer_->LoadFonts();
}

TEST_F(RendererTest, MeasuringCountsSpacesAsDashesAndSkipsUnknownCharacters) {
    renderer_->LoadFonts();
    FontSet* fonts = GetFontSet();
    const FontKey ascii{"ASCII", 0, 0};
    // Widths come from the loaded font, so the expectations hold whatever its glyphs measure.
    const int32_t dash = fonts->FindGlyph('-', ascii)->width, a = fonts->FindGlyph('A', ascii)->width;
    int32_t w = -1, h = -1;
    fonts->MeasureString(U(u"A A\u4e00"), ascii, &w, &h);
    EXPECT_EQ(w, 2 * a + dash);
    EXPECT_EQ(h, fonts->FindGlyph('A', ascii)->height);
    // An empty string must write zeros over the results of the call before, not leave them
    // standing.
    MeasureText(U(u""), &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    MeasureText(U(u"A"), &w, &h);
    // MeasureText gives screen pixels, scaled and cut to a whole number, while MeasureString above
    // gives unscaled glyph widths.
    EXPECT_EQ(w, int32_t(float(a) * ScreenScaleX()));
}

TEST_F(RendererTest, AStringThatDoesNotFitTheFramesBufferIsDroppedWhole) {
    renderer_->LoadFonts();
    // Together 1100 characters: the buffer takes the first 600 but not 500 more. A length still at
    // 600 shows that no part of the second string was queued.
    const std::u16string first(600, u'a'), second(500, u'b');
    DrawStringWNoZ(0, 0, reinterpret_cast<const uint16_t*>(first.c_str()), 0xFFFFFFFFu, 1.0f);
    DrawStringWNoZ(0, 0, reinterpret_cast<const uint16_t*>(second.c_str()), 0xFFFFFFFFu, 1.0f);
    EXPECT_EQ(QueuedTextLength(), 600);
    renderer_->BeginScene();
    renderer_->Draw2DPass();
    // The 2D pass empties the queue, so the next frame starts with the whole buffer.
    EXPECT_EQ(QueuedTextLength(), 0);
}

TEST_F(RendererTest, TextDrawsItsGlyphsAndSpacesAdvanceByTheDash) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    DisplaySetUp();
    const FontKey ascii{"ASCII", 0, 0};
    const float sx = ScreenScaleX();
    // Each width is scaled and cut to whole pixels by itself before the sums below, so the
    // positions add up in whole pixels.
    const auto dash = int32_t(float(GetFontSet()->FindGlyph('-', ascii)->width) * sx);
    const auto bar = int32_t(float(GetFontSet()->FindGlyph('|', ascii)->width) * sx);
    renderer_->BeginScene();
    // "|", an unknown character (no gap), a space (one dash), "|".
    DrawTextRun(100, 100, U(u"|\u4e00 |"), 0, 4, 0xFFFFFFFFu, 1.0f, 0.0f);
    uint32_t w = 0;
    const std::vector<uint32_t> px = TexturePixels(GetRendererState().sceneTarget, &w);
    // Looks down 60 rows from the text's top for a bright pixel. The text is white, so testing the
    // lowest byte alone is enough.
    auto columnLit = [&](int32_t x) {
        for (uint32_t y = 100; y < 160; ++y) {
            if ((px[size_t(y) * w + uint32_t(x)] & 0xFF) > 0x80) return true;
        }
        return false;
    };
    auto litIn = [&](int32_t from, int32_t to) {
        for (int32_t x = from; x < to; ++x) {
            if (columnLit(x)) return true;
        }
        return false;
    };
    EXPECT_TRUE(litIn(100, 100 + bar));
    // One column is left out at each end, so a glyph's edge pixels don't count as text in the gap.
    EXPECT_FALSE(litIn(100 + bar + 1, 100 + bar + dash - 1)) << "the gap is one dash wide";
    // The second bar starts one bar and one dash after 100; an advance for the unknown character
    // would move it further right.
    EXPECT_TRUE(litIn(100 + bar + dash, 100 + 2 * bar + dash));
}

} // namespace
} // namespace rendertest
