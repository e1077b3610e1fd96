// The device classes over the scriptable back end: mapped reads, dead zones, double buffering, key
// events and vibration.
#include "host/input_fake.h"
#include "orv/ConfigManager.h"
#include "orv/InputDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The values are the button indices the pads take, kStart = 0 to kRS = 10, and they also index
// PadConfig::buttons below. Reordering them would silently test other buttons; 11 is the first
// index past the end.
enum Button { kStart, kUp, kDown, kLeft, kRight, kA, kB, kX, kY, kLS, kRS };

TEST(DeadZone, AxisTable) {
    struct Case {
        float v, dz, expected;
    } cases[] = {
        {0.0f, 0.24f, 0.0f}, {0.23f, 0.24f, 0.0f},  {0.24f, 0.24f, 0.0f},   {0.62f, 0.24f, 0.5f},
        {1.0f, 0.24f, 1.0f}, {-0.23f, 0.24f, 0.0f}, {-0.62f, 0.24f, -0.5f}, {-1.0f, 0.24f, -1.0f},
        {0.05f, 0.1f, 0.0f}, {0.55f, 0.1f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ApplyAxisDeadZone(c.v, c.dz), c.expected, 1e-6f) << c.v << " " << c.dz;
}

TEST(DeadZone, RadialKeepsDirectionAndZeroesTheCentre) {
    // The zone is measured on the length of the vector, not per axis: sqrt(0.01 + 0.04) is about
    // 0.224, just under 0.24, so both parts become zero.
    float inside[2] = {0.1f, 0.2f};
    ApplyRadialDeadZone(inside, 0.24f);
    EXPECT_EQ(inside[0], 0.0f);
    EXPECT_EQ(inside[1], 0.0f);
    float full[2] = {0.6f, 0.8f}; // length 1 stays length 1
    ApplyRadialDeadZone(full, 0.24f);
    EXPECT_NEAR(full[0], 0.6f, 1e-6f);
    EXPECT_NEAR(full[1], 0.8f, 1e-6f);
    float half[2] = {0.62f, 0.0f};
    ApplyRadialDeadZone(half, 0.24f);
    EXPECT_NEAR(half[0], 0.5f, 1e-6f);
}

// Index 4 lies past the four XInput users and is expected to give the same GUID as user 0.
TEST(Guids, XInputInstanceGuidsByUserIndex) {
    const char* expected[] = {"00000000000011110000000000000000", "00000000000011111111111111111111",
                              "00000000000011112222222222222222", "00000000000011113333333333333333",
                              "00000000000011110000000000000000"};
    for (uint32_t user = 0; user < 5; ++user) {
        DeviceGuid g = XInputInstanceGuid(user);
        // Render in the written form: Data1, Data2, Data3 big-endian as text, then the eight bytes.
        char text[33];
        // Maps each position in the text to a byte of the GUID. The first three fields lie
        // little-endian in memory, so their bytes are taken in reverse; the last eight are taken
        // in order.
        const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        // Each call writes two digits and a terminator that the next call overwrites, so 16 bytes
        // need 32 characters plus one, the 33 of the buffer.
        for (int i = 0; i < 16; ++i)
            std::snprintf(text + 2 * i, 3, "%02X", g[order[i]]);
        EXPECT_STREQ(text, expected[user]) << user;
    }
}

// The gamepad is attached before the pad is opened, so every test starts with a connected pad at
// rest.
class XInputPadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake.AttachGamepad(0);
        pad.Open();
    }
    // Replaces the whole state and runs one Update, so one call is one frame for the press and
    // release checks. Fields left out of the initializer are zero, meaning released or centred.
    void Set(const host::GamepadState& s) {
        fake.SetGamepad(0, s);
        pad.Update();
    }
    // Must stay declared before the pad, which keeps a pointer to it: members are built in this
    // order and destroyed in reverse.
    host::FakeInput fake;
    XInputPad pad{3, 0, &fake};
};

