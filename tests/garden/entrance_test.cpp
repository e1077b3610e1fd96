// The stadium entrance's menu machine, its lamps and its deferred draw list, run on the task pool
// without the rest of the game.
#include "gardenfixture.h"

#include "content/entranceart.h"
#include "content/entrancesprites.h"
#include "garden/entrance.h"
#include "garden/entrancepanels.h"
#include "garden/gardenflags.h"
#include "garden/gardenprompt.h"
#include "garden/picker.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "garden/raceentry.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "vy/vy_primitives.h"

#include <cstdlib>

namespace {

constexpr size_t kRaceStateBytes = 294;
constexpr size_t kClearedAt = 8;

class EntranceTest : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetplacestate();
        al_newgardendata();
        al_setnextstage(kGardenStageEntrance);
        al_commitstage();
        std::memset(al_getracestate(), 0, kRaceStateBytes);
        for (int32_t c = 0; c < 5; ++c)
            al_getracestate()[kClearedAt + c] = 0xFF;
        al_setracemode(0);
        al_setracecourse(0);
        for (int32_t n = 0; n < kRaceLanes; ++n)
            al_setpomislot(n, nullptr);
        PortPadPointers[0] = &PortPads[0];
        PortPads[0].pressed = 0;
        std::memset(record_, 0, sizeof record_);
        PomiPutU8(Record(), kPomiType, kPomiTypeChild);
    }
    PomiRecord* Record() { return reinterpret_cast<PomiRecord*>(record_); }
    Task* Main() { return al_getentrancemaintask(); }
    int32_t State() { return Main() != nullptr && Main()->work != nullptr ? Main()->work->mode : -1; }
    void Frame(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        TaskExecAll();
        PortPads[0].pressed = 0;
    }
    bool RunTo(int32_t state, int32_t limit = 400) {
        for (int32_t i = 0; i < limit && State() != state; ++i)
            Frame();
        return State() == state;
    }
    // The main task made and brought to the mode menu's input with the given modes shown.
    void ToModeMenu(int32_t mode0, int32_t mode1) {
        al_getracestate()[0] = static_cast<uint8_t>(mode0);
        al_getracestate()[1] = static_cast<uint8_t>(mode1);
        ASSERT_NE(al_createentrancemain(), nullptr);
        ASSERT_TRUE(RunTo(kEntranceModeInput));
    }
    // Straight to the course page with a chosen creature.
    void ToCourseMenu() {
        ToModeMenu(2, 0);
        al_setpomislot(0, Record());
        Main()->work->mode = kEntranceCoursePage;
        ASSERT_TRUE(RunTo(kEntranceCourseInput));
    }
    alignas(8) uint8_t record_[2048];
};

TEST_F(EntranceTest, TheModeMenuLeavesByItsExitItem) {
    struct Case {
        int32_t mode0, mode1;
        int32_t lastIndex;
        std::vector<uint32_t> presses; // the last one leaves
    };
    const Case cases[] = {
        {0, 0, 0, {0x4}},                        // no mode shown: only the exit item, confirm leaves
        {0, 0, 0, {0x2}},                        // ... and so does cancel
        {2, 0, 1, {0x2, 0x2}},                   // cancel on a mode item goes to the exit item first
        {2, 3, 2, {0x10, 0x8}},                  // up from the first item wraps to the exit item
        {1, 2, 2, {0x20, 0x20, 0x20, 0x2, 0x4}}, // down wraps round to the first item again
    };
    for (const Case& c : cases) {
        TaskKillAll();
        al_resetplacestate();
        al_resetstagewords();
        al_setnextstage(kGardenStageEntrance);
        al_commitstage();
        ToModeMenu(c.mode0, c.mode1);
        EXPECT_EQ(al_getentrancemenu()->lastModeIndex, c.lastIndex);
        Task* main = Main();
        for (size_t i = 0; i + 1 < c.presses.size(); ++i) {
            Frame(c.presses[i]);
            EXPECT_EQ(State(), kEntranceModeInput) << c.mode0 << c.mode1 << " " << i;
            EXPECT_EQ(al_isstagechanging(), 0);
        }
        if (c.presses.size() >= 2 && c.presses[0] == 0x2) {
            EXPECT_EQ(al_getentrancemenu()->cursor, c.lastIndex);
        }
        Frame(c.presses.back());
        EXPECT_EQ(al_getnextstage(), kGardenStageQM) << c.mode0 << c.mode1;
        Frame();
        EXPECT_EQ(IsTaskLive(main), 0) << c.mode0 << c.mode1;
        EXPECT_EQ(al_getentrancemenu(), nullptr);
    }
}

