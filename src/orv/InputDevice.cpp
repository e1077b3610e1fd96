/*
 * Turns raw readings from the host back end into button edges, axis values, stick vectors and
 * rumble for keyboards, mice and pads. Each device holds two state buffers: a successful Open
 * fills both with the same reading, so nothing counts as just pressed, and Update swaps the two
 * indices and reads into the new current one. Edge queries compare the buffers, so their answers
 * last until the next Update. Pads look their binding up in the configuration at each query, so
 * raw state is stored and a changed mapping needs no re-read here. Key events take a separate
 * path, from window messages into a queue that Update ages.
 */
#include "orv/InputDevice.h"

#include "orv/ConfigManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

MouseBase NullMouse(0xFFFFFFFFu);
KeyboardBase NullKeyboard(0xFFFFFFFFu);
PadDevice NullPad(0xFFFFFFFFu);
InputDevice NullDevice(0xFFFFFFFFu);

const DeviceGuid NoDeviceGuid{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

// The stick dead zone of every pad and the trigger dead zone of XInput-class pads.
constexpr float kStickDeadZone = 0.24f;
// Applied to raw / 255: a trigger at 25 (0.098) reads 0, at 26 (0.102) about 0.002. The digital
// reads do not use it; there a trigger is down from raw 1.
constexpr float kTriggerDeadZone = 0.1f;
// XInput's published thumb-stick dead zones, which the digital reads use as thresholds.
constexpr int kLeftThumbThreshold = 7849;
constexpr int kRightThumbThreshold = 8689;

// Each pair is {virtual-key code, key number}. The table is filled with -1 first because 0 is a
// real key number: code 27 (Escape) maps to 0, code 65 (A) to 29. Codes index the table unchecked,
// so they must stay within 0..255.
constexpr std::array<int16_t, 256> MakeKeyNumbers() {
    std::array<int16_t, 256> t{};
    for (int16_t& v : t)
        v = -1;
    constexpr int16_t pairs[][2] = {
        {8, 13},    {9, 14},    {13, 27},   {19, 118},  {20, 57},   {21, 89},   {27, 0},    {28, 91},
        {29, 92},   {32, 56},   {33, 121},  {34, 126},  {35, 124},  {36, 119},  {37, 122},  {38, 120},
        {39, 123},  {40, 125},  {45, 127},  {46, 128},  {48, 10},   {49, 1},    {50, 2},    {51, 3},
        {52, 4},    {53, 5},    {54, 6},    {55, 7},    {56, 8},    {57, 9},    {65, 29},   {66, 47},
        {67, 45},   {68, 31},   {69, 17},   {70, 32},   {71, 33},   {72, 34},   {73, 22},   {74, 35},
        {75, 36},   {76, 37},   {77, 49},   {78, 48},   {79, 23},   {80, 24},   {81, 15},   {82, 18},
        {83, 30},   {84, 19},   {85, 21},   {86, 46},   {87, 16},   {88, 44},   {89, 20},   {90, 43},
        {91, 129},  {92, 130},  {93, 131},  {95, 133},  {96, 81},   {97, 78},   {98, 79},   {99, 80},
        {100, 74},  {101, 75},  {102, 76},  {103, 70},  {104, 71},  {105, 72},  {106, 54},  {107, 77},
        {108, 105}, {109, 73},  {110, 82},  {111, 115}, {112, 58},  {113, 59},  {114, 60},  {115, 61},
        {116, 62},  {117, 63},  {118, 64},  {119, 65},  {120, 66},  {121, 67},  {122, 84},  {123, 85},
        {124, 86},  {125, 87},  {126, 88},  {144, 68},  {145, 69},  {160, 41},  {161, 53},  {162, 28},
        {163, 106}, {164, 55},  {165, 117}, {166, 140}, {167, 139}, {168, 137}, {169, 138}, {170, 135},
        {171, 136}, {172, 113}, {173, 107}, {174, 111}, {175, 112}, {176, 104}, {178, 110}, {179, 109},
        {180, 142}, {181, 143}, {186, 38},  {187, 12},  {188, 50},  {189, 11},  {190, 51},  {191, 52},
        {192, 40},  {219, 25},  {220, 42},  {221, 26},  {222, 39},  {226, 83},
    };
    for (const auto& p : pairs)
        t[static_cast<size_t>(p[0])] = p[1];
    return t;
}

} // namespace

