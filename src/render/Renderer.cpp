/*
 * Owns the renderer object and, through it, the graphics device with its render targets, quad
 * buffer and viewport, and carries the frame from scene start to presentation. CreateRenderer must
 * come first; BeginScene then binds and clears the scene target, drawing marks the scene as having
 * content, and TakePresentSkip presents it or counts down a skip. CheckDevice and ResetIfRequested
 * hand the device two callbacks that free resources before a reset and rebuild them after it. The
 * screenshot functions keep a copy of the back buffer in g_shot and write it out for listed frames
 * and at the end of a run. State is held in file-level variables shared by the methods and the
 * free functions, most of which do nothing without a device.
 */
#include "render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/automation.h"
#include "host/clock.h"
#include "host/debuglog.h"
#include "host/window.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/GameWindow.h"
#include "render/GraphicsSetup.h"
#include "render/devicesetup.h"
#include "render/font.h"
#include "render/modeldraw.h"
#include "render/quads.h"
#include "render/rendererstate.h"
#include "render/shaders.h"
#include "render/stagedisplay.h"
#include "render/texture.h"
#include "render/vertexformat.h"
#include "vy/vy_direct3d_create.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_direct3d_texture.h"

namespace {

// Taken over from CreateRenderer's caller: the Renderer destructor destroys the device and clears
// this pointer.
RenderDevice_DX9* g_device = nullptr;
Renderer* g_renderer = nullptr;
// Worked out once, in CreateRenderer, from the window's client size; a later change of size does
// not alter it.
bool g_widescreen = false;
DeviceSettings g_backBuffer{};
RendererState g_state;
// The display-mode request: the request byte is tested first, the arming byte second.
uint8_t g_resetRequest = 0;
// ResetIfRequested acts only when both bytes are set; RequestReset sets them together.
uint8_t g_resetArming = 0;
uint8_t g_loadingFlag = 0;
uint8_t g_fullScreen2DFlag = 0;
// The start flag (set when the main loop starts) and the start state (reset at every menu entry).
uint8_t g_startFlag = 0;
uint32_t g_startState = 0;
// The stage hook: installed by every in-stage state reset.
uint8_t g_stageHookInstalled = 0;
// The screen set-up step that waits for the next scene end, if any; it runs once.
void (*g_pendingScreenSetup)() = nullptr;
// The picture BRAKMOOR_SCREENSHOT asks for: the last presented frame, or the last composed one while
// none has been presented.
bool g_screenshotRequested = false;
// Created by the first KeepScreenshot that has work to do and deleted with the renderer, so
// pictures must be written before DestroyRenderer.
RenderTexture* g_shot = nullptr;
bool g_shotPresented = false;
// The main-loop frames BRAKMOOR_SCREENSHOT_FRAMES names, in increasing order, and the next one due.
std::vector<uint32_t> g_shotFrames;
// Moves forward only, as WriteFrameScreenshotIfListed reaches the entries in order.
size_t g_nextShotFrame = 0;
// How many frames are drawn up to and including each pictured frame when only those are drawn: the
// picture can hold what earlier frames left (a held present, a fade or an afterimage drawn over the
// last frame's image), so a few frames before it are drawn too.
constexpr uint32_t kPicturedLeadFrames = 8;

constexpr uint32_t kQuadRingVertices = 4000;
constexpr uint32_t kQuadVertexBytes = 28;

// The device takes plain function pointers, so this and the next function pass the call on to the
// current renderer, if there is one.
void RendererLostDeviceCallback() {
    if (g_renderer != nullptr) g_renderer->OnLostDevice();
}

void RendererResetDeviceCallback() {
    if (g_renderer != nullptr) g_renderer->OnResetDevice();
}

// Before every draw: what the renderer holds back reaches the device.
void SendLateRendererState() {
    if (g_renderer != nullptr) g_renderer->SendLateWorldMatrix();
}

// Takes the pointer by reference and nulls it, so a second call on the same variable does nothing.
void DeleteTexture(RenderTexture*& texture) {
    if (texture == nullptr) return;
    texture->Release();
    delete texture;
    texture = nullptr;
}

} // namespace