TEST_F(EntranceTest, TheCheeringPromptIsBuiltInForTheWesternLanguages) {
    ToModeMenu(2, 0);
    const int32_t saved = GetScreenSettings().language;
    for (int32_t language = 1; language <= 5; ++language) {
        GetScreenSettings().language = language;
        al_entrancetickerreset();
        al_entrancetickeradd(8);
        EXPECT_EQ(al_entrancetickercount(), 1) << language;
    }
    // A fifth text is dropped.
    for (int32_t i = 0; i < 5; ++i)
        al_entrancetickeradd(8);
    EXPECT_EQ(al_entrancetickercount(), 4);
    GetScreenSettings().language = saved;
}

TEST_F(EntranceTest, ConfirmingAModeSetsItAndOpensThePicker) {
    ToModeMenu(2, 2);
    Frame(0x20);
    EXPECT_EQ(al_getentrancemenu()->cursor, 1);
    Frame(0x4);
    EXPECT_EQ(State(), kEntranceModeLeave);
    ASSERT_TRUE(RunTo(kEntranceCreatureInput));
    EXPECT_EQ(al_getracemode(), 1);
    EXPECT_EQ(al_getentrancemenu()->page, kEntrancePageCreatures);
    // The picker takes input only once its back button's 100 frames are over; cancelling it twice
    // returns to the mode menu.
    for (int32_t i = 0; i < 90; ++i)
        Frame();
    EXPECT_EQ(al_getpickerstate(), kPickerStarting);
    for (int32_t i = 0; i < 60 && al_getpickerstate() != kPickerTakingInput; ++i)
        Frame();
    ASSERT_EQ(al_getpickerstate(), kPickerTakingInput);
    Frame(0x2);
    Frame(0x2);
    ASSERT_TRUE(RunTo(kEntranceModeInput));
    EXPECT_EQ(al_getentrancemenu()->page, kEntrancePageModes);
}

TEST_F(EntranceTest, CourseFourAndTheBackButton) {
    ToCourseMenu();
    // Courses 0 to 3 not all cleared: four courses, the back button has index 4.
    EXPECT_EQ(al_getentrancemenu()->courseCount, 4);
    Frame(0x10);
    EXPECT_EQ(al_getentrancemenu()->cursor, 4);
    // Back on the course page returns to the picker.
    Frame(0x4);
    EXPECT_EQ(State(), kEntranceCourseDone);
    Frame();
    EXPECT_EQ(al_getcoursegroupstate(0), 3); // the mode counts as entered, also when going back
    ASSERT_TRUE(RunTo(kEntranceCreatureInput));

    TaskKillAll();
    al_resetplacestate();
    for (int32_t c = 0; c < 4; ++c)
        al_getracestate()[kClearedAt + c] = 0;
    ToCourseMenu();
    EXPECT_EQ(al_getentrancemenu()->courseCount, 5);
    // Cancel on a course goes to the back button and keeps the course.
    Frame(0x20);
    EXPECT_EQ(al_getracecourse(), 1);
    Frame(0x2);
    EXPECT_EQ(al_getentrancemenu()->cursor, 5);
    EXPECT_EQ(al_getracecourse(), 1);
    EXPECT_EQ(State(), kEntranceCourseInput);
}

TEST_F(EntranceTest, TheLineUpWaitsThenStartsTheRace) {
    for (const bool press : {true, false}) {
        TaskKillAll();
        al_resetplacestate();
        al_resetstagewords();
        al_setnextstage(kGardenStageEntrance);
        al_commitstage();
        ToCourseMenu();
        Frame(0x20);
        Frame(0x4); // course 1
        ASSERT_TRUE(RunTo(kEntranceLineUp));
        EXPECT_EQ(al_getracecourse(), 1);
        EXPECT_EQ(al_getracecleared(1), -1);
        EXPECT_EQ(al_getentrancemenu()->result, kEntranceResultStarting);
        for (int32_t n = 0; n < kRaceLanes; ++n)
            EXPECT_NE(al_getpomislot(n), nullptr) << n;
        // The first 91 runs of the line-up ignore confirm (the state was entered on the last frame).
        int32_t runs = 0;
        while (runs < 1000 && al_getnextstage() != kGardenStageRace) {
            Frame(press ? 0x8 : 0); // confirm on every run
            ++runs;
        }
        EXPECT_EQ(runs, press ? 92 : 901) << press;
    }
}