const std::array<int16_t, 256> VirtualKeyToKeyNumber = MakeKeyNumbers();

// Subtracts the dead zone and stretches what is left, so the value leaves 0 without a jump. With
// dz = 0.24, v = 0.62 gives 0.38 / 0.76 = 0.5 and -0.62 gives -0.5. A v of exactly 0 takes the
// second return and yields 0 for any positive dz. dz must be below 1, or the divisor is 0 or
// negative.
float ApplyAxisDeadZone(float v, float dz) {
    if (v > 0.0f) return v < dz ? 0.0f : (v - dz) / (1.0f - dz);
    return v > -dz ? 0.0f : (v + dz) / (1.0f - dz);
}

void ApplyRadialDeadZone(float v[2], float dz) {
    float len = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    // For a positive dz this also catches the zero vector, which would otherwise be divided by its
    // length of 0 below.
    if (dz > len) {
        v[0] = v[1] = 0.0f;
        return;
    }
    for (int i = 0; i < 2; ++i)
        v[i] = (v[i] - dz * v[i] / len) / (1.0f - dz);
}

// Only the user index tells these pads apart: index 2 gives six 0 bytes, two of 0x11 and eight of
// 0x22. The value depends on the slot and not on the hardware, so another pad in the same slot
// gets the same DeviceGuid.
DeviceGuid XInputInstanceGuid(uint32_t userIndex) {
    DeviceGuid g{};
    g[6] = 0x11; // Data3 = 0x1111
    g[7] = 0x11;
    uint8_t fill = userIndex >= 1 && userIndex <= 3 ? static_cast<uint8_t>(0x11 * userIndex) : 0;
    for (int i = 8; i < 16; ++i)
        g[i] = fill;
    return g;
}

// ---------------------------------------------------------------------------------------------------
// Keyboard

KeyboardDevice::KeyboardDevice(uint32_t listIndex, host::InputBackend* backend)
    : KeyboardBase(listIndex), backend_(backend) {}

void KeyboardDevice::Open() {
    connected_ = 1;
    opened_ = true;
    previous_ = 1;
    current_ = 0;
    std::memset(state_[current_], 0, 256);
    // Update leaves connected_ alone, so after a failed read here the key queries answer false
    // until another Open succeeds.
    if (!backend_->ReadKeyboard(state_[current_])) {
        connected_ = 0;
        return;
    }
    // Equal buffers keep a key that is already held at opening from counting as pressed.
    std::memcpy(state_[previous_], state_[current_], 256);
}

// Only stops the polling in Update; connected_ and both buffers keep their last values.
void KeyboardDevice::Close() {
    opened_ = false;
}

void KeyboardDevice::Update() {
    // Runs before the opened_ test, so queued events expire on a closed keyboard too.
    AgeKeyEvents();
    if (!opened_) return;
    std::swap(previous_, current_);
    // A failed read repeats the last state, so held keys stay held and no false release appears.
    if (!backend_->ReadKeyboard(state_[current_])) std::memcpy(state_[current_], state_[previous_], 256);
}

// The high bit of a key's byte marks it down. A key outside 0..255 is down in neither buffer, so
// it yields no press and no release.
bool KeyboardDevice::Down(int buffer, int key) const {
    return key >= 0 && key <= 255 && (state_[buffer][key] & 0x80) != 0;
}

bool KeyboardDevice::WasPressed(int key) {
    return connected_ && Down(current_, key) && !Down(previous_, key);
}
bool KeyboardDevice::WasReleased(int key) {
    return connected_ && !Down(current_, key) && Down(previous_, key);
}
bool KeyboardDevice::IsHeld(int key) {
    return connected_ && Down(current_, key) && Down(previous_, key);
}
bool KeyboardDevice::IsDown(int key) {
    return connected_ && Down(current_, key);
}

