// A race entered from a garden (level 39) in the stage harness: the player's runner against seven made-up
// opponents on course 0, its balls and the course's layout objects, the board in every frame, the sky,
// the way back to the entrance and the runner's time when it won.
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "garden/raceboxes.h"
#include "garden/racecourse.h"
#include "garden/raceentry.h"
#include "garden/raceentrytable.h"
#include "garden/racework.h"
#include "modedispatch.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Both constants are byte offsets into a PomiRecord: a 16-bit value is written at the first, and
// three time bytes are read from the second on.
constexpr uint32_t kRunPoints = 60;
constexpr uint32_t kCourseZeroTime = 1260;

bool Has(const Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

// A ball is known only by its exact x of 145, so one that has left that x drops out of the count.
// Without a parent task the count is 0.
int32_t LiveBalls() {
    int32_t n = 0;
    if (Task* parent = al_racegetobjects())
        for (Task* t = parent->child; t != nullptr; t = t->next)
            if (t->work != nullptr && t->work->position.x == 145.0f) ++n;
    return n;
}

int32_t LiveLayoutObjects() {
    const SetStatusTable& table = GetSetStatusTable();
    int32_t n = 0;
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].task != nullptr) ++n;
    return n;
}

TEST(RaceFromAGarden, TheRunnerRacesOnCourseZeroAndTheGardenGoesBackToTheEntrance) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    ASSERT_TRUE(Has(stage, "garden=4,8,1")) << stage.Last().text;
    // The record counts as taken while its type is not 0, so the test writes type 2 here and puts
    // 0 back at the end.
    auto* record = reinterpret_cast<PomiRecord*>(al_allocpomirecord());
    ASSERT_NE(record, nullptr);
    PomiPutU8(record, kPomiType, 2);
    PomiPutU16(record, kRunPoints, 2000);
    al_setpomislot(0, record);
    // Slot, course and mode are in place before the entries are set up and before the stage
    // changes.
    al_setracecourse(0);
    al_setracemode(0);
    al_setupraceentries();
    // Capturing starts before the stage change so that the messages of the race and of the way
    // back are both held.
    testing::internal::CaptureStderr();
    al_changestage(kGardenStageRace);
    int32_t frames = 0, maxBalls = 0, maxObjects = 0, winnerLane = -1, runnerLane = -1;
    bool raced = false;
    // Seeing the entrance ends the loop only once race work has existed; 10000 frames is the cap
    // if the race never finishes.
    for (; frames < 10000 && !(raced && al_getstage() == kGardenStageEntrance); ++frames) {
        stage.Step(1);
        const PomiRaceWork* w = al_getracework();
        // Race work is null before the race is set up and after it is torn down, and those frames
        // have no board to check.
        if (w == nullptr) continue;
        raced = true;
        for (int32_t lane = 0; lane < kRaceLanes && runnerLane < 0; ++lane)
            if (w->lanes[lane].kind == 0) runnerLane = lane;
        // A sorted copy must be exactly lanes 0 to 7, so no lane is lost or doubled by the
        // sorting. The length 8 is given because the expected text begins with a zero byte.
        std::string lanes(w->board.order, w->board.order + kRaceLanes);
        std::sort(lanes.begin(), lanes.end());
        ASSERT_EQ(lanes, std::string("\0\1\2\3\4\5\6\7", 8)) << "frame " << frames;
        maxBalls = std::max(maxBalls, LiveBalls());
        maxObjects = std::max(maxObjects, LiveLayoutObjects());
        // The first place is read only from the results on.
        if (w->phase >= kRacePhaseResultsStart) winnerLane = w->board.order[0];
        EXPECT_EQ(stage.Last().level, 39) << "the race runs on the level it was entered from";
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(raced);
    EXPECT_EQ(maxBalls, 8);
    EXPECT_GT(maxObjects, 30) << "course 0's layout spawns";
    EXPECT_EQ(al_getstage(), kGardenStageEntrance) << stage.Last().text;
    EXPECT_EQ(ActSetLayouts[0], nullptr) << "the entrance keeps none of the course's layout";
    EXPECT_NE(err.find("PomiStgEntrance _prolog begin."), std::string::npos);
    EXPECT_EQ(err.find("Bad STAGE-ACT Number!"), std::string::npos);
    const uint8_t* time = reinterpret_cast<const uint8_t*>(record) + kCourseZeroTime;
    const bool timeSet = time[0] != 0 || time[1] != 0 || time[2] != 0;
    PomiPutU8(record, kPomiType, 0); // the record is free again
    // The entries and the slot are the process's: later races start from none.
    al_clearraceentries();
    al_setpomislot(0, nullptr);
    // These assertions come after the cleanup, since a failing ASSERT leaves the test at once.
    ASSERT_GE(winnerLane, 0);
    ASSERT_GE(runnerLane, 0) << "the runner has a lane";
    // The winner is not fixed, so both outcomes are covered: a time if the runner won, none if it
    // lost.
    EXPECT_EQ(timeSet, winnerLane == runnerLane) << "winner lane " << winnerLane << ", runner " << runnerLane;
}

} // namespace
