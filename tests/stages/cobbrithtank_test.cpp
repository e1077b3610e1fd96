// Level 12 act 0's water tank as the stage runs it: switch 0 empties the lower pool into the tank, the lure
// pulls the plug of the upper pool for character 7, the floats and the tank's island ride the water; for
// other characters the plug is scenery and the floats stay.
#include "stages/cobbrithtank.h"

#include "characters/fishing.h"
#include "content/cobbrith.h"
#include "lib3d/matrix.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithisland.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithtankWait = 220;

void Collect(Task* t, const std::function<bool(const Task*)>& match, std::vector<Task*>* out) {
    for (; t != nullptr; t = t->next) {
        if (match(t)) out->push_back(t);
        Collect(t->child, match, out);
    }
}

std::vector<Task*> Find(const std::function<bool(const Task*)>& match) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        Collect(FirstTaskOfLevel(level), match, &out);
    return out;
}

// The two floats, the one nearer the tank's far wall first.
std::vector<Task*> Floats() {
    std::vector<Task*> out = Find(IsTankFloat);
    std::sort(out.begin(), out.end(),
              [](const Task* a, const Task* b) { return a->work->position.z < b->work->position.z; });
    return out;
}

// Steps until the water state is reached; the frames it took, or -1 past the limit.
int StepUntilWaterState(Stage& stage, int32_t state, int limit) {
    for (int n = 1; n <= limit; ++n) {
        stage.StepLogicFrames(1);
        if (CobbrithState.waterState == state) return n;
    }
    return -1;
}

TEST(CobbrithTank, SwitchZeroFillsTheTankToItsMiddleLevelAndNothingHappensWithoutIt) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankWait);
    EXPECT_EQ(GetSwitchState(0), 0);
    EXPECT_EQ(StepUntilWaterState(stage, CobbrithWaterLowerFull, 600), -1);
    EXPECT_EQ(CobbrithState.waterState, CobbrithWaterIdle);
    EXPECT_FLOAT_EQ(CobbrithState.waterLevel, kCobbrithWaterStart);

    FishingWork.level12Enable = 0;
    SetSwitchState(0, 1);
    stage.StepLogicFrames(1);
    EXPECT_EQ(CobbrithState.waterState, CobbrithWaterLowering);
    ASSERT_GT(StepUntilWaterState(stage, CobbrithWaterLowerFull, 2000), 0);
    EXPECT_GE(CobbrithState.waterLevel, -10.1f);
    EXPECT_LT(CobbrithState.waterLevel, -10.1f + 0.1614f);
    EXPECT_NEAR(CobbrithState.lowerPoolLevel, 0.0f, 0.15f);
    EXPECT_EQ(FishingWork.level12Enable, 1) << "the act's fish may now appear";
    stage.StepLogicFrames(200);
    EXPECT_EQ(CobbrithState.lowerFlowFlags & 1u, 0u) << "the whirlpool has faded";

    // The tank's island rose with the water; the floats stay for character 0, and the plug is scenery.
    const std::vector<Task*> islands = Find(IsIslandTask);
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_FLOAT_EQ(GetIslandRestHeight(islands[0]), CobbrithState.waterLevel);
    const std::vector<Task*> floats = Floats();
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_FLOAT_EQ(floats[0]->work->position.y, -35.5f);
    EXPECT_FLOAT_EQ(floats[1]->work->position.y, 14.5f);
    ASSERT_EQ(Find(IsDrainPlug).size(), 1u);
    CobbrithState.drainFlags |= kCobbrithDrainPulled;
    stage.StepLogicFrames(10);
    EXPECT_EQ(Find(IsDrainPlug).size(), 1u);
    EXPECT_FLOAT_EQ(floats[1]->work->position.y, 14.5f);
}

