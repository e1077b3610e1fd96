/*
 * Checks the garden's text from stored bytes to a window on the screen. A message file is built in
 * memory and parsed first, because the parser supplies the count that message lookup and escape
 * expansion use. Text is then decoded to codes, laid out as glyphs, and given cells in a cache
 * shared by the whole process, which the fixtures clear before each of their tests. Windows sit on
 * top: text and waits join a command queue, and repeated updates work it off frame by frame,
 * reading the pad where a wait asks for it.
 */
#include "garden/message.h"
#include "garden/text.h"
#include "garden/window.h"

#include "gardenfixture.h"
#include "pad.h"

#include <cstring>

namespace {

// Each offset is stored high byte first, so 16 becomes 00 00 00 10. Offsets count from the start
// of the file and not of the body: with n table entries, end marker included, the body starts at 4
// * n.
std::vector<uint8_t> MessageFile(const std::vector<uint32_t>& offsets, const std::string& body) {
    std::vector<uint8_t> bytes;
    for (uint32_t o : offsets)
        for (int s = 24; s >= 0; s -= 8)
            bytes.push_back(static_cast<uint8_t>(o >> s));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(GardenMessages, TheOffsetTableIsCheckedAgainstTheFile) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t count;
    };
    const std::string hello("\0\0\0\0Hi\0", 7);
    // In the first case two entries take 8 bytes and the x filler takes bytes 8 to 15, so offset
    // 16 lands on "Hello". A bad table gives -1, while a table holding just the end marker is
    // valid and gives 0.
    const Case cases[] = {
        {"one message at 16", MessageFile({16, 0xFFFFFFFF}, std::string(8, 'x') + "Hello" + '\0'), 1},
        {"no end marker", MessageFile({8}, "ab"), -1},
        {"an offset past the end", MessageFile({400, 0xFFFFFFFF}, "ab"), -1},
        {"a message without its 0", MessageFile({8, 0xFFFFFFFF}, "abc"), -1},
        {"empty", {}, -1},
        {"only the marker", MessageFile({0xFFFFFFFF}, ""), 0},
    };
    for (const Case& c : cases) {
        // The cases are const, so the parser gets a writable copy.
        std::vector<uint8_t> bytes = c.bytes;
        EXPECT_EQ(al_parsemessagefile(bytes.data(), bytes.size()), c.count) << c.what;
    }
    std::vector<uint8_t> bytes = MessageFile({16, 0xFFFFFFFF}, std::string(8, 'x') + "Hello" + '\0');
    PomiMessageFile file{bytes.data(), static_cast<uint32_t>(bytes.size()),
                         al_parsemessagefile(bytes.data(), bytes.size())};
    EXPECT_STREQ(al_getmessage(&file, 0), "Hello");
    // The count is 1, so index 1 is the first one out of range and yields null.
    EXPECT_EQ(al_getmessage(&file, 1), nullptr);
    (void)hello;
}

TEST(GardenMessages, EscapesInsertOtherMessagesBoundedInDepthAndSize) {
    // Message 18 is "xy"; message 0 refers to itself.
    std::vector<uint32_t> offsets(20);
    std::string body;
    // Twenty offsets and the end marker take 84 bytes. Message 0 starts there and fills five bytes
    // with its 0, so message 1 starts at 89.
    const uint32_t table = 4 * 21;
    for (int i = 0; i < 20; ++i) {
        offsets[i] = table + static_cast<uint32_t>(body.size());
        // The literal is split after \x05 because a hex escape takes in every hex digit that
        // follows it; "\x0500" would be read as one character.
        body += i == 18  ? std::string("xy")
                : i == 0 ? std::string("L\x05"
                                       "00")
                         : std::string("m");
        body += '\0';
    }
    offsets.push_back(0xFFFFFFFF);
    std::vector<uint8_t> bytes = MessageFile(offsets, body);
    PomiMessageFile file{bytes.data(), static_cast<uint32_t>(bytes.size()),
                         al_parsemessagefile(bytes.data(), bytes.size())};
    ASSERT_EQ(file.count, 20);
    char out[64];
    // The two digits after the 05 byte are hexadecimal: 12 means message 18. The result is the
    // length without the closing 0, here A, x, y and B.
    EXPECT_EQ(al_expandmessage(out, sizeof out,
                               "A\x05"
                               "12B",
                               &file),
              4);
    EXPECT_STREQ(out, "AxyB");
    EXPECT_EQ(al_expandmessage(out, sizeof out,
                               "\x05"
                               "00",
                               &file),
              4); // four insertions deep, then cut
    EXPECT_STREQ(out, "LLLL");
    EXPECT_EQ(al_expandmessage(out, sizeof out,
                               "a\x05"
                               "9",
                               &file),
              1); // a cut escape inserts nothing
    char small[4];
    // A buffer of four holds three letters and the closing 0; the rest of the text is dropped.
    EXPECT_EQ(al_expandmessage(small, sizeof small, "abcdef", &file), 3);
    EXPECT_STREQ(small, "abc");
}

