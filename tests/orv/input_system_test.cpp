// The device lists: order after Init, rebuild on a device change, fallbacks.
#include "host/input_fake.h"
#include "orv/InputSystem.h"

#include <gtest/gtest.h>

namespace {

host::InputGuidBytes Bytes(uint8_t v) {
    host::InputGuidBytes b;
    for (uint8_t& x : b.bytes)
        x = v;
    return b;
}

// The back end and the change flag are globals, so both are set before each test and cleared after
// it. Otherwise a flag left at 1 would cause a rebuild in the next test.
class InputSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SetInputBackend(&fake);
        DevicesChangedFlag = 0;
    }
    void TearDown() override {
        // Shut down first, while the fake back end is still installed and alive.
        system.Shutdown();
        host::SetInputBackend(nullptr);
        DevicesChangedFlag = 0;
    }
    host::FakeInput fake;
    InputSystem system;
};

// The cast is not checked, so the device must be a pad; the fallback NullDevice must not be passed
// in.
bool IsXInput(InputDevice* d) {
    DeviceGuid g;
    static_cast<PadDevice*>(d)->GetProductGuid(&g);
    return g == XInputProductGuid;
}

TEST_F(InputSystemTest, KeyboardMouseGenericPadsThenXInputPads) {
    fake.AttachGamepad(0); // found first, listed after the generic pad
    fake.AttachJoystick(Bytes(0x42), Bytes(0x43), false);
    system.Init(nullptr, nullptr);
    EXPECT_TRUE(system.GetDevice(0)->IsKeyboard());
    EXPECT_TRUE(system.GetDevice(1)->IsMouse());
    ASSERT_TRUE(system.GetDevice(2)->IsPad());
    EXPECT_FALSE(IsXInput(system.GetDevice(2)));
    ASSERT_TRUE(system.GetDevice(3)->IsPad());
    EXPECT_TRUE(IsXInput(system.GetDevice(3)));
    EXPECT_EQ(system.GetDevice(4), &NullDevice);
    // GetPad counts pads only, so pad 0 is device 2, after keyboard and mouse. Indices out of
    // range, negative ones included, give the shared NullPad and not a null pointer.
    EXPECT_EQ(system.GetPad(0), system.GetDevice(2));
    EXPECT_EQ(system.GetPad(1), system.GetDevice(3));
    EXPECT_EQ(system.GetPad(7), &NullPad);
    EXPECT_EQ(system.GetPad(-1), &NullPad);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(system.GetDevice(static_cast<int32_t>(i))->listIndex, i);
    EXPECT_EQ(system.CountConnectedPads(), 2);
    EXPECT_TRUE(system.IsKeyboardConnected());
    EXPECT_FALSE(system.IsKeyboardConnected(true)); // the fallback keyboard
}

// Slots 0 and 2 become devices 2 and 3 with no hole for slot 1. The instance GUID still follows
// the slot, not the place in the list, so it identifies the same port.
TEST_F(InputSystemTest, XInputSlotGapsGiveDenseIndices) {
    fake.AttachGamepad(0);
    fake.AttachGamepad(2);
    system.Init(nullptr, nullptr);
    ASSERT_TRUE(system.GetDevice(3)->IsPad());
    DeviceGuid g;
    static_cast<PadDevice*>(system.GetDevice(3))->GetInstanceGuid(&g);
    EXPECT_EQ(g, XInputInstanceGuid(2));
    EXPECT_EQ(system.GetDevice(4), &NullDevice);
}

TEST_F(InputSystemTest, HotPlugRebuildsOnTheNextUpdate) {
    fake.AttachGamepad(0);
    system.Init(nullptr, nullptr);
    int device = fake.AttachJoystick(Bytes(0x42), Bytes(0x43), false);
    // Attaching a device does not touch the lists; only an Update that finds the flag set rebuilds
    // them and clears it.
    system.Update(); // no change reported yet: the old list stands
    EXPECT_EQ(system.GetDevice(3), &NullDevice);

    DevicesChangedFlag = 1;
    system.Update();
    EXPECT_EQ(DevicesChangedFlag, 0);
    // The generic pad is listed before the XInput pads, so the XInput pad moves to the end.
    ASSERT_TRUE(system.GetDevice(3)->IsPad());
    EXPECT_TRUE(IsXInput(system.GetDevice(3)));
    EXPECT_FALSE(IsXInput(system.GetDevice(2)));

    // A second XInput pad appears last.
    fake.AttachGamepad();
    DevicesChangedFlag = 1;
    // AttachGamepad without a slot number took slot 1, as the GUID check below shows. The order is
    // now keyboard, mouse, generic pad, slot 0, slot 1.
    system.Update();
    ASSERT_TRUE(system.GetDevice(4)->IsPad());
    DeviceGuid g;
    static_cast<PadDevice*>(system.GetDevice(4))->GetInstanceGuid(&g);
    EXPECT_EQ(g, XInputInstanceGuid(1));

    // Unplugged: gone from the lists after the rebuild.
    fake.DetachJoystick(device);
    DevicesChangedFlag = 1;
    system.Update();
    EXPECT_TRUE(IsXInput(system.GetDevice(2)));
    EXPECT_EQ(system.GetDevice(4), &NullDevice);
    // Both XInput pads survive the rebuild and move up to devices 2 and 3.
    EXPECT_EQ(system.CountConnectedPads(), 2);
}

TEST_F(InputSystemTest, WithoutInputServicesEverythingIsAFallback) {
    // The failure has to be set before Init. The attached gamepad shows that even a present device
    // is not listed when the services do not start.
    fake.FailStart(true);
    fake.AttachGamepad(0);
    system.Init(nullptr, nullptr);
    EXPECT_EQ(system.GetKeyboard(false), &NullKeyboard);
    EXPECT_EQ(system.GetMouse(false), &NullMouse);
    EXPECT_EQ(system.GetDevice(0), &NullDevice);
    EXPECT_EQ(system.CountConnectedPads(), 0);
    system.HandleMessage(nullptr, 0x100, 13, 0); // no keyboard: nothing happens
    system.Update();
}

// A message is queued as soon as it is handled, with no Update in between. Virtual key 13 arrives
// as key number 27, and the second pop shows that only one event was queued.
TEST_F(InputSystemTest, KeyMessagesReachTheKeyboardQueue) {
    system.Init(nullptr, nullptr);
    system.HandleMessage(nullptr, 0x100, 13, 0);
    system.HandleMessage(nullptr, 0x200, 13, 0); // not a key message
    KeyEvent e{};
    ASSERT_TRUE(system.GetKeyboard(false)->PopKeyEvent(&e));
    EXPECT_EQ(e.key, 27);
    EXPECT_FALSE(system.GetKeyboard(false)->PopKeyEvent(&e));
}

} // namespace
