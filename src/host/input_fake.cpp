/*
 * Answers the input interface from states a script has set, with no hardware behind it. Setters
 * write the fields that the reads copy out, so a new value shows at the next read; keys are stored
 * by USB usage code and turned into DirectInput codes on reading. Pads live in a list that only
 * grows: a position in it is both device id and joystick handle, while enumeration indices count
 * attached entries only. An XInput-class pad also takes one of four user slots, with its own state
 * and motor record.
 */
#include "host/input_fake.h"

#include <cstring>

namespace host {

namespace {
constexpr int kFirstModifierUsage = 224; // left Control; the eight modifiers follow in USB order
}

FakeInput::FakeInput() = default;

// A zeroed state would not be at rest: 0 is one end of an axis and, on a hat, straight up.
JoystickState FakeInput::RestingJoystick() {
    JoystickState s{};
    s.x = s.y = s.z = s.rx = s.ry = s.rz = 32768;
    s.slider[0] = s.slider[1] = 32768;
    for (uint32_t& h : s.hat)
        h = kHatCentred;
    return s;
}

void FakeInput::SetKey(int directInputCode, bool down) {
    int usage = ScancodeForDirectInputCode(directInputCode);
    // 0 means no scancode stands for the code; letting it through would mark usage 0 as held.
    if (usage > 0) SetUsbKey(usage, down);
}

void FakeInput::SetUsbKey(int usage, bool down) {
    if (usage >= 0 && usage < 256) usb_[usage] = down ? 1 : 0;
}

void FakeInput::SetCursor(int x, int y, int width, int height) {
    cursorX_ = x;
    cursorY_ = y;
    width_ = width;
    height_ = height;
    hasCursor_ = true;
}

// Derives the DirectInput view afresh on each call: after SetKey(0x1E, true), usage 4 (the A key)
// is held and keys[0x1E] reads 0x80.
bool FakeInput::ReadKeyboard(uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    // Lost focus hides held keys without clearing them, so they read as down again once focus
    // returns.
    if (!focused_) return true;
    for (int code = 0; code < 256; ++code) {
        int usage = ScancodeForDirectInputCode(code);
        // Some mapped scancodes, media keys among them, exceed 255 and would index past usb_.
        if (usage > 0 && usage < 256 && usb_[usage] != 0) keys[code] = 0x80;
    }
    return true;
}

void FakeInput::ReadUsbKeyboard(uint8_t held[256], uint8_t* modifiers) {
    std::memset(held, 0, 256);
    *modifiers = 0;
    if (!focused_) return;
    std::memcpy(held, usb_, 256);
    // Usage 224 gives bit 0 and 231 gives bit 7, so left Shift (225) alone yields 0x02.
    for (int bit = 0; bit < 8; ++bit)
        if (usb_[kFirstModifierUsage + bit] != 0) *modifiers = static_cast<uint8_t>(*modifiers | (1u << bit));
}

void FakeInput::ReadModifiers(bool* control, bool* shift, bool* alt) {
    // The right-hand modifiers follow the four left-hand ones, so each pair lies four apart.
    const uint8_t* m = usb_ + kFirstModifierUsage;
    *control = m[0] != 0 || m[4] != 0;
    *shift = m[1] != 0 || m[5] != 0;
    *alt = m[2] != 0 || m[6] != 0;
}

bool FakeInput::ReadMouse(MouseState* out) {
    *out = mouse_;
    // Only the copy is masked; mouse_ keeps its buttons for when focus returns.
    if (!focused_) std::memset(out->buttons, 0, sizeof out->buttons);
    mouse_.x = mouse_.y = mouse_.wheel = 0; // motion is reported once
    return true;
}

bool FakeInput::ReadCursor(int* x, int* y, int* width, int* height) {
    if (!hasCursor_) return false;
    *x = cursorX_;
    *y = cursorY_;
    *width = width_;
    *height = height_;
    return true;
}

int FakeInput::AttachJoystick(const InputGuidBytes& product, const InputGuidBytes& instance, bool rumble) {
    Device d;
    d.product = product;
    d.instance = instance;
    d.rumble = rumble;
    d.state = RestingJoystick();
    devices_.push_back(d);
    return static_cast<int>(devices_.size() - 1);
}

void FakeInput::SetJoystick(int device, const JoystickState& state) {
    if (device >= 0 && static_cast<size_t>(device) < devices_.size())
        devices_[static_cast<size_t>(device)].state = state;
}

int FakeInput::AttachGamepad(int user) {
    // With all four slots taken, user stays negative and the next check fails the call.
    if (user < 0)
        for (int u = 0; u < 4 && user < 0; ++u)
            if (gamepadDevice_[u] < 0) user = u;
    if (user < 0 || user > 3 || gamepadDevice_[user] >= 0) return -1;
    Device d;
    d.gamepad = true;
    d.user = user;
    d.rumble = true;
    d.state = RestingJoystick();
    devices_.push_back(d);
    gamepadDevice_[user] = static_cast<int>(devices_.size() - 1);
    // A reused slot must not show the state or motor speeds of the pad that held it before.
    pads_[user] = GamepadState{};
    padMotors_[user] = Rumble{};
    return user;
}

void FakeInput::SetGamepad(int user, const GamepadState& state) {
    if (user >= 0 && user < 4) pads_[user] = state;
}

// Marks the entry instead of erasing it: erasing would shift later positions, and with them
// handles already given out and the ids in gamepadDevice_.
void FakeInput::DetachJoystick(int device) {
    if (device >= 0 && static_cast<size_t>(device) < devices_.size())
        devices_[static_cast<size_t>(device)].attached = false;
}

void FakeInput::DetachGamepad(int user) {
    if (user < 0 || user > 3 || gamepadDevice_[user] < 0) return;
    // The device must be detached first, because clearing the slot loses its id.
    DetachJoystick(gamepadDevice_[user]);
    gamepadDevice_[user] = -1;
}

FakeInput::Rumble FakeInput::JoystickRumble(int device) const {
    if (device < 0 || static_cast<size_t>(device) >= devices_.size()) return {};
    return devices_[static_cast<size_t>(device)].motors;
}

FakeInput::Rumble FakeInput::GamepadRumble(int user) const {
    return user >= 0 && user < 4 ? padMotors_[user] : Rumble{};
}

// Maps enumeration index to device id: with devices 0, 1, 2 and device 1 unplugged it gives {0,
// 2}, so index 1 opens handle 2.
std::vector<int> FakeInput::AttachedOrder() const {
    std::vector<int> order;
    for (size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].attached) order.push_back(static_cast<int>(i));
    return order;
}

