// Eight bored garden creatures at play (singing, drumming in a band, blowing bubbles, reading, drawing,
// imitating, dancing and listening) with 100 drawings on the flat garden test land, as a share of the
// 16.7 ms frame: the creatures' sight, behaviour, motion and land probes, every drawing's frame and the
// collision pass in which the activity signals reach them.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardendata.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/pomiart.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomimimic.h"
#include "garden/pomimotion.h"
#include "garden/pomimusic.h"
#include "garden/pomipath.h"
#include "garden/pomiplay.h"
#include "garden/pomisong.h"
#include "garden/pomitask.h"
#include "garden/pomitoys.h"
#include "host/random.h"

#include <vector>

namespace {

constexpr int kCreatures = 8;
constexpr int kDrawings = 100;

constexpr PomiRoutine kPlays[kCreatures] = {al_bhvsong4, al_bhvdrum,        al_bhvsyabon, al_bhvbook,
                                            al_bhvdraw,  al_bhvmimicwaddle, al_bhvdance1, al_bhvlistenmusic};

// A play that needs a signal gets one that never ends.
int32_t SignalOf(PomiRoutine play) {
    if (play == al_bhvsong4) return kSignalSong;
    if (play == al_bhvdrum || play == al_bhvlistenmusic) return kSignalMusic;
    if (play == al_bhvdance1) return kSignalDance;
    return -1;
}

void StartPlay(Task* t, PomiRoutine play) {
    al_setbehavior(t, play);
    if (const int32_t kind = SignalOf(play); kind >= 0) {
        const VECTOR at = al_pointahead(t, 8.0f);
        al_createsignal(t, kind, &at, 20.0f, 0);
    }
}

void BM_PomiPlayEightCreaturesAndAHundredDrawings(benchmark::State& state) {
    ResetBenchWorld();
    LevelLandTables[0] = PomiTestLand();
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    host::srand(1);
    al_resetslots();
    al_newgardendata();
    PlaceBenchPlayer({0.0f, 0.0f, 30.0f});
    Task* creatures[kCreatures];
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at{-14.0f + 4.0f * static_cast<float>(i), 0.5f, 5.5f};
        creatures[i] = CreatePomi(nullptr, 0, &at, i * 0x2000);
        if (creatures[i] == nullptr) {
            state.SkipWithError("no creature");
            return;
        }
        StartPlay(creatures[i], kPlays[i]);
    }
    std::vector<Task*> drawings;
    for (int i = 0; i < kDrawings; ++i) {
        const VECTOR at{-30.0f + 6.0f * static_cast<float>(i % 10), 0.0f,
                        -30.0f + 6.0f * static_cast<float>(i / 10)};
        drawings.push_back(al_createdrawing(&at, i % 17, i * 0x800));
        if (drawings.back() == nullptr) {
            state.SkipWithError("no drawing");
            return;
        }
    }
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        // The collision pass of the frame before: the signals touch the creatures and the drawings.
        RunCollisionPass();
        InitCollisionLists();
        for (int i = 0; i < kCreatures; ++i) {
            Task* t = creatures[i];
            al_updatesight(t);
            al_runbehavior(t);
            al_motionupdate(t);
            al_moveobject(t);
            al_creatureground(t);
            // A play that ended starts again.
            if (al_getbehavior(t) == al_bhvidle) StartPlay(t, kPlays[i]);
            RegisterTaskCollision(t);
            if (Task* signal = al_getpomiwork(t)->effectTask) RegisterTaskCollision(signal);
        }
        for (Task* d : drawings)
            d->exec(d);
        benchmark::DoNotOptimize(frame);
    });
}
BENCHMARK(BM_PomiPlayEightCreaturesAndAHundredDrawings)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
