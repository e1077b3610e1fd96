#include "host/window.h"

#include "host/automation.h"
#include "host/input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace host {
namespace {

SDL_Window* g_window = nullptr;
bool g_hasOpenGL = false;
bool g_videoStarted = false;
bool g_appActive = true;
std::deque<Message> g_posted;

bool StartVideo(std::string* error) {
    if (g_videoStarted) return true;
    // The game installs its own SIGINT/SIGTERM handling (the quit flag), so SDL must not.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) *error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    g_videoStarted = true;
    return true;
}

// The program's icon, drawn in code: a dark tile with a light diamond.
void SetBuiltInIcon(SDL_Window* window) {
    constexpr int kSide = 32;
    Uint32 pixels[kSide * kSide];
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int distance = std::abs(x - kSide / 2) + std::abs(y - kSide / 2);
            pixels[y * kSide + x] = distance < 11 ? 0xFFE8C070u : distance < 13 ? 0xFF603018u : 0xFF202838u;
        }
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

Message KeyMessage(const SDL_KeyboardEvent& key, bool down) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    Message m;
    if (down) {
        m.kind = alt ? MessageKind::kSysKeyDown : MessageKind::kKeyDown;
    } else {
        m.kind = alt ? MessageKind::kSysKeyUp : MessageKind::kKeyUp;
    }
    m.wParam = std::max(VirtualKeyForKeysym(key.keysym), 0); // 0: a key without a virtual-key code
    m.lParam = (alt ? kAltBit : 0) | (key.repeat != 0 ? kRepeatBit : 0);
    return m;
}

// Activation changes are reported once per change, however many SDL events announce them.
Message Activation(bool active) {
    Message m;
    if (active == g_appActive) {
        m.kind = MessageKind::kOther;
        return m;
    }
    g_appActive = active;
    m.kind = MessageKind::kActivateApp;
    m.wParam = active ? 1 : 0;
    return m;
}

Message Translate(const SDL_Event& e) {
    Message m;
    m.kind = MessageKind::kOther;
    switch (e.type) {
    case SDL_QUIT:
        m.kind = MessageKind::kClose;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m.kind = MessageKind::kClose;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            m = Activation(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            m = Activation(false);
            break;
        case SDL_WINDOWEVENT_MOVED:
            m.kind = MessageKind::kExitSizeMove;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        m = KeyMessage(e.key, true);
        break;
    case SDL_KEYUP:
        m = KeyMessage(e.key, false);
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
        m.kind = MessageKind::kDeviceChange;
        m.wParam = 0x8000;
        break;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED:
        m.kind = MessageKind::kDeviceChange;
        m.wParam = 0x8004;
        break;
    default:
        break;
    }
    return m;
}

} // namespace

bool IsHeadlessVideo() {
    const char* driver = g_videoStarted ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr) return false;
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

bool CreateWindow(const WindowDesc& shape, std::string* error) {
    if (g_window != nullptr) return true;
    if (!StartVideo(error)) return false;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!shape.windowed) flags |= SDL_WINDOW_BORDERLESS;
    // The window only ever receives the finished picture by a colour copy: it needs no depth buffer of
    // its own (the scene's depth lives in the device's own surface).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    g_window = SDL_CreateWindow(shape.title.c_str(), shape.x, shape.y, shape.width, shape.height, flags);
    g_hasOpenGL = g_window != nullptr;
    if (g_window == nullptr && IsHeadlessVideo()) {
        // A headless driver without OpenGL: the game still runs, the graphics layer draws nothing.
        g_window = SDL_CreateWindow(shape.title.c_str(), shape.x, shape.y, shape.width, shape.height,
                                    flags & ~static_cast<Uint32>(SDL_WINDOW_OPENGL));
    }
    if (g_window == nullptr) {
        if (error != nullptr) *error = std::string("the game window could not be created: ") + SDL_GetError();
        return false;
    }
    SetBuiltInIcon(g_window);
    // The window keeps its size: no resizing by the user.
    SDL_SetWindowMinimumSize(g_window, shape.width, shape.height);
    SDL_SetWindowMaximumSize(g_window, shape.width, shape.height);
    SDL_StopTextInput();
    g_appActive = true;
    return true;
}

SDL_Window* GetSdlWindow() {
    return g_window;
}

bool WindowHasOpenGL() {
    return g_hasOpenGL;
}

bool GetDesktopSize(int* width, int* height) {
    std::string ignored;
    if (!StartVideo(&ignored)) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    *width = mode.w;
    *height = mode.h;
    return true;
}

void ShowAndRaiseWindow() {
    if (g_window == nullptr) return;
    SDL_ShowWindow(g_window);
    SDL_RaiseWindow(g_window);
}

void SetCursorVisible(bool visible) {
    if (!g_videoStarted) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SetScreenSaverEnabled(bool enabled) {
    if (!g_videoStarted) return;
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool GetWindowPosition(int* x, int* y) {
    if (g_window == nullptr) return false;
    SDL_GetWindowPosition(g_window, x, y);
    return true;
}

bool PeekMessage(Message* out) {
    // A quit signal counts as the window's close request.
    if (TakeQuitSignal()) {
        out->kind = MessageKind::kClose;
        out->wParam = 0;
        out->lParam = 0;
        return true;
    }
    if (!g_posted.empty()) {
        *out = g_posted.front();
        g_posted.pop_front();
        return true;
    }
    if (!g_videoStarted) return false;
    SDL_Event e;
    if (SDL_PollEvent(&e) == 0) return false;
    *out = Translate(e);
    return true;
}

void PostMessage(const Message& message) {
    g_posted.push_back(message);
}

void StopTextInput() {
    if (g_videoStarted) SDL_StopTextInput();
}

void DestroyWindow() {
    // The window is hidden, not destroyed: tearing down an OpenGL drawable and the EGL display at exit
    // leaks inside the driver and gains nothing, since the process ends right after.
    if (g_window != nullptr) SDL_HideWindow(g_window);
    g_posted.clear();
}

} // namespace host
