// Level 9's first pinball table at its busiest, with every object of its layout: the four flippers
// swinging with the ball on them, the camera easing toward a preset, the slings, bumpers, kicker and
// stoppers kicking the ball on every other frame and paying rings, the centre post rising and sinking and
// the plunger under the ball, the slot machine, target banks, ramp lifts, lanes, obstacles and their wall,
// the fountains, the nineteen status lamps and the rollers touched on the same frames; reported as the
// fraction of the 16.7 ms frame one task pass takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "data/startup.h"
#include "lib3d/latedraw.h"
#include "pad.h"
#include "stages/lumbrio.h"
#include "stages/pinballflippers.h"
#include "stages/pinballkickers.h"
#include "stages/pinballlamps.h"
#include "stages/pinballlanes.h"
#include "stages/pinballramps.h"
#include "stages/pinballslot.h"
#include "stages/pinballtargets.h"
#include "task.h"

#include <vector>

namespace {

constexpr int kWarmUp = 30;
constexpr int kFlipPeriod = 16;
constexpr int kPostPeriod = 40;

TaskWork g_camera = {};

struct Placement {
    TaskFunc loader;
    VECTOR at;
    VECTOR parameters;
    uint16_t flags;
    int32_t angleY = 0;
};
constexpr uint16_t kWork = kTaskFlagTaskWork;
const Placement kTable[] = {
    {LoadTableCamera, {9.0f, -33.0f, 26.0f}, {9.0f, 120.0f, 204.0f}, kWork | kTaskFlagWork3},
    {LoadStartShot, {81.0f, 17.0f, 120.0f}, {0.0f, 1.0f, 4.0f}, kWork},
    {LoadBumper1, {-18.0f, 26.8f, 0.0f}, {0.0f, 0.5f, 0.5f}, kWork},
    {LoadBumper1, {27.0f, 26.0f, 10.0f}, {0.0f, 0.5f, 0.5f}, kWork},
    {LoadBumper1, {7.0f, 20.8f, 75.0f}, {0.0f, 0.5f, 0.5f}, kWork},
    {LoadBumper2, {-58.0f, 28.4f, -20.0f}, {}, kWork},
    {LoadSlingL, {-38.0f, 18.8f, 100.0f}, {0.0f, 0.5f, 0.5f}, kWork},
    {LoadSlingR, {56.0f, 18.8f, 100.0f}, {0.0f, 0.5f, 0.5f}, kWork},
    {LoadEmergencyKicker, {-62.0f, 29.2f, -30.0f}, {8.0f, 5.0f, 30.0f}, kWork},
    {LoadCentrePost, {9.0f, 14.6f, 152.0f}, {}, kWork},
    {LoadStopperL, {-64.0f, 15.6f, 140.0f}, {}, kWork},
    {LoadStopperR, {62.0f, 15.6f, 140.0f}, {}, kWork},
    {LoadFlipperL, {-25.0f, 16.2f, 132.0f}, {}, kWork},
    {LoadFlipperR, {43.0f, 16.2f, 132.0f}, {}, kWork},
    {LoadFlipperLx, {-62.0f, 23.6f, 40.0f}, {}, kWork},
    {LoadFlipperRx, {67.0f, 23.6f, 40.0f}, {}, kWork},
    {LoadSlotMachine, {60.0f, 19.44f, 92.0f}, {}, kWork | kTaskFlagWork3},
    {LoadTargetBank, {-66.0f, 25.2f, 20.0f}, {}, kWork, 0x4000},
    {LoadWideTargetBank, {5.0f, 19.2f, 95.0f}, {}, kWork, 0x4000},
    {LoadRampLiftL, {-15.0f, 84.7f, 30.0f}, {}, kWork},
    {LoadRampLiftR, {12.0f, 84.7f, 30.0f}, {}, kWork},
    {LoadRolloverLanes, {-10.0f, 25.2f, 20.0f}, {}, kWork},
    {LoadRightLane, {65.0f, 23.2f, 45.0f}, {}, kWork, 0x4000},
    {LoadObstacleL, {-60.0f, 21.2f, 70.0f}, {}, kWork},
    {LoadObstacleR, {66.0f, 20.4f, 80.0f}, {}, kWork},
    {LoadObstacleWall, {8.0f, 23.76f, 38.0f}, {}, kWork},
    {LoadFountainL, {-66.0f, 20.4f, 80.0f}, {}, kWork, 0x2000},
    {LoadFountainR, {84.0f, 20.4f, 80.0f}, {}, kWork, 0x2000},
    {LoadStatusLamps, {0.0f, 14.0f, 0.0f}, {}, kWork},
    {LoadRollerUpR, {66.0f, 18.0f, 110.0f}, {}, kWork},
    {LoadRollerUpL, {-60.0f, 26.8f, 0.0f}, {}, kWork},
    {LoadRollerDownL, {-60.0f, 22.8f, 50.0f}, {}, kWork},
};

// The ball's contact with every record of the object and its children, as the pass leaves it.
void Touch(Task* task, TaskWork* ball) {
    if (CollisionInfo* c = task->work != nullptr ? task->work->collision : nullptr) {
        c->flags |= CollisionHitNow;
        c->hitCount = 1;
        c->hits[0] = CollisionHit{0, 0, 0, ball};
    }
    for (Task* child = task->child; child != nullptr; child = child->next)
        Touch(child, ball);
}

void BM_PinballTable(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetBenchWorld();
    InitCollisionLists();
    GetGameState().level = kLumbrioLevel;
    GetGameState().act = 2;
    InitLumbrioLevelState();
    g_camera.position = {9.0f, 120.0f, 204.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer({9.0f, 20.0f, 120.0f});
    std::vector<Task*> objects;
    for (const Placement& p : kTable) {
        Task* t = CreateTask(p.flags, 3, p.loader);
        t->work->position = p.at;
        t->work->scale = p.parameters;
        t->work->angle.y = p.angleY;
        objects.push_back(t);
    }
    int frameNumber = 0;
    auto frame = [&] {
        ResetLateDrawArena();
        InitCollisionLists();
        ++frameNumber;
        PlayerPads[0].held = (frameNumber / kFlipPeriod) % 2 != 0 ? 0x4 : 0;
        if (frameNumber % kPostPeriod == 0) PinballState.flags ^= PinballPostRaised;
        PinballState.flags |= PinballLeftStopperArmed | PinballRightStopperArmed;
        PinballState.cameraPreset =
            static_cast<uint8_t>(0x80 | ((frameNumber / 120) % kPinballCameraPresets));
        if (frameNumber % 2 == 0)
            for (Task* t : objects)
                Touch(t, player->work);
        TaskExecAll();
        player->work->position = {9.0f, 20.0f, 120.0f};
    };
    TimeFrames(state, kWarmUp, frame);
    state.counters["live_tasks"] = CountLiveTasks();
    PlayerPads[0].held = 0;
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_PinballTable)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
