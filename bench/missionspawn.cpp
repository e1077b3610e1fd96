// One spawn pass of the mission layout over a full table (512 entries, all spawnable for the player's
// mission state but beyond their spawn distance, so every entry is tested each step), as a share of the
// 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <cstring>
#include <vector>

#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr uint16_t kGoalIndex = 1;

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    std::memcpy(&b[at], &f, sizeof f);
}

void BM_SpawnMissionObjects(benchmark::State& state) {
    RunStartup();
    GameHeapInit();
    TaskPoolInit();
    GetGameState() = GameStateWords{};
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
    const size_t n = kMissionSetCapacity;
    std::vector<uint8_t> set(32 + 32 * n, 0), prm(32 + 12 * n, 0);
    Put16(set, 0, static_cast<uint16_t>(n));
    for (size_t i = 0; i < n; ++i) {
        Put16(set, 32 + 32 * i, kGoalIndex);
        PutF32(set, 32 + 32 * i + 8, 5000.0f + static_cast<float>(i));
        PutF32(set, 32 + 32 * i + 16, 5000.0f);
        uint8_t* p = &prm[32 + 12 * i];
        p[MissionParamMission] = static_cast<uint8_t>(i % 60);
        p[MissionParamList] = 1;
        p[MissionParamByte8] = 0xFF;
        p[MissionParamRefLow] = 0xFF;
    }
    LoadMissionFileImages(set.data(), set.size(), prm.data(), prm.size());
    TaskWork player{};
    PlayerTaskWorks[0] = &player;
    TimeFrames(state, 0, SpawnMissionObjects);
    PlayerTaskWorks[0] = nullptr;
    ReleaseMissionLayout();
}
BENCHMARK(BM_SpawnMissionObjects)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace
