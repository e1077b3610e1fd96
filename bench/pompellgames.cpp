// Level 3's bowling lane struck (its ten pins falling a row a frame, the reward board spinning) beside
// two jelly blobs, one of them swollen and chasing the player: the objects' frames with the collision
// pass, as a share of the 16.7 ms frame. Each iteration sets the scene up afresh (not timed) and times
// its first 60 frames.
#include <benchmark/benchmark.h>

#include <chrono>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "enemies/jellyblob.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stages/pompellgames.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int32_t kFrames = 60;

PlayerWork Player = {};

TaskWork* MakePlayer(VECTOR at) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    t->work->position = at;
    CollisionShape body{};
    body.form = ShapeBody;
    body.a = 4.0f;
    body.b = 4.0f;
    body.c = 0.65f;
    body.push = 0x07;
    body.damage = 0xE0;
    body.flags = ShapeDamageable;
    CreateCollision(t, &body, 1, 0);
    Player = PlayerWork{};
    PlayerTasks[0] = t;
    PlayerTaskWorks[0] = t->work;
    PlayerMotionWorks[0] = t->motionWork;
    PlayerWorks[0] = &Player;
    t->motionWork->playerWork = &Player;
    return t->work;
}

Task* Spawn(TaskFunc routine, VECTOR at) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, routine);
    t->work->position = at;
    return t;
}

void Frame() {
    TaskExecAll();
    if (PlayerTaskWorks[0] != nullptr) RegisterCollision(PlayerTaskWorks[0]);
    RunCollisionPass();
}

void BM_BowlingStrikeWithTwoBlobs(benchmark::State& state) {
    double seconds = 0.0;
    for (auto _ : state) {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        InitCollisionLists();
        ResetSoundQueue();
        TaskWork* p = MakePlayer({0.0f, 0.0f, 8.0f}); // against the head pin
        Spawn(BowlingExec, {0.0f, 0.0f, 0.0f});
        Spawn(JellyBlobExec, {60.0f, 0.0f, 20.0f});  // level with the player: it swells
        Spawn(JellyBlobExec, {-300.0f, 0.0f, 0.0f}); // far off: it hops about
        Frame();
        const auto start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < kFrames; ++i) {
            Frame();
            if (i == 2) p->position = {0.0f, 0.0f, 60.0f};
        }
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s / kFrames);
        TaskKillAll();
        ClearPlayerTables();
    }
    state.counters["share_of_frame"] =
        seconds / kFrames / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_BowlingStrikeWithTwoBlobs)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
