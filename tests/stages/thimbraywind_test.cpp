// Level 2's wind and trampoline, in a running stage: the updraft box's power and its first caught frames,
// the wind stream's re-take rule, and the trampoline's growing bounces.
#include "stages/thimbraywind.h"

#include "content/thimbray.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/thimbraymovers.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kThimbraywindWait = 220; // the title card and the fade

// A placed object of the exec at the point, as the SET manager would make it.
Task* PlaceThimbraywind(TaskFunc exec, const VECTOR& at, int16_t angleX = 0, VECTOR scale = {}) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
    t->work->position = at;
    t->work->angle.x = angleX;
    t->work->scale = scale;
    return t;
}

// Player 0 held still inside a box of each power: the push of its first five frames, with the upward speed
// held at 0 (so from the third frame it is a tenth of the power).
TEST(ThimbrayWind, TheBoxPowerIsKeptWithin1To8AndItsFirstTwoFramesPushNothing) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    struct Case {
        int16_t angleX;
        int32_t power;
    };
    const Case kCases[] = {{0, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 8}, {200, 8}, {0x0300, 1}, {0x0104, 4}};
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    for (const Case& c : kCases) {
        EXPECT_EQ(UpdraftBoxPower(c.angleX), c.power) << c.angleX;
        Task* box = PlaceThimbraywind(UpdraftBoxExec, p->position, c.angleX, {50.0f, 50.0f, 50.0f});
        UpdraftBoxExec(box); // the set-up
        std::vector<float> pushes;
        for (int i = 0; i < 5; ++i) {
            PlayerMotionWorks[0]->speed.y = 0.0f;
            PlayerMotionWorks[0]->push = {9.0f, 9.0f, 9.0f};
            UpdraftBoxExec(box);
            EXPECT_EQ(p->subMode, PREQ_WIND_PUSH);
            pushes.push_back(PlayerMotionWorks[0]->push.y);
        }
        const float full = 0.1f * static_cast<float>(c.power);
        EXPECT_EQ(pushes, (std::vector<float>{0.0f, 0.0f, full, full, full})) << c.angleX;
        EXPECT_EQ(GetUpdraftEnterFrames(box, 0), 5);
        DestroyTask(box);
    }
}

// A rising column lifts a player who stands in it until its swirl has risen past -1; a constant one never
// pushes.
TEST(ThimbrayWind, ARisingColumnPushesUntilItsSwirlHasRisenAndAConstantOneNever) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    TaskWork* p = PlayerTaskWorks[0];
    for (int16_t mode : {0, 1}) {
        Task* column = PlaceThimbraywind(UpdraftColumnExec, p->position, mode, {40.0f, 100.0f, 6.0f});
        UpdraftColumnExec(column);
        int pushed = 0;
        for (int i = 0; i < 100; ++i) {
            p->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
            UpdraftColumnExec(column);
            if ((p->flags & kTaskWorkRequestPending) != 0 && p->subMode == PREQ_WIND_PUSH) ++pushed;
        }
        EXPECT_EQ(pushed, mode == 0 ? 0 : 50) << "from -50 up by 1 a frame until above -1";
        EXPECT_EQ(column->work->mode, UpdraftColumnResting);
        DestroyTask(column);
    }
}

// Act 1's stream takes player 0 at its first point; once it has left the path it is taken again only after
// 60 frames.
TEST(ThimbrayWind, AStreamTakesAPlayerAgainOnlyAfterItLeftThePathAnd60Frames) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    const PathRecord* path = GetThimbrayActPaths(1)[0];
    Task* stream = nullptr;
    for (Task* t = FirstTaskOfLevel(2); t != nullptr; t = t->next)
        if (t->exec == WindStreamPathExec && t->work->user0.p == path) stream = t;
    ASSERT_NE(stream, nullptr) << "the act's path tasks";
    TaskWork* p = PlayerTaskWorks[0];
    auto holdAtStart = [&] {
        p->position = path->points[0].position;
        p->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
        WindStreamPathExec(stream);
    };
    holdAtStart();
    ASSERT_EQ(IsRidingWindPath(stream, 0), 1);
    EXPECT_EQ(p->subMode, PREQ_PATH_RUN);
    EXPECT_EQ(p->user1.p, path);
    // On the path (the path action's bit): held, never taken again.
    p->flags |= kTaskWorkAttached;
    holdAtStart();
    EXPECT_EQ(p->flags & kTaskWorkRequestPending, 0);
    // Off the path: the frame that notices it, then 60 frames of cooldown, then taken again.
    p->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
    holdAtStart();
    EXPECT_EQ(IsRidingWindPath(stream, 0), 0);
    int frames = 0;
    while (IsRidingWindPath(stream, 0) == 0 && frames < 100) {
        holdAtStart();
        ++frames;
    }
    EXPECT_EQ(frames, 61);
}

