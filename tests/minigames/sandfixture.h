// A fresh heap and task pool on level 38 with a stand-in player 1 (a plain task the tests move about),
// for the sand-board course's objects.
#pragma once
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "content/sandboardart.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

class SandFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        ResetBossState();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().level = kSandLevel;
        GetGameStatus().score = 0;
        player_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, Idle);
        PlayerTasks[0] = player_;
        PlayerTaskWorks[0] = player_->work;
        PlayerMotionWorks[0] = player_->motionWork;
        PlayerWorks[0] = &playerWork_;
        camera_ = CreateTask(kTaskFlagTaskWork, 1, Idle);
    }
    // The camera stand-in, so that objects do not range out while the player is moved off.
    void PlaceCamera(const VECTOR& at) {
        camera_->work->position = at;
        CameraTaskWork = camera_->work;
    }
    void TearDown() override { ClearPlayerTables(); }

    static void Idle(Task*) {}

    void PlacePlayer(const VECTOR& at) { player_->work->position = at; }
    void SetForwardSpeed(float v) { playerWork_.localSpeed.x = v; }

    // A task at level 3 with the loader as its exec, placed and with its placement values, run once.
    Task* Place(TaskFunc loader, uint8_t flags, uint32_t value, const VECTOR& at, const VECTOR& params) {
        Task* t = CreateTask(flags, 3, loader);
        t->work->value = value;
        t->work->position = at;
        t->work->scale = params;
        t->exec(t);
        return t;
    }

    static int32_t Children(const Task* t, TaskFunc exec) {
        int32_t n = 0;
        for (const Task* c = t->child; c != nullptr; c = c->next)
            if (c->exec == exec) ++n;
        return n;
    }

    Task* player_ = nullptr;
    Task* camera_ = nullptr;
    PlayerWork playerWork_{};
};
