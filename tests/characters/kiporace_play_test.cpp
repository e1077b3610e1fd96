// Kipo's hover race on level 4 act 0, played headless through the stage harness: the vehicle gains
// 0.08 a frame up to 2.0 along the straight course and ends the race 150 short of the last waypoint,
// unless Kipo, running along the course, gets there first.
#include "content/raceroutes.h"
#include "player/hovrikrace.h"
#include "player/kiporace.h"
#include "player/player.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKipo = 2;
constexpr int kRaceLevel = 4;
constexpr int kMaxFrames = 900;

struct RaceRun {
    int firstRaceFrame = -1; // the harness frame of the race's first step
    int decidedFrame = -1;   // the harness frame in which the result was set
    int raceFrames = -1;     // the race's steps up to the decision (a harness frame may run two)
    int result = 0;
    float lastX = 0.0f; // player 0's x at the end
};

RaceRun PlayRace(const std::string& pads) {
    RaceRun run;
    // The race state outlives a stage: forget the previous run's (level 0 has no race).
    *GetRaceWork() = RaceWork{};
    SetupKipoRace(kKipo, 1, 0);
    Stage stage(StageSetup{.level = kRaceLevel, .act = 0, .character = kKipo, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    for (int frame = 1; frame <= kMaxFrames && run.decidedFrame < 0; ++frame) {
        stage.Step(1);
        if (run.firstRaceFrame < 0 && GetRaceWork()->state != 0) run.firstRaceFrame = frame;
        if (run.firstRaceFrame > 0 && RaceGetResult() != RaceUndecided) {
            run.decidedFrame = frame;
            run.raceFrames = HovrikRaceFrames();
            run.result = RaceGetResult();
        }
    }
    run.lastX = stage.Last().pos[0];
    EXPECT_EQ(stage.Last().level, kRaceLevel) << stage.Last().text;
    EXPECT_EQ(stage.Last().character, kKipo) << stage.Last().text;
    return run;
}

TEST(KipoRacePlay, TheVehicleWinsAgainstAKipoWhoStandsStill) {
    const RaceRun run = PlayRace("");
    ASSERT_GT(run.firstRaceFrame, 0) << "the race never started";
    ASSERT_GT(run.decidedFrame, 0) << "the race never ended";
    EXPECT_EQ(run.result, RaceLost);
    // 25 frames of gaining speed cover 26; then 2 a frame up to 150 short of the end.
    const int expected = 25 + int((kRaceCourseLength - 176.0f) / 2.0f);
    EXPECT_NEAR(run.raceFrames, expected, 2);
    EXPECT_FLOAT_EQ(HovrikAccel(), 0.08f);
    EXPECT_FLOAT_EQ(HovrikMaxSpeed(), 2.0f);
}

TEST(KipoRacePlay, KipoRunningAlongTheCourseWinsEarlier) {
    const RaceRun still = PlayRace("");
    const RaceRun run = PlayRace("900 0 0 -128\n");
    ASSERT_GT(run.decidedFrame, 0) << "the race never ended";
    EXPECT_EQ(run.result, RaceWon) << "Kipo ended at x " << run.lastX;
    EXPECT_LT(run.raceFrames, still.raceFrames);
}

} // namespace