RendererState& GetRendererState() {
    return g_state;
}

int32_t RenderWidth() {
    return GetDisplayState().renderWidth;
}
int32_t RenderHeight() {
    return GetDisplayState().renderHeight;
}
float ScreenScaleX() {
    return GetScreenSettings().scaleX;
}
float ScreenScaleY() {
    return GetScreenSettings().scaleY;
}

// Frees any ring already held, so it can be called again after a reset. The buffer lives in the
// default pool, whose contents do not survive a device reset; OnLostDevice and OnResetDevice free
// and remake it for that reason.
void CreateQuadRing() {
    DestroyQuadRing();
    g_state.quadRing = new VertexBuffer();
    g_state.quadRing->Create(PrimitiveKind::kTriangleStrip, nullptr, kQuadRingVertices, kQuadVertexBytes,
                             ResourcePool::kDefault);
}

void DestroyQuadRing() {
    if (g_state.quadRing == nullptr) return;
    g_state.quadRing->Release();
    delete g_state.quadRing;
    g_state.quadRing = nullptr;
}

Renderer* GetRenderer() {
    return g_renderer;
}
RenderDevice_DX9* GetRenderDeviceWrapper() {
    return g_device;
}
const DeviceSettings& GetBackBufferSettings() {
    return g_backBuffer;
}

// TakePresentSkip presents only a scene marked here; BeginScene and ClearFrameDrawnFlag take the
// mark away.
void MarkSceneContent() {
    g_state.sceneContent = true;
}
bool HasSceneContent() {
    return g_state.sceneContent;
}
uint32_t QuadRingOffset() {
    return g_state.quadRingOffset;
}

// Does nothing when a renderer exists or the device is null; the device is then not taken over and
// stays with the caller.
void CreateRenderer(RenderDevice_DX9* device) {
    if (g_renderer != nullptr || device == nullptr) return;
    g_device = device;
    const GameWindow& window = GetGameWindow();
    // Exactly 4:3 is not widescreen.
    g_widescreen =
        window.clientHeight > 0 &&
        static_cast<float>(window.clientWidth) / static_cast<float>(window.clientHeight) > 1.3333334f;
    // The constructor reads g_device, so that is set first. g_renderer is assigned only once the
    // constructor has returned, so code called from inside it still gets null from GetRenderer.
    g_renderer = new Renderer();
}

bool IsWidescreen() {
    return g_widescreen;
}

void DestroyRenderer() {
    delete g_renderer;
    g_renderer = nullptr;
}

Renderer::Renderer() {
    // This overwrites the target and buffer pointers without releasing them, so it belongs before
    // anything is created.
    g_state = RendererState{};
    SetDrawPreparation(SendLateRendererState);
    const char* shot = std::getenv("BRAKMOOR_SCREENSHOT");
    g_screenshotRequested = shot != nullptr && *shot != '\0';
    g_shotPresented = false;
    LoadShaders();
    if (g_device != nullptr) g_device->GetSettings(&g_backBuffer);
    // The scene target is not made here but in CreateRenderTargets, so the first viewport covers
    // the render size.
    viewport = ViewportRecord{
        0, 0, static_cast<uint32_t>(RenderWidth()), static_cast<uint32_t>(RenderHeight()), 0.0f, 1.0f};
    SetViewport(&viewport);
    CreateQuadRing();
}