int FakeInput::CountJoysticks() {
    return static_cast<int>(AttachedOrder().size());
}

bool FakeInput::IsGamepadDevice(int index) {
    std::vector<int> order = AttachedOrder();
    return index >= 0 && static_cast<size_t>(index) < order.size() &&
           devices_[static_cast<size_t>(order[static_cast<size_t>(index)])].gamepad;
}

int FakeInput::OpenJoystick(int index) {
    std::vector<int> order = AttachedOrder();
    if (index < 0 || static_cast<size_t>(index) >= order.size()) return -1;
    return order[static_cast<size_t>(index)];
}

void FakeInput::CloseJoystick(int) {}

bool FakeInput::ReadJoystick(int handle, JoystickState* out) {
    if (handle < 0 || static_cast<size_t>(handle) >= devices_.size() ||
        !devices_[static_cast<size_t>(handle)].attached)
        return false;
    *out = devices_[static_cast<size_t>(handle)].state;
    return true;
}

bool FakeInput::JoystickHasRumble(int handle) {
    return handle >= 0 && static_cast<size_t>(handle) < devices_.size() &&
           devices_[static_cast<size_t>(handle)].rumble;
}

bool FakeInput::RumbleJoystick(int handle, uint16_t left, uint16_t right) {
    // A refused call leaves the last recorded speeds as they were.
    if (failRumble_ || !JoystickHasRumble(handle) || !devices_[static_cast<size_t>(handle)].attached)
        return false;
    devices_[static_cast<size_t>(handle)].motors = Rumble{left, right, left != 0 || right != 0};
    return true;
}

void FakeInput::JoystickGuids(int handle, InputGuidBytes* product, InputGuidBytes* instance) {
    std::memset(product->bytes, 0xFF, 16);
    std::memset(instance->bytes, 0xFF, 16);
    if (handle < 0 || static_cast<size_t>(handle) >= devices_.size()) return;
    *product = devices_[static_cast<size_t>(handle)].product;
    *instance = devices_[static_cast<size_t>(handle)].instance;
}

bool FakeInput::GamepadPresent(int user) {
    return user >= 0 && user < 4 && gamepadDevice_[user] >= 0;
}

bool FakeInput::ReadGamepad(int user, GamepadState* out) {
    if (!GamepadPresent(user)) return false;
    *out = pads_[user];
    return true;
}

bool FakeInput::RumbleGamepad(int user, uint16_t left, uint16_t right) {
    if (failRumble_ || !GamepadPresent(user)) return false;
    // Recorded per user slot, apart from the motors of the pad's entry in devices_, which
    // RumbleJoystick writes.
    padMotors_[user] = Rumble{left, right, left != 0 || right != 0};
    return true;
}

} // namespace host
