// A scriptable input back end: keys, mouse, generic pads and XInput-class pads set by the caller, pads
// plugged in and out at will, rumble recorded, and both clocks moved by hand. Tests install it with
// host::SetInputBackend so the device classes run their own arithmetic on states the test chose.
#pragma once

#include "host/input.h"

#include <vector>

namespace host {

class FakeInput final : public InputBackend {
  public:
    // The motor speeds a pad was given last, and whether its motors run.
    struct Rumble {
        uint16_t left = 0;
        uint16_t right = 0;
        bool running = false;
    };

    FakeInput();

    // --- scripting ---
    void FailStart(bool fail) { failStart_ = fail; }
    void SetFocus(bool focused) { focused_ = focused; }
    // A key by DirectInput scan code, or by USB usage code.
    void SetKey(int directInputCode, bool down);
    void SetUsbKey(int usage, bool down);
    void SetMouse(const MouseState& state) { mouse_ = state; }
    void SetCursor(int x, int y, int width, int height);

    // Plugs a generic pad in at the end of the enumeration; answers its device id.
    int AttachJoystick(const InputGuidBytes& product, const InputGuidBytes& instance, bool rumble);
    void SetJoystick(int device, const JoystickState& state);
    // Plugs an XInput-class pad into `user` (or the lowest free slot when -1); answers the slot or -1.
    int AttachGamepad(int user = -1);
    void SetGamepad(int user, const GamepadState& state);
    // Unplugs a device: a generic pad by device id, an XInput-class pad by user slot.
    void DetachJoystick(int device);
    void DetachGamepad(int user);
    void FailRumble(bool fail) { failRumble_ = fail; }
    Rumble JoystickRumble(int device) const;
    Rumble GamepadRumble(int user) const;

    void AdvanceMs(double ms) { nowMs_ += ms; }
    void SetLocalSeconds(int64_t seconds) { seconds_ = seconds; }

    // A generic pad state at rest: axes centred, hats centred, nothing pressed.
    static JoystickState RestingJoystick();

    // --- InputBackend ---
    bool Start() override { return !failStart_; }
    void Stop() override {}
    bool ReadKeyboard(uint8_t keys[256]) override;
    void ReadUsbKeyboard(uint8_t held[256], uint8_t* modifiers) override;
    void ReadModifiers(bool* control, bool* shift, bool* alt) override;
    bool ReadMouse(MouseState* out) override;
    bool ReadCursor(int* x, int* y, int* width, int* height) override;
    int CountJoysticks() override;
    bool IsGamepadDevice(int index) override;
    int OpenJoystick(int index) override;
    void CloseJoystick(int handle) override;
    bool ReadJoystick(int handle, JoystickState* out) override;
    bool JoystickHasRumble(int handle) override;
    bool RumbleJoystick(int handle, uint16_t left, uint16_t right) override;
    void JoystickGuids(int handle, InputGuidBytes* product, InputGuidBytes* instance) override;
    bool GamepadPresent(int user) override;
    bool ReadGamepad(int user, GamepadState* out) override;
    bool RumbleGamepad(int user, uint16_t left, uint16_t right) override;
    double ElapsedMs() override { return nowMs_; }
    int64_t LocalSeconds() override { return seconds_; }

  private:
    // One plugged device in enumeration order: a generic pad, or the joystick face of an XInput-class pad.
    struct Device {
        bool attached = true;
        bool gamepad = false;
        int user = -1;
        bool rumble = false;
        InputGuidBytes product{};
        InputGuidBytes instance{};
        JoystickState state{};
        Rumble motors{};
    };

    std::vector<int> AttachedOrder() const;

    bool failStart_ = false;
    bool failRumble_ = false;
    bool focused_ = true;
    uint8_t usb_[256] = {};
    MouseState mouse_{};
    int cursorX_ = 0, cursorY_ = 0, width_ = 0, height_ = 0;
    bool hasCursor_ = false;
    std::vector<Device> devices_;
    int gamepadDevice_[4] = {-1, -1, -1, -1};
    GamepadState pads_[4] = {};
    Rumble padMotors_[4] = {};
    double nowMs_ = 0.0;
    int64_t seconds_ = 0;
};

} // namespace host
