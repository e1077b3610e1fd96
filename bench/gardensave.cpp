// The garden's save (the block sealed and written as the garden file, on tmpfs) and a 200-glyph text laid
// out through the glyph cache, each as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/text.h"
#include "host/random.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_GardenSave(benchmark::State& state) {
    char pattern[] = "/dev/shm/brakmoor-gardenbench-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr) {
        state.SkipWithError("no tmpfs folder");
        return;
    }
    ::setenv("BRAKMOOR_HOME", dir, 1);
    host::srand(1);
    al_newgardendata();
    TimeFrames(state, 2, [] { benchmark::DoNotOptimize(al_writegardenfile()); });
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_GardenSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GardenText200Glyphs(benchmark::State& state) {
    std::string message;
    for (int i = 0; i < 200; ++i)
        message += static_cast<char>('A' + i % 26);
    al_settextspacing(2, 2, 8);
    TimeFrames(state, 1, [&message] {
        al_clearglyphcache();
        PomiText text{};
        al_settext(&text, message.c_str(), 0, 400);
        benchmark::DoNotOptimize(text.height);
        al_freetext(&text);
    });
}
BENCHMARK(BM_GardenText200Glyphs)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