TEST(GardenMessages, TheLanguagePicksTheFileLetter) {
    const struct {
        int32_t language;
        const char* name;
    } cases[] = {{0, "PomiZR_Message_System_j.bin"},
                 {1, "PomiZR_Message_System_e.bin"},
                 {4, "PomiZR_Message_System_g.bin"},
                 {5, "PomiZR_Message_System_e.bin"}};
    // Languages 0, 1 and 4 have letters of their own here, while 5 gets the same e as 1.
    for (const auto& c : cases) {
        char name[64];
        al_messagefilename(name, sizeof name, "PomiZR_Message_System", c.language);
        EXPECT_STREQ(name, c.name);
    }
}

TEST(GardenText, ButtonLettersInsideTheMarkersAreSwapped) {
    uint16_t codes[16];
    int32_t n = al_decodetext(codes, "-(A)-", 0);
    // The codes are changed in place and the count stays 5: the hyphens and brackets around the
    // letter become 0xFF00 and A becomes S. Without the hyphens, as in the second text, brackets
    // and letter stay as they are.
    al_fixbuttonletters(codes, n);
    const uint16_t expected[] = {0xFF00, 0xFF00, 'S', 0xFF00, 0xFF00};
    ASSERT_EQ(n, 5);
    EXPECT_EQ(std::memcmp(codes, expected, sizeof expected), 0);
    n = al_decodetext(codes, "A(B)X", 0);
    al_fixbuttonletters(codes, n);
    const uint16_t unchanged[] = {'A', '(', 'B', ')', 'X'};
    EXPECT_EQ(std::memcmp(codes, unchanged, sizeof unchanged), 0);
    // Two-byte mode: a lead byte before the terminator does not swallow it.
    EXPECT_EQ(al_decodetext(codes, "\x0e\x82\xa0\x82", 0), 1);
    // The bytes 82 and A0 join into one code, high byte first; the lone 82 behind them adds none.
    EXPECT_EQ(codes[0], 0x82A0);
}

// Starts each test with an empty glyph cache and fixed spacing, since cell numbers and glyph
// positions depend on both.
class GardenTextTest : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_clearglyphcache();
        al_settextspacing(2, 2, 8);
    }
};

TEST_F(GardenTextTest, WordsWrapAtTheLimitAndSpacesAloneMakeNoGlyph) {
    PomiText text{};
    al_settext(&text, "    ", 0, 100);
    EXPECT_EQ(text.count, 0);
    // Spaces alone still take up one line, 24 high.
    EXPECT_EQ(text.height, 24);
    al_freetext(&text);
    // "AB CDEFGHIJ" at limit 60: the long word moves to a new line at the space, then breaks where it
    // reaches the limit.
    al_settext(&text, "AB CDEFGHIJ", 0, 60);
    // Ten letters give ten glyphs, as the space makes none; that is why index 2 is C. Its y of 26
    // is the line height of 24 plus a spacing of 2.
    ASSERT_EQ(text.count, 10);
    EXPECT_EQ(text.glyphs[2].y, 26); // C starts the second line
    EXPECT_EQ(text.glyphs[2].x, 0);
    int32_t lines = 1;
    for (int i = 1; i < text.count; ++i)
        if (text.glyphs[i].y != text.glyphs[i - 1].y) ++lines;
    EXPECT_GE(lines, 3);
    // A glyph may end up to 14 beyond the limit, which puts the furthest right edge at 74.
    for (int i = 0; i < text.count; ++i)
        EXPECT_LE(text.glyphs[i].x + al_glyphwidth(text.glyphs[i].cell), 60 + 14);
    al_freetext(&text);
}

TEST_F(GardenTextTest, The211thGlyphEmptiesTheUnusedCells) {
    for (int32_t i = 0; i < kGlyphCellCount; ++i)
        ASSERT_EQ(al_glyphcell(static_cast<uint16_t>(0x8200 + i)), i);
    // Cell 5 is in use; every other cell is free to go.
    EXPECT_EQ(al_useglyph(0x8205), 5);
    // No cell is empty any more, so the new code first clears those not in use and then takes cell
    // 0. Cell 5 keeps its code, and cell 1 reads 0.
    EXPECT_EQ(al_glyphcell(0x9000), 0);
    EXPECT_EQ(al_glyphcode(5), 0x8205);
    EXPECT_EQ(al_glyphcode(1), 0);
    // Cell 5 is already in use, so this loop asks for one code more than the other cells can hold,
    // and its results are not checked. Afterwards every cell is in use, nothing can be cleared,
    // and a new code gets -1.
    for (int32_t i = 0; i < kGlyphCellCount; ++i)
        al_useglyph(static_cast<uint16_t>(0x8300 + i));
    EXPECT_EQ(al_useglyph(0x9999), -1);
}

