// Level 8's loose ice rock and ice lids through the stage harness in act 1 (the flat landing, and the
// ramp from it up to the corridor): a rock never rolls toward a player below it on flat ground but does on
// the ramp; under water it falls at half the pace; a rock coming down on another slides off at 0.99 c; a is
// not broken by a still rock nor by character 7 standing still, is broken by character 7 landing on it, and
// its collision switches off after ten idle frames.
#include "stages/yorrelrock.h"

#include "collision/collision.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorrelrockWait = 220; // the title card and the fade
constexpr VECTOR kPlayerAside{-60.0f, 0.0f, 0.0f};

Task* MakeRock(const VECTOR& at) {
    Task* rock = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, IceRockLoad);
    if (rock != nullptr) rock->work->position = at;
    return rock;
}

float FlatSpeed(const Task* rock) {
    const VECTOR& v = rock->motionWork->speed;
    return std::sqrt(v.x * v.x + v.z * v.z);
}

TEST(YorrelRock, ItRollsTowardAPlayerBelowOnlyOnASlope) {
    const struct {
        const char* where;
        VECTOR at;
        bool rolls;
    } cases[] = {
        {"the flat corridor", {kYorrelCaveJoin.x, kYorrelCaveJoin.y + 1.0f, kYorrelCaveJoin.z}, false},
        {"the ramp up from the landing", {304.0f, 106.0f, 23.0f}, true},
    };
    for (const auto& c : cases) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelrockWait);
        Task* rock = MakeRock(c.at);
        ASSERT_NE(rock, nullptr);
        float most = 0.0f;
        bool scraped = false;
        for (int i = 0; i < 60; ++i) {
            // Player 0 stands just below the rock, a little toward the landing.
            const VECTOR& p = rock->work->position;
            SetPlayerPosition(0, p.x - 20.0f, p.y - 40.0f, p.z);
            stage.StepLogicFrames(1);
            most = std::fmax(most, FlatSpeed(rock));
            for (int32_t n = 0; n < kSoundQueueSize; ++n)
                scraped = scraped || (GetSoundRequest(n).id == 216 && GetSoundRequest(n).framesLeft != 0);
        }
        EXPECT_EQ(scraped, c.rolls) << c.where << ": heard scraping only as it rolls";
        if (c.rolls)
            EXPECT_GT(most, 1.5f) << c.where << ": rolling at c = 2";
        else
            EXPECT_LT(most, 0.5f) << c.where << ": only the corridor's own gentle incline moves it";
        FreeTask(rock);
    }
}

TEST(YorrelRock, UnderWaterItFallsAtHalfThePace) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelrockWait);
    float fell[2] = {};
    for (int water = 0; water < 2; ++water) {
        Task* rock = MakeRock({-400.0f, 200.0f, -400.0f}); // over nothing
        ASSERT_NE(rock, nullptr);
        SetPlayerPosition(0, -400.0f, 100.0f, -400.0f);
        stage.StepLogicFrames(1); // set-up
        const float y0 = rock->work->position.y;
        for (int i = 0; i < 4; ++i) {
            PlayerWorks[0]->underwaterFrames = static_cast<int16_t>(water);
            IceRockPhysics(rock);
        }
        EXPECT_FLOAT_EQ(rock->motionWork->speed.y, water != 0 ? -1.0f : -2.0f);
        fell[water] = y0 - rock->work->position.y;
        FreeTask(rock);
    }
    EXPECT_FLOAT_EQ(fell[1] * 4.0f, fell[0]) << "half the move factor and half the gravity";
}

