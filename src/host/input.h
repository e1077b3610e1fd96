// The host side of input: what the platform's device classes read, behind one interface so that the
// real SDL2 back end and the scriptable fake of tests are interchangeable.
//
// The records are shaped like the states the device classes keep (keyboard bytes by DirectInput scan
// code, the XInput pad state, the DirectInput joystick state), so the classes above do the same
// arithmetic whatever stands underneath. The back end is only called from the game thread.
#pragma once

#include <cstdint>

struct SDL_Keysym;

namespace host {

// 16 raw bytes of a device GUID, in the usual layout (first three fields little-endian).
struct InputGuidBytes {
    uint8_t bytes[16];
};

// A mouse read: motion since the previous read, wheel motion, buttons left, right, middle, X1 (bit 7 down).
struct MouseState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheel = 0;
    uint8_t buttons[4] = {};
};

// An XInput-class pad: buttons in XInput's bit layout, sticks with up positive, triggers 0..255.
struct GamepadState {
    uint32_t packet = 0;
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t leftX = 0;
    int16_t leftY = 0;
    int16_t rightX = 0;
    int16_t rightY = 0;
};

// XInput button bits.
constexpr uint16_t kPadDpadUp = 0x0001, kPadDpadDown = 0x0002, kPadDpadLeft = 0x0004, kPadDpadRight = 0x0008,
                   kPadStart = 0x0010, kPadBack = 0x0020, kPadLeftThumb = 0x0040, kPadRightThumb = 0x0080,
                   kPadLeftShoulder = 0x0100, kPadRightShoulder = 0x0200, kPadA = 0x1000, kPadB = 0x2000,
                   kPadX = 0x4000, kPadY = 0x8000;

// A generic pad in the DirectInput joystick layout: axes 0..65535 (centre 32768), hats in hundredths of
// a degree clockwise from up (all bits set = centred), buttons with bit 7 set when down.
struct JoystickState {
    int32_t x, y, z, rx, ry, rz;
    int32_t slider[2];
    uint32_t hat[4];
    uint8_t button[32];
};

constexpr uint32_t kHatCentred = 0xFFFFFFFFu;

// Everything the input devices need of the machine. Joystick handles are small integers >= 0 that stay
// valid until CloseJoystick or Stop; XInput-class pads are addressed by user index 0..3.
class InputBackend {
  public:
    virtual ~InputBackend() = default;

    // Brings the input services up (idempotent) and assigns attached XInput-class pads to free user
    // slots. False when no input service is available: then nothing is listed.
    virtual bool Start() = 0;
    // Closes every open pad; called once when the game shuts its input down.
    virtual void Stop() = 0;

    // The 256 key bytes by DirectInput scan code (bit 7 = down); all up while the window lacks focus.
    virtual bool ReadKeyboard(uint8_t keys[256]) = 0;
    // The keys by USB usage code (1 = down) and the USB modifier byte; all up while unfocused.
    virtual void ReadUsbKeyboard(uint8_t held[256], uint8_t* modifiers) = 0;
    // Control, Shift and Alt as held now (for key-event flags).
    virtual void ReadModifiers(bool* control, bool* shift, bool* alt) = 0;
    virtual bool ReadMouse(MouseState* out) = 0;
    // Cursor position in client pixels and the client size; false without a window.
    virtual bool ReadCursor(int* x, int* y, int* width, int* height) = 0;

    // Attached game-controller-class devices, in enumeration order.
    virtual int CountJoysticks() = 0;
    // True when the device at `index` is an XInput-class pad (it is then read by user index instead).
    virtual bool IsGamepadDevice(int index) = 0;
    virtual int OpenJoystick(int index) = 0; // -1 on failure
    virtual void CloseJoystick(int handle) = 0;
    virtual bool ReadJoystick(int handle, JoystickState* out) = 0;
    virtual bool JoystickHasRumble(int handle) = 0;
    // Motor speeds 0..65535 (low-frequency = left); (0, 0) stops. True when the device took them.
    virtual bool RumbleJoystick(int handle, uint16_t left, uint16_t right) = 0;
    virtual void JoystickGuids(int handle, InputGuidBytes* product, InputGuidBytes* instance) = 0;

    // XInput-class pads by user index 0..3.
    virtual bool GamepadPresent(int user) = 0;
    virtual bool ReadGamepad(int user, GamepadState* out) = 0;
    virtual bool RumbleGamepad(int user, uint16_t left, uint16_t right) = 0;

    // Milliseconds since the back end was first asked (the controllers' vibration clock).
    virtual double ElapsedMs() = 0;
    // Local calendar time in whole seconds (the port vibration's clock).
    virtual int64_t LocalSeconds() = 0;
};

// The back end in use: the SDL one unless a test installed another.
InputBackend& Input();
// Installs `backend` (not owned); null restores the SDL back end.
void SetInputBackend(InputBackend* backend);

// The virtual-key code of an SDL key (the code of the character for letters and digits), -1 for keys
// that have none. The window's event translation uses it for key messages.
int32_t VirtualKeyForKeysym(const SDL_Keysym& key);

// SDL scancode standing for a DirectInput scan code, 0 where none does (shared by the back end and the
// key-name lookup of the button prompts).
int ScancodeForDirectInputCode(int code);

} // namespace host
