// Message windows: texture sizes, text layout with the fonts, lead bytes, wrapping, short fonts, the
// close and display queues and the message sequence's timing.
#include "Advertise/msgwindow.h"

#include "coopthread.h"
#include "gameheap.h"
#include "host/fileio.h"
#include "orv/AppMain.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks message layout to the pixel by loading fonts whose glyph widths are known. TestFont
// builds matching measuring and drawing images, the fixture installs them, and the tests write
// text into a window and compare its pen position or the pixels in its buffer. Language, subtitle
// option and both queues are global, so the fixture resets them. The last test runs the message
// sequence on its cooperative thread and counts one frame for each switch.
constexpr size_t kConsoleGlyph = 88;
// 24 by 24 pixels of 16 bits, 1152 bytes for each glyph.
constexpr size_t kDrawGlyph = 24 * 24 * 2;

// A font pair where code c is `widths[c]` pixels wide (row 0 inked up to that width) and draws a
// full-height bar of pixel value 0xF000 | c over those columns.
struct TestFont {
    // Starts with a 16-byte header, then 88 bytes for each code. The zero fill leaves codes that
    // are never set without ink, and so measured as spaces.
    std::vector<uint8_t> console1 = std::vector<uint8_t>(16 + kConsoleGlyph * 256);
    std::vector<uint8_t> draw1 = std::vector<uint8_t>(kDrawGlyph * 256);