void KeyboardDevice::QueueKeyMessage(uint32_t message, uint32_t virtualKey, int64_t lParam) {
    // The bound on virtualKey also protects the table lookup below, which does not check its
    // index.
    if ((message != 0x100 && message != 0x101) || virtualKey > 255) return;
    bool control = false, shift = false, alt = false;
    // The modifiers are read when the message is queued, not when the event is popped, so an event
    // keeps the Alt, Control and Shift state of that moment.
    backend_->ReadModifiers(&control, &shift, &alt);
    int32_t flags;
    if (message == 0x100)
        flags = (lParam & (int64_t{1} << 30)) != 0 ? 5 : 1;
    else
        flags = 2;
    // The base flag is at most 5, so adding 8, 0x10 and 0x20 sets separate bits: a repeated key
    // with Shift held gives 5 + 0x20 = 0x25.
    if (alt) flags += 8;
    if (control) flags += 0x10;
    if (shift) flags += 0x20;
    KeyEventQueue& q = queue_;
    // head == tail means empty, so one slot stays free and the queue holds at most 31 events. With
    // head 0 and tail 31, head moves to 1, the new entry goes into slot 31 and tail wraps to 0.
    if ((q.tail + 1) % 32 == q.head) q.head = (q.head + 1) % 32; // full: the oldest entry goes
    // A code without a key number is queued as well, with key -1.
    q.entries[q.tail] = KeyEvent{VirtualKeyToKeyNumber[virtualKey], flags};
    // Counted down once per Update: the event can be popped until the fourth Update after it was
    // queued, which drops it.
    q.life[q.tail] = 4;
    q.tail = (q.tail + 1) % 32;
}

// Entries start with the same life and are appended in order, so those that run out are the ones
// nearest head. Counting them first and then advancing head by that count therefore drops exactly
// the expired ones.
void KeyboardDevice::AgeKeyEvents() {
    KeyEventQueue& q = queue_;
    int expired = 0;
    for (int i = q.head; i != q.tail; i = (i + 1) % 32)
        if (--q.life[i] < 1) ++expired;
    for (; expired > 0 && q.head != q.tail; --expired)
        q.head = (q.head + 1) % 32;
}

