// The launch lift's robot diving with both pods out (each homing on its ground marker until it bursts)
// and two police robots chasing player 0, their logic and the collision pass on the test level's land, as
// a share of the 16.7 ms frame. One iteration is one sortie: from the dive to the pods' end.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "enemies/aclift.h"
#include "enemies/police.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kLiftFrames = 3; // the lift makes its robot, the robot its pods, the pods set up
constexpr int kSortieFrames = 240;

Task* Place(TaskFunc load, VECTOR at, VECTOR params) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, load);
    t->work->position = at;
    t->work->scale = params;
    return t;
}

void Step() {
    TaskExecAll();
    for (TaskWork* w : PlayerTaskWorks)
        if (w != nullptr) RegisterCollision(w);
    RunCollisionPass();
}

Task* Robot(Task* lift) {
    for (Task* c = lift->child; c != nullptr; c = c->next)
        if (c->exec == AcRobotExec) return c;
    return nullptr;
}

int PodsOut(Task* robot) {
    int n = 0;
    for (Task* c = robot->child; c != nullptr; c = c->next)
        if (c->exec == AcPodExec && c->work->mode >= kAcPodFlyMode) ++n;
    return n;
}

// The scene with the robot on the last frame of its loop, 200 above the lift, facing player 0.
Task* SetUpScene() {
    ResetBenchWorld();
    InitCollisionLists();
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    PlaceBenchPlayer({150.0f, 0.0f, 100.0f});
    Task* lift = Place(AcLiftLoad, {0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 1.0f});
    Place(PoliceLoad, {150.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 400.0f});
    Place(PoliceLoad, {300.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 400.0f});
    for (int i = 0; i < kLiftFrames; ++i)
        Step();
    Task* robot = Robot(lift);
    if (robot == nullptr) return nullptr;
    robot->work->mode = kAcRobotLoopRightMode;
    robot->work->userWord = 252;
    robot->work->angle.y = 0;
    robot->work->position.y += 200.0f;
    return robot;
}

void BM_LiftRobotPodsAndTwoPolice(benchmark::State& state) {
    FrameTimer timer(state);
    int64_t frames = 0, podsSeen = 0;
    for (auto _ : state) {
        Task* robot = SetUpScene();
        if (robot == nullptr) {
            state.SkipWithError("the lift made no robot");
            break;
        }
        int out = 0;
        timer.Time([&] {
            for (int i = 0; i < kSortieFrames; ++i) {
                Step();
                out = out > PodsOut(robot) ? out : PodsOut(robot);
            }
        });
        frames += kSortieFrames;
        podsSeen += out;
    }
    state.counters["share_of_frame"] =
        timer.Seconds() / static_cast<double>(frames) / FrameTimer::kFrameSeconds;
    state.counters["pods_out"] = static_cast<double>(podsSeen) / static_cast<double>(state.iterations());
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_LiftRobotPodsAndTwoPolice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
