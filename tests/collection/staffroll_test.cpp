/*
 * Checks how the bytes of a staff roll become lines, and how the roll loads, scrolls and closes.
 * The text cases turn a string into a byte image with Image and parse it with Lines, so they need
 * no file. The remaining cases use the shipped file or the global line list, roll state, screen
 * settings and pad, and therefore set up what they read.
 */
#include "collection/staffroll.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A plain (unscrambled) file image: byte-order mark, then the text as UTF-16LE.
std::vector<uint8_t> Image(const std::u16string& text) {
    std::vector<uint8_t> out = {0xFF, 0xFE};
    for (char16_t c : text) {
        // The low byte goes first, so the character 0x2A becomes the bytes 2A 00.
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    return out;
}

StaffRollLines Lines(const std::u16string& text) {
    const std::vector<uint8_t> image = Image(text);
    return StaffRollLinesFromBytes(image.data(), image.size());
}

const size_t kOwn = BuiltInStaffRollLines().size();

TEST(StaffRoll, ShortFilesGiveNoLines) {
    const uint8_t one[1] = {0xFF};
    EXPECT_TRUE(StaffRollLinesFromBytes(one, 1).empty());
    EXPECT_TRUE(StaffRollLinesFromBytes(one, 0).empty());
}

TEST(StaffRoll, CrLfEqualsLfAndLinesAreTrimmed) {
    EXPECT_EQ(Lines(u"*Head\r\n  Name \r\n\r\nLast"), Lines(u"*Head\nName\n\nLast"));
    const StaffRollLines l = Lines(u"*Head\n \t \nName\n");
    // The text itself gives four lines: *Head, an empty one, Name, and an empty one after the last
    // line feed. The built-in lines come on top.
    ASSERT_EQ(l.size(), 4 + kOwn);
    EXPECT_EQ(l[1], u"") << "spaces trim to empty";
    EXPECT_EQ(l[3], u"") << "the text ends in a line feed";
    EXPECT_EQ(l[4], BuiltInStaffRollLines()[0]) << "a short file gets the program's lines at its end";
}

TEST(StaffRoll, ProgramLinesFollowLine426) {
    std::u16string text;
    for (int i = 0; i < 430; ++i) {
        text.push_back(u'n');
        text.push_back(static_cast<char16_t>(u'0' + i % 10));
        text.push_back(u'\n');
    }
    const StaffRollLines l = Lines(text);
    ASSERT_EQ(l.size(), 431 + kOwn);
    EXPECT_EQ(l[426], u"n6");
    EXPECT_EQ(l[427], BuiltInStaffRollLines()[0]);
    EXPECT_EQ(l[427 + kOwn], u"n7");
    EXPECT_EQ(kOwn, 29u);
}

TEST(StaffRoll, SplitKeepsOrDropsEmptyLines) {
    EXPECT_EQ(SplitWideString(u"a\n\nb\n", u"\n", true), (StaffRollLines{u"a", u"", u"b", u""}));
    // Dropping applies to empty pieces before a separator; the empty rest after the last separator
    // stays in both modes.
    EXPECT_EQ(SplitWideString(u"a\n\nb\n", u"\n", false), (StaffRollLines{u"a", u"b", u""}));
}

TEST(StaffRoll, ShippedFileUnscramblesIntoMoreThan427Lines) {
    std::ifstream in(std::string(TestBuildDir()) + "/SYSTEM/Brakmoor_Orvstaff.bin", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UnscrambleStaffRoll(bytes.data(), bytes.size());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const StaffRollLines l = StaffRollLinesFromBytes(bytes.data(), bytes.size());
    EXPECT_GT(l.size(), 427 + kOwn);
    EXPECT_EQ(l[427], BuiltInStaffRollLines()[0]);
    // Both calls work in place, so scrambling and then unscrambling must bring the byte-order mark
    // back.
    ScrambleStaffRoll(bytes.data(), bytes.size());
    UnscrambleStaffRoll(bytes.data(), bytes.size());
    EXPECT_EQ(bytes[0], 0xFF);
}

TEST(StaffRoll, ScrollsEightPixelsAFrameAtAnySize) {
    const int32_t sizes[][2] = {{640, 480}, {1280, 960}};
    for (const auto& size : sizes) {
        GetScreenSettings().backBufferWidth = size[0];
        GetScreenSettings().backBufferHeight = size[1];
        GetStaffRollLines() = {u"a", u"b"};
        GetStaffRollState().scroll = 100.0f;
        // Drawing itself moves the roll, so it must be called once a frame. The step is 8 at both
        // sizes: 100, 92, 84.
        StaffRollDraw();
        EXPECT_EQ(GetStaffRollState().scroll, 92.0f) << size[0];
        StaffRollDraw();
        EXPECT_EQ(GetStaffRollState().scroll, 84.0f) << size[0];
    }
    StaffRollFree();
    EXPECT_TRUE(GetStaffRollLines().empty());
}

TEST(StaffRoll, StepLoadsTheShippedFileAndCancelCloses) {
    GetScreenSettings().backBufferWidth = 640;
    GetScreenSettings().backBufferHeight = 480;
    // The step opens its file by a path relative to the working directory. This changes the
    // directory for the whole process.
    std::filesystem::current_path(TestBuildDir()); // the data folder lies beside the test programs
    GetStaffRollState().step = 1;
    ASSERT_EQ(StaffRollStep(), 1);
    EXPECT_EQ(GetStaffRollState().step, 2);
    EXPECT_GT(GetStaffRollLines().size(), 427u);
    // The roll starts at the back buffer's height, so the first line comes in from the bottom
    // edge.
    EXPECT_EQ(GetStaffRollState().scroll, 480.0f);
    EXPECT_EQ(StaffRollStep(), 1);
    ResetPadRecords();
    PortPads[0].pressed = 0x2;
    // The step returns 1 while the roll runs, 2 in the call that closes it and frees the lines,
    // and 0 once it is closed.
    EXPECT_EQ(StaffRollStep(), 2);
    PortPads[0].pressed = 0;
    EXPECT_TRUE(GetStaffRollLines().empty());
    EXPECT_EQ(StaffRollStep(), 0);
}

} // namespace
