// One frame of Brudo's piece hunt HUD while he fights: the radar with its three slots, beeps and
// pulses, drawn as HUD sprites, and a stream of punch sparks and shock waves (a new punch every eight
// frames, as a quick combo throws them), run and drawn into the recording back end, as a share of the
// 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "characters/brudo.h"
#include "characters/hunt.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "orv/AppMain.h"
#include "player/brudoeffects.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "render/texlist.h"
#include "task.h"
#include "vy/vy_primitives.h"

namespace {

constexpr int kPunchEvery = 8;
constexpr int kEffectLevel = 6;
// The hunt of level 5 act 2, whose demo hunts fixed targets.
constexpr int8_t kHuntLevel = 5;
constexpr int8_t kHuntAct = 2;
constexpr int32_t kBrudoCharacter = 3;

void BM_HuntRadarWithPunchEffects(benchmark::State& state) {
    RunStartup();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetLateDrawArena();
    MATRIX stack[128];
    hxInitMatrixStack(stack, 128, 0);
    ScreenSettings& screen = GetScreenSettings();
    screen.backBufferWidth = 640;
    screen.backBufferHeight = 480;
    screen.scaleX = screen.scaleY = 1.0f;
    CameraTaskWork = nullptr;
    GetGameState() = GameStateWords{};
    GetGameState().character = kBrudoCharacter;
    GetGameState().level = kHuntLevel;
    GetGameState().act = kHuntAct;
    GetGameState().demoPlaying = 1;
    host::srand(1);
    Task* brudo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
    BrudoMain(brudo); // creation
    // No device loads pictures here: every entry of his effect list gets a stand-in texel, so the
    // draws reach the recording back end.
    static int texel = 1;
    if (TEXLIST* list = GetCharacterTexList(kBrudoCharacter)) {
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            if (list->textures[i].texaddr == nullptr) list->textures[i].texaddr = &texel;
    }
    if (HuntStageSetup() != 1) {
        state.SkipWithError("no hunt on this stage");
        return;
    }
    // The three pieces at three distances, so every slot pulses at its own pace.
    const VECTOR places[] = {{60.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 180.0f}, {-320.0f, 0.0f, 40.0f}};
    for (int i = 0; i < kHuntTargetCount; ++i)
        HuntPieceSetPos(static_cast<int32_t>(HuntTargets[i].id), &places[i]);
    Task* radar = CreateTask(kTaskFlagTaskWork, kEffectLevel, HuntDisplayInit);
    radar->exec(radar);
    int64_t frame = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
        hxUnitMatrix(nullptr);
        GetDrawRecorder().Clear();
        timer.Time([&] {
            if (frame % kPunchEvery == 0) {
                if (Task* spark = CreateTask(kTaskFlagTaskWork, kEffectLevel, BrudoPunchSparkExec))
                    spark->work->position = {0.0f, 5.0f, 4.0f};
                if (Task* wave = CreateTask(kTaskFlagTaskWork, kEffectLevel, BrudoPunchWaveExec))
                    wave->work->scale = {2.0f, 0.0f, 0.0f};
            }
            TaskExecList(kEffectLevel);
            TaskDisplayList(kEffectLevel);
            FlushLateDraw();
        });
        benchmark::DoNotOptimize(GetDrawRecorder().Calls().size());
        ++frame;
    }
    timer.Report();
    state.counters["draw_calls"] = static_cast<double>(GetDrawRecorder().Calls().size());
    HuntActive = 0;
}
BENCHMARK(BM_HuntRadarWithPunchEffects)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
