// The start-up path of the device: made on the game window (here none: the null device), torn down
// in the renderer's order, and a device that cannot be made ends the program with a failure code.
#include "orv/GameWindow.h"
#include "render/devicesetup.h"
#include "render/vertexformat.h"
#include "vy/vy_direct3d.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

class DeviceSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        GetGameWindow().clientWidth = 320;
        GetGameWindow().clientHeight = 240;
        GetDisplayState().windowed = 1;
    }
    void TearDown() override {
        DestroyRenderDevice();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(DeviceSetup, TheDeviceIsMadeCurrentWithItsDeclarationsAndReleasedAgain) {
    CreateRenderDevice();
    ASSERT_NE(GetDeviceWrapper(), nullptr);
    EXPECT_EQ(GetCurrentRenderDevice(), GetDeviceWrapper());
    DeviceSettings s{};
    GetDeviceWrapper()->GetSettings(&s);
    EXPECT_EQ(s.width, 320u);
    EXPECT_TRUE(s.windowed);
    EXPECT_EQ(s.depthFormat, RenderFormat::kD24X8);
    EXPECT_NE(GetVertexDeclaration(338), nullptr);
    DestroyRenderDevice();
    EXPECT_EQ(GetCurrentRenderDevice(), nullptr);
    EXPECT_EQ(GetVertexDeclaration(338), nullptr);
}

TEST_F(DeviceSetup, ADeviceThatCannotBeMadeEndsTheProgramWithAFailureCode) {
    GetGameWindow().clientWidth = 100000; // more than any device's largest image
    EXPECT_EXIT(CreateRenderDevice(), ::testing::ExitedWithCode(1), "graphics device could not be created");
}

} // namespace
