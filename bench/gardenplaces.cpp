// A city garden frame with its place set up (the going-out machine, the transporters, the hint orb and
// hint objects, the notice board, the doors, the gate, the water feature and strip, the camera target)
// and eight creatures: every task's exec and display, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/gardendata.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/places.h"
#include "garden/placestate.h"
#include "garden/pomitask.h"
#include "host/random.h"
#include "task.h"

namespace {

constexpr int kCreatures = 8;

void BM_CityGardenFrame(benchmark::State& state) {
    ResetBenchWorld();
    host::srand(1);
    al_resetplacestate();
    al_resetslots();
    al_newgardendata();
    al_setnextstage(kGardenStageQM);
    al_commitstage();
    PlaceBenchPlayer({0.0f, 0.0f, 120.0f});
    PomiStgGarden00QMProlog();
    ForceLandListRebuild();
    UpdateLandLists();
    // The place's set-up runs in its stage task's first frame.
    TaskExecAll();
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at{-30.0f + 8.0f * static_cast<float>(i), 0.5f, 60.0f};
        if (CreatePomi(nullptr, 0, &at, i * 0x2000) == nullptr) {
            state.SkipWithError("no creature");
            return;
        }
    }
    if (GetPomiPlaceState().machineTask == nullptr && CountLiveTasks() < 10) {
        state.SkipWithError("the place was not set up");
        return;
    }
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        TaskExecAll();
        TaskDisplayAll();
        benchmark::DoNotOptimize(frame);
    });
    state.counters["tasks"] = CountLiveTasks();
}
BENCHMARK(BM_CityGardenFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