TEST(CobbrithTank, CharacterSevenPullsThePlugWithTheLureAndTheFloatsRiseToTheirTops) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 7});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankWait);
    Task* lure = FishingWork.lure;
    ASSERT_NE(lure, nullptr);
    const std::vector<Task*> plugs = Find(IsDrainPlug);
    ASSERT_EQ(plugs.size(), 1u);
    Task* plug = plugs[0];
    SetSwitchState(0, 1);
    ASSERT_GT(StepUntilWaterState(stage, CobbrithWaterLowerFull, 2000), 0);

    // The lure held still on the plug's hook: the plug takes it.
    const TaskFunc lureExec = lure->exec;
    lure->exec = EmptyFunction;
    lure->work->position = {750.0f, 82.5f, -650.0f};
    lure->motionWork->speed = {0.0f, 0.0f, 0.0f};
    stage.StepLogicFrames(1);
    EXPECT_EQ(FishingLureTarget, plug);
    EXPECT_EQ(FishingWork.fishingFlags & (FISH_HOOKED | FISH_DRAGS_LURE), FISH_HOOKED | FISH_DRAGS_LURE);
    EXPECT_FLOAT_EQ(lure->work->position.y, 70.0f);
    EXPECT_EQ(CobbrithState.drainFlags & kCobbrithDrainPulled, 0u);

    // The pull releases the drain: the upper pool drains in 484 frames and the water rises 62.06.
    FishingWork.fishingFlags |= PULL_STANCE;
    stage.StepLogicFrames(1);
    FishingWork.fishingFlags &= static_cast<uint16_t>(~PULL_STANCE);
    lure->exec = lureExec;
    EXPECT_NE(CobbrithState.drainFlags & kCobbrithDrainPulled, 0u);
    EXPECT_EQ(FishingLureTarget, nullptr);
    EXPECT_EQ(FishingWork.fishingFlags & (FISH_HOOKED | FISH_DRAGS_LURE), 0);
    const float water = CobbrithState.waterLevel;
    const int frames = StepUntilWaterState(stage, CobbrithWaterDrained, 1000);
    EXPECT_NEAR(frames, 485, 1) << "the drain starts the frame after the pull";
    EXPECT_NEAR(CobbrithState.waterLevel - water, 62.06f, 0.2f);
    const std::vector<Task*> floats = Floats();
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_FLOAT_EQ(floats[0]->work->position.y, -11.5f);
    EXPECT_FLOAT_EQ(floats[1]->work->position.y, 44.5f);
}

TEST(CobbrithIsland, TheTanksIslandIgnoresThePlayerUntilTheWaterMovesAndADeepSinkTakesNoDip) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankWait);
    const std::vector<Task*> islands = Find(IsIslandTask);
    ASSERT_EQ(islands.size(), 1u);
    Task* island = islands[0];
    PlayerTaskWorks[0]->position = {865.0f, -65.0f, -650.0f};
    stage.StepLogicFrames(40);
    EXPECT_FLOAT_EQ(PlayerTaskWorks[0]->position.y, -75.0f) << "player 0 stands on the island";
    EXPECT_EQ(island->work->mode, kIslandWaitingForWater);
    EXPECT_FLOAT_EQ(island->work->position.y, -75.0f);
    // The water reaches it: the island takes the player from then on.
    SetIslandRestHeight(island, -74.0f);
    stage.StepLogicFrames(2);
    EXPECT_EQ(island->work->mode, kIslandRidden);

    EXPECT_FLOAT_EQ(IslandLandingDip(0.0f), -0.5f);
    EXPECT_FLOAT_EQ(IslandLandingDip(-1.0f), -1.5f);
    EXPECT_FLOAT_EQ(IslandLandingDip(-1.2f), -1.2f);
}

TEST(CobbrithIsland, TheBobSnapsAtRestAndSmallTiltsSnapLevel) {
    float y = 10.0f, v = 0.0f;
    IslandBob(10.0005f, &y, &v);
    EXPECT_FLOAT_EQ(y, 10.0005f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    y = 9.0f;
    v = -0.5f;
    IslandBob(10.0f, &y, &v);
    EXPECT_FLOAT_EQ(y, 8.5f);
    EXPECT_FLOAT_EQ(v, (-0.5f + 1.0f * 0.005f) * 0.94f);

    struct Case {
        int32_t angle;
        float speed;
        int32_t angleAfter;
        float speedAfter;
    };
    const Case kCases[] = {
        {300, 0.24f, 0, 0.0f},
        {300, -0.2f, 0, 0.0f},
        {300, 10.0f, 310, (10.0f - 3.0f) * 0.95f},
        {0, -100.0f, -100, -95.0f},
    };
    for (const Case& c : kCases) {
        int32_t a = c.angle;
        float s = c.speed;
        IslandTilt(&a, &s);
        EXPECT_EQ(a, c.angleAfter) << c.speed;
        EXPECT_FLOAT_EQ(s, c.speedAfter) << c.speed;
    }
}

} // namespace

