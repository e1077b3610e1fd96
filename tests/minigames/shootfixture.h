// A fresh game heap, task pool and shooting-game record for the shooting game's unit tests, with helpers
// that make a shot (the attacker the scoring rules look for) and a victim it last hit.
#pragma once
#include "Advertise/gamestatus.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "minigames/shootaim.h"
#include "minigames/shootstate.h"
#include "pad.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

class ShootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitCollisionLists();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().level = 36;
        GetGameStatus() = GameStatus{};
        ResetShootState();
        ShootClearLocks();
        ShootState.chain = 1;
        for (PadRecord& p : PlayerPads)
            p = PadRecord{};
        host::srand(1);
    }

    // A task with a work and a one-sphere collision record of the kind.
    static Task* MakeTarget(uint32_t kind = 3) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
        const CollisionShape shape{0,     ShapeSphere, 0, 0, ShapeDamageable, {0, 0, 0},
                                   10.0f, 0,           0, 0, {0, 0, 0}};
        CreateCollision(t, &shape, 1, kind);
        return t;
    }

    // A shot task (its exec is the shot's) with a collision record, made the victim's last partner.
    static Task* HitByShot(Task* victim) {
        Task* shot = CreateTask(kTaskFlagTaskWork, 3, ShootShotExec);
        const CollisionShape shape{0, ShapeSphere, 0, 2, 0, {0, 0, 0}, 20.0f, 0, 0, 0, {0, 0, 0}};
        CreateCollision(shot, &shape, 1, 1);
        victim->work->collision->lastPartner = shot->work->collision;
        return shot;
    }

    static void Run(Task* task, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i)
            task->exec(task);
    }
};
