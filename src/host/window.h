// The game window and its event queue over SDL2.
//
// SDL events are turned into the few window messages the game's window procedure understands
// (close, activation, keys with the Alt bit, device change, end of a move); a message posted by the
// game (the quit message) is queued ahead of SDL's events. Everything here runs on the game thread.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;

namespace host {

enum class MessageKind : uint8_t {
    kNone,
    kClose,       // the window's close button or the desktop's quit request
    kDestroy,     // the window is going away (sent by the default handling of Close)
    kQuit,        // the posted quit message; wParam is the exit code
    kActivateApp, // wParam 1: the application became active, 0: it lost activation
    kKeyDown,     // wParam virtual key, lParam bit 29 when Alt is held, bit 30 when repeated
    kSysKeyDown,  // as KeyDown, for keys pressed while Alt is held
    kKeyUp,
    kSysKeyUp,
    kDeviceChange, // wParam 0x8000 arrival, 0x8004 removal
    kExitSizeMove, // the window was moved
    kOther,        // any other event: taken from the queue, handled by nobody
};

struct Message {
    MessageKind kind = MessageKind::kNone;
    int64_t wParam = 0;
    int64_t lParam = 0;
};

constexpr int64_t kAltBit = int64_t{1} << 29;
constexpr int64_t kRepeatBit = int64_t{1} << 30;

struct WindowDesc {
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool windowed = false; // false: borderless window of the screen's size; true: decorated, fixed size
};

// Starts SDL's video and creates the window with an OpenGL drawable. Where the video driver is a
// headless one that cannot give OpenGL (SDL's dummy driver) the window is made without it. Returns
// false with a reason in `error` when no window could be made.
bool CreateWindow(const WindowDesc& shape, std::string* error);

// The SDL window (null before CreateWindow or after it failed). The graphics layer binds its context to it.
SDL_Window* GetSdlWindow();

// True when the window was made with an OpenGL drawable.
bool WindowHasOpenGL();

// True when SDL runs a headless video driver ("offscreen" or "dummy"), as in tests and CI.
bool IsHeadlessVideo();

// Desktop size of the first display; false when SDL cannot tell.
bool GetDesktopSize(int* width, int* height);

// Shows the window and brings it to the front.
void ShowAndRaiseWindow();

// Cursor shown (true) or hidden over the window.
void SetCursorVisible(bool visible);

// The desktop's screen saver allowed (true) or held off (false).
void SetScreenSaverEnabled(bool enabled);

// The window's top-left position; false when there is no window.
bool GetWindowPosition(int* x, int* y);

// Takes the next message: posted ones first, then SDL's events. False when nothing is waiting.
bool PeekMessage(Message* out);

// Queues a message behind those already posted (PostQuitMessage posts Quit).
void PostMessage(const Message& message);

// No text-input composition while the game runs.
void StopTextInput();

// Hides the window and drops the posted messages at the end of the run; SDL itself is left to the
// process end.
void DestroyWindow();

} // namespace host
