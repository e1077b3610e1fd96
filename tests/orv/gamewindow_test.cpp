// The game's window procedure on window messages: quit, Alt+F4, activation, device changes.
#include "host/window.h"
#include "mainloop.h"
#include "orv/GameWindow.h"
#include "orv/InputSystem.h"

#include <gtest/gtest.h>

namespace {

// Alt changes both the message kind and the flag bit in lParam, so the two always agree in these
// tests.
host::Message Key(int64_t virtualKey, bool alt) {
    host::Message m;
    m.kind = alt ? host::MessageKind::kSysKeyDown : host::MessageKind::kKeyDown;
    m.wParam = virtualKey;
    m.lParam = alt ? host::kAltBit : 0;
    return m;
}

host::Message Of(host::MessageKind kind, int64_t wParam = 0) {
    host::Message m;
    m.kind = kind;
    m.wParam = wParam;
    return m;
}

class GameWindowTest : public ::testing::Test {
  protected:
    // The queue is shared between tests, so leftovers are pumped out before the flags are reset;
    // in the other order an old message could set a flag again. The window starts active so that
    // the first deactivation shows as a change.
    void SetUp() override {
        SubclassGameWindow();
        PumpMessages();
        QuitFlag = 0;
        DevicesChangedFlag = 0;
        GetDisplayState().windowActive = 1;
    }
};

// 115 is the virtual key code of F4. The pump returns 0 here just as it does on an empty queue, so
// the quit flag is what tells the two apart.
TEST_F(GameWindowTest, AltF4SetsTheQuitFlagAndPostsTheQuitMessage) {
    EXPECT_EQ(SendGameWindowMessage(Key(115, true)), 1);
    EXPECT_EQ(QuitFlag, 1);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(GetExitCode(), 0);
}

// Covers F4 without Alt, and Alt with other keys. The flag isn't cleared between cases, so one
// wrong quit also fails the cases after it.
TEST_F(GameWindowTest, KeysWithoutAltOrOtherKeysDoNotQuit) {
    for (const host::Message& m : {Key(115, false), Key(13, false), Key(13, true), Key('A', true)}) {
        EXPECT_EQ(SendGameWindowMessage(m), 1) << m.wParam;
        EXPECT_EQ(QuitFlag, 0) << m.wParam;
    }
}

TEST_F(GameWindowTest, CloseRequestEndsTheGame) {
    host::PostMessage(Of(host::MessageKind::kClose));
    // Handles a single message on purpose: pumping the whole queue would also take the quit
    // message that is looked for below.
    EXPECT_TRUE(DispatchOneMessage());
    EXPECT_EQ(QuitFlag, 1);
    // The quit message the destroy posted is still waiting.
    host::Message next;
    ASSERT_TRUE(host::PeekMessage(&next));
    EXPECT_EQ(next.kind, host::MessageKind::kQuit);
}

TEST_F(GameWindowTest, ActivationSetsTheWindowActiveFlag) {
    struct Case {
        int64_t wParam;
        int32_t active;
    };
    // Any non-zero wParam must store exactly 1, as the case with 2 shows. The zeros in between
    // make each activation a real change.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0, 0}, Case{2, 1}}) {
        SendGameWindowMessage(Of(host::MessageKind::kActivateApp, c.wParam));
        EXPECT_EQ(GetDisplayState().windowActive, c.active) << c.wParam;
    }
}

TEST_F(GameWindowTest, DeviceArrivalAndRemovalRaiseTheDevicesChangedFlag) {
    struct Case {
        int64_t wParam;
        uint8_t raised;
    };
    for (const Case& c : {Case{7, 1}, Case{0x8000, 1}, Case{0x8004, 1}, Case{0x8001, 0}}) {
        // Cleared for each case, since otherwise the flag raised by 0x8004 would still be set when
        // 0x8001 is checked.
        DevicesChangedFlag = 0;
        SendGameWindowMessage(Of(host::MessageKind::kDeviceChange, c.wParam));
        EXPECT_EQ(DevicesChangedFlag, c.raised) << c.wParam;
    }
}

TEST_F(GameWindowTest, PumpReturnsZeroWhenNothingWaits) {
    EXPECT_EQ(PumpMessages(), 0);
}

} // namespace
