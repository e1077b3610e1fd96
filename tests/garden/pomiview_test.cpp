// The garden's drawing services around the creature: buoyancy in water, the sprite font's text, and the
// pictures and tables the face and the emotion icon draw from.
#include "gardenfixture.h"

#include "content/pomitextures.h"
#include "garden/garden.h"
#include "garden/gardendraw.h"
#include "garden/gardengauges.h"
#include "garden/gardenmove.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Movers built here have a task work and a movement work and nothing that runs on its own, so a
// case sets the inputs of the buoyancy step by hand and reads the result straight back.
class PomiView : public GardenFixture {
  protected:
    // Builds a task without a routine, puts it at pos and then attaches the movement work. The
    // caller fills in that work and ends the task with DestroyTask.
    static Task* Mover(VECTOR pos) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 2, nullptr);
        t->work->position = pos;
        al_allocmovework(t);
        return t;
    }
};

// Just below the surface, 9 under 10 is a depth of 1, so the lift is 1 * 0.05 / 2.5 = 0.02 and the
// damped result 0.0186, while the sideways 0.2 shrinks to 0.195. Deep down, 6 under the surface,
// the lift stops growing at twice the gravity: (0.1 + 0.1) * 0.93 = 0.186. Above the surface or
// with a depth of 0 the velocity must come back unchanged, damping included.
TEST_F(PomiView, WaterLiftsByDepthNearTheSurfaceAndByTwiceTheGravityBelowIt) {
    constexpr float kGravity = -0.05f, kSurface = 10.0f, kDepth = 2.5f;
    // y is the mover's height and d the depth handed to al_floatup; v is the velocity before the
    // call.
    struct Case {
        const char* what;
        float y, d;
        VECTOR v, expected;
    } const cases[] = {
        {"above the surface: untouched", 10.5f, kDepth, {0.2f, 0.1f, -0.2f}, {0.2f, 0.1f, -0.2f}},
        {"just below: lift by the depth",
         9.0f,
         kDepth,
         {0.2f, 0.0f, -0.2f},
         {0.2f * 0.975f, -(1.0f * kGravity / kDepth) * 0.93f, -0.2f * 0.975f}},
        {"deep: twice the gravity",
         4.0f,
         kDepth,
         {0.0f, 0.1f, 0.0f},
         {0.0f, (0.1f - 2.0f * kGravity) * 0.93f, 0.0f}},
        {"no depth: untouched", 9.0f, 0.0f, {0.2f, 0.1f, -0.2f}, {0.2f, 0.1f, -0.2f}},
    };
    for (const Case& c : cases) {
        Task* t = Mover({0.0f, c.y, 0.0f});
        GardenMoveWork* m = al_getmovework(t);
        m->waterLevel = kSurface;
        m->gravity = kGravity;
        m->velocity = c.v;
        // Previous and present position agree, so the mover enters the call with no movement
        // behind it.
        m->prevPos = t->work->position;
        // One call per fresh mover: lift and damping would add up over repeated calls and no
        // longer match the one-step values.
        al_floatup(t, c.d);
        EXPECT_NEAR(m->velocity.x, c.expected.x, 1e-6f) << c.what;
        EXPECT_NEAR(m->velocity.y, c.expected.y, 1e-6f) << c.what;
        EXPECT_NEAR(m->velocity.z, c.expected.z, 1e-6f) << c.what;
        DestroyTask(t);
    }
}

} // namespace

