// Two frames of the second water-creature battle, each run by the task, collision and sprite passes and
// the deferred-draw flush of one frame and reported as the fraction of the 16.7 ms frame it takes: the
// body turning into the ball (its 661-point morph copy blended toward the sphere every frame), and the
// blob rain with its 24 blobs hopping about the hall around the exposed brain.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/nyru2.h"
#include "bosses/nyru2rain.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/nyru2art.h"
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
constexpr float kHalfWay = 0.5f;
constexpr int16_t kMorphFramesLeft = 45;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

// The hall with player 1 at his start and the battle set up; the boss, or null.
Task* StartBattle() {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kNyru2Level;
    SetCurrentLandTable(BuildNyru2Land());
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kNyru2PlayerStart.x, 30.0f, kNyru2PlayerStart.z + 40.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kNyru2PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    CreateTask(kTaskFlagTaskWork, 0, Nyru2MasterExec);
    CreateTask(kTaskFlagTaskWork, 1, Nyru2BackgroundExec);
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        Frame();
    return GetNyru2Body(GetNyru2Boss()) != nullptr ? GetNyru2Boss() : nullptr;
}

void EndBattle() {
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}

void EnterMode(Task* boss, uint8_t mode, uint8_t followUp) {
    Nyru2RequestWithFollowUp(boss->work, mode, followUp);
    Frame();
    Frame();
}

void BM_Nyru2BallFormFrame(benchmark::State& state) {
    Task* boss = StartBattle();
    if (boss == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    EnterMode(boss, kNyru2ModeIntoBall, kNyru2ModeBounce);
    FrameTimer timer(state);
    for (auto _ : state) {
        // Half-way into the ball, the morph blended again every frame.
        Nyru2BattleBlock.ballRatio = kHalfWay;
        Nyru2BattleBlock.holdTimer = kMorphFramesLeft;
        timer.Time(Frame);
    }
    state.counters["morph_points"] = static_cast<double>(GetNyru2Art()->morph->model->pointCount);
    state.counters["mode"] = static_cast<double>(boss->work->mode);
    timer.Report();
    EndBattle();
}
BENCHMARK(BM_Nyru2BallFormFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_Nyru2BlobRainFrame(benchmark::State& state) {
    Task* boss = StartBattle();
    if (boss == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    EnterMode(boss, kNyru2ModeBlobRain, kNyru2ModeWalk);
    FrameTimer timer(state);
    double blobs = 0.0;
    for (auto _ : state) {
        timer.Time(Frame);
        blobs += static_cast<double>(Nyru2BattleBlock.blobsLeft);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["blobs_out"] = blobs / n;
    timer.Report();
    EndBattle();
}
// The blobs hop five times before they flow home: 200 frames keep all 24 of them out.
BENCHMARK(BM_Nyru2BlobRainFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