// The pad record is global, so it is cleared before each test. The window is freed before the base
// fixture is torn down.
class GardenWindowTest : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_clearglyphcache();
        al_settextspacing(2, 2, 8);
        ASSERT_EQ(al_win_init(&win_), 1);
        al_win_setsize(&win_, 400, 100);
        PortPads[0] = PadRecord{};
    }
    void TearDown() override {
        al_freemessagewindow(&win_);
        GardenFixture::TearDown();
    }
    PomiWindow win_{};
};

TEST_F(GardenWindowTest, ThreeLinesFitAHundredHighWindowAndTheFourthScrollsFirst) {
    for (int i = 0; i < 4; ++i)
        al_win_addtext(&win_, "ABC", 0);
    // A line needs three updates. Three lines of 26 make 78; a fourth text, 24 high, would end at
    // 102, past the window's 100, so one update goes to scrolling by 2 while the frame counter
    // stays at 0.
    for (int line = 0; line < 3; ++line)
        for (int frame = 0; frame < 3; ++frame)
            al_win_update(&win_);
    EXPECT_EQ(win_.lineCount, 3);
    EXPECT_FLOAT_EQ(win_.contentHeight, 78);
    EXPECT_FLOAT_EQ(win_.scroll, 0);
    al_win_update(&win_);
    EXPECT_FLOAT_EQ(win_.scroll, 2);
    EXPECT_EQ(win_.frameCounter, 0);
    for (int frame = 0; frame < 3; ++frame)
        al_win_update(&win_);
    EXPECT_EQ(win_.lineCount, 4);
    EXPECT_EQ(al_win_hascommands(&win_), 0);
}

TEST_F(GardenWindowTest, AWaitEndsOnANewlyPressedButtonOfItsMaskOnly) {
    al_win_waitnext(&win_);
    // Held buttons alone do not end the wait, however long they stay down; the pressed field must
    // change. Meanwhile the frame counter wraps at 40, so 45 updates leave 5.
    PortPads[0].held = 0x40E;
    for (int i = 0; i < 45; ++i)
        al_win_update(&win_);
    EXPECT_EQ(al_win_hascommands(&win_), 1);
    EXPECT_EQ(win_.frameCounter, 45 % 40);
    PortPads[0].pressed = 0x10; // up is not in the mask
    al_win_update(&win_);
    EXPECT_EQ(al_win_hascommands(&win_), 1);
    PortPads[0].pressed = 0x400;
    al_win_update(&win_);
    EXPECT_EQ(al_win_hascommands(&win_), 0);
}

TEST_F(GardenWindowTest, TheQueueRefusesA33rdCommand) {
    for (int i = 0; i < kWindowCommandMax; ++i)
        ASSERT_EQ(al_win_addcommand(&win_, kWindowCommandShow), 1);
    EXPECT_EQ(al_win_addcommand(&win_, kWindowCommandHide), 0);
    // Adding text to a full queue leaves the count as it was, so the text is dropped.
    al_win_addtext(&win_, "lost", 0);
    EXPECT_EQ(win_.commandCount, kWindowCommandMax);
}

TEST_F(GardenWindowTest, ShrinkToFitHalvesAScaleForATextTwiceTheWidth) {
    al_win_setsize(&win_, 0, 100);
    PomiText probe{};
    // Measures the text with a limit too wide to wrap it. The window is then made half that width,
    // so the shrink factor must be 0.5; it is read before any update, so it is fixed when the text
    // is queued.
    al_settext(&probe, "ABCDEFGH", 0, 9999);
    al_win_setsize(&win_, static_cast<float>(probe.width) / 2, 100);
    al_freetext(&probe);
    al_win_addtextex(&win_, "ABCDEFGH", 0, 0, 0, 1, 1, kWindowTextShrink | kWindowTextSquare);
    EXPECT_FLOAT_EQ(win_.commands[0].scaleX, 0.5f);
    EXPECT_FLOAT_EQ(win_.commands[0].scaleY, 0.5f);
}

TEST_F(GardenWindowTest, AnOpenSlotKeepsItsRectangle) {
    al_startwindows();
    al_openwindow(1, 10, 20, 300, 200);
    // The slot is already open, so this call changes nothing. The first call's x of 10 became 26
    // and its height of 200 became 160; taking over the second rectangle would give 66 and 60.
    al_openwindow(1, 50, 50, 100, 100);
    ASSERT_NE(al_getwindow(1), nullptr);
    EXPECT_FLOAT_EQ(al_getwindow(1)->x, 26);
    EXPECT_FLOAT_EQ(al_getwindow(1)->height, 160);
    al_stopwindows();
    EXPECT_EQ(al_getwindow(1), nullptr);
}

} // namespace