namespace {

// Opaque texels inside a w x h box of a picture.
size_t Ink(const pvrwrite::Picture& p, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h) {
    size_t n = 0;
    // The box is cut off at the picture's right and lower edge, so one that reaches past it counts
    // fewer texels instead of reading outside the array. An alpha of exactly 0x80 still counts as
    // empty.
    for (uint32_t y = y0; y < y0 + h && y < p.height; ++y)
        for (uint32_t x = x0; x < x0 + w && x < p.width; ++x)
            n += (p.argb[size_t(y) * p.width + x] >> 24) > 0x80 ? 1 : 0;
    return n;
}

TEST(PomiPictures, TheSpriteFontHoldsEachLetterInItsCell) {
    const pvrwrite::Picture font = PomiPicture(kPomiSpriteFontArchive, 0);
    ASSERT_EQ(font.width, kPomiFontWidth);
    ASSERT_EQ(font.height, kPomiFontHeight);
    auto cellInk = [&](uint8_t c) {
        // Cells run row by row: the remainder by the column count gives the column and the
        // quotient the row, both scaled by the cell size to texels.
        const int32_t cell = al_fontcell(c);
        return Ink(font, uint32_t(cell) % kPomiFontColumns * kPomiFontCell,
                   uint32_t(cell) / kPomiFontColumns * kPomiFontCell, kPomiFontCell, kPomiFontCell);
    };
    // A blank A is taken to mean that no letters could be drawn at all; without this way out the
    // checks below would fail for the machine rather than for the font.
    if (cellInk('A') == 0) GTEST_SKIP() << "no font face on this machine";
    for (const char c : std::string("09AZaz?!~"))
        EXPECT_GT(cellInk(uint8_t(c)), 8u) << c;
    EXPECT_EQ(cellInk(' '), 0u);
    // Byte 95 takes its place and draws nothing: byte 96 sits in cell 94 beside 94's cell 93.
    EXPECT_EQ(al_fontcell(96), 94);
    EXPECT_GT(cellInk('^'), 0u);
    // Every other code the naming grid offers (the signs 1-31 and 127-159, the kana and the two marks
    // 0xA0-0xFE) from the Japanese face the set-up installs.
    if (!std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")) return;
    for (uint32_t c = 1; c <= 0xFE; ++c) {
        // The plain range is passed over because the space in it has to stay empty and would fail
        // the check for ink.
        if (c >= 32 && c < 127) continue;
        EXPECT_GT(cellInk(uint8_t(c)), 2u) << c; // the middle dot is small
    }
}

// Within one archive no two pictures may hold the same texels, since a repeated picture would make
// two expressions look alike.
TEST(PomiPictures, EveryEyeMouthAndIconPictureIsItsOwn) {
    struct List {
        const char* archive;
        uint32_t count, first; // first: the first picture that must show something
    } const lists[] = {{kPomiEyeArchive, kPomiEyeTextures, 0},
                       {kPomiMouthArchive, kPomiMouthTextures, 1},
                       {kPomiIconArchive, kPomiIconTextures, 0}};
    for (const List& l : lists) {
        // The list starts empty for each archive, so a picture is compared with the earlier ones
        // of its own archive and not with those of another.
        std::vector<pvrwrite::Picture> seen;
        for (uint32_t n = 0; n < l.count; ++n) {
            const pvrwrite::Picture p = PomiPicture(l.archive, n);
            // Only the check for ink skips the pictures before first. Mouth 0 still joins the seen
            // list, so no later mouth may equal the empty layer.
            if (n >= l.first) {
                EXPECT_GT(Ink(p, 0, 0, p.width, p.height), 12u) << l.archive << " " << n;
            }
            for (const pvrwrite::Picture& q : seen)
                EXPECT_NE(p.argb, q.argb) << l.archive << " " << n;
            seen.push_back(p);
        }
    }
    EXPECT_EQ(Ink(PomiPicture(kPomiMouthArchive, 0), 0, 0, 32, 32), 0u)
        << "mouth picture 0 is the empty layer";
}

// The expected views fit rounding to the nearest 45 degrees: 22 still belongs to view 0, 23
// already to view 1, and 180 is the last angle with a view. Angles outside 0 to 180 give -1.
TEST(PomiPictures, TheStarTurnsWithTheViewAndTheHaloCyclesThroughItsGlow) {
    struct Case {
        int32_t degrees, view;
    } const cases[] = {{0, 0}, {22, 0}, {23, 1}, {90, 2}, {135, 3}, {180, 4}, {181, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(PomiIconStarView(c.degrees), c.view) << c.degrees;
    for (int32_t f = 0; f < kPomiHaloCycle; ++f) {
        EXPECT_GE(PomiHaloCycleTexture(f), kPomiIconGlowFirst) << f;
        EXPECT_LT(PomiHaloCycleTexture(f), kPomiIconGlowFirst + kPomiIconGlowFrames) << f;
    }
    // The frame just past the cycle gives -1 and does not wrap to the first glow picture, so a
    // caller has to keep its own count inside the cycle.
    EXPECT_EQ(PomiHaloCycleTexture(kPomiHaloCycle), -1);
}

} // namespace

namespace {

// Takes the place of the drawing device and keeps a copy of each 2D primitive, dropping other
// operations. One primitive is expected per visible letter, so the length of calls is the letter
// count.
struct Glyphs final : DrawBackEnd {
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Primitive2D) calls.push_back(c);
    }
    std::vector<DrawCall> calls;
};

// Without the whole flag the ten letters are cut to 7. In A_B the underscore has a place but no
// primitive, which leaves 2, and an empty text draws nothing.
TEST(PomiFontText, AShortTextShowsSevenLettersAndAWholeOneAllFromTheGardenFont) {
    EXPECT_EQ(al_spritefonttexlist(), al_gardentexlist(kGardenListSpriteFont)) << "the font the garden loads";
    struct Case {
        const char* text;
        bool whole;
        size_t glyphs;
    } const cases[] = {{"ABCDEFGHIJ", false, 7}, {"ABCDEFGHIJ", true, 10}, {"A_B", true, 2}, {"", true, 0}};
    for (const Case& c : cases) {
        Glyphs g;
        // The previous back end is kept and put back before g goes out of scope; otherwise later
        // drawing would go through a pointer to a dead object.
        DrawBackEnd* before = SetDrawBackEnd(&g);
        al_drawfonttext(c.text, 10.0f, 10.0f, 22.0f, 22.0f, -1, -1, 0xFFFFFFFFu, c.whole);
        SetDrawBackEnd(before);
        EXPECT_EQ(g.calls.size(), c.glyphs) << c.text << " " << c.whole;
    }
}

} // namespace
