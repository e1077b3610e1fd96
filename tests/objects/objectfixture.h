// Shared set-up of the set-object suites: a fresh heap, task pool, collision lists, player history, ring
// count and sound queue; stand-in players with a body record in the player tables; objects made the way
// the layout manager makes them (the SetEntry's angles, position and parameters in the TaskWork); and a
// logic step that runs the exec pass with the players registered and then the collision pass.
#pragma once

#include "Advertise/gamestatus.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

class ObjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ClearPlayerHistory();
        GetGameState() = GameStateWords{};
        GetGameState().level = 0; // the level whose land slot the real land fills
        InitCollisionLists();
        ResetSoundQueue();
        ResetRings();
        realland::Clear();
        CameraTaskWork = nullptr;
        depth_ = hxMatrixDepth();
    }
    void TearDown() override {
        realland::Clear();
        CameraTaskWork = nullptr;
        ClearPlayerTables();
        EXPECT_EQ(hxMatrixDepth(), depth_) << "the matrix stack is left as it was";
        EXPECT_EQ(CheckTaskLinks(), nullptr);
    }

    // The players' history rings as a fresh process has them: a stage played earlier in the process
    // leaves its last positions there (the game keeps them across stages and fills them anew when a
    // player starts), and the stand-in players' body sweeps look one step back into them.
    static void ClearPlayerHistory() {
        std::fill(std::begin(PlayerHistoryIndex), std::end(PlayerHistoryIndex), uint8_t{0});
        for (auto& entry : PlayerPosHistory)
            std::fill(std::begin(entry), std::end(entry), VECTOR{});
        for (auto& entry : PlayerAngHistory)
            std::fill(std::begin(entry), std::end(entry), ANGLE3{});
    }

    // A floor at height y over x and z within +-400, in tiles of 100 (the land probes reach 220).
    static void Floor(float y) {
        realland::Clear();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                realland::AddFloor(y, 1, 100.0f, -300.0f + 200.0f * float(i), -300.0f + 200.0f * float(j));
        realland::Build();
    }

    // Player n (0 or 1) of the character at the position: a player body of kind 0 and a PlayerWork.
    TaskWork* MakePlayer(int32_t n, int32_t character, VECTOR pos) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
        EXPECT_NE(t, nullptr);
        t->work->position = pos;
        t->work->value = static_cast<uint32_t>(n | character << 8);
        CollisionShape body{};
        body.form = ShapeBody;
        body.a = 4.0f;
        body.b = 4.0f;
        body.c = 0.65f;
        body.push = 0x07;
        body.damage = 0xE0;
        body.flags = ShapeDamageable;
        EXPECT_EQ(CreateCollision(t, &body, 1, 0), 1);
        players_[n] = PlayerWork{};
        PlayerTasks[n] = t;
        PlayerTaskWorks[n] = t->work;
        PlayerMotionWorks[n] = t->motionWork;
        PlayerWorks[n] = &players_[n];
        t->motionWork->playerWork = &players_[n];
        return t->work;
    }

    // A placed object of the routine as the layout manager spawns it.
    static Task* Spawn(TaskFunc routine, VECTOR pos, VECTOR params = {0, 0, 0}, ANGLE3 angles = {0, 0, 0},
                       uint16_t flags = kTaskFlagTaskWork) {
        Task* t = CreateTask(flags, 3, routine);
        EXPECT_NE(t, nullptr);
        t->work->position = pos;
        t->work->scale = params;
        t->work->angle = angles;
        return t;
    }

  public:
    // One logic step: the exec pass, the players' bodies registered, the collision pass.
    static void Step(int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i) {
            TaskExecAll();
            for (TaskWork* w : PlayerTaskWorks)
                if (w != nullptr) RegisterCollision(w);
            RunCollisionPass();
        }
    }

    // Sound id was queued since the last reset.
    static bool SoundQueued(int32_t id) {
        for (int32_t i = 0; i < 20; ++i)
            if (GetSoundRequest(i).framesLeft != 0 && GetSoundRequest(i).id == id) return true;
        return false;
    }

  protected:
    PlayerWork players_[2] = {};
    int32_t depth_ = 0;
};
