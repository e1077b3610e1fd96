/*
 * Turns screen quads into draws and composes the finished frame. Queued records wait until
 * Renderer::Draw2DPass, which draws them, the text and the indicators into the scene, then puts
 * the scene on the back buffer, through a smoothing target if that option is on. Immediate and
 * queued quads alike end in DrawQuad, which shares one vertex ring and its running offset. The
 * queue borrows its texture pointers, so an owner must call UnbindQueuedQuadTexture before
 * deleting a texture that may be queued.
 */
#include "render/quads.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "gamedraw.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/window.h"
#include "orv/ConfigManager.h"
#include "orv/GameWindow.h"
#include "orv/ORVFileStream.h"
#include "render/Renderer.h"
#include "render/font.h"
#include "render/rendererstate.h"
#include "render/shaderconst.h"
#include "render/shaders.h"
#include "render/stagedisplay.h"
#include "render/vertexformat.h"
#include "vy/vy_direct3d_texture.h"

namespace {

constexpr uint32_t kQuadBytes = 112;
// Exactly 1000 quads of 112 bytes. The ring must stay a whole multiple of kQuadBytes, or a quad
// would run past its end before the offset wraps.
constexpr uint32_t kRingBytes = 112000;
constexpr uint32_t kVertexFormat2D = 324;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct QuadVertex {
    float x, y, z, w;
    uint32_t colour;
    float u, v;
};
// The ring offset is turned into a vertex number by dividing by 28, and four vertices must fill
// kQuadBytes, so the layout cannot grow alone.
static_assert(sizeof(QuadVertex) == 28);

std::vector<ScreenQuadRecord> g_queue;

RenderTexture* g_border = nullptr;
RenderTexture* g_loading[15] = {};
RenderTexture* g_saving = nullptr;
int32_t g_savingX = 490;
int32_t g_savingY = 35;
// Runs from 0 to 26; half of it picks one of pictures 0 to 13.
int32_t g_loadingStep = 0;
// Above zero while the indicator is showing; zero switches it off.
int32_t g_savingDuration = 0;
int32_t g_savingStart = 0;
float g_savingProgress = 0.0f;
PerfClock* g_indicatorClock = nullptr;

void DeleteTexture(RenderTexture*& texture) {
    if (texture == nullptr) return;
    texture->Release();
    delete texture;
    texture = nullptr;
}

// A picture from a DDS file beside the program; an unreadable file gives an empty texture.
RenderTexture* LoadPicture(const char* path, bool keepEmpty) {
    ORVFileStream file;
    const bool read = file.Load(path);
    // Without keepEmpty a missing file gives null. With it the caller gets a texture object in
    // every case. The caller owns the result.
    if (!read && !keepEmpty) return nullptr;
    auto* texture = new RenderTexture();
    if (read)
        texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown, 1,
                        0);
    return texture;
}

