// Level 5's set scenery through the stage harness: a tree's one shape scaled by its parameters, grass
// placed for act 0 never drawn while act 2's rustles, the scaffold's land flags by its size, the scaled
// fence's shape and the wind placeholder's sound on its second frame and every 318 frames.
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "content/kaldreth.h"
#include "content/kaldrethsceneryart.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldrethobjects.h"
#include "stages/kaldrethscenery.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethsceneryWait = 220; // the title card and the fade

// Clears logicFramesDue first, so a count left by the previous step can't carry into this one. The
// tests below compare values from one call to the next and rely on a call being one frame.
void Step1Kaldrethscenery(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

// Each test gets a fresh stage in act 0, already past the opening wait. Spawn reads player 0's
// position, so SetUp stops the test if that player is not there.
class KaldrethScenery : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethsceneryWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
    }
    // A task of the loader beside player 0 with the placed parameters, after its first frame.
    Task* Spawn(TaskFunc loader, VECTOR params) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, loader);
        EXPECT_NE(t, nullptr);
        t->work->position = PlayerTaskWorks[0]->position;
        t->work->position.x += 40.0f;
        // The parameters travel in the scale and must be in place before the first step. The
        // loader may then overwrite them: a tree's scale.y comes back as 1 + its parameter.
        t->work->scale = params;
        Step1Kaldrethscenery(*stage_);
        return t;
    }
    std::unique_ptr<Stage> stage_;
};

// For InitTree1 a y of 1 doubles the height (17.5 to 35) and halves the radius (1.4 to 0.7), while
// x and z of 1 double the radius alone. For InitTree2 an x of 1 doubles the height and halves the
// radius, and the centre stays at 2.
TEST_F(KaldrethScenery, ATreesShapeIsScaledByItsParameters) {
    const struct {
        TaskFunc loader;
        VECTOR params;
        float radius, height, centreY;
    } cases[] = {
        {InitTree1, {0.0f, 0.0f, 0.0f}, 1.4f, 17.5f, 4.375f},
        {InitTree1, {0.0f, 1.0f, 0.0f}, 0.7f, 35.0f, 8.75f},
        {InitTree1, {1.0f, 0.0f, 1.0f}, 2.8f, 17.5f, 4.375f},
        {InitTree2, {0.0f, 0.0f, 0.0f}, 1.0f, 10.0f, 2.0f},
        {InitTree2, {1.0f, 0.0f, 0.0f}, 0.5f, 20.0f, 2.0f},
    };
    for (const auto& c : cases) {
        Task* tree = Spawn(c.loader, c.params);
        const CollisionShape* s = GetCollisionShape(tree->work, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->a, c.radius) << c.params.x << c.params.y << c.params.z;
        EXPECT_FLOAT_EQ(s->b, c.height);
        EXPECT_FLOAT_EQ(s->offset.y, c.centreY);
        EXPECT_FLOAT_EQ(tree->work->scale.y, 1.0f + c.params.y) << "drawn at 1 + the parameter";
        DestroyTask(tree);
    }
}

TEST_F(KaldrethScenery, GrassPlacedForActZeroIsNeverDrawn) {
    Task* grass = Spawn(KaldrethGrassExec, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i)
        Step1Kaldrethscenery(*stage_);
    EXPECT_EQ(grass->display, nullptr);
    EXPECT_EQ(grass->work->mode, KaldrethGrassSetUp);
}

// Builds its own stage because the fixture's is act 0, where grass stays undrawn.
TEST(KaldrethGrass, InAct2ItRustlesAtATenthOfAFrameWhilePlayerOneStandsStill) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethsceneryWait);
    Task* grass = nullptr;
    // A non-null setStatus picks out grass that the stage placed itself.
    for (int level = 0; level <= 8 && grass == nullptr; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr && grass == nullptr; t = t->next)
            if (t->exec == KaldrethGrassExec && t->setStatus != nullptr) grass = t;
    ASSERT_NE(grass, nullptr) << "placed on the ledge behind the start";
    EXPECT_EQ(grass->display, DrawKaldrethGrass);
    const float before = grass->work->user1.f;
    Step1Kaldrethscenery(*stage);
    const float after = grass->work->user1.f;
    // Either the counter gained 0.1, within float rounding, or it stood at exactly 14 and
    // restarted from 0.
    EXPECT_TRUE(std::fabs(after - before - 0.1f) < 1e-4f || (before == 14.0f && after == 0.0f))
        << before << " -> " << after;
    // 300 frames at 0.1 add up to about 30, enough to pass the 14 limit twice from any starting
    // value.
    for (int i = 0; i < 300; ++i) {
        Step1Kaldrethscenery(*stage);
        ASSERT_LE(grass->work->user1.f, 14.0f);
    }
}

TEST_F(KaldrethScenery, TheScaffoldsLandFlagsFollowItsSize) {
    const struct {
        float d;
        uint32_t flags;
    } sizes[] = {{30.0f, 0x60000001u},  {36.0f, 0x40000001u},  {100.0f, 0x40000001u},
                 {108.0f, 0x20000001u}, {200.0f, 0x20000001u}, {216.0f, 0x1u}};
    // The sizes sit on both sides of each change: 30 and 36, 100 and 108, 200 and 216. The lowest
    // bit stays set throughout.
    for (const auto& c : sizes)
        EXPECT_EQ(ScaffoldLandFlags(c.d), c.flags) << c.d;
    // Placed with (1, 0, 0): m = 2, d = 72; its own land copy twice the model's radius.
    Task* scaffold = Spawn(ScaffoldExec, {1.0f, 0.0f, 0.0f});
    ASSERT_EQ(scaffold->exec, ScaffoldNearExec);
    const auto* node = static_cast<const OBJECT*>(scaffold->work->user0.p);
    ASSERT_NE(node, nullptr);
    // The radius is doubled for this scaffold alone, so the shared model must not be the one
    // changed.
    ASSERT_NE(node->model, GetKaldrethSceneryArt().scaffoldLand) << "a private copy";
    EXPECT_FLOAT_EQ(node->model->radius, 2.0f * GetKaldrethSceneryArt().scaffoldLand->radius);
    EXPECT_FLOAT_EQ(node->scl.x, 2.0f);
    // Gives ScaffoldNearExec a turn before the flag is read; Spawn put the scaffold 40 from the
    // player.
    Step1Kaldrethscenery(*stage_);
    EXPECT_NE(scaffold->work->flags & kTaskWorkLandActive, 0) << "player 0 is within 88";
    DestroyTask(scaffold);
    Step1Kaldrethscenery(*stage_);
}

TEST_F(KaldrethScenery, TheBlowPlaceholderPlaysItsSoundOnItsSecondFrameAndEvery318) {
    Task* blow = Spawn(BlowExec, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(blow->work->user0.f, 0.5f);
    EXPECT_FLOAT_EQ(blow->work->user1.f, -79.0f);
    int ones = 1; // the second frame
    Step1Kaldrethscenery(*stage_);
    ASSERT_FLOAT_EQ(blow->work->user0.f, 1.0f);
    // The counter gains 0.5 a frame and restarts before 159, so a round is 159 / 0.5 = 318 frames.
    // Two rounds after the second frame bring it to 1 twice more, three in all. Halves are exact
    // in a float, so == is dependable here.
    for (int i = 0; i < 318 * 2; ++i) {
        Step1Kaldrethscenery(*stage_);
        ones += blow->work->user0.f == 1.0f ? 1 : 0;
        ASSERT_LT(blow->work->user0.f, 159.0f);
    }
    EXPECT_EQ(ones, 3);
}

} // namespace
