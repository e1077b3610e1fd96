// Shared set-up of the camera suites: a fresh heap and task pool, player 1 as a bare task the test moves
// (its history ring logged as the player's frame end does), an act camera file built from entries, and
// the camera task created the way the stage start creates it.
#pragma once

#include "collision/camera.h"
#include "collision/cameraadjust.h"
#include "collision/cameramodes.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

struct CamArea {
    int8_t mode;
    int8_t priority = 0;
    uint8_t adjust = 0;
    uint8_t shape = 0; // 0 sphere, 1 gate, 2 box
    VECTOR centre{0.0f, 0.0f, 0.0f};
    float a = 0.0f, b = 0.0f, c = 0.0f; // fields at 20, 24, 28
    int16_t rotX = 0, rotY = 0;
    uint8_t data[32] = {}; // bytes 32 to 63
};

inline void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    std::memcpy(&b[at], &f, sizeof f);
}

// A camera file image; `header` goes to bytes 32 to 63.
inline std::vector<uint8_t> CamImage(const std::vector<CamArea>& areas, const uint8_t* header = nullptr) {
    std::vector<uint8_t> b(64 + 64 * areas.size(), 0);
    const uint32_t n = static_cast<uint32_t>(areas.size());
    std::memcpy(&b[0], &n, sizeof n);
    if (header != nullptr) std::memcpy(&b[32], header, 32);
    for (size_t i = 0; i < areas.size(); ++i) {
        const CamArea& e = areas[i];
        const size_t at = 64 + 64 * i;
        b[at] = static_cast<uint8_t>(e.mode);
        b[at + 1] = static_cast<uint8_t>(e.priority);
        b[at + 2] = e.adjust;
        b[at + 3] = e.shape;
        std::memcpy(&b[at + 4], &e.rotX, 2);
        std::memcpy(&b[at + 6], &e.rotY, 2);
        PutF32(b, at + 8, e.centre.x);
        PutF32(b, at + 12, e.centre.y);
        PutF32(b, at + 16, e.centre.z);
        PutF32(b, at + 20, e.a);
        PutF32(b, at + 24, e.b);
        PutF32(b, at + 28, e.c);
        std::memcpy(&b[at + 32], e.data, 32);
    }
    return b;
}

// A sphere of radius r (the squared radius at 28, the radius at 20 for push spheres).
inline CamArea Sphere(int8_t mode, VECTOR centre, float r, int8_t priority = 1, uint8_t adjust = 0) {
    CamArea e{mode};
    e.priority = priority;
    e.adjust = adjust;
    e.centre = centre;
    e.a = r;
    e.c = r * r;
    return e;
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        GetGameState().level = 1;
        PlayerPads[0] = PadRecord{};
        player_ = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, EmptyFunction);
        PlayerTasks[0] = player_;
        PlayerTaskWorks[0] = player_->work;
        PlayerMotionWorks[0] = player_->motionWork;
        player_->work->flags = kTaskWorkOnGround;
        FillPlayerHistory(0, &player_->work->position, &player_->work->angle);
    }
    void TearDown() override {
        CameraTaskWork = nullptr;
        ActCamLayouts[0] = nullptr;
        FreeCamFile(file_);
        SetCameraOptionFlag(0);
        PlayerPads[0] = PadRecord{};
    }

    // Binds the areas as act 0's camera file and creates the camera with the free camera option off.
    void Start(const std::vector<CamArea>& areas, const uint8_t* header = nullptr) {
        std::vector<uint8_t> image = CamImage(areas, header);
        file_ = ParseCamFile(image.data(), image.size());
        ActCamLayouts[0] = file_;
        SetCameraOptionFlag(0);
        CreateCameraTask();
    }

    // One logic frame: the player moves to `at` (its history logged), then the exec pass runs.
    void StepTo(VECTOR at) {
        player_->work->position = at;
        RecordPlayerHistory(0);
        TaskExecAll();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            StepTo(player_->work->position);
    }
    // Past placement and the adjust's quiet frames.
    void Settle() { Step(62); }

    TaskWork* Player() { return player_->work; }
    const TaskWork* Cam() { return CameraTaskWork; }

    Task* player_ = nullptr;
    CamFile* file_ = nullptr;
};
