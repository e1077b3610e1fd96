// Rumble requests: their length in frames, the refusals, and the port request they keep alive.
#include "Advertise/frontend.h"
#include "gameheap.h"
#include "gameview.h"
#include "host/input_fake.h"
#include "orv/ControllerManager.h"
#include "task.h"
#include "vibration.h"

#include <gtest/gtest.h>

namespace {

class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SetInputBackend(&fake);
        fake.AttachGamepad(0);
        GameHeapInit();
        TaskPoolInit();
        manager = ControllerManager::GetInstance();
        manager->Init(nullptr, nullptr);
        manager->SetActiveIndex(2);
        VibrationEnabled = 1;
        DemoPlaybackActive = 0;
        // A stop asked for by an earlier test (the stage set-up stops port 0) ends with the next tick.
        VibrationTick();
    }
    void TearDown() override {
        pdVibMxStop(0);
        VibrationTick();
        manager->SetActiveIndex(-1);
        manager->Shutdown();
        host::SetInputBackend(nullptr);
    }
    // Frames the motors run for: one task pass and one system tick per frame, until the motors stop.
    int RumbleFrames() {
        int frames = 0;
        for (int i = 0; i < 3000; ++i) {
            TaskExecAll();
            VibrationTick();
            if (!fake.GamepadRumble(0).running) break;
            ++frames;
        }
        return frames;
    }
    host::FakeInput fake;
    ControllerManager* manager = nullptr;
};

TEST_F(VibrationTest, LengthsInFrames) {
    struct Case {
        int32_t length, frames;
    } cases[] = {{0, 4}, {-5, 4}, {1, 4}, {10, 40}, {255, 1020}, {1000, 1020}};
    for (const Case& c : cases) {
        EXPECT_EQ(StartVibration(0, c.length), 1) << c.length;
        EXPECT_EQ(RumbleFrames(), c.frames) << c.length;
        EXPECT_EQ(fake.GamepadRumble(0).left, 0) << c.length;
    }
}

TEST_F(VibrationTest, ShapedLengthsInFrames) {
    struct Case {
        int32_t a, b, c, frames;
    } cases[] = {{7, 59, 6, 88}, {1, 3, 2, 4}, {4, 59, 6, 88}, {-4, 10, 5, 4}, {2, 100, 1, 28}};
    for (const Case& k : cases) {
        EXPECT_EQ(StartVibrationEx(0, k.a, k.b, k.c), 1) << k.a << " " << k.b << " " << k.c;
        EXPECT_EQ(RumbleFrames(), k.frames) << k.a << " " << k.b << " " << k.c;
    }
}

TEST_F(VibrationTest, RefusalsStartNothing) {
    EXPECT_EQ(StartVibration(1, 10), 1); // answers the option
    EXPECT_EQ(StartVibrationEx(3, 4, 10, 10), 1);
    VibrationEnabled = 0;
    EXPECT_EQ(StartVibration(0, 10), 0);
    VibrationEnabled = 1;
    DemoPlaybackActive = 1;
    EXPECT_EQ(StartVibration(0, 10), 0);
    DemoPlaybackActive = 0;
    EXPECT_EQ(RumbleFrames(), 0);
}

TEST_F(VibrationTest, ASecondRequestWaitsForTheFirst) {
    StartVibration(0, 2); // 8 frames
    StartVibration(0, 1); // 4 frames; the newer task runs first, so it takes the port
    EXPECT_EQ(RumbleFrames(), 4);
    // The older one retried every frame while the port was busy, its frames running down meanwhile.
    EXPECT_EQ(RumbleFrames(), 3);
}

TEST_F(VibrationTest, MenuStateSlotsClear) {
    MenuStateSlots[4][2] = 7;
    MenuStateSlots[0][0] = -1;
    ClearMenuStateSlots();
    for (auto& slot : MenuStateSlots)
        for (int32_t v : slot)
            EXPECT_EQ(v, 0);
}

} // namespace
