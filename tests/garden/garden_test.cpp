/*
 * Drives the garden level's main task frame by frame over a private save folder and checks its
 * mode, the stage words and the level's exit request. SetUp picks level 39 and runs the prolog; a
 * test that needs the main task then creates it and steps all tasks until a wanted mode shows.
 * TearDown runs a release hook that is still set before the fixture kills the tasks and removes
 * the folder.
 */
#include "garden/garden.h"

#include "gardenfixture.h"
#include "stagemode.h"
#include "sysroutines.h"

namespace {

class GardenMainTest : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        GetGameState().level = 39;
        PomiMainProlog();
    }
    void TearDown() override {
        if (LevelReleaseHook != nullptr) RunPendingRelease(1);
        GardenFixture::TearDown();
    }
    // Runs frames until the main task reaches the mode (bounded).
    bool RunUntilMode(Task* task, uint8_t mode) {
        // At most 40 frames run. The mode is looked at before each one, so a mode already reached
        // costs no frame.
        for (int i = 0; i < 40; ++i) {
            if (task->work->mode == mode) return true;
            TaskExecAll();
        }
        return task->work->mode == mode;
    }
    Task* StartMain() { return GetGameState().levelTask = CreateTask(kTaskFlagTaskWork, 0, PomiMainExec); }
};

TEST_F(GardenMainTest, EntersTheLevelsGardenWithItsFileReady) {
    Task* main = StartMain();
    ASSERT_TRUE(RunUntilMode(main, kPomiMainInPlace));
    EXPECT_EQ(al_getstage(), kGardenStageQM);
    EXPECT_EQ(al_getplace(), 4);
    EXPECT_EQ(al_gardenfileready(), 1);
    EXPECT_EQ(FormatGardenTraceField(), "garden=4,8,1");
    EXPECT_TRUE(std::filesystem::exists(file_));
    EXPECT_EQ(LevelReleaseHook, PomiMainEpilog);
}

TEST_F(GardenMainTest, APlaceRequestRestartsTheLevelAndTheNewTaskSkipsTheLoad) {
    Task* main = StartMain();
    ASSERT_TRUE(RunUntilMode(main, kPomiMainInPlace));
    EXPECT_EQ(al_requeststage(kGardenStageFK), kGardenStageQM);
    EXPECT_EQ(al_getprevstage(), kGardenStageQM);
    EXPECT_EQ(al_getnextstage(), kGardenStageFK);
    // While the request for FK is pending, a second one returns 1 and FK stays the next stage.
    EXPECT_EQ(al_requeststage(kGardenStageJD), 1);
    EXPECT_EQ(al_getnextstage(), kGardenStageFK);
    TaskExecAll();
    EXPECT_EQ(GetGameState().exitRequest, kStageEndRestart);

    // The stage machine's restart: a fresh heap and pool, a new main task.
    TaskKillAll();
    // Only the heap and pool are made anew. The stage words and the file state are not reset, so
    // the requested stage outlives the restart and no second load is needed.
    GameHeapInit();
    TaskPoolInit();
    main = StartMain();
    TaskExecAll();
    EXPECT_EQ(main->work->mode, kPomiMainEnter);
    EXPECT_EQ(al_isgardenloading(), 0);
    TaskExecAll();
    EXPECT_EQ(main->work->mode, kPomiMainInPlace);
    EXPECT_EQ(al_getstage(), kGardenStageFK);
}

TEST_F(GardenMainTest, LeavingNowSavesThenEndsTheStage) {
    Task* main = StartMain();
    ASSERT_TRUE(RunUntilMode(main, kPomiMainInPlace));
    // With the loaded file gone, the size check below can pass only if leaving wrote it again.
    std::filesystem::remove(file_);
    al_leavegardennow();
    EXPECT_EQ(main->work->mode, kPomiMainLeave);
    ASSERT_TRUE(RunUntilMode(main, kPomiMainGone));
    EXPECT_EQ(GetGameState().exitRequest, kStageEndLeave);
    EXPECT_EQ(std::filesystem::file_size(file_), kGardenDataSize);
    EXPECT_EQ(al_isgardensaving(), 0);
    EXPECT_EQ(SaveInProgress, 0);
}

TEST_F(GardenMainTest, TheEpilogRunsAReleaseThatWasPendingBeforeIt) {
    static int ran = 0;
    // The lambda has no captures, so it counts in a static, which must go back to zero when the
    // test is repeated in one process.
    ran = 0;
    LevelReleaseHook = [] { ++ran; };
    PomiMainProlog();
    RunPendingRelease(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(al_getstage(), kGardenStageNone);
}

} // namespace