// A stick direction counts as down from 7850 counts, while 7849 still reads up. The last two rows
// set every button bit, so indices 11 and -1 can read up only because they are out of range.
TEST_F(XInputPadTest, DefaultMappingDigitalReads) {
    struct Case {
        host::GamepadState state;
        int button;
        bool down;
    } cases[] = {
        {{.leftX = 7850}, kRight, true},
        {{.leftX = 7849}, kRight, false},
        {{.leftX = -7850}, kLeft, true},
        {{.leftY = 7850}, kUp, true}, // XInput's up is positive
        {{.leftY = 7850}, kDown, false},
        {{.leftY = -7850}, kDown, true},
        {{.buttons = host::kPadStart}, kStart, true},
        {{.buttons = host::kPadA}, kA, true},
        {{.buttons = host::kPadB}, kB, true},
        {{.buttons = host::kPadY}, kY, true},
        {{.buttons = host::kPadRightShoulder}, kLS, true},
        {{.buttons = host::kPadLeftShoulder}, kRS, true},
        {{.buttons = host::kPadDpadUp}, kUp, false}, // the d-pad is not in the built-in mapping
        {{.buttons = 0xFFFF}, 11, false},
        {{.buttons = 0xFFFF}, -1, false},
    };
    for (const Case& c : cases) {
        Set(c.state);
        EXPECT_EQ(pad.IsDown(c.button), c.down) << c.button;
        // IsUp is the plain opposite of IsDown, for indices out of range too.
        EXPECT_EQ(pad.IsUp(c.button), !c.down) << c.button;
    }
}

// Each direction reports only its own side, as a positive number, and the opposite one reads 0. A
// leftY of -16384 is half the range, so kDown gives (0.5 - 0.24) / 0.76, about 0.342.
TEST_F(XInputPadTest, AnalogReadsAreMagnitudesPastTheDeadZone) {
    Set({.leftX = 32767, .leftY = -16384});
    EXPECT_NEAR(pad.GetAxis(kRight), (32767.0f / 32768.0f - 0.24f) / 0.76f, 1e-6f);
    EXPECT_EQ(pad.GetAxis(kLeft), 0.0f);
    EXPECT_NEAR(pad.GetAxis(kDown), (0.5f - 0.24f) / 0.76f, 1e-6f);
    EXPECT_EQ(pad.GetAxis(kUp), 0.0f);
    // A digital button read as an axis gives the full 1.0; indices past the mapping give 0 even
    // while a button is down.
    Set({.buttons = host::kPadA});
    EXPECT_EQ(pad.GetAxis(kA), 1.0f);
    EXPECT_EQ(pad.GetAxis(11), 0.0f);
    EXPECT_EQ(pad.GetAxis(12), 0.0f);
}

// The edges come from comparing the last two updates: pressed is down now and up before, held is
// down in both, released is up now and down before. A button is therefore not yet held in the
// frame that presses it.
TEST_F(XInputPadTest, PressHoldReleaseAcrossUpdates) {
    EXPECT_FALSE(pad.WasPressed(kA));
    Set({.buttons = host::kPadA});
    EXPECT_TRUE(pad.WasPressed(kA));
    EXPECT_FALSE(pad.IsHeld(kA));
    Set({.buttons = host::kPadA});
    EXPECT_FALSE(pad.WasPressed(kA));
    EXPECT_TRUE(pad.IsHeld(kA));
    Set({});
    EXPECT_TRUE(pad.WasReleased(kA));
    EXPECT_FALSE(pad.IsDown(kA));
}

TEST_F(XInputPadTest, AStateHeldAtOpenIsNoPress) {
    // A second back end is needed because the fixture has already opened its own pad at rest. Here
    // the button is down before Open, so Open has to leave no difference between the current and
    // the previous state, or the first frame would report a press.
    host::FakeInput other;
    other.AttachGamepad(0);
    other.SetGamepad(0, {.buttons = host::kPadStart});
    XInputPad p(2, 0, &other);
    p.Open();
    EXPECT_TRUE(p.IsDown(kStart));
    EXPECT_FALSE(p.WasPressed(kStart));
}

