// The window's event queue: real SDL events become the window messages the game's window procedure takes.
#include "host/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using host::Message;
using host::MessageKind;

// The next message that is not Other (the driver's own window events come through as Other). One poll
// of SDL's queue ends at the mark its previous poll left, so an event pushed since then needs a second.
Message NextMessage() {
    Message m;
    for (int empty = 0; empty < 2;) {
        if (!host::PeekMessage(&m)) {
            ++empty;
        } else if (m.kind != MessageKind::kOther) {
            return m;
        }
    }
    return Message{};
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod, Uint8 repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(host::GetSdlWindow());
    return e;
}

SDL_Event Device(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(WindowEvents, SdlEventsBecomeTheWindowMessages) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(host::CreateWindow(host::WindowDesc{.title = "events", .width = 64, .height = 64}, &error))
        << error;
    while (NextMessage().kind != MessageKind::kNone) {
    }

    struct Case {
        SDL_Event event;
        MessageKind kind;
        int64_t wParam;
        int64_t lParam;
    };
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE, 0), MessageKind::kKeyDown, 'A', 0},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE, 1), MessageKind::kKeyDown, 'A', host::kRepeatBit},
        {Key(SDL_KEYUP, SDL_SCANCODE_A, KMOD_NONE, 0), MessageKind::kKeyUp, 'A', 0},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_F4, KMOD_LALT, 0), MessageKind::kSysKeyDown, 0x73, host::kAltBit},
        {Key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_RALT, 0), MessageKind::kSysKeyUp, 0x0D, host::kAltBit},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), MessageKind::kActivateApp, 0, 0},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), MessageKind::kActivateApp, 1, 0},
        {WindowEvent(SDL_WINDOWEVENT_MOVED), MessageKind::kExitSizeMove, 0, 0},
        {Device(SDL_CONTROLLERDEVICEADDED), MessageKind::kDeviceChange, 0x8000, 0},
        {Device(SDL_CONTROLLERDEVICEREMOVED), MessageKind::kDeviceChange, 0x8004, 0},
        {WindowEvent(SDL_WINDOWEVENT_CLOSE), MessageKind::kClose, 0, 0},
        {Device(SDL_QUIT), MessageKind::kClose, 0, 0},
    };
    for (const Case& c : cases) {
        SDL_Event e = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        const Message m = NextMessage();
        EXPECT_EQ(m.kind, c.kind) << "event type " << c.event.type;
        EXPECT_EQ(m.wParam, c.wParam) << "event type " << c.event.type;
        EXPECT_EQ(m.lParam, c.lParam) << "event type " << c.event.type;
    }

    // Activation is reported once per change; a posted message comes ahead of SDL's events.
    SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    host::PostMessage(Message{MessageKind::kQuit, 3, 0});
    Message m = NextMessage();
    EXPECT_EQ(m.kind, MessageKind::kQuit);
    EXPECT_EQ(m.wParam, 3);
    EXPECT_EQ(NextMessage().kind, MessageKind::kNone);
    host::DestroyWindow();
}

} // namespace
