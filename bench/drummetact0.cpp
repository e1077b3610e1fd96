// Level 10's act 0 at its busiest machinery: the eight sliding gates working (the nearest player in each
// passage in turn), the hall gate opening and closing its five parts of moving land over and over, and
// four targets (three pop-up stands risen and the board rolling on its rail); reported as the fraction of
// the 16.7 ms frame one task pass with its collision pass takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stages/drummet.h"
#include "stages/drummetgates.h"
#include "stages/drummethallgate.h"
#include "stages/drummettargets.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 120;

TaskWork g_camera = {};
// The placed objects stay whatever the distance, as the layout manager's range-out flag keeps them.
SetStatus g_status[16] = {};
int g_placed = 0;

Task* Place(TaskFunc loader, int level, uint16_t flags, VECTOR at, VECTOR parameters, int32_t angleY = 0) {
    Task* t = CreateTask(flags, level, loader);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = parameters;
    t->work->angle.y = angleY;
    SetStatus& s = g_status[g_placed++ % 16];
    s = SetStatus{};
    s.flags = kSetStatusNoRangeOut;
    s.task = t;
    t->setStatus = &s;
    return t;
}

void BM_DrummetAct0Machinery(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    ClearDynamicLandList();
    ClearDynamicLandPool();
    ResetSwitchStates();
    GetGameState() = GameStateWords{};
    GetGameState().level = kDrummetLevel;
    GetGameState().act = 0;
    const VECTOR s = kDrummetStartAct0;
    g_camera.position = {s.x, s.y + 40.0f, s.z + 80.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(s);
    constexpr uint16_t kWork = kTaskFlagTaskWork, kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
    const TaskFunc gates[GateKinds] = {DoubleGateExec, GateGExec, GateFExec, GateEExec,
                                       GateDExec,      GateCExec, GateBExec, GateAExec};
    Place(gates[GateDouble], 2, kWork, {s.x, s.y, s.z + 130.0f}, {});
    for (int32_t g = GateG; g < GateKinds; ++g)
        Place(gates[g], 2, kWork, GetGatePlace(g), {});
    Task* hall = Place(HallGateInit, 3, kWork6, {s.x + 200.0f, s.y, s.z}, {});
    for (int i = 0; i < 3; ++i)
        Place(PopUpTargetInit, 2, kWork, {s.x - 40.0f + 40.0f * float(i), s.y, s.z - 30.0f},
              {200.0f, 1.0f + float(i), 0.0f});
    Place(RollingTargetInit, 2, kWork, {s.x - 50.0f, s.y, s.z - 60.0f}, {100.0f, 0.0f, 0.0f}, 0x4000);
    int64_t frame = 0;
    auto step = [&] {
        // Player 1 walks from gate to gate; switch 0 (gate D) and switch 1 (the hall gate) toggle.
        const int32_t g = static_cast<int32_t>(frame / 60 % (GateKinds - 1)) + GateG;
        player->work->position = GetGatePlace(g);
        SetSwitchState(kGateDSwitch, static_cast<int32_t>(frame / 90 % 2));
        if (hall != nullptr && hall->work != nullptr && hall->work->mode == HallGateOpen) {
            hall->work->mode = HallGateClosed;
            hall->work->user0.f = 0.0f;
            SetSwitchState(kHallGateSwitch, 0);
        } else if (frame % 30 == 0) {
            SetSwitchState(kHallGateSwitch, 1);
        }
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
        ++frame;
    };
    TimeFrames(state, kWarmUp, step);
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_DrummetAct0Machinery)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
