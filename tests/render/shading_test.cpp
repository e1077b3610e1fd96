// What each shading register does to the picture: a grey quad over the whole scene target, drawn through
// the renderer's setters and program choice, read back after one register (or its group) is changed.
#include "renderer_fixture.h"

#include "render/RenderStates.h"
#include "render/quads.h"
#include "render/shaderconst.h"
#include "render/shaders.h"

#include <cstring>
#include <functional>

namespace rendertest {
namespace {

// Half intensity, so a register can push the result up or down. One multiplication by it turns
// 0xFF into 0x80, a second gives 0x40.
constexpr uint32_t kGrey = 0xFF808080u;
// Matrices here are laid out for row vectors: a translation sits in elements 12 to 14.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Vertex layout that goes with declaration 338: position, normal, colour and texture coordinates,
// 36 bytes in all. The size is passed as the stride, so fields can't be reordered or added without
// changing the declaration.
struct Vertex338 {
    float x, y, z;
    float nx, ny, nz;
    uint32_t colour;
    float u, v;
};

// A test calls Baseline, changes some registers and draws. The fixture owns the textures and keeps
// the vertex colour as a member, so that a row can change it before the quad is built.
class Shading : public RendererTest {
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        // Skipping returns from SetUp at once. The texture pointers then stay null, which TearDown
        // can delete without harm.
        if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
        DisplaySetUp();
        halves_ = MakeTexture(2, 1, {0xFFFF0000u, 0xFF00FF00u});
        blue_ = MakeTexture(1, 1, {0xFF0000FFu});
        // Red all round, green in the middle four texels.
        std::vector<uint32_t> centre(16, 0xFFFF0000u);
        // Row 1 and row 2, columns 1 and 2 of a picture four wide: 1 * 4 + 1 is 5, 2 * 4 + 2 is
        // 10.
        for (int i : {5, 6, 9, 10})
            centre[size_t(i)] = 0xFF00FF00u;
        centre_ = MakeTexture(4, 4, centre);
    }

    void TearDown() override {
        // The palette test alone creates indices_; elsewhere it is null.
        for (RenderTexture* t : {halves_, blue_, centre_, indices_})
            delete t;
        RendererTest::TearDown();
    }

    // Builds a one-level texture from 0xAARRGGBB words, top row first. The caller owns the result.
    RenderTexture* MakeTexture(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb) {
        auto* t = new RenderTexture();
        EXPECT_TRUE(t->CreateEmpty(TextureKind::kTexture2D, w, h, 0, RenderFormat::kA8R8G8B8, 1,
                                   ResourcePool::kManaged, 0));
        TextureLock lock;
        EXPECT_TRUE(t->Lock(0, &lock, nullptr, LockMode::kNone));
        // Copied row by row, because the pitch of the locked texture may be larger than the w * 4
        // bytes of a row.
        for (uint32_t y = 0; y < h; ++y) {
            std::memcpy(static_cast<uint8_t*>(lock.bits) + size_t(y) * uint32_t(lock.pitch),
                        &argb[size_t(y) * w], w * 4);
        }
        t->Unlock();
        return t;
    }

    // Every register back at the plain state: no lighting, fog, palette, texture or flags; grey quad.
    void Baseline() {
        // Tests that expect 0 beside a small quad count on the picture being black again after
        // this baseline.
        renderer_->BeginScene();
        renderer_->SetWorldMatrix(kIdentity);
        renderer_->SetViewMatrix(kIdentity);
        renderer_->SetProjectionMatrix(kIdentity);
        // With depth test, culling and alpha test off, the quad reaches the target whatever its
        // depth or winding.
        device_->SetRenderState(RenderStateId::kZEnable, 0);
        device_->SetRenderState(RenderStateId::kCullMode, uint32_t(CullMode::kNone));
        device_->SetRenderState(RenderStateId::kAlphaTestEnable, 0);
        SetAlphaMode(0);
        SetShaderValue32(0);
        SetShaderFlag35(false);
        SetShaderFlag18(false);
        for (auto set : {SetShaderFlag36, SetShaderFlag38, SetShaderFlag39, SetShaderFlag42})
            set(false);
        for (int i = 0; i < 4; ++i)
            SetShaderSwitch25(i, 0);
        SetShaderConst12(0);
        SetShaderConst13(0);
        renderer_->SetFogEnable(false);
        renderer_->SetPaletteMode(0);
        renderer_->SetTexture(nullptr);
        // With no ambient colour here and a black second material, a surface turned away from the
        // light comes out black.
        renderer_->SetPixelColor9(0);
        renderer_->SetPixelValue24(8.0f);
        renderer_->SetMaterialColor1(kGrey);
        renderer_->SetMaterialColor2(0xFF000000u);
        renderer_->SetMaterialColor3(0xFFFFFFFFu);
        // The zeroed record has no ambient or specular part. White light straight onto the grey
        // material gives 0x80, and the grey vertex colour halves that to the 0x404040 of the plain
        // lighting row. Writing the whole record also undoes whatever an earlier row did through
        // Light.
        LightRecord light{};
        light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = light.diffuse[3] = 1.0f;
        light.direction[2] = 1.0f; // straight into the quad, whose normal faces the viewer
        renderer_->SetLight(0, &light);
        renderer_->EnableLight(0, true);
        vertexColour_ = kGrey;
    }