void DrawQuad(const ScreenQuadRecord& q, float shift, bool antiAlias) {
    Renderer* r = GetRenderer();
    RendererState& state = GetRendererState();
    RenderDevice_DX9* device = GetRenderDeviceWrapper();
    state.sceneContent = true;
    if (r == nullptr) return;
    r->SetTexture(q.texture);
    r->samplerStates.minFilter = r->samplerStates.magFilter = r->samplerStates.mipFilter = 2;
    // The filters have just changed, so ApplyDrawStates must bind the sampler again.
    state.textureStateSent = false;

    // Direct3D 9 puts pixel centres on whole coordinates, so a shift of 0.5 lines texels up with
    // pixels: a quad 960 wide at x = 0 spans -0.5 to 959.5.
    const float x0 = static_cast<float>(q.x) - shift, y0 = static_cast<float>(q.y) - shift;
    const float x1 = static_cast<float>(q.x + q.width) - shift,
                y1 = static_cast<float>(q.y + q.height) - shift;
    // Strip order: bottom left, top left, bottom right, top right. The second triangle reuses the
    // middle two vertices, so reordering them breaks the rectangle.
    const QuadVertex vertices[4] = {
        {x0, y1, q.depth, 1.0f, q.colour, q.leftU, q.bottomV},
        {x0, y0, q.depth, 1.0f, q.colour, q.leftU, q.topV},
        {x1, y1, q.depth, 1.0f, q.colour, q.rightU, q.bottomV},
        {x1, y0, q.depth, 1.0f, q.colour, q.rightU, q.topV},
    };
    void* bits = nullptr;
    if (state.quadRing != nullptr &&
        state.quadRing->Lock(&bits, state.quadRingOffset, kQuadBytes, LockMode::kNone)) {
        std::memcpy(bits, vertices, sizeof vertices);
        state.quadRing->Unlock();
    }

    r->Setup2DProjection();
    if (antiAlias) {
        const float filter[4] = {1.0f, 0.063f, 0.0312f, 0.0f};
        // Size of one pixel in texture coordinates, 1/960 for a width of 960; an empty side gives
        // 0 instead of a division by zero.
        const float texel[4] = {q.width != 0 ? 1.0f / static_cast<float>(q.width) : 0.0f,
                                q.height != 0 ? 1.0f / static_cast<float>(q.height) : 0.0f, 0.0f, 0.0f};
        const float zero[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (device != nullptr) {
            device->SetVectorConstant(kPixelStage, 149, filter);
            device->SetVectorConstant(kPixelStage, 150, texel);
            device->SetVectorConstant(kVertexStage, 151, zero);
        }
        r->SelectProgram(false);
    } else {
        r->SelectProgram(true);
    }
    // The ring offset in bytes becomes the first vertex: offset 224 starts at vertex 8.
    if (device != nullptr)
        device->Draw(GetVertexDeclaration(kVertexFormat2D), state.quadRing, state.quadRingOffset / 28, 4,
                     nullptr, 0, 0);
    state.quadRingOffset += kQuadBytes;
    // The last quad starts at 111888; adding 112 reaches 112000 and the next one starts again at
    // 0.
    if (state.quadRingOffset >= kRingBytes) state.quadRingOffset = 0;
}

uint32_t GetState(RenderStateId id) {
    uint32_t value = 0;
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper()) device->GetRenderState(id, &value);
    return value;
}

void SetState(RenderStateId id, uint32_t value) {
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper()) device->SetRenderState(id, value);
}

// Render states put back when the scope ends.
class SavedStates {
  public:
    // Reads the current values, so it must be built before the states are changed. It has room for
    // four ids.
    SavedStates(std::initializer_list<RenderStateId> ids) {
        for (RenderStateId id : ids)
            saved_[count_++] = {id, GetState(id)};
    }
    ~SavedStates() {
        for (int i = 0; i < count_; ++i)
            SetState(saved_[i].id, saved_[i].value);
    }
    // A copy would write the old values back a second time, at the end of its own scope.
    SavedStates(const SavedStates&) = delete;
    SavedStates& operator=(const SavedStates&) = delete;

  private:
    struct Saved {
        RenderStateId id;
        uint32_t value;
    };
    Saved saved_[4] = {};
    int count_ = 0;
};

void SendPixel(uint32_t reg, float x) {
    const float v[4] = {x, 0.0f, 0.0f, 0.0f};
    if (RenderDevice_DX9* device = GetRenderDeviceWrapper()) device->SetVectorConstant(kPixelStage, reg, v);
}

