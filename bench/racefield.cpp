// A race frame of phase 3 with eight racers on the stadium (the race stage task, its eight racer tasks
// and their creatures, the full land gathering the race asks for), as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/racestadium.h"
#include "garden/gardenstage.h"
#include "garden/racework.h"
#include "host/random.h"
#include "task.h"

namespace {

constexpr int32_t kSetUpFrames = 600;

void RaceFrame() {
    UpdateLandLists();
    TaskExecAll();
}

void BM_RaceField(benchmark::State& state) {
    ResetBenchWorld();
    host::srand(1);
    al_resetslots();
    al_setnextstage(kGardenStageRace);
    al_commitstage();
    PlaceBenchPlayer({138.0f, 61.0f, -64.0f});
    LevelLandTables[0] = RaceStadiumLand();
    SelectLandTable();
    PomiStgRaceProlog();
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        RaceFrame();
    const PomiRaceWork* race = al_getracework();
    if (race == nullptr || race->phase != kRacePhaseRace) {
        state.SkipWithError("the race did not start");
        return;
    }
    TimeFrames(state, 10, [&] { RaceFrame(); });
    state.counters["phase"] = race->phase;
    state.counters["tasks"] = CountLiveTasks();
    int32_t racers = 0;
    for (const PomiRacer& r : race->racers)
        racers += al_racerhaspomi(&r);
    state.counters["racers"] = racers;
}
// A fixed count keeps every timed frame in phase 3 (the race lasts at most 36000 frames).
BENCHMARK(BM_RaceField)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
