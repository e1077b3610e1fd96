// The empty world the logic benchmarks start from: a fresh game heap and task pool, no players, no land
// (the land state, the dynamic land pool and the triangle cache reset) and the game state words cleared.
#pragma once
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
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
