// The city's area 3 with every set object its layout places there (the light changers, the elevator
// doors and cabins, the lift, the park doors, the station barricade, the kart pass, the card and the ice
// key), each run for one frame with the collision pass after them, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include <cstring>
#include <vector>

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/city.h"
#include "content/citydoors.h"
#include "content/citygates.h"
#include "content/cityitems.h"
#include "content/layoutfile.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr int32_t kArea = 3, kCityLevel = 26;
// Player 1 and the camera stand amid the objects, so that none of them ranges out.
constexpr VECTOR kStart{250.0f, 0.0f, 1300.0f};

TaskWork Camera = {};

void Reset() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kCityLevel;
    GetGameState().act = kArea;
    Camera = TaskWork{};
    Camera.position = {kStart.x, kStart.y + 60.0f, kStart.z + 100.0f};
    CameraTaskWork = &Camera;
    PlaceBenchPlayer(kStart);
}

const ObjectListEntry* Entry(const char* name) {
    const ObjectList* list = GetCityObjectList();
    for (int32_t i = 0; i < list->count; ++i)
        if (std::strcmp(list->entries[i].name, name) == 0) return &list->entries[i];
    return nullptr;
}

void PlaceArea() {
    std::vector<LayoutRow> rows = CityDoorRows(kArea);
    for (const std::vector<LayoutRow>& more : {CityGateRows(kArea), CityItemRows(kArea)})
        rows.insert(rows.end(), more.begin(), more.end());
    for (const LayoutRow& r : rows) {
        const ObjectListEntry* e = Entry(r.name);
        if (e == nullptr) continue;
        Task* t = CreateTask(e->taskFlags, e->taskLevel, e->loader);
        if (t == nullptr) continue;
        t->work->value = e->value;
        t->work->position = {r.x, r.y, r.z};
        t->work->angle = {r.angleX, r.angleY, r.angleZ};
        t->work->scale = {r.scaleX, r.scaleY, r.scaleZ};
    }
}

void BM_CityAreaThreeObjects(benchmark::State& state) {
    Reset();
    PlaceArea();
    for (int i = 0; i < 3; ++i) {
        TaskExecAll();
        RunCollisionPass();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            TaskExecAll();
            RunCollisionPass();
        });
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_CityAreaThreeObjects)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
