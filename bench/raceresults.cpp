// A results frame of the race (phase 8) with eight racers on the stadium and the confetti store full
// (1024 pieces), as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/racestadium.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/racedisplay.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/latedraw.h"
#include "task.h"

namespace {

constexpr int32_t kSetUpFrames = 600;
constexpr int32_t kFullConfetti = 1024;
constexpr VECTOR kAbovePodium = {-70.0f, 40.0f, 366.0f};

// A game frame: the late-draw arena cleared, the tasks run (each drawing itself) and the queue drawn.
void RaceFrame() {
    ResetDrawStateForFrame();
    UpdateLandLists();
    TaskExecAll();
    FlushLateDraw();
}

// Tops the store up to its 1024 pieces.
void FillConfetti() {
    for (int32_t i = al_raceconfetticount(); i < kFullConfetti; ++i) {
        const VECTOR v = {0.01f * static_cast<float>(i % 17) - 0.08f, 0.3f,
                          0.01f * static_cast<float>(i % 13)};
        al_raceaddconfetti(&kAbovePodium, &v);
    }
}

void BM_RaceResults(benchmark::State& state) {
    ResetBenchWorld();
    ResetLateDrawArena();
    host::srand(1);
    al_resetslots();
    al_setracecourse(0);
    al_setnextstage(kGardenStageRace);
    al_commitstage();
    PlaceBenchPlayer({138.0f, 61.0f, -64.0f});
    LevelLandTables[0] = RaceStadiumLand();
    SelectLandTable();
    PomiStgRaceProlog();
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        RaceFrame();
    PomiRaceWork* race = al_getracework();
    if (race == nullptr || race->phase != kRacePhaseRace) {
        state.SkipWithError("the race did not start");
        return;
    }
    // On to the results: the race's time runs out, the finish and the fade pass.
    race->phaseFrames = kRaceFramesMax - 1;
    for (int32_t i = 0; i < 400 && race->phase != kRacePhaseResults; ++i)
        RaceFrame();
    if (race->phase != kRacePhaseResults) {
        state.SkipWithError("the results did not start");
        return;
    }
    TimeFrames(state, 10, [&] {
        FillConfetti();
        race->phaseFrames = 1; // the results stay up
        RaceFrame();
    });
    state.counters["phase"] = race->phase;
    state.counters["confetti"] = al_raceconfetticount();
    state.counters["tasks"] = CountLiveTasks();
    int32_t racers = 0;
    for (const PomiRacer& r : race->racers)
        racers += al_racerhaspomi(&r);
    state.counters["racers"] = racers;
}
BENCHMARK(BM_RaceResults)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
