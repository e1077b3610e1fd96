// Level 3 act 1 as Dunmo, whose goal there is the frog in the pond, played through the stage harness with
// the pad: from his start across the rides' ground to the pond's north edge, the rod readied and the cast
// marker steered over the frog as it swims, the cast, twitches of the lure until the frog goes for it, the
// strike as it bites, reeling only while it does not drag and the line is not near breaking, the landing,
// and once the catch display is closed the stage clear, with no life lost.
#include "characters/creatures.h"
#include "characters/fishing.h"
#include "content/pompell.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kPompellfrogPlayDunmo = 7;
constexpr int kPompellfrogPlayWait = 220; // the title card and the fade
constexpr uint32_t kRod = 0x2, kClose = 0x4;
constexpr int16_t kFullTilt = 127;
constexpr float kWarnTension = 0.8f;
// The frog task's modes: going for the lure, fighting on the line.
constexpr int kFrogGoingForLure = 2, kFrogFighting = 4;

void Frame(Stage& stage, uint32_t buttons, int16_t sx = 0, int16_t sy = 0) {
    host::InstallPadScript({host::PadScriptStep{1, buttons, sx, sy}});
    stage.Step(1);
}

Task* FindPompellfrogPlay(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

float FlatPompellfrogPlay(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(PompellFrog, DunmoFishesTheFrogOutOfThePondAndTheStageIsCleared) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = kPompellfrogPlayDunmo});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellfrogPlayWait);
    const int32_t lives = stage.Last().lives;
    // To the floor's edge at the pond's north end, facing the water.
    const float middle = (kPompellPondX0 + kPompellPondX1) * 0.5f;
    const VECTOR edge{middle + 60.0f, 0.0f, kPompellPondZ0 - 15.0f};
    for (const VECTOR& to : {VECTOR{kPompellPondX1 - 20.0f, 0.0f, -130.0f}, edge})
        ASSERT_TRUE(stageharness::SteerUntil(stage, to, 1500, [&] {
            return FlatPompellfrogPlay(PlayerTaskWorks[0]->position, to) < 8.0f;
        })) << stage.Last().text;
    for (int i = 0; i < 40; ++i)
        Frame(stage, 0);

    Task* frog = FindPompellfrogPlay(FrogExec);
    ASSERT_NE(frog, nullptr) << "the frog is out while Dunmo is near";
    Task* cursor = nullptr;
    for (int i = 0; i < 60 && cursor == nullptr; ++i) {
        Frame(stage, kRod);
        cursor = FindPompellfrogPlay(CastCursorExec);
    }
    ASSERT_NE(cursor, nullptr) << stage.Last().text;
    int over = 0;
    for (int i = 0; i < 300 && over < 3; ++i) {
        int16_t sx, sy;
        stageharness::StickToward(cursor->work->position, frog->work->position, 3.0f, &sx, &sy);
        Frame(stage, kRod, sx, sy);
        over = FlatPompellfrogPlay(cursor->work->position, frog->work->position) < 4.0f ? over + 1 : 0;
    }
    ASSERT_EQ(over, 3) << "the marker over the frog";
    const VECTOR frogAtCast = frog->work->position;
    Frame(stage, 0);
    bool fishing = false;
    for (int i = 0; i < 300 && !fishing; ++i) {
        Frame(stage, 0);
        fishing = (FishingWork.fishingFlags & LURE_FISHING) != 0;
    }
    ASSERT_TRUE(fishing) << "the lure reached the water";

    bool hooked = false;
    for (int i = 0; i < 4000 && !hooked; ++i) {
        const bool coming = frog->work->mode == kFrogGoingForLure;
        Frame(stage, !coming && i % 4 == 0 ? kRod : 0);
        hooked = (FishingWork.fishingFlags & FISH_HOOKED) != 0;
    }
    ASSERT_TRUE(hooked) << "the frog bit";
    EXPECT_GT(FlatPompellfrogPlay(frog->work->position, frogAtCast), 1.0f) << "it swam to the lure";
    bool struck = false;
    for (int i = 0; i < 60 && !struck; ++i) {
        Frame(stage, 0, 0, kFullTilt);
        struck = frog->work->mode == kFrogFighting;
    }
    ASSERT_TRUE(struck) << "struck while on the hook";
    bool landed = false;
    for (int i = 0; i < 6000 && !landed; ++i) {
        const uint16_t f = FishingWork.fishingFlags;
        ASSERT_EQ(f & (LINE_TOO_LONG | TENSION_MAXED), 0) << "the line held, step " << i;
        Frame(stage, !(f & FISH_DRAGS_LURE) && FishingWork.tension < kWarnTension ? kRod : 0);
        landed = (FishingWork.fishingFlags & FISH_LANDED) != 0;
    }
    ASSERT_TRUE(landed) << stage.Last().text;
    EXPECT_NE(FishingWork.fishingFlags & STAGE_TARGET_CAUGHT, 0);

    bool cleared = false;
    for (int i = 0; i < 900 && !cleared; ++i) {
        Frame(stage, i % 30 == 29 ? kClose : 0);
        cleared = stage.Last().state == kStageModeClear;
    }
    EXPECT_TRUE(cleared) << stage.Last().text;
    EXPECT_EQ(stage.Last().lives, lives);
}

} // namespace