// Truncates toward zero: 505 at a scale of 1.5 gives 757.
int32_t Scaled(int32_t value, float scale) {
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

void DrawLoadingScreen(Renderer& r) {
    SavedStates saved{RenderStateId::kZEnable, RenderStateId::kAlphaBlendEnable};
    SetState(RenderStateId::kZEnable, 0);
    SetState(RenderStateId::kAlphaBlendEnable, 1);
    DrawScreenQuad(0, 0, RenderWidth(), RenderHeight(), 0.1f, nullptr, 0.0f, 0.0f, 1.0f, 1.0f, 0xFF000000u);
    // While the saving indicator runs, only the black cover is drawn. Neither the animation nor
    // loadingFrames advances, so the loading screen resumes with its remaining passes afterwards.
    if (g_savingDuration > 0) return;
    // The layout is made for a frame 720 pixels high.
    const float s = static_cast<float>(RenderHeight()) / 720.0f;
    DrawScreenQuad(Scaled(505, s), Scaled(570, s), Scaled(64, s), Scaled(64, s), 0.0f,
                   g_loading[g_loadingStep / 2], 0.0f, 0.0f, 1.0f, 1.0f, kWhite);
    DrawScreenQuad(Scaled(570, s), Scaled(585, s), Scaled(256, s), Scaled(64, s), 0.0f, g_loading[14], 0.0f,
                   0.0f, 1.0f, 1.0f, kWhite);
    // Each picture stays for two passes, except picture 13, which has only step 26 before the
    // count returns to 0.
    g_loadingStep = g_loadingStep >= 26 ? 0 : g_loadingStep + 1;
    r.loadingFrames = r.loadingFrames > 0 ? r.loadingFrames - 1 : 0;
}

void DrawSavingIndicator() {
    SavedStates saved{RenderStateId::kAlphaTestEnable, RenderStateId::kAlphaBlendEnable};
    SetState(RenderStateId::kAlphaTestEnable, 1);
    SetState(RenderStateId::kAlphaBlendEnable, 1);
    // The caller has checked that the duration is above zero. For 2000 ms, 500 ms after the start
    // gives 0.25. Past 1.0 the duration is cleared, which makes this the last pass to show the
    // indicator.
    g_savingProgress =
        static_cast<float>(IndicatorClockMs() - g_savingStart) / static_cast<float>(g_savingDuration);
    if (g_savingProgress > 1.0f) g_savingDuration = 0;
    // Register 103 is 1 for this quad only and goes back to 0 below, so later draws do not inherit
    // it.
    SendPixel(103, 1.0f);
    SendPixel(102, g_savingProgress);
    const int32_t w = g_saving != nullptr ? static_cast<int32_t>(g_saving->GetWidth()) : 0;
    const int32_t h = g_saving != nullptr ? static_cast<int32_t>(g_saving->GetHeight()) : 0;
    DrawScreenQuad(g_savingX, g_savingY, Scaled(w, ScreenScaleX()), Scaled(h, ScreenScaleY()), 0.0f, g_saving,
                   0.0f, 0.0f, 1.0f, 1.0f, 0xFF0000FFu);
    SendPixel(103, 0.0f);
}

bool AntiAliasOn() {
    if (ProcessSystemSettings.fxaa == 0) return false;
    // The smoothing target is made at the first frame that smooths: with the option off it would only
    // hold a screen's worth of memory.
    RendererState& state = GetRendererState();
    if (state.antiAliasTarget == nullptr) {
        state.antiAliasTarget = new RenderTexture();
        state.antiAliasTarget->CreateRenderTarget(static_cast<uint32_t>(RenderWidth()),
                                                  static_cast<uint32_t>(RenderHeight()),
                                                  RenderFormat::kX8R8G8B8);
    }
    // The pointer stays set even if the target could not be made, so creation is not tried again
    // and an invalid target means the frame goes out unsmoothed.
    return state.antiAliasTarget->IsValid();
}

} // namespace

void QueueScreenQuad(int32_t x, int32_t y, int32_t width, int32_t height, float depth, RenderTexture* texture,
                     float leftU, float topV, float rightU, float bottomV, uint32_t colour) {
    g_queue.push_back({x, y, width, height, depth, texture, leftU, topV, rightU, bottomV, colour});
    // Marked when queued, not just when drawn, because Draw2DPass notes the flag before it draws
    // the queue.
    GetRendererState().sceneContent = true;
}

void UnbindQueuedQuadTexture(RenderTexture* texture) {
    for (ScreenQuadRecord& q : g_queue) {
        // The record stays queued and keeps its place and colour; only the texture goes.
        if (q.texture == texture) q.texture = nullptr;
    }
}

uint32_t QueuedQuadCount() {
    return static_cast<uint32_t>(g_queue.size());
}

const ScreenQuadRecord* QueuedQuad(uint32_t index) {
    // The pointer is good only until the queue next grows or is cleared.
    return index < g_queue.size() ? &g_queue[index] : nullptr;
}

