// The renderer on a 1280 x 720 back buffer with a 960 x 720 frame, as the game sets it up, over a device
// that counts its presents. Picture tests skip where the machine gives no OpenGL context.
#pragma once

#include "host/gfx/gfx.h"
#include "host/window.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/GameWindow.h"
#include "render/Renderer.h"
#include "render/rendererstate.h"
#include "render/vertexformat.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_create.h"
#include "vy/vy_direct3d_texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace rendertest {

// The device as the game makes it, counting what the renderer asks of it.
class CountingDevice : public RenderDevice_DX9 {
  public:
    // The creator goes straight to the base class; the counters start at zero with each new
    // device.
    explicit CountingDevice(DeviceCreator* creator) : RenderDevice_DX9(creator) {}
    void Present() override {
        ++presents;
        RenderDevice_DX9::Present();
        // Runs after the base class has presented, so the callback sees this frame already
        // counted.
        if (onPresent != nullptr) onPresent();
    }
    void SetVectorConstant(uint32_t stage, uint32_t reg, const float* v4) override {
        // The bounds match the array's size, so a call outside them is forwarded but not counted.
        // Only the register named in the call is counted, and a repeated value counts again.
        if (stage < 2 && reg < 256) ++vectorSends[stage][reg];
        RenderDevice_DX9::SetVectorConstant(stage, reg, v4);
    }
    void SetSampler(uint32_t stage, uint32_t index, RenderTexture* texture,
                    const SamplerStates* states) override {
        // Counts pixel stage slot 0 alone; binds to other slots or to the vertex stage pass
        // through uncounted.
        if (stage == 1 && index == 0) ++pixelSampler0Binds;
        RenderDevice_DX9::SetSampler(stage, index, texture, states);
    }
    void Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
              IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) override {
        ++draws;
        RenderDevice_DX9::Draw(decl, vb, startVertex, vertexCount, ib, startIndex, indexCount);
    }
    bool LockTexture(RenderTexture* texture, uint32_t level, void** bits, int32_t* pitch, const float* rect,
                     LockMode mode) override {
        // Counted before the base class answers, so a lock that fails is counted too.
        ++textureLocks;
        return RenderDevice_DX9::LockTexture(texture, level, bits, pitch, rect, mode);
    }
    int presents = 0;
    int draws = 0;
    void (*onPresent)() = nullptr; // run after every present (tests that step a clock by frames)
    // Indexed by stage (0 vertex, 1 pixel), then by register. Tests compare two readings to show
    // that a step sent nothing.
    int vectorSends[2][256] = {};
    int pixelSampler0Binds = 0;
    int textureLocks = 0;
};

// The last value recorded for a constant register (stage 0 vertex, 1 pixel), as four floats.
inline std::vector<float> Recorded(uint32_t stage, uint32_t reg) {
    for (const ConstantRecord& r : RecordedConstants) {
        // Matches the first register of a record only. A register that lies inside a longer
        // record, such as 69 in one that starts at 68, is not found through that record.
        if (r.stage == stage && r.startRegister == reg) {
            std::vector<float> v(4);
            std::memcpy(v.data(), r.data, 16);
            return v;
        }
    }
    // An empty vector means "not recorded". It differs from four zeros, so comparing whole vectors
    // is sound where indexing the result needs the register to have been sent.
    return {};
}

// Builds a window, display, device and renderer for each test and takes the renderer down again
// afterwards. The display settings and the recorded states are globals shared with the renderer,
// so SetUp puts them to known values before anything is created.
class RendererTest : public ::testing::Test {
  protected:
    static constexpr uint32_t kBackWidth = 1280, kBackHeight = 720;
    static constexpr int32_t kFrameWidth = 960, kFrameHeight = 720;

