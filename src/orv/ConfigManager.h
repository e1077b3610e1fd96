// The machine-facing settings read from the XML files beside the program.
#pragma once
#include <array>
#include <cstdint>

// A 16-byte device GUID in the usual layout (Data1 to Data3 little-endian, then eight bytes).
using DeviceGuid = std::array<uint8_t, 16>;

// type: 0 none, 1 axis, 2 rotation axis, 3 trigger, 4 hat, 5 button; index: which one; dir: the axis
// direction (-1/+1) or the hat value that counts as pressed.
struct PadButtonBinding {
    int32_t type;
    int32_t index;
    int32_t dir;
};

// Buttons in this order: START, UP, DOWN, LEFT, RIGHT, A, B, X, Y, LS, RS.
constexpr int kPadButtonCount = 11;

extern const DeviceGuid KeyboardGuid;      // all 0
extern const DeviceGuid XInputProductGuid; // every byte 0x11

// The binding to use for a device and button 0..10: the first user record with that GUID, else the built-in
// binding of the keyboard, the XInput pads or any other device. A button outside 0..10 gets type 0.
const PadButtonBinding& FindPadButton(const DeviceGuid& guid, int button);
