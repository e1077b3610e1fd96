// The SDL input back end on a machine without pads or window focus, and the key tables.
#include "host/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The test makes no controller of its own, so it holds only on a machine with no pad plugged in.
TEST(SdlInput, NoPadsAndNoFocusReadsAtRest) {
    host::InputBackend& input = host::Input();
    ASSERT_TRUE(input.Start());
    EXPECT_TRUE(input.Start()); // idempotent
    // The buffer is left uninitialised, so the zeros below must come from ReadKeyboard, which has
    // to fill all 256 bytes.
    uint8_t keys[256];
    EXPECT_TRUE(input.ReadKeyboard(keys));
    for (uint8_t k : keys)
        EXPECT_EQ(k, 0);
    // The modifiers start at 0xFF, so a zero afterwards shows the call wrote them.
    uint8_t usb[256], modifiers = 0xFF;
    input.ReadUsbKeyboard(usb, &modifiers);
    EXPECT_EQ(modifiers, 0);
    host::MouseState mouse;
    EXPECT_TRUE(input.ReadMouse(&mouse));
    EXPECT_EQ(mouse.buttons[0], 0);
    for (int user = 0; user < 4; ++user)
        EXPECT_FALSE(input.GamepadPresent(user));
    host::GamepadState pad;
    EXPECT_FALSE(input.ReadGamepad(0, &pad));
    EXPECT_FALSE(input.RumbleGamepad(0, 1, 1));
    // The count is one past the last index, so this open must fail however many joysticks are
    // connected.
    EXPECT_EQ(input.OpenJoystick(input.CountJoysticks()), -1);
    host::JoystickState joy;
    EXPECT_FALSE(input.ReadJoystick(5, &joy));
    double t0 = input.ElapsedMs();
    EXPECT_GE(input.ElapsedMs(), t0);
    input.Stop();
}

// The rows pair neighbours that are easy to mix up: 0x1C is the main Enter and 0x9C, the same code
// with bit 0x80 set, the keypad's. Codes without a key, and -1 and 256 just outside the byte
// range, give 0, which is SDL_SCANCODE_UNKNOWN.
TEST(InputKeys, DirectInputCodesToScancodes) {
    struct Case {
        int code, scancode;
    } cases[] = {{0x01, SDL_SCANCODE_ESCAPE},
                 {0x1C, SDL_SCANCODE_RETURN},
                 {0x1F, SDL_SCANCODE_S},
                 {0xC8, SDL_SCANCODE_UP},
                 {0xD0, SDL_SCANCODE_DOWN},
                 {0xCB, SDL_SCANCODE_LEFT},
                 {0xCD, SDL_SCANCODE_RIGHT},
                 {0x9C, SDL_SCANCODE_KP_ENTER},
                 {0x00, 0},
                 {0x54, 0},
                 {-1, 0},
                 {256, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(host::ScancodeForDirectInputCode(c.code), c.scancode) << c.code;
}

// The SDLK_a row carries the scancode of Q, as on a French layout: the symbol decides, not the
// key's position. A key with neither a usable symbol nor a mapping gives -1.
TEST(InputKeys, VirtualKeysOfSdlKeys) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        int32_t vk;
    } cases[] = {
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_F4, SDL_SCANCODE_F4, 115},
        {SDLK_a, SDL_SCANCODE_Q, 'A'},          {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16}, {SDLK_KP_8, SDL_SCANCODE_KP_8, 104},
        {SDLK_7, SDL_SCANCODE_7, '7'},          {0, SDL_SCANCODE_VOLUMEUP, -1},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.scancode = c.scancode;
        EXPECT_EQ(host::VirtualKeyForKeysym(key), c.vk) << c.sym;
    }
}

} // namespace
