// Eight garden creatures' logic step (what each sees, its behaviour queue, its motion and its land
// probes) on the flat garden test land, as a share of the 16.7 ms frame; and their decision passes with
// walking by their own routines.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardendata.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/pomichoice.h"
#include "garden/pomipath.h"
#include "garden/pomitask.h"
#include "host/random.h"

#include <cmath>

namespace {

constexpr int kCreatures = 8;
constexpr float kWalk = 0.3f;

// The flat test land with the player beside it and eight creatures in a row on it; false (the benchmark
// skipped) when one cannot be made.
bool PlaceEightCreatures(benchmark::State& state, Task* (&creatures)[kCreatures]) {
    ResetBenchWorld();
    LevelLandTables[0] = PomiTestLand();
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    host::srand(1);
    al_resetslots();
    al_newgardendata();
    PlaceBenchPlayer({0.0f, 0.0f, 30.0f});
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at{-14.0f + 4.0f * static_cast<float>(i), 0.5f, 5.5f};
        creatures[i] = CreatePomi(nullptr, 0, &at, i * 0x2000);
        if (creatures[i] == nullptr) {
            state.SkipWithError("no creature");
            return false;
        }
    }
    return true;
}

void BM_PomiLogicEightCreatures(benchmark::State& state) {
    Task* creatures[kCreatures];
    if (!PlaceEightCreatures(state, creatures)) return;
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        for (int i = 0; i < kCreatures; ++i) {
            Task* t = creatures[i];
            TaskWork* w = t->work;
            al_updatesight(t);
            al_runbehavior(t);
            // Walking in a circle keeps every creature awake and probing.
            w->angle.y = (w->angle.y + 300) & 0xFFFF;
            const float h = static_cast<float>(w->angle.y) * (6.283184f / 65536.0f);
            const VECTOR v{kWalk * std::sin(h), 0.0f, kWalk * std::cos(h)};
            al_setvelocity(t, &v);
            al_moveobject(t);
            al_creatureground(t);
        }
        benchmark::DoNotOptimize(frame);
    });
}
BENCHMARK(BM_PomiLogicEightCreatures)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Eight creatures each making a fresh decision every frame and then walking by their own routines.
void BM_PomiChoiceAndWalkEightCreatures(benchmark::State& state) {
    Task* creatures[kCreatures];
    if (!PlaceEightCreatures(state, creatures)) return;
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        for (Task* t : creatures) {
            al_choosebehavior(t);
            al_runbehavior(t);
            al_moveobject(t);
            al_creatureground(t);
        }
        benchmark::DoNotOptimize(frame);
    });
}
BENCHMARK(BM_PomiChoiceAndWalkEightCreatures)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
