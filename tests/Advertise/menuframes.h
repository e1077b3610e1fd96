// Menu frames as the mode machine runs them, for the menu screens' tests: the pad's newly pressed
// buttons, the pad build, the task passes; and the dialog's answer.
#pragma once

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuroot.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <cstdint>

namespace menuframes {

inline constexpr uint32_t kDecide = 0x4;
inline constexpr uint32_t kCancel = 0x2;
inline constexpr uint32_t kUp = 0x10;
inline constexpr uint32_t kDown = 0x20;
inline constexpr uint32_t kLeft = 0x40;
inline constexpr uint32_t kRight = 0x80;

// One menu frame with these buttons newly pressed on pad 1.
inline void Frame(uint32_t pressed = 0) {
    PortPads[0].pressed = pressed;
    PortPads[0].held = pressed;
    UpdatePadInput();
    EnableControl();
    TaskExecAll();
    TaskDisplayAll();
    PortPads[0].pressed = 0;
    PortPads[0].held = 0;
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

// Frames until the dialog is active (open and taking buttons), at most 40.
inline void UntilDialogActive() {
    for (int i = 0; i < 40 && (GetDialogRecord() == nullptr || GetDialogRecord()->state != kDialogActive);
         ++i)
        Frame();
}

// Frames until the dialog has answered, at most 100, and one more for the screen to take the answer.
inline void UntilAnswered() {
    for (int i = 0; i < 100 && (GetDialogResult() & 0x80) != 0; ++i)
        Frame();
    Frame();
}

// Builds the menus of a start kind and switches to screen n, running until it is fully shown.
inline bool EnterScreen(int32_t kind, int32_t screen) {
    if (CreateMenuRoot(kind) == nullptr) return false;
    Frame();
    if (GetMenuRoot()->currentScreen != screen) MenuRequestScreen(screen);
    Frames(22); // the switch and the fade-in
    for (int i = 0; i < 40 && GetMenuRoot()->activeScreen != screen; ++i)
        Frame();
    return GetMenuRoot()->activeScreen == screen;
}

// True when sound effect `id` is queued (a cleared queue keeps the ids of its free entries).
inline bool Played(int32_t id) {
    for (int32_t i = 0; i < 20; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

} // namespace menuframes
