// The collection's title list with a fade running over it: one framework frame (the mode controller,
// the list's rows and cursor, the fade's cover) on the null device, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "Advertise/savedata.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TModeCtrl.h"
#include "collection/tobject.h"
#include "orv/AppMain.h"
#include "render/drawbackend.h"

namespace {

constexpr int32_t kFadeFrames = 150;

// The fade's end call; FadeIdle is true again once the fade is destroyed.
void FadeDone() {}

void BM_TitleListFrameWithAFade(benchmark::State& state) {
    GetScreenSettings().scaleX = 1.0f;
    GetScreenSettings().scaleY = 1.0f;
    // Every title unlocked, so the list is full.
    SaveData& save = GetSaveData();
    save = SaveData{};
    for (uint8_t& bits : save.emblemBits)
        bits = 0xFF;
    for (uint8_t& mission : save.missions)
        mission = 0x80;
    DrawBackEnd* previous = SetDrawBackEnd(nullptr);
    CollectionStart();
    FrameTimer timer(state);
    for (auto _ : state) {
        if (FadeIdle()) new TAdvertiseFade(CollectionLayers[kLayerTL07], FadeDone, kFadeFrames);
        timer.Time([&] { benchmark::DoNotOptimize(CollectionFrame()); });
    }
    timer.Report();
    CollectionStop();
    SetDrawBackEnd(previous);
}
BENCHMARK(BM_TitleListFrameWithAFade)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