Renderer::~Renderer() {
    // The hook goes first, so that no later draw calls into a renderer being taken apart. The
    // textures and buffers follow while the device still exists, and the device goes last.
    SetDrawPreparation(nullptr);
    ReleaseShaderSet();
    DestroyFontSet();
    DestroyQuadRing();
    DeleteTexture(g_state.sceneTarget);
    DeleteTexture(g_state.antiAliasTarget);
    ReleaseScreenTextures();
    DeleteTexture(g_shot);
    for (RenderTexture*& texture : paletteTextures)
        DeleteTexture(texture);
    // The vertex declarations and the device go last, with the device wrapper.
    if (g_device != nullptr && g_device == GetDeviceWrapper()) {
        DestroyRenderDevice();
    } else if (g_device != nullptr) {
        // A device other than the shared wrapper has no other clean-up here, so its vertex
        // declarations, the underlying device and the wrapper object are released one by one.
        DeleteVertexDeclarations();
        ReleaseCurrentRenderDevice();
        delete g_device;
    }
    g_device = nullptr;
    if (g_renderer == this) g_renderer = nullptr;
}

void Renderer::BeginScene() {
    GenerateQueuedMipmaps();
    // The per-frame state is reset even without a device, so a frame that draws nothing is not
    // taken for one with content.
    g_state.sceneContent = false;
    g_state.quadRingOffset = 0;
    if (g_device == nullptr) return;
    g_device->BeginScene();
    RenderTargetSet set{{g_state.sceneTarget, nullptr, nullptr, nullptr}, nullptr};
    g_device->BeginRenderTargets(&set);
    uint32_t width = static_cast<uint32_t>(RenderWidth());
    // The render size is only the fallback; a valid scene target sets the viewport from its own
    // size, while the 2D coordinates below keep to the render size.
    uint32_t height = static_cast<uint32_t>(RenderHeight());
    if (g_state.sceneTarget != nullptr && g_state.sceneTarget->IsValid()) {
        width = g_state.sceneTarget->GetWidth();
        height = g_state.sceneTarget->GetHeight();
    }
    ViewportRecord whole{0, 0, width, height, 0.0f, 1.0f};
    SetViewport(&whole);
    targetWidth2D = RenderWidth();
    targetHeight2D = RenderHeight();
    // Flags 3 clear colour (1) and depth (2). Direct3D limits a clear to the current target and
    // viewport, so both must be set before this.
    ClearDevice(3, 0xFF000000u, 1.0f, 0);
}

int32_t Renderer::TakePresentSkip() {
    // With a count of 2 the first call returns 1, the second returns 0, and only the third can
    // present. A return of 0 therefore does not tell the last skip from a present.
    if (presentSkipCount > 0) return --presentSkipCount;
    if (g_state.sceneContent && g_device != nullptr) {
        g_device->Present();
        KeepScreenshot(true);
    }
    return 0;
}

bool Renderer::CheckDevice() {
    if (g_device == nullptr) return false;
    return g_device->CheckDeviceAndReset(RendererLostDeviceCallback, RendererResetDeviceCallback);
}

void Renderer::RequestReset() {
    g_resetRequest = 1;
    g_resetArming = 1;
}

// Meant for a point between frames, since it can reset the device. It returns false on every path,
// so the result does not say whether the mode was switched.
bool Renderer::ResetIfRequested() {
    if (g_resetRequest == 0) return false;
    // The request is used up before the arming byte is tested, so a request that is not armed is
    // dropped rather than kept for a later frame.
    g_resetRequest = 0;
    if (g_resetArming == 0) return false;
    g_resetArming = 0;
    SDL_Window* window = host::GetSdlWindow();
    // This is the mode before the switch: a windowed game loses its border and cursor for full
    // screen, and any other value restores the window's saved position, size and border.
    if (GetDisplayState().windowed == 1) {
        if (window != nullptr) SDL_SetWindowBordered(window, SDL_FALSE);
        host::SetScreenSaverEnabled(true);
        host::SetCursorVisible(false);
    } else {
        const GameWindow& placement = GetGameWindow();
        if (window != nullptr) {
            SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
            SDL_SetWindowPosition(window, placement.x, placement.y);
            SDL_SetWindowSize(window, placement.clientWidth, placement.clientHeight);
            SDL_SetWindowBordered(window, SDL_TRUE);
        }
        host::SetScreenSaverEnabled(false);
        host::SetCursorVisible(true);
    }
    if (window != nullptr) SDL_HideWindow(window);
    if (g_device != nullptr)
        g_device->ToggleFullscreen(RendererLostDeviceCallback, RendererResetDeviceCallback);
    return false;
}

