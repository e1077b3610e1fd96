// Character 7's look and body bounce tasks, run as his creation makes them, with player 0 a Dunmo.
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/headlook.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The fixture swaps its own two models in: the bounce reads the points of the first and writes the
// bent result to the second, so a test can compare them point by point.
class DunmoLook : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 7;
        GetGameState().level = 1;
        ModeWord = kTopModeTitle;
        FishingWork = FishingWorkRecord{};
        DunmoFishingSetup();
        dunmo_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, DunmoMain);
        DunmoMain(dunmo_);
        PlayerCalcNodeMatrices(dunmo_->work, dunmo_->motionWork, PlayerWorks[0]);
        // The real entries are saved before the fixture's models replace them, and the swap is
        // done before the bounce task's first run, which may already use them.
        savedOwn_ = DunmoSwapModels[0];
        savedBent_ = DunmoSwapModels[1];
        own_ = MODEL{ownPoints_, nullptr, kPoints, nullptr, nullptr, 0, 0, {}, 0.0f};
        bent_ = MODEL{bentPoints_, nullptr, kPoints, nullptr, nullptr, 0, 0, {}, 0.0f};
        DunmoSwapModels[0] = &own_;
        DunmoSwapModels[1] = &bent_;
        bounce_ = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, DunmoBodyBounceExec);
        DunmoBodyBounceExec(bounce_); // state 0 to 1
    }

    // The saved models go back into the table before the destructor runs, so what it takes from
    // the table outlives the fixture, while own_ and bent_ are destroyed with it.
    void TearDown() override {
        // The body node must not keep the fixture's models.
        DunmoSwapModels[0] = savedOwn_;
        DunmoSwapModels[1] = savedBent_;
        DunmoBodyBounceDestruct(bounce_);
    }

    static constexpr uint32_t kPoints = 7;
    // The z values sit around the limit of 4: three points lie at or inside it, with -4 and 4
    // exactly on it, and the other four outside.
    VECTOR ownPoints_[kPoints] = {{1, 1, -10}, {1, 1, -6}, {1, 1, -4}, {1, 1, 0},
                                  {1, 1, 4},   {1, 1, 6},  {1, 1, 10}};
    // The points start as zeros while each source point has y 1, so a point that the bounce never
    // wrote cannot pass as an equal copy.
    VECTOR bentPoints_[kPoints] = {};
    MODEL own_{}, bent_{};
    MODEL* savedOwn_ = nullptr;
    MODEL* savedBent_ = nullptr;
    Task* dunmo_ = nullptr;
    Task* bounce_ = nullptr;
};

TEST_F(DunmoLook, AJumpBendsTheBodyBeyondFourFromTheMiddleOnly) {
    dunmo_->motionWork->speed.y = 3.0f;
    DunmoBodyBounceExec(bounce_);
    // The phase has already moved on by one frame's 4096 in the call that starts it: 0x8000 +
    // 0x1000 is 0x9000, which the mask leaves as it is.
    EXPECT_EQ(bounce_->motionWork->words[0].i, (0x8000 + 4096) & 0xFE00) << "a jump starts at phase 0x8000";
    EXPECT_NE(bounce_->work->angle.z, 0);
    for (uint32_t i = 0; i < kPoints; ++i) {
        const bool middle = std::fabs(ownPoints_[i].z) <= 4.0f;
        // Middle points must be exact copies; for the others a change in either y or z is enough.
        const bool same = bentPoints_[i].y == ownPoints_[i].y && bentPoints_[i].z == ownPoints_[i].z;
        EXPECT_EQ(same, middle) << i;
    }
}

TEST_F(DunmoLook, AFastFallRestartsAtPhaseZeroAndStandingTheBounceDiesOut) {
    dunmo_->motionWork->speed.y = -2.0f;
    DunmoBodyBounceExec(bounce_);
    // The fall starts from 0, so after the same single advance the phase is just 4096.
    EXPECT_EQ(bounce_->motionWork->words[0].i, 4096);
    dunmo_->motionWork->speed.y = 0.0f;
    int frames = 0;
    // The bounce's own speed.x is the strength that is left, and it has to reach exactly 0. The
    // limit of 500 turns a bounce that never ends into a failure instead of an endless loop.
    while (bounce_->motionWork->speed.x != 0.0f && frames < 500) {
        DunmoBodyBounceExec(bounce_);
        ++frames;
    }
    EXPECT_LT(frames, 500);
    // One more run with no strength left lays the points down unbent.
    DunmoBodyBounceExec(bounce_);
    EXPECT_EQ(bounce_->work->angle.z, 0);
    for (uint32_t i = 0; i < kPoints; ++i)
        EXPECT_FLOAT_EQ(bentPoints_[i].z, ownPoints_[i].z) << i;
}

TEST_F(DunmoLook, WithoutALookTargetTheHeadTurnsTowardTheSteeredHeading) {
    // The look task is the one that creation made, found on level 2 by its exec since the fixture
    // keeps no pointer to it.
    Task* look = FirstTaskOfLevel(2);
    while (look != nullptr && look->exec != DunmoLookExec)
        look = look->next;
    ASSERT_NE(look, nullptr);
    DunmoLookExec(look); // saves the nodes
    dunmo_->work->angle.y = 0;
    // The body faces 0 and the wanted heading is 0x1000, so the whole difference is left for the
    // head. The head's angle counts the other way, hence the negative value expected.
    dunmo_->motionWork->words[kMotionWordWantedHeading].i = 0x1000;
    for (int i = 0; i < 10; ++i)
        DunmoLookExec(look);
    // The look record starts with the shared joint record.
    const auto* l = reinterpret_cast<const LookWork*>(look->motionWork);
    EXPECT_LT(l->cur1Y, 0) << "the head follows the heading the player steers to";
    EXPECT_EQ(l->cur2Y, 0) << "the eyes stay in the middle";
}

TEST_F(DunmoLook, TheTasksEndWithTheirPlayer) {
    // The player's slot empties as its task goes (the task itself stays, so that its weld buffers are
    // given back by the fixture's next heap as usual).
    Task* player = PlayerTasks[0];
    // Only the table entry is emptied, for a single run, and put back at once so that the later
    // cleanup finds the player where it was.
    PlayerTasks[0] = nullptr;
    DunmoBodyBounceExec(bounce_);
    PlayerTasks[0] = player;
    bool live = false;
    // The list is searched for the address only; bounce_ is not read through, because its task
    // should be gone by now.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        live = live || t == bounce_;
    EXPECT_FALSE(live);
}

} // namespace
