// Device creation from the settings and the reset paths: loss, refused modes and the display toggle.
#include "vy/vy_direct3d_platform.h"
#include "wrapper_fixture.h"

#include <cstring>

namespace gfxtest {
namespace {

namespace gfx = host::gfx;

TEST(Creation, ShaderLevelFromCapabilities) {
    struct Case {
        uint32_t vs, ps, level;
    } cases[] = {{0xFFFE0300, 0xFFFF0300, 3}, {0xFFFE0200, 0xFFFF0300, 3}, {0xFFFE0200, 0xFFFF0200, 2},
                 {0xFFFE0101, 0xFFFF0101, 1}, {0xFFFE0100, 0xFFFF0300, 0}, {0xFFFE0400, 0xFFFF0300, 7}};
    // The low 16 bits hold the version, so 0xFFFE0300 is vertex shader 3.0. Vertex 2.0 with pixel
    // 3.0 still grades 3, but vertex 1.0 grades 0 even beside pixel 3.0. Vertex 4.0 matches no
    // known grade and returns the 7 passed in as the fallback.
    for (const Case& c : cases) {
        gfx::Caps caps;
        caps.vertexShaderVersion = c.vs;
        caps.pixelShaderVersion = c.ps;
        EXPECT_EQ(GradeShaderLevel(caps, 7), c.level) << std::hex << c.vs << " " << c.ps;
    }
}

TEST(Creation, VideoMemoryAndWideDisplays) {
    // Bytes are cut down to whole megabytes: one byte short of 4096 MB gives 4095, and one byte
    // short of 1 MB gives 0.
    EXPECT_EQ(VideoMemoryMegabytes(0xFFFFFFFFu), 4095u);
    EXPECT_EQ(VideoMemoryMegabytes(1048575u), 0u);
    EXPECT_TRUE(IsWideRatio(1920, 1080));
    EXPECT_FALSE(IsWideRatio(1280, 1024));
    // A height of 0 has no ratio and counts as not wide.
    EXPECT_FALSE(IsWideRatio(640, 0));
}

// The record starts zeroed and each copy stops one byte short of its array, so a long name still
// ends in 0.
GraphicsAdapterInfo Adapter(const char* name, const char* description, int32_t refresh) {
    GraphicsAdapterInfo a{};
    std::strncpy(a.name, name, sizeof a.name - 1);
    std::strncpy(a.description, description, sizeof a.description - 1);
    a.refresh = refresh;
    return a;
}

class CreationFromSettings : public WrapperTest {};

TEST_F(CreationFromSettings, PresentParametersFollowTheRecordAndTheSelectedAdapter) {
    // The names match no real display, yet the record's refresh rate of 60 is still used in full
    // screen. In a window the rate must be 0.
    ProcessSystemSettings.adapters = {Adapter("no such display", "no such renderer", 60)};
    ProcessSystemSettings.selectedAdapter = 0;
    Direct3DDisplay display;
    struct Case {
        uint8_t fullScreen, vsync;
        uint32_t refresh, interval, windowed;
    } cases[] = {{1, 0, 60, gfx::kPresentIntervalImmediate, 0}, {0, 1, 0, gfx::kPresentIntervalDefault, 1}};
    for (const Case& c : cases) {
        DeviceCreator creator(display.Native(), nullptr);
        DeviceCreationParams params = DefaultParams(nullptr, 320, 240);
        params.fullScreen = c.fullScreen;
        params.vsync = c.vsync;
        ASSERT_TRUE(creator.Create(&params)); // the unknown adapter falls back to adapter 0
        const gfx::PresentParameters& pp = creator.PresentParams();
        EXPECT_EQ(pp.fullScreenRefreshRateInHz, c.refresh);
        EXPECT_EQ(pp.presentationInterval, c.interval);
        EXPECT_EQ(pp.windowed, c.windowed);
        EXPECT_EQ(pp.backBufferWidth, 320u);
        EXPECT_EQ(pp.autoDepthStencilFormat, gfx::Format::kD24S8);
        EXPECT_EQ(creator.ShaderLevel(), 3u);
    }
    // A selected index past the list selects nothing: refresh 0 even in full screen.
    ProcessSystemSettings.selectedAdapter = 1;
    DeviceCreator creator(display.Native(), nullptr);
    DeviceCreationParams params = DefaultParams(nullptr, 320, 240);
    params.fullScreen = 1;
    ASSERT_TRUE(creator.Create(&params));
    EXPECT_EQ(creator.PresentParams().fullScreenRefreshRateInHz, 0u);
}

TEST_F(CreationFromSettings, ARefusedMultisampleCreatesNoDevice) {
    Direct3DDisplay display;
    DeviceCreationParams params = DefaultParams(nullptr, 320, 240);
    params.multisample = MultisampleKind::kFour;
    EXPECT_EQ(CreateRenderDevice_DX9(&display, &params), nullptr);
    // A missing display also gives null, with no device made.
    EXPECT_EQ(CreateRenderDevice_DX9(nullptr, &params), nullptr);
}

// Renderer-side callbacks: the lost one gives back a default-pool render target, the reset one
// makes it again, as the renderer's callbacks do.
int g_lost = 0, g_reset = 0;
// The callbacks are plain functions without arguments, so they reach the target and the counters
// through globals. The Resets fixture creates the target and deletes it.
RenderTexture* g_target = nullptr;
void Lost() {
    ++g_lost;
    g_target->Release();
}
// Makes the target with the size and format it had in SetUp, so it is valid again after a reset.
void Reset() {
    ++g_reset;
    g_target->CreateRenderTarget(32, 32, RenderFormat::kX8R8G8B8);
}

// The device must exist before the target can be made on it, and the target goes before the base
// fixture is torn down. The resetting flag is shared by the process, so it is cleared at both
// ends.
class Resets : public WrapperTest {
  protected:
    void SetUp() override {
        WrapperTest::SetUp();
        MakeDevice(false);
        g_lost = g_reset = 0;
        g_target = new RenderTexture();
        ASSERT_TRUE(g_target->CreateRenderTarget(32, 32, RenderFormat::kX8R8G8B8));
        SetDeviceResettingFlag(false);
    }
    void TearDown() override {
        delete g_target;
        g_target = nullptr;
        SetDeviceResettingFlag(false);
        WrapperTest::TearDown();
    }
    gfx::Device* Native() { return device_->GetNativeDevice(); }
    // Returns a copy, so settings saved before a reset stay comparable after it.
    DeviceSettings Settings() {
        DeviceSettings s{};
        device_->GetSettings(&s);
        return s;
    }
};

TEST_F(Resets, AHealthyDeviceIsLeftAlone) {
    EXPECT_TRUE(device_->CheckDevice(Lost, Reset));
    // The two checks answer different questions: the first is true because the device can be used,
    // the second false because no reset was done.
    EXPECT_FALSE(device_->CheckDeviceAndReset(Lost, Reset));
    EXPECT_FALSE(IsDeviceResetting());
    EXPECT_EQ(g_lost + g_reset, 0);
}

TEST_F(Resets, ALostDeviceWaitsThenResetsAndReplays) {
    device_->SetRenderState(RenderStateId::kZWriteEnable, 0);
    // The device stays lost for two checks, which return false without running a callback. The
    // third check releases the target, resets the device and makes the target again.
    Native()->SimulateDeviceLoss(2);
    EXPECT_FALSE(device_->CheckDevice(Lost, Reset));
    EXPECT_FALSE(device_->CheckDevice(Lost, Reset));
    EXPECT_EQ(g_lost, 0);
    EXPECT_TRUE(device_->CheckDevice(Lost, [] {
        Reset();
        // A Direct3D 9 reset puts the render states back to their defaults, so the recorded ones
        // have to be sent again. Starting z at 1 shows that the 0 really came from the device.
        GetCurrentRenderDevice()->ReapplyStates();
    }));
    EXPECT_EQ(g_lost, 1);
    EXPECT_EQ(g_reset, 1);
    EXPECT_TRUE(g_target->IsValid());
    EXPECT_FALSE(IsDeviceResetting());
    uint32_t z = 1;
    Native()->GetRenderState(gfx::RenderState::kZWriteEnable, &z);
    EXPECT_EQ(z, 0u); // the recorded state reached the reset device
    EXPECT_TRUE(device_->CheckDevice(Lost, Reset));
}

TEST_F(Resets, ResetWithoutAResetCallbackLeavesTheFlagSet) {
    // With 0 the device can be reset at the very next check.
    Native()->SimulateDeviceLoss(0);
    EXPECT_TRUE(device_->CheckDeviceAndReset(Lost, nullptr));
    EXPECT_TRUE(IsDeviceResetting());
    // The renderer's resources are its own business here: make the target again by hand.
    Reset();
}

TEST_F(Resets, ResourcesLeftInTheDefaultPoolMakeTheResetFail) {
    Native()->SimulateDeviceLoss(0);
    testing::internal::CaptureStderr();
    // Without a lost callback the target stays in the default pool, and Direct3D 9 refuses a reset
    // while such a resource exists. The later call passes Lost, which releases it, and succeeds.
    EXPECT_FALSE(device_->CheckDevice(nullptr, Reset));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("RenderDevice_DX9::ResetRenderDevice::D3DERR_INVALIDCALL\n"), std::string::npos);
    EXPECT_TRUE(IsDeviceResetting()); // a later check tries again
    EXPECT_TRUE(device_->CheckDeviceAndReset(Lost, Reset));
}

TEST_F(Resets, ARefusedModeKeepsTheOldSettingsAndReportsFailure) {
    DeviceSettings before = Settings();
    DeviceSettings wanted = before;
    wanted.width = 800;
    wanted.height = 600;

    // Refused once: the old parameters come back, the resources with them, and the caller hears "no".
    Native()->SimulateResetFailure(gfx::kErrInvalidCall, 1);
    testing::internal::CaptureStderr();
    // One refusal is set up, so the attempt at 800 x 600 fails and the second attempt, with the
    // old parameters, succeeds. The result is still false, because the wanted mode was not
    // reached, though the reset callback has run once.
    EXPECT_FALSE(device_->ApplySettings(&wanted, Lost, Reset));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("RenderDevice_DX9::ResetRenderDevice::Failed\n"
                       "RenderDevice_DX9::ResetRenderDevice::D3DERR_INVALIDCALL\n"
                       "RenderDevice_DX9::ResetRenderDevice::Retry Reset With Old Params\n"),
              std::string::npos);
    EXPECT_EQ(Settings().width, before.width);
    EXPECT_EQ(Native()->GetPresentParameters().backBufferWidth, before.width);
    EXPECT_EQ(g_reset, 1);
    EXPECT_TRUE(g_target->IsValid());
    EXPECT_FALSE(IsDeviceResetting());

