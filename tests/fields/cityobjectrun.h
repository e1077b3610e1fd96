// Helpers of the city set-object tests: a fresh game at a level-26 area (no event thread), player 1 placed by
// hand (its position and the history the objects read), a placed object run through its loader, and frame
// steps as the task manager runs them.
#pragma once
#include "collision/collision.h"
#include "coopthread.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "task.h"

namespace cityobjects {

inline void PlacePlayer(const VECTOR& at, int32_t character = 0) {
    Task* player = PlayerTasks[0];
    if (player == nullptr) {
        player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
        PlayerTasks[0] = player;
        PlayerTaskWorks[0] = player->work;
        PlayerMotionWorks[0] = player->motionWork;
    }
    player->work->value = static_cast<uint32_t>(character) << 8;
    player->work->position = at;
    PlayerPosHistory[PlayerHistoryIndex[0]][0] = at;
}

inline void ResetGame(int32_t area = 0) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetSwitchStates();
    CoopThreadInit(); // no event thread
    GetGameState() = GameStateWords{};
    GetStoryProgress() = StoryProgress{};
    SetLevelAct(26, area);
}

inline Task* Place(TaskFunc loader, const VECTOR& at, VECTOR params = {}, int32_t angleX = 0) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, 3, loader);
    t->work->position = at;
    t->work->scale = params;
    t->work->angle.x = angleX;
    TaskExecAll(); // the loader
    return t;
}

inline void Steps(int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        TaskExecAll();
}

// Frames until the object leaves the state it is in (at most `limit`).
inline int32_t FramesIn(Task* object, int32_t limit = 400) {
    const uint8_t mode = object->work->mode;
    int32_t n = 0;
    while (object->work->mode == mode && n < limit) {
        TaskExecAll();
        ++n;
    }
    return n;
}

// Marks the object touched by a player, as the collision pass does.
inline void TouchByPlayer(Task* object, CollisionInfo* player) {
    player->kind = 0;
    object->work->flags |= CollisionWorkTouched;
    object->work->collision->lastPartner = player;
}

} // namespace cityobjects