// Direct3D 9 refuses a reset while default-pool resources are alive, so the targets, the quad ring
// and the vertex streams are released here. The screenshot texture is in the managed pool and
// stays.
void Renderer::OnLostDevice() {
    host::OutputDebugText("Render::OnLostDevice\n");
    DeleteTexture(g_state.sceneTarget);
    DeleteTexture(g_state.antiAliasTarget);
    DestroyQuadRing();
    DestroyVertexStreams();
}

void Renderer::OnResetDevice() {
    CreateRenderTargets();
    CreateQuadRing();
    RecreateVertexStreams();
    LoadShaders();
    // A reset puts the device's states back to their defaults, so they are sent again once the
    // resources have been rebuilt.
    if (g_device != nullptr) g_device->ReapplyStates();
    host::OutputDebugText("Render::OnResetDevice\n");
}

// Takes the current render size, so after a change of mode the new target follows it. Old targets
// are deleted first, which lets this be called repeatedly.
void Renderer::CreateRenderTargets() {
    DeleteTexture(g_state.sceneTarget);
    DeleteTexture(g_state.antiAliasTarget);
    const auto width = static_cast<uint32_t>(RenderWidth());
    const auto height = static_cast<uint32_t>(RenderHeight());
    g_state.sceneTarget = new RenderTexture();
    g_state.sceneTarget->CreateRenderTarget(width, height, RenderFormat::kX8R8G8B8);
    // The smoothing target follows at the first frame that needs it (AntiAliasOn).
}

void Renderer::SetViewport(const ViewportRecord* record) {
    if (record == nullptr) return;
    // The record is kept even without a device. The constructor passes this very member, for which
    // the copy changes nothing and only the device call matters.
    viewport = *record;
    const float v[4] = {static_cast<float>(record->x), static_cast<float>(record->y),
                        static_cast<float>(record->width), static_cast<float>(record->height)};
    if (g_device != nullptr) g_device->SetViewport(v);
}

void Renderer::Set2DViewport(int32_t width, int32_t height) {
    targetWidth2D = width;
    targetHeight2D = height;
    ViewportRecord record{0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0.0f, 1.0f};
    SetViewport(&record);
}

// Reads the device rather than the stored record. Without a device the rectangle is all zeros, and
// the depth range is given as 0 to 1 in either case.
void Renderer::GetViewport(ViewportRecord* out) {
    if (out == nullptr) return;
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (g_device != nullptr) g_device->GetViewport(v);
    // Negative values and NaN fail the comparison and become 0, which avoids an undefined
    // conversion to unsigned; fractions are cut off, so 639.5 gives 639.
    auto whole = [](float f) { return f > 0.0f ? static_cast<uint32_t>(f) : 0u; };
    *out = ViewportRecord{whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3]), 0.0f, 1.0f};
}

void Renderer::RunPendingScreenSetup() {
    void (*step)() = g_pendingScreenSetup;
    g_pendingScreenSetup = nullptr;
    if (step != nullptr) step();
}

void Renderer::ClearFrameDrawnFlag() {
    g_state.sceneContent = false;
}

bool Renderer::StencilInUse() const {
    return false;
}

void ClearDevice(uint32_t flags, uint32_t argb, float depth, uint32_t stencil) {
    if (g_device != nullptr) g_device->Clear(flags, argb, depth, stencil);
}

void SetFrameInterval(int32_t n) {
    SetFrameTickInterval(n);
}

void SkipPresentFrames(Renderer* renderer, int32_t n) {
    if (renderer != nullptr) renderer->presentSkipCount = n;
}

