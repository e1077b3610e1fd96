#include "host/msgbox.h"

#include "host/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace host {

bool DisplayAvailable() {
    if (IsHeadlessVideo()) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

void ShowMessageBox(const char* caption, const char* text, MessageBoxKind kind) {
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    std::fflush(stderr);
    if (!DisplayAvailable()) return;
    const Uint32 flags = kind == MessageBoxKind::kError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    SDL_ShowSimpleMessageBox(flags, caption, text, GetSdlWindow());
}

} // namespace host
