// A place change inside the running game: the level restarts on a fresh heap and task pool, the garden
// block and its file are kept, and the player enters the next garden at its entry point.
#include "gamestate.h"
#include "garden/garden.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "host/pathresolve.h"
#include "modedispatch.h"
#include "stageharness.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

bool InPlace(const Stage& stage, const char* field) {
    return stage.Last().text.find(field) != std::string::npos;
}

TEST(GardenPlaceChange, TheCityGardenLeadsToTheFortressGardenWithTheGardenKept) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && !InPlace(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(InPlace(stage, "garden=4,8,1")) << stage.Last().text;
    const int32_t tasksBefore = stage.Last().tasks;

    EXPECT_EQ(al_requeststage(kGardenStageFK), kGardenStageQM);
    for (int i = 0; i < 300 && !InPlace(stage, "garden=5,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(InPlace(stage, "garden=5,8,1")) << stage.Last().text;
    stage.Step(10);
    EXPECT_EQ(stage.Last().level, 39);
    EXPECT_NEAR(stage.Last().pos[0], 100.0f, 0.5f);
    EXPECT_NEAR(stage.Last().pos[2], -34.5f, 0.5f);
    EXPECT_LE(stage.Last().tasks, tasksBefore + 2) << "the old place's tasks went with the restart";
    EXPECT_EQ(al_getprevstage(), kGardenStageQM);
    EXPECT_EQ(al_gardenfileready(), 1);
}

} // namespace

namespace {

// The pause screen's quit in a garden (al_leavegardennow) in the running game: the garden file is
// written, then the stage ends.
TEST(GardenPlaceChange, LeavingNowWritesTheFileThenEndsTheStage) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && !InPlace(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(InPlace(stage, "garden=4,8,1")) << stage.Last().text;
    const std::string file = GardenFilePath();
    std::string disk;
    ASSERT_TRUE(host::ResolvePath(file, disk));
    std::filesystem::remove(disk);
    al_leavegardennow();
    for (int i = 0; i < 60 && !InPlace(stage, "garden=4,14,1"); ++i)
        stage.Step(1);
    EXPECT_TRUE(InPlace(stage, "garden=4,14,1")) << stage.Last().text;
    EXPECT_EQ(GetGameState().exitRequest, kStageEndLeave);
    ASSERT_TRUE(std::filesystem::exists(disk));
    EXPECT_EQ(std::filesystem::file_size(disk), 51232u);
}

} // namespace
