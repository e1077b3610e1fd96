// One collision pass over 600 registered records, as a share of the 16.7 ms frame: 16 player bodies
// (kind 0), 256 boxes (kind 4), 128 loose spheres (kind 5) and 100 enemies each of kinds 2 and 3, spread
// over a 400 x 400 field so that neighbours overlap. The first eight bodies are players whose history
// says they moved 6 units since the last pass, so their sweeps take several samples. Only the pass is timed;
// the records are put back and registered again between passes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <cstdint>
#include <vector>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr float kField = 400.0f;
constexpr float kBodyStep = 6.0f;
constexpr int32_t kPlayerSlots = 8;

struct Group {
    int32_t count;
    uint32_t kind;
    CollisionShape shape;
};

const Group kGroups[] = {
    {16, 0, {0, ShapeBody, 0x06, 0xE0, 0x420, {0.0f, 1.0f, 0.0f}, 2.0f, 4.0f, 0.65f, 0.0f, {0, 0, 0}}},
    {256, 4, {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 8.0f, 0.0f}, 8.0f, 8.0f, 8.0f, 0.0f, {0, 0, 0}}},
    {128, 5, {0, ShapeSphere, 0x07, 0x00, 0, {0.0f, 5.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}},
    {100, 2, {0, ShapeSphere, 0x03, 0x05, 0x400, {0.0f, 6.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}},
    {100, 3, {0, ShapeCylinder, 0x03, 0x05, 0x400, {0.0f, 6.0f, 0.0f}, 5.0f, 6.0f, 0.0f, 0.0f, {0, 0, 0}}},
};

// The game's generator recurrence, so the field is the same on every run.
uint32_t g_seed = 12345;
float NextUnit() {
    g_seed = g_seed * 214013u + 2531011u;
    return static_cast<float>((g_seed >> 16) & 0x7fff) / 32767.0f;
}

struct Record {
    TaskWork* work;
    VECTOR home;
};

void BM_CollisionPass600(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    GetGameState() = GameStateWords{};
    InitCollisionLists();
    std::vector<Record> records;
    int32_t body = 0;
    for (const Group& g : kGroups) {
        for (int32_t i = 0; i < g.count; ++i) {
            Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
            if (t == nullptr || CreateCollision(t, &g.shape, 1, g.kind) == 0) {
                state.SkipWithError("no task or record");
                return;
            }
            if (g.kind == 0) {
                t->work->value = static_cast<uint32_t>(body);
                if (body < kPlayerSlots) PlayerTaskWorks[body] = t->work;
                ++body;
            }
            const VECTOR home{(NextUnit() - 0.5f) * kField, 0.0f, (NextUnit() - 0.5f) * kField};
            records.push_back({t->work, home});
        }
    }
    FrameTimer timer(state);
    int64_t pass = 0;
    for (auto _ : state) {
        for (const Record& r : records) {
            r.work->position = r.home;
            const int32_t n = static_cast<int32_t>(r.work->value);
            if (r.work->collision->kind == 0 && n < kPlayerSlots) {
                // One step on from the previous pass, alternately forward and back.
                const float step = (pass % 2 == 0) ? kBodyStep : -kBodyStep;
                const uint8_t i = PlayerHistoryIndex[n];
                PlayerPosHistory[static_cast<uint8_t>(i - 1)][n] = r.home;
                r.work->position.x += step;
                PlayerPosHistory[i][n] = r.work->position;
            }
            RegisterCollision(r.work);
        }
        timer.Time(RunCollisionPass);
        ++pass;
    }
    int32_t touched = 0;
    for (const Record& r : records)
        if (r.work->collision->flags & CollisionHitNow) ++touched;
    state.counters["records_touched"] = touched;
    timer.Report();
}
BENCHMARK(BM_CollisionPass600)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