void DrawScreenQuad(int32_t x, int32_t y, int32_t width, int32_t height, float depth, RenderTexture* texture,
                    float leftU, float topV, float rightU, float bottomV, uint32_t colour) {
    DrawQuad({x, y, width, height, depth, texture, leftU, topV, rightU, bottomV, colour}, 0.0f, false);
}

void DrawScreenQuad(const ScreenQuadRecord& quad) {
    DrawQuad(quad, 0.0f, false);
}

void DrawScreenQuadAA(int32_t x, int32_t y, int32_t width, int32_t height, float depth,
                      RenderTexture* texture, float leftU, float topV, float rightU, float bottomV,
                      uint32_t colour) {
    DrawQuad({x, y, width, height, depth, texture, leftU, topV, rightU, bottomV, colour}, 0.5f, true);
}

void ShowLoadingScreen(int32_t frames) {
    // Replaces any count still running; 0 ends the loading screen. Without a renderer the request
    // is dropped.
    if (Renderer* r = GetRenderer()) r->loadingFrames = frames;
}

void ShowLoadingScreen() {
    ShowLoadingScreen(1);
}

PerfClock* GetIndicatorClock() {
    if (g_indicatorClock == nullptr) g_indicatorClock = new PerfClock();
    return g_indicatorClock;
}

int32_t IndicatorClockMs() {
    constexpr uint64_t kMicrosecondsPerMs = 1000;
    if (host::PadScriptInstalled()) return static_cast<int32_t>(PacedMicroseconds() / kMicrosecondsPerMs);
    return static_cast<int32_t>(GetIndicatorClock()->GetElapsedMs());
}

void ShowSavingIndicator(int32_t milliseconds) {
    // A new call restarts the timing. Zero or less shows nothing, since Draw2DPass tests for a
    // duration above zero.
    g_savingDuration = milliseconds;
    g_savingStart = IndicatorClockMs();
}

void ReleaseScreenTextures() {
    DeleteTexture(g_border);
    for (RenderTexture*& picture : g_loading)
        DeleteTexture(picture);
    DeleteTexture(g_saving);
    // Queued records may still point at the pictures just deleted, so they go too.
    g_queue.clear();
}

void Renderer::LoadScreenTextures() {
    // Frees the earlier set first, so loading again does not leak it.
    ReleaseScreenTextures();
    g_border = LoadPicture("system\\BackGround\\Border.dds", false);
    for (int n = 1; n <= 15; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, "system\\NowLoading\\LOAD_%d.dds", n);
        // Files count from 1 and the array from 0: LOAD_15.dds lands in entry 14, which
        // DrawLoadingScreen shows on every animated pass.
        g_loading[n - 1] = LoadPicture(path, true);
    }
    g_savingX = 490;
    g_saving = LoadPicture("system\\NowLoading\\Saving.dds", false);
}

