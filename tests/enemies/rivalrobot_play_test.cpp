// The duel of level 2 act 0 played headless as character 6: from the start the stick held forward runs
// into the arena, the robot's introduction starts once player 0 is within 150 on the ground (control cut
// while the orbit camera circles), and after five landed hits the defeat ends in the stage clear.
#include "content/thimbray.h"
#include "enemies/rivalrobot.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kRun = 250;
constexpr int kPlayState = 15;
constexpr int32_t kQ408 = 6;

Task* FindRobot() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == RivalRobotExec) return t;
    return nullptr;
}

void KeepPlayerUnhurt() {
    if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->userWord = 120; // the invulnerability countdown
}

float HorizontalDistance(const stageharness::TraceFrame& f, const VECTOR& p) {
    return std::hypot(f.pos[0] - p.x, f.pos[2] - p.z);
}

TEST(RivalRobotPlay, WalkingIntoTheArenaStartsTheDuelAndFiveHitsClearTheStage) {
    Stage stage(StageSetup{.level = kThimbrayLevel,
                           .act = 0,
                           .character = kQ408,
                           .pads = std::to_string(kWait) + " 0\n" + std::to_string(kRun) + " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    Task* robot = FindRobot();
    ASSERT_NE(robot, nullptr) << "the robot stands in the arena: " << stage.Last().text;
    const VECTOR at = robot->work->position;

    // Running in: the introduction starts at 150 or nearer, with player 0 on the ground.
    int frames = 0;
    while (robot->work->mode == kRivalModeIntro && robot->work->subMode < kRivalIntroOrbit && frames < kRun) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_EQ(robot->work->subMode, kRivalIntroOrbit) << "the duel began: " << stage.Last().text;
    EXPECT_LE(HorizontalDistance(stage.Last(), at), 150.0f) << stage.Last().text;
    EXPECT_GT(HorizontalDistance(stage.Trace()[stage.Trace().size() - 30], at), 150.0f) << "it ran in";

    // While the orbit camera circles, control is cut: player 0 stands still though the stick is held.
    stage.Step(60);
    const size_t cut = stage.Trace().size();
    stage.Step(60);
    ASSERT_EQ(robot->work->mode, kRivalModeIntro) << "the orbit lasts more than two seconds";
    for (size_t i = cut; i < stage.Trace().size(); ++i)
        ASSERT_EQ(std::hypot(stage.Trace()[i].speed[0], stage.Trace()[i].speed[2]), 0.0f)
            << stage.Trace()[i].text;
    for (frames = 0; robot->work->mode == kRivalModeIntro && frames < 600; ++frames)
        stage.Step(1);
    ASSERT_NE(robot->work->mode, kRivalModeIntro) << "the duel proper began";

    // Five hits, each landed while the robot can be hurt (as character 6's shots report them); player 0
    // stays unhurt by the missiles meanwhile, so that the duel is not cut short by a lost life.
    const RivalRobotWork* r = GetRivalRobotWork(robot);
    for (frames = 0; r->health > 0.0f && frames < 6000; ++frames) {
        if ((r->flags & RivalInvulnerable) == 0 && robot->work->mode != kRivalModeDamaged)
            robot->work->flags |= 0x0004; // the collision pass's damage bit
        KeepPlayerUnhurt();
        stage.Step(1);
    }
    ASSERT_LE(r->health, 0.0f);
    for (frames = 0; robot->work->mode != kRivalModeDefeatL2 && frames < 10; ++frames)
        stage.Step(1);
    EXPECT_EQ(robot->work->mode, kRivalModeDefeatL2);

    // The defeat: a wait, the collapse, the blast, the freed animal and the clear, which ends play.
    bool left = false;
    for (frames = 0; frames < 2400 && !left; ++frames) {
        KeepPlayerUnhurt();
        stage.Step(1);
        left = stage.Last().state != kPlayState;
    }
    EXPECT_TRUE(left) << "the stage clear took the stage away: " << stage.Last().text;
}

} // namespace
