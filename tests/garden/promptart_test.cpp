// The art of the gardens' button-prompt archive: the skill panel's sprites lie on their sheet, apart from
// each other, each with something drawn in it; the backdrops are opaque at their edge and see-through
// inside.
#include "content/promptart.h"

#include <gtest/gtest.h>

namespace {

// Counts texels with any alpha at all, so faint edges count too. The rectangle is not clipped here
// and has to lie on the picture.
int32_t Drawn(const pvrwrite::Picture& p, const SheetRect& r) {
    int32_t n = 0;
    for (uint32_t y = r.y; y < uint32_t(r.y) + r.h; ++y)
        for (uint32_t x = r.x; x < uint32_t(r.x) + r.w; ++x)
            n += (p.At(x, y) >> 24) != 0 ? 1 : 0;
    return n;
}

// Only sprites 10 to 21 have a rectangle; the numbers on both sides of that range must give null.
TEST(PromptArt, PanelSpritesLieApartOnTheSheetAndEachIsDrawn) {
    const pvrwrite::Picture sheet = PromptArtPicture(2);
    ASSERT_EQ(sheet.width, kPanelSheetWidth);
    ASSERT_EQ(sheet.height, kPanelSheetHeight);
    for (int32_t n = 0; n < 10; ++n)
        EXPECT_EQ(PanelSheetRect(n), nullptr) << "the digits are the sprite font's";
    EXPECT_EQ(PanelSheetRect(22), nullptr);
    for (int32_t n = 10; n < 22; ++n) {
        const SheetRect* r = PanelSheetRect(n);
        ASSERT_NE(r, nullptr) << n;
        EXPECT_LE(uint32_t(r->x) + r->w, kPanelSheetWidth) << n;
        EXPECT_LE(uint32_t(r->y) + r->h, kPanelSheetHeight) << n;
        // Sprite 18 is excused from the ink check only; its place on the sheet and its distance
        // from the others are still tested. For the rest more than an eighth must be drawn, so a
        // 32 x 32 sprite needs over 128 texels.
        if (n != 18) {
            EXPECT_GT(Drawn(sheet, *r), int32_t(r->w) * r->h / 8) << n;
        }
        // Comparing with the earlier sprites alone meets each pair once.
        for (int32_t m = 10; m < n; ++m) {
            const SheetRect* o = PanelSheetRect(m);
            // Touching edges count as apart: a sprite at x 0 with width 16 and one at x 16 share
            // no texel.
            const bool apart =
                r->x >= o->x + o->w || o->x >= r->x + r->w || r->y >= o->y + o->h || o->y >= r->y + r->h;
            EXPECT_TRUE(apart) << n << " and " << m;
        }
    }
}

TEST(PromptArt, BackdropsAreFramedAndSeeThrough) {
    for (uint32_t i : {0u, 1u}) {
        const pvrwrite::Picture p = PromptArtPicture(i);
        ASSERT_EQ(p.width, kPromptBackdropWidth);
        ASSERT_EQ(p.height, kPromptBackdropHeight);
        // The middle of the top row stands for the frame and must be fully opaque, while the
        // centre may be neither empty nor solid.
        EXPECT_EQ(p.At(p.width / 2, 0) >> 24, 0xFFu) << i;
        const uint32_t inside = p.At(p.width / 2, p.height / 2) >> 24;
        EXPECT_GT(inside, 0u) << i;
        EXPECT_LT(inside, 0xFFu) << i;
    }
    EXPECT_NE(PromptArtPicture(0).argb, PromptArtPicture(1).argb) << "the French one has its own";
}

} // namespace