void Renderer::Draw2DPass() {
    RendererState& state = GetRendererState();
    RenderDevice_DX9* device = GetRenderDeviceWrapper();
    // The draws below set this flag themselves. The value from before the pass is put back at the
    // end, so the pass's own draws do not count as scene content.
    const bool sceneContent = state.sceneContent;

    // Drawing order decides what covers what: queued quads, then text, then the loading screen
    // over both, and the saving indicator on top.
    for (const ScreenQuadRecord& q : g_queue)
        DrawScreenQuad(q);
    g_queue.clear();
    DrawQueuedText();

    if (loadingFrames > 0) DrawLoadingScreen(*this);
    if (g_savingDuration > 0) DrawSavingIndicator();

    // Drawing into the scene ends here, since the passes below read sceneTarget as a texture.
    if (device != nullptr) device->EndRenderTargets(true);
    DrawLine3D(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);

    const bool antiAlias = AntiAliasOn();
    if (antiAlias && device != nullptr) {
        const int32_t savedOverride = programOverride;
        RenderTexture* aa = state.antiAliasTarget;
        RenderTargetSet set{{aa, nullptr, nullptr, nullptr}, nullptr};
        device->BeginRenderTargets(&set);
        Set2DViewport(static_cast<int32_t>(aa->GetWidth()), static_cast<int32_t>(aa->GetHeight()));
        targetWidth2D = RenderWidth();
        targetHeight2D = RenderHeight();
        ClearDevice(3, 0xFF000000u, 1.0f, 0);
        {
            SavedStates saved{RenderStateId::kAlphaTestEnable, RenderStateId::kAlphaBlendEnable,
                              RenderStateId::kZEnable};
            SetState(RenderStateId::kAlphaTestEnable, 0);
            SetState(RenderStateId::kAlphaBlendEnable, 0);
            SetState(RenderStateId::kZEnable, 0);
            // Applies to the smoothing quad alone; the caller's override is restored after the
            // block.
            programOverride = 4;
            DrawScreenQuadAA(0, 0, targetWidth2D, targetHeight2D, 0.02f, state.sceneTarget, 0.0f, 0.0f, 1.0f,
                             1.0f, kWhite);
            device->EndRenderTargets(true);
        }
        programOverride = savedOverride;
    }
    // Flags 3 clear colour and depth together. From here on the pass draws the back buffer.
    ClearDevice(3, 0xFF000000u, 1.0f, 0);
    const DeviceSettings& backBuffer = GetBackBufferSettings();
    const auto bbWidth = static_cast<int32_t>(backBuffer.width);
    const auto bbHeight = static_cast<int32_t>(backBuffer.height);
    Set2DViewport(bbWidth, bbHeight);

    {
        SavedStates saved{RenderStateId::kAlphaTestEnable, RenderStateId::kAlphaBlendEnable,
                          RenderStateId::kZEnable};
        SetState(RenderStateId::kAlphaTestEnable, 0);
        SetState(RenderStateId::kAlphaBlendEnable, 0);
        SetState(RenderStateId::kZEnable, 0);
        RenderTexture* source = antiAlias ? state.antiAliasTarget : state.sceneTarget;
        RenderTexture* scene = state.sceneTarget;
        const int32_t w = scene != nullptr ? static_cast<int32_t>(scene->GetWidth()) : 0;
        const int32_t h = scene != nullptr ? static_cast<int32_t>(scene->GetHeight()) : 0;
        // Centres the scene: 960 pixels in a 1280-pixel back buffer start at 160. A scene larger
        // than the back buffer gets a negative start and is cropped on both sides.
        const int32_t sceneX = (bbWidth - w) / 2;
        const int32_t sceneY = (bbHeight - h) / 2;
        const bool sceneDrawn = w > 0 && h > 0;
        // The frame is drawn opaque over the border: where it covers the whole back buffer, no border
        // pixel would be left to see, and a full-screen draw is a large share of a software driver's frame.
        const bool borderCovered =
            sceneDrawn && sceneX <= 0 && sceneY <= 0 && sceneX + w >= bbWidth && sceneY + h >= bbHeight;
        // With that 160-pixel margin the border is drawn; a 960 x 720 back buffer under a scene of
        // the same size skips it.
        if (g_border != nullptr && !borderCovered) {
            const float bw = static_cast<float>(g_border->GetWidth() > 0 ? g_border->GetWidth() : 1);
            const float bh = static_cast<float>(g_border->GetHeight() > 0 ? g_border->GetHeight() : 1);
            // Stretches the top left 640 x 360 texels of the picture over the whole back buffer; a
            // picture 1024 wide ends at u = 0.625. The sizes were raised to at least 1, so the
            // division holds.
            DrawScreenQuad(0, 0, bbWidth, bbHeight, 0.9f, g_border, 0.0f, 0.0f, 640.0f / bw, 360.0f / bh,
                           kWhite);
        }
        if (sceneDrawn) {
            // Sampling starts two texels in, which leaves out the first two columns and rows.
            // sceneDrawn guarantees that w and h are not zero here.
            DrawScreenQuad(sceneX, sceneY, w, h, 0.02f, source, 2.0f / static_cast<float>(w),
                           2.0f / static_cast<float>(h), 1.0f, 1.0f, kWhite);
        }
    }
    if (device != nullptr) device->EndScene();
    KeepScreenshot(false);
    state.sceneContent = sceneContent;
    // The cursor shows only in a window, and this is applied again on every pass.
    host::SetCursorVisible(GetDisplayState().windowed == 1);
}
