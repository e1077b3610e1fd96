// The controller manager's fold into port 0's pad record, the title-screen choice, vibration
// time-outs and the port vibration service, over the scriptable back end.
#include "fenwold/sysrecords.h"
#include "host/input_fake.h"
#include "lib3d/tickcallbacks.h"
#include "orv/ControllerManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDikReturn = 28, kDikUp = 200, kDikDown = 208, kDikLeft = 203, kDikRight = 205, kDikS = 31;

// The process-wide manager over a fresh fake back end for every test.
class ControllerManagerTest : public ::testing::Test {
  protected:
    // The manager is a singleton and outlives each test, so the flags, the chosen index and the
    // record pointers are set anew. Init is left to Start(), which lets a test attach pads before
    // the devices are listed.
    void SetUp() override {
        host::SetInputBackend(&fake);
        DevicesChangedFlag = 0;
        StartRequestFlag = 0;
        manager = ControllerManager::GetInstance();
        manager->SetActiveIndex(-1);
        manager->SetPadRecords(&record, 1);
        manager->SetKeyboardRecords(keyboardRecord, 1);
    }
    void TearDown() override {
        // Leave no vibration and no port request behind for the next test.
        for (int32_t i = 0; i < 8; ++i)
            manager->GetController(i)->StopVibration();
        // A stop only marks the port; the tick that follows ends the request.
        pdVibMxStop(0);
        VibrationTick();
        // StopVibration does not end a timed vibration, so the clock is moved 100 seconds on and a
        // poll lets it run out.
        fake.AdvanceMs(100000.0);
        manager->Poll();
        manager->Shutdown();
        // The records are members of the fixture and die with it, so the surviving manager must
        // let go of them. The back end is taken away last, after the polling and the shutdown.
        manager->SetPadRecords(nullptr, 0);
        manager->SetKeyboardRecords(nullptr, 0);
        manager->SetActiveIndex(-1);
        host::SetInputBackend(nullptr);
    }
    void Start() { manager->Init(nullptr, nullptr); }

    host::FakeInput fake;
    ControllerManager* manager = nullptr;
    PadRecord record{};
    KeyboardRecord keyboardRecord[1] = {};
};

TEST_F(ControllerManagerTest, KeyboardDownAlone) {
    Start();
    fake.SetKey(kDikDown, true);
    manager->Poll();
    EXPECT_EQ(record.held, 0x20u);
    EXPECT_EQ(record.stickY, 127); // 128 before the clamp
    EXPECT_EQ(record.stickX, 0);
    EXPECT_EQ(record.pressed, 0x20u);
    EXPECT_EQ(record.heldComplement, ~0x20u);
    EXPECT_EQ(LastInputDeviceGuid, KeyboardGuid);
}

TEST_F(ControllerManagerTest, KeyboardFoldTable) {
    // An arrow sets both its bit and a full stick value, -128 or 127. The two keys that act as
    // shoulders have no travel, so their level jumps straight to 255.
    Start();
    struct Case {
        int key;
        uint32_t bit;
        int16_t x, y;
    } cases[] = {
        {kDikReturn, 0x8, 0, 0},   {kDikUp, 0x10, 0, -128}, {kDikLeft, 0x40, -128, 0},
        {kDikRight, 0x80, 127, 0}, {kDikS, 0x4, 0, 0},      {32, 0x2, 0, 0},
        {30, 0x400, 0, 0},         {17, 0x200, 0, 0},       {16, 0x10000, 0, 0},
        {18, 0x20000, 0, 0},
    };
    for (const Case& c : cases) {
        fake.SetKey(c.key, true);
        manager->Poll();
        EXPECT_EQ(record.held, c.bit) << c.key;
        EXPECT_EQ(record.stickX, c.x) << c.key;
        EXPECT_EQ(record.stickY, c.y) << c.key;
        EXPECT_EQ(record.shoulderLevel1, c.bit == 0x10000 ? 255 : 0) << c.key;
        EXPECT_EQ(record.shoulderLevel2, c.bit == 0x20000 ? 255 : 0) << c.key;
        // Let go before the next case; its poll would otherwise show both bits.
        fake.SetKey(c.key, false);
    }
    // Up wins over down, right over left.
    fake.SetKey(kDikUp, true);
    fake.SetKey(kDikDown, true);
    fake.SetKey(kDikLeft, true);
    fake.SetKey(kDikRight, true);
    manager->Poll();
    EXPECT_EQ(record.stickY, -128);
    EXPECT_EQ(record.stickX, 127);
}

