// The sand-board course's placed objects: pillars that rise or sink once (large ones with dust), the
// solid obstacles as land, the large cacti's sway, the small cacti's burst, the gate's one-time points
// and the frog's stage clear.
#include "minigames/sandcourse.h"

#include "collision/collision.h"
#include "minigames/sandroll.h"
#include "pad.h"
#include "player/playerwork.h"
#include "sandfixture.h"

#include <cmath>
#include <cstdlib>

namespace {

class SandCourse : public SandFixture {};

constexpr uint8_t kLandWork = kTaskFlagTaskWork | kTaskFlagWork3;

void Touch(Task* t) {
    t->work->collision->flags |= CollisionHitNow;
}

TEST_F(SandCourse, APillarMovesOnceByItsSecondParameterAndOnlyLargeOnesRaiseDust) {
    const struct {
        float p2;
        int32_t moves;  // frames from the start of the move to its end
        float lastPush; // the land's push on the last frame
        bool dust;
    } cases[] = {
        {0.0f, 1, 0.0f, false}, {9.9f, 5, 1.9f, false}, {10.0f, 5, 2.0f, true}, {-20.0f, 10, -2.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p2);
        SetUp();
        const VECTOR base{100.0f, -50.0f, 0.0f};
        PlaceCamera(base);
        PlacePlayer({base.x + 900.0f, base.y, 0.0f});
        Task* pillar = Place(SandPillarLoad, kLandWork, 2, base, {0.0f, c.p2, 0.0f});
        ASSERT_EQ(pillar->exec, SandPillarExec);
        pillar->exec(pillar);
        EXPECT_EQ(pillar->work->mode, static_cast<uint8_t>(SandPillarMode::kWaiting))
            << "the board is 900 away";
        PlacePlayer({base.x + 700.0f, base.y, 0.0f});
        pillar->exec(pillar);
        ASSERT_EQ(pillar->work->mode, static_cast<uint8_t>(SandPillarMode::kMoving));
        EXPECT_EQ(Children(pillar, SandDustExec), c.dust ? 1 : 0);
        int32_t frames = 0;
        while (pillar->work->mode == static_cast<uint8_t>(SandPillarMode::kMoving) && frames < 100) {
            pillar->exec(pillar);
            ++frames;
        }
        EXPECT_EQ(frames, c.moves);
        EXPECT_FLOAT_EQ(pillar->work->position.y, base.y + c.p2);
        EXPECT_NEAR(pillar->work3->block[0].words[5].f, c.lastPush, 1e-4f) << "the pillar carries the board";
        pillar->exec(pillar);
        EXPECT_EQ(pillar->work3->block[0].words[5].f, 0.0f) << "it stays";
    }
}

TEST_F(SandCourse, ObstaclesAreLandAtTheirScaleUntilTheyGo) {
    const int32_t before = GetDynamicLandCount();
    Task* rock = Place(SandLandObstacleLoad, kLandWork, 1, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -20.0f});
    ASSERT_EQ(rock->exec, SandLandObstacleExec);
    EXPECT_EQ(GetDynamicLandCount(), before + 1);
    const float radius = rock->work->user1.f;
    PlacePlayer({radius * 1.5f, 0.0f, 0.0f}); // within the near radius at scale 2, beyond it at scale 1
    rock->exec(rock);
    EXPECT_NE(rock->work->flags & 0x100, 0) << "player 1 marked as near";
    FreeTask(rock);
    EXPECT_EQ(GetDynamicLandCount(), before);
}

TEST_F(SandCourse, ALargeCactusSwaysOnlyFromAFastTouchAndARunningSwayGoesOn) {
    const struct {
        float speed;
        int32_t sway;
    } cases[] = {{0.0f, 0}, {1.0f, 0}, {1.83f, 0}, {1.84f, 5461}, {-3.0f, 5461}, {8.0f, 5461}};
    for (const auto& c : cases)
        EXPECT_EQ(SandCactusSwayFor(c.speed), c.sway) << c.speed;

    Task* cactus = Place(SandLargeCactusLoad, kTaskFlagTaskWork, 2, {0.0f, 0.0f, 0.0f}, {});
    ASSERT_EQ(cactus->exec, SandLargeCactusExec);
    auto swing = [&](int32_t frames) {
        int32_t most = 0;
        for (int32_t i = 0; i < frames; ++i) {
            cactus->exec(cactus);
            most = std::max(most, std::abs(cactus->work->angle.x));
        }
        return most;
    };
    SetForwardSpeed(1.0f);
    Touch(cactus);
    EXPECT_EQ(swing(40), 0) << "a slow touch";
    SetForwardSpeed(2.0f);
    Touch(cactus);
    EXPECT_GT(swing(40), 4500) << "about 30 degrees, dying away";
    SetForwardSpeed(1.0f);
    Touch(cactus);
    EXPECT_GT(swing(40), 3000) << "a slow touch does not stop a running sway";
}

TEST_F(SandCourse, ASmallCactusBurstsIntoFivePiecesThatFadeAndThenItIsGoneForTheAct) {
    Task* cactus = Place(SandSmallCactusLoad, kTaskFlagTaskWork, 0, {0.0f, 0.0f, 0.0f}, {});
    ASSERT_EQ(cactus->exec, SandSmallCactusExec);
    cactus->exec(cactus);
    EXPECT_EQ(cactus->child, nullptr);
    PlayerMotionWorks[0]->speed = {3.0f, 0.0f, 0.0f};
    Touch(cactus);
    cactus->exec(cactus);
    EXPECT_EQ(cactus->work->mode, 1);
    EXPECT_EQ(Children(cactus, SandCactusPieceExec), 5);
    int32_t frames = 0;
    while (cactus->exec == SandSmallCactusExec && frames < 400) {
        cactus->exec(cactus);
        ++frames;
    }
    EXPECT_GT(frames, 120 + 100) << "120 frames, then a fade of 100";
    EXPECT_LT(frames, 230);
    EXPECT_NE(cactus->exec, SandSmallCactusExec) << "removed";
}

TEST_F(SandCourse, AGatePaysItsTrickPointsOnce) {
    Task* gate = Place(SandGateLoad, kTaskFlagTaskWork, 0, {0.0f, 0.0f, 0.0f}, {});
    ASSERT_EQ(gate->exec, SandGateExec);
    for (int i = 0; i < 3; ++i) {
        Touch(gate);
        gate->exec(gate);
    }
    EXPECT_EQ(GetGameStatus().score, 10);
}

TEST_F(SandCourse, TheFrogClearsTheStageWithinItsReachEvenWhenHidden) {
    SetEventFlag(230);
    Task* frog = Place(SandFrogLoad, kTaskFlagTaskWork, 0, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    frog->exec(frog);
    ASSERT_EQ(frog->work->mode, 2);
    PlacePlayer({29.0f, 0.0f, 0.0f}); // the reach is 14 x (1 + 1)
    frog->exec(frog);
    EXPECT_EQ(frog->work->mode, 2);
    EnablePlayerControl(0);
    PlacePlayer({27.0f, 0.0f, 0.0f});
    frog->exec(frog);
    EXPECT_EQ(frog->work->mode, 3);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "the clear took control";
    EnablePlayerControl(0);
    ClearEventFlag(230);
}

} // namespace
