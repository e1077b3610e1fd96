// Eight garden creatures' body upkeep: the posing with its body points and the soft parts' jiggle of
// drawn creatures walking to and fro, the shape blend and the palette build of each, as a share of the
// 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/palettes.h"
#include "garden/pomimotion.h"
#include "garden/pomipose.h"
#include "garden/pomirecord.h"
#include "garden/pomishape.h"
#include "garden/pomitask.h"
#include "host/random.h"

namespace {

constexpr int kCreatures = 8;

void BM_PomiBodyEightCreatures(benchmark::State& state) {
    ResetBenchWorld();
    host::srand(1);
    al_resetslots();
    al_newgardendata();
    Task* creatures[kCreatures];
    for (int i = 0; i < kCreatures; ++i) {
        const VECTOR at{-14.0f + 4.0f * static_cast<float>(i), 0.5f, 5.5f};
        creatures[i] = CreatePomi(nullptr, 0, &at, i * 0x2000);
        if (creatures[i] == nullptr) {
            state.SkipWithError("no creature");
            return;
        }
        // Half of them children between the sides, half grown adults.
        PomiRecord* r = al_getrecord(creatures[i]);
        PomiPutU8(r, kPomiType, i % 2 == 0 ? kPomiTypeChild : 6);
        PomiPutF32(r, kPomiAlignment, 0.25f * static_cast<float>(i % 4) - 0.5f);
        PomiPutF32(r, kPomiGrowth, 0.6f);
    }
    int32_t frame = 0;
    TimeFrames(state, 10, [&] {
        ++frame;
        for (int i = 0; i < kCreatures; ++i) {
            Task* t = creatures[i];
            // Drawn and walking: the soft parts spring after the steps.
            PomiWork* w = al_getpomiwork(t);
            w->flags |= kPomiFlag20 | kPomiDrawn;
            w->head.position.z =
                5.5f + 0.05f * static_cast<float>(frame % 40 < 20 ? frame % 20 : 20 - frame % 20);
            al_motionupdate(t);
            al_shapeblend(t);
            al_posebody(t);
            al_buildpalette(t, al_getrecord(t), i);
        }
        benchmark::DoNotOptimize(frame);
    });
}
BENCHMARK(BM_PomiBodyEightCreatures)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