    // Applies the pending states, picks the program for them and draws one quad over the target,
    // then returns the pixel without its alpha. Setters must have run before this call, since
    // states and program are settled at its start.
    uint32_t DrawAndRead(uint32_t x, uint32_t y) {
        renderer_->ApplyDrawStates();
        renderer_->SelectProgram(false);
        const uint32_t c = vertexColour_;
        // With identity matrices these corners span the whole target. Texture coordinate (0,0) is
        // at the top left, so u grows with x and v grows downwards.
        const Vertex338 v[4] = {{-1, -1, 0.5f, 0, 0, -1, c, 0, 1},
                                {-1, 1, 0.5f, 0, 0, -1, c, 0, 0},
                                {1, -1, 0.5f, 0, 0, -1, c, 1, 1},
                                {1, 1, 0.5f, 0, 0, -1, c, 1, 0}};
        device_->DrawUser(GetVertexDeclaration(338), PrimitiveKind::kTriangleStrip, 2, v, sizeof v[0]);
        return ScenePixel(x, y) & 0xFFFFFFu;
    }

    void BlendByAlpha() {
        device_->SetRenderState(RenderStateId::kSrcBlend, uint32_t(BlendFactor::kSrcAlpha));
        device_->SetRenderState(RenderStateId::kDestBlend, uint32_t(BlendFactor::kInvSrcAlpha));
    }

    // Edits a copy of the current light and sets it again, so the fields the edit leaves alone
    // keep their baseline values. The edit is a plain function pointer, which a lambda can convert
    // to only if it captures nothing.
    void Light(void (*edit)(LightRecord&)) {
        LightRecord light = renderer_->lights[0];
        edit(light);
        renderer_->SetLight(0, &light);
    }

