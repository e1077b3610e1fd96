// The deferred draw queue's flush: 2000 translucent model entries at spread depths, drawn in bucket
// order into the recording back end, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <vector>

#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "orv/AppMain.h"
#include "render/drawbackend.h"

namespace {

constexpr int kEntries = 2000;

struct Scene {
    MATRIX stack[128];
    int texel = 1;
    TEXNAME name{const_cast<char*>("t"), 0, &texel};
    TEXLIST list{&name, 1};
    MATERIAL translucent{0, 0, 0.0f, 0, 0x100000};
    std::vector<MODEL> models = std::vector<MODEL>(kEntries);

    Scene() {
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = screen.scaleY = 1.0f;
        hxInitMatrixStack(stack, 128, 0);
        ResetLateDrawArena();
        for (MODEL& m : models) {
            m.materials = &translucent;
            m.materialCount = 1;
            m.radius = 10.0f;
        }
    }

    // One frame's queue: the entries at depths 10 to 1010 in a scattered order.
    void Queue() {
        ResetDrawStateForFrame();
        SetTexList(&list);
        for (int i = 0; i < kEntries; ++i) {
            hxUnitMatrix(nullptr);
            hxCurrentMatrix()->m[3][2] = 10.0f + static_cast<float>((i * 7919) % kEntries) * 0.5f;
            DrawModelMaterialSorted(&models[static_cast<size_t>(i)], 0);
        }
    }
};

void BM_Flush2000Translucent(benchmark::State& state) {
    Scene scene;
    FrameTimer timer(state);
    for (auto _ : state) {
        scene.Queue();
        GetDrawRecorder().Clear();
        timer.Time(FlushLateDraw);
        benchmark::DoNotOptimize(GetDrawRecorder().Calls().size());
    }
    timer.Report();
}
BENCHMARK(BM_Flush2000Translucent)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Queue2000Translucent(benchmark::State& state) {
    Scene scene;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] { scene.Queue(); });
    }
    timer.Report();
}
BENCHMARK(BM_Queue2000Translucent)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
