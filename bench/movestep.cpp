// The movement step of eight players on the test level's land (its act 0: the floor, the ramp and the
// ledge by the start), as a share of the 16.7 ms frame. The players run up the ramp, over the ledge and
// along the floor, falling under gravity, so the step meets ground, slopes, edges and walls.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/objectcontact.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr int kPlayers = 8;
constexpr float kRunSpeed = 2.5f;
constexpr float kFall = 0.08f;

void Restart(int n) {
    TaskWork* w = PlayerTaskWorks[n];
    w->position = {-20.0f + 3.0f * float(n), 0.0f, -40.0f + 10.0f * float(n)};
    w->flags = kTaskWorkOnGround;
    PlayerMotionWorks[n]->speed = {kRunSpeed, 0.0f, 0.0f};
    PlayerWorks[n]->localSpeed = {kRunSpeed, 0.0f, 0.0f};
}

void BM_MoveStepEightPlayers(benchmark::State& state) {
    ResetBenchWorld();
    ResetGravity();
    CameraTaskWork = nullptr;
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    for (int n = 0; n < kPlayers; ++n) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = static_cast<uint32_t>(n);
        PlayerInit(n, t);
        if (PlayerWorks[n] == nullptr) {
            state.SkipWithError("no player record");
            return;
        }
        Restart(n);
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (int n = 0; n < kPlayers; ++n) {
                TaskWork* w = PlayerTaskWorks[n];
                MotionWork* m = PlayerMotionWorks[n];
                PlayerWork* p = PlayerWorks[n];
                PlayerMoveStep(w, m, p);
                UpdatePlayerLocalSpeed(w, m, p);
                m->speed.x = kRunSpeed;
                m->speed.y = (w->flags & kTaskWorkGroundMask) ? 0.0f : m->speed.y - kFall;
                if (w->position.x > 400.0f || w->position.y < -50.0f) Restart(n);
            }
        });
    }
    timer.Report();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_MoveStepEightPlayers)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
