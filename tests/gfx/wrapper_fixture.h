// The render device as the game makes it: a display object, the creation record, the wrapper made
// current. Without a window it runs on the null device; with one, on OpenGL where the machine has it.
#pragma once

#include "orv/ConfigManager.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_create.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_direct3d_texture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace gfxtest {

inline DeviceCreationParams DefaultParams(SDL_Window* window, uint32_t w, uint32_t h) {
    return DeviceCreationParams{
        RenderFormat::kA8R8G8B8, RenderFormat::kD24S8, w, h, MultisampleKind::kNone, window, 0, 0};
}

class WrapperTest : public ::testing::Test {
  protected:
    static constexpr uint32_t kWidth = 64, kHeight = 64;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        RecordedRenderStates.clear();
        RecordedConstants.clear();
        ProcessSystemSettings = SystemSettings{};
    }

    // Makes the device current; `window` gives a window to draw on.
    void MakeDevice(bool window) {
        if (window)
            window_ =
                SDL_CreateWindow("gfx test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        display_ = CreateDirect3DDisplay();
        DeviceCreationParams params = DefaultParams(window_, kWidth, kHeight);
        device_ = CreateRenderDevice_DX9(display_, &params);
        ASSERT_NE(device_, nullptr);
        ASSERT_TRUE(SetCurrentRenderDevice(device_));
    }

    bool HasGl() const { return device_ && !device_->GetNativeDevice()->IsNull(); }

    void TearDown() override {
        ReleaseCurrentRenderDevice();
        delete device_;
        delete display_;
        if (window_) SDL_DestroyWindow(window_);
        RecordedRenderStates.clear();
        RecordedConstants.clear();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window_ = nullptr;
    Direct3DDisplay* display_ = nullptr;
    RenderDevice_DX9* device_ = nullptr;
};

} // namespace gfxtest
