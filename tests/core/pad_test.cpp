// Game-side pads: port records from the console records, player records, menu words with auto-repeat,
// stick angle and strength, the control switches and the key table.
#include "fenwold/sysrecords.h"
#include "host/input_fake.h"
#include "orv/ControllerManager.h"
#include "pad.h"

#include <gtest/gtest.h>

namespace {

class PadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SetInputBackend(&fake);
        ResetPadRecords();
        ClearKeyboardState();
        EnableControl();
        EnablePlayerControl(-1);
        console = GetPortRecordByPeripheral(0);
        ASSERT_NE(console, nullptr);
        *console = PadRecord{};
        // Settle the menu words and repeat counters on a neutral pad.
        Frame();
        Frame();
    }
    void TearDown() override {
        *console = PadRecord{};
        host::SetInputBackend(nullptr);
    }
    // One display frame with one logic step; the console record is set again before every build, as
    // the controller manager's poll does once per tick.
    void Frame(uint32_t held = 0, int16_t x = 0, int16_t y = 0) {
        console->held = held;
        console->stickX = x;
        console->stickY = y;
        ReadKeyboardToPads();
        UpdatePadInput();
    }
    host::FakeInput fake;
    PadRecord* console = nullptr;
};

TEST_F(PadTest, PressedOnlyOnTheFirstBuildReleasedOnTheBuildAfter) {
    Frame(0x4);
    EXPECT_EQ(PortPads[0].held, 0x4u);
    EXPECT_EQ(PortPads[0].pressed, 0x4u);
    EXPECT_EQ(PortPads[0].supportedButtons, 0x3F07FEu);
    Frame(0x4);
    EXPECT_EQ(PortPads[0].pressed, 0u);
    EXPECT_EQ(PortPads[0].released, 0u);
    Frame(0);
    EXPECT_EQ(PortPads[0].released, 0x4u);
    EXPECT_EQ(PortPads[0].heldComplement, 0xFFFFFFFFu);
}

TEST_F(PadTest, ConsoleSticksAreRescaled) {
    struct Case {
        int16_t in, out;
    } cases[] = {{30, 64},    {59, 125},    {60, 127}, {127, 127}, {-59, -125},
                 {-60, -127}, {-128, -127}, {1, 2},    {0, 0}};
    for (const Case& c : cases) {
        Frame(0, c.in, 0);
        EXPECT_EQ(PortPads[0].stickX, c.out) << c.in; // -128 from the rescale is clamped to -127
    }
    // A second build in the same frame scales the stored value again.
    console->stickX = 30;
    ReadKeyboardToPads();
    ReadKeyboardToPads();
    EXPECT_EQ(PortPads[0].stickX, 127);
}

TEST_F(PadTest, MenuAutoRepeatOnThe1st31stAndEvery6thFrame) {
    // The port record as a build leaves it, one logic step per frame.
    auto step = [](int16_t x) {
        PortPads[0].stickX = x;
        UpdatePadInput();
    };
    std::vector<int> pressedFrames;
    for (int frame = 1; frame <= 60; ++frame) {
        step(79);
        EXPECT_EQ(PublishedMenuHeld[0] & 0xF0, 0x80u) << frame;
        if (PublishedMenuPressed[0] & 0x80) pressedFrames.push_back(frame);
    }
    EXPECT_EQ(pressedFrames, (std::vector<int>{1, 31, 37, 43, 49, 55}));
    // 78 is not past the threshold.
    step(78);
    EXPECT_EQ(PublishedMenuHeld[0] & 0xF0, 0u);
    step(-79);
    EXPECT_EQ(PublishedMenuPressed[0] & 0xF0, 0x40u);
}

TEST_F(PadTest, MenuWordsFromStickDirectionsAndButtons) {
    struct Case {
        int16_t x, y;
        uint32_t held, bits;
    } cases[] = {
        {0, 127, 0, 0x20}, {0, -127, 0, 0x10}, {-127, 0, 0, 0x40}, {127, 127, 0, 0xA0}, {0, 0, 0x8, 0x8}};
    for (const Case& c : cases) {
        Frame();
        Frame(c.held, static_cast<int16_t>(c.x / 2),
              static_cast<int16_t>(c.y / 2)); // console values before the rescale
        EXPECT_EQ(PublishedMenuHeld[0], c.bits) << c.x << "," << c.y;
        EXPECT_EQ(PublishedMenuPressed[0], c.bits) << c.x << "," << c.y;
    }
    Frame(0x4);
    EXPECT_NE(IsDecidePressed(), 0u);
    EXPECT_EQ(IsCancelPressed(), 0u);
    Frame(0x400);
    EXPECT_NE(IsCancelPressed(), 0u);
    EXPECT_EQ(CheckPadPressed(0, 0x400), 0x400u);
    Frame(0x400);
    EXPECT_EQ(CheckPadPressed(0, 0x400), 0u); // held on: not pressed again
}

TEST_F(PadTest, StickAngleAndStrength) {
    struct Case {
        int16_t x, y;
        uint32_t angle;
        float strength;
    } cases[] = {
        {12, 0, 0, 0.0f},            // 3072 after x 256: inside the dead zone
        {127, 0, 0, 0.9998981f},     // g = 29440
        {0, 127, 16384, 0.9998981f}, // down is a quarter turn
        {-127, 0, 32768, 0.9998981f},
        {0, -127, 49152, 0.9998981f},
        {64, 0, 0, 0.0924426f}, // (13312 / 29441)^3
    };
    for (const Case& c : cases) {
        PortPads[0].stickX = c.x;
        PortPads[0].stickY = c.y;
        UpdatePadInput();
        EXPECT_EQ(PublishedPadAngle[0], c.angle) << c.x << "," << c.y;
        EXPECT_NEAR(PublishedPadMagnitude[0], c.strength, 1e-6f) << c.x << "," << c.y;
        EXPECT_EQ(PublishedPadMagnitude[2], 0.0f);
    }
}

