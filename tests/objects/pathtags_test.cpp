// Catch tags: the hand-over each kind makes through the player core, the re-arm wait after the player
// leaves the path, the nearest tag's untested last point, the move tag's reach for character 7, and the
// tag's end when the act changes.
#include "objectfixture.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "player/playercontrol.h"

#include <gtest/gtest.h>

namespace {

// Four points 20 apart along x.
const PathPoint LinePoints[] = {
    {0, 0, 20, {0, 0, 0}}, {0, 0, 20, {20, 0, 0}}, {0, 0, 20, {40, 0, 0}}, {0, 0, 0, {60, 0, 0}}};
const PathRecord Line{PathOpen, 0, 4, 60.0f, LinePoints, nullptr};

class PathTags : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        player_ = MakePlayer(0, 0, {500.0f, 0.0f, 0.0f});
    }
    // A tag as the path-tag manager starts it, past its first frame.
    static Task* Tag(TaskFunc routine, ANGLE3 angles = {0, 0, 0}) {
        Task* t = CreateTask(kTaskFlagTaskWork, 2, routine);
        t->work->user0.p = const_cast<PathRecord*>(&Line);
        t->work->value = 0; // level 0, act 0
        t->work->angle = angles;
        Step();
        return t;
    }
    // The request the tag sent this step (0: none); the fixture's players answer nothing.
    int32_t StepAt(VECTOR at) {
        player_->position = at;
        player_->subMode = 0;
        player_->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
        Step();
        return (player_->flags & kTaskWorkRequestPending) != 0 ? player_->subMode : 0;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(PathTags, EachKindHandsThePlayerOverItsOwnWay) {
    Tag(PathTagCatchPlayerNearest);
    EXPECT_EQ(StepAt({25.0f, 0.0f, 5.0f}), PREQ_ON_PATH);
    EXPECT_EQ(player_->user1.p, &Line);
    EXPECT_FLOAT_EQ(PlayerWorks[0]->pathDistance, 25.0f); // the nearest position along the path
    SetUp();
    Tag(PathTagCatchPlayer);
    EXPECT_EQ(StepAt({38.0f, 0.0f, 3.0f}), PREQ_PATH_HELD);
    EXPECT_EQ(PlayerWorks[0]->pathPointIndex, 2);
    EXPECT_FLOAT_EQ(PlayerWorks[0]->pathDistance, 40.0f); // the lengths of points 1 and 2
    SetUp();
    Tag(PathTagCatchPlayerMove, {0, 0x1000, 0});
    EXPECT_EQ(StepAt({1.0f, 0.0f, 1.0f}), PREQ_PUT_ON_PATH);
    EXPECT_EQ(player_->angle.y, 0x3000);
}

TEST_F(PathTags, APlayerWhoLeftThePathWaitsTheReArmTime) {
    Tag(PathTagCatchPlayerNearest);
    ASSERT_EQ(StepAt({20.0f, 0.0f, 0.0f}), PREQ_ON_PATH);
    player_->flags |= kTaskWorkAttached; // the path action runs
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(StepAt({20.0f, 0.0f, 0.0f}), 0) << "never caught while on the path";
    player_->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
    int caughtAfter = -1;
    for (int i = 1; i <= 80 && caughtAfter < 0; ++i)
        if (StepAt({20.0f, 0.0f, 0.0f}) != 0) caughtAfter = i;
    EXPECT_EQ(caughtAfter, 61); // the frame it leaves, then 60 frames
}

TEST_F(PathTags, TheReachOfEachKind) {
    struct Case {
        TaskFunc routine;
        int32_t character;
        VECTOR at;
        bool caught;
    } cases[] = {
        {PathTagCatchPlayerNearest,
         0,
         {90.0f, 0.0f, 0.0f},
         false},                                                   // 30 from the last point, 50 from the next
        {PathTagCatchPlayerNearest, 0, {75.0f, 0.0f, 0.0f}, true}, // 35 from point 2
        {PathTagCatchPlayer, 0, {65.0f, 0.0f, 0.0f}, true},        // the last point counts
        {PathTagCatchPlayerMove, 0, {0.0f, 0.0f, 7.0f}, false},
        {PathTagCatchPlayerMove, 7, {0.0f, 0.0f, 7.0f}, true},
        {PathTagCatchPlayerMove, 7, {-13.0f, 0.0f, 0.0f}, false}, // outside the wider box
    };
    for (const Case& c : cases) {
        SetUp();
        GetGameState().character = c.character;
        Tag(c.routine);
        EXPECT_EQ(StepAt(c.at) != 0, c.caught) << c.at.x << "," << c.at.z << " character " << c.character;
        TearDown();
    }
}

TEST_F(PathTags, ATagEndsWithItsAct) {
    Task* t = Tag(PathTagCatchPlayer);
    Step();
    EXPECT_TRUE(IsTaskLive(t));
    GetGameState().act = 1;
    Step(2); // it marks itself, then goes on its next turn
    EXPECT_FALSE(IsTaskLive(t));
}

} // namespace
