/*
 * Builds the render device once from the window's client size and the screen, display and system
 * settings, and takes it down again at the end. g_wrapper owns the device and marks whether one
 * exists, so a second create or destroy call returns at once. The display object lives only for
 * the length of CreateRenderDevice and is deleted on the failure path as well as on success.
 */
#include "render/devicesetup.h"

#include "host/debuglog.h"
#include "host/window.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/GameWindow.h"
#include "render/vertexformat.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_create.h"

namespace {
RenderDevice_DX9* g_wrapper = nullptr;
} // namespace

void CreateRenderDevice() {
    if (g_wrapper != nullptr) return;
    Direct3DDisplay* display = CreateDirect3DDisplay();
    const GameWindow& window = GetGameWindow();
    DeviceCreationParams params{};
    params.colourFormat = GetScreenSettings().firstRun != 0 ? RenderFormat::kX8R8G8B8 : RenderFormat::kR5G6B5;
    params.depthFormat = RenderFormat::kD24X8;
    params.width = static_cast<uint32_t>(window.clientWidth);
    params.height = static_cast<uint32_t>(window.clientHeight);
    params.multisample = MultisampleKind::kNone;
    params.focusWindow = host::GetSdlWindow();
    params.fullScreen = GetDisplayState().windowed == 0 ? 1 : 0;
    params.vsync = ProcessSystemSettings.vSync == 1 ? 1 : 0;
    g_wrapper = CreateRenderDevice_DX9(display, &params);
    if (g_wrapper == nullptr) {
        delete display;
        host::OutputDebugText("CreateRenderDevice::the render device could not be created\n");
        ShutdownAndExit(1, "The graphics device could not be created.");
    }
    SetCurrentRenderDevice(g_wrapper);
    CreateVertexDeclarations();
    delete display;
}

RenderDevice_DX9* GetDeviceWrapper() {
    return g_wrapper;
}

void DestroyRenderDevice() {
    if (g_wrapper == nullptr) return;
    // The declarations go first, while the wrapper they were created under is still the current
    // device.
    DeleteVertexDeclarations();
    ReleaseCurrentRenderDevice();
    delete g_wrapper;
    g_wrapper = nullptr;
}
