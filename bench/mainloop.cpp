// One main-loop frame of play on the test level (logic step and draw) on the null device, through the
// stage harness's MainLoopPass, as a share of the 16.7 ms frame. The harness's frame clock never
// sleeps, so the time measured is the frame's own work.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "characters/players.h"
#include "collision/camera.h"
#include "content/tolvisk.h"
#include "data/fieldtables.h"
#include "fields/city/cityfield.h"
#include "fields/city/cityhints.h"
#include "fields/city/citypeople.h"
#include "fields/city/citytraffic.h"
#include "fields/city/citywalkers.h"
#include "fields/jungle/jdfield.h"
#include "fields/jungle/jdhints.h"
#include "fields/past/pastfield.h"
#include "fields/past/pasthints.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/tolvisk.h"
#include "stages/tolviskbridge.h"
#include "stages/tolviskripples.h"
#include "task.h"

#include <cmath>
#include <vector>

namespace {

// Player 0 runs right and jumps now and then, so the step does more than stand still.
constexpr const char* kPads = "120 0 127 0\n10 4 127 0\n120 0 -127 0\n10 4 -127 0\n";

void BM_TestLevelFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kTestLevel, .character = 0, .pads = kPads});
    if (!stage.Ready()) {
        state.SkipWithError("the test level did not start");
        return;
    }
    stage.Step(10); // the level's load and start frames are not counted
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] { stage.Step(1); });
    }
    timer.Report();
}
BENCHMARK(BM_TestLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// One frame of Kipo's player task (state machine, pipeline, animation, node matrices, display with the tail
// pair and its after-images, collision) while he runs, as a share of the 16.7 ms frame. Each iteration
// plays a main-loop frame untimed and then times one more call of the task's exec.
void BM_KipoPlayerFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kTestLevel, .act = 2, .character = 2, .pads = "100000 0 127 0\n"});
    if (!stage.Ready()) {
        state.SkipWithError("the test level did not start");
        return;
    }
    stage.Step(300); // into play, and running long enough to spin the tails up
    Task* kipo = PlayerTasks[0];
    if (kipo == nullptr || kipo->exec != KipoMain) {
        state.SkipWithError("Kipo is not player 0");
        return;
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        stage.Step(1);
        timer.Time([&] { KipoMain(kipo); });
    }
    timer.Report();
}
BENCHMARK(BM_KipoPlayerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// The past's act 2 at night: the burning village's fires, flame ring, smoke with its sparks and burning
// trees ahead of entrance 0, the act's hint villagers (at most 12) and the sea strip, one main-loop
// frame (logic step and draw) as a share of the 16.7 ms frame.
void BM_PastNightFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kPastLevel, .act = 2, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("the past's act 2 did not start");
        return;
    }
    stage.Step(240); // the fade, and the fires and smoke under way
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] { stage.Step(1); });
    }
    state.counters["villagers"] = static_cast<double>(PastHintActorCount());
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
}
BENCHMARK(BM_PastNightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// Level 1 act 0's sea under a full ripple list: one frame of the ripple task (the 26 x 26 mesh rebuilt from
// 30 ripples around player 0) and of the floating bridge (26 sea samples, the planks' heights and tilts, its
// 27 pieces), as a share of the 16.7 ms frame. Player 0 stands on the bridge, so the camera is near it
// and the ripples lie on the mesh; each iteration tops the list up to 30 and plays a main-loop frame
// untimed, then times one more call of each exec.
void BM_TolviskRipplesAndBridge(benchmark::State& state) {
    stageharness::Stage stage({.level = kTolviskLevel, .act = 0, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    stage.Step(220); // the title card and the fade
    constexpr VECTOR kBridgeMiddle{2803.0f + 575.0f, 10.0f, 365.0f};
    constexpr int32_t kRipples = 30;
    SetPlayerPosition(0, kBridgeMiddle.x, kBridgeMiddle.y, kBridgeMiddle.z);
    stage.Step(30); // the camera comes over to the bridge
    Task* ripples = TolviskWork.rippleTask;
    Task* bridge = TolviskWork.bridgeTask;
    if (ripples == nullptr || bridge == nullptr) {
        state.SkipWithError("act 0 has no ripple task or bridge");
        return;
    }
    // The bridge does its work only with the camera within 1500 of its middle.
    constexpr float kBridgeReach = 1500.0f;
    const float dx = CameraTaskWork != nullptr ? CameraTaskWork->position.x - kBridgeMiddle.x : kBridgeReach;
    const float dz = CameraTaskWork != nullptr ? CameraTaskWork->position.z - kBridgeMiddle.z : 0.0f;
    if (dx * dx + dz * dz >= kBridgeReach * kBridgeReach) {
        state.SkipWithError("the camera did not come over to the bridge");
        return;
    }
    FrameTimer timer(state);
    int32_t added = 0;
    for (auto _ : state) {
        while (ripples->work3->block[0].words[RippleWordCount].i < kRipples) {
            // Spread over the mesh around player 0, each at its own stage of growth.
            const float dx = static_cast<float>(added % 7) * 60.0f - 180.0f;
            const float dz = static_cast<float>(added % 5) * 70.0f - 140.0f;
            AddRippleEntry(ripples, kBridgeMiddle.x + dx, kBridgeMiddle.z + dz, 0.0f, 1.0f, 13.0f);
            ++added;
        }
        // Held on the bridge: with thirty ripples under them the planks throw him into the sea, and the
        // restart after his fall frees both tasks.
        SetPlayerPosition(0, kBridgeMiddle.x, kBridgeMiddle.y, kBridgeMiddle.z);
        stage.Step(1);
        if (TolviskWork.rippleTask != ripples || TolviskWork.bridgeTask != bridge) {
            state.SkipWithError("the act restarted: its ripple task or bridge is gone");
            return;
        }
        timer.Time([&] {
            SeaRippleExec(ripples);
            FloatingBridgeExec(bridge);
        });
    }
    timer.Report();
}
BENCHMARK(BM_TolviskRipplesAndBridge)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// The city field's area 3 (the widest view, its sea strips and three hint actors): one frame of the
// field's master and background tasks (the backdrop draw and the sea strips queued) and of the three
// hint actors, each welding its seams at its motion frame, as a share of the 16.7 ms frame. Each
// iteration plays a main-loop frame untimed, then times one more call of each exec.
Task* FindTaskWithExec(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

void BM_CityFieldTasksAndHintActors(benchmark::State& state) {
    stageharness::Stage stage({.level = kQMFirstLevel, .act = 3, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("the city did not start");
        return;
    }
    stage.Step(220); // the title card and the fade
    Task* master = FindTaskWithExec(QMFieldMasterExec);
    Task* background = FindTaskWithExec(QMFieldBackgroundExec);
    if (master == nullptr || background == nullptr || QMHintActorCount() != kQMMaxHintActors) {
        state.SkipWithError("the field's tasks or its three hint actors are missing");
        return;
    }
    for (int32_t n = 0; n < kQMMaxHintActors; ++n)
        if (CityActors[QMHintActor(n)->work->subMode % 10].weld == nullptr) {
            state.SkipWithError("a hint actor without seams to weld");
            return;
        }
    FrameTimer timer(state);
    for (auto _ : state) {
        stage.Step(1);
        timer.Time([&] {
            QMFieldMasterExec(master);
            QMFieldBackgroundExec(background);
            for (int32_t n = 0; n < kQMMaxHintActors; ++n) {
                Task* actor = QMHintActor(n);
                actor->exec(actor);
            }
        });
    }
    timer.Report();
}
BENCHMARK(BM_CityFieldTasksAndHintActors)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// The city's area 0 as Brudo (who sees the traffic): one frame of the 15 walkers, the four cars and 20
// placed people (the layout's and more of "O PEOPLE" round player 1, all within the posed distance), as a
// share of the 16.7 ms frame. Each iteration plays a main-loop frame untimed, then times one more call
// of the walker group's, the traffic's and each placed person's exec.
void BM_CityAreaZeroPeopleAndTraffic(benchmark::State& state) {
    stageharness::Stage stage({.level = kQMFirstLevel, .act = 0, .character = 3});
    if (!stage.Ready()) {
        state.SkipWithError("the city did not start");
        return;
    }
    stage.Step(220); // the title card and the fade
    const VECTOR at = PlayerTaskWorks[0]->position;
    const int32_t messages = QMPlacedMessageCount();
    int32_t standing = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        standing += t->exec == PeopleExec ? 1 : 0;
    for (int32_t n = standing; n < 20 && messages > 0; ++n) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, PeopleLoad);
        if (t == nullptr) break;
        const float a = 0.3f * static_cast<float>(n);
        t->work->position = {at.x + 60.0f * std::cos(a), at.y, at.z + 60.0f * std::sin(a)};
        t->work->angle.x = n % kPeopleModels;
        t->work->scale.z = static_cast<float>(n % messages);
    }
    stage.Step(2);
    Task* group = QMPeopleManagerGroup();
    Task* traffic = QMTrafficTask();
    std::vector<Task*> placed;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == PeopleExec) placed.push_back(t);
    const WalkerGroup* g = GetWalkerGroup(group);
    if (g == nullptr || g->live != 15 || traffic == nullptr || placed.size() != 20) {
        state.SkipWithError("the walkers, the traffic or the 20 placed people are missing");
        return;
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        stage.Step(1);
        timer.Time([&] {
            group->exec(group);
            traffic->exec(traffic);
            for (Task* t : placed)
                t->exec(t);
        });
    }
    state.counters["walkers"] = g->live;
    timer.Report();
}
BENCHMARK(BM_CityAreaZeroPeopleAndTraffic)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// The jungle field's act 0 (the waterfall scroll, the sea strip, the steam and three hint actors): one
// frame of the field's master and background tasks and of the three hint actors, as a share of the
// 16.7 ms frame. Each iteration plays a main-loop frame untimed, then times one more call of each exec.
void BM_JungleActZeroTasksAndHintActors(benchmark::State& state) {
    stageharness::Stage stage({.level = kJDLevel, .act = 0, .character = 0});
    if (!stage.Ready()) {
        state.SkipWithError("the jungle did not start");
        return;
    }
    stage.Step(230); // the title card and the fade
    Task* master = FindTaskWithExec(JDFieldMasterExec);
    Task* background = FindTaskWithExec(JDFieldBgExec);
    if (master == nullptr || background == nullptr || JDHintActorCount() != kJDMaxHintActors) {
        state.SkipWithError("the field's tasks or its three hint actors are missing");
        return;
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        stage.Step(1);
        timer.Time([&] {
            JDFieldMasterExec(master);
            JDFieldBgExec(background);
            for (int32_t n = 0; n < kJDMaxHintActors; ++n) {
                Task* actor = JDHintActor(n);
                actor->exec(actor);
            }
        });
    }
    timer.Report();
}
BENCHMARK(BM_JungleActZeroTasksAndHintActors)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

} // namespace