TEST_F(XInputPadTest, UnpluggedPadReadsReleased) {
    Set({.buttons = host::kPadA, .leftX = 32767});
    // Without this check the reads after the unplugging could pass simply because the press never
    // arrived.
    ASSERT_TRUE(pad.IsDown(kA));
    fake.DetachGamepad(0);
    pad.Update();
    EXPECT_FALSE(pad.IsConnected());
    EXPECT_FALSE(pad.IsDown(kA));
    EXPECT_FALSE(pad.IsHeld(kA));
    EXPECT_TRUE(pad.IsUp(kA));
    EXPECT_EQ(pad.GetAxis(kRight), 0.0f);
    // Starts at 1 so that the zeros below show GetStick writes its output even without a device.
    float stick[2] = {1, 1};
    pad.GetStick(stick, kLeftStick);
    EXPECT_EQ(stick[0], 0.0f);
    EXPECT_EQ(stick[1], 0.0f);
}

TEST_F(XInputPadTest, SticksKeepXInputSense) {
    Set({.leftX = 0, .leftY = 32767, .rightX = -32768, .rightY = 0});
    // The 5s must be overwritten: a stick letter that is neither left nor right gives a centred
    // stick, not an untouched array.
    float left[2], right[2], other[2] = {5, 5};
    pad.GetStick(left, kLeftStick);
    pad.GetStick(right, kRightStick);
    pad.GetStick(other, 'x');
    // 32767 / 32768 falls just short of 1, and rescaling for a dead zone would move it by about
    // 1e-5 more, hence the wider tolerance than for the exact -1 below.
    EXPECT_NEAR(left[1], 32767.0f / 32768.0f, 1e-4f);
    EXPECT_NEAR(right[0], -1.0f, 1e-6f);
    EXPECT_EQ(other[0], 0.0f);
}

// Speeds come in on a 0..32767 scale and are doubled for the motors, so 32767 becomes 65534. 40000
// would become 80000 and is capped at 65535. An argument of -1 leaves that motor at its last
// speed.
TEST_F(XInputPadTest, VibrationDoublesAndKeepsMotorsOnMinusOne) {
    EXPECT_FALSE(pad.StopVibration()); // nothing running
    EXPECT_TRUE(pad.Vibrate(1000, 32767));
    EXPECT_EQ(fake.GamepadRumble(0).left, 2000);
    EXPECT_EQ(fake.GamepadRumble(0).right, 65534);
    EXPECT_TRUE(pad.Vibrate(40000, -1));
    EXPECT_EQ(fake.GamepadRumble(0).left, 65535);
    EXPECT_EQ(fake.GamepadRumble(0).right, 65534);
    EXPECT_TRUE(pad.StopVibration());
    EXPECT_FALSE(fake.GamepadRumble(0).running);
    // (-1, -1) resends the stored (stopped) speeds and counts as vibrating.
    EXPECT_TRUE(pad.Vibrate(-1, -1));
    EXPECT_EQ(fake.GamepadRumble(0).left, 0);
    EXPECT_TRUE(pad.StopVibration());
    // When the back end refuses the rumble, the refusal must come back as the result of Vibrate.
    fake.FailRumble(true);
    EXPECT_FALSE(pad.Vibrate(100, 100));
}

// A GUID made of one repeated byte reads the same in any byte order, so tests can check single
// bytes of it.
host::InputGuidBytes Bytes(uint8_t v) {
    host::InputGuidBytes b;
    for (uint8_t& x : b.bytes)
        x = v;
    return b;
}

// The pad is built by Make and not in SetUp, because each test chooses whether the device has
// motors and may need a mapping installed first. Make has to run before Set or any use of the pad.
class DirectInputPadTest : public ::testing::Test {
  protected:
    void Make(bool rumble) {
        device = fake.AttachJoystick(Bytes(0x42), Bytes(0x43), rumble);
        pad = std::make_unique<DirectInputPad>(2, fake.OpenJoystick(0), &fake);
        pad->Open();
    }
    // The edit is applied to a fresh resting state, so nothing carries over from an earlier call:
    // a button not set again is released. Only lambdas without captures convert to this function
    // pointer.
    void Set(void (*edit)(host::JoystickState&)) {
        // A zeroed state would not be at rest: the axes run from 0 to 65535 with the centre at
        // 32767, so 0 is a full push left or up.
        host::JoystickState s = host::FakeInput::RestingJoystick();
        edit(s);
        fake.SetJoystick(device, s);
        pad->Update();
    }
    host::FakeInput fake;
    // The number the back end gives the attached joystick, needed later to change its state, read
    // its rumble or detach it.
    int device = -1;
    std::unique_ptr<DirectInputPad> pad;
};

