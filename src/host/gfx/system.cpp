// The display object: adapters are SDL's displays; the device is an OpenGL context on the game's
// window, or the null device when none can be made.
#include "host/debuglog.h"
#include "host/gfx/device_impl.h"
#include "host/gfx/texels.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace host::gfx {

// The caller receives the only pointer to the new object; none is kept here.
System* CreateSystem() {
    return new System();
}

// Never returns 0: without SDL video, or when SDL reports an error, one adapter is still claimed,
// so adapter 0 passes the range checks of the other methods.
uint32_t System::GetAdapterCount() const {
    int n = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumVideoDisplays() : 0;
    return n > 0 ? static_cast<uint32_t>(n) : 1;
}

// Works without SDL video by falling back to a fixed name. The description is generic until
// CreateDevice has stored a renderer name.
Result System::GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* out) const {
    if (out == nullptr || adapter >= GetAdapterCount()) return kErrInvalidCall;
    const char* name = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetDisplayName(static_cast<int>(adapter)) : nullptr;
    out->deviceName = name ? name : "display";
    out->description = rendererName_.empty() ? "OpenGL" : rendererName_;
    return kOk;
}

// Unlike the identifier, the mode has no fallback: without SDL video even adapter 0 fails, and out
// is left untouched.
Result System::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const {
    if (out == nullptr || adapter >= GetAdapterCount()) return kErrInvalidCall;
    SDL_DisplayMode mode{};
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(static_cast<int>(adapter), &mode) != 0) {
        return kErrInvalidCall;
    }
    out->width = static_cast<uint32_t>(mode.w);
    out->height = static_cast<uint32_t>(mode.h);
    out->refreshRate = static_cast<uint32_t>(mode.refresh_rate);
    // Reported whatever pixel format the desktop really has; mode.format is not consulted.
    out->format = Format::kX8R8G8B8;
    return kOk;
}

Result System::CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool /*windowed*/,
                                          uint32_t type) const {
    if (adapter >= GetAdapterCount()) return kErrInvalidCall;
    TexelLayout l = GetTexelLayout(format);
    // Unknown and block-compressed formats are refused before the sample type is looked at; depth
    // formats pass.
    if (l.bytes == 0 || l.block) return kErrInvalidCall;
    // The layer draws single-sampled; only "no multisampling" is offered.
    return type == kMultisampleNone ? kOk : kErrInvalidCall;
}

// Works on a copy of the parameters, so *params and *out change only on success. The adapter is
// only range-checked and does not choose a display.
Result System::CreateDevice(uint32_t adapter, SDL_Window* focusWindow, uint32_t /*flags*/,
                            PresentParameters* params, Device** out) {
    if (params == nullptr || out == nullptr || adapter >= GetAdapterCount()) return kErrInvalidCall;
    PresentParameters pp = *params;
    SDL_Window* window = pp.deviceWindow ? pp.deviceWindow : focusWindow;
    // One zero dimension replaces both: 800x0 on a 1024x768 window becomes 1024x768. Without a
    // window the size is 640x480.
    if (pp.backBufferWidth == 0 || pp.backBufferHeight == 0) {
        int w = 640, h = 480;
        if (window) SDL_GetWindowSize(window, &w, &h);
        pp.backBufferWidth = static_cast<uint32_t>(w);
        pp.backBufferHeight = static_cast<uint32_t>(h);
    }
    if (pp.backBufferFormat == Format::kUnknown) pp.backBufferFormat = Format::kX8R8G8B8;
    TexelLayout colour = GetTexelLayout(pp.backBufferFormat);
    if (!colour.colour || colour.block) return kErrInvalidCall;
    if (pp.enableAutoDepthStencil && !GetTexelLayout(pp.autoDepthStencilFormat).depth) return kErrInvalidCall;

    std::unique_ptr<Backend> backend;
    const char* force = std::getenv("GFX_FORCE_NULL");
    // Only the exact value "1" skips OpenGL; any other value is ignored.
    if (force == nullptr || std::strcmp(force, "1") != 0) {
        std::string why;
        backend = MakeGlBackend(window, &why);
        if (!backend) host::OutputDebugFormat("gfx: no OpenGL context (%s); drawing nothing\n", why.c_str());
    }
    // The base Backend serves as the null device, so a missing context does not make creation
    // fail.
    if (!backend) backend = std::make_unique<Backend>();
    rendererName_ = backend->RendererName();
    // The limit comes from the backend, so this check has to wait until one exists.
    if (pp.backBufferWidth > backend->MaxTextureSize() || pp.backBufferHeight > backend->MaxTextureSize()) {
        return kErrOutOfVideoMemory;
    }

    // Device and DeviceImpl refer to each other, so the device starts with a null impl and is
    // linked once the impl exists. The backend is moved away here; from now on it is reached
    // through impl.
    Device* device = new Device(nullptr);
    DeviceImpl* impl = new DeviceImpl(device, std::move(backend), window);
    device->impl_ = impl;
    if (!impl->backend->IsNull() && !impl->backend->ApplyPresentParameters(*impl, pp)) {
        device->Release();
        return kErrInvalidCall;
    }
    // Stored before the two calls below, which take no arguments and could find the settings only
    // through impl.
    impl->pp = pp;
    impl->ResetStateToDefaults();
    impl->CreateSwapImages();
    *params = pp;
    *out = device;
    return kOk;
}

} // namespace host::gfx