TEST_F(ControllerManagerTest, KeyboardRightAndPadStickLeft) {
    fake.AttachGamepad(0);
    Start();
    fake.SetKey(kDikRight, true);
    // The stick's lowest value, -32768, becomes -127 and the key gives 128. They are summed before
    // clamping; clamping the key to 127 first would give 0. The direction bits are simply joined,
    // 0x80 with 0x40.
    fake.SetGamepad(0, {.leftX = -32768});
    manager->Poll();
    EXPECT_EQ(record.stickX, 1); // 128 - 127
    EXPECT_EQ(record.held, 0xC0u);
    EXPECT_EQ(LastInputDeviceGuid, XInputProductGuid);
}

TEST_F(ControllerManagerTest, PressedAndReleasedFollowThePolls) {
    fake.AttachGamepad(0);
    Start();
    fake.SetGamepad(0, {.buttons = host::kPadA});
    manager->Poll();
    EXPECT_EQ(record.pressed, 0x4u);
    // The pressed word compares with the previous poll, so a second poll with the button still
    // down leaves only the held bit set.
    manager->Poll();
    EXPECT_EQ(record.held, 0x4u);
    EXPECT_EQ(record.pressed, 0u);
    EXPECT_EQ(record.released, 0u);
    fake.SetGamepad(0, {});
    manager->Poll();
    EXPECT_EQ(record.held, 0u);
    EXPECT_EQ(record.released, 0x4u);
}

TEST_F(ControllerManagerTest, TwoPadsHoldingStartLowerIndexWins) {
    fake.AttachGamepad(0);
    fake.AttachGamepad(1);
    Start();
    manager->Poll();
    fake.SetGamepad(1, {.buttons = host::kPadStart});
    fake.SetGamepad(0, {.buttons = host::kPadStart});
    manager->Poll();
    EXPECT_EQ(manager->FindPressed(0), 2); // pads start at index 2
    manager->Poll();
    EXPECT_EQ(manager->FindPressed(0), -1); // held, no longer pressed
    fake.SetGamepad(0, {});
    manager->Poll();
    fake.SetGamepad(0, {.buttons = host::kPadStart});
    manager->Poll();
    // Pad 1 has held Start throughout and no longer counts, so this is pad 0's new press.
    EXPECT_EQ(manager->FindPressed(0), 2);
}

TEST_F(ControllerManagerTest, FallbackBeforeAnyChoice) {
    fake.AttachGamepad(0);
    Start();
    // SetUp chose index -1, so the manager hands out its fallback. Index 8 and index -1 lead to
    // the same object, so a caller has a controller to ask even before a choice is made.
    ORVController* active = manager->GetActiveController();
    EXPECT_EQ(active, manager->GetController(8));
    EXPECT_EQ(active, manager->GetController(-1));
    EXPECT_FALSE(active->Vibrate(1000, 1000));
    EXPECT_FALSE(active->IsConnected());
    EXPECT_FALSE(active->IsButtonDown(5));
    fake.SetGamepad(0, {.buttons = host::kPadA});
    manager->Poll();
    // The fallback reports the attached pad's button, though it counts as unconnected, refuses
    // vibration and reads its axis as 0.
    EXPECT_TRUE(active->IsButtonDown(5));
    EXPECT_TRUE(active->WasPressed(5));
    EXPECT_EQ(active->GetAxis(5), 0.0f);
    manager->SetActiveIndex(2);
    EXPECT_EQ(manager->GetActiveController(), manager->GetController(2));
    EXPECT_TRUE(manager->GetActiveController()->IsConnected());
}

TEST_F(ControllerManagerTest, GuidsByDeviceKind) {
    fake.AttachGamepad(0);
    Start();
    // Index 0 is the keyboard, 1 has no device here, and pads start at 2 with an instance GUID
    // made from their user number.
    EXPECT_EQ(manager->GetController(0)->GetProductGuid(), KeyboardGuid);
    EXPECT_EQ(manager->GetController(0)->GetInstanceGuid(), NoDeviceGuid);
    EXPECT_EQ(manager->GetController(1)->GetProductGuid(), NoDeviceGuid);
    EXPECT_EQ(manager->GetController(2)->GetProductGuid(), XInputProductGuid);
    EXPECT_EQ(manager->GetController(2)->GetInstanceGuid(), XInputInstanceGuid(0));
    EXPECT_EQ(manager->GetController(3)->GetProductGuid(), NoDeviceGuid);
    EXPECT_FALSE(manager->GetController(3)->IsConnected());
}

