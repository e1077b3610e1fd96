// The garden's four-digit number: which digit sprites reach the screen, where, and in which colour.
#include "garden/gardengauges.h"
#include "lib3d/sprite2d.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Keeps the 2D primitives and drops other calls, so the size of the list is the number of sprites
// drawn.
struct Sprites final : DrawBackEnd {
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Primitive2D) calls.push_back(c);
    }
    std::vector<DrawCall> calls;
};

// Vertex words: x, y, z, rhw, colour, u, v.
float Word(const DrawCall& c, int vertex, int word) {
    return c.vertices[vertex * 7 + word];
}
uint32_t Colour(const DrawCall& c) {
    uint32_t u;
    // The colour is stored as raw bits in a float slot; copying the bytes keeps them, where a cast
    // would convert the value.
    std::memcpy(&u, &c.vertices[4], sizeof u);
    return u;
}

TEST(GardenNumber, TheFourLowDigitsShowFourteenPixelsApart) {
    struct Case {
        int32_t value;
        // Left to right, padded with zeros; higher digits fall away, so 12345 shows 2345 and 10000
        // shows 0000.
        int32_t digits[4];
    } cases[] = {{12345, {2, 3, 4, 5}}, {7, {0, 0, 0, 7}}, {10000, {0, 0, 0, 0}}};
    for (const Case& k : cases) {
        Sprites s;
        DrawBackEnd* before = SetDrawBackEnd(&s);
        al_drawnumber4(k.value, 100.0f, 50.0f, 1, -1, 0.5f);
        // The earlier back end returns before any ASSERT can leave the function, since s dies with
        // this pass of the loop.
        SetDrawBackEnd(before);
        ASSERT_EQ(s.calls.size(), 4u) << k.value;
        for (int i = 0; i < 4; ++i) {
            const Sprite2D* d = al_digitsprite(k.digits[i]);
            ASSERT_NE(d, nullptr);
            // Words 5 and 6 are the first corner's u and v, which tell which digit was drawn.
            EXPECT_FLOAT_EQ(Word(s.calls[size_t(i)], 0, 5), d->s1) << k.value << " digit " << i;
            EXPECT_FLOAT_EQ(Word(s.calls[size_t(i)], 0, 6), d->t1) << k.value << " digit " << i;
            // Aligned to end at x: 52 to the left of it.
            EXPECT_FLOAT_EQ(Word(s.calls[size_t(i)], 0, 0),
                            (48.0f + 14.0f * float(i)) * RenderScreenScaleX() + 0.5f)
                << k.value;
            // 0.5 * 255 = 127.5, cut to 127 = 0x7F.
            EXPECT_EQ(Colour(s.calls[size_t(i)]), 0x7FFFFFFFu) << "alpha 0.5, white";
        }
    }
    EXPECT_NE(al_digitsprite(1)->s1, al_digitsprite(2)->s1) << "each digit has its own cell";
    EXPECT_EQ(al_digitsprite(10), nullptr);
}

TEST(GardenNumber, FontCellsSkipTheUnusedBytes) {
    // Codes 0 and 95 have no cell, so codes below 95 move down by one (48 to 47) and 96 moves down
    // by two, to 94.
    EXPECT_EQ(al_fontcell('0'), 47);
    EXPECT_EQ(al_fontcell(0), -1);
    EXPECT_EQ(al_fontcell(95), -1);
    EXPECT_EQ(al_fontcell(96), 94);
    EXPECT_EQ(al_fontcell(255), -1);
}

} // namespace
