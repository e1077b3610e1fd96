// The frame of a cutscene the scene benchmarks time: a fresh game heap, task pool and camera, the scene's
// header entered in the event table and started, a few frames for the script to dress the scene, then
// each iteration one frame: the message window, the script's turn and every task.
#pragma once
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "soundqueue.h"
#include "task.h"

struct EventFrameSetup {
    int32_t event;
    const EventHeader* header;
    int32_t dressFrames = 3; // frames the script runs before the timing starts
    bool spritePools = true; // the sprite pools the scene's effects take from
};

inline void TimeEventFrames(benchmark::State& state, const EventFrameSetup& setup) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    ResetLateDrawArena();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    if (setup.spritePools) CreateSpritePools();
    CreateCameraTask();
    TaskExecAll(); // the camera publishes its work
    TaskExecAll(); // and is placed
    EventTable[setup.event] = setup.header;
    EV_Load(setup.event);
    EV_Start();
    for (int32_t i = 0; i < setup.dressFrames; ++i) {
        CoopThreadSwitch();
        TaskExecAll();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
        timer.Time([&] {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            TaskExecAll();
        });
    }
    timer.Report();
    CoopThreadDeleteAll();
    EventTable[setup.event] = nullptr;
}