// Leaves *out untouched when the queue is empty. Callers can loop until false to drain it.
bool KeyboardDevice::PopKeyEvent(KeyEvent* out) {
    KeyEventQueue& q = queue_;
    if (q.head == q.tail) return false;
    *out = q.entries[q.head];
    q.head = (q.head + 1) % 32;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Mouse

MouseDevice::MouseDevice(uint32_t listIndex, host::InputBackend* backend)
    : MouseBase(listIndex), backend_(backend) {}

void MouseDevice::Open() {
    connected_ = 1;
    opened_ = true;
    previous_ = 1;
    current_ = 0;
    // Clears motion and wheel as well as buttons, so nothing from an earlier opening is left if
    // the read below fails.
    state_[0] = state_[1] = host::MouseState{};
    if (!backend_->ReadMouse(&state_[current_])) {
        connected_ = 0;
        return;
    }
    state_[previous_] = state_[current_];
}

void MouseDevice::Close() {
    opened_ = false;
}

void MouseDevice::Update() {
    if (!opened_) return;
    std::swap(previous_, current_);
    if (!backend_->ReadMouse(&state_[current_])) state_[current_] = state_[previous_];
}

// Buttons outside 0..3 are down in neither buffer, so they give no edges either.
bool MouseDevice::Down(int buffer, int button) const {
    return button >= 0 && button <= 3 && (state_[buffer].buttons[button] & 0x80) != 0;
}

bool MouseDevice::WasPressed(int b) {
    return connected_ && Down(current_, b) && !Down(previous_, b);
}
bool MouseDevice::WasReleased(int b) {
    return connected_ && !Down(current_, b) && Down(previous_, b);
}
bool MouseDevice::IsHeld(int b) {
    return connected_ && Down(current_, b) && Down(previous_, b);
}
bool MouseDevice::IsDown(int b) {
    return connected_ && Down(current_, b);
}
// The motion getters return what the current buffer holds and, unlike the button queries, do not
// test connected_.
int32_t MouseDevice::GetDeltaX() {
    return state_[current_].x;
}
int32_t MouseDevice::GetDeltaY() {
    return state_[current_].y;
}
int32_t MouseDevice::GetWheel() {
    return state_[current_].wheel;
}

void MouseDevice::GetCursorPixels(int32_t* x, int32_t* y) {
    int cx, cy, w, h;
    if (!backend_->ReadCursor(&cx, &cy, &w, &h)) return;
    *x = cx;
    *y = cy;
}

// A cursor at x = 320 in a client area 640 wide gives 0.5. Nothing is clamped here, so a position
// outside the client area comes out below 0 or above 1.
void MouseDevice::GetCursorRelative(float* x, float* y) {
    int cx, cy, w, h;
    // The size test avoids dividing by 0 when the client area is empty; that case gets the same
    // marker value as a missing window.
    if (!backend_->ReadCursor(&cx, &cy, &w, &h) || w <= 0 || h <= 0) {
        *x = *y = -1e10f;
        return;
    }
    *x = static_cast<float>(cx) / static_cast<float>(w);
    *y = static_cast<float>(cy) / static_cast<float>(h);
}

// ---------------------------------------------------------------------------------------------------
// XInput-class pad

XInputPad::XInputPad(uint32_t listIndex, uint32_t userIndex, host::InputBackend* backend)
    : PadDevice(listIndex), backend_(backend), userIndex_(userIndex) {}

void XInputPad::Open() {
    int user = static_cast<int>(userIndex_);
    connected_ = backend_->GamepadPresent(user) ? 1 : 0;
    state_[current_] = host::GamepadState{};
    // A pad that is present but cannot be read starts neutral and still counts as connected.
    if (connected_ && !backend_->ReadGamepad(user, &state_[current_]))
        state_[current_] = host::GamepadState{};
    state_[previous_] = state_[current_];
    // Resets the stored speeds without sending them, so a later Vibrate with -1 keeps 0 for that
    // motor.
    leftSpeed_ = rightSpeed_ = 0;
}

void XInputPad::Update() {
    int user = static_cast<int>(userIndex_);
    // Presence is asked again on each update, so a pad can drop out and return without a new Open.
    // While it is absent the buffers stand still, and the first reading after its return is
    // compared with the last one before the loss.
    connected_ = backend_->GamepadPresent(user) ? 1 : 0;
    if (!connected_) return;
    std::swap(previous_, current_);
    if (!backend_->ReadGamepad(user, &state_[current_])) state_[current_] = state_[previous_];
}

// Decides whether the bound input is active in the given buffer. The lookup uses the one XInput
// product DeviceGuid, so these pads share a mapping. Types 1 and 2 are stick axes, 3 the triggers,
// 4 the D-pad and 5 the buttons; an unknown type or index is not down.
bool XInputPad::IsXInputMappedDown(int button, int buffer) const {
    const host::GamepadState& s = state_[buffer];
    PadButtonBinding b = FindPadButton(XInputProductGuid, button);
    switch (b.type) {
    case 1:
        // dir picks the side of the axis: with dir 1, leftX must exceed 7849, so 7850 is down and
        // -20000 is not.
        if (b.index == 0)
            return b.dir == 1 ? s.leftX > kLeftThumbThreshold : b.dir == -1 && s.leftX < -kLeftThumbThreshold;
        // XInput's up-down sense is the reverse of the one the mapping is written in.
        if (b.index == 1)
            return b.dir == -1 ? s.leftY > kLeftThumbThreshold : b.dir == 1 && s.leftY < -kLeftThumbThreshold;
        if (b.index == 2)
            return b.dir == 1 ? s.rightX > kRightThumbThreshold
                              : b.dir == -1 && s.rightX < -kRightThumbThreshold;
        return false;
    case 2:
        // The right stick is split over two types: its X axis is type 1 index 2, its Y axis type 2
        // index 2.
        if (b.index == 2)
            return b.dir == -1 ? s.rightY > kRightThumbThreshold
                               : b.dir == 1 && s.rightY < -kRightThumbThreshold;
        return false;
    case 3:
        if (b.index == 0) return s.leftTrigger > 0;
        if (b.index == 1) return s.rightTrigger > 0;
        return false;
    case 4:
        // For the D-pad dir is an angle in hundredths of a degree, clockwise from up. A diagonal
        // sets two of the pad's bits, so both neighbouring directions are down at once.
        switch (b.dir) {
        case 0:
            return (s.buttons & host::kPadDpadUp) != 0;
        case 9000:
            return (s.buttons & host::kPadDpadRight) != 0;
        case 18000:
            return (s.buttons & host::kPadDpadDown) != 0;
        case 27000:
            return (s.buttons & host::kPadDpadLeft) != 0;
        default:
            return false;
        }
    case 5: {
        // A binding's index selects from this order (0 is A, 4 is Start), so reordering the table
        // would change what existing mappings press.
        static constexpr uint16_t kBits[10] = {host::kPadA,
                                               host::kPadB,
                                               host::kPadX,
                                               host::kPadY,
                                               host::kPadStart,
                                               host::kPadBack,
                                               host::kPadLeftThumb,
                                               host::kPadRightThumb,
                                               host::kPadLeftShoulder,
                                               host::kPadRightShoulder};
        return b.index >= 0 && b.index < 10 && (s.buttons & kBits[b.index]) != 0;
    }
    default:
        return false;
    }
}

// Returns the bound input's strength from 0 to 1, whichever way the axis points.
float XInputPad::ReadXInputMapped(int button) const {
    const host::GamepadState& s = state_[current_];
    PadButtonBinding b = FindPadButton(XInputProductGuid, button);
    float v = 0.0f;
    if (b.type == 1 || b.type == 2) {
        // Must come before the sign is dropped at the end: otherwise pushing a stick right would
        // also give a value to the button bound to left. It also rules out indices that the choice
        // of raw below does not tell apart.
        if (!IsXInputMappedDown(button, current_)) return 0.0f;
        int raw = 0;
        if (b.type == 1)
            raw = b.index == 0 ? s.leftX : b.index == 1 ? s.leftY : s.rightX;
        else
            raw = s.rightY;
        // The digital threshold and this dead zone differ slightly. The right stick's first
        // accepted value, 8690, is 0.265 of full scale and reads as about 0.033.
        v = ApplyAxisDeadZone(static_cast<float>(raw) / 32768.0f, kStickDeadZone);
    } else if (b.type == 3) {
        int raw = b.index == 0 ? s.leftTrigger : b.index == 1 ? s.rightTrigger : 0;
        v = ApplyAxisDeadZone(static_cast<float>(raw) / 255.0f, kTriggerDeadZone);
    } else if (b.type == 4 || b.type == 5) {
        v = IsXInputMappedDown(button, current_) ? 1.0f : 0.0f;
    }
    return std::fabs(v);
}

bool XInputPad::WasPressed(int n) {
    return connected_ && IsXInputMappedDown(n, current_) && !IsXInputMappedDown(n, previous_);
}
bool XInputPad::WasReleased(int n) {
    return connected_ && !IsXInputMappedDown(n, current_) && IsXInputMappedDown(n, previous_);
}
bool XInputPad::IsHeld(int n) {
    return connected_ && IsXInputMappedDown(n, current_) && IsXInputMappedDown(n, previous_);
}
bool XInputPad::IsDown(int n) {
    return connected_ && IsXInputMappedDown(n, current_);
}
float XInputPad::GetAxis(int n) {
    return connected_ ? ReadXInputMapped(n) : 0.0f;
}

// Reads the sticks directly, without the bindings. Y keeps XInput's sense, positive for up. Any
// other `which` leaves (0, 0), which the dead zone returns unchanged.
void XInputPad::GetStick(float out[2], int which) {
    out[0] = out[1] = 0.0f;
    if (!connected_) return;
    const host::GamepadState& s = state_[current_];
    if (which == kLeftStick) {
        out[0] = s.leftX / 32768.0f;
        out[1] = s.leftY / 32768.0f;
    } else if (which == kRightStick) {
        out[0] = s.rightX / 32768.0f;
        out[1] = s.rightY / 32768.0f;
    }
    ApplyRadialDeadZone(out, kStickDeadZone);
}

bool XInputPad::SendMotors() {
    return backend_->RumbleGamepad(static_cast<int>(userIndex_), leftSpeed_, rightSpeed_);
}

bool XInputPad::Vibrate(int32_t left, int32_t right) {
    // Doubles 0..32767 to the motors' 16-bit range: 20000 gives 40000 and 32767 gives 65534. Small
    // negative values other than the -1 handled below become 0.
    auto speed = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v * 2, 0, 65535)); };
    if (left != -1) leftSpeed_ = speed(left);
    if (right != -1) rightSpeed_ = speed(right);
    // Set whatever the send returns, so a later StopVibration still sends its zero speeds after a
    // failed start.
    vibrating_ = 1;
    return SendMotors();
}

