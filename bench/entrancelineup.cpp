// The stadium entrance's line-up frame: the lobby's models and lamps, the ticker and the darkening
// overlay, and the eight racers standing in their lanes (the player's creature and seven generated
// opponents), every task's exec, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landtable.h"
#include "content/entranceart.h"
#include "garden/entrance.h"
#include "garden/entrancepanels.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/placestate.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "garden/raceentry.h"
#include "host/random.h"
#include "task.h"

#include <cstring>

namespace {

void BM_EntranceLineUp(benchmark::State& state) {
    ResetBenchWorld();
    LevelLandTables[0] = EntranceLand();
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    host::srand(1);
    al_resetslots();
    al_resetplacestate();
    al_newgardendata();
    al_setnextstage(kGardenStageEntrance);
    al_commitstage();
    PlaceBenchPlayer({0.0f, 0.0f, 30.0f});
    static uint8_t record[2048];
    std::memset(record, 0, sizeof record);
    PomiPutU8(reinterpret_cast<PomiRecord*>(record), kPomiType, kPomiTypeChild);
    for (int32_t n = 0; n < kRaceLanes; ++n)
        al_setpomislot(n, nullptr);
    Task* main = al_createentrancemain();
    if (main == nullptr) {
        state.SkipWithError("no entrance");
        return;
    }
    TaskExecAll(); // the ticker, the overlay and the mode menu's panels
    al_setpomislot(0, reinterpret_cast<PomiRecord*>(record));
    al_createsceneryA();
    al_createsceneryB();
    al_createboardtask();
    al_setupraceentries();
    al_startboard();
    al_entrancetickerreset();
    al_entrancetickeradd(8);
    int32_t lanes = 0;
    for (int32_t n = 0; n < kRaceLanes; ++n)
        lanes += al_getlineuptask(n) != nullptr ? 1 : 0;
    if (lanes != kRaceLanes) {
        state.SkipWithError("the line-up is not complete");
        return;
    }
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        al_entrancelamps();
        TaskExecAll();
        benchmark::DoNotOptimize(frame);
    });
    state.counters["tasks"] = CountLiveTasks();
}
BENCHMARK(BM_EntranceLineUp)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