    // The width may be at most 24, as a row has three bytes, and the code must stay below 256.
    void SetGlyph(int code, int width) {
        uint8_t* ink = console1.data() + 16 + kConsoleGlyph * code;
        // The leftmost pixel is the top bit: width 10 gives the bytes FF C0.
        for (int x = 0; x < width; ++x)
            ink[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        uint8_t* pixels = draw1.data() + kDrawGlyph * code;
        for (int r = 0; r < 24; ++r)
            for (int x = 0; x < width; ++x) {
                // Low byte first, so 'A' becomes pixel 0xF041. The value is never 0, which lets
                // FirstInk find it, and it tells which glyph was drawn.
                pixels[(r * 24 + x) * 2] = static_cast<uint8_t>(code);
                pixels[(r * 24 + x) * 2 + 1] = 0xF0;
            }
    }
    // With twoByte set, the two-byte measuring font has one blank glyph and there is still no
    // two-byte drawing font, so such codes can be laid out but not drawn.
    void Install(bool twoByte) const {
        static const uint8_t kTwoByteConsole[16 + kConsoleGlyph] = {};
        LoadMessageFontImages(console1.data(), console1.size(), twoByte ? kTwoByteConsole : nullptr,
                              twoByte ? sizeof kTwoByteConsole : 0, draw1.data(), draw1.size(), nullptr, 0);
    }
};

class MessageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        CoopThreadInit();
        GetScreenSettings().language = 1;
        SubtitleOption = 1;
        PlayerPads[0] = PadRecord{};
        // The font is gone when SetUp returns while the tests go on using its glyphs, so they
        // depend on the loader keeping its own copy.
        TestFont font;
        font.SetGlyph('A', 10);
        font.SetGlyph('B', 10);
        font.SetGlyph('C', 6);
        font.SetGlyph(0xE9, 9);
        font.Install(true);
        // A null window empties the display queue, so nothing queued by an earlier test takes up
        // one of its few places.
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    void TearDown() override {
        GetScreenSettings().language = 1;
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    // The first column of row `row` holding a pixel, or -1.
    static int FirstInk(const MessageWindow& w, int row) {
        for (int x = 0; x < w.textureWidth; ++x)
            if (w.buffer[row * w.textureWidth + x] != 0) return x;
        return -1;
    }
    // Room for the largest texture, 1024 by 512 at two bytes a pixel, plus 32 bytes so that the
    // start can be moved up to a 32-byte boundary.
    std::vector<uint8_t> area = std::vector<uint8_t>(1024 * 512 * 2 + 32);
};

TEST_F(MessageWindowTest, TextureSizesFollowTheTextArea) {
    struct Case {
        bool alloc;
        int width, height, textureWidth, textureHeight;
    };
    // Sizes go up to the next power of two, at least 8 and at most 1024 by 512: 500 becomes 512,
    // 52 becomes 64 and 3 becomes 8, while 1500 by 600 is cut to the maximum.
    const Case kCases[] = {{false, 500, 52, 512, 64},    {false, 1500, 600, 1024, 512},
                           {false, 3, 1, 8, 8},          {true, 432, 144, 512, 256},
                           {true, 1100, 700, 1024, 512}, {true, 1300, 800, 1024, 512}};
    for (const Case& c : kCases) {
        MessageWindow w;
        if (c.alloc)
            MSGC_SetupWindowAlloc(&w, 0, 0, c.width, c.height, 0xD0000100u);
        else
            MSGC_SetupWindow(&w, 0, 0, c.width, c.height, 0xD0000100u, area.data());
        EXPECT_EQ(w.textureWidth, c.textureWidth) << c.width;
        EXPECT_EQ(w.textureHeight, c.textureHeight) << c.height;
        EXPECT_NE(w.buffer, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(w.buffer) % 32, 0u);
        EXPECT_EQ(w.charSpacing, 2);
        EXPECT_EQ(w.lineSpacing, 4);
        EXPECT_EQ(w.textColour, 0xFFFFFFFFu);
        if (c.alloc) {
            EXPECT_GE(w.bufferWidth, 256);
            // Only the windows that allocated their own buffer are released; the others draw into
            // the fixture's area.
            MSGC_Release(&w);
            EXPECT_EQ(w.buffer, nullptr);
        }
    }
}

TEST_F(MessageWindowTest, GlyphWidthsComeFromTheRightmostInk) {
    struct Case {
        int inked, width;
    };
    for (const Case& c : {Case{0, 12}, Case{3, 3}, Case{8, 8}, Case{9, 9}, Case{17, 17}, Case{24, 24}}) {
        uint8_t glyph[72] = {};
        // A single pixel in row 5 is enough, since the width follows its column and not the amount
        // of ink. For 17 it is column 16, the top bit of the row's third byte. A glyph with no ink
        // counts as 12.
        if (c.inked > 0) glyph[5 * 3 + (c.inked - 1) / 8] = static_cast<uint8_t>(0x80 >> ((c.inked - 1) % 8));
        EXPECT_EQ(MeasureGlyphWidth(glyph), c.width) << c.inked;
    }
    // The advance is the measured width plus 1, so 10 gives 11. Two-byte codes take a fixed 24.
    EXPECT_EQ(GetGlyphAdvance('A'), 11);
    EXPECT_EQ(GetGlyphAdvance(0x8140), 24);
}

TEST_F(MessageWindowTest, CentringByLineAndByBlock) {
    // "AB" is (11 + 2) + 11 = 24 wide, "C" 7: by line they start at 238 and 246, as a block both at 238.
    struct Case {
        const char* text;
        int firstLine, secondLine;
    };
    // The literals are split after the control byte because A, B and C are hex digits and would
    // otherwise be read as part of the escape. The starts come from (500 - 24) / 2 = 238 and (500
    // - 7) / 2 = 246, rounded down.
    for (const Case& c : {Case{"\x09"
                               "AB\nC",
                               238, 246},
                          Case{"\x07"
                               "AB\nC",
                               238, 238}}) {
        MessageWindow w;
        MSGC_SetupWindow(&w, 0, 0, 500, 52, 0xD0000100u, area.data());
        MSGC_PutString(&w, c.text);
        EXPECT_EQ(FirstInk(w, 0), c.firstLine);
        EXPECT_EQ(FirstInk(w, 28), c.secondLine) << "the second line is 24 + 4 pixels down";
        EXPECT_EQ(w.buffer[28 * w.textureWidth + c.secondLine], 0xF000 | 'C');
    }
}

TEST_F(MessageWindowTest, LeadBytesDependOnTheLanguage) {
    struct Case {
        int language;
        int penX;
    };
    // French: 0xE9 and 'A' are two codes (10 + 2 and 11 + 2); Japanese and English join them (24 + 2).
    for (const Case& c : {Case{2, 25}, Case{3, 25}, Case{0, 26}, Case{1, 26}}) {
        GetScreenSettings().language = c.language;
        MessageWindow w;
        MSGC_SetupWindow(&w, 0, 0, 500, 52, 0xD0000100u, area.data());
        MSGC_PutString(&w, "\xE9"
                           "A");
        EXPECT_EQ(w.penX, c.penX) << c.language;
    }
    // A lead byte at the end of the text ends it without reading past.
    MessageWindow w;
    // The loop ended with language 1, where 0xE9 is a lead byte. With no second byte it adds
    // nothing, so the pen stays at 11 + 2 = 13.
    MSGC_SetupWindow(&w, 0, 0, 500, 52, 0xD0000100u, area.data());
    MSGC_PutString(&w, "A\xE9");
    EXPECT_EQ(w.penX, 13);
}

TEST_F(MessageWindowTest, LongLinesWrapAtTheTextureEdge) {
    MessageWindow w;
    MSGC_SetupWindow(&w, 0, 0, 100, 52, 0xD0000100u, area.data()); // texture 128 wide
    // Each 'A' moves the pen by 11 + 2 = 13, so nine reach 117, already past the text area's 100.
    // The tenth goes to the next line, 24 + 4 = 28 pixels down.
    for (int i = 0; i < 9; ++i)
        MSGC_PutChar(&w, 'A');
    EXPECT_EQ(w.penY, 0) << "the text area's width does not wrap";
    EXPECT_EQ(w.penX, 117);
    MSGC_PutChar(&w, 'A');
    EXPECT_EQ(w.penY, 28);
    EXPECT_EQ(FirstInk(w, 28), 0);
}

TEST_F(MessageWindowTest, GlyphsAboveTheTopDrawOnlyTheirLowerRows) {
    MessageWindow w;
    MSGC_SetupWindow(&w, 0, 0, 100, 52, 0xD0000100u, area.data());
    // Rows 0 to 9 of the glyph fall above the buffer and must be skipped, not written before its
    // start. Rows 10 to 23 land on rows 0 to 13, so row 14 is empty.
    w.penY = -10;
    MSGC_PutChar(&w, 'A');
    EXPECT_EQ(FirstInk(w, 13), 0);
    EXPECT_EQ(FirstInk(w, 14), -1);
}

TEST_F(MessageWindowTest, AShortFontMeasuresMissingGlyphsAsSpacesAndDrawsNothing) {
    TestFont font;
    font.SetGlyph('A', 10);
    // Only codes 0-65 of the console font and 0-64 of the drawing font are in the files.
    LoadMessageFontImages(font.console1.data(), 16 + kConsoleGlyph * 66, nullptr, 0, font.draw1.data(),
                          kDrawGlyph * 65, nullptr, 0);
    // Code 65 is the last glyph in the measuring font but just past the end of the drawing font,
    // so 'A' has a width and no pixels.
    EXPECT_EQ(GetGlyphAdvance('A'), 11);
    EXPECT_EQ(GetGlyphAdvance('Z'), 13);
    EXPECT_EQ(GetGlyphPixels('A'), nullptr);
    MessageWindow w;
    MSGC_SetupWindow(&w, 0, 0, 100, 52, 0xD0000100u, area.data());
    MSGC_PutString(&w, "AZ\x82\xA0");
    EXPECT_EQ(FirstInk(w, 0), -1);
    // 'A' takes 11 + 2, the missing 'Z' takes 12 + 1 + 2 as a space, and the two-byte code takes
    // 24 + 2.
    EXPECT_EQ(w.penX, 13 + 15 + 26);
}

// The fonts the build writes into the data folder: kana, katakana and kanji of the Japanese texts draw;
// the ideographic space and a trail byte that is no code stay empty.
TEST_F(MessageWindowTest, TheShippedTwoByteFontDrawsKanaAndKanji) {
    // This replaces the made-up fonts from SetUp with the real files.
    LoadMessageFonts();
    GetScreenSettings().language = 0;
    // Returns -1 for a glyph that is not in the file and 0 for one that is there but empty, so the
    // cases below can tell the two apart.
    const auto inked = [](uint32_t code) {
        const uint8_t* pixels = GetGlyphPixels(code);
        if (pixels == nullptr) return -1;
        int n = 0;
        // Starting at 1 reads the high byte of each pixel; a pixel counts when its top four bits
        // are not all zero.
        for (size_t i = 1; i < kDrawGlyph; i += 2)
            n += (pixels[i] >> 4) != 0 ? 1 : 0;
        return n;
    };
    const struct {
        uint32_t code;
        bool ink;
    } cases[] = {{0x82A0, true}, {0x8341, true}, {0x88A0, true}, {0xEAA4, true}, {0x8140, false}};
    for (const auto& c : cases) {
        const int n = inked(c.code);
        ASSERT_GE(n, 0) << std::hex << c.code << ": the glyph is in the file";
        EXPECT_EQ(n > 20, c.ink) << std::hex << c.code;
    }
    EXPECT_EQ(GetGlyphAdvance(0x82A0), 24);
    MessageWindow w;
    MSGC_SetupWindow(&w, 0, 0, 100, 52, 0xD0000100u, area.data());
    MSGC_PutString(&w, "\x82\xA0");
    EXPECT_GE(FirstInk(w, 12), 0) << "the kana reaches the window";
    // Glyphs read one at a time from the file are the file's bytes; past its last glyph there is none.
    std::vector<uint8_t> whole;
    ASSERT_EQ(host::ReadFileBytes("SYSTEM\\ORV_fontdata0.bin", whole, 32u << 20), host::ReadResult::kOk);
    const size_t glyphs = whole.size() / kDrawGlyph;
    ASSERT_GT(glyphs, 188u);
    // Turns a glyph index into its code. Each lead byte has 188 trail bytes from 0x40 up, leaving
    // out 0x7F: index 0x3E is 0x817E, 0x3F is 0x8180 and 188 is 0x8240.
    const auto codeOf = [](size_t index) {
        const auto trail = static_cast<uint32_t>(index % 188);
        return static_cast<uint32_t>((0x81 + index / 188) << 8) |
               (trail < 0x3F ? trail + 0x40 : trail + 0x41);
    };
    // The first and last glyph, and the two on either side of the skipped trail byte, where an
    // index could slip by one.
    for (size_t index : {size_t{0}, size_t{0x3E}, size_t{0x3F}, glyphs - 1}) {
        const uint8_t* pixels = GetGlyphPixels(codeOf(index));
        ASSERT_NE(pixels, nullptr) << index;
        EXPECT_EQ(std::memcmp(pixels, whole.data() + index * kDrawGlyph, kDrawGlyph), 0) << index;
        EXPECT_EQ(GetGlyphPixels(codeOf(index)), pixels) << "read once, then kept";
    }
    EXPECT_EQ(GetGlyphPixels(codeOf(glyphs)), nullptr);
}

TEST_F(MessageWindowTest, AFullCloseQueueReleasesAtOnce) {
    MessageWindow w;
    MSGC_SetupWindow(&w, 0, 0, 100, 52, 0xD0000100u, area.data());
    // The same window may be queued again and again; each call returns its place, 0 to 31, and the
    // 33rd call finds no room.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(MSGC_Close(&w), i);
    EXPECT_EQ(MSGC_Close(&w), -1);
    EXPECT_EQ(MSGC_PendingCloses(), 32);
    MSGC_ReleaseTextures();
    EXPECT_EQ(MSGC_PendingCloses(), 0);
}

TEST_F(MessageWindowTest, DisplayQueueHoldsFourAndSkipsHiddenSubtitles) {
    MessageWindow windows[6];
    windows[0].kind = kMessageSubtitle;
    SubtitleOption = 0;
    // The hidden subtitle is skipped, and of the five other windows the queue takes four.
    for (MessageWindow& w : windows)
        MSGC_Display(&w);
    EXPECT_EQ(MSGC_QueuedCount(), 4);
    MSGC_Display(nullptr);
    // Alone in an empty queue, the subtitle shows that the count of 4 above was not hiding it.
    MSGC_Display(&windows[0]);
    EXPECT_EQ(MSGC_QueuedCount(), 0);
    SubtitleOption = 1;
    MSGC_Display(&windows[0]);
    EXPECT_EQ(MSGC_QueuedCount(), 1);
}

// Runs the sequence from the main context, one switch a frame; the frames the thread yielded.
int SequenceFrames(uint32_t heldPress) {
    static const char* const kPages[] = {"AB", "C",
                                         "\x07"
                                         "A\nB",
                                         nullptr};
    StartMessageSequence(kPages);
    int switches = 0;
    // The limit of 2000 switches ends the loop if the sequence never finishes.
    while (IsMessageSequenceRunning() != 0 && switches < 2000) {
        PlayerPads[0].pressed = heldPress;
        // The display queue has only four places and nothing here draws it, so it is emptied
        // before each turn of the thread.
        MSGC_Display(nullptr);
        CoopThreadSwitch();
        ++switches;
    }
    // The last switch only lets the thread finish.
    return switches - 1;
}

TEST_F(MessageWindowTest, ThreePagesTake441FramesAndCancelShortensTheWaits) {
    // Three pages of 147 frames make 441. With the cancel button pressed on every frame each page
    // loses 119 of them, leaving 28 a page, 84 in all.
    EXPECT_EQ(SequenceFrames(0), 441);
    EXPECT_EQ(MSGC_PendingCloses(), 1) << "the subtitle window closed";
    EXPECT_EQ(SequenceFrames(0x2), 441 - 3 * 119);
}

} // namespace