TEST_F(EntranceTest, TheLampsStepEveryFifteenFramesAndTheDrawListHoldsFour) {
    // Wherever the program's lamp clock stands, a step comes within 15 frames and then every 15.
    int32_t step = al_getlampstep();
    int32_t frames = 0;
    while (al_getlampstep() == step && frames < 16) {
        al_entrancelamps();
        ++frames;
    }
    ASSERT_LE(frames, 15);
    step = al_getlampstep();
    for (int32_t i = 0; i < 14; ++i)
        al_entrancelamps();
    EXPECT_EQ(al_getlampstep(), step);
    al_entrancelamps();
    const int32_t next = (step + 1) % 80;
    EXPECT_EQ(al_getlampstep(), next);
    // Step 1 of the pattern lights lamps 3 and 4 (0x18); the others are dark.
    while (al_getlampstep() != 1)
        al_entrancelamps();
    for (int32_t n = 0; n < kEntranceLamps; ++n) {
        int32_t count = 0;
        const MATERIAL* m = EntranceLampMaterials(n, &count);
        ASSERT_GT(count, 0);
        EXPECT_EQ(m[0].attrFlags >> 26 & 7u, n == 3 || n == 4 ? 1u : 5u) << n;
    }

    static std::vector<int32_t> order;
    order.clear();
    auto a = [](Task*) { order.push_back(1); };
    auto b = [](Task*) { order.push_back(2); };
    for (int32_t i = 0; i < 5; ++i)
        al_queuelatedraw(nullptr, i % 2 == 0 ? +a : +b);
    EXPECT_EQ(al_getlatedrawcount(), 4);
    al_runlatedraws();
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(al_getlatedrawcount(), 0);
}