// Returns false without sending when no Vibrate has been made since the last stop.
bool XInputPad::StopVibration() {
    if (!vibrating_) return false;
    leftSpeed_ = rightSpeed_ = 0;
    vibrating_ = 0;
    return SendMotors();
}

void XInputPad::GetProductGuid(DeviceGuid* out) {
    *out = XInputProductGuid;
}
void XInputPad::GetInstanceGuid(DeviceGuid* out) {
    *out = XInputInstanceGuid(userIndex_);
}
bool XInputPad::IsSelectDown() {
    return connected_ && (state_[current_].buttons & host::kPadBack) != 0;
}

// ---------------------------------------------------------------------------------------------------
// Generic pad

DirectInputPad::DirectInputPad(uint32_t listIndex, int joystick, host::InputBackend* backend)
    : PadDevice(listIndex), backend_(backend), joystick_(joystick) {}

void DirectInputPad::ResetState(host::JoystickState* s) const {
    *s = host::JoystickState{};
    // A hat value of 0 is the angle for up, so a merely zeroed state would read as UP held.
    for (uint32_t& h : s->hat)
        h = host::kHatCentred;
    // The middle of the 0..65535 axis range, one step from the 32767 that the axis reads subtract
    // and so well inside the dead zone.
    s->x = s->y = 32768;
}