TEST_F(PadTest, ControlSwitches) {
    Frame(0x4, 60, 0);
    EXPECT_EQ(PlayerPads[0].held, 0x4u);
    EXPECT_EQ(PlayerPads[1].held, 0u); // port 1 is idle
    DisablePlayerControl(0);
    Frame(0x4, 60, 0);
    EXPECT_EQ(PlayerPads[0].held, 0u);
    EXPECT_EQ(PlayerPads[0].heldComplement, 0xFFFFFFFFu);
    EXPECT_EQ(PlayerPads[0].previousHeld, 0x4u);
    EXPECT_EQ(PublishedPadMagnitude[0], 0.0f);
    EXPECT_EQ(PublishedMenuHeld[0] & 0x4, 0x4u); // the menus still see the port
    EnablePlayerControl(0);
    DisableControl();
    Frame(0x4, 60, 0);
    EXPECT_EQ(PlayerPads[0].held, 0u);
    EXPECT_EQ(PublishedMenuHeld[0], 0u);
    EXPECT_EQ(IsControlEnabled(), 0);
    EnableControlAfter(2);
    Frame(0x4);
    EXPECT_EQ(IsControlEnabled(), 0);
    Frame(0x4);
    EXPECT_EQ(IsControlEnabled(), 1);
    Frame(0x4);
    EXPECT_EQ(PlayerPads[0].held, 0x4u);
}

TEST_F(PadTest, KeyTableFollowsTheDesktopKeyboard) {
    fake.SetUsbKey(41, true);  // Escape
    fake.SetUsbKey(226, true); // left Alt
    Frame();
    EXPECT_EQ(GetKeyState(41), 1);
    EXPECT_EQ(IsKeyPressed(41), 1);
    EXPECT_EQ(GetKeyModifiers(), 0x04);
    EXPECT_EQ(GetKeyState(0), 1); // "no key" reads held
    Frame();
    EXPECT_EQ(IsKeyPressed(41), 0);
    MergeKeyPresses(0);
    fake.SetUsbKey(41, false);
    Frame();
    fake.SetUsbKey(41, true);
    Frame();
    MergeKeyPresses(1);
    Frame();
    EXPECT_EQ(IsKeyPressed(41), 0);
    MergeKeyPresses(2); // the press saved between steps is not lost
    EXPECT_EQ(IsKeyPressed(41), 1);
    // The keyboard fold of the pad records does not read the key table: port 0 stays idle.
    EXPECT_EQ(PortPads[0].held, 0u);
    fake.SetFocus(false);
    Frame();
    EXPECT_EQ(GetKeyState(41), 0);
}

TEST_F(PadTest, SameInputSameWords) {
    auto run = [&] {
        ResetPadRecords();
        std::vector<uint32_t> words;
        for (int i = 0; i < 50; ++i) {
            Frame(i % 7 == 0 ? 0x4u : 0u, static_cast<int16_t>((i * 13) % 120 - 60),
                  static_cast<int16_t>(i % 90 - 45));
            words.push_back(PublishedMenuPressed[0]);
            words.push_back(PublishedPadAngle[0]);
            words.push_back(PlayerPads[0].pressed);
        }
        return words;
    };
    EXPECT_EQ(run(), run());
}

} // namespace

namespace {

// The whole road of a key: keyboard device, the controller manager's poll into port 0's console
// record, the port build and the player record, as the system set-up wires it.
TEST(PadWiring, KeyboardDefaultsReachThePlayerPads) {
    host::FakeInput fake;
    host::SetInputBackend(&fake);
    InitPeripherals();
    ControllerManager* manager = ControllerManager::GetInstance();
    manager->Init(nullptr, nullptr);
    ResetPadRecords();
    EnableControl();
    EnablePlayerControl(-1);

    struct Case {
        int key;      // DirectInput scan code of the default binding
        uint32_t bit; // pad record bit
    } cases[] = {{28, 0x8}, {200, 0x10}, {208, 0x20}, {203, 0x40},   {205, 0x80},  {31, 0x4},
                 {32, 0x2}, {30, 0x400}, {17, 0x200}, {16, 0x10000}, {18, 0x20000}};
    for (const Case& c : cases) {
        fake.SetKey(c.key, true);
        manager->Poll();
        ReadKeyboardToPads();
        UpdatePadInput();
        EXPECT_EQ(PlayerPads[0].held, c.bit) << c.key;
        EXPECT_EQ(PlayerPads[0].pressed, c.bit) << c.key;
        EXPECT_NE(PublishedMenuPressed[0] & c.bit, 0u) << c.key;
        fake.SetKey(c.key, false);
        manager->Poll();
        ReadKeyboardToPads();
        UpdatePadInput();
        EXPECT_EQ(PlayerPads[0].held, 0u) << c.key;
    }
    // Down held: the stick reads full down, the menus see down.
    fake.SetKey(208, true);
    manager->Poll();
    ReadKeyboardToPads();
    UpdatePadInput();
    EXPECT_EQ(PortPads[0].stickY, 127);
    EXPECT_EQ(PublishedPadAngle[0], 16384u);
    fake.SetKey(208, false);
    manager->Poll();

    manager->Shutdown();
    ShutdownPeripherals();
    host::SetInputBackend(nullptr);
}

} // namespace
