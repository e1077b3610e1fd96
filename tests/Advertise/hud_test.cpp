// The in-game display as the stage machine draws it each frame: the ring and lives counters, the clock
// panel and the general number drawer, read as the digit sprites that reach the back end.
#include "Advertise/hud.h"

#include "../lib3d/drawfixture.h"
#include "gamestate.h"
#include "leveltables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Glyph {
    int32_t sprite;
    float x, y;
    float colour[4]; // alpha, red, green, blue
};

// Keeps each 2D sprite with its place and colour (the sprite record lives only during the call).
class GlyphRecorder final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& call) override {
        if (call.op != DrawOp::Sprite2D) return;
        const auto* record = static_cast<const SpriteRecord*>(call.object);
        glyphs.push_back(
            {call.args[0],
             record->pos.x,
             record->pos.y,
             {call.materialColor[0], call.materialColor[1], call.materialColor[2], call.materialColor[3]}});
    }
    std::vector<Glyph> glyphs;
};

class HudTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        ResetDrawStateForFrame(); // the frame's queue is open
        GetGameState() = GameStateWords{};
        SetLevelAct(1, 0);
        GetGameStatus() = GameStatus{};
        HudVisibility = 0;
        RingDisplayFlag = 0;
        LivesDisplayFlag = 0;
        // The display's list stands loaded.
        for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
            HudDigitTexList->textures[i].texaddr = &texels_[0];
        previous_ = SetDrawBackEnd(&glyphs_);
    }
    void TearDown() override {
        FlushLateDraw();
        SetDrawBackEnd(previous_);
        for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
            HudDigitTexList->textures[i].texaddr = nullptr;
        SetTexList(nullptr);
        GetGameStatus() = GameStatus{};
        HudVisibility = 0;
        RingDisplayFlag = 0;
        LivesDisplayFlag = 0;
    }
    // The sprite numbers queued since the last call, drawn as the frame's end draws them, top to bottom
    // and left to right; the next frame's queue opens.
    std::vector<int32_t> Take() {
        FlushLateDraw();
        ResetDrawStateForFrame();
        std::sort(glyphs_.glyphs.begin(), glyphs_.glyphs.end(),
                  [](const Glyph& a, const Glyph& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        std::vector<int32_t> out;
        for (const Glyph& g : glyphs_.glyphs)
            out.push_back(g.sprite);
        last_ = glyphs_.glyphs;
        glyphs_.glyphs.clear();
        return out;
    }
    GlyphRecorder glyphs_;
    std::vector<Glyph> last_;
    DrawBackEnd* previous_ = nullptr;
};

using Sprites = std::vector<int32_t>;

TEST_F(HudTest, RingsShowAtMost999InWhiteAndNoneMakesTheCounterPulseRed) {
    GetGameStatus().rings = 1000;
    GetGameStatus().lives = 14;
    DrawRingsLivesHud();
    // Ring icon, three digits, then the face and two digits of the lives.
    EXPECT_EQ(Take(), (Sprites{11, 9, 9, 9, 12, 1, 4}));
    EXPECT_FLOAT_EQ(last_[1].x, 81.0f);
    EXPECT_FLOAT_EQ(last_[1].y, 62.0f);
    EXPECT_FLOAT_EQ(last_[3].x, 81.0f + 32.0f);
    for (int digit = 1; digit <= 3; ++digit)
        for (float channel : last_[size_t(digit)].colour)
            EXPECT_FLOAT_EQ(channel, 1.0f);

    GetGameStatus().rings = 0;
    float lowest = 1.0f;
    for (int frame = 0; frame < 32; ++frame) {
        DrawRingsLivesHud();
        Take();
        EXPECT_FLOAT_EQ(last_[1].colour[1], 1.0f) << "red stays full";
        EXPECT_FLOAT_EQ(last_[1].colour[2], last_[1].colour[3]);
        lowest = std::min(lowest, last_[1].colour[2]);
    }
    EXPECT_LT(lowest, 0.05f) << "the counter turns red within 32 frames";

    HudVisibility = -1;
    DrawRingsLivesHud();
    DrawScoreTimeHud();
    EXPECT_TRUE(Take().empty()) << "a hidden display draws nothing";
}

TEST_F(HudTest, TheClockShowsMinutesSecondsAndHundredths) {
    struct Case {
        int32_t minutes, seconds, frames;
        Sprites shown;
    } cases[] = {
        {1, 2, 30, {0, 1, 10, 0, 2, 10, 5, 0}},
        {99, 59, 59, {9, 9, 10, 5, 9, 10, 9, 9}},
    };
    for (const Case& c : cases) {
        SetTimeFull(c.minutes, c.seconds, c.frames);
        DrawScoreTimeHud();
        EXPECT_EQ(Take(), c.shown) << c.minutes << ":" << c.seconds << ":" << c.frames;
        ASSERT_EQ(last_.size(), 8u);
        EXPECT_FLOAT_EQ(last_[0].x, 99.0f);
        EXPECT_FLOAT_EQ(last_[7].x, 99.0f + 7 * 16.0f);
        for (float channel : last_[7].colour)
            EXPECT_FLOAT_EQ(channel, 1.0f);
    }
}

TEST_F(HudTest, NumbersTakeTheirDigitCountFromTheMaximumAndLeadingZerosByFlag) {
    HudNumber number{};
    number.flags = kHudNumberClamp | kHudNumberLeadingZeros;
    number.layout = 0x80 | 0x10; // left-aligned, no y offset
    number.maximum = 999;
    number.value = 7;
    number.x = 200.0f;
    number.y = 100.0f;
    number.colour = 0xFFFFFFFF;
    DrawHudNumber(&number);
    EXPECT_EQ(Take(), (Sprites{0, 0, 7}));
    const float rightmost = last_[2].x;
    EXPECT_FLOAT_EQ(rightmost, 232.0f);
    EXPECT_FLOAT_EQ(last_[0].x, 200.0f);

    number.flags = kHudNumberClamp;
    DrawHudNumber(&number);
    EXPECT_EQ(Take(), (Sprites{7}));
    EXPECT_FLOAT_EQ(last_[0].x, rightmost);

    number.value = 123456; // clamped to the maximum
    DrawHudNumber(&number);
    EXPECT_EQ(Take(), (Sprites{9, 9, 9}));
}

} // namespace
