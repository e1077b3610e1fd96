/*
 * Keeps the state of the one game window and carries host messages to its current procedure.
 * WindowCreateAndInit makes the window and runs the creation callbacks; SubclassGameWindow then
 * puts GameWndProc in front of ClassWndProc. The pumps take queued messages through Dispatch,
 * which keeps a quit's parameter and hands everything else to g_windowProc, while
 * SendGameWindowMessage calls that procedure directly, past the queue. The state sits in
 * file-level variables, so the client size must be set before the window is created.
 */
#include "orv/GameWindow.h"

#include "fenwold/sysrecords.h"
#include "host/clock.h"
#include "host/debuglog.h"
#include "mainloop.h"
#include "orv/ControllerManager.h"
#include "orv/InputSystem.h"
#include "render/Renderer.h"
#include "soundqueue.h"

#include <SDL.h>

namespace {

GameWindow g_window{0, 0, 0, 0, 0};
DisplayState g_display{1, 960, 720, 0, 1};
int32_t g_instance = 0;
int32_t g_showCommand = 0;
int32_t g_deviceNotification = 0;
WindowProc g_windowProc = ClassWndProc;
WindowProc g_previousProc = nullptr;
int32_t g_exitCode = -1;

constexpr int kExitCallbackSlots = 32;
void (*g_exitCallbacks[kExitCallbackSlots])() = {};

constexpr int64_t kVkReturn = 13;
constexpr int64_t kVkF4 = 115;

// Fills the idle slots of the callback tables, so their loops can call every entry without a null
// test.
void Nothing() {}

// Run in order right after the window exists.
void (*const kCreationCallbacks[8])() = {
    ReadOsVersion,      ClearFrameCallbacks, Nothing, ClockInit,
    ClearExitCallbacks, ScreenSaverOff,      Nothing, ClearControllerFlags,
};

// Run by the quit pump.
void (*const kQuitCallbacks[4])() = {Nothing, Nothing, ScreenSaverOn, Nothing};

// The window system's default handling: closing a window destroys it.
int64_t DefaultWindowProc(const host::Message& message) {
    // The destroy goes through the current procedure, not straight to the class's, so GameWndProc
    // sees it first once it is installed.
    if (message.kind == host::MessageKind::kClose) {
        host::Message destroy;
        destroy.kind = host::MessageKind::kDestroy;
        SendGameWindowMessage(destroy);
    }
    return 0;
}

// Dispatches one taken message; a quit message is not dispatched, its parameter becomes the exit code.
void Dispatch(const host::Message& message) {
    if (message.kind == host::MessageKind::kQuit) {
        g_exitCode = static_cast<int32_t>(message.wParam);
        return;
    }
    g_windowProc(message);
}

void PumpCallback() {
    PumpMessages();
}

} // namespace

GameWindow& GetGameWindow() {
    return g_window;
}

DisplayState& GetDisplayState() {
    return g_display;
}

bool CreateGameWindow(int32_t instance, int32_t showCommand) {
    g_instance = instance;
    g_showCommand = showCommand;
    host::WindowDesc shape;
    shape.title = GetProductName();
    shape.width = g_window.clientWidth;
    shape.height = g_window.clientHeight;
    shape.windowed = g_display.windowed != 0;
    // Starting from the window's own size makes the centred position 0, 0 should the desktop query
    // leave these values alone. A 960 wide window on a 1920 wide desktop gets x = 480.
    int desktopWidth = shape.width;
    int desktopHeight = shape.height;
    host::GetDesktopSize(&desktopWidth, &desktopHeight);
    // Centred; both divisions truncate toward 0 (a window larger than the desktop starts left of it).
    shape.x = (desktopWidth - shape.width) / 2;
    shape.y = (desktopHeight - shape.height) / 2;
    g_window.x = shape.x;
    g_window.y = shape.y;
    std::string error;
    if (!host::CreateWindow(shape, &error)) {
        host::OutputDebugFormat("CreateGameWindow::Failed %s\n", error.c_str());
        return false;
    }
    g_window.handle = SDL_GetWindowID(host::GetSdlWindow());
    // A new window starts with the class procedure alone, so SubclassGameWindow has to be called
    // again after each creation.
    g_windowProc = ClassWndProc;
    g_previousProc = nullptr;
    host::ShowAndRaiseWindow();
    return true;
}

bool WindowCreateAndInit(int32_t instance, int32_t showCommand) {
    if (!CreateGameWindow(instance, showCommand)) return false;
    for (auto callback : kCreationCallbacks)
        callback();
    host::SetCursorVisible(g_display.windowed != 0);
    host::ShowAndRaiseWindow();
    return true;
}

int64_t ClassWndProc(const host::Message& message) {
    switch (message.kind) {
    case host::MessageKind::kDestroy: {
        host::Message quit;
        quit.kind = host::MessageKind::kQuit;
        quit.wParam = 0;
        // Posted, not sent: the quit waits in the queue until a pump takes it, after this call has
        // returned.
        host::PostMessage(quit);
        return DefaultWindowProc(message);
    }
    case host::MessageKind::kKeyDown:
    case host::MessageKind::kSysKeyDown:
        return 1;
    default:
        return DefaultWindowProc(message);
    }
}

