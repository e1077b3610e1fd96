// A message window's rewrite: 20 lines of text written into a 512 x 256 window and its texture built
// again, as a share of the 16.7 ms frame. Without a device the upload is the texture table's own work.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <vector>

#include "Advertise/msgwindow.h"
#include "gameheap.h"

namespace {

constexpr int kLines = 20;

// Every printable code a glyph of its own shade, 12 pixels wide.
void InstallFont() {
    std::vector<uint8_t> console(16 + 88 * 256), drawing(1152 * 256);
    for (int code = 33; code < 127; ++code) {
        console[16 + 88 * code] = 0xFF;
        console[16 + 88 * code + 1] = 0xF0;
        for (int r = 0; r < 24; ++r)
            for (int x = 0; x < 12; ++x)
                drawing[1152 * code + (r * 24 + x) * 2 + 1] = static_cast<uint8_t>(0xF0 | (code & 0xF));
    }
    LoadMessageFontImages(console.data(), console.size(), nullptr, 0, drawing.data(), drawing.size(), nullptr,
                          0);
}

void BM_Write20LinesAndUpload(benchmark::State& state) {
    GameHeapInit();
    InstallFont();
    MessageWindow window;
    MSGC_SetupWindowAlloc(&window, 64, 100, 432, 144, 0xD0000200u);
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            ClearMessageWindow(&window);
            for (int i = 0; i < kLines; ++i) {
                MSGC_PutString(&window, "The quick brown fox jumps over");
                MSGC_NewLine(&window);
            }
            MSGC_MarkDirty(&window);
            MSGC_BuildTexture(&window);
        });
        benchmark::DoNotOptimize(window.buffer[0]);
    }
    timer.Report();
    MSGC_Release(&window);
    MSGC_ReleaseTextures();
}
BENCHMARK(BM_Write20LinesAndUpload)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
