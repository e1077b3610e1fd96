// The first water-creature battle's frame in steady rain: the boss melting on the square (its tree
// deformed every frame), the 376-point body actor trailing behind its movement, four new raindrops a
// frame with the streaks and splashes of those falling, the drips and effects, run by the task, collision
// and sprite passes and the deferred-draw flush of one frame, reported as the fraction of the 16.7 ms
// frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/nyru0.h"
#include "bosses/nyrubody.h"
#include "bosses/nyrumelt.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/nyruart.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kSetUpFrames = 3;
constexpr float kMelt = 0.6f;
constexpr float kActorStep = 0.5f;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

void BM_Nyru0RainFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kNyru0Level;
    SetCurrentLandTable(BuildNyru0Land());
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kNyru0PlayerStart.x, 40.0f, kNyru0PlayerStart.z - 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kNyru0PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    CreateTask(kTaskFlagTaskWork, 0, Nyru0MasterExec);
    CreateTask(kTaskFlagTaskWork, 1, Nyru0BackgroundExec);
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        Frame();
    Task* boss = GetNyru0Boss();
    Nyru0Body* r = GetNyru0Body(boss);
    Task* actor = CreateNyruBodyActor(0);
    if (r == nullptr || actor == nullptr || Nyru0BattleBlock.deform == nullptr) {
        state.SkipWithError("no boss or actor");
        return;
    }
    NyruBossSetForm(actor->work, GetNyruBodyActor(), 5);
    float actorAt[3] = {250.0f, 0.0f, 300.0f};
    const float actorScale[3] = {1.0f, 1.0f, 1.0f};
    FrameTimer timer(state);
    for (auto _ : state) {
        // Melting where it stands; the actor walks on.
        r->body.displayFlags |= Nyru0DisplayMelt;
        r->body.motion.manual = kMelt;
        Nyru0BattleBlock.deform->mode = kNyruDeformRun;
        Nyru0BattleBlock.deform->amount = kMelt;
        actorAt[0] += kActorStep;
        NyruBodyActorMoveTo(actorAt, actorScale);
        timer.Time(Frame);
    }
    state.counters["raindrops"] = static_cast<double>(CountTasksWithExec(Nyru0RaindropExec));
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_Nyru0RainFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