void SubclassGameWindow() {
    // A second installation would store GameWndProc as its own predecessor, and the chained call
    // at its end would never stop recursing.
    if (g_windowProc == GameWndProc) return;
    g_previousProc = g_windowProc;
    g_windowProc = GameWndProc;
    RegisterDeviceChange();
}

int32_t RegisterDeviceChange() {
    g_deviceNotification = 1;
    return 1;
}

int64_t GameWndProc(const host::Message& message) {
    // Plain key messages also feed the keyboard's key-event queue.
    if (message.kind == host::MessageKind::kKeyDown || message.kind == host::MessageKind::kKeyUp) {
        const uint32_t id = message.kind == host::MessageKind::kKeyDown ? 0x100u : 0x101u;
        ControllerManager::GetInstance()->GetInputSystem()->HandleMessage(
            nullptr, id, static_cast<uint64_t>(message.wParam), message.lParam);
    }
    switch (message.kind) {
    case host::MessageKind::kDestroy:
        QuitFlag = 1;
        break;
    case host::MessageKind::kClose:
        g_deviceNotification = 0;
        break;
    case host::MessageKind::kActivateApp:
        // Both 1 and 2 count as activation; any other value, such as 0, clears the active flag,
        // mutes the effects and pauses the audio.
        if (message.wParam == 1 || message.wParam == 2) {
            g_display.windowActive = 1;
            RestoreSEChannels();
            AudioResumeAll();
        } else {
            g_display.windowActive = 0;
            MuteSEChannels();
            AudioPauseAll();
        }
        break;
    case host::MessageKind::kKeyDown:
    case host::MessageKind::kSysKeyDown: {
        const bool alt = (message.lParam & host::kAltBit) != 0;
        if (alt && message.wParam == kVkReturn) {
            // Only a request is made here, and without a renderer the keys do nothing.
            if (Renderer* renderer = GetRenderer()) renderer->RequestReset();
        } else if (alt && message.wParam == kVkF4) {
            host::Message destroy;
            destroy.kind = host::MessageKind::kDestroy;
            // Runs this procedure again, nested, before the key message returns: the inner call
            // sets QuitFlag and the class procedure posts the quit. No close message is involved.
            SendGameWindowMessage(destroy);
        }
        return 1;
    }
    case host::MessageKind::kDeviceChange:
        if (message.wParam == 7 || message.wParam == 0x8000 || message.wParam == 0x8004)
            DevicesChangedFlag = 1;
        break;
    case host::MessageKind::kExitSizeMove: {
        int x = 0;
        int y = 0;
        // When the position can't be read, the remembered one stays.
        if (host::GetWindowPosition(&x, &y)) {
            g_window.x = x;
            g_window.y = y;
        }
        break;
    }
    default:
        break;
    }
    // A close shows the whole chain: the class procedure passes it to the default handling, which
    // sends a destroy back into GameWndProc, which sets QuitFlag and chains on to post the quit.
    return g_previousProc != nullptr ? g_previousProc(message) : DefaultWindowProc(message);
}

int64_t SendGameWindowMessage(const host::Message& message) {
    return g_windowProc(message);
}

bool DispatchOneMessage() {
    host::Message message;
    if (!host::PeekMessage(&message)) return false;
    Dispatch(message);
    // True also for a quit message, so a caller learns of the quit from GetExitCode, not from this
    // result.
    return true;
}

int32_t PumpMessages() {
    bool any = false;
    bool quitSeen = false;
    host::Message message;
    // The loop goes on after a quit message, so those queued behind it are still dispatched. With
    // several quits the last parameter wins.
    while (host::PeekMessage(&message)) {
        any = true;
        if (message.kind == host::MessageKind::kQuit) quitSeen = true;
        Dispatch(message);
    }
    if (!any) return 0;
    // 0 doesn't prove that no quit came, since ClassWndProc posts its quit with parameter 0.
    return quitSeen ? g_exitCode : 0;
}

void RegisterPumpCallback() {
    AddFrameCallback(PumpCallback);
    host::ShowAndRaiseWindow();
}

void QuitPump() {
    for (auto callback : kQuitCallbacks)
        callback();
    host::Message quit;
    quit.kind = host::MessageKind::kQuit;
    quit.wParam = 0;
    host::PostMessage(quit);
    host::Message message;
    // Draining through Dispatch records the exit code 0 from the quit just posted. A destroy still
    // waiting posts one more quit, which this same loop also takes.
    while (host::PeekMessage(&message))
        Dispatch(message);
}

void ScreenSaverOff() {
    host::SetScreenSaverEnabled(false);
}

void ScreenSaverOn() {
    host::SetScreenSaverEnabled(true);
}

void ClearExitCallbacks() {
    for (auto& slot : g_exitCallbacks)
        slot = nullptr;
}

int32_t GetExitCode() {
    return g_exitCode;
}
