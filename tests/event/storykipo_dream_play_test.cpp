// Kipo's scenes of the dream, the lonely evening, the frog and the past played headless: each field scene
// played through and skipped part-way, with where it leaves Kipo and what it leaves behind; the short
// scenes by their starts (the entry row of level 9 act 1, the after-clear row of the sand-board descent,
// the placeholder by its number).
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/ev0042.h"
#include "event/scripts/ev0055.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kSettle = 250;
constexpr int kLimit = 2500;
constexpr int32_t kKipo = 2;
constexpr uint16_t kDreamBit = 0x10;

struct Ended {
    int frames = 0;
    bool ended = false;
    VECTOR at = {};
    int32_t heading = 0;
};

Ended PlayToEnd(
    Stage& stage, const std::function<void()>& watch = [] {}) {
    Ended e;
    // Scenes of the fade-first list start once the screen is black.
    for (int i = 0; i < 120 && EV_IsActive() == 0; ++i)
        stage.Step(1);
    for (; e.frames < kLimit && (e.frames == 0 || EV_IsActive() != 0); ++e.frames) {
        stage.Step(1);
        watch();
    }
    e.ended = EV_IsActive() == 0;
    if (const TaskWork* w = PlayerTaskWorks[0]) {
        e.at = w->position;
        e.heading = w->angle.y & 0xFFFF;
    }
    return e;
}

// Start pressed (and held a few frames) `at` frames after the settle.
std::string SkipPads(int at) {
    return std::to_string(kSettle + at) + " 0\n4 8\n";
}

int32_t TaskHeading(int32_t scriptY) {
    return (0x4000 - scriptY) & 0xFFFF;
}

struct KipoDreamPlay : ::testing::Test {
    void TearDown() override {
        ClearStoryMode();
        ResetStoryProgress();
        EV_ResetSeen();
        SetCurrentCharacter(0);
    }
};

TEST_F(KipoDreamPlay, EachFieldSceneEndsWhereItsEndPhasePutsKipoPlayedOrSkipped) {
    struct Case {
        int32_t event, level, act;
        int skipAt; // 0: played through
        int fixedWaits;
        bool placed;
        VECTOR at;
        int32_t heading;
    };
    const Case cases[] = {
        {0x03E, 33, 2, 0, 1474, false, {}, 0},
        {0x03E, 33, 2, 400, 0, false, {}, 0},
        {0x040, 33, 0, 0, 1515, true, {126.23f, 72.64f, 272.26f}, 0},
        {0x040, 33, 0, 300, 0, true, {126.23f, 72.64f, 272.26f}, 0},
        {0x042, 33, 2, 0, 355, true, {-1197.47f, 50.99f, -193.91f}, 54458},
        {0x042, 33, 2, 150, 0, true, {-1197.47f, 50.99f, -193.91f}, 54458},
        {0x044, 34, 0, 0, 319, false, {}, 0},
        {0x044, 34, 0, 100, 0, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.event << std::dec << " skip " << c.skipAt);
        Stage stage(StageSetup{.level = c.level,
                               .act = c.act,
                               .character = kKipo,
                               .mode = kTopModeField,
                               .pads = c.skipAt > 0 ? SkipPads(c.skipAt) : ""});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kSettle);
        PlayerWork* pw = GetPlayerWork(0);
        ASSERT_NE(pw, nullptr);
        pw->upgrades |= kDreamBit;
        bool bitCleared = false, gem = false, frog = false;
        EV_ResetSeen();
        if (c.event == 0x042) {
            // The frog scene of the fade-first list, as Kipo's sand-board step starts it by the gem.
            SetStoryMode();
            StartStory(kKipo);
            StoryRecord& r = *GetStoryProgress().current;
            r.step = 5;
            r.scene = 4;
            r.pendingDestination = -1;
            PrepareStoryScene();
            PlayerTaskWorks[0]->position = {-1180.0f, 50.0f, -200.0f};
        } else {
            StartStoryEvent(c.event);
        }
        const int before = stage.Last().tasks;
        const Ended e = PlayToEnd(stage, [&] {
            bitCleared =
                bitCleared || (GetPlayerWork(0) != nullptr && (GetPlayerWork(0)->upgrades & kDreamBit) == 0);
            gem = gem || ev0042_GetGem() != nullptr;
            frog = frog || ev0042_GetFrog() != nullptr;
        });
        ASSERT_TRUE(e.ended);
        if (c.skipAt > 0)
            EXPECT_LT(e.frames, c.skipAt + 60) << "the skip cut it short";
        else
            EXPECT_GE(e.frames, c.fixedWaits - c.fixedWaits / 50) << "its fixed waits";
        if (c.placed) {
            EXPECT_NEAR(e.at.x, c.at.x, 0.1f);
            // (y: play settles him on the field's ground.)
            EXPECT_NEAR(e.at.z, c.at.z, 0.1f);
            EXPECT_EQ(e.heading, TaskHeading(c.heading));
        }
        ASSERT_NE(GetPlayerWork(0), nullptr);
        EXPECT_NE(GetPlayerWork(0)->upgrades & kDreamBit, 0) << "the upgrade bit is back";
        if (c.event == 0x03E) {
            EXPECT_TRUE(bitCleared) << "the dream shows Kipo without it";
            EXPECT_NE(GetBGMStatus(), 3) << "the dream's music stopped";
        }
        if (c.event == 0x042) {
            EXPECT_TRUE(gem && frog);
            EXPECT_EQ(ev0042_GetGem(), nullptr);
            EXPECT_EQ(ev0042_GetFrog(), nullptr);
        }
        EXPECT_EQ(EV_GetCharacter(2), nullptr);
        EXPECT_EQ(EV_ScreenFlashAlpha(), -1);
        ClearStoryMode();
        stage.Step(3);
        // (Set objects near where a skip leaves him may come into range.)
        // (The story's own fades and steps run on after the frog scene.)
        if (c.event != 0x042) {
            EXPECT_LE(stage.Last().tasks, before + 4) << "the cast, overlays and slots are gone";
        }
    }
}

