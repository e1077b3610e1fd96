// Character 5 on the test level, played headless through the stage harness: she comes up with her
// texture lists, her effect list and the pursuing robot's list loaded in full, so the draws with them are
// not skipped; she runs under the stick, her hammer in her hands and her skirt swaying once she runs her
// fastest.
#include "bossharness.h"
#include "characters/lirrastate.h"
#include "collision/collision.h"
#include "content/modules.h"
#include "content/testlevel.h"
#include "lib3d/drawstate.h"
#include "orv/DataModule.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kLirra = 5;
// Play starts after the title card and the fade; the scripts wait that long first.
constexpr int kLirraPlayWait = 70;
// She gathers speed slowly: past 1.2 after about two and a half seconds of the stick held.
constexpr int kLirraPlayRun = 170;

float Speed(const TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

TEST(LirraPlay, HerListsAndThePursuersListLoadInFull) {
    Stage stage(StageSetup{.level = kTestLevel, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_TRUE(stage.Last().player) << stage.Last().text;
    EXPECT_EQ(stage.Last().character, 5);
    EXPECT_EQ(TexListNotReady(GetCharacterTexList(5)), 0) << "her body list";
    const TEXLIST* effects = GetLinkedTexList("LIRRA_EFF");
    ASSERT_EQ(effects->nbTexture, 4u);
    EXPECT_EQ(TexListNotReady(effects), 0) << "her effect list";
    const TEXLIST* robot = GetLinkedTexList("KLONKET");
    ASSERT_EQ(robot->nbTexture, 29u);
    EXPECT_EQ(TexListNotReady(robot), 0) << "the pursuer's list";
}

// The Plumrix she wears once it is won draws with her (her figures hold plain models, which a chunk-model
// walk read past their end).
TEST(LirraPlay, ThePlumrixDrawsWithHer) {
    Stage stage(StageSetup{.level = kTestLevel, .character = kLirra});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraPlayWait);
    ASSERT_NE(PlayerWorks[0], nullptr);
    PlayerWorks[0]->upgrades |= kLirraUpgradePlumrix;
    bossharness::StepAtLogicSteps(stage, 30, 1);
    EXPECT_TRUE(stage.Last().player);
}

TEST(LirraPlay, RunsFasterThanOnePointTwoUnderTheStick) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kLirra,
                           .pads = std::to_string(kLirraPlayWait) + " 0\n" + std::to_string(kLirraPlayRun) +
                                   " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraPlayWait + kLirraPlayRun);
    const TraceFrame& start = stage.Trace()[kLirraPlayWait - 1];
    ASSERT_TRUE(start.player) << start.text;
    EXPECT_EQ(start.character, kLirra);
    EXPECT_LT(Speed(start), 0.1f) << start.text;
    EXPECT_GT(Speed(stage.Last()), 1.2f) << stage.Last().text;
}

TEST(LirraPlay, HerHammerShowsAtFullSizeInHerHandsOnTheFastestRun) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kLirra,
                           .pads = std::to_string(kLirraPlayWait) + " 0\n" +
                                   std::to_string(kLirraPlayRun + 40) + " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    auto** objects = static_cast<OBJECT**>(BoundTables.LIRRA_OBJECTS);
    ASSERT_NE(objects, nullptr);
    const OBJECT* hammer = objects[37];
    ASSERT_EQ(objects[36]->sibling, hammer) << "beside its host node";
    stage.Step(kLirraPlayWait + 20);
    EXPECT_NE(hammer->flags & kObjHidden, 0u) << "not while she stands";
    stage.Step(kLirraPlayRun + 20);
    ASSERT_GT(Speed(stage.Last()), 1.2f) << stage.Last().text;
    EXPECT_EQ(hammer->flags & kObjHidden, 0u) << stage.Last().text;
    EXPECT_FLOAT_EQ(hammer->scl.x, 1.0f);
    // Her upper skirt wears its swayed points (which cross the rest pose twice a turn of the phase).
    auto** models = static_cast<MODEL**>(BoundTables.LIRRA_MODELS);
    ASSERT_NE(models, nullptr);
    bool swayed = false;
    for (int frame = 0; frame < 4 && !swayed; ++frame) {
        stage.Step(1);
        EXPECT_EQ(objects[4]->model, models[2]);
        for (uint32_t i = 0; i < models[1]->pointCount; ++i)
            swayed = swayed || std::fabs(models[2]->points[i].x - models[1]->points[i].x) > 0.05f;
    }
    EXPECT_TRUE(swayed) << stage.Last().text;
}

// The standing swing brings the hammer over her head and down in front of her: its hit shape comes down
// on the ground 15 ahead of her feet, where the strike's impact burst appears.
TEST(LirraPlay, TheStandingSwingComesOverHerHeadAndLandsFifteenAheadOfHer) {
    Stage stage(StageSetup{
        .level = kTestLevel, .character = kLirra, .pads = std::to_string(kLirraPlayWait) + " 0\n1 400\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraPlayWait);
    float highest = -1000.0f, lowestAhead = 1000.0f;
    bool struck = false;
    for (int frame = 0; frame < 120 && !struck; ++frame) {
        stage.Step(1);
        const TaskWork* w = PlayerTaskWorks[0];
        ASSERT_NE(w, nullptr);
        if (PlayerWorks[0]->anim.reqAnim != 86) continue;
        const CollisionShape& hammer = w->collision->shapes[1];
        ASSERT_EQ(hammer.flags & ShapeDisabled, 0u) << "on through the strike";
        VECTOR forward{1.0f, 0.0f, 0.0f};
        LocalToWorldVector(w, &forward);
        const VECTOR d{hammer.offset.x - w->position.x, hammer.offset.y - w->position.y,
                       hammer.offset.z - w->position.z};
        const float ahead = d.x * forward.x + d.z * forward.z;
        highest = std::fmax(highest, d.y);
        if (ahead > 0.0f) lowestAhead = std::fmin(lowestAhead, d.y);
        if (PlayerWorks[0]->anim.frame >= 4.0f) {
            struck = true;
            EXPECT_NEAR(ahead, 15.0f, 0.5f);
            EXPECT_NEAR(d.y, 3.0f, 0.5f) << "at the ground";
            EXPECT_NEAR(std::hypot(d.x - ahead * forward.x, d.z - ahead * forward.z), 0.0f, 0.5f)
                << "straight ahead";
        }
    }
    ASSERT_TRUE(struck);
    EXPECT_GT(highest, 25.0f) << "over her head";
    EXPECT_LT(lowestAhead, 5.0f);
}

} // namespace
