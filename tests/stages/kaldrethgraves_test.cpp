// Level 5's graveyard and lava-pool objects through the stage harness: a grave placed below scale -1 is
// drawn at scale 1 and its lantern swings within 10 degrees; the bone stick's kind follows the parity of
// its third parameter; after its first cycle the jet hurts only
// from the 60th burning frame until the burning ends; placed to keep burning it never stops; the
// decoration keeps its placed scale.
#include "collision/collision.h"
#include "content/kaldreth.h"
#include "content/kaldrethgraveart.h"
#include "fields/landdestructors.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldreth.h"
#include "stages/kaldrethgraves.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethgravesWait = 220; // the title card and the fade

// Children are visited as well as siblings, because a placed object may hang below another task
// and not stand in a level's own list.
void VisitKaldrethgraves(Task* t, const std::function<void(Task*)>& f) {
    for (; t != nullptr; t = t->next) {
        f(t);
        VisitKaldrethgraves(t->child, f);
    }
}

// Searches by display function and keeps the first match in visiting order, though the walk itself
// goes on to the end. Returns null when nothing matches, so callers check before use.
Task* FirstWith(TaskFunc display) {
    Task* found = nullptr;
    for (int level = 0; level <= 8; ++level)
        VisitKaldrethgraves(FirstTaskOfLevel(level), [&](Task* t) {
            if (found == nullptr && t->display == display) found = t;
        });
    return found;
}

// Clears the due frames so that one call is one logic frame. Timers and angles in the tests below
// are counted on that basis.
void Step1Kaldrethgraves(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

// Reads the jet's first shape. A jet without one counts as harmless, the same as one whose shape
// is disabled.
bool JetHurts(Task* jet) {
    const CollisionShape* s = GetCollisionShape(jet->work, 0);
    return s != nullptr && (s->flags & ShapeDisabled) == 0;
}

class KaldrethFlameJet : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethgravesWait);
        jet_ = FirstWith(DrawFlameJet);
        ASSERT_NE(jet_, nullptr);
    }
    std::unique_ptr<Stage> stage_;
    Task* jet_ = nullptr;
};

TEST_F(KaldrethFlameJet, AfterItsFirstCycleTheJetHurtsOnlyFromTheSixtiethBurningFrame) {
    // Run until the first cycle is over: the jet has closed at least once.
    int guard = 0;
    // The first cycle does not follow the rule tested here, so it is run through until the jet
    // closes. The guard stops the wait after about 1000 frames, and the assertion after it then
    // fails.
    while (jet_->work->mode != kFlameJetClosed && guard++ < 1000)
        Step1Kaldrethgraves(*stage_);
    ASSERT_EQ(jet_->work->mode, kFlameJetClosed);
    int hurting = 0, burning = 0;
    for (int i = 0; i < 900; ++i) {
        Step1Kaldrethgraves(*stage_);
        const TaskWork* w = jet_->work;
        // Mode, timer and shape are all read after the same step, so the shape must be switched in
        // the very frame the window opens or closes; one frame of lag would fail.
        const bool window = w->mode == kFlameJetBurning && w->userByte >= kFlameJetHarmFrom;
        EXPECT_EQ(JetHurts(jet_), window)
            << "frame " << i << " mode " << int(w->mode) << " timer " << int(w->userByte);
        hurting += JetHurts(jet_) ? 1 : 0;
        burning += w->mode == kFlameJetBurning ? 1 : 0;
    }
    // The first 60 frames of a burn do no harm, so there must be more burning frames than hurting
    // ones.
    EXPECT_GT(hurting, 200) << "two burns in 900 frames";
    EXPECT_GT(burning, hurting);
    EXPECT_LE(jet_->work->userWord, 14);
}

