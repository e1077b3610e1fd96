// One step of the rival race (the rival's waypoint advance, its stick and buttons, the commentary) as the
// fraction of the 16.7 ms frame it takes. The players are plain player records whose tasks do nothing;
// player 0 runs back and forth along race list 0, so the standings, the catch-up and the comments keep
// changing.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/kiporace.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr float kCourseEnd = 550.0f;

void Spawn(int32_t n, int32_t character) {
    Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
    t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
    PlayerInit(n, t);
}

void BM_RivalRaceStep(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    GetGameState() = GameStateWords{};
    SetupKipoRace(2, 1, 0);
    *GetRaceWork() = RaceWork{};
    Spawn(0, 2);
    Spawn(1, 0);
    SetRaceIndex(0);
    Task* race = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, RaceTaskInit);
    race->exec(race);
    if (race->exec != RaceTaskExec || PlayerTaskWorks[1] == nullptr) {
        state.SkipWithError("the race did not start");
        return;
    }
    race->exec(race); // the start
    float x = 0.0f, step = 3.0f;
    FrameTimer timer(state);
    for (auto _ : state) {
        x += step;
        if (x < 0.0f || x > kCourseEnd) step = -step;
        PlayerTaskWorks[0]->position = VECTOR{x, 0.0f, 0.0f};
        PlayerPads[1] = PadRecord{};
        timer.Time([&] { race->exec(race); });
        RecordPlayerHistory(1);
    }
    timer.Report();
}
BENCHMARK(BM_RivalRaceStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