TEST(YorrelRock, ARockComingDownOnAnotherSlidesOffAt099C) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelrockWait);
    const VECTOR base{kYorrelCaveJoin.x, kYorrelCaveJoin.y + 0.5f, kYorrelCaveJoin.z};
    Task* lower = MakeRock(base);
    Task* upper = MakeRock({base.x + 4.0f, base.y, base.z});
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    SetPlayerPosition(0, base.x - 60.0f, base.y, base.z - 60.0f);
    stage.StepLogicFrames(1); // set up
    bool touching = false;
    for (int i = 0; i < 10 && !touching; ++i) {
        SetPlayerPosition(0, base.x - 60.0f, base.y, base.z - 60.0f);
        stage.StepLogicFrames(1);
        for (const CollisionHit& h : upper->work->collision->hits)
            touching = touching || (h.partnerShape != kCollisionFreeEntry && h.ownShape == 1);
    }
    ASSERT_TRUE(touching) << "the two rocks' top spheres meet";
    // The upper one, lifted clear of the ground, coming down slowly across the other's top.
    upper->work->position.y += 20.0f;
    upper->motionWork->speed = {0.5f, -1.0f, 0.0f};
    IceRockPhysics(upper);
    EXPECT_NE(upper->work->flags & kIceRockOnRock, 0);
    EXPECT_NEAR(FlatSpeed(upper), 0.99f * 2.0f, 1e-4f);
    EXPECT_GT(upper->motionWork->speed.x, 0.0f) << "along its own way";
}

Task* FindLid() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == YorrelLidExec) return t;
    return nullptr;
}

TEST(YorrelRock, ALidBreaksUnderCharacter7LandingOnItNotStandingStillAndSwitchesOffAfterTenIdleFrames) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = 7});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelrockWait);
    Task* lid = FindLid();
    ASSERT_NE(lid, nullptr) << "the placed lids";
    const VECTOR at = lid->work->position;
    SetPlayerPosition(0, at.x, at.y + 2.0f, at.z);
    PlayerMotionWorks[0]->speed = {0.0f, 0.0f, 0.0f};
    EXPECT_FALSE(YorrelLidBreakTest(lid)) << "standing still";
    PlayerMotionWorks[0]->speed.y = 2.0f;
    EXPECT_FALSE(YorrelLidBreakTest(lid)) << "rising, but the lid is not above";
    PlayerMotionWorks[0]->speed.y = -2.0f;
    EXPECT_TRUE(YorrelLidBreakTest(lid)) << "landing on it";
    SetPlayerPosition(0, at.x, at.y - 5.0f, at.z);
    PlayerMotionWorks[0]->speed.y = 2.0f;
    EXPECT_TRUE(YorrelLidBreakTest(lid)) << "jumping up into it";

    // A rock resting against the lid does not break it.
    Task* rock = MakeRock({at.x + 20.0f, at.y, at.z});
    ASSERT_NE(rock, nullptr);
    SetPlayerPosition(0, kPlayerAside.x, kPlayerAside.y, kPlayerAside.z);
    for (int i = 0; i < 20; ++i) {
        SetPlayerPosition(0, kPlayerAside.x, kPlayerAside.y, kPlayerAside.z);
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(lid->work->mode, LidWhole) << "a still rock";
    FreeTask(rock);

    // Broken by character 7 dropping onto it, then left alone.
    SetPlayerPosition(0, at.x, at.y + 40.0f, at.z);
    for (int i = 0; i < 60 && lid->work->mode == LidWhole; ++i)
        stage.StepLogicFrames(1);
    ASSERT_NE(lid->work->mode, LidWhole);
    bool heard = false;
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        heard = heard || (GetSoundRequest(i).id == 224 && GetSoundRequest(i).framesLeft != 0);
    EXPECT_TRUE(heard) << "the lid is heard breaking";
    SetPlayerPosition(0, kPlayerAside.x, kPlayerAside.y, kPlayerAside.z);
    PlayerMotionWorks[0]->speed = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 9; ++i) {
        YorrelLidExec(lid);
        EXPECT_EQ(lid->work->collision->shapes[0].flags & ShapeDisabled, 0u) << i;
    }
    YorrelLidExec(lid);
    EXPECT_NE(lid->work->collision->shapes[0].flags & ShapeDisabled, 0u) << "off after ten idle frames";
}

} // namespace
