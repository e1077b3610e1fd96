// The start-up logo sequence on a counter that moves 25 ms per presented frame: the fades, the holds, the
// skip rules, the warning picture by language and the layout of a wide screen read back from the device.
#include "render/LogoSequence.h"

#include "../gfx/dds_builder.h"
#include "host/clock.h"
#include "host/input_fake.h"
#include "mainloop.h"
#include "orv/ControllerManager.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "renderer_fixture.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kNsPerMs = 1000000;
constexpr int kDikReturn = 28;
// Milliseconds per presented frame: whole divisors of the fades' 125 and 250 and of the holds.
constexpr uint64_t kStepMs = 25;
constexpr uint64_t kFrameNs = 1000000000u / 60;

uint64_t g_base = 0;
uint64_t g_ms = 0;
// A pass that reads the counter over and over without presenting (the pacer waiting for its deadline)
// sees it move a millisecond every so many reads, so that such a pass ends.
constexpr uint64_t kReadsPerWaitedMs = 1000;
uint64_t g_readsSincePresent = 0;
// The millisecond at which an inactive window comes back (0: it is not brought back).
uint64_t g_activeAtMs = 0;
uint64_t TestNow() {
    if (++g_readsSincePresent % kReadsPerWaitedMs == 0) ++g_ms;
    if (g_activeAtMs != 0 && g_ms >= g_activeAtMs) GetDisplayState().windowActive = 1;
    return g_base + g_ms * kNsPerMs;
}

struct Frame {
    int32_t screen, phase, elapsed;
    uint32_t colour;
};
std::vector<Frame> g_frames;
host::FakeInput* g_input = nullptr;
// Hold-phase milliseconds of screens 0, 1 and 2 at which Return goes down for one frame (-1: never).
int32_t g_pressAt[3] = {-1, -1, -1};

void OnPresent() {
    const LogoSequenceState& s = GetLogoSequenceState();
    g_frames.push_back({s.screen, s.phase, s.elapsedMs, s.colour});
    const bool press = s.screen < 3 && s.phase == kLogoPhaseHold && s.elapsedMs == g_pressAt[s.screen];
    g_input->SetKey(kDikReturn, press);
    g_ms += kStepMs;
    g_readsSincePresent = 0;
}

// A 32-bit picture of one colour as a DDS file image.
std::vector<uint8_t> FlatDds(uint32_t width, uint32_t height, uint32_t argb) {
    gfxtest::DdsDesc desc;
    desc.width = width;
    desc.height = height;
    desc.pfFlags = 0x41;
    desc.fourcc = 0;
    desc.bits = 32;
    desc.r = 0x00FF0000;
    desc.g = 0x0000FF00;
    desc.b = 0x000000FF;
    desc.a = 0xFF000000;
    std::vector<uint8_t> texels;
    for (uint32_t i = 0; i < width * height; ++i)
        gfxtest::Put32(texels, argb);
    return gfxtest::MakeDds(desc, texels);
}

class LogoTest : public rendertest::RendererTest {
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        g_base = host::CounterNow();
        g_ms = 0;
        g_readsSincePresent = 0;
        g_activeAtMs = 0;
        host::SetCounterSource({TestNow, 1000000000u, nullptr});
        // The pacer's last frame ended two frames before the sequence starts, so the first pass (whose
        // present is skipped) is already late and waits for nothing: frames then step by presents alone.
        ClockInit();
        g_base += 2 * kFrameNs;
        host::SetInputBackend(&input_);
        g_input = &input_;
        ControllerManager::GetInstance()->Init(nullptr, nullptr);
        device_->onPresent = OnPresent;
        g_frames.clear();
        for (int32_t& at : g_pressAt)
            at = -1;
        GetDisplayState().windowActive = 1;
        GetLogoSequenceState() = LogoSequenceState{};
        QuitFlag = 0;
    }
    void TearDown() override {
        ControllerManager::GetInstance()->Shutdown();
        host::SetInputBackend(nullptr);
        host::SetCounterSource({nullptr, 0, nullptr});
        RendererTest::TearDown();
    }

    // The longest hold of a screen, in milliseconds.
    static int32_t LongestHold(int32_t screen) {
        int32_t longest = -1;
        for (const Frame& f : g_frames)
            if (f.screen == screen && f.phase == kLogoPhaseHold) longest = std::max(longest, f.elapsed);
        return longest;
    }

    host::FakeInput input_;
};

TEST_F(LogoTest, FadesTakeAQuarterSecondAndTheScreensHoldTheirTimes) {
    ShowLogoSequence();
    ASSERT_FALSE(g_frames.empty());
    bool halfway = false, fadeEnded = false, halfwayOut = false;
    for (const Frame& f : g_frames) {
        if (f.screen != 0) continue;
        if (f.phase == kLogoPhaseFadeOut && f.elapsed == 125) {
            EXPECT_EQ(f.colour, 0x80FFFFFFu);
            halfwayOut = true;
        }
        if (f.phase == kLogoPhaseFadeIn) {
            EXPECT_LT(f.elapsed, kLogoFadeMs);
            if (f.elapsed == 125) {
                EXPECT_EQ(f.colour, 0x7FFFFFFFu);
                halfway = true;
            }
        }
        if (f.phase == kLogoPhaseHoldStart) {
            EXPECT_EQ(f.elapsed, kLogoFadeMs); // drawn opaque in the frame the fade ended
            EXPECT_EQ(f.colour, 0xFFFFFFFFu);
            fadeEnded = true;
        }
    }
    EXPECT_TRUE(halfway);
    EXPECT_TRUE(fadeEnded);
    EXPECT_TRUE(halfwayOut);
    EXPECT_EQ(LongestHold(0), 1975);
    EXPECT_EQ(LongestHold(1), 1975);
    EXPECT_EQ(LongestHold(2), 4975);
    // Three fades in, three holds, three fades out, a frame step at each of the nine phase ends.
    EXPECT_EQ(g_ms, 10500u + 9 * kStepMs);
    EXPECT_EQ(GetLogoSequenceState().screen, kLogoScreenCount);
    EXPECT_EQ(GetLogoSequenceState().picture, nullptr);
    EXPECT_EQ(GetDeviceRenderState(kRsDepthTest), 1);

    const size_t frames = g_frames.size();
    const uint64_t ms = g_ms;
    ShowLogoSequence();
    EXPECT_EQ(g_frames.size(), frames);
    EXPECT_EQ(g_ms, ms);
}

