// The busiest main-loop frames on the null device (the logic step with the draws it makes, through the
// stage harness's MainLoopPass), each reported as the 95th percentile of the frames' thread CPU time
// against the 16.7 ms frame ("p95_share_of_frame"; the goal is at most 0.05), with the median beside it:
// - level 9 act 1 (the pinball halls) from its start, player 0 standing;
// - level 1 act 0 with its object layout replaced by 600 objects of the level's own list (rings, boxes,
//   balloons, springs, panels, palms, rocks, grass, gulls, fences and switches) set round player 0, all
//   of them live.
// Thread CPU time, not wall time, so that a loaded machine moves the figure as little as it can.
#include <benchmark/benchmark.h>

#include "content/tolvisk.h"
#include "content/tolvisklayout.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/lumbrio.h"
#include "task.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int32_t kEntryFrames = 220; // the title card and the fade
constexpr int32_t kTimedFrames = 600;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times each iteration's main-loop frame in thread CPU time and reports the percentiles.
void TimeStageFrames(benchmark::State& state, stageharness::Stage& stage) {
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    for (auto _ : state) {
        const double start = ThreadSeconds();
        stage.Step(1);
        const double seconds = ThreadSeconds() - start;
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) {
        return frames[std::min(frames.size() - 1,
                               static_cast<size_t>(share * static_cast<double>(frames.size())))];
    };
    state.counters["p95_share_of_frame"] = at(0.95) / kFrameSeconds;
    state.counters["median_share_of_frame"] = at(0.5) / kFrameSeconds;
}

void BM_LumbrioActOneFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kLumbrioLevel, .act = 1, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("level 9 act 1 did not start");
        return;
    }
    stage.Step(kEntryFrames);
    TimeStageFrames(state, stage);
}
BENCHMARK(BM_LumbrioActOneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

// The 600 placements: a square grid round player 0, the cells nearest him left out so that nothing is
// touched while he stands, each cell taking the next of the types in turn.
constexpr int32_t kPlacedObjects = 600;
constexpr int32_t kGridSide = 26;
constexpr float kGridStep = 18.0f; // the farthest cell lies 331 units out, inside every spawn distance
constexpr float kClearRadius = 50.0f;
constexpr const char* kPlacedTypes[] = {"RING",     "O ITEMBOX", "O BALOON", "SPRING", "O AXPNL",
                                        "YASI0",    "O GRASA",   "RING",     "O ROCK", "O FENA",
                                        "O KAMOME", "YASI1",     "O SWITCH", "RING"};

int32_t ListIndex(const ObjectList& list, const char* name) {
    for (int16_t n = 0; n < list.count; ++n)
        if (std::strcmp(list.entries[n].name, name) == 0) return n;
    return -1;
}

int32_t LivePlacedObjects() {
    const SetStatusTable& table = GetSetStatusTable();
    int32_t live = 0;
    for (int16_t n = 0; n < table.count; ++n)
        live += (table.entries[n].flags & kSetStatusSpawned) && table.entries[n].task != nullptr ? 1 : 0;
    return live;
}

void BM_SixHundredObjectsFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kTolviskLevel, .act = 0, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    stage.Step(kEntryFrames);
    if (PlayerTaskWorks[0] == nullptr) {
        state.SkipWithError("no player 0");
        return;
    }
    const ObjectList& list = *GetTolviskObjectList();
    std::vector<uint16_t> types;
    for (const char* name : kPlacedTypes) {
        const int32_t index = ListIndex(list, name);
        if (index < 0) {
            state.SkipWithError("a placed type is not in level 1's list");
            return;
        }
        types.push_back(static_cast<uint16_t>(index));
    }
    const VECTOR at = PlayerTaskWorks[0]->position;
    static std::vector<SetEntry> entries;
    entries.clear();
    for (int32_t row = 0; row < kGridSide && static_cast<int32_t>(entries.size()) < kPlacedObjects; ++row)
        for (int32_t column = 0; column < kGridSide && static_cast<int32_t>(entries.size()) < kPlacedObjects;
             ++column) {
            const float dx = (static_cast<float>(column) - (kGridSide - 1) * 0.5f) * kGridStep;
            const float dz = (static_cast<float>(row) - (kGridSide - 1) * 0.5f) * kGridStep;
            if (dx * dx + dz * dz < kClearRadius * kClearRadius) continue;
            SetEntry e{};
            e.typeAndClip = types[entries.size() % types.size()];
            e.rotY = static_cast<int16_t>(entries.size() * 0x1000);
            e.position = {at.x + dx, at.y, at.z + dz};
            e.params = {1.0f, 1.0f, 1.0f};
            entries.push_back(e);
        }
    static SetFile layout;
    layout.count = static_cast<uint32_t>(entries.size());
    layout.entries = entries.data();
    ReplaceActSetLayout(&layout);
    stage.Step(30); // the manager rebuilds its table and spawns them
    const int32_t live = LivePlacedObjects();
    if (live < kPlacedObjects) {
        state.SkipWithError("fewer than 600 of the placed objects are live");
        return;
    }
    TimeStageFrames(state, stage);
    state.counters["live_objects"] = LivePlacedObjects();
    ReplaceActSetLayout(nullptr);
    stage.Step(1);
}
BENCHMARK(BM_SixHundredObjectsFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);

} // namespace
