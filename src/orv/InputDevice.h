// The input device classes: keyboard, mouse, XInput-class pads and generic (DirectInput-class) pads, and
// the static fallback objects that stand in for a device that does not exist.
//
// Every device keeps its previous and its current raw state; Update swaps them and reads the machine
// into the new current one, so presses and releases within the last update can be told. Pads read the
// game's eleven buttons (0 START, 1 UP, 2 DOWN, 3 LEFT, 4 RIGHT, 5 A, 6 B, 7 X, 8 Y, 9 LS, 10 RS) through
// the configured bindings (FindPadButton). The devices are created, listed and updated by the device
// system (InputSystem) only; the controllers read them through it.
#pragma once

#include "host/input.h"
#include "orv/ConfigManager.h"

#include <array>
#include <cstdint>

// Base of every device and of the fallback objects.
class InputDevice {
  public:
    explicit InputDevice(uint32_t listIndex) : listIndex(listIndex) {}
    virtual ~InputDevice() = default;
    virtual bool IsMouse() { return false; }
    virtual bool IsKeyboard() { return false; }
    virtual bool IsPad() { return false; }
    virtual bool IsConnected() { return false; }

    // Position in the device system's list of all devices; the fallback objects hold -1.
    uint32_t listIndex;
};

// Keyboards, mice and pads: button queries by key or button number n. WasPressed: down now and up
// before; WasReleased: up now and down before; IsHeld: down now and before; IsDown: down now; IsUp: not
// IsDown. All but IsUp answer false while the device is not connected.
class ButtonDevice : public InputDevice {
  public:
    using InputDevice::InputDevice;
    virtual void Open() {}
    virtual void Close() {}
    virtual void Update() {}
    virtual bool WasPressed(int) { return false; }
    virtual bool WasReleased(int) { return false; }
    virtual bool IsHeld(int) { return false; }
    virtual bool IsUp(int n) { return !IsDown(n); }
    virtual bool IsDown(int) { return false; }
};

// One key event: key number (VirtualKeyToKeyNumber) and flags (1 down, 5 repeat, 2 up; +8 Alt, +0x10
// Control, +0x20 Shift).
struct KeyEvent {
    int32_t key;
    int32_t flags;
};

// The keyboard's recent key events: 32 slots, each entry living for four keyboard updates.
struct KeyEventQueue {
    KeyEvent entries[32];
    int32_t life[32];
    int32_t head;
    int32_t tail;
};

// What a keyboard offers beyond the buttons; as it stands it is the fallback keyboard's behaviour.
class KeyboardBase : public ButtonDevice {
  public:
    using ButtonDevice::ButtonDevice;
    bool IsKeyboard() override { return true; }
    // The oldest queued key event, removed from the queue; false when the queue is empty.
    virtual bool PopKeyEvent(KeyEvent*) { return false; }
};

class KeyboardDevice final : public KeyboardBase {
  public:
    KeyboardDevice(uint32_t listIndex, host::InputBackend* backend);
    bool IsConnected() override { return connected_ != 0; }
    void Open() override;
    void Close() override;
    void Update() override;
    bool WasPressed(int key) override;
    bool WasReleased(int key) override;
    bool IsHeld(int key) override;
    bool IsDown(int key) override;
    bool PopKeyEvent(KeyEvent* out) override;

    // Queues a key message (0x100 down / 0x101 up, virtual-key code 0..255, lParam bit 30 = repeat);
    // other messages are ignored. Called by the device system's HandleMessage.
    void QueueKeyMessage(uint32_t message, uint32_t virtualKey, int64_t lParam);

  private:
    bool Down(int buffer, int key) const;
    void AgeKeyEvents();

    host::InputBackend* backend_;
    bool opened_ = false;
    KeyEventQueue queue_{};
    uint8_t state_[2][256] = {};
    int32_t previous_ = 1;
    int32_t current_ = 0;
    uint8_t connected_ = 0;
};

// What a mouse offers beyond the buttons (0 left, 1 right, 2 middle, 3 X1); as it stands it is the
// fallback mouse's behaviour: no motion, cursor outputs untouched, relative cursor (-1e10, -1e10).
class MouseBase : public ButtonDevice {
  public:
    using ButtonDevice::ButtonDevice;
    bool IsMouse() override { return true; }
    virtual int32_t GetDeltaX() { return 0; }
    virtual int32_t GetDeltaY() { return 0; }
    virtual int32_t GetWheel() { return 0; }
    // Cursor position in client pixels.
    virtual void GetCursorPixels(int32_t*, int32_t*) {}
    // Cursor position as fractions of the client size.
    virtual void GetCursorRelative(float* x, float* y) { *x = *y = -1e10f; }
};

class MouseDevice final : public MouseBase {
  public:
    MouseDevice(uint32_t listIndex, host::InputBackend* backend);
    bool IsConnected() override { return connected_ != 0; }
    void Open() override;
    void Close() override;
    void Update() override;
    bool WasPressed(int button) override;
    bool WasReleased(int button) override;
    bool IsHeld(int button) override;
    bool IsDown(int button) override;
    int32_t GetDeltaX() override;
    int32_t GetDeltaY() override;
    int32_t GetWheel() override;
    // Without a window the outputs stay untouched / read (-1e10, -1e10).
    void GetCursorPixels(int32_t* x, int32_t* y) override;
    void GetCursorRelative(float* x, float* y) override;