void DirectInputPad::Open() {
    connected_ = 1;
    previous_ = 1;
    current_ = 0;
    // Rumble motors stand for the two force-feedback axes (X drives the left motor, Y the right one).
    forceFeedbackAxes_ = 0;
    if (backend_->JoystickHasRumble(joystick_)) {
        forceFeedbackAxes_ = 2;
        effects_[0] = Effect{true, 0, false};
        effects_[1] = Effect{true, 0, false};
    }
    std::memset(product_.data(), 0xFF, 16);
    std::memset(instance_.data(), 0xFF, 16);
    host::InputGuidBytes product, instance;
    // The product DeviceGuid keys the lookup of every binding, so it has to be in place before
    // buttons are queried.
    backend_->JoystickGuids(joystick_, &product, &instance);
    std::memcpy(product_.data(), product.bytes, 16);
    std::memcpy(instance_.data(), instance.bytes, 16);
    state_[previous_] = host::JoystickState{};
    ResetState(&state_[current_]);
    // Resets again after a failed read, so that anything the call may have written does not stay
    // in the state.
    if (connected_ && !backend_->ReadJoystick(joystick_, &state_[current_])) ResetState(&state_[current_]);
    state_[previous_] = state_[current_];
}

// The handle is set only by the constructor, so a closed pad cannot be opened again and needs a
// new object. The destructor does not close it, so Close has to be called before the object goes.
void DirectInputPad::Close() {
    backend_->CloseJoystick(joystick_);
    joystick_ = -1;
}

void DirectInputPad::Update() {
    std::swap(previous_, current_);
    // A failed read makes the pad neutral instead of repeating the last state, so a held button
    // reports a release on that update.
    if (!backend_->ReadJoystick(joystick_, &state_[current_])) ResetState(&state_[current_]);
}

// Type 1 selects x, y, z and type 2 rx, ry, rz. Neither argument is checked here; callers must
// first make sure that type is 1 or 2 and index 0..2.
int32_t DirectInputPad::AxisValue(const host::JoystickState& s, int type, int index) const {
    const int32_t values[2][3] = {{s.x, s.y, s.z}, {s.rx, s.ry, s.rz}};
    return values[type - 1][index];
}

float DirectInputPad::GetAxisIn(int button, int buffer) {
    const host::JoystickState& s = state_[buffer];
    PadButtonBinding b = FindPadButton(product_, button);
    if (b.type == 1 || b.type == 2) {
        if (b.index < 0 || b.index > 2) return 0.0f;
        int32_t raw = AxisValue(s, b.type, b.index);
        // Only the side named by dir counts, and 32767 itself belongs to neither side. With dir 1,
        // raw 49151 gives 16384 / 32768 = 0.5, then 0.26 / 0.76 = 0.342.
        if (!(b.dir == 1 && raw > 32767) && !(b.dir == -1 && raw < 32767)) return 0.0f;
        float v = std::fabs(static_cast<float>(raw - 32767) / 32768.0f);
        return v <= kStickDeadZone ? 0.0f : (v - kStickDeadZone) / (1.0f - kStickDeadZone);
    }
    // The hat must equal the bound angle exactly: a reading of 4500 matches neither 0 nor 9000.
    if (b.type == 4)
        return b.index >= 0 && b.index < 4 && s.hat[b.index] == static_cast<uint32_t>(b.dir) ? 1.0f : 0.0f;
    if (b.type == 5) return b.index >= 0 && b.index < 32 && (s.button[b.index] & 0x80) != 0 ? 1.0f : 0.0f;
    return 0.0f;
}

