// Level 10's band and belt surfaces as their draws rebuild them every frame: 20 rubber fences pressed in
// and moved along (their 15 band points) and 10 running belts (their 16 x 4 texture coordinates);
// reported as the fraction of the 16.7 ms frame one such rebuild of all thirty takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "content/drummet.h"
#include "data/startup.h"
#include "stages/drummetbelts.h"
#include "stages/drummetfence.h"

namespace {

constexpr int kFences = 20, kBelts = 10;
constexpr int kBeltCorners = kDrummetBeltStrips * kDrummetBeltCorners;

void BM_DrummetFencesAndBelts(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    const DrummetArt& art = GetDrummetArt();
    static VECTOR bands[kFences][kDrummetFenceBandPoints];
    static MESHSET_UV uvs[kBelts][kBeltCorners];
    int32_t frame = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (int f = 0; f < kFences; ++f) {
                const float phase = float((frame + 7 * f) % 64) / 16.0f - 2.0f;
                BendRubberFenceBand(art.fenceBandRest, art.fenceBandPressed, phase * 2.0f, phase, bands[f]);
            }
            for (int b = 0; b < kBelts; ++b)
                ScrollBeltUVs(art.beltSourceUVs, (frame * (b + 1)) & 0xFF, uvs[b]);
            benchmark::DoNotOptimize(bands);
            benchmark::DoNotOptimize(uvs);
        });
        ++frame;
    }
    timer.Report();
}
BENCHMARK(BM_DrummetFencesAndBelts)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