  private:
    bool Down(int buffer, int button) const;

    host::InputBackend* backend_;
    bool opened_ = false;
    host::MouseState state_[2] = {};
    int32_t previous_ = 1;
    int32_t current_ = 0;
    uint8_t connected_ = 0;
};

// Which stick GetStick reads.
constexpr int kLeftStick = '.';
constexpr int kRightStick = '/';

// Game pads; as it stands it is the fallback pad's behaviour. GetAxis: the analog value 0..1 of button n;
// GetStick: a stick as two floats after the radial dead zone; Vibrate: motor strengths 0..32767, -1 keeps a
// motor's speed; the product DeviceGuid keys the pad's mapping, the instance DeviceGuid is the pad's own.
class PadDevice : public ButtonDevice {
  public:
    using ButtonDevice::ButtonDevice;
    bool IsPad() override { return true; }
    virtual float GetAxis(int) { return 0.0f; }
    virtual void GetStick(float out[2], int) { out[0] = out[1] = 0.0f; }
    virtual bool Vibrate(int32_t, int32_t) { return false; }
    virtual bool StopVibration() { return false; }
    virtual void GetProductGuid(DeviceGuid* out) { *out = DeviceGuid{}; }
    virtual void GetInstanceGuid(DeviceGuid* out) { *out = DeviceGuid{}; }
    // The pad's Back/Select button, which the menus of the handheld games read as button bit 0x100.
    virtual bool IsSelectDown() { return false; }
};

class XInputPad final : public PadDevice {
  public:
    XInputPad(uint32_t listIndex, uint32_t userIndex, host::InputBackend* backend);
    bool IsConnected() override { return connected_ != 0; }
    void Open() override;
    void Update() override;
    bool WasPressed(int button) override;
    bool WasReleased(int button) override;
    bool IsHeld(int button) override;
    bool IsDown(int button) override;
    float GetAxis(int button) override;
    void GetStick(float out[2], int which) override;
    bool Vibrate(int32_t left, int32_t right) override;
    bool StopVibration() override;
    void GetProductGuid(DeviceGuid* out) override;
    void GetInstanceGuid(DeviceGuid* out) override;
    bool IsSelectDown() override;

  private:
    bool IsXInputMappedDown(int button, int buffer) const;
    float ReadXInputMapped(int button) const;
    bool SendMotors();

    host::InputBackend* backend_;
    uint32_t userIndex_;
    uint8_t connected_ = 0;
    host::GamepadState state_[2] = {};
    int32_t previous_ = 1;
    int32_t current_ = 0;
    uint16_t leftSpeed_ = 0;
    uint16_t rightSpeed_ = 0;
    uint8_t vibrating_ = 0;
};

class DirectInputPad final : public PadDevice {
  public:
    // `joystick` is the back end's handle of the opened device; the pad owns it and closes it in Close.
    DirectInputPad(uint32_t listIndex, int joystick, host::InputBackend* backend);
    bool IsConnected() override { return connected_ != 0; }
    void Open() override;
    void Close() override;
    void Update() override;
    bool WasPressed(int button) override;
    bool WasReleased(int button) override;
    bool IsHeld(int button) override;
    bool IsDown(int button) override;
    float GetAxis(int button) override;
    void GetStick(float out[2], int which) override;
    bool Vibrate(int32_t left, int32_t right) override;
    bool StopVibration() override;
    void GetProductGuid(DeviceGuid* out) override;
    void GetInstanceGuid(DeviceGuid* out) override;
    bool IsSelectDown() override;
    virtual bool IsDownIn(int button, int buffer);
    virtual float GetAxisIn(int button, int buffer);
    virtual void GetStickIn(float out[2], int which, int buffer);

  private:
    // A constant-force effect on one axis: its last magnitude (0..10000) and whether it plays.
    struct Effect {
        bool exists = false;
        int32_t magnitude = 0;
        bool started = false;
    };

    int32_t AxisValue(const host::JoystickState& s, int type, int index) const;
    void ResetState(host::JoystickState* s) const;
    bool SendEffects();

    host::InputBackend* backend_;
    int joystick_;
    host::JoystickState state_[2] = {};
    int32_t previous_ = 1;
    int32_t current_ = 0;
    uint8_t connected_ = 0;
    Effect effects_[2];
    int32_t forceFeedbackAxes_ = 0;
    uint8_t vibrating_ = 0;
    DeviceGuid product_{};
    DeviceGuid instance_{};
};

// The fallback objects: never connected, never opened; all hold list index -1.
extern MouseBase NullMouse;
extern KeyboardBase NullKeyboard;
extern PadDevice NullPad;
extern InputDevice NullDevice;

// Key numbers of the virtual-key codes 0..255 (-1 where a code has none); key events carry them.
extern const std::array<int16_t, 256> VirtualKeyToKeyNumber;

// Reported by controllers whose device is a mouse or no device: all bytes 0x01.
extern const DeviceGuid NoDeviceGuid;

// The DeviceGuid of an XInput-class pad by user index (indices other than 1..3 give index 0's).
DeviceGuid XInputInstanceGuid(uint32_t userIndex);

// Axis dead zone: 0 inside (-dz, dz), else the rest rescaled to reach 1 at full deflection.
float ApplyAxisDeadZone(float v, float dz);
// Radial dead zone of a stick vector: (0, 0) when its length is below dz, else each component rescaled.
void ApplyRadialDeadZone(float v[2], float dz);
