// The story summary's frame while its text scrolls: the 512 x 256 window cleared, the page's lines
// written again at the new position and the texture rebuilt, as a share of the 16.7 ms frame. Without
// a device the upload is the texture table's own work.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <vector>

#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "Advertise/storysummary.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/storysequence.h"

namespace {

constexpr int32_t kShowing = 1;

// Every printable code a glyph of its own shade, 12 pixels wide.
void InstallFont() {
    std::vector<uint8_t> console(16 + 88 * 256), drawing(1152 * 256);
    for (int code = 33; code < 256; ++code) {
        console[16 + 88 * code] = 0xFF;
        console[16 + 88 * code + 1] = 0xF0;
        for (int r = 0; r < 24; ++r)
            for (int x = 0; x < 12; ++x)
                drawing[1152 * code + (r * 24 + x) * 2 + 1] = static_cast<uint8_t>(0xF0 | (code & 0xF));
    }
    LoadMessageFontImages(console.data(), console.size(), nullptr, 0, drawing.data(), drawing.size(), nullptr,
                          0);
}

// A summary of Torvo's story at its longest page, faded in.
void StartSummary() {
    GameHeapInit();
    ResetStoryProgress();
    SetEventFlag(175); // the point with the fullest page
    MenuCharacterIndex = 0;
    StorySummaryInit();
    for (int i = 0; i < 40 && GetStorySummaryView().state != kShowing; ++i)
        StorySummaryStep();
}

void BM_SummaryTextFrame(benchmark::State& state) {
    InstallFont();
    StartSummary();
    FrameTimer timer(state);
    for (auto _ : state) {
        if (GetStorySummaryView().state != kShowing || !GetStorySummaryView().textShown) {
            state.PauseTiming();
            StartSummary();
            state.ResumeTiming();
        }
        timer.Time(StorySummaryStep);
    }
    timer.Report();
    MSGC_ReleaseTextures();
}
BENCHMARK(BM_SummaryTextFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
