// The sand-board descent's rules: the view angle by speed, the trick score with its combo (cap 50, reset
// after 180 quiet frames), the course manager's life and the spawners' one-per-record guard, and the
// fall-out defeat.
#include "minigames/sandboard.h"

#include "minigames/sandroll.h"
#include "objects/gameutil.h"
#include "sandfixture.h"

namespace {

class SandBoard : public SandFixture {};

TEST_F(SandBoard, TheViewWidensWithTheRootOfTheSpeedUpTo100Degrees) {
    const struct {
        float speed;
        int32_t angle;
    } cases[] = {{-1.0f, 12743}, {0.0f, 12743}, {7.82f / 4.0f, 12743 + 2730}, {7.82f, 18204}, {20.0f, 18204}};
    for (const auto& c : cases)
        EXPECT_EQ(SandViewAngleForSpeed(c.speed), c.angle) << c.speed;
}

TEST_F(SandBoard, TricksScoreTenEachWithoutTheComboDisplay) {
    ASSERT_EQ(SandComboState(), nullptr);
    SandTrickScore();
    SandTrickScore();
    EXPECT_EQ(GetGameStatus().score, 20);
}

TEST_F(SandBoard, TheComboCapsAtFiftyAndEndsAfter180QuietFrames) {
    Task* manager = SandCourseManagerCreate();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(SandCourseManager(), manager);
    ASSERT_NE(SandComboState(), nullptr);
    int32_t expected = 0;
    for (int32_t i = 1; i <= 55; ++i) {
        SandTrickScore();
        expected += 10 * (i < 50 ? i : 50);
        manager->exec(manager);
    }
    EXPECT_EQ(SandComboState()->count, 50);
    EXPECT_EQ(GetGameStatus().score, expected) << "500 a trick from the fiftieth on";
    for (int32_t i = 1; i < 180; ++i)
        manager->exec(manager);
    EXPECT_EQ(SandComboState()->count, 50) << "179 quiet frames after the last trick's frame";
    manager->exec(manager);
    EXPECT_EQ(SandComboState()->count, 0);
}

TEST_F(SandBoard, TheManagerEndsWithTheActAndSpawnsNothingWithoutIt) {
    SandRollerRecord* record = GetSandRollerRecords();
    EXPECT_EQ(SandSpawnChild(&SandRollerSpawnerInfo, record), nullptr);
    record->live = -3; // as a pool reset leaves it: the spawners went without their destructors

    Task* manager = SandCourseManagerCreate();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(record->live, 0) << "the course starts from fresh counts; its spawner took the record";
    Task* twin = SandSpawnChild(&SandRollerSpawnerInfo, record);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin->exec, SandRollerSpawnerExec) << "a second spawner of the record ends at once";

    GetGameState().act = 1;
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(SandCourseManager(), nullptr);
    EXPECT_EQ(SandComboState(), nullptr);
    EXPECT_EQ(record->live, 1) << "every spawner gave its record back";
    EXPECT_EQ(GetSandTrainRecords()[0].live, 1);
}

TEST_F(SandBoard, AFallBelowTheLineDefeatsPlayerOneOnceEvenInTheAir) {
    Task* master = CreateTask(kTaskFlagTaskWork, 0, SandMaster);
    master->work->mode = static_cast<uint8_t>(SandMasterMode::kRide);
    PlacePlayer({0.0f, kSandFallOutHeight + 1.0f, 0.0f});
    master->exec(master);
    EXPECT_TRUE(BossKillPlayerOnce(0)) << "above the line nothing happened";
    ResetBossState();
    PlacePlayer({0.0f, kSandFallOutHeight - 1.0f, 0.0f});
    master->exec(master);
    EXPECT_FALSE(BossKillPlayerOnce(0)) << "the master has defeated player 1";
}

} // namespace
