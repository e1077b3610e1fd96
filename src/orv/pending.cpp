// Temporary bodies for calls into platform modules not built yet (see DESIGN.md).
#include "orv/ConfigManager.h"

const DeviceGuid KeyboardGuid{};
const DeviceGuid XInputProductGuid{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                   0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};

// Until the settings files are read, every device gets the built-in bindings of its kind.
const PadButtonBinding& FindPadButton(const DeviceGuid& guid, int button) {
    static constexpr PadButtonBinding kNone{0, 0, 0};
    static constexpr PadButtonBinding kKeyboard[11] = {{5, 28, 0}, {5, 200, 0}, {5, 208, 0}, {5, 203, 0},
                                                       {5, 205, 0}, {5, 31, 0}, {5, 32, 0}, {5, 30, 0},
                                                       {5, 17, 0}, {5, 16, 0}, {5, 18, 0}};
    static constexpr PadButtonBinding kXInput[11] = {{5, 4, 0}, {1, 1, -1}, {1, 1, 1}, {1, 0, -1},
                                                     {1, 0, 1}, {5, 0, 0},  {5, 1, 0}, {5, 2, 0},
                                                     {5, 3, 0}, {5, 9, 0},  {5, 8, 0}};
    static constexpr PadButtonBinding kGeneric[11] = {{5, 9, 0}, {1, 1, -1}, {1, 1, 1}, {1, 0, -1},
                                                      {1, 0, 1}, {5, 2, 0},  {5, 3, 0}, {5, 0, 0},
                                                      {5, 1, 0}, {5, 6, 0},  {5, 4, 0}};
    if (button < 0 || button >= kPadButtonCount) return kNone;
    if (guid == KeyboardGuid) return kKeyboard[button];
    if (guid == XInputProductGuid) return kXInput[button];
    return kGeneric[button];
}