TEST_F(LogoTest, StartEndsTheHoldOfTheSecondAndThirdScreensOnly) {
    g_pressAt[0] = 500;
    g_pressAt[1] = 500;
    g_pressAt[2] = 700;
    ShowLogoSequence();
    EXPECT_EQ(LongestHold(0), 1975);
    // The press is seen by the next frame's poll, which starts the fade-out.
    EXPECT_EQ(LongestHold(1), 500);
    EXPECT_EQ(LongestHold(2), 700);
}

TEST_F(LogoTest, PassesOfAnInactiveWindowArePacedUntilItComesBack) {
    GetDisplayState().windowActive = 0;
    g_activeAtMs = 500;
    ShowLogoSequence();
    ASSERT_FALSE(g_frames.empty());
    // Nothing was drawn while the window was away; the waits of its passes moved the clock on to it.
    EXPECT_GE(g_ms, g_activeAtMs + 10500u);
    EXPECT_EQ(GetLogoSequenceState().screen, kLogoScreenCount);
}

TEST_F(LogoTest, TheQuitFlagEndsTheSequenceAndFreesThePicture) {
    QuitFlag = 1;
    ShowLogoSequence();
    EXPECT_TRUE(g_frames.empty());
    EXPECT_EQ(GetLogoSequenceState().picture, nullptr);
    QuitFlag = 0;
}

TEST_F(LogoTest, WarningPictureByLanguageAndAnUnreadableOneStaysEmpty) {
    ASSERT_TRUE(IsWidescreen());
    const fs::path old = fs::current_path();
    char pattern[] = "/tmp/brakmoor-logo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "system/Logo");
    const std::vector<uint8_t> dds = FlatDds(8, 4, 0xFF00FF00);
    std::ofstream(dir / "system/Logo/warn1280x720sw_e.dds", std::ios::binary)
        .write(reinterpret_cast<const char*>(dds.data()), static_cast<std::streamsize>(dds.size()));
    std::ofstream(dir / "system/Logo/warn1280x720sw_f.dds", std::ios::binary) << "DDS not really";
    fs::current_path(dir);

    const struct {
        int32_t language;
        bool loads;
    } cases[] = {{1, true}, {7, true}, {-1, true}, {2, false}, {0, false}, {4, false}};
    for (const auto& c : cases) {
        GetScreenSettings().language = c.language;
        RenderTexture* picture = LoadWarningScreen();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->IsValid(), c.loads) << c.language;
        if (c.loads) {
            EXPECT_EQ(picture->GetWidth(), 8u);
        }
        delete picture;
    }
    GetScreenSettings().language = 1;
    fs::current_path(old);
    fs::remove_all(dir);
}

TEST_F(LogoTest, WideWarningBoxLeavesBandsOf210And110PixelsInTheDrawColour) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    const std::vector<uint8_t> dds = FlatDds(860, 500, 0xFFFF0000);
    RenderTexture picture;
    ASSERT_TRUE(picture.Create(dds.data(), TextureKind::kTexture2D, uint32_t(dds.size()),
                               RenderFormat::kUnknown, 1, 0));
    SetAlphaBlend(true);
    RenderSetBlendFactor(0, 8);
    RenderSetBlendFactor(1, 6);
    renderer_->Set2DViewport(int32_t(kBackWidth), int32_t(kBackHeight));
    device_->Clear(1 | 2, 0xFF000000u, 1.0f, 0);
    device_->BeginScene();
    DrawCenteredPicture(&picture, 860, 500, 0xFFFFFFFFu);
    device_->EndScene();

    uint32_t width = 0;
    const std::vector<uint32_t> px = BackBuffer(&width);
    ASSERT_EQ(width, kBackWidth);
    auto at = [&](uint32_t x, uint32_t y) { return px[size_t(y) * width + x] & 0x00FFFFFFu; };
    EXPECT_EQ(at(0, 300), 0xFFFFFFu);
    EXPECT_EQ(at(209, 300), 0xFFFFFFu);
    EXPECT_EQ(at(210, 300), 0xFF0000u);
    EXPECT_EQ(at(1069, 300), 0xFF0000u);
    EXPECT_EQ(at(1070, 300), 0xFFFFFFu);
    EXPECT_EQ(at(640, 109), 0xFFFFFFu);
    EXPECT_EQ(at(640, 110), 0xFF0000u);
    EXPECT_EQ(at(640, 609), 0xFF0000u);
    EXPECT_EQ(at(640, 610), 0xFFFFFFu);
    EXPECT_EQ(at(640, 0), 0xFFFFFFu);
    renderer_->SetTexture(nullptr);
}

} // namespace