// Without a user mapping, button[9] answers as kStart and button[2] as kA, 0x80 being
// DirectInput's pressed bit. The y axis grows downwards, so y = 0 is up.
TEST_F(DirectInputPadTest, GenericMappingReads) {
    Make(false);
    Set([](host::JoystickState& s) {
        s.y = 0;
        s.button[9] = 0x80;
        s.button[2] = 0x80;
    });
    EXPECT_TRUE(pad->IsDown(kUp));
    EXPECT_FALSE(pad->IsDown(kDown));
    EXPECT_TRUE(pad->IsDown(kStart));
    EXPECT_TRUE(pad->IsDown(kA));
    EXPECT_TRUE(pad->WasPressed(kStart));
    // The way from the centre to 0 is 32767 counts, one short of the divisor 32768. The way to
    // 65535 is the full 32768, so kRight below reaches exactly 1.
    EXPECT_NEAR(pad->GetAxis(kUp), (32767.0f / 32768.0f - 0.24f) / 0.76f, 1e-6f);
    EXPECT_EQ(pad->GetAxis(kDown), 0.0f);
    EXPECT_EQ(pad->GetAxis(kA), 1.0f);
    Set([](host::JoystickState& s) { s.x = 65535; });
    EXPECT_TRUE(pad->IsDown(kRight));
    EXPECT_TRUE(pad->WasReleased(kStart));
    EXPECT_NEAR(pad->GetAxis(kRight), (32768.0f / 32768.0f - 0.24f) / 0.76f, 1e-6f);
    // Just inside the dead zone reads nothing either way.
    Set([](host::JoystickState& s) { s.x = 32767 + 7864; });
    // 7864 / 32768 is 0.23999, the last whole count below the edge, which lies at 7864.32.
    EXPECT_FALSE(pad->IsDown(kRight));
    EXPECT_EQ(pad->GetAxis(kRight), 0.0f);
}

TEST_F(DirectInputPadTest, GuidsStickAndLostDevice) {
    Make(false);
    DeviceGuid product, instance;
    pad->GetProductGuid(&product);
    pad->GetInstanceGuid(&instance);
    // The first GUID given to AttachJoystick is the product, the second the instance. Looking at
    // byte 0 of one and byte 15 of the other covers both ends of the copy.
    EXPECT_EQ(product[0], 0x42);
    EXPECT_EQ(instance[15], 0x43);
    Set([](host::JoystickState& s) {
        s.x = 65535;
        s.y = 65535;
    });
    float stick[2] = {1, 1};
    pad->GetStick(stick, kLeftStick); // the sticks read unmapped numbers: always at rest
    EXPECT_EQ(stick[0], 0.0f);
    EXPECT_EQ(stick[1], 0.0f);
    // A failed read leaves a resting state: centred axes, no buttons.
    fake.DetachJoystick(device);
    pad->Update();
    EXPECT_FALSE(pad->IsDown(kRight));
    EXPECT_FALSE(pad->IsDown(kDown));
    // Losing the device produces a normal release edge, since kRight was down in the update before
    // and the resting state has it up.
    EXPECT_TRUE(pad->WasReleased(kRight));
}

// On a device without motors both calls report failure, so a caller can tell that nothing is
// running.
TEST_F(DirectInputPadTest, VibrationNeedsMotors) {
    Make(false);
    EXPECT_FALSE(pad->Vibrate(32767, 32767));
    EXPECT_FALSE(pad->StopVibration());
}

TEST_F(DirectInputPadTest, VibrationMagnitudes) {
    Make(true);
    EXPECT_FALSE(pad->StopVibration()); // not vibrating
    EXPECT_TRUE(pad->Vibrate(32767, 16383));
    // trunc(v / 32767 * 10000) on the 0..10000 scale, sent as 0..65535.
    EXPECT_EQ(fake.JoystickRumble(device).left, 65535);
    // 16383 / 32767 * 10000 is 4999.85 and is cut to 4999, which gives 32760. Rounding to 5000
    // would give 32767 and fail here.
    EXPECT_EQ(fake.JoystickRumble(device).right, 4999 * 65535 / 10000);
    EXPECT_TRUE(pad->StopVibration());
    EXPECT_FALSE(fake.JoystickRumble(device).running);
    // After a stop only the motor given a new value starts again.
    EXPECT_TRUE(pad->Vibrate(-1, 32767));
    EXPECT_EQ(fake.JoystickRumble(device).left, 0);
    EXPECT_EQ(fake.JoystickRumble(device).right, 65535);
}