    void SetUp() override {
        // A fatal assertion here leaves SetUp at once and the test body does not run, but TearDown
        // still does.
        std::string error;
        ASSERT_TRUE(
            host::CreateWindow({"Brakmoor test", 0, 0, int(kBackWidth), int(kBackHeight), true}, &error))
            << error;
        GetGameWindow().clientWidth = int32_t(kBackWidth);
        GetGameWindow().clientHeight = int32_t(kBackHeight);
        DisplayState& display = GetDisplayState();
        display.windowed = 1;
        display.renderWidth = kFrameWidth;
        display.renderHeight = kFrameHeight;
        // 960 / 640 and 720 / 480 both give 1.5, so the picture is scaled evenly from 640 x 480
        // units.
        GetScreenSettings().scaleX = float(kFrameWidth) / 640.0f;
        GetScreenSettings().scaleY = float(kFrameHeight) / 480.0f;
        ProcessSystemSettings = SystemSettings{};
        // These lists outlive a test; an old entry would let Recorded() answer with a value that
        // the present test never sent.
        RecordedRenderStates.clear();
        RecordedConstants.clear();

        // Each step needs the one before it: the display gives the native object for the creator,
        // the creator must have run before the device wraps it, and the renderer is made on the
        // current device.
        display_ = CreateDirect3DDisplay();
        auto* creator = new DeviceCreator(display_->Native(), host::GetSdlWindow());
        DeviceCreationParams params{RenderFormat::kX8R8G8B8, RenderFormat::kD24X8, kBackWidth, kBackHeight,
                                    MultisampleKind::kNone,  host::GetSdlWindow(), 0,          0};
        ASSERT_TRUE(creator->Create(&params));
        device_ = new CountingDevice(creator);
        ASSERT_TRUE(SetCurrentRenderDevice(device_));
        CreateVertexDeclarations();
        CreateRenderer(device_);
        renderer_ = GetRenderer();
        ASSERT_NE(renderer_, nullptr);
    }

    void TearDown() override {
        // The renderer goes first, while the display it was built on still exists.
        DestroyRenderer();
        delete display_;
        RecordedRenderStates.clear();
        RecordedConstants.clear();
    }

    // Needs device_, so it can be asked only after SetUp has got that far. Bookkeeping tests run
    // without a context; picture tests ask this first and skip.
    bool HasGl() const { return !device_->GetNativeDevice()->IsNull(); }

    // The display set-up's steps after the renderer exists.
    void DisplaySetUp() {
        renderer_->LoadFonts();
        renderer_->CreatePaletteTextures();
        renderer_->CreateRenderTargets();
        renderer_->LoadScreenTextures();
    }

    // Takes over the caller's reference to the surface and releases it after reading, so the
    // surface must not be used after this call.
    static std::vector<uint32_t> SurfacePixels(host::gfx::Surface* surface, uint32_t* width) {
        std::vector<uint32_t> px;
        EXPECT_EQ(host::gfx::ReadSurfacePixels(surface, &px, width, nullptr), host::gfx::kOk);
        surface->Release();
        return px;
    }

    // Back-buffer pixels (0xAARRGGBB, top row first) and the width they were read with.
    std::vector<uint32_t> BackBuffer(uint32_t* width) {
        host::gfx::Surface* bb = nullptr;
        EXPECT_EQ(device_->GetNativeDevice()->GetBackBuffer(&bb), host::gfx::kOk);
        return SurfacePixels(bb, width);
    }

    // Pixels of a texture's first level.
    std::vector<uint32_t> TexturePixels(RenderTexture* texture, uint32_t* width) {
        host::gfx::Surface* s = nullptr;
        // GetSurfaceLevel belongs to the native texture, so the wrapper's Native() pointer is cast
        // back to that type.
        auto* native = static_cast<host::gfx::BaseTexture*>(texture->Native());
        EXPECT_EQ(native->GetSurfaceLevel(0, &s), host::gfx::kOk);
        return SurfacePixels(s, width);
    }

    // Reads back the whole scene target for a single pixel, so loops over many pixels should call
    // TexturePixels once instead. The coordinates are not checked against the picture's size.
    uint32_t ScenePixel(uint32_t x, uint32_t y) {
        uint32_t w = 0;
        std::vector<uint32_t> px = TexturePixels(GetRendererState().sceneTarget, &w);
        // Rows are stored one after another from the top: with a width of 960, pixel (450, 350) is
        // at 350 * 960 + 450 = 336450.
        return px[size_t(y) * w + x];
    }

    Direct3DDisplay* display_ = nullptr;
    CountingDevice* device_ = nullptr;
    Renderer* renderer_ = nullptr;
};

// Distance between two colours: the largest channel difference.
inline int ColourDistance(uint32_t a, uint32_t b) {
    int d = 0;
    // Visits all four bytes, alpha included, so callers that care only about colour mask alpha off
    // first. 0x808080 against 0x7F8082 gives 2, from the lowest byte.
    for (int shift = 0; shift < 32; shift += 8) {
        int diff = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        if (diff > d) d = diff;
    }
    return d;
}

} // namespace rendertest
