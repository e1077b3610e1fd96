// One frame of a character's player task on the test level's land (act 0) as a share of the 16.7 ms
// frame: the character runs under the stick and jumps every 90 frames, so the frame meets the stand, run,
// jump, fall and landing actions; it starts again by the start when it strays.
#pragma once
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include <cstdint>
#include <cstring>

#include "collision/camera.h"
#include "collision/gravity.h"
#include "content/modelkit.h"
#include "data/startup.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

inline void RunPlayerFrames(benchmark::State& state, uint16_t character, TaskFunc main) {
    constexpr int kJumpEvery = 90;
    constexpr float kStray = 80.0f;
    constexpr uint32_t kJumpButton = 0x4;
    const auto press = [](uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].held = buttons;
    };
    RunStartup();
    ResetBenchWorld();
    GetGameState().character = character;
    ResetGravity();
    CameraTaskWork = nullptr;
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    std::memset(PlayerPads, 0, sizeof(PlayerPads));
    Task* task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, main);
    main(task); // creation
    if (PlayerWorks[0] == nullptr) {
        state.SkipWithError("no player record");
        return;
    }
    TaskWork* work = task->work;
    PublishedPadMagnitude[0] = 1.0f;
    PublishedPadAngle[0] = 0x4000;
    int64_t frame = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        press(frame % kJumpEvery == 0 ? kJumpButton : 0);
        timer.Time([&] { main(task); });
        if (work->position.x * work->position.x + work->position.z * work->position.z > kStray * kStray ||
            work->position.y < -50.0f)
            work->position = {0.0f, 0.0f, 0.0f};
        ++frame;
    }
    timer.Report();
    FreeTask(task);
    LevelLandTables[0] = nullptr;
}