TEST_F(ControllerManagerTest, ShouldersCountPastHalfTravel) {
    fake.AttachGamepad(0);
    Start();
    // Built-in XInput mapping: LS is the right shoulder button, RS the left one.
    fake.SetGamepad(0, {.buttons = host::kPadRightShoulder});
    manager->Poll();
    EXPECT_EQ(record.held, 0x10000u);
    EXPECT_EQ(record.shoulderLevel1, 255);
}

TEST_F(ControllerManagerTest, SelectButtonGivesBit0x100) {
    fake.AttachGamepad(0);
    Start();
    fake.SetGamepad(0, {.buttons = host::kPadBack});
    manager->Poll();
    EXPECT_EQ(record.held, 0x100u);
    EXPECT_EQ(LastInputDeviceGuid, XInputProductGuid);
}

TEST_F(ControllerManagerTest, HotPlugThroughThePoll) {
    Start();
    manager->Poll();
    int user = fake.AttachGamepad();
    // The flag makes the next poll rebuild the device list before reading it, so the new pad's
    // button counts in that same poll.
    DevicesChangedFlag = 1;
    fake.SetGamepad(user, {.buttons = host::kPadA});
    manager->Poll();
    EXPECT_TRUE(manager->GetController(2)->IsConnected());
    EXPECT_EQ(record.held, 0x4u);
    // Unplugged: the pad reads released at once, and the rebuilt list no longer has it.
    fake.DetachGamepad(user);
    manager->Poll();
    EXPECT_EQ(record.held, 0u);
    EXPECT_EQ(record.released, 0x4u);
    DevicesChangedFlag = 1;
    manager->Poll();
    EXPECT_FALSE(manager->GetController(2)->IsConnected());
    EXPECT_EQ(record.held, 0u);
}

TEST_F(ControllerManagerTest, StartInjectionOnTheRequestTickAndThreeLater) {
    Start();
    StartRequestFlag = 1;
    // The request gives one poll of Start, two polls without it, one more with it, and then
    // nothing.
    const uint32_t expected[] = {0x8, 0, 0, 0x8, 0, 0};
    for (uint32_t held : expected) {
        manager->Poll();
        EXPECT_EQ(record.held, held);
    }
    EXPECT_EQ(StartRequestFlag, 0);
}

TEST_F(ControllerManagerTest, SteadyVibrateStopsAfterOneSecond) {
    fake.AttachGamepad(0);
    Start();
    ORVController* pad = manager->GetController(2);
    EXPECT_TRUE(pad->Vibrate(16000, 16000));
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    // Nine passes of 111 ms reach 999 ms, one short of the limit.
    for (int ms = 0; ms < 999; ms += 111) {
        fake.AdvanceMs(111.0);
        EXPECT_FALSE(pad->Vibrate(16000, 16000)); // the same strength: ignored, not renewed
        manager->Poll();
        EXPECT_TRUE(fake.GamepadRumble(0).running) << ms;
    }
    fake.AdvanceMs(1.0); // 1000 ms since the start
    manager->Poll();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    fake.AdvanceMs(500.0);
    // The strength is still remembered after the time-out, so asking for it again is ignored until
    // StopVibration clears it, even though that call returns false.
    EXPECT_FALSE(pad->Vibrate(16000, 16000));
    manager->Poll();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    // A stop and the same request again start a new second.
    EXPECT_FALSE(pad->StopVibration()); // the pad had already stopped
    EXPECT_TRUE(pad->Vibrate(16000, 16000));
    fake.AdvanceMs(999.0);
    manager->Poll();
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    fake.AdvanceMs(1.0);
    manager->Poll();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
}

TEST_F(ControllerManagerTest, TimedVibrationIgnoresStops) {
    fake.AttachGamepad(0);
    Start();
    ORVController* pad = manager->GetController(2);
    EXPECT_TRUE(pad->VibrateTimed(8000, 8000, 2500.0));
    // A timed vibration refuses the stop and ends when its 2500 ms have passed and a poll notices.
    EXPECT_FALSE(pad->StopVibration());
    fake.AdvanceMs(2499.0);
    manager->Poll();
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    fake.AdvanceMs(1.0);
    manager->Poll();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    // Once the timed vibration is over the controller is idle: the same strength starts again.
    EXPECT_TRUE(pad->Vibrate(8000, 8000));
    EXPECT_TRUE(fake.GamepadRumble(0).running);
}