TEST_F(KipoDreamPlay, TheShortScenesCannotBeSkippedAndTheDescentsEndStaysWhite) {
    {
        SCOPED_TRACE("0x058 on entering level 9 act 1");
        Stage stage(StageSetup{
            .level = 9, .act = 1, .character = kKipo, .mode = kTopModeStoryStage, .pads = "20 0\n40 8\n"});
        ASSERT_TRUE(stage.Ready());
        int frames = 0;
        bool started = false;
        for (; frames < 400; ++frames) {
            stage.Step(1);
            if (EV_IsActive() != 0 && EV_CurrentEvent() == 0x058) started = true;
            if (started && EV_IsActive() == 0) break;
        }
        ASSERT_TRUE(started) << "the entry row started it";
        EXPECT_EQ(EV_IsActive(), 0);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.x, 19.0f, 0.1f);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.z, 2850.0f, 0.1f);
        EXPECT_EQ(EV_CheckSeen(0x058), 1);
    }
    {
        SCOPED_TRACE("0x053 by its number");
        Stage stage(StageSetup{.level = 33, .act = 0, .character = kKipo, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kSettle);
        StartStoryEvent(0x053);
        const Ended e = PlayToEnd(stage);
        ASSERT_TRUE(e.ended);
        EXPECT_GE(e.frames, 90) << "its line's 90 frames";
    }
    {
        SCOPED_TRACE("0x055 after the descent is cleared");
        Stage stage(StageSetup{.level = 38, .act = 0, .character = kKipo, .mode = kTopModeStoryStage});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kSettle);
        RequestStageEnd(kStageEndClear);
        EXPECT_EQ(EV_IsActive(), 1);
        EXPECT_EQ(EV_CurrentEvent(), 0x055) << "the after-clear row starts it";
    }
    {
        SCOPED_TRACE("0x055 played");
        Stage stage(StageSetup{.level = 33, .act = 0, .character = kKipo, .mode = kTopModeField});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kSettle);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        const VECTOR before = PlayerTaskWorks[0]->position;
        StartStoryEvent(0x055);
        int white = 0, frame = 0;
        bool frog = false, glitter = false;
        const Ended e = PlayToEnd(stage, [&] {
            ++frame;
            frog = frog || ev0055_GetFrog() != nullptr;
            glitter = glitter || ev0055_GetGlitter() != nullptr;
            if (EV_ScreenFlashAlpha() == 255) ++white;
        });
        ASSERT_TRUE(e.ended);
        EXPECT_GE(e.frames, 252);
        EXPECT_TRUE(frog && glitter);
        EXPECT_GE(white, 20) << "after its rise the flash holds white (no fade-out) until the end phase";
        EXPECT_EQ(EV_ScreenFlashAlpha(), -1);
        EXPECT_EQ(ev0055_GetFrog(), nullptr);
        EXPECT_EQ(ev0055_GetGlitter(), nullptr);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        EXPECT_NEAR(PlayerTaskWorks[0]->position.x, before.x, 1.0f) << "Kipo is not moved";
        EXPECT_NEAR(PlayerTaskWorks[0]->position.z, before.z, 1.0f);
    }
}

} // namespace