bool DirectInputPad::IsDownIn(int button, int buffer) {
    const host::JoystickState& s = state_[buffer];
    PadButtonBinding b = FindPadButton(product_, button);
    if (b.type == 1 || b.type == 2) {
        if (b.index < 0 || b.index > 2) return false;
        // The dead zone serves as the digital threshold, so an axis is down exactly when GetAxisIn
        // gives more than 0. To the positive side that starts at raw 40632, 7865 above the centre.
        float v = ApplyAxisDeadZone(static_cast<float>(AxisValue(s, b.type, b.index) - 32767) / 32768.0f,
                                    kStickDeadZone);
        return b.dir == 1 ? v > 0.0f : b.dir == -1 && v < 0.0f;
    }
    if (b.type == 4) return b.index >= 0 && b.index < 4 && s.hat[b.index] == static_cast<uint32_t>(b.dir);
    if (b.type == 5) return b.index >= 0 && b.index < 32 && (s.button[b.index] & 0x80) != 0;
    return false;
}

void DirectInputPad::GetStickIn(float out[2], int which, int buffer) {
    // The sticks read button numbers past the configured eleven, so they rest at (0, 0).
    int first = which == kLeftStick ? 38 : which == kRightStick ? 40 : -1;
    out[0] = first < 0 ? 0.0f : GetAxisIn(first, buffer);
    out[1] = first < 0 ? 0.0f : GetAxisIn(first + 1, buffer);
}

bool DirectInputPad::WasPressed(int n) {
    return connected_ && IsDownIn(n, current_) && !IsDownIn(n, previous_);
}
bool DirectInputPad::WasReleased(int n) {
    return connected_ && !IsDownIn(n, current_) && IsDownIn(n, previous_);
}
bool DirectInputPad::IsHeld(int n) {
    return connected_ && IsDownIn(n, current_) && IsDownIn(n, previous_);
}
bool DirectInputPad::IsDown(int n) {
    return connected_ && IsDownIn(n, current_);
}
float DirectInputPad::GetAxis(int n) {
    return GetAxisIn(n, current_);
}
void DirectInputPad::GetStick(float out[2], int which) {
    GetStickIn(out, which, current_);
}

bool DirectInputPad::SendEffects() {
    // Effect magnitudes run 0..10000; the motors take 0..65535.
    auto speed = [](const Effect& e) {
        // Computed in 64 bits because a stored magnitude may reach 65535, and its product with
        // 65535 does not fit 32. A magnitude of 5000 gives 32767, and anything above 10000 is
        // capped at 65535. An effect that is not started sends 0 whatever its magnitude.
        return static_cast<uint16_t>(
            e.exists && e.started ? std::min<int64_t>(int64_t{e.magnitude} * 65535 / 10000, 65535) : 0);
    };
    return backend_->RumbleJoystick(joystick_, speed(effects_[0]), speed(effects_[1]));
}

bool DirectInputPad::Vibrate(int32_t left, int32_t right) {
    if (forceFeedbackAxes_ == 0 || (!effects_[0].exists && !effects_[1].exists)) return false;
    const int32_t values[2] = {left, right};
    for (int i = 0; i < 2; ++i) {
        // A motor passed as -1 keeps its magnitude and its started flag, so one that is stopped
        // stays silent.
        if (values[i] == -1 || !effects_[i].exists) continue;
        // Scales 0..32767 to 0..10000: 16384 gives 5000. Negative values other than -1 become 0.
        effects_[i].magnitude = std::clamp(static_cast<int32_t>(values[i] / 32767.0 * 10000.0), 0, 65535);
        effects_[i].started = true;
    }
    if (!SendEffects()) return false;
    vibrating_ = 1;
    return true;
}

bool DirectInputPad::StopVibration() {
    if (forceFeedbackAxes_ == 0 || (!effects_[0].exists && !effects_[1].exists) || !vibrating_) return false;
    // The magnitudes stay stored; clearing the started flags alone makes both speeds 0.
    effects_[0].started = effects_[1].started = false;
    // vibrating_ is cleared only after a successful send, so after a failure the next call tries
    // again.
    if (!SendEffects()) return false;
    vibrating_ = 0;
    return true;
}

void DirectInputPad::GetProductGuid(DeviceGuid* out) {
    *out = product_;
}
void DirectInputPad::GetInstanceGuid(DeviceGuid* out) {
    *out = instance_;
}

// Generic pads put Select on button 8 (Start on 9, as the built-in mapping has it).
bool DirectInputPad::IsSelectDown() {
    return connected_ && (state_[current_].button[8] & 0x80) != 0;
}
