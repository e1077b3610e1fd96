// The pictures creatures draw on the ground: seventeen different crayon pictures on a clear ground.
#include "content/drawingpictures.h"
#include "content/pomiplaythings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DrawingPictures, SeventeenDifferentCrayonPicturesOnAClearGround) {
    std::vector<pvrwrite::Picture> all;
    for (uint32_t code = 0; code < kDrawingPictures; ++code) {
        const pvrwrite::Picture p = GroundDrawingPicture(code);
        ASSERT_EQ(p.width, kGroundDrawingSide);
        ASSERT_EQ(p.height, kGroundDrawingSide);
        ASSERT_EQ(p.argb.size(), size_t(kGroundDrawingSide) * kGroundDrawingSide);
        size_t clear = 0;
        for (uint32_t c : p.argb) {
            const uint32_t alpha = c >> 24;
            EXPECT_TRUE(alpha == 0 || alpha == 0xFF) << code;
            if (alpha == 0) ++clear;
        }
        // The strokes cover some of the square and leave the ground around them.
        EXPECT_GT(clear, p.argb.size() / 4) << code;
        EXPECT_LT(clear, p.argb.size() * 19 / 20) << code;
        // The ground's edge is clear: the drawing sits within its square.
        EXPECT_EQ(p.At(0, 0) >> 24, 0u) << code;
        EXPECT_EQ(p.At(kGroundDrawingSide - 1, kGroundDrawingSide - 1) >> 24, 0u) << code;
        for (const pvrwrite::Picture& earlier : all)
            EXPECT_NE(earlier.argb, p.argb) << code;
        all.push_back(p);
    }
    // A code outside draws the plain creature.
    EXPECT_EQ(GroundDrawingPicture(kDrawingPictures).argb, all[6].argb);
}

} // namespace
