// The handheld pause menu's window picture as the menu places it: its white border lies inside the blue
// body of the menu's frame and round the three items.
#include "content/handheldmenu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The menu's layout (640 x 480 units): the window part at (204, 96), 256 x 240, showing the picture's
// first 15/16; the blue body with its corners; the items' rows.
constexpr float kWindowX = 204, kWindowY = 96, kUnitsPerTexel = 4;
constexpr uint32_t kSide = 64, kShownRows = 60;
struct Rect {
    float left, top, right, bottom;
};
constexpr Rect kBlueBody = {191, 132, 427, 315};
constexpr Rect kItems = {216, 160, 400, 284};

TEST(PauseWindow, TheWhiteBorderSitsInsideTheBlueBodyAndRoundTheItems) {
    const std::vector<uint32_t> texels = HandheldMenuWindowTexels();
    ASSERT_EQ(texels.size(), size_t(kSide) * kSide);
    Rect white = {1e9f, 1e9f, -1e9f, -1e9f};
    for (uint32_t y = 0; y < kShownRows; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            if ((texels[size_t(y) * kSide + x] >> 24) == 0) continue;
            white.left = std::min(white.left, kWindowX + kUnitsPerTexel * static_cast<float>(x));
            white.top = std::min(white.top, kWindowY + kUnitsPerTexel * static_cast<float>(y));
            white.right = std::max(white.right, kWindowX + kUnitsPerTexel * static_cast<float>(x + 1));
            white.bottom = std::max(white.bottom, kWindowY + kUnitsPerTexel * static_cast<float>(y + 1));
        }
    struct Case {
        const char* edge;
        float outer, inner, value;
    };
    for (const Case c : {Case{"left", kBlueBody.left, kItems.left, white.left},
                         Case{"top", kBlueBody.top, kItems.top, white.top}}) {
        EXPECT_GE(c.value, c.outer) << c.edge << " inside the blue body";
        EXPECT_LT(c.value, c.inner) << c.edge << " round the items";
    }
    for (const Case c : {Case{"right", kBlueBody.right, kItems.right, white.right},
                         Case{"bottom", kBlueBody.bottom, kItems.bottom, white.bottom}}) {
        EXPECT_LE(c.value, c.outer) << c.edge << " inside the blue body";
        EXPECT_GT(c.value, c.inner) << c.edge << " round the items";
    }
}

} // namespace