// IsDown takes DirectInput key codes, 200 for cursor up and 208 for cursor down. Codes outside
// 0..255 read as up instead of indexing past the key table.
TEST(Keyboard, ReadsDirectInputCodes) {
    host::FakeInput fake;
    KeyboardDevice kb(0, &fake);
    kb.Open();
    fake.SetKey(208, true); // cursor down
    kb.Update();
    EXPECT_TRUE(kb.IsDown(208));
    EXPECT_TRUE(kb.WasPressed(208));
    EXPECT_FALSE(kb.IsDown(200));
    EXPECT_FALSE(kb.IsDown(-1));
    EXPECT_FALSE(kb.IsDown(256));
    fake.SetFocus(false); // every key up while the window is in the background
    kb.Update();
    EXPECT_FALSE(kb.IsDown(208));
    EXPECT_TRUE(kb.WasReleased(208));
}

// The flags add up: 1 down, 2 up, 4 repeated, 8 Alt, 0x10 Control, 0x20 Shift. Messages 0x100 and
// 0x101 are WM_KEYDOWN and WM_KEYUP. Bit 30 of lParam tells that the key was already down, which
// counts as a repeat only for a down message; an up message with it stays 2.
TEST(Keyboard, KeyEventFlagsAndKeyNumbers) {
    host::FakeInput fake;
    KeyboardDevice kb(0, &fake);
    kb.Open();
    struct Case {
        uint32_t message, vk;
        int64_t lParam;
        int modifierUsage; // held while queued, 0 none
        KeyEvent expected;
    } cases[] = {
        {0x100, 13, 0, 0, {27, 1}},                // Return down
        {0x100, 13, int64_t{1} << 30, 0, {27, 5}}, // repeated
        {0x101, 13, int64_t{1} << 30, 0, {27, 2}}, // up
        {0x100, 'A', 0, 226, {29, 9}},             // with Alt
        {0x101, 'A', 0, 226, {29, 10}},
        {0x100, 32, 0, 224, {56, 0x11}},  // Space with Control
        {0x100, 38, 0, 225, {120, 0x21}}, // cursor up with Shift
        {0x100, 255, 0, 0, {-1, 1}},      // a code without key number
    };
    for (const Case& c : cases) {
        // The modifier is released again before the event is popped, so the flags must be taken
        // when the message is queued.
        if (c.modifierUsage != 0) fake.SetUsbKey(c.modifierUsage, true);
        kb.QueueKeyMessage(c.message, c.vk, c.lParam);
        if (c.modifierUsage != 0) fake.SetUsbKey(c.modifierUsage, false);
        KeyEvent e{};
        ASSERT_TRUE(kb.PopKeyEvent(&e));
        EXPECT_EQ(e.key, c.expected.key) << c.vk;
        EXPECT_EQ(e.flags, c.expected.flags) << c.vk;
    }
    KeyEvent e;
    EXPECT_FALSE(kb.PopKeyEvent(&e));
    kb.QueueKeyMessage(0x102, 13, 0); // not a key message
    // Code 256 lies past the table and is dropped, unlike 255 above, which is queued with key -1.
    kb.QueueKeyMessage(0x100, 256, 0);
    EXPECT_FALSE(kb.PopKeyEvent(&e));
}