// Without a renderer the count is dropped, not kept for a later one.
void SetPresentSkipCount(int32_t n) {
    SkipPresentFrames(g_renderer, n);
}

void SkipPresentFrames(int32_t n) {
    SetPresentSkipCount(n);
}

void SetRendererLoadingFlag(bool on) {
    g_loadingFlag = on ? 1 : 0;
}

void SetRendererFullScreen2DFlag(bool on) {
    g_fullScreen2DFlag = on ? 1 : 0;
}

bool RendererFullScreen2DFlag() {
    return g_fullScreen2DFlag != 0;
}

void SetRendererStartFlag() {
    g_startFlag = 1;
}

void ResetRendererStartState() {
    g_startState = 0;
}

void InstallStageRenderHook() {
    g_stageHookInstalled = 1;
}

void KeepScreenshot(bool presented) {
    // A presented frame replaces whatever is held. A merely composed one is taken only until the
    // first presented copy succeeds, so it cannot overwrite a picture that was really shown.
    if (!g_screenshotRequested || g_device == nullptr || (!presented && g_shotPresented)) return;
    if (g_shot == nullptr) {
        g_shot = new RenderTexture();
        // The back buffer's own format and size, so that each frame's copy stays on the device.
        g_shot->CreateEmpty(TextureKind::kTexture2D, g_backBuffer.width, g_backBuffer.height, 0,
                            g_backBuffer.colourFormat, 1, ResourcePool::kManaged, 0);
    }
    if (g_device->CopyBackBufferToTexture(g_shot) && presented) g_shotPresented = true;
}

// Reads the list afresh and returns true with an empty list when the variable is unset or empty.
// On a refusal it returns false with the list empty, never half read, and puts the reason in
// `error` when one is given.
bool LoadScreenshotFramesFromEnvironment(std::string* error) {
    g_shotFrames.clear();
    g_nextShotFrame = 0;
    const char* text = std::getenv("BRAKMOOR_SCREENSHOT_FRAMES");
    if (text == nullptr || *text == '\0') return true;
    const std::string list = text;
    auto refuse = [&](const std::string& why) {
        g_shotFrames.clear();
        if (error != nullptr) *error = "BRAKMOOR_SCREENSHOT_FRAMES=\"" + list + "\" " + why;
        return false;
    };
    const char* shot = std::getenv("BRAKMOOR_SCREENSHOT");
    if (shot == nullptr || *shot == '\0')
        return refuse("needs BRAKMOOR_SCREENSHOT, after which its pictures are named");
    size_t at = 0;
    while (true) {
        const size_t comma = list.find(',', at);
        // An item may be empty: "3," leaves nothing after its comma and is refused below.
        const std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        errno = 0;
        const unsigned long long frame = std::strtoull(item.c_str(), &end, 10);
        // The digit test is needed because strtoull also accepts leading spaces and signs and
        // would turn "-1" into a huge number. errno catches values too large for its own type, and
        // the last comparison those too large for a frame number, such as 4294967296.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || errno != 0 ||
            *end != '\0' || frame == 0 || frame > UINT32_MAX)
            return refuse("is not a list of frame numbers N1,N2,... (each a whole number from 1): \"" + item +
                          "\" is not one");
        g_shotFrames.push_back(static_cast<uint32_t>(frame));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // WriteFrameScreenshotIfListed looks only at the next entry, so the list must be increasing
    // and free of repeats: "5,2,2" becomes 2, 5. A repeated number would never match again and
    // would block the entries after it.
    std::sort(g_shotFrames.begin(), g_shotFrames.end());
    g_shotFrames.erase(std::unique(g_shotFrames.begin(), g_shotFrames.end()), g_shotFrames.end());
    return true;
}

