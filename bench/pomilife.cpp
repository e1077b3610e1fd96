// Eight garden creatures on the flat garden test land in the city garden, one calling for a mate with its
// flower ring, one hearing the call in the collision pass and walking up as its suitor, one eating a fruit
// and one swimming, the rest choosing freely: their logic step and the collision pass as a share of the
// 16.7 ms frame. A finished courtship starts again; the courtships that paired are counted.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardendata.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
#include "garden/pomibody.h"
#include "garden/pomicourt.h"
#include "garden/pomieat.h"
#include "garden/pomimotion.h"
#include "garden/pomipath.h"
#include "garden/pomirecord.h"
#include "garden/pomiswim.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "garden/texgroups.h"
#include "host/random.h"
#include "task.h"

namespace {

constexpr int kCreatures = 8;

void BM_PomiLifeEightCreatures(benchmark::State& state) {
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
    al_buildareagrids();
    PlaceBenchPlayer({0.0f, 0.0f, 30.0f});
    Task* creatures[kCreatures];
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at{-14.0f + 4.0f * static_cast<float>(i), 0.5f, 5.5f};
        creatures[i] = CreatePomi(nullptr, 0, &at, i * 0x2000);
        if (creatures[i] == nullptr) {
            state.SkipWithError("no creature");
            return;
        }
        PomiPutU8(al_getrecord(creatures[i]), kPomiType, 5);
    }
    al_setbehavior(creatures[0], al_bhvcourted);
    al_setbehavior(creatures[1], al_bhvcourt);
    // The eater gets a new fruit whenever the last one is used up.
    Task* fruit = nullptr;
    auto feed = [&] {
        const VECTOR at{creatures[2]->work->position.x, 2.0f, creatures[2]->work->position.z + 1.0f};
        fruit = al_createfruit(0, &at, 0, nullptr, nullptr);
        if (fruit == nullptr) return false;
        al_holdpartner(creatures[2], fruit);
        al_setbehavior(creatures[2], al_bhveat);
        return true;
    };
    if (!feed()) {
        state.SkipWithError("no fruit");
        return;
    }
    creatures[3]->work->position.y = -3.0f;
    al_setbehavior(creatures[3], al_bhvswimbreast);
    int32_t frame = 0, paired = 0;
    bool wasPaired = false;
    TimeFrames(state, 10, [&] {
        ++frame;
        // The collision pass of the frame before: the call reaches the suitor, the suitor the caller.
        RunCollisionPass();
        InitCollisionLists();
        for (Task* t : creatures) {
            al_updatesight(t);
            al_runbehavior(t);
            al_motionupdate(t);
            al_moveobject(t);
            al_creatureground(t);
        }
        // Children (signals, the ring) and the fruit run after every creature has read its contacts: a
        // signal freed here would otherwise be read through a contact of this frame's pass.
        for (Task* t : creatures)
            RunChildTasks(t);
        if (IsTaskLive(fruit) != 0)
            fruit->exec(fruit);
        else
            feed();
        const bool isPaired = al_getpartner(creatures[0]) == creatures[1];
        if (isPaired && !wasPaired) ++paired;
        wasPaired = isPaired;
        // A courtship that ended starts again; the suitor comes back once the call is out.
        if (al_getbehavior(creatures[0]) != al_bhvcourted) al_setbehavior(creatures[0], al_bhvcourted);
        if (al_getbehavior(creatures[1]) != al_bhvcourt) al_setbehavior(creatures[1], al_bhvcourt);
        for (Task* t : creatures) {
            RegisterTaskCollision(t);
            if (Task* signal = al_getpomiwork(t)->effectTask) RegisterTaskCollision(signal);
        }
        benchmark::DoNotOptimize(frame);
    });
    state.counters["courtships"] = static_cast<double>(paired);
}
BENCHMARK(BM_PomiLifeEightCreatures)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