// The lamp clock belongs to the program: run in a fresh copy of it (the threadsafe death-test style
// starts the test binary again), the very first lamp call applies step 0, the next comes 15 calls later,
// and a new visit (the stage records cleared) goes on where the pattern stood.
TEST(EntranceLampClock, TheFirstStepComesOnTheFirstFrameAfterTheProgramStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto blends = [](uint32_t lit) {
                bool all = true;
                for (int32_t n = 0; n < kEntranceLamps; ++n) {
                    int32_t count = 0;
                    MATERIAL* m = EntranceLampMaterials(n, &count);
                    for (int32_t i = 0; i < count; ++i) {
                        if (lit == 0)
                            all = all && (m[i].attrFlags >> 26 & 7u) == 5u;
                        else
                            m[i].attrFlags = (m[i].attrFlags & ~(7u << 26)) | 1u << 26;
                    }
                }
                return all;
            };
            blends(1); // every lamp lit, so that step 0 (all dark) shows
            bool ok = al_getlampstep() == -1;
            al_entrancelamps();
            ok = ok && al_getlampstep() == 0 && blends(0);
            for (int32_t i = 0; i < 14; ++i)
                al_entrancelamps();
            ok = ok && al_getlampstep() == 0;
            al_entrancelamps();
            ok = ok && al_getlampstep() == 1;
            al_resetplacestate();
            for (int32_t i = 0; i < 15; ++i)
                al_entrancelamps();
            ok = ok && al_getlampstep() == 2;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The sprites the panels name cut pieces of the generated sheets that hold a picture: every common piece,
// the two label sprites of item sets 1..10 and the caption of title sets 0..5, inside their sheets.
TEST(EntranceArt, TheNamedSpritesCutPicturedPiecesOfTheSheets) {
    auto opaque = [](const pvrwrite::Picture& p, const SpriteAnimEntry& e) {
        const auto x0 = uint32_t(e.u0) * p.width / 255u, x1 = uint32_t(e.u1) * p.width / 255u;
        const auto y0 = uint32_t(e.v0) * p.height / 255u, y1 = uint32_t(e.v1) * p.height / 255u;
        EXPECT_LE(x1, p.width);
        EXPECT_LE(y1, p.height);
        int32_t n = 0;
        for (uint32_t y = y0; y < y1 && y < p.height; ++y)
            for (uint32_t x = x0; x < x1 && x < p.width; ++x)
                n += (p.At(x, y) >> 24) > 0x80u ? 1 : 0;
        return n;
    };
    const pvrwrite::Picture common = EntrancePicture("AL_TEX_ENT_COMMON_EN");
    const SpriteAnimEntry* table = EntranceCommonSprites();
    const int32_t named[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  16,  17,  18,  19,  66,  67, 68,
                             82, 83, 84, 85, 86, 87, 88, 93, 104, 113, 114, 115, 116, 120, 124, 135, 136};
    for (int32_t n : named) {
        EXPECT_GT(table[n].width, 0) << n;
        EXPECT_GT(opaque(common, table[n]), 0) << n;
    }
    const pvrwrite::Picture items = EntrancePicture("AL_ENT_CHAR_E_TEX");
    for (bool japanese : {true, false}) {
        const PomiSpriteSet* sets = EntranceItemSets(japanese);
        for (int32_t s = 1; s < kEntranceItemSets; ++s) {
            ASSERT_EQ(sets[s].count, 2) << s;
            EXPECT_GT(opaque(items, sets[s].sprites[1]), 0) << s;
        }
        const PomiSpriteSet* titles = EntranceTitleSets(japanese);
        for (int32_t s = 0; s < kEntranceTitleSets; ++s)
            EXPECT_EQ(titles[s].count, 1) << s;
    }
    // The picker panels' pieces on textures 2 (the card) and 3 (the grid) of the common lists.
    const pvrwrite::Picture card = EntrancePicture("AL_TEX_ENT_COMMON_EN", kPickerCardTexture);
    const pvrwrite::Picture grid = EntrancePicture("AL_TEX_ENT_COMMON_EN", kPickerGridTexture);
    for (int32_t n = 0; n < kPickerCardSprites; ++n)
        EXPECT_GT(opaque(card, PickerCardSprites()[n]), 0) << n;
    for (int32_t n = 0; n < kPickerGridSprites; ++n)
        EXPECT_GT(opaque(grid, PickerGridSprites()[n]), 0) << n;
    EXPECT_EQ(EntrancePictureCount("AL_TEX_ENT_COMMON_FR"), kEntranceCommonTextures);
    EXPECT_EQ(EntrancePicture("AL_TEX_ENT_COMMON_EN").argb, common.argb); // the same every time
    EXPECT_EQ(EntrancePictureCount("AL_ENT_TITLE_J_TEX"), 1u);
    EXPECT_EQ(EntrancePictureCount("AL_TEX_COMMON"), 0u);
}

// Late sprites of the entrance sort behind later 2D drawing: depths in -3..12048 are raised by 22048.
TEST(EntranceArt, LateSpriteDepthsInTheTwoDRangeAreRaised) {
    const float cases[][2] = {{-3.0f, 22045.0f}, {0.0f, 22048.0f},     {12048.0f, 34096.0f},
                              {-3.5f, -3.5f},    {12049.0f, 12049.0f}, {-1000.0f, -1000.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(al_entrancespritedepth(c[0]), c[1]) << c[0];
}

TEST(EntranceTexts, BestTimesShowHundredthsAndDashesForACourseNeverRun) {
    alignas(8) uint8_t bytes[2048] = {};
    auto* r = reinterpret_cast<PomiRecord*>(bytes);
    struct Case {
        int32_t course;
        uint8_t minutes, seconds, frames;
        const char* shown;
    };
    const Case cases[] = {{0, 0, 0, 0, "--:--:--"},
                          {1, 1, 2, 30, "01:02:50"},
                          {4, 0, 59, 59, "00:59:98"},
                          {2, 0, 0, 1, "00:00:01"}};
    for (const Case& c : cases) {
        bytes[kPomiRaceBest + 3 * c.course] = c.minutes;
        bytes[kPomiRaceBest + 3 * c.course + 1] = c.seconds;
        bytes[kPomiRaceBest + 3 * c.course + 2] = c.frames;
        char out[12];
        al_formatbesttime(r, c.course, out, sizeof out);
        EXPECT_STREQ(out, c.shown) << c.course;
    }
}

} // namespace
