// Character 6's weapon at its busiest: 32 locked targets, each with a homing shot in flight leaving its
// trail, and the muzzle flash, ring and vent sparks of a shot every frame, run by the task passes and the
// sprite pass of a logic step, reported as the fraction of the 16.7 ms frame one step takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "characters/players.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/startup.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kTargets = 32;

using Clock = std::chrono::steady_clock;

void TargetExec(Task* task) {
    // The targets back away, so the shots keep homing instead of sitting on them.
    task->work->position.x += 1.0f;
    if (task->work->position.x > 400.0f) task->work->position.x = 150.0f;
    RegisterCollision(task->work);
}

SpriteTask g_sprites[kStageSpriteTasks];

void BM_Q408Volley(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    Task* q408 = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, Q408Main);
    q408->work->value = 0u | 6u << 8;
    Q408Main(q408);
    Q408WeaponWork* weapon = GetQ408Weapon(PlayerWorks[0]);
    Task* markers[kTargets] = {};
    const CollisionShape shape{0, ShapeSphere, 0x10, 0xE0, 0, {0, 0, 0}, 4.0f, 0, 0, 0, {0, 0, 0}};
    for (int i = 0; i < kTargets; ++i) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, TargetExec);
        t->work->position = {150.0f + 8.0f * static_cast<float>(i), 0.0f, static_cast<float>(i % 5) * 6.0f};
        InitEnemyWork(t);
        CreateCollision(t, &shape, 1, 2);
        Task* m = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 5, LockOnMarkerExec);
        auto* rec = static_cast<LockRecord*>(GameCalloc(1, sizeof(LockRecord)));
        rec->target = t;
        rec->weapon = weapon;
        rec->shooter = q408->work;
        m->work4->words[0].p = rec;
        GetEnemyWork(t)->lockOnMarker = m;
        markers[i] = m;
    }
    int64_t frames = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (Task* m : markers) {
            LockRecord* rec = GetLockRecord(m);
            if (rec == nullptr || rec->shot != nullptr) continue;
            rec->shot = CreateQ408HomingShot(&weapon->muzzlePos, &weapon->muzzleDir, m);
        }
        CreateQ408MuzzleEffects(q408, PlayerWorks[0], weapon);
        TaskExecAll();
        RunCollisionPass();
        RunSpriteTasks();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (frames > 0)
        state.counters["share_of_16.7ms_frame"] = seconds / static_cast<double>(frames) / kFrameSeconds;
    TaskKillAll();
    SetCurrentQ408Weapon(nullptr);
}
BENCHMARK(BM_Q408Volley);

} // namespace
