// The Q-407 mk2 battle's busiest frame: the boss dashing with four afterimages and both arm trails,
// the flaring halos at its emitters, sparkles drawn to its hands and spark bursts from swatted shots
// (both particle pools), a thrown bomb with its trail, a blast growing on the deck, the sky and the two
// sea layers queued and drawn, run by the task, collision and sprite passes and the deferred-draw flush
// of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "drawcounter.h"
#include "frametimer.h"

#include "bosses/bossload.h"
#include "bosses/q407mk2.h"
#include "bosses/q407mk2boss.h"
#include "bosses/q407mk2effects.h"
#include "bosses/q407mk2shots.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/q407mk2deck.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "sysroutines.h"
#include "task.h"

namespace {

constexpr int kBlastEvery = kQ407Mk2BlastLife; // a new blast as the last one ends
constexpr int kBurstEvery = 10;
constexpr int kTurnEvery = 60;
constexpr int kFlareEvery = 60;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void BM_Q407Mk2Frame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kQ407Mk2Level;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kQ407Mk2PlayerStart.x, kQ407Mk2PlayerStart.y + 40.0f,
                         kQ407Mk2PlayerStart.z + 120.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kQ407Mk2PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Q407Mk2BossLoad();
    if (!Q407Mk2LoadBundle()) {
        state.SkipWithError("no bundle");
        return;
    }
    CreateTask(kTaskFlagTaskWork, 0, Q407Mk2Background);
    Task* boss = CreateQ407Mk2Boss();
    Q407Mk2Work* r = GetQ407Mk2Work(boss);
    if (r == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    const VECTOR blastAt{kQ407Mk2DeckCentre.x + 60.0f, kQ407Mk2DeckCentre.y, kQ407Mk2DeckCentre.z};
    // A bomb thrown up and away from the deck, so that it flies, fades and is thrown again without
    // adding blasts.
    static const VECTOR kHands{kQ407Mk2DeckCentre.x, kQ407Mk2DeckCentre.y + 80.0f, kQ407Mk2DeckCentre.z};
    const VECTOR away{0.6f, 0.8f, 0.0f};
    CreateQ407Mk2Halo(r->emitterPoints, r->emitterDirections);
    int64_t bombFrames = 0;
    DrawCounter draws;
    FrameTimer timer(state);
    int64_t frame = 0;
    for (auto _ : state) {
        // Dashing across the deck and back, with four afterimages and both arm trails at full count.
        boss->work->mode = kQ407Mk2ModeDash;
        boss->work->subMode = 1;
        r->requestedMode = kQ407Mk2ModeDash;
        r->movePoint = VECTOR{kQ407Mk2DeckCentre.x + ((frame / kTurnEvery) % 2 == 0 ? 120.0f : -120.0f),
                              kQ407Mk2DeckCentre.y, kQ407Mk2DeckCentre.z};
        r->flags |= Q407Mk2Ghosts | Q407Mk2TrailA | Q407Mk2TrailB;
        r->ghostCount = r->trailCounts[0] = r->trailCounts[1] = 4;
        if (frame % kBlastEvery == 0) CreateQ407Mk2Blast(blastAt, 60.0f);
        if (frame % kBurstEvery == 0) Q407Mk2SparkBurst(boss->work->position);
        if (frame % kFlareEvery == 0) Q407Mk2SetHaloState(Q407Mk2HaloFlare);
        Q407Mk2Sparkles(r->bombPoint);
        if (CountTasksWithExec(Q407Mk2BombExec) == 0) {
            if (Task* bomb = CreateQ407Mk2Bomb(&kHands)) {
                Q407Mk2SetBombVelocity(bomb, away, 60.0f);
                Q407Mk2SetBombState(bomb, Q407Mk2BombLaunched);
            }
        }
        ++frame;
        timer.Time([&] {
            ResetDrawStateForFrame();
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
        if (CountTasksWithExec(Q407Mk2BombExec) > 0) ++bombFrames;
    }
    state.counters["bomb_share"] = static_cast<double>(bombFrames) / static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(draws.Count()) / static_cast<double>(state.iterations());
    state.counters["halo"] = Q407Mk2HaloState() >= 0 ? 1.0 : 0.0;
    state.counters["blasts"] = static_cast<double>(CountTasksWithExec(Q407Mk2BlastExec));
    timer.Report();
    TaskKillAll();
    RunPendingRelease(0);
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_Q407Mk2Frame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
