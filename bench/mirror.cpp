// The mirror hall's reflections: 20 objects in front of the hall's first mirror and one of them between
// the facing corridor mirrors (seven draws), each drawing through a display routine that places itself
// under the matrix stack, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "content/pompell.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "stages/mirror.h"
#include "task.h"

namespace {

constexpr int32_t kObjects = 20;

VECTOR Placed = {};

// What an object's display does before its draw: push, place, transform its origin, pop.
void PlacingDisplay(Task* task) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, task->work->position.x, task->work->position.y, task->work->position.z);
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    hxTransformPoint(nullptr, &origin, &Placed);
    hxPopMatrix1();
}

void BM_MirrorHallReflections20(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    GetGameState() = GameStateWords{};
    ClearMirrorPlanes();
    AddMirrorPlanes(kPompellMirrorPlanes, GetPompellMirrorTable());
    Task* objects[kObjects] = {};
    for (int32_t i = 0; i < kObjects; ++i) {
        objects[i] = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        objects[i]->display = PlacingDisplay;
        objects[i]->work->position = {-150.0f, 20.0f, -400.0f + 40.0f * static_cast<float>(i)};
    }
    objects[0]->work->position = {500.0f, 10.0f, -100.0f}; // between mirrors 1 and 2
    int32_t seen = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (Task* t : objects)
                seen += DrawMirrorReflections(t);
        });
    }
    benchmark::DoNotOptimize(seen);
    benchmark::DoNotOptimize(Placed);
    timer.Report();
    ClearMirrorPlanes();
    TaskKillAll();
}
BENCHMARK(BM_MirrorHallReflections20)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
