// A 36-segment hanging bridge with player 0 standing in its middle: the deck's frame (rider, springs,
// deck shape) and the land update that rebuilds its triangles, as a share of the 16.7 ms frame; and the
// same with the rival robot's duel beside it (the robot's frame and three homing missiles).
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/bridgeart.h"
#include "enemies/hangingbridge.h"
#include "enemies/rivalrobot.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

// Player 0's x in both benchmarks, and the base from which the duel places its robot and missiles.
constexpr float kMiddle = 50.0f;

// Calls the bridge's update directly instead of running the task lists, so the timing holds no
// task dispatch. The land state, pool, list and triangle cache are cleared before the bridge is
// initialised, so it starts with no land left by an earlier benchmark.
void BM_BridgeWithARider(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetLandState();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitLandPolyCache();
    GetGameState() = GameStateWords{};
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {kMiddle, 0.0f, 0.0f};
    // The player has no exec to find the ground, so the flag that marks him as standing is set by
    // hand.
    player->work->flags |= kTaskWorkOnGround;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    Task* bridge = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    // The description must be in user1 before the initialiser runs, since the task is the only
    // argument that call gets.
    bridge->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(0));
    InitSegmentedLandObject(bridge);
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(bridge, &n);
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            // The deck moves first and the land lists follow, so the triangles are rebuilt from
            // this iteration's shape.
            UpdateSegmentedLandObject(bridge, BridgeNearRadiusB(bridge));
            UpdateLandLists();
        });
    }
    // Reads the middle row, 18 when n is 36, to keep the result observable; a null row pointer
    // gives 0 instead.
    benchmark::DoNotOptimize(rows != nullptr ? rows[n / 2].height : 0.0f);
    timer.Report();
    ReleaseSegmentedLandObject(bridge);
    ClearPlayerTables();
}
BENCHMARK(BM_BridgeWithARider)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

constexpr int32_t kDuelMissiles = 3;
constexpr int32_t kSecondCopyLevel = 5; // the copy that keeps three missiles in flight

void BM_BridgeAndDuel(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetLandState();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitLandPolyCache();
    GetGameState() = GameStateWords{};
    // Set after the state words are cleared, which would wipe it, and before the robot is loaded.
    GetGameState().level = kSecondCopyLevel;
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {kMiddle, 0.0f, 0.0f};
    player->work->flags |= kTaskWorkOnGround;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    Task* bridge = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    bridge->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(0));
    InitSegmentedLandObject(bridge);
    bridge->exec = EmptyFunction; // stepped below without its range-out test and drawing
    Task* robot = CreateTask(kTaskFlagTaskWork, 3, LoadRivalRobot);
    robot->work->position = {kMiddle, 100.0f, 400.0f};
    // Running the loader by hand creates the robot's work before the next line fetches it; the
    // position is already in place by then.
    LoadRivalRobot(robot);
    RivalRobotWork* r = GetRivalRobotWork(robot);
    // The current and requested modes get the same value, so no change of mode is pending when
    // timing starts.
    robot->work->mode = kRivalModeStand;
    r->requestedMode = kRivalModeStand;
    r->flags &= ~RivalInvulnerable;
    FrameTimer timer(state);
    for (auto _ : state) {
        // Tops up missiles that have ended, outside the timed part: with two live, one more is
        // created at x 350 heading toward lower x. The break on a zero result keeps a failed
        // creation from looping forever.
        while (RivalLiveMissiles < kDuelMissiles) {
            const VECTOR at{kMiddle + 300.0f, 60.0f, 600.0f}, along{-1.0f, 0.0f, 0.0f};
            if (CreateRivalMissile(&at, &along, robot->work->collision) == 0) break;
        }
        timer.Time([&] {
            UpdateSegmentedLandObject(bridge, BridgeNearRadiusB(bridge));
            UpdateLandLists();
            // Runs level 3, where the robot and the bridge were created; the player sits on level
            // 1 and is not stepped.
            TaskExecList(3);
        });
    }
    benchmark::DoNotOptimize(r->health);
    timer.Report();
    TaskKillAll();
    ClearPlayerTables();
}
BENCHMARK(BM_BridgeAndDuel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
