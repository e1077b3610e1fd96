// The test level's fight, played headless through the stage harness: in act 1 Torvo runs right from the
// start to the fight object, which starts the story fight against a second Torvo: the opponent with his
// support tasks, the controller and the ring group appear together.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kFightPlayWait = 220;
constexpr int kFightPlayRun = 150;
constexpr int kFightAct = 1;

TEST(FightPlay, RunningToTheFightObjectStartsTheFight) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kFightAct,
                           .pads = std::to_string(kFightPlayWait) + " 0\n" + std::to_string(kFightPlayRun) +
                                   " 0 127 0\n40 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kFightPlayWait + kFightPlayRun + 40);
    const auto& trace = stage.Trace();
    int started = -1;
    for (size_t i = kFightPlayWait; i + 2 < trace.size() && started < 0; ++i)
        if (trace[i + 2].tasks >= trace[i].tasks + 7) started = static_cast<int>(i);
    ASSERT_GE(started, 0) << "the fight starts: " << stage.Last().text;
    EXPECT_TRUE(stage.Last().player) << "player 0 plays on: " << stage.Last().text;
}

} // namespace
