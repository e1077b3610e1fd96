// The sprite-task pass with the stage's whole stock live: 512 records in four pools, each moving and
// stepping its frame, run and queued as camera-facing sprites, then the deferred queue drawn into the
// recording back end, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "objects/spritepool.h"
#include "orv/AppMain.h"
#include "render/drawbackend.h"
#include "vy/vy_primitives.h"
#include <array>

namespace {

constexpr int kPools = 4;
constexpr int kFrames = 8;

// A record that drifts, turns and loops through its frames; it never ends.
void Drift(SpriteTask* task, SpritePool*) {
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
    task->angle += 0x100;
    task->framePosition += 0.5f;
    if (task->framePosition >= static_cast<float>(kFrames)) task->framePosition = 0.0f;
    task->frame = static_cast<int16_t>(task->framePosition);
}

struct Scene {
    MATRIX stack[128];
    int texel = 1;
    TEXNAME name{const_cast<char*>("t"), 0, &texel};
    TEXLIST list{&name, 1};
    std::array<SpriteAnimEntry, kFrames> frames{};
    std::array<SpriteTypeDef, kPools> types{};
    std::array<SpriteTask, kStageSpriteTasks> stock{};

    Scene() {
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = screen.scaleY = 1.0f;
        hxInitMatrixStack(stack, 128, 0);
        ResetLateDrawArena();
        GameHeapInit();
        for (int i = 0; i < kFrames; ++i)
            frames[size_t(i)] = SpriteAnimEntry{16, 16, 8, 8, 0, 0, 255, 255, 0};
        InitSpriteTaskPool(stock.data(), kStageSpriteTasks);
        for (int p = 0; p < kPools; ++p) {
            types[size_t(p)] = SpriteTypeDef{&list, frames.data(), kFrames, 8, p % 2 == 0 ? 6u : 10u};
            SpritePool* pool = CreateSpritePool(&types[size_t(p)], 0);
            for (uint32_t i = 0; i < kStageSpriteTasks / kPools; ++i) {
                SpriteTask* t = CreateSpriteTask(pool, Drift);
                const float k = static_cast<float>(i);
                t->position = VECTOR{k - 64.0f, static_cast<float>(p) * 10.0f, -50.0f - k};
                t->velocity = VECTOR{0.01f, 0.02f, 0.0f};
                t->scale = 1.0f;
                t->alpha = 1.0f;
            }
        }
    }
    ~Scene() { ReleaseAllSpritePools(); }
};

void BM_FiveHundredTwelveSpritesRunAndDraw(benchmark::State& state) {
    Scene scene;
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
        hxUnitMatrix(nullptr);
        GetDrawRecorder().Clear();
        timer.Time([&] {
            RunSpriteTasks();
            FlushLateDraw();
        });
        benchmark::DoNotOptimize(GetDrawRecorder().Calls().size());
    }
    timer.Report();
    state.counters["draw_calls"] = static_cast<double>(GetDrawRecorder().Calls().size());
}
BENCHMARK(BM_FiveHundredTwelveSpritesRunAndDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