namespace {

// The picture of frame N beside the screenshot: NAME-N.EXT for NAME.EXT, NAME-N for a name without an
// extension.
std::string FrameScreenshotPath(const std::string& path, uint32_t frame) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts as the start of an extension only when it lies in the file name and does not
    // open it. "out/a.png" with frame 12 gives "out/a-12.png", while "out.d/a" gives "out.d/a-12"
    // and "out/.png" gives "out/.png-12".
    const size_t cut =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) ? dot : path.size();
    return path.substr(0, cut) + "-" + std::to_string(frame) + path.substr(cut);
}

} // namespace

void WriteFrameScreenshotIfListed(uint32_t frame) {
    // Frame numbers must arrive in order without gaps: if a listed frame is passed over, the index
    // stays on it and the later pictures are not written.
    if (g_nextShotFrame >= g_shotFrames.size() || g_shotFrames[g_nextShotFrame] != frame) return;
    // Advanced before the checks below, so a frame whose picture cannot be written does not hold
    // up the rest.
    ++g_nextShotFrame;
    const char* path = std::getenv("BRAKMOOR_SCREENSHOT");
    if (path == nullptr || *path == '\0' || g_device == nullptr) return;
    if (g_shot == nullptr || !g_shot->IsValid()) {
        host::OutputDebugFormat("Renderer::Screenshot::no frame was drawn by frame %u\n", frame);
        return;
    }
    const std::string name = FrameScreenshotPath(path, frame);
    g_device->SaveTexture(name.c_str(), g_shot, ImageFileFormat::kPng);
    host::OutputDebugFormat("Renderer::Screenshot %s\n", name.c_str());
}

// Decides for one frame whether the device draws, so it must run before that frame is drawn and
// before WriteFrameScreenshotIfListed moves the index on. With frame 100 next in the list, 92 is
// held (100 - 92 = 8) and 93 to 100 are drawn. The test of frame against the entry also keeps the
// unsigned subtraction from wrapping.
void HoldDrawingUnlessPictured(uint32_t frame) {
    if (g_device == nullptr || !host::AutomationDrawsOnlyShots()) return;
    // The list is in increasing order and each frame's picture is written at its end, so the next one
    // due is the nearest at or after this frame.
    bool drawn = g_nextShotFrame < g_shotFrames.size() && frame <= g_shotFrames[g_nextShotFrame] &&
                 g_shotFrames[g_nextShotFrame] - frame < kPicturedLeadFrames;
    if (!drawn && g_screenshotRequested) {
        static const int64_t limit = host::AutomationFrameLimit();
        // The picture at the end of the run needs its lead frames too: with a limit of 600, frames
        // from 593 on are drawn. Without a limit the last frame cannot be foreseen, so all of them
        // are.
        drawn = limit <= 0 || static_cast<int64_t>(frame) + kPicturedLeadFrames > limit;
    }
    g_device->HoldDrawing(!drawn);
}

void ReleaseDrawingHold() {
    if (g_device != nullptr) g_device->HoldDrawing(false);
}

const RenderTexture* ScreenshotTexture() {
    return g_shot;
}

// For the end of a run, while the device and g_shot still exist. Listed frames that were never
// reached are reported first, even when there is no picture to save.
void WriteScreenshotIfRequested() {
    const char* path = std::getenv("BRAKMOOR_SCREENSHOT");
    if (path == nullptr || *path == '\0' || g_device == nullptr) return;
    for (size_t n = g_nextShotFrame; n < g_shotFrames.size(); ++n)
        host::OutputDebugFormat("Renderer::Screenshot::the run ended before frame %u\n", g_shotFrames[n]);
    if (g_shot == nullptr || !g_shot->IsValid()) {
        host::OutputDebugText("Renderer::Screenshot::no frame was drawn\n");
        return;
    }
    if (!g_shotPresented)
        host::OutputDebugText("Renderer::Screenshot::no frame was presented; the last one composed\n");
    // The file is written as PNG whatever extension the path has.
    g_device->SaveTexture(path, g_shot, ImageFileFormat::kPng);
    host::OutputDebugFormat("Renderer::Screenshot %s\n", path);
}