namespace {

using stageharness::SteerUntil;

bool Near(const VECTOR& to, float reach) {
    const TaskWork* p = PlayerTaskWorks[0];
    const float dx = to.x - p->position.x, dz = to.z - p->position.z;
    return dx * dx + dz * dz < reach * reach;
}

// How far the point stands above the island's deck (its top face, the land's y 0), in the deck's frame.
float HeightOverDeck(const TaskWork* island, const VECTOR& at) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, island->position.x, island->position.y, island->position.z);
    hxRotateXYZ(&m, island->angle.x, 0, island->angle.z);
    if (hxInvertMatrix(&m) == 0) return 1e9f;
    VECTOR local;
    hxTransformPoint(&m, &at, &local);
    return local.y;
}

TEST(CobbrithIsland, TorvoWalksDownOntoTheTanksIslandOverSwitchZeroAndRidesItUpWithTheWater) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankWait);
    const std::vector<Task*> islands = Find(IsIslandTask);
    ASSERT_EQ(islands.size(), 1u);
    const Task* island = islands[0];
    // Down the walkway onto the switch on its last step until it is on, then at once (before the water
    // lifts the island above the step) on across the island's near half (the run slides on some way after
    // the stick is let go).
    ASSERT_TRUE(SteerUntil(stage, {300.0f, 0.0f, -62.0f}, 600, [] {
        return Near({300.0f, 0.0f, -62.0f}, 10.0f);
    }));
    const VECTOR lastStep{kCobbrithWalkwayEnd.x - 20.0f, 0.0f, kCobbrithWalkwayEnd.z};
    ASSERT_TRUE(SteerUntil(stage, lastStep, 600, [&] { return Near(lastStep, 4.0f); }));
    ASSERT_TRUE(SteerUntil(stage, kCobbrithTankSwitch, 600, [] { return Near(kCobbrithTankSwitch, 2.0f); }));
    for (int f = 0; f < 40 && GetSwitchState(0) == 0; ++f)
        stage.StepLogicFrames(1);
    ASSERT_EQ(GetSwitchState(0), 1) << "pressed by standing on it";
    // Toward a point beyond the island, let go on its near edge: the slide ends on its middle.
    const VECTOR beyond{island->work->position.x + 60.0f, 0.0f, island->work->position.z};
    ASSERT_TRUE(SteerUntil(stage, beyond, 300, [&] { return PlayerTaskWorks[0]->position.x > 840.0f; }));
    stage.StepLogicFrames(30);
    EXPECT_TRUE(Near(island->work->position, 17.0f)) << "on it " << PlayerTaskWorks[0]->position.x;
    ASSERT_EQ(IsPlayerStandingOn(0, island), 1) << "stands on the island, not beside it";
    // The water rises past the island at 0.16 a frame and carries player 0 with it, on the deck as it
    // tilts under him (the tilt of his landing off the middle dies away).
    std::vector<float> ys;
    for (int f = 0; f < 600; ++f) {
        stage.StepLogicFrames(1);
        if (island->work->mode != kIslandRidden || CobbrithState.waterState != CobbrithWaterLowering)
            continue;
        EXPECT_EQ(IsPlayerStandingOn(0, island), 1) << f;
        ys.push_back(PlayerTaskWorks[0]->position.y);
        // On the deck as it rises and tilts (past the first frames, where his landing's dip drops it).
        if (ys.size() > 3) {
            EXPECT_NEAR(HeightOverDeck(island->work, PlayerTaskWorks[0]->position), 0.0f, 0.2f) << f;
        }
    }
    ASSERT_GT(ys.size(), 300u);
    EXPECT_NEAR((ys.back() - ys.front()) / static_cast<float>(ys.size() - 1), 0.16f, 0.005f);
    for (size_t i = ys.size() - 100; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i] - ys[i - 1], 0.16f, 0.02f) << i;
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, island->work->position.y, 1.0f);
    EXPECT_GT(PlayerTaskWorks[0]->position.y, -20.0f);
}

} // namespace
