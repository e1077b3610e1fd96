// The game's render-state setters reach the device: blending, depth compare, fog and the projection, read
// back as pixels of the scene target or as what the device was sent.
#include "renderer_fixture.h"

#include "lib3d/drawstate.h"
#include "orv/Fog.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "render/quads.h"

#include <functional>

namespace rendertest {
namespace {

// Adds the game's own render-state words to the renderer fixture. They are reset before and after
// each test, so that one test's blending or depth settings do not carry over into the next.
class RenderStates : public RendererTest {
  protected:
    void SetUp() override {
        // The base class must run first, because HasGl and DisplaySetUp use the device and
        // renderer it makes.
        RendererTest::SetUp();
        ResetRenderStateWords();
        // Skipping returns from SetUp here, so the display set-up is not tried without a context;
        // TearDown still runs.
        if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
        DisplaySetUp();
    }

    void TearDown() override {
        ResetRenderStateWords();
        RendererTest::TearDown();
    }

    // A quad of one colour over the middle of the cleared (black) scene, at depth 0.5.
    uint32_t QuadOverBlack(uint32_t argb) {
        // Starts a new frame for each call, so a quad from an earlier call cannot show through.
        renderer_->BeginScene();
        DrawScreenQuad(400, 300, 100, 100, 0.5f, nullptr, 0, 0, 1, 1, argb);
        // (450, 350) is the centre of the 100 x 100 quad, clear of its edges. Alpha is masked off
        // so that only colour is compared.
        return ScenePixel(450, 350) & 0xFFFFFFu;
    }