    RenderTexture* halves_ = nullptr;
    RenderTexture* blue_ = nullptr;
    RenderTexture* centre_ = nullptr;
    RenderTexture* indices_ = nullptr;
    uint32_t vertexColour_ = kGrey;
};

TEST_F(Shading, EachRegisterChangesThePixelAsItsFormulaSays) {
    // A row's setter runs on top of the baseline, then the pixel at x, y is compared. The target
    // is 960 by 720, so 480, 360 is its centre.
    struct Row {
        const char* what;
        std::function<void()> set;
        uint32_t x, y;
        uint32_t expected; // 0xRRGGBB
    };
    // Adds 0.5 to u. At x 240 the quad has u 0.25, in the red half of halves_; shifted to 0.75 it
    // reads green, which the grey vertex colour halves to 0x008000.
    const float textureShift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 0, 0, 1};
    // Maps a normal from -1..1 to 0..1. The quad's normal (0, 0, -1) lands on (0.5, 0.5), the
    // green centre of centre_.
    const float envMap[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0.5f, 0.5f, 0, 1};
    const Row rows[] = {
        {"nothing: the vertex colour", [] {}, 480, 360, 0x808080},
        {"v35 lighting: diffuse c20 x c52 x N.L", [] { SetShaderFlag35(true); }, 480, 360, 0x404040},
        {"v50 light direction away from the surface",
         [&] {
             // N.L is negative here and counts as 0, so no light is left.
             SetShaderFlag35(true);
             Light([](LightRecord& l) { l.direction[2] = -1.0f; });
         },
         480, 360, 0x000000},
        {"v52 light diffuse colour",
         [&] {
             SetShaderFlag35(true);
             Light([](LightRecord& l) { l.diffuse[1] = l.diffuse[2] = 0.0f; });
         },
         480, 360, 0x400000},
        {"v20 material diffuse",
         [&] {
             // Full green in the material leaves the vertex colour as the one halving, hence 0x80
             // and not 0x40.
             SetShaderFlag35(true);
             renderer_->SetMaterialColor1(0xFF00FF00u);
         },
         480, 360, 0x008000},
        {"v21 x v51 ambient",
         [&] {
             // Turning the light away removes the diffuse part. What remains is ambient 1 times
             // white, times the grey vertex colour.
             SetShaderFlag35(true);
             Light([](LightRecord& l) {
                 l.direction[2] = -1.0f;
                 l.ambient[0] = l.ambient[1] = l.ambient[2] = 1.0f;
             });
             renderer_->SetMaterialColor2(0xFFFFFFFFu);
         },
         480, 360, 0x808080},
        {"p9 ambient colour",
         [&] {
             SetShaderFlag35(true);
             Light([](LightRecord& l) { l.direction[2] = -1.0f; });
             // 0x40 halved by the vertex colour is 0x20.
             renderer_->SetPixelColor9(0xFF404040u);
         },
         480, 360, 0x202020},
        {"v18 specular with v22, p53 and p24",
         [&] {
             SetShaderFlag35(true);
             SetShaderFlag18(true);
             // A full white highlight on top of the 0x40 of the lighting goes past the range and
             // saturates at white.
             Light([](LightRecord& l) { l.specular[0] = l.specular[1] = l.specular[2] = 1.0f; });
         },
         480, 360, 0xFFFFFF},
        {"p25.y ignores the vertex colour", [] { SetShaderSwitch25(1, 1); }, 480, 360, 0xFFFFFF},
        {"p34 texture present", [&] { renderer_->SetTexture(blue_); }, 480, 360, 0x000080},
        {"v12 texture matrix",
         [&] {
             renderer_->SetTexture(halves_);
             renderer_->SetTextureMatrix(textureShift);
             SetShaderConst12(1);
         },
         240, 360, 0x008000},
        {"v13 coordinates from the view-space normal",
         [&] {
             // The probe at 120, 90 has texture coordinates 0.125, 0.125, a red corner of the
             // picture. Green there proves that the normal was used instead.
             renderer_->SetTexture(centre_);
             renderer_->SetTextureMatrix(envMap);
             SetShaderConst13(1);
         },
         120, 90, 0x008000},
        {"p39 override texture",
         [&] {
             // No ordinary texture is bound, so the blue can come from the override texture alone.
             SetShaderOverrideTexture(blue_);
             SetShaderFlag39(true);
         },
         480, 360, 0x000080},
        {"p27-p31 linear fog",
         [&] {
             // The quad lies at depth 0.5, halfway between start 0 and end 1, so half grey and
             // half red mix: 0x40 + 0x80 is 0xC0 in red, 0x40 in the others.
             renderer_->SetFogColor(0xFFFF0000u);
             renderer_->SetFogMode(3);
             renderer_->SetFogStart(0.0f);
             renderer_->SetFogEnd(1.0f);
             renderer_->SetFogEnable(true);
         },
         480, 360, 0xC04040},
        {"p27-p31 exponential squared fog",
         [&] {
             // Density 2 times depth 0.5 is 1, and exp(-1) is about 0.37. That share of 0x80 is
             // about 0x2F, and the red fog supplies the rest.
             renderer_->SetFogColor(0xFFFF0000u);
             renderer_->SetFogMode(2);
             renderer_->SetFogDensity(2.0f);
             renderer_->SetFogEnable(true);
         },
         480, 360, 0xD12F2F},
        {"p32 alpha mode 2 makes a blended quad opaque",
         [&] {
             // Half alpha would blend to 0x40 over black, as in the last row; mode 2 keeps the
             // full 0x80.
             vertexColour_ = 0x80808080u;
             SetAlphaMode(1);
             BlendByAlpha();
             SetShaderValue32(2);
         },
         480, 360, 0x808080},
        {"p36 tints by p37",
         [] {
             SetShaderFlag36(true);
             SetShaderColor37(0xFF00FF00u);
         },
         480, 360, 0x008000},
        {"p38 lays half of p37 over the colour",
         [] {
             // Half of 0x80 is 0x40; half of the green adds 0x80 to its channel and makes 0xC0.
             SetShaderFlag38(true);
             SetShaderColor37(0xFF00FF00u);
         },
         480, 360, 0x40C040},
        {"p42 shines a quarter of the way to white", [] { SetShaderFlag42(true); }, 480, 360, 0xA0A0A0},
        {"p32 alpha mode 1 blends",
         [&] {
             vertexColour_ = 0x80808080u;
             SetAlphaMode(1);
             BlendByAlpha();
         },
         480, 360, 0x404040},
    };
    for (const Row& row : rows) {
        // Needed before each row, as registers keep their values between draws.
        Baseline();
        row.set();
        // The small tolerance absorbs rounding in the shader and the target.
        EXPECT_LE(ColourDistance(DrawAndRead(row.x, row.y), row.expected), 3)
            << row.what << ": got " << std::hex << DrawAndRead(row.x, row.y) << " want " << row.expected;
    }
}