TEST_F(KaldrethFlameJet, PlacedToKeepBurningItNeverStops) {
    // The jet reads this while running, so setting it after the set-up is enough. It is changed
    // during the first burn, before the jet has closed, which is why even the first of the 600
    // frames must find it burning and hurting.
    jet_->work->scale.y = 1.0f;
    for (int i = 0; i < 600; ++i) {
        Step1Kaldrethgraves(*stage_);
        ASSERT_EQ(jet_->work->mode, kFlameJetBurning) << i;
        ASSERT_TRUE(JetHurts(jet_)) << i;
    }
}

TEST(KaldrethKomokosu, KeepsItsModelAndPlacedScale) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethgravesWait);
    Task* deco = FirstWith(DrawKomokosu);
    ASSERT_NE(deco, nullptr);
    // Compared with the shared art's pointer, so a different model of the same shape would not
    // pass.
    EXPECT_EQ(deco->work->user0.p, GetKaldrethGraveArt().komokosu);
    EXPECT_FLOAT_EQ(deco->work->scale.y, 2.0f);
}

TEST(KaldrethGraveScenery, TheTombAndTheSeatStandWithTheirCylinders) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethgravesWait);
    const struct {
        const OBJECT* model;
        float radius, half;
    } cases[] = {{GetKaldrethGraveArt().haka, 7.0f, 10.0f}, {GetKaldrethGraveArt().chair, 3.0f, 8.0f}};
    for (const auto& c : cases) {
        Task* found = nullptr;
        for (int level = 0; level <= 8; ++level)
            VisitKaldrethgraves(FirstTaskOfLevel(level), [&](Task* t) {
                // The object is recognised by its model pointer. Tasks with no work or no
                // setStatus are passed over, and unlike in FirstWith the last match wins.
                if (t->work != nullptr && t->work->user0.p == c.model && t->setStatus != nullptr) found = t;
            });
        ASSERT_NE(found, nullptr);
        const CollisionShape* s = GetCollisionShape(found->work, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->form, ShapeCylinder);
        EXPECT_FLOAT_EQ(s->a, c.radius);
        EXPECT_FLOAT_EQ(s->b, c.half);
        EXPECT_FLOAT_EQ(s->offset.y, 5.0f);
    }
}

TEST(KaldrethGrave, ScaleBelowMinusOneCountsAsZeroAndTheLanternSwingsWithinTenDegrees) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethgravesWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // The drawn scale is 1 plus the stored one. Placed at -2 or -1 the stored scale becomes 0,
    // which draws at 1. Placed at 0.5 it draws at 1.5, giving a radius of 6 * 1.5 = 9 and an
    // offset of 8 * 1.5 = 12.
    const struct {
        float placed, drawn;
    } cases[] = {{-2.0f, 1.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 1.5f}};
    for (const auto& c : cases) {
        Task* grave = CreateTask(kTaskFlagTaskWork, 3, GraveExec);
        ASSERT_NE(grave, nullptr);
        grave->work->position = PlayerTaskWorks[0]->position;
        grave->work->position.x += 30.0f;
        // Set before the grave's first step, because its set-up reads the scale there and builds
        // the shape from it. The z value is the swing's speed.
        grave->work->scale = {c.placed, 0.0f, 7.0f};
        Step1Kaldrethgraves(*stage);
        ASSERT_EQ(grave->display, DrawGrave);
        EXPECT_FLOAT_EQ(1.0f + grave->work->scale.x, c.drawn) << c.placed;
        const CollisionShape* s = GetCollisionShape(grave->work, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->a, 6.0f * c.drawn);
        EXPECT_FLOAT_EQ(s->offset.y, 8.0f * c.drawn);
        int32_t widest = 0;
        for (int i = 0; i < 120; ++i) {
            Step1Kaldrethgraves(*stage);
            widest = std::max(widest, std::abs(grave->work->user1.i));
        }
        // A full turn is 65536, so 0x71C (1820) is just under 10 degrees, and the extra 1 allows
        // for rounding. The lower bound 0x600 (1536), about 8.4 degrees, proves that the swing
        // nearly reaches its limit.
        EXPECT_LE(widest, 0x71C + 1) << "10 degrees";
        EXPECT_GT(widest, 0x600) << "it swung";
        // The swing's phase grows by scale.z each frame, 120 * 7 = 840. The set-up step before the
        // loop adds nothing to it.
        EXPECT_EQ(grave->work->userWord, 120 * 7);
        DestroyTask(grave);
    }
}

