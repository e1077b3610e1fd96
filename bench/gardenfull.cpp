// A full city garden's logic step (8 creatures, 40 fruit, 24 hats, 10 small animals and the 5 trees, every
// task's exec) on the flat garden test land, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/trees.h"
#include "host/random.h"
#include "task.h"

namespace {

constexpr int kCreatures = 8;

// Grid spot for index i: x steps by 68 / columns from -34, and each full row moves z on by 6. With
// 8 columns, i = 9 gives x = -25.5, z = -28; x never reaches +34.
VECTOR Spot(int i, int columns, float y) {
    return VECTOR{-34.0f + 68.0f * float(i % columns) / float(columns), y,
                  -34.0f + 6.0f * float(i / columns)};
}

void BM_GardenFull(benchmark::State& state) {
    // The library may call this function several times while settling the iteration count, so the
    // set-up and the seed start over on each call.
    ResetBenchWorld();
    LevelLandTables[0] = PomiTestLand();
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    host::srand(1);
    al_resetslots();
    al_newgardendata();
    al_setnextstage(kGardenStageQM);
    al_commitstage();
    PlaceBenchPlayer({0.0f, 0.0f, 30.0f});
    al_createtrees();
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at = Spot(i, 8, 0.5f);
        if (CreatePomi(nullptr, 0, &at, i * 0x2000) == nullptr) {
            state.SkipWithError("no creature");
            return;
        }
    }
    for (int i = 0; i < kFruitRecordCount; ++i) {
        const VECTOR at = Spot(i, 10, 1.0f + 0.1f * float(i));
        al_createfruit(i % kFruitItemCount, &at, i * 0x400, nullptr, al_findfreeitemslot(kItemFruit));
    }
    for (int i = 0; i < kHatRecordCount; ++i) {
        // Starting at index 8 skips the row the creatures stand in.
        const VECTOR at = Spot(i + 8, 8, 1.0f);
        // Kinds run from 1 to 15 and then repeat; 0 is never passed.
        al_createhat(1 + i % 15, &at, i * 0x400, nullptr, al_findfreeitemslot(kItemHat));
    }
    for (int i = 0; i < kSmallAnimalRecordCount; ++i) {
        // Index 40 with 10 columns is row 4, z = -10, just past the rows that 40 fruit fill.
        const VECTOR at = Spot(i + 40, 10, 1.0f);
        al_createanimal(i % kAnimalKinds, &at, i * 0x1800, nullptr, al_findfreeitemslot(kGardenAnimalKind));
    }
    int32_t frame = 0;
    // Nothing is reset between iterations, so each timed step carries on from the state the last
    // one left.
    TimeFrames(state, 10, [&] {
        ++frame;
        TaskExecAll();
        benchmark::DoNotOptimize(frame);
    });
    // Counted after the timed loop, so this shows what is live at the end, not what was created.
    int32_t live = 0;
    for (int32_t kind : {int32_t{0}, int32_t{kItemFruit}, int32_t{kItemHat}, kGardenAnimalKind, int32_t{5}})
        live += al_getobjectcount(kind);
    state.counters["objects"] = live;
    state.counters["tasks"] = CountLiveTasks();
}
BENCHMARK(BM_GardenFull)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