// A one-texel picture holds index 200 in its alpha byte. Entry 200 of the bank is blue and the
// others are red, so a wrong index shows at once; the grey vertex colour halves the blue to 0x80.
TEST_F(Shading, ThePaletteModeLooksTheIndexUpInTheBoundBank) {
    Baseline();
    indices_ = new RenderTexture();
    ASSERT_TRUE(indices_->CreateEmpty(TextureKind::kTexture2D, 1, 1, 0, RenderFormat::kA8, 1,
                                      ResourcePool::kManaged, 0));
    TextureLock lock;
    ASSERT_TRUE(indices_->Lock(0, &lock, nullptr, LockMode::kNone));
    *static_cast<uint8_t*>(lock.bits) = 200;
    indices_->Unlock();
    std::vector<uint32_t> bank(256, 0xFF0000FFu); // colour words hold red in the low byte
    bank[200] = 0xFFFF0000u;                      // blue
    // The upload and the bind must name the same bank.
    renderer_->SetPaletteBank(3, bank.data(), 256);
    renderer_->BindPaletteTexture(3);
    renderer_->SetTexture(indices_);
    renderer_->SetPaletteMode(1);
    EXPECT_LE(ColourDistance(DrawAndRead(480, 360), 0x000080), 3);
}

TEST_F(Shading, WorldAndViewTranslationsMoveTheOrigin) {
    // One unit is one pixel: x from -480 to 480 across the frame.
    const float pixels[16] = {1.0f / 480, 0, 0, 0, 0, 1.0f / 360, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Moves x by 10, which the projection below turns into 10 pixels.
    const float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    // One matrix is moved per pass while the other stays at identity, so each is shown to work
    // alone.
    for (bool world : {true, false}) {
        Baseline();
        renderer_->SetProjectionMatrix(pixels);
        if (world)
            renderer_->SetWorldMatrix(moved);
        else
            renderer_->SetViewMatrix(moved);
        renderer_->ApplyDrawStates();
        renderer_->SelectProgram(false);
        // Four units wide around the origin, so after the move it covers x 488 to 492: the probe
        // at 490 is inside and the old centre at 480 is black.
        const Vertex338 v[4] = {{-2, -2, 0.5f, 0, 0, -1, kGrey, 0, 0},
                                {-2, 2, 0.5f, 0, 0, -1, kGrey, 0, 0},
                                {2, -2, 0.5f, 0, 0, -1, kGrey, 0, 0},
                                {2, 2, 0.5f, 0, 0, -1, kGrey, 0, 0}};
        device_->DrawUser(GetVertexDeclaration(338), PrimitiveKind::kTriangleStrip, 2, v, sizeof v[0]);
        EXPECT_EQ(ScenePixel(490, 360) & 0xFFFFFF, 0x808080u) << (world ? "world" : "view");
        EXPECT_EQ(ScenePixel(480, 360) & 0xFFFFFF, 0u) << (world ? "world" : "view");
    }
}

// Quads are placed in pixels from the top left and exclude their far edge: 10 pixels from 100 end
// at 109, so 110 stays black. The third quad comes after a textured one to show that the texture
// does not carry over.
TEST_F(Shading, ScreenQuadsLandOnTheirPixelsTexturedOrNot) {
    Baseline();
    DrawScreenQuad(100, 100, 10, 10, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu); // v100-103
    DrawScreenQuad(200, 100, 10, 10, 0.5f, blue_, 0, 0, 1, 1, 0xFFFFFFFFu);   // p101 on
    DrawScreenQuad(300, 100, 10, 10, 0.5f, nullptr, 0, 0, 1, 1, 0xFF00FF00u); // p101 off again
    struct Probe {
        uint32_t x, y, expected;
    };
    for (const Probe& p :
         {Probe{100, 100, 0xFFFFFF}, Probe{109, 109, 0xFFFFFF}, Probe{99, 100, 0}, Probe{110, 100, 0},
          Probe{100, 110, 0}, Probe{205, 105, 0x0000FF}, Probe{305, 105, 0x00FF00}})
        EXPECT_EQ(ScenePixel(p.x, p.y) & 0xFFFFFF, p.expected) << p.x << "," << p.y;
}

TEST_F(Shading, TheSavingIndicatorShowsItsPictureUpToTheProgress) {
    Baseline();
    SetAlphaMode(1);
    BlendByAlpha();
    const float on[4] = {1, 0, 0, 0}, half[4] = {0.5f, 0, 0, 0};
    // Constant 103 turns the indicator on and 102 carries the progress, here one half, both in x.
    // On a quad 100 wide, x 20 is before the halfway point and keeps full white, while x 80 is
    // past it and is dimmed.
    device_->SetVectorConstant(kPixelStage, 103, on);
    device_->SetVectorConstant(kPixelStage, 102, half);
    DrawScreenQuad(0, 0, 100, 10, 0.0f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu);
    const float off[4] = {0, 0, 0, 0};
    // Switched off before the checks; Baseline does not reset this constant, so later quads would
    // still be drawn as an indicator.
    device_->SetVectorConstant(kPixelStage, 103, off);
    EXPECT_EQ(ScenePixel(20, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_LE(ColourDistance(ScenePixel(80, 5) & 0xFFFFFF, 0x404040), 3);
}

TEST_F(Shading, TheAntiAliasingPassSoftensEdgesAndKeepsFlatAreas) {
    // Draws the same picture with the setting on or off and returns the back buffer, so any
    // difference between two frames comes from the filter.
    auto frame = [&](bool antiAlias) {
        ProcessSystemSettings.fxaa = antiAlias ? 1 : 0;
        Baseline();
        // A staircase: white steps over black.
        for (int step = 0; step < 16; ++step)
            DrawScreenQuad(0, 200 + step * 8, 400 + step * 3, 8, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu);
        renderer_->Draw2DPass();
        uint32_t w = 0;
        return BackBuffer(&w);
    };
    const std::vector<uint32_t> plain = frame(false);
    const std::vector<uint32_t> smooth = frame(true);
    auto at = [&](const std::vector<uint32_t>& px, uint32_t x, uint32_t y) {
        return px[size_t(y) * kBackWidth + x] & 0xFFFFFF;
    };
    // The scene is centred in the wider back buffer, so scene x coordinates are offset by this
    // margin.
    const uint32_t left = (kBackWidth - uint32_t(kFrameWidth)) / 2;
    EXPECT_EQ(at(smooth, left + 100, 300), at(plain, left + 100, 300)); // inside the white
    EXPECT_EQ(at(smooth, left + 700, 300), at(plain, left + 700, 300)); // inside the black
    int changed = 0;
    // The 16 steps of 8 lines cover y 200 to 327, and their right edges run from 400 to 445,
    // inside the columns searched here.
    for (uint32_t y = 200; y < 328; ++y) {
        for (uint32_t x = left + 390; x < left + 460; ++x)
            changed += at(smooth, x, y) != at(plain, x, y);
    }
    EXPECT_GT(changed, 0) << "no edge pixel was filtered";
}

} // namespace
} // namespace rendertest
