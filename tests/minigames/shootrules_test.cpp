// The shooting game's rules, display, fire control, sky and wave enemies, run on their own tasks.
#include "shootfixture.h"

#include "Advertise/results.h"
#include "content/shootart.h"
#include "minigames/shoothud.h"
#include "minigames/shooting.h"
#include "minigames/shootsky.h"
#include "minigames/shootwaves.h"

#include <cmath>
#include <vector>

namespace {

// Walks the sibling links from the first child, so direct children are counted and their own
// children are not. A task without children gives 0.
int32_t CountChildren(const Task* t) {
    int32_t n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// The chain is raised before it multiplies nothing extra: kill one counts 30 x 1, kill ten 30 x
// 10, and kill eleven stays at 30 x 10. The sum is 30 x 55 + 300 = 1950. The chain timer is
// expected to be full again after each of these kills.
TEST_F(ShootTest, ShotKillsRaiseTheChainToTenAndOtherKillsOnlyRefreshTheScore) {
    Task* victim = MakeTarget();
    // Eleven shot kills in a row: multipliers 1, 2, ..., 10, 10.
    int32_t expected = 0;
    for (int32_t i = 0; i < 11; ++i) {
        HitByShot(victim);
        expected += 30 * (i < 10 ? i + 1 : 10);
        ShootAddKillScore(30, victim);
        EXPECT_EQ(ShootState.chainTimer, kShootChainFrames);
    }
    EXPECT_EQ(ShootState.score, expected);
    EXPECT_EQ(ShootState.chain, 10);
    EXPECT_EQ(GetGameStatus().score, expected);
    // A kill by anything else: no points, the result copy refreshed all the same.
    victim->work->collision->lastPartner = MakeTarget(0)->work->collision;
    // A wrong value planted in the result copy. Without it the copy would already equal the
    // expected score, and the check below could not tell a refresh from no action.
    GetGameStatus().score = 7;
    ShootAddKillScore(100, victim);
    EXPECT_EQ(ShootState.score, expected);
    EXPECT_EQ(GetGameStatus().score, expected);
    // The cap.
    ShootState.score = 99990;
    // The partner was changed above, so the shot has to be recorded again before points are given.
    // Even at a multiplier of 1 the sum would be 99990 + 50 = 100040, so the check does not depend
    // on where the chain stands.
    HitByShot(victim);
    ShootAddKillScore(50, victim);
    EXPECT_EQ(ShootState.score, kShootScoreCap);
}

// The cases sit on both sides of each step: frame 1799 still earns 2000 and frame 1800 earns 1000,
// with further steps at 3600 and 5400.
TEST_F(ShootTest, TheFortressTimeBonusFollowsTheBattleFramesAndIsNotCapped) {
    const struct {
        int32_t frames, bonus;
    } kCases[] = {{0, 2000}, {1799, 2000}, {1800, 1000}, {3599, 1000}, {3600, 500}, {5399, 500}, {5400, 0}};
    for (const auto& c : kCases) {
        // Set again for each case, since the bonus is added to the score. From 99000 the largest
        // bonus gives 101000, which must come through unreduced in both the state and the result
        // copy.
        ShootState.score = 99000;
        ShootAddTimeBonus(c.frames);
        EXPECT_EQ(ShootState.score, 99000 + c.bonus) << c.frames;
        EXPECT_EQ(GetGameStatus().score, 99000 + c.bonus) << c.frames;
    }
}

TEST_F(ShootTest, TheGameIsClosingOnlyInTheResultAndSceneModes) {
    for (int32_t mode = 0; mode <= 9; ++mode) {
        ShootState.mode = mode;
        EXPECT_EQ(IsShootGameClosing(), mode == 4 || mode == 5 || mode == 6 ? 1 : 0) << mode;
    }
}

TEST_F(ShootTest, TheDisplayStartsTheRulesRunsTheChainClockAndPublishesTheRatio) {
    Task* hud = CreateTask(kTaskFlagTaskWork, 6, ShootHudExec);
    // The first turn does the set-up: it fills the hit points, sets the total to destroy and
    // creates one gauge task.
    Run(hud, 1);
    EXPECT_EQ(ShootState.hitPoints, kShootFullHitPoints);
    EXPECT_EQ(ShootState.destroyTotal, 91.0f);
    EXPECT_EQ(CountTasksWithExec(ShootGaugeExec), 1);
    ShootState.chain = 5;
    ShootState.chainTimer = kShootChainFrames;
    // One frame short of the full clock the chain must still be 5. The single turn after it uses
    // up the last frame and drops the chain to 1, not to 0.
    Run(hud, kShootChainFrames - 1);
    EXPECT_EQ(ShootState.chain, 5);
    Run(hud, 1);
    EXPECT_EQ(ShootState.chain, 1);
    // The published ratio is a percentage of the total of 91: 45.5 / 91 = 50.
    ShootState.destroyed = 45.5f;
    Run(hud, 1);
    EXPECT_FLOAT_EQ(ResultPercentValue, 50.0f);
}

TEST_F(ShootTest, TheGaugeFillsThenDrainsAHitOverThirtyFramesAndGoesWithTheLastPoint) {
    Task* gauge = ShootGaugeCreate(0.0f, 0.0f, 5);
    ASSERT_NE(gauge, nullptr);
    ShootState.hitPoints = 5.0f;
    // One turn to start and 300 for the filling, after which the gauge follows its target and its
    // frame has the full length of 5.
    Run(gauge, 1 + 300);
    EXPECT_EQ(gauge->work->mode, kShootGaugeFollowing);
    EXPECT_EQ(ShootState.gaugeFrameLength, 5.0f);
    // A drop of half a point is spread over thirty frames, so after 15 turns half of it is gone:
    // 5.0 - 0.25 = 4.75. The next 16 turns are one more than the rest needs, which also shows that
    // the fill stops at 4.5. The whole-number hit points then read 4.
    ShootState.gaugeTarget = 4.5f;
    Run(gauge, 15);
    EXPECT_NEAR(ShootState.gaugeFill, 4.75f, 1e-4f);
    Run(gauge, 16);
    EXPECT_FLOAT_EQ(ShootState.gaugeFill, 4.5f);
    EXPECT_EQ(ShootState.gaugeHp, 4);
    // The last hit point: frame and fill shrink together and the gauge frees itself at 0.
    ShootState.gaugeTarget = 0.0f;
    ShootState.gaugeFill = 0.5f;
    Run(gauge, 1);
    EXPECT_LT(ShootState.gaugeFrameLength, 5.0f);
    // Stops as soon as the gauge changes its exec, because from then on a turn would run something
    // other than the gauge. The limit of 40 keeps a gauge that never empties from hanging the
    // test.
    for (int32_t i = 0; i < 40 && gauge->exec == ShootGaugeExec; ++i)
        Run(gauge, 1);
    EXPECT_EQ(ShootState.gaugeFill, 0.0f);
    EXPECT_EQ(ShootState.gaugeFrameLength, 0.0f);
    EXPECT_NE(gauge->exec, ShootGaugeExec); // freed on its next turn
}

TEST_F(ShootTest, AReleaseAfterMoreThanThirtyHeldFramesFiresAtEveryLock) {
    Task* plane = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    Task* a = MakeTarget();
    Task* b = MakeTarget();
    ShootState.lockTargets[0] = a;
    ShootState.lockTargets[3] = b;
    const struct {
        int32_t held;
        int32_t shots;
    } kCases[] = {{30, 0}, {31, 2}};
    for (const auto& c : kCases) {
        // Drops the shots of the case before, so the count below belongs to this one alone.
        FreeChildTasks(plane);
        PlayerPads[0].held = 0x2;
        ShootState.holdFrames = 0;
        for (int32_t i = 0; i < c.held; ++i)
            ShootLockHoldCount();
        PlayerPads[0].held = 0;
        // The hold is counted through the held bit, while firing looks at the release, so the pad
        // is switched from one to the other in between. The hold count must return to 0 even after
        // 30 frames, where nothing was fired, or the next hold would start with a head start.
        PlayerPads[0].released = 0x2;
        ShootFireLocked(plane);
        EXPECT_EQ(CountChildren(plane), c.shots) << c.held;
        EXPECT_EQ(ShootState.holdFrames, 0);
    }
    // One homing shot per occupied slot, each aimed at its slot's target (the newest child first).
    EXPECT_EQ(plane->child->work->userByte, 3);
    EXPECT_EQ(plane->child->work->user0.p, static_cast<void*>(b));
    EXPECT_EQ(plane->child->next->work->user0.p, static_cast<void*>(a));
}

TEST_F(ShootTest, APressFiresFiveShotsFourFramesApartAndAPressDuringTheBurstRestartsIt) {
    Task* plane = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    std::vector<int32_t> shotFrames;
    for (int32_t f = 0; f < 40; ++f) {
        // The second press falls between two shots of the running burst. It renews the number of
        // shots left but keeps the four-frame rhythm, so the next shot leaves at 12 and not at 9:
        // three shots before it and five after make eight.
        PlayerPads[0].pressed = f == 0 || f == 9 ? 0x400 : 0;
        const int32_t before = CountChildren(plane);
        ShootFirePress(plane);
        // A shot shows as growth in the child count. That works because the loop runs no tasks, so
        // a shot gets no turn in which it could free itself.
        if (CountChildren(plane) > before) shotFrames.push_back(f);
    }
    // Shots at 0, 4, 8; the press at 9 renews five, leaving at 12, 16, 20, 24, 28.
    EXPECT_EQ(shotFrames, (std::vector<int32_t>{0, 4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(plane->child->work->userByte, kShootStraightSlot);
}

TEST_F(ShootTest, TheSeaScrollWrapsEvery128FramesAndTheSkyStaysPutWhileClosing) {
    ShootState.skyVariant = 0;
    Task* sky = CreateTask(kTaskFlagTaskWork, 2, ShootSkyExec);
    Run(sky, 1);
    // The sky draws the sea; the sea child has no display of its own, so a frozen frame draws it once.
    ASSERT_NE(sky->child, nullptr);
    EXPECT_EQ(sky->display, ShootSkyDraw);
    EXPECT_EQ(sky->child->display, nullptr);
    const uint8_t first = ShootSeaScroll();
    // After 127 turns the scroll must still differ from the first value, and turn 128 must bring
    // it back, which pins the period from both sides.
    Run(sky, 127);
    EXPECT_NE(ShootSeaScroll(), first);
    Run(sky, 1);
    EXPECT_EQ(ShootSeaScroll(), first);
    Task* player = CreateTask(kTaskFlagTaskWork, 1, EmptyFunction);
    player->work->position = {100.0f, 2000.0f, -50.0f};
    PlayerTaskWorks[0] = player->work;
    Run(sky, 1);
    // The sky is centred on the player but 4000 lower, here at y = -2000.
    EXPECT_EQ(sky->work->position.y, 2000.0f - 4000.0f);
    // The player stays at (100, 2000, -50), yet in this mode the sky must go to (0, -4000, 0), so
    // the player's position is no longer used.
    ShootState.mode = kShootMasterEndingScene;
    Run(sky, 1);
    EXPECT_EQ(sky->work->position.x, 0.0f);
    EXPECT_EQ(sky->work->position.y, -4000.0f);
    EXPECT_EQ(sky->work->position.z, 0.0f);
}

TEST_F(ShootTest, AWaveEnemyActsOnlyInsideItsWindowAndScoresOnce) {
    std::vector<VECTOR> points(10);
    for (int32_t i = 0; i < 10; ++i)
        points[size_t(i)] = {float(i) * 10.0f, 0.0f, 500.0f};
    // The window starts at path frame 10, and the enemy's point is the path frame less that start:
    // at frame 12 it stands on points[2], whose x is 20.
    const int32_t first = 10, last = 20;
    const ShootWaveEntry table[] = {{1, points.data(), &first, &last}, {0, nullptr, nullptr, nullptr}};
    std::vector<VECTOR> path(100, VECTOR{0.0f, 0.0f, 0.0f});
    ShootState.path = path.data();
    ShootState.pathLength = 100;
    ShootState.waveTable = table;
    Task* enemy = CreateTask(kTaskFlagTaskWork, 3, ShootWaveEnemyA);
    ShootState.waveSlots[0] = {enemy, 0};
    ShootState.pathFrame = 5;
    Run(enemy, 3);
    EXPECT_EQ(enemy->work->mode, kShootWaveWaiting);
    EXPECT_EQ(ShootState.waveSlots[0].active, 0);
    int32_t registered = 0;
    GetRegisteredEnemyInfos(3, &registered);
    EXPECT_EQ(registered, 0);
    ShootState.pathFrame = 12;
    Run(enemy, 2);
    EXPECT_EQ(enemy->work->mode, kShootWaveFlying);
    EXPECT_EQ(ShootState.waveSlots[0].active, 1);
    EXPECT_EQ(enemy->work->position.x, 20.0f);
    // Shot down: 30 points once, counted once, and no more collision while it falls.
    HitByShot(enemy);
    enemy->work->flags |= CollisionWorkDamaged;
    // Starts the collision lists afresh, so that the count at the end tells what the enemy
    // registers from the hit onward and not what it registered while flying.
    InitCollisionLists();
    Run(enemy, 1);
    EXPECT_EQ(enemy->work->mode, kShootWaveDestroyed);
    // Five more turns in the destroyed mode must add neither points nor a second count.
    Run(enemy, 5);
    EXPECT_EQ(ShootState.score, 30);
    EXPECT_EQ(ShootState.destroyed, 1.0f);
    GetRegisteredEnemyInfos(3, &registered);
    EXPECT_EQ(registered, 0);
}

TEST_F(ShootTest, AWaveEnemyIsInactiveAtItsLastFrameAndFreesItselfAfter) {
    std::vector<VECTOR> points(10);
    const int32_t first = 10, last = 20;
    const ShootWaveEntry table[] = {{2, points.data(), &first, &last}, {0, nullptr, nullptr, nullptr}};
    ShootState.waveTable = table;
    Task* enemy = CreateTask(kTaskFlagTaskWork, 3, ShootWaveEnemyB);
    ShootState.waveSlots[0] = {enemy, 1};
    // The end of the window is exclusive: frame 19 uses the last of the ten points, 19 - 10 = 9,
    // and frame 20 has none left.
    ShootState.pathFrame = 19;
    Run(enemy, 2);
    EXPECT_EQ(ShootState.waveSlots[0].active, 1);
    ShootState.pathFrame = 20;
    Run(enemy, 1);
    EXPECT_EQ(ShootState.waveSlots[0].active, 0);
    EXPECT_EQ(enemy->work->mode, kShootWaveGone);
    // Leaving takes two turns. The first clears the slot's active mark and sets the mode, the
    // second hands the task to FreeTask.
    Run(enemy, 1);
    EXPECT_EQ(enemy->exec, FreeTask);
}

TEST_F(ShootTest, ThePathHeadingLooksTwoPointsAheadAndWrapsToTheFirstPoint) {
    const VECTOR path[4] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20}};
    ShootState.path = path;
    ShootState.pathLength = 4;
    TaskWork w{};
    ShootPathHeading(0, &w, 7);
    EXPECT_EQ(w.angle.x, 0);
    // From point 0 the view goes to point 2, so dx = 10 and dz = 20. Angles have 65536 steps per
    // turn and are measured from +z, hence the quarter turn 0x4000 less the atan2 result: 16384 -
    // 11547 = 4837, about 26.6 degrees. One step of tolerance covers rounding. The third argument
    // goes to angle.z unchanged.
    EXPECT_NEAR(w.angle.y, 0x4000 - static_cast<int32_t>(std::atan2(20.0f, 10.0f) * 65536.0f / kShootTwoPi),
                1);
    EXPECT_EQ(w.angle.z, 7);
    // The last two points look toward point 0 (here back along -x and -z).
    ShootPathHeading(3, &w, 0);
    // Here dx = dz = -20, an atan2 of -135 degrees or -24576 steps, so the heading is 16384 +
    // 24576 = 40960.
    EXPECT_NEAR(w.angle.y, 0x4000 - static_cast<int32_t>(std::atan2(-20.0f, -20.0f) * 65536.0f / kShootTwoPi),
                1);
    TaskWork past{};
    ShootPathHeading(4, &past, 0); // past the end counts as 0
    TaskWork zero{};
    ShootPathHeading(0, &zero, 0);
    EXPECT_EQ(past.angle.y, zero.angle.y);
}

} // namespace