TEST(KaldrethBoneStick, ItsKindFollowsTheParityOfItsThirdParameter) {
    auto stage = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage->Ready());
    stage->Step(kKaldrethgravesWait);
    // The parameter is cut to a whole number and its lowest bit taken, so 0 and 2 give kind 0
    // while 1 and 3 give kind 1.
    for (const float type : {0.0f, 1.0f, 2.0f, 3.0f}) {
        Task* stick = CreateTask(kTaskFlagTaskWork, 3, BoneStickExec);
        ASSERT_NE(stick, nullptr);
        stick->work->position = PlayerTaskWorks[0]->position;
        stick->work->position.z += 30.0f;
        stick->work->scale = {1.0f, 0.0f, type};
        Step1Kaldrethgraves(*stage);
        EXPECT_EQ(stick->work->userByte, static_cast<int>(type) & 1);
        const CollisionShape* s = GetCollisionShape(stick->work, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->a, 4.0f) << "radius 2 at scale 2";
        EXPECT_FLOAT_EQ(s->b, 10.0f);
        DestroyTask(stick);
    }
}

// Some tests replace the global magma record, so the stage's own is remembered in SetUp for
// putting back.
class KaldrethFloatingRock : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethgravesWait);
        rock_ = FirstWith(DrawFloatingRock);
        ASSERT_NE(rock_, nullptr);
        ASSERT_NE(rock_->work->user0.p, nullptr) << "the rock holds its land record";
        magma_ = KaldrethMagmaWork;
    }
    // Runs before stage_ is destroyed, so the stage is taken down with its own magma record in
    // place again.
    void TearDown() override { KaldrethMagmaWork = magma_; }
    std::unique_ptr<Stage> stage_;
    Task* rock_ = nullptr;
    TaskWork* magma_ = nullptr;
};

TEST_F(KaldrethFloatingRock, SpawnedWithoutAMagmaRecordItKeepsItsHeight) {
    // Spawn it again with no magma record about.
    FreeObjectLand(rock_);
    rock_->work->user0.p = nullptr;
    rock_->work->mode = FloatingRockSetUp;
    // A height 17 above the old one cannot be mistaken for the magma's height, which the rock took
    // when the stage began.
    const float placed = rock_->work->position.y + 17.0f;
    rock_->work->position.y = placed;
    KaldrethMagmaWork = nullptr;
    for (int i = 0; i < 120; ++i) {
        Step1Kaldrethgraves(*stage_);
        ASSERT_FLOAT_EQ(rock_->work->position.y, placed) << i;
    }
    EXPECT_EQ(rock_->work->mode, FloatingRockFloating);
    // The pointer was cleared above, so a non-null value means the second set-up took a new land
    // record.
    EXPECT_NE(rock_->work->user0.p, nullptr);
}

TEST_F(KaldrethFloatingRock, ItTakesTheMagmaHeightAndRidesItsChange) {
    ASSERT_NE(magma_, nullptr);
    EXPECT_FLOAT_EQ(rock_->work->position.y, magma_->position.y) << "it took the magma height at spawn";
    const float before = rock_->work->position.y;
    for (int i = 0; i < 10; ++i) {
        // The change holds for one frame, so it is given again before each step. Ten steps of 0.5
        // raise the rock by 5, and the tolerance covers the rounding of repeated additions.
        SetMagmaFrameChange(magma_, 0.5f);
        Step1Kaldrethgraves(*stage_);
    }
    EXPECT_NEAR(rock_->work->position.y - before, 5.0f, 0.01f);
}

} // namespace