// Landings on the trampoline without touching the ground between them: bounces of 3, 5, then 7 and 7.
TEST(ThimbrayTrampoline, TheThirdLandingBouncesAt7AndLaterOnesKeepIt) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at{p->position.x + 200.0f, p->position.y, p->position.z};
    Task* tramp = PlaceThimbraywind(TrampolineExec, at);
    TrampolineExec(tramp);
    const float top = at.y + 19.0f;
    struct Bounce {
        int32_t code;
        float speed;
    };
    std::vector<Bounce> bounces;
    p->position = {at.x + 5.0f, top + 30.0f, at.z};
    for (int frame = 0; frame < 400 && bounces.size() < 4; ++frame) {
        p->flags &= static_cast<uint16_t>(~(kTaskWorkRequestPending | kTaskWorkGroundMask));
        if (tramp->work->mode != kTrampolineSpringing) p->position.y -= 2.0f; // falling
        TrampolineExec(tramp);
        if ((p->flags & kTaskWorkRequestPending) != 0 && p->subMode >= PREQ_TRAMPOLINE &&
            p->subMode <= PREQ_TRAMPOLINE3) {
            bounces.push_back({p->subMode, PlayerMotionWorks[0]->speed.y});
            p->position.y = top + 30.0f; // up and coming down again
        }
    }
    ASSERT_EQ(bounces.size(), 4u);
    const Bounce kWant[] = {{PREQ_TRAMPOLINE, 3.0f},
                            {PREQ_TRAMPOLINE2, 5.0f},
                            {PREQ_TRAMPOLINE3, 7.0f},
                            {PREQ_TRAMPOLINE3, 7.0f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bounces[i].code, kWant[i].code) << i;
        EXPECT_FLOAT_EQ(bounces[i].speed, kWant[i].speed) << i;
    }
}

// A player who stays on the ground through its bounce starts again from the lowest bounce.
TEST(ThimbrayTrampoline, StayingOnTheGroundRestartsFromTheFirstPress) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at{p->position.x + 200.0f, p->position.y, p->position.z};
    Task* tramp = PlaceThimbraywind(TrampolineExec, at);
    TrampolineExec(tramp);
    tramp->work->subMode = 2; // as after two landings
    p->position = {at.x, at.y + 19.0f, at.z};
    tramp->work->mode = kTrampolineInAir;
    tramp->work->userByte = 0;
    p->flags |= kTaskWorkOnGround;
    TrampolineExec(tramp);
    EXPECT_EQ(tramp->work->mode, kTrampolineWaiting);
    EXPECT_EQ(tramp->work->subMode, 0);
}

// A dandelion sheds free seeds while it has head seeds (13 x 0.0009 a frame) and none once all are gone.
TEST(ThimbrayMovers, ADandelionWithoutHeadSeedsShedsNoFreeSeeds) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    for (uint8_t seeds : {13, 0}) {
        Task* d = PlaceThimbraywind(DandelionExec, {at.x + 100.0f, at.y, at.z});
        DandelionExec(d);
        ASSERT_EQ(d->work->userByte, 13);
        d->work->userByte = seeds;
        const int before = CountTasksWithExec(FreeSeedExec);
        for (int i = 0; i < 2000; ++i)
            DandelionExec(d);
        const int shed = CountTasksWithExec(FreeSeedExec) - before;
        if (seeds == 0)
            EXPECT_EQ(shed, 0);
        else
            EXPECT_GT(shed, 5);
        DestroyTask(d);
    }
}

// The ball's facing decides only its first step: from its first hop on it moves equally in x and z.
TEST(ThimbrayMovers, TheBallMovesEquallyInXAndZAfterItsFirstStep) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraywindWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    Task* ball = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, HoppingBallExec);
    ball->work->position = {at.x + 20.0f, at.y, at.z};
    ball->work->angle.y = 0x4000; // facing +x
    ball->work->scale.x = 3.0f;
    HoppingBallExec(ball); // set-up
    HoppingBallExec(ball); // player 0 within 70: starts
    VECTOR last = ball->work->position;
    HoppingBallExec(ball); // the facing step
    EXPECT_NEAR(ball->work->position.x - last.x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->work->position.z - last.z, 0.0f, 1e-4f);
    for (int i = 0; i < 20; ++i) {
        last = ball->work->position;
        HoppingBallExec(ball);
        EXPECT_NEAR(ball->work->position.x - last.x, ball->work->position.z - last.z, 1e-3f) << i;
    }
}

// The valley played twice with the same pad script: the wind, leaves and movers give the same frames.
TEST(ThimbrayWind, TheSameRunTwiceGivesTheSameFrames) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        Stage stage(
            StageSetup{.level = kThimbrayLevel, .act = 0, .pads = "220 0\n300 0 127 0\n300 0 0 -128\n"});
        ASSERT_TRUE(stage.Ready());
        stage.Step(820);
        for (const auto& f : stage.Trace()) // all but the frame number
            run.push_back(f.text.substr(f.text.find(' ') + 1));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
