// Menu drawing: digit placement, time fields, the angle wrap, help texts, the popups' own buffers and
// their fit on small screens.
#include "Advertise/menudraw.h"

#include "coopthread.h"
#include "gameheap.h"
#include "orv/AppMain.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(MenuDrawTest, DigitsArePaddedOnlyWhenAsked) {
    struct Case {
        uint32_t n;
        int32_t count;
        bool pad;
        std::vector<int32_t> digits; // right to left
    };
    const Case kCases[] = {{7, 3, true, {7, 0, 0}},
                           {7, 3, false, {7}},
                           {1234, 2, true, {4, 3}},
                           {105, 3, false, {5, 0, 1}},
                           {0, 3, false, {0}}};
    for (const Case& c : kCases) {
        PlacedDigit out[10];
        const int32_t n = LayoutDigits(c.n, c.count, c.pad, 100.0f, 10.0f, out);
        ASSERT_EQ(n, static_cast<int32_t>(c.digits.size())) << c.n;
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(out[i].digit, c.digits[static_cast<size_t>(i)]) << c.n;
            EXPECT_FLOAT_EQ(out[i].x, 100.0f + 10.0f * static_cast<float>(c.count - 1 - i));
        }
    }
    EXPECT_EQ(CountDigits(0), 1);
    EXPECT_EQ(CountDigits(99999), 5);
}

TEST(MenuDrawTest, TimesShowHundredths) {
    uint32_t fields[3];
    TimeCentisFields({1, 2, 30}, fields);
    EXPECT_EQ(fields[0], 1u);
    EXPECT_EQ(fields[1], 2u);
    EXPECT_EQ(fields[2], 50u);
}

TEST(MenuDrawTest, AnglesWrapIntoOneTurn) {
    EXPECT_FLOAT_EQ(WrapAngle2Pi(-0.5f), 6.2831855f - 0.5f);
    EXPECT_NEAR(WrapAngle2Pi(7.0f), 0.7168f, 1e-4f);
}

TEST(MenuDrawTest, HelpTextsCoverTheRowsAndItalianShowsEnglish) {
    for (int32_t row = 147; row <= 154; ++row)
        for (int32_t language = 0; language < 6; ++language)
            EXPECT_NE(GetDialogHelpText(row, language), nullptr) << row << " " << language;
    EXPECT_STREQ(GetDialogHelpText(150, 5), GetDialogHelpText(150, 1));
    EXPECT_EQ(GetDialogHelpText(155, 1), nullptr);
}

class MenuPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        CoopThreadInit();
        MSGC_ResetCloseQueue();
        // Every printable code an 8-pixel bar.
        std::vector<uint8_t> console(16 + 88 * 256), drawing(1152 * 256);
        for (int code = 33; code < 127; ++code) {
            console[16 + 88 * code] = 0xFF;
            for (int x = 0; x < 8; ++x)
                drawing[1152 * code + x * 2 + 1] = 0xF0;
        }
        LoadMessageFontImages(console.data(), console.size(), nullptr, 0, drawing.data(), drawing.size(),
                              nullptr, 0);
    }
    void TearDown() override { MSGC_ResetCloseQueue(); }
    static bool HasInk(const MessageWindow& w) {
        if (w.buffer == nullptr) return false;
        for (int i = 0; i < w.textureWidth * w.textureHeight; ++i)
            if (w.buffer[i] != 0) return true;
        return false;
    }
};

TEST_F(MenuPopupTest, EachPopupOwnsABufferForItsTexture) {
    // 12 lines: a 1024 x 512 texture, larger than the shared buffer a first small popup would have made.
    static const char* const kOne[] = {"Saved."};
    std::vector<const char*> many(12, "Line");
    const MenuPopupText small{kOne, 1, 1, 320, 240, 100, 0, 0xD0000101u};
    const MenuPopupText large{many.data(), 12, 0, 40, 40, 100, 0, 0xD0000102u};
    Task* first = CreateMenuPopup(4, &small);
    Task* second = CreateMenuPopup(4, &large);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetMenuPopupRecord(second)->window.textureHeight, 512);
    // A popup still growing does not close.
    EXPECT_EQ(CloseMenuPopup(first), 0);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    ASSERT_EQ(GetMenuPopupRecord(first)->state, kPopupShown);
    EXPECT_EQ(CloseMenuPopup(first), 1);
    EXPECT_TRUE(HasInk(GetMenuPopupRecord(second)->window)) << "the other popup keeps its text";
    for (int i = 0; i < 10; ++i)
        TaskExecAll();
    EXPECT_TRUE(HasInk(GetMenuPopupRecord(second)->window));
}

// A line wider than the 540-pixel window widens it (up to its 1024-pixel texture) instead of being cut off.
TEST_F(MenuPopupTest, ALongLineWidensItsWindow) {
    const std::string longLine(70, 'W'), huge(200, 'W');
    struct Case {
        const char* line;
        int minWidth, maxWidth;
    } cases[] = {{"Saved.", 540, 540}, {longLine.c_str(), 541, 1023}, {huge.c_str(), 1024, 1024}};
    for (const Case& c : cases) {
        const char* const lines[] = {c.line};
        const MenuPopupText text{lines, 1, 1, 320, 180, 10, 0, 0xFFFFFFF0u};
        Task* popup = CreateMenuPopup(4, &text);
        ASSERT_NE(popup, nullptr);
        const MessageWindow& w = GetMenuPopupRecord(popup)->window;
        EXPECT_GE(w.width, c.minWidth) << std::strlen(c.line);
        EXPECT_LE(w.width, c.maxWidth) << std::strlen(c.line);
        EXPECT_EQ(w.textureWidth, 1024);
    }
}

// The 540-pixel popup window (the save-failure notice among them) with its frame and margins fits the 4:3
// picture of every screen: drawn whole where there is room, shrunk where there is not (640 x 360 gives a
// picture 480 wide).
TEST(MenuDrawTest, PopupsFitThePictureAtEveryScreenSize) {
    const float saved = GetScreenSettings().scaleX;
    for (const int height : {360, 480, 540, 720, 1080, 2160}) {
        const float pictureWidth = static_cast<float>(height / 3 * 4);
        GetScreenSettings().scaleX = pictureWidth / 640.0f;
        const float fit = MenuPopupFit(540.0f);
        EXPECT_LE((540.0f + 32.0f) * fit, pictureWidth) << height;
        if ((540.0f + 48.0f) <= pictureWidth) {
            EXPECT_EQ(fit, 1.0f) << height << ": room enough, drawn whole";
        }
    }
    GetScreenSettings().scaleX = saved;
}

} // namespace