// An event is still there after three updates and gone after the fourth, so one that nobody reads
// cannot surface much later.
TEST(Keyboard, KeyEventsLiveFourUpdatesAndAFullQueueDropsTheOldest) {
    host::FakeInput fake;
    KeyboardDevice kb(0, &fake);
    kb.Open();
    kb.QueueKeyMessage(0x100, 'A', 0);
    for (int i = 0; i < 3; ++i)
        kb.Update();
    KeyEvent e;
    ASSERT_TRUE(kb.PopKeyEvent(&e));
    kb.QueueKeyMessage(0x100, 'A', 0);
    for (int i = 0; i < 4; ++i)
        kb.Update();
    EXPECT_FALSE(kb.PopKeyEvent(&e));

    // Of 40 events 31 remain, so entries 0 to 8 are lost and entry 9, the digit '9', comes out
    // first.
    for (int i = 0; i < 40; ++i)
        kb.QueueKeyMessage(0x100, static_cast<uint32_t>('0' + i % 10), 0);
    int count = 0;
    KeyEvent first{};
    while (kb.PopKeyEvent(&e))
        if (count++ == 0) first = e;
    EXPECT_EQ(count, 31);
    EXPECT_EQ(first.key, VirtualKeyToKeyNumber['0' + 9 % 10]); // entry 9 is the oldest kept
}

// Escape has scan code 1 and gives 0, Return has 28 and gives 27. Codes without a key number give
// -1, among them the general Shift code 16, while left Shift, 160, has one.
TEST(KeyNumbers, MainBlockIsScanCodeMinusOne) {
    struct Case {
        int vk, key;
    } cases[] = {{27, 0},   {'1', 1},  {8, 13}, {13, 27}, {32, 56},  {'Q', 15}, {'A', 29},
                 {'Z', 43}, {112, 58}, {0, -1}, {16, -1}, {160, 41}, {226, 83}};
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyToKeyNumber[c.vk], c.key) << c.vk;
}

TEST(Mouse, ButtonsMotionAndCursor) {
    host::FakeInput fake;
    MouseDevice mouse(1, &fake);
    mouse.Open();
    // -7 is a marker no call would produce here, so finding it again shows that the output was not
    // written.
    int32_t x = -7, y = -7;
    mouse.GetCursorPixels(&x, &y); // no window: untouched
    EXPECT_EQ(x, -7);
    float fx, fy;
    // Unlike the pixel call, this one does write without a window: -1e10, far outside the 0..1
    // range of a real position.
    mouse.GetCursorRelative(&fx, &fy);
    EXPECT_EQ(fx, -1e10f);
    fake.SetMouse({.x = 5, .y = -3, .wheel = 120, .buttons = {0x80, 0, 0, 0}});
    fake.SetCursor(160, 120, 640, 480);
    mouse.Update();
    EXPECT_EQ(mouse.GetDeltaX(), 5);
    EXPECT_EQ(mouse.GetDeltaY(), -3);
    EXPECT_EQ(mouse.GetWheel(), 120);
    EXPECT_TRUE(mouse.WasPressed(0));
    EXPECT_FALSE(mouse.IsDown(4));
    mouse.GetCursorPixels(&x, &y);
    EXPECT_EQ(x, 160);
    mouse.GetCursorRelative(&fx, &fy);
    // 160 of 640 and 120 of 480 are both a quarter of the window.
    EXPECT_EQ(fx, 0.25f);
    EXPECT_EQ(fy, 0.25f);
}

TEST(Fallbacks, NeverConnectedNeverDown) {
    ButtonDevice* devices[] = {&NullMouse, &NullKeyboard, &NullPad};
    for (ButtonDevice* d : devices) {
        EXPECT_FALSE(d->IsConnected());
        EXPECT_FALSE(d->IsDown(0));
        EXPECT_FALSE(d->WasPressed(0));
        EXPECT_TRUE(d->IsUp(0));
        EXPECT_EQ(d->listIndex, 0xFFFFFFFFu);
    }
    EXPECT_TRUE(NullMouse.IsMouse());
    EXPECT_TRUE(NullKeyboard.IsKeyboard());
    EXPECT_TRUE(NullPad.IsPad());
    EXPECT_FALSE(NullDevice.IsPad() || NullDevice.IsMouse() || NullDevice.IsKeyboard());
    EXPECT_FALSE(NullPad.Vibrate(1, 1));
    DeviceGuid g;
    NullPad.GetProductGuid(&g);
    EXPECT_EQ(g, KeyboardGuid);
    float rx, ry;
    NullMouse.GetCursorRelative(&rx, &ry);
    EXPECT_EQ(rx, -1e10f);
}

} // namespace

