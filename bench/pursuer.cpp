// One pursuing robot on the test level's land (act 0) with its capture ray and rocket hand out: each
// iteration runs the robot's frame (hit test, mode step, collision, controller, fade), a frame of the ray
// and one of the hand's flight and chain, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "enemies/pursuer.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kLirra = 5;

void BM_PursuerChasingWithRayAndHand(benchmark::State& state) {
    ResetBenchWorld();
    SetPendingLogicSteps(1); // logic only: the draws return at once
    GetGameState().character = kLirra;
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {0.0f, 0.0f, 100.0f};
    player->work->value = kLirra << 8;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    const PursuerStartRecord record{PursuerSpawnAppear, {0.0f, 12.0f, 0.0f}, {}};
    CreatePursuerRobot(&record);
    Task* robot = nullptr;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == SetUpPursuerRobot) robot = t;
    robot->exec(robot);
    PursuerRobotState& s = GetPursuerRobotState();
    robot->work->mode = kPursuerChase;
    s.target = {0.0f, 5.0f, 100.0f};
    LaunchRobotHand(robot);
    FrameTimer timer(state);
    int32_t frames = 0;
    for (auto _ : state) {
        timer.Time([&] {
            robot->work->mode = kPursuerChase;
            robot->work->user0.i = 100;
            PursuerRobotExec(robot);
            s.rayLength = 100.0f;
            s.caught = 0;
            UpdateCaptureRay(robot);
            s.hand = {0.0f, 12.0f, 50.0f};
            RobotHandFly(robot);
            robot->work->position = {0.0f, 12.0f, 0.0f};
        });
        // The effect tasks the ray leaves run out on their own; keep the pool from filling.
        if (++frames % 8 == 0) {
            TaskExecAll();
        }
    }
    timer.Report();
    DestroyPursuerRobot();
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_PursuerChasingWithRayAndHand)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