TEST_F(ControllerManagerTest, VibrationNeedsAPad) {
    Start();
    EXPECT_FALSE(manager->GetController(0)->Vibrate(100, 100));
    EXPECT_FALSE(manager->GetController(0)->VibrateTimed(100, 100, 10.0));
    EXPECT_FALSE(manager->GetController(1)->StopVibration());
    EXPECT_EQ(manager->GetController(0)->GetAxis(4), 0.0f);
}

TEST_F(ControllerManagerTest, ConfirmAndCancelCodes) {
    // Both codes are asked for without Start(), so they must not depend on Init.
    EXPECT_EQ(manager->GetConfirmButton(), 5);
    EXPECT_EQ(manager->GetCancelButton(), 6);
}

// Requests on port 0 reach the pad through the active controller, hence index 2 here. The service
// measures time in whole local seconds, which the tests set apart from the millisecond clock that
// AdvanceMs moves.
class PortVibrationTest : public ControllerManagerTest {
  protected:
    void SetUp() override {
        ControllerManagerTest::SetUp();
        fake.AttachGamepad(0);
        Start();
        manager->SetActiveIndex(2);
        fake.SetLocalSeconds(1000);
    }
};

TEST_F(PortVibrationTest, ShortRequestEndsAtTheNextSecond) {
    // A second value of 0 makes a request that ends by itself and 1 makes one that runs until
    // stopped; the third value is the power.
    VibrationParams p{0, 0, 10, {}};
    EXPECT_EQ(StartPortVibration(0, &p), 0);
    EXPECT_EQ(StartPortVibration(0, &p), -1); // busy
    // A null request returns 0 even while the port is busy.
    EXPECT_EQ(StartPortVibration(0, nullptr), 0);
    VibrationTick();
    // Power 10: strength min(14280, 10000), both motors at 32767, doubled on the pad.
    EXPECT_EQ(fake.GamepadRumble(0).left, 65534);
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    fake.SetLocalSeconds(1001);
    VibrationTick();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    EXPECT_EQ(StartPortVibration(0, &p), 0); // idle again
}

TEST_F(PortVibrationTest, ContinuousRequestRunsUntilStopped) {
    VibrationParams p{0, 1, -3, {}};
    // The sign of the power is dropped: 3 * 1428 = 4284, which scales to 14037 per motor and 28074
    // once doubled for the pad.
    EXPECT_EQ(StartPortVibration(7, &p), 0); // an unknown id uses port 0
    VibrationTick();
    EXPECT_EQ(fake.GamepadRumble(0).left, 2 * static_cast<int>(3 * 1428 * 32767.0 / 10000.0));
    // Ninety-nine seconds pass on the local clock, far beyond the point where a short request
    // would have ended.
    fake.SetLocalSeconds(1099);
    VibrationTick();
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    EXPECT_EQ(pdVibMxStop(0), 0);
    EXPECT_EQ(pdVibMxStop(0), -1); // already stopping
    VibrationTick();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
}

TEST_F(PortVibrationTest, StopOnAnIdlePortIdlesItAtTheNextTick) {
    EXPECT_EQ(pdVibMxStop(6), 0);
    // The tick brings the port back to idle, which the accepted start below relies on.
    VibrationTick();
    VibrationParams p{0, 0, 1, {}};
    EXPECT_EQ(StartPortVibration(6, &p), 0);
    VibrationTick(); // ports other than 0 reach no controller
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    // Port state lives outside the fixture and TearDown stops port 0 only, so port 6 has to be
    // idled here.
    pdVibMxStop(6);
    VibrationTick();
}

} // namespace

namespace {

TEST_F(PortVibrationTest, ServedByTheSystemTickBetweenInitAndEnd) {
    // Hooks the port service into the system tick; the tests above call VibrationTick() themselves
    // instead.
    InitPortVibration();
    VibrationParams p{0, 1, 10, {}};
    EXPECT_EQ(StartPortVibration(0, &p), 0);
    RunTickCallbacks();
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    pdVibMxStop(0);
    // Takes the service off the system tick without finishing the pending stop; a direct
    // VibrationTick() still carries it out.
    EndPortVibration();
    RunTickCallbacks(); // no longer served: the stop waits
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    VibrationTick();
    EXPECT_FALSE(fake.GamepadRumble(0).running);
}

} // namespace
