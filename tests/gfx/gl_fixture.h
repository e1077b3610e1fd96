// A small window and device for the picture tests: a real OpenGL context where the machine gives
// one (Mesa's software renderer headless), else the tests that need pixels skip.
#pragma once

#include "host/gfx/gfx.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace gfxtest {

using namespace host::gfx;

// Each test builds its own hidden window, system and device in SetUp, and TearDown releases them
// in reverse order. A derived fixture that binds objects to device_ must unbind and release them
// before it calls this TearDown, because the device goes first here.
class GlDeviceTest : public ::testing::Test {
  protected:
    static constexpr uint32_t kWidth = 64, kHeight = 64;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("gfx test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        system_ = CreateSystem();
        PresentParameters pp;
        pp.backBufferWidth = kWidth;
        pp.backBufferHeight = kHeight;
        pp.backBufferFormat = Format::kA8R8G8B8;
        pp.backBufferCount = 1;
        pp.swapEffect = kSwapDiscard;
        pp.windowed = 1;
        pp.enableAutoDepthStencil = 1;
        pp.autoDepthStencilFormat = Format::kD24S8;
        pp.presentationInterval = kPresentIntervalImmediate;
        ASSERT_EQ(system_->CreateDevice(0, window_, 0x40, &pp, &device_), kOk);
        // The skip returns from SetUp and the test body does not run, but TearDown still does, so
        // the null device is released like a real one.
        if (device_->IsNull()) GTEST_SKIP() << "no OpenGL context on this machine";
    }

    void TearDown() override {
        // A failed ASSERT in SetUp returns early and leaves the later members null, hence the
        // checks.
        if (device_) device_->Release();
        if (system_) system_->Release();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Shader* MakeShader(bool pixel, const char* text) {
        Shader* s = nullptr;
        Result r = pixel ? device_->CreatePixelShader(text, uint32_t(std::strlen(text)), &s)
                         : device_->CreateVertexShader(text, uint32_t(std::strlen(text)), &s);
        // ASSERT_EQ needs a void function, so a failed compile is only recorded and the caller
        // still gets s. The caller releases the shader.
        EXPECT_EQ(r, kOk);
        return s;
    }

    // Back-buffer pixels as 0xAARRGGBB, top row first.
    std::vector<uint32_t> Pixels() {
        Surface* bb = nullptr;
        EXPECT_EQ(device_->GetBackBuffer(&bb), kOk);
        std::vector<uint32_t> px;
        EXPECT_EQ(ReadSurfacePixels(bb, &px, nullptr, nullptr), kOk);
        bb->Release();
        // Index the result as y * kWidth + x: column 40 of row 10 is element 680.
        return px;
    }

    SDL_Window* window_ = nullptr;
    System* system_ = nullptr;
    Device* device_ = nullptr;
};

// Pass-through shaders: clip-space position and colour, or position and one texture coordinate.
inline const char* kColourVS = R"(
in vec4 in_position;
in vec4 in_color;
out vec4 v_color;
void main() { v_color = in_color; gl_Position = d3d_position(in_position); }
)";
// d3d_alpha_test takes the alpha just written to oC0, so the assignment must come first.
// kTexturePS makes no such call.
inline const char* kColourPS = R"(
in vec4 v_color;
void main() { oC0 = v_color; d3d_alpha_test(oC0.a); }
)";
inline const char* kTextureVS = R"(
in vec4 in_position;
in vec2 in_texcoord;
out vec2 v_uv;
void main() { v_uv = in_texcoord; gl_Position = d3d_position(in_position); }
)";
inline const char* kTexturePS = R"(
in vec2 v_uv;
void main() { oC0 = texture(s0, v_uv); }
)";

} // namespace gfxtest
