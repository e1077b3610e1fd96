// The final battle's fight frame (director state 7): the director choosing attacks and draining rings,
// the boss body with its 42 posed nodes and ambient bubbles firing its beam, and the flooded city's live
// objects around player 1 (wrecks, walls, buildings, road slabs, props, tentacles, panels, a waterfall),
// seen from behind player 1 towards the boss, run by the task, collision and sprite passes and the
// deferred-draw flush of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include <vector>

#include "benchworld.h"
#include "drawcounter.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/finalbattle.h"
#include "bosses/finalboss.h"
#include "bosses/finalcity.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/finalbattleart.h"
#include "data/startup.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texture.h"
#include "task.h"

namespace {

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

struct Placed {
    TaskFunc exec;
    uint32_t kind;
    float dx, dz;
};
constexpr Placed kCity[] = {
    {Nyru7BreakableExec, 0, 150.0f, 200.0f}, {Nyru7BreakableExec, 1, -160.0f, 400.0f},
    {Nyru7BreakableExec, 2, 170.0f, 700.0f}, {Nyru7BreakableExec, 3, -220.0f, 300.0f},
    {Nyru7BreakableExec, 4, 220.0f, 900.0f}, {Nyru7BuildingExec, 0, -600.0f, 500.0f},
    {Nyru7BuildingExec, 1, 700.0f, 800.0f},  {Nyru7RoadExec, 0, 0.0f, 100.0f},
    {Nyru7RoadExec, 1, 0.0f, 400.0f},        {Nyru7RoadExec, 2, 0.0f, 700.0f},
    {Nyru7RoadExec, 3, 0.0f, 1000.0f},       {Nyru7RoadExec, 4, 0.0f, 1300.0f},
    {Nyru7PropExec, 0, 90.0f, 150.0f},       {Nyru7PropExec, 6, -90.0f, 350.0f},
    {Nyru7PropExec, 7, 110.0f, 550.0f},      {Nyru7TentacleExec, 0, 300.0f, 300.0f},
    {Nyru7TentacleExec, 0, -300.0f, 600.0f}, {Nyru7AxelPanelExec, 0, 0.0f, 250.0f},
    {Nyru7AxelPanelExec, 0, 0.0f, 650.0f},   {Nyru7FallExec, 0, -560.0f, 500.0f},
};

void BM_FinalBattleFightFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    ResetBossState();
    GetGameState() = GameStateWords{};
    GetGameState().level = kNyru7Level;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    const VECTOR boss = Nyru7BossPosition(0);
    const VECTOR at{boss.x, 0.0f, boss.z + 1500.0f};
    g_camera.position = {at.x, at.y + 40.0f, at.z + 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(at);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    for (const Placed& p : kCity) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, p.exec);
        if (t == nullptr) continue;
        t->work->value = p.kind;
        t->work->position = {at.x + p.dx, 0.0f, at.z - p.dz};
        if (p.exec == Nyru7FallExec) t->work->angle.z = 30;
    }
    // The level's texture lists and the fight's stand loaded (an unloaded list draws nothing), all on one
    // texture of the table.
    std::vector<TextureEntry> table(kTextureTableSize);
    hxInitTextureTable(table.data(), kTextureTableSize);
    table[0].globalIndex = 100;
    table[0].refCount = 1;
    table[0].info.width = table[0].info.height = 32;
    table[0].info.pixelFormat = 0x10000000; // ARGB 4444
    const Nyru7Art* art = GetNyru7Art();
    TEXLIST* const lists[] = {art->objectList,    art->bodyList, art->breath,
                              art->waterExpPatch, art->waterExp, art->deadPatch};
    for (TEXLIST* list : lists)
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            list->textures[i].texaddr = &table[0];
    // The level's view distances and fog, and its background (the sea and the water surface).
    Nyru7ApplyDrawSettings();
    CreateTask(kTaskFlagTaskWork, 0, Nyru7Background);
    Task* director = CreateTask(kTaskFlagTaskWork, 0, Nyru7Director);
    TaskExecAll(); // the director's set-up and the body's
    TaskExecAll();
    if (director == nullptr || GetNyru7BodyTask() == nullptr) {
        state.SkipWithError("no battle");
        return;
    }
    director->work->mode = kNyru7DirFight;
    Nyru7BattleBlock.autoAttack = 0;
    // The view from behind player 1 towards the boss, as the camera task sets it every frame.
    ViewCameraBlock view;
    hxInitCamera(&view);
    view.camera.position = g_camera.position;
    view.camera.direction = VECTOR{0.0f, -0.0995037f, -0.995037f};
    view.camera.nearZ = -hxGetNearClip();
    view.camera.farZ = -hxGetFarClip();
    DrawCounter draws;
    FrameTimer timer(state);
    int64_t beamFrames = 0;
    for (auto _ : state) {
        TaskWork* b = GetNyru7BodyTask()->work;
        if (b->mode != kNyru7ModeBeam) BossRequestMode(kNyru7ModeBeam);
        player->work->position = at;
        timer.Time([&] {
            ResetDrawStateForFrame();
            hxSetViewFromCamera(&view.camera);
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
        if (const Nyru7Body* r = GetNyru7Body(GetNyru7BodyTask()); r != nullptr && r->beam != nullptr)
            ++beamFrames;
    }
    int city = 0;
    for (TaskFunc exec : {Nyru7BreakableExec, Nyru7BuildingExec, Nyru7RoadExec, Nyru7PropExec,
                          Nyru7TentacleExec, Nyru7AxelPanelExec, Nyru7FallExec})
        city += CountTasksWithExec(exec);
    state.counters["city_objects"] = city;
    state.counters["draws"] = static_cast<double>(draws.Count()) / static_cast<double>(state.iterations());
    state.counters["beam_share"] = static_cast<double>(beamFrames) / static_cast<double>(state.iterations());
    timer.Report();
    TaskKillAll();
    for (TEXLIST* list : lists)
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            list->textures[i].texaddr = nullptr;
    hxInitTextureTable(nullptr, 0);
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_FinalBattleFightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
