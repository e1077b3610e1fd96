// The front end's 2D drawing on the null device: 2,000 menu sprites in a frame, and one frame of the
// in-game display (ring and lives counters, clock), each as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <vector>

#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/sprite2d.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/types.h"
#include "render/drawbackend.h"
#include "render/texture.h"

namespace {

constexpr int kSprites = 2000;

void BM_TwoThousandSprites(benchmark::State& state) {
    std::vector<TextureEntry> table(kTextureTableSize);
    hxInitTextureTable(table.data(), kTextureTableSize);
    TEXNAME names[4] = {};
    for (int i = 0; i < 4; ++i) {
        table[size_t(i)].globalIndex = 100u + uint32_t(i);
        table[size_t(i)].refCount = 1;
        table[size_t(i)].info.width = 32;
        table[size_t(i)].info.height = 32;
        table[size_t(i)].info.pixelFormat = 0x10000000; // ARGB 4444
        // Each name points at its own entry in the local table, so `table` and `names` must
        // outlive every draw made through `list`.
        names[i] = {const_cast<char*>("b"), 0, &table[size_t(i)]};
    }
    TEXLIST list = {names, 4};
    SetTexList(&list);
    DrawBackEnd* previous = SetDrawBackEnd(nullptr);
    ResetSprite2DState();
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (int i = 0; i < kSprites; ++i) {
                // The multiply copies i into the three colour bytes: i = 5 gives 0xFF050505. Above
                // 255 the bytes carry into each other (256 gives 0xFF010100), and the OR keeps the
                // top byte at 0xFF.
                SetSprite2DColor(0xFF000000u | uint32_t(i * 0x10101));
                // The first index stays within the list's four names and changes on each sprite,
                // so neighbours never share a texture; i = 10 gives SpriteId(2, 1).
                DrawSprite2D(SpriteId(uint32_t(i & 3), uint32_t(i % 9)), float(i % 640), float(i % 480),
                             -1.0f, 1.5f, 1.5f);
            }
        });
        benchmark::DoNotOptimize(GetSprite2DState().vertex[0].x);
    }
    timer.Report();
    SetDrawBackEnd(previous);
    // The list and the table are locals, so both global links are dropped before the function
    // returns.
    SetTexList(nullptr);
    hxInitTextureTable(nullptr, 0);
}
BENCHMARK(BM_TwoThousandSprites)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    ResetLateDrawArena();
    int texel = 0;
    for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
        HudDigitTexList->textures[i].texaddr = &texel; // the display's list stands loaded
    DrawBackEnd* previous = SetDrawBackEnd(nullptr);
    SetLevelAct(1, 0);
    GetGameStatus().rings = 57;
    GetGameStatus().lives = 4;
    SetTimeFull(1, 2, 30);
    FrameTimer timer(state);
    for (auto _ : state) {
        // Done on every pass but outside the timed part, so its cost isn't counted.
        ResetDrawStateForFrame();
        timer.Time([&] {
            DrawRingsLivesHud();
            DrawScoreTimeHud();
            // Timed with the two calls above, so that whatever they queue is charged to this
            // frame.
            FlushLateDraw();
        });
    }
    timer.Report();
    SetDrawBackEnd(previous);
    // `texel` dies with this function; the shared list would otherwise keep its address.
    for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
        HudDigitTexList->textures[i].texaddr = nullptr;
}
BENCHMARK(BM_HudFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