    // Refused twice: nothing comes back; the flag stays set for a later try.
    Native()->SimulateResetFailure(gfx::kErrDeviceLost, 2);
    // Two refusals use up both attempts. The stored settings stay the old ones, and the target
    // remains released until it is made again by hand below.
    EXPECT_FALSE(device_->ApplySettings(&wanted, Lost, Reset));
    EXPECT_EQ(Settings().width, before.width);
    EXPECT_TRUE(IsDeviceResetting());
    Reset();

    // Taken: the new settings are the device's.
    g_target->Release();
    // No callbacks are passed, so the target had to be released by hand first; otherwise it would
    // block this reset.
    EXPECT_TRUE(device_->ApplySettings(&wanted, nullptr, nullptr));
    EXPECT_EQ(Settings().width, 800u);
    EXPECT_EQ(Native()->GetPresentParameters().backBufferHeight, 600u);
}

TEST_F(Resets, ToggleFromAWindowGoesFullScreenWithThirtyTwoBitColour) {
    DeviceSettings s = Settings();
    s.windowed = true;
    // Starts from a 16-bit window, so a toggle that merely kept the colour format would be
    // noticed.
    s.colourFormat = RenderFormat::kR5G6B5;
    g_target->Release();
    ASSERT_TRUE(device_->ApplySettings(&s, nullptr, nullptr));
    // The toggle's lost callback releases this target, so it has to exist again first.
    ASSERT_TRUE(g_target->CreateRenderTarget(32, 32, RenderFormat::kX8R8G8B8));
    EXPECT_TRUE(device_->ToggleFullscreen(Lost, Reset));
    EXPECT_FALSE(Settings().windowed);
    EXPECT_EQ(Settings().colourFormat, RenderFormat::kX8R8G8B8);
    EXPECT_EQ(Native()->GetPresentParameters().backBufferFormat, gfx::Format::kX8R8G8B8);
    EXPECT_TRUE(device_->ToggleFullscreen(Lost, Reset));
    EXPECT_TRUE(Settings().windowed);
    EXPECT_FALSE(Settings().vsync);
    // Going back to a window does not restore the earlier 16-bit format; it picks 32-bit colour
    // with alpha and turns vsync off.
    EXPECT_EQ(Settings().colourFormat, RenderFormat::kA8R8G8B8);
}

} // namespace
} // namespace gfxtest