    uint32_t DeviceState(RenderStateId id) {
        uint32_t value = 0;
        device_->GetRenderState(id, &value);
        return value;
    }
};

TEST_F(RenderStates, BlendFactorsOfTheGameReachThePicture) {
    struct Row {
        const char* what;
        std::function<void()> set;
        uint32_t quad;
        uint32_t grey; // expected level of each channel
        BlendFactor source, dest;
    };
    // The quads are white over black, so the grey is 255 times the source factor: alpha 0x40 gives
    // 0x40, and its inverse gives 255 - 64 = 191 = 0xBF. The destination factor cannot show
    // against black, which is why the device's blend states are checked as well.
    const Row rows[] = {
        {"source alpha, inverse source alpha by side",
         [] {
             RenderSetBlendFactor(0, 8);
             RenderSetBlendFactor(1, 6);
         },
         0x80FFFFFFu, 0x80, BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha},
        {"mode 1 sets both sides", [] { RenderSetBlendFactor(0, 1); }, 0x40FFFFFFu, 0x40,
         BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha},
        {"mode 0 on side 1 sets the reversed pair on both",
         [] {
             // Set first to show that mode 0 on the other side replaces this side's factor too.
             RenderSetBlendFactor(0, 8);
             RenderSetBlendFactor(1, 0);
         },
         0x40FFFFFFu, 0xBF, BlendFactor::kInvSrcAlpha, BlendFactor::kSrcAlpha},
        {"additive: source alpha, one",
         [] {
             RenderSetBlendFactor(0, 8);
             RenderSetBlendFactor(1, 10);
         },
         0x40FFFFFFu, 0x40, BlendFactor::kSrcAlpha, BlendFactor::kOne},
    };
    for (const Row& row : rows) {
        SetAlphaMode(1);
        row.set();
        EXPECT_EQ(DeviceState(RenderStateId::kSrcBlend), uint32_t(row.source)) << row.what;
        EXPECT_EQ(DeviceState(RenderStateId::kDestBlend), uint32_t(row.dest)) << row.what;
        // Repeats the level in the three channels: 0x40 becomes 0x404040. The comparison allows a
        // difference of 1 for rounding.
        const uint32_t expected = row.grey << 16 | row.grey << 8 | row.grey;
        EXPECT_LE(ColourDistance(QuadOverBlack(row.quad), expected), 1) << row.what;
    }
}

TEST_F(RenderStates, DepthCompareAndDepthWritingOfTheGameReachThePicture) {
    SetAlphaMode(0);
    SetZEnableState(true);
    struct Row {
        int32_t code;
        uint32_t expected;
    };
    // Cleared depth 1.0 against the quad's 0.5.
    for (const Row& row : {Row{0, 0x000000}, Row{7, 0xFFFFFF}, Row{11, 0xFFFFFF}, Row{4, 0x000000}}) {
        SetDepthCompare(row.code);
        // Only the low three bits reach the device: code 11 arrives as 3, which lets 0.5 pass
        // against 1.0.
        EXPECT_EQ(DeviceState(RenderStateId::kZFunc), uint32_t(row.code & 7)) << row.code;
        EXPECT_EQ(QuadOverBlack(0xFFFFFFFFu), row.expected) << "compare code " << row.code;
    }
    // Without depth writing a second, farther quad still lands; with it the first quad hides it.
    SetDepthCompare(3);
    for (bool write : {false, true}) {
        SetZWrite(write);
        EXPECT_EQ(DeviceState(RenderStateId::kZWriteEnable), write ? 1u : 0u);
        renderer_->BeginScene();
        DrawScreenQuad(400, 300, 100, 100, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu);
        // Blue at depth 0.7 passes against the cleared 1.0 but not against a stored 0.5, so the
        // pixel's colour tells whether the first quad wrote its depth.
        DrawScreenQuad(400, 300, 100, 100, 0.7f, nullptr, 0, 0, 1, 1, 0xFF0000FFu);
        EXPECT_EQ(ScenePixel(450, 350) & 0xFFFFFF, write ? 0xFFFFFFu : 0x0000FFu) << "writing " << write;
    }
}

// The registers a fog switch sends, as the device recorded them.
TEST_F(RenderStates, FogSwitchAndColourOfTheGameReachTheShaderRegisters) {
    // FogSetting is a global that the fixture does not reset, so the test keeps the old value and
    // puts it back at the end.
    const int32_t setting = FogSetting;
    FogSetting = 1;
    renderer_->SetFogMode(3);
    renderer_->SetFogStart(10.0f);
    renderer_->SetFogEnd(200.0f);
    SetFogColorIfChanged(0x00FF8000u);
    // Sends the stored mode as well as the colour: register 31 gets the 3 set above, and
    // RendererFogOff returns it to 0.
    RendererFogOn();
    EXPECT_EQ(Recorded(kPixelStage, 27), (std::vector<float>{1.0f, 128.0f / 255.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Recorded(kPixelStage, 31), (std::vector<float>{3.0f, 0.0f, 0.0f, 0.0f}));
    RendererFogOff();
    EXPECT_EQ(Recorded(kPixelStage, 31), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    FogSetting = setting;
}

// Rows 0-3 of the projection as the device's vertex registers 68-71 hold them.
std::vector<float> DeviceProjection() {
    std::vector<float> m;
    for (const ConstantRecord& r : RecordedConstants) {
        // Accepts only a record that holds the whole matrix, four registers or 64 bytes. With no
        // such record the result is empty, so callers check for 16 values before indexing.
        if (r.stage == kVertexStage && r.startRegister == 68 && r.registerCount == 4) {
            m.resize(16);
            std::memcpy(m.data(), r.data, 64);
        }
    }
    return m;
}

TEST_F(RenderStates, TheGamesProjectionAndItsClipPatchReachTheRenderer) {
    SetPerspectiveProjection(1.0f, 1.0f, 1000.0f);
    std::vector<float> sent = DeviceProjection();
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_FLOAT_EQ(sent[11], 1.0f);
    // Far over far minus near, with near 1 and far 1000.
    EXPECT_FLOAT_EQ(sent[10], 1000.0f / 999.0f);

    // The distances are passed as negative numbers: -2 and -500 act as near 2 and far 500, which
    // gives 500 / 498 in entry 10 and -2 * 500 / 498 in entry 14.
    SetNearFarClip(-2.0f, -500.0f);
    float held[16];
    renderer_->GetProjectionMatrix(held);
    sent = DeviceProjection();
    ASSERT_EQ(sent.size(), 16u);
    // The renderer's held copy and the matrix sent to the device must both carry the patch; a
    // change to only one of them fails here.
    for (const float* m : {static_cast<const float*>(held), static_cast<const float*>(sent.data())}) {
        EXPECT_FLOAT_EQ(m[10], 500.0f / 498.0f);
        EXPECT_FLOAT_EQ(m[14], -2.0f * 500.0f / 498.0f);
        EXPECT_FLOAT_EQ(m[11], 1.0f) << "other entries stay";
    }
}

} // namespace
} // namespace rendertest
