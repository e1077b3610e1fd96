// The empty world the logic benchmarks start from: a fresh game heap and task pool, no players, no land
// (the land state, the dynamic land pool and the triangle cache reset) and the game state words cleared.
#pragma once
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

inline void ResetBenchWorld() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetLandState();
    ClearDynamicLandPool();
    InitLandPolyCache();
    GetGameState() = GameStateWords{};
}

// Player 0 as the logic sees it: a bare task with its work and motion records at `at`, published in the
// player tables, with no character behind it.
inline Task* PlaceBenchPlayer(const VECTOR& at) {
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = at;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    return player;
}

// A level's logic from a cold start: the start-up sequence once per process, a fresh game heap, task
// pool, player tables and collision lists, and the game state words cleared but for the level and act.
inline void StartBenchLevel(int16_t level, int16_t act) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = level;
    GetGameState().act = act;
}
