// Level 5's spiders through the stage harness: both kinds placed in act 0's cave leg; SpiderA hangs its
// thread under the cave leg's ceiling or, with no ceiling above, from its placed height, and over a short
// drop keeps to the top 60 to 80 percent of the way down; SpiderB crawling toward the edge of the start pad
// turns back instead of falling.
#include "content/kaldreth.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldrethobjects.h"
#include "stages/kaldrethspiders.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethspidersWait = 220; // the title card and the fade
constexpr float kScale = 0.06f;

void Step1Kaldrethspiders(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

class KaldrethSpiders : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kKaldrethspidersWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
    }
    // Player 0 stands at the point, so that the land about it is gathered.
    void StandAt(const VECTOR& at) {
        PlayerTaskWorks[0]->position = at;
        for (int i = 0; i < 30; ++i)
            Step1Kaldrethspiders(*stage_);
    }
    Task* Spawn(TaskFunc exec, const VECTOR& at, int32_t angleY = 0, float bottom = 0.0f) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
        EXPECT_NE(t, nullptr);
        t->work->position = at;
        t->work->angle.y = angleY;
        t->work->scale.z = bottom;
        Step1Kaldrethspiders(*stage_);
        EXPECT_NE(GetSpiderState(t), nullptr);
        return t;
    }
    std::unique_ptr<Stage> stage_;
};

int CountPlaced(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec && t->setStatus != nullptr && GetSpiderState(t) != nullptr ? 1 : 0;
    return n;
}

TEST_F(KaldrethSpiders, TheCaveLegHoldsBothKinds) {
    StandAt({kKaldrethCaveX0 + 150.0f, kKaldrethStartAct0.y, kKaldrethCaveZ0 + 40.0f});
    EXPECT_EQ(CountPlaced(SpiderAExec), 2);
    EXPECT_EQ(CountPlaced(SpiderBExec), 2);
}

TEST_F(KaldrethSpiders, SpiderAHangsUnderTheCeilingOrFromItsPlacedHeight) {
    const float floor = kKaldrethStartAct0.y, roof = floor + kKaldrethCaveHeight;
    // Near the middle of one of the cave's land quads (the rays reach the land about their start), off
    // its diagonals.
    const float caveZ = kKaldrethCaveZ0 + 40.0f;
    StandAt({kKaldrethCaveX0 + 40.0f, floor, caveZ});
    const struct {
        VECTOR placed;
        float top;
    } cases[] = {
        {{kKaldrethCaveX0 + 50.0f, roof - 20.0f, caveZ}, roof - 23.5f * kScale}, // under the ceiling
        {{kKaldrethStartAct0.x + 40.0f, floor + 40.0f, 600.0f}, floor + 40.0f},  // open sky
    };
    for (const auto& c : cases) {
        Task* spider = Spawn(SpiderAExec, c.placed);
        const SpiderState* s = GetSpiderState(spider);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->top, c.top, 0.01f);
        EXPECT_FLOAT_EQ(spider->work->position.y, s->top);
        EXPECT_LT(s->bottom, s->top);
        EXPECT_EQ(spider->work->mode, kSpiderResting);
    }
}

TEST_F(KaldrethSpiders, SpiderAOverAShortDropKeepsToTheTopSixtyToEightyPercent) {
    const float floor = kKaldrethStartAct0.y, roof = floor + kKaldrethCaveHeight;
    // Near the middle of one of the cave's land quads (the rays reach the land about their start), off
    // its diagonals.
    const float caveZ = kKaldrethCaveZ0 + 40.0f;
    StandAt({kKaldrethCaveX0 + 40.0f, floor, caveZ});
    for (int n = 0; n < 5; ++n) {
        Task* spider = Spawn(SpiderAExec, {kKaldrethCaveX0 + 42.0f + 3.25f * float(n), roof - 20.0f, caveZ});
        const SpiderState* s = GetSpiderState(spider);
        ASSERT_NE(s, nullptr);
        const float drop = s->top - floor;
        ASSERT_LE(drop, 80.0f);
        EXPECT_GE(s->bottom, s->top - 0.8f * drop - 0.01f);
        EXPECT_LE(s->bottom, s->top - 0.6f * drop + 0.01f);
    }
    // It climbs and lowers itself between the bottom and the top, its thread's lower end with it.
    Task* spider = Spawn(SpiderAExec, {kKaldrethCaveX0 + 50.0f, roof - 20.0f, caveZ});
    const SpiderState* s = GetSpiderState(spider);
    float lowest = s->top;
    for (int i = 0; i < 1500; ++i) {
        Step1Kaldrethspiders(*stage_);
        const float y = spider->work->position.y;
        ASSERT_LE(y, s->top) << i;
        ASSERT_GT(y, s->bottom) << i;
        ASSERT_NEAR(s->thread[4] - s->thread[1], y - s->top - 40.0f * kScale, 0.01f) << i;
        lowest = std::fmin(lowest, y);
    }
    EXPECT_LT(lowest, s->top - 1.0f) << "it let itself down";
}

TEST_F(KaldrethSpiders, SpiderBTurnsBackAtTheEdgeOfTheStartPad) {
    // Two units short of the pad's east edge, a little above it, heading east (away from the cave leg).
    const float edge = kKaldrethStartAct0.x + 200.0f;
    const VECTOR at{edge - 2.0f, kKaldrethStartAct0.y + 2.0f, 600.0f};
    StandAt({edge - 40.0f, kKaldrethStartAct0.y, 600.0f});
    Task* spider = Spawn(SpiderBExec, at, 0x4000);
    const SpiderState* s = GetSpiderState(spider);
    ASSERT_NE(s, nullptr);
    const float height = spider->work->position.y;
    EXPECT_NEAR(height, kKaldrethStartAct0.y + s->bodyHeight, 0.01f) << "set on the pad";
    int turns = 0;
    int32_t heading = spider->work->angle.y;
    for (int i = 0; i < 1200; ++i) {
        Step1Kaldrethspiders(*stage_);
        const TaskWork* w = spider->work;
        ASSERT_NEAR(w->position.y, height, 0.01f) << "never falls: " << i;
        ASSERT_LT(w->position.x, edge + 0.5f) << i;
        const int32_t d = static_cast<int16_t>(static_cast<uint16_t>(w->angle.y - heading));
        turns += std::abs(d) > 0x6000 ? 1 : 0;
        heading = w->angle.y;
    }
    EXPECT_GT(turns, 0) << "it turned back at the edge";
}

} // namespace
