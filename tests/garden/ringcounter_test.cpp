// The rolling ring counter: digits split and joined, single rolls of three frames across a carry, the
// clamped ring total, and its frame's picture.
#include "garden/ringcounter.h"

#include "Advertise/savedata.h"
#include "content/gardencommonart.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Digits(const uint8_t* d) {
    return std::vector<int>(d, d + kRingDigits);
}

constexpr int B = kDigitBlank;

// The counter settled on a total: started on it and stepped until nothing rolls.
void SettleOn(int32_t total) {
    SetTotalRings(static_cast<uint32_t>(total));
    al_ringcounterstart(0.0f, 0.0f, 0);
    al_ringcounterstep();
}

TEST(RingCounter, ZeroIsOneDigitAndBlanksFillTheTop) {
    uint8_t d[kRingDigits];
    al_splitdigits(0, d);
    EXPECT_EQ(Digits(d), (std::vector<int>{0, B, B, B, B, B, B}));
    al_splitdigits(1203, d);
    EXPECT_EQ(Digits(d), (std::vector<int>{3, 0, 2, 1, B, B, B}));
    EXPECT_EQ(al_joindigits(d), 1203);
    SettleOn(0);
    EXPECT_EQ(al_ringcountershown(), 0);
    EXPECT_EQ(Digits(al_ringcounternew()), (std::vector<int>{0, B, B, B, B, B, B}));
    al_ringcounterkill();
}

// One roll each way across the carry, drawn over three frames.
TEST(RingCounter, NinetyNineAndAHundredAreOneRollApart) {
    struct Case {
        int32_t from, to;
        std::vector<int> rolled; // the digits the roll ends on
        std::vector<int> phases;
    } const cases[] = {
        {99, 100, {0, 0, 1, B, B, B, B}, {1, 2, 3}},
        {100, 99, {9, 9, B, B, B, B, B}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SettleOn(c.from);
        al_setringtotal(c.to);
        std::vector<int> phases;
        for (int i = 0; i < 3; ++i) {
            al_ringcounterstep();
            phases.push_back(al_ringcounterphase());
            if (i == 0) {
                EXPECT_EQ(al_ringcountershown(), c.to) << c.from;
            }
        }
        EXPECT_EQ(phases, c.phases) << c.from;
        const uint8_t* end = c.to > c.from ? al_ringcounternew() : al_ringcounterold();
        EXPECT_EQ(Digits(end), c.rolled) << c.from;
        al_ringcounterstep(); // settled: nothing rolls
        EXPECT_EQ(Digits(al_ringcounterold()), Digits(al_ringcounternew()));
        al_ringcounterkill();
    }
}

TEST(RingCounter, ALargeRiseTakesFewRolls) {
    SettleOn(0);
    al_setringtotal(5040);
    int frames = 0;
    while (al_ringcountershown() != 5040 && frames < 400) {
        al_ringcounterstep();
        ++frames;
    }
    EXPECT_EQ(al_ringcountershown(), 5040);
    EXPECT_LT(frames, 200);
    al_ringcounterkill();
}

TEST(RingCounter, TheTotalIsClamped) {
    al_setringtotal(12345678);
    EXPECT_EQ(GetTotalRings(), 9999999u);
    al_setringtotal(-5);
    EXPECT_EQ(GetTotalRings(), 0u);
    al_setringtotal(40);
    al_addringtotal(-100);
    EXPECT_EQ(GetTotalRings(), 0u);
}

// The frame's two pieces sit apart on the sheet; a scaled-up draw samples across their borders, so the
// texels between them are the band's, and the end piece's light edge is its last texels (no dark strip
// beyond it).
TEST(RingCounter, TheFramesPiecesMeetWithoutSeams) {
    const pvrwrite::Picture sheet = GardenCommonPicture(kGardenCounterSheet);
    const uint32_t frameEnd = static_cast<uint32_t>(kCounterFrame.u1 / 16);
    const uint32_t endStart = static_cast<uint32_t>(kCounterFrameEnd.u0 / 16);
    const uint32_t endLast = static_cast<uint32_t>(kCounterFrameEnd.u1 / 16) - 1;
    const uint32_t middle = 20;
    for (uint32_t x = frameEnd - 1; x <= endStart; ++x)
        EXPECT_EQ(sheet.At(x, middle), sheet.At(frameEnd - 4, middle)) << x;
    const uint32_t edge = sheet.At(endLast, middle);
    EXPECT_NE(edge, sheet.At(frameEnd - 4, middle));
    EXPECT_EQ(edge, sheet.At(endLast, 0)); // the light edge of the top
    EXPECT_EQ(sheet.At(endLast - 1, middle), edge);
}

} // namespace
