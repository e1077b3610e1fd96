// One logic step of the level geometry, as a share of the 16.7 ms frame: the land update (gathering near
// the player and the camera, the triangle cache with 16 moving platforms rebuilt every step) and 50 sphere
// sweeps against the gathered land (a sweep gathers the triangles along it and collides with each listed
// object), on the test level's act-0 land.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include <vector>

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kPlatforms = 16;
constexpr int kSweeps = 50;
constexpr float kSweepRadius = 5.0f;

void BM_LandUpdateAndFiftySweeps(benchmark::State& state) {
    ResetBenchWorld();
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    TaskWork camera{};
    camera.position = {0.0f, 20.0f, -60.0f};
    CameraTaskWork = &camera;
    Task* player = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    player->work->position = {0.0f, 0.0f, 0.0f};
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    // The platforms: slabs of 20 x 2 x 20 in a ring of radius 120 around the player, rebuilt every step.
    const OBJECT* slab = BuildBoxObject({0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f}, 0xFF808080u);
    std::vector<OBJECT*> nodes;
    for (int i = 0; i < kPlatforms; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        const int32_t angle = i * 0x10000 / kPlatforms;
        t->work->position = {120.0f * hxCos(angle), 10.0f, 120.0f * hxSin(angle)};
        OBJECT* node = AddObjectDynamicLand(slab, t, kLandSolid | kLandRebuild);
        if (node == nullptr) {
            state.SkipWithError("no dynamic land record");
            return;
        }
        node->scl = {1.0f, 1.0f, 1.0f};
        nodes.push_back(node);
    }
    ForceLandListRebuild();
    UpdateLandLists();
    FrameTimer timer(state);
    int32_t frame = 0;
    int64_t contacts = 0;
    for (auto _ : state) {
        ++frame;
        for (OBJECT* node : nodes)
            node->pos.y = 10.0f + 0.01f * static_cast<float>(frame % 200);
        timer.Time([&] {
            UpdateLandLists();
            for (int i = 0; i < kSweeps; ++i) {
                const float x = -100.0f + 4.0f * static_cast<float>(i),
                            z = -20.0f + 0.8f * static_cast<float>(i);
                LandSphereQuery q{};
                q.radius = kSweepRadius;
                q.centre = {x, kSweepRadius + 1.0f, z};
                q.motion = {0.5f, -2.0f, 0.5f};
                q.up = {0.0f, 1.0f, 0.0f};
                GatherLandPolygons(&q);
                for (int32_t k = 0; k < LandCollisionList.count; ++k)
                    contacts += CollideSphereLandObject(&q, LandCollisionList.entries[k].object);
            }
        });
    }
    state.counters["contacts_per_step"] =
        static_cast<double>(contacts) / static_cast<double>(state.iterations());
    timer.Report();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_LandUpdateAndFiftySweeps)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