namespace {

// A user mapping for one device GUID, removed again at the end of the test.
class ConfiguredMapping {
  public:
    // The entry goes to the front of the global list, and the destructor erases the front again.
    // That removes the right entry only if nothing else is left in front of it, which holds for
    // objects destroyed in reverse order.
    ConfiguredMapping(const DeviceGuid& guid,
                      std::initializer_list<std::pair<int, PadButtonBinding>> bindings) {
        PadConfig config{};
        config.guid = guid;
        for (const auto& [button, binding] : bindings)
            config.buttons[button] = binding;
        UserPadConfigs.insert(UserPadConfigs.begin(), config);
    }
    ~ConfiguredMapping() { UserPadConfigs.erase(UserPadConfigs.begin()); }
};

// The mapping is installed after the fixture has opened the pad and still applies, so it cannot be
// fixed at Open. In a binding, kind 3 is a trigger (0 left, 1 right) and kind 4 a hat with its
// angle in hundredths of a degree, 9000 being right.
TEST_F(XInputPadTest, ConfiguredTriggersSticksAndHats) {
    ConfiguredMapping mapping(XInputProductGuid, {{kA, {3, 0, 0}},
                                                  {kB, {3, 1, 0}},
                                                  {kDown, {2, 2, -1}},
                                                  {kUp, {1, 1, -1}},
                                                  {kRight, {4, 0, 9000}},
                                                  {kX, {2, 0, 1}}});
    // A trigger barely touched reads down, but below its dead zone gives no analog value.
    Set({.leftTrigger = 1, .rightTrigger = 255});
    EXPECT_TRUE(pad.IsDown(kA));
    EXPECT_EQ(pad.GetAxis(kA), 0.0f);
    EXPECT_TRUE(pad.IsDown(kB));
    EXPECT_NEAR(pad.GetAxis(kB), 1.0f, 1e-6f);
    // (2, 2, -1) and (1, 1, -1): down and positive when the stick is pushed up.
    Set({.leftY = 20000, .rightY = 20000});
    EXPECT_TRUE(pad.IsDown(kDown));
    EXPECT_NEAR(pad.GetAxis(kDown), (20000.0f / 32768.0f - 0.24f) / 0.76f, 1e-6f);
    EXPECT_TRUE(pad.IsDown(kUp));
    EXPECT_GT(pad.GetAxis(kUp), 0.0f);
    // Hats read the d-pad; rotation axes other than Rz read nothing.
    Set({.buttons = host::kPadDpadRight, .rightX = 32767});
    EXPECT_TRUE(pad.IsDown(kRight));
    EXPECT_EQ(pad.GetAxis(kRight), 1.0f);
    EXPECT_FALSE(pad.IsDown(kX));
}

TEST_F(DirectInputPadTest, ConfiguredHatReadsOnlyItsDirection) {
    DeviceGuid product;
    // Must equal the product GUID that Make attaches, or the mapping would not be chosen for this
    // pad.
    for (uint8_t& b : product)
        b = 0x42;
    ConfiguredMapping mapping(product,
                              {{kUp, {4, 0, 0}}, {kDown, {4, 0, 18000}}, {kA, {2, 2, 1}}, {kB, {4, 4, 0}}});
    Make(false);
    Set([](host::JoystickState& s) {
        s.hat[0] = 9000;
        s.button[1] = 0x80;
        s.rz = 65535;
    });
    // The hat points right, so neither the binding for 0 (up) nor the one for 18000 (down)
    // matches.
    EXPECT_FALSE(pad->IsDown(kUp));
    EXPECT_FALSE(pad->IsDown(kDown));
    EXPECT_TRUE(pad->IsDown(kA));
    EXPECT_FALSE(pad->IsDown(kB)); // hat 4 does not exist
    // A hat value of 0 means pushed up, not centred. The fresh state also puts rz back to its
    // centre, which is what releases kA.
    Set([](host::JoystickState& s) { s.hat[0] = 0; });
    EXPECT_TRUE(pad->IsDown(kUp));
    EXPECT_EQ(pad->GetAxis(kUp), 1.0f);
    EXPECT_TRUE(pad->WasPressed(kUp));
    EXPECT_TRUE(pad->WasReleased(kA));
}

} // namespace
