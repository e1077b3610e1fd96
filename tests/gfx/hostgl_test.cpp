// Picture tests of the OpenGL back end: orientation, culling by screen winding, texture rows,
// render-target round trips, and states, constants and bindings carried from draw to draw (a frame of
// many draws among them).
#include "dds_builder.h"
#include "gl_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace gfxtest {
namespace {

struct ColourVertex {
    float x, y, z, w;
    uint32_t colour;
};
const VertexElement kColourDecl[] = {
    {0, 0, kDeclFloat4, 0, kUsagePosition, 0}, {0, 16, kDeclColor, 0, kUsageColor, 0}, kDeclEnd};

struct TexVertex {
    float x, y, z, w;
    float u, v;
};
const VertexElement kTexDecl[] = {
    {0, 0, kDeclFloat4, 0, kUsagePosition, 0}, {0, 16, kDeclFloat2, 0, kUsageTexCoord, 0}, kDeclEnd};

class HostGl : public GlDeviceTest {
  protected:
    void UseColour() {
        vs_ = MakeShader(false, kColourVS);
        ps_ = MakeShader(true, kColourPS);
        ASSERT_EQ(device_->CreateVertexDeclaration(kColourDecl, &decl_), kOk);
        device_->SetVertexShader(vs_);
        device_->SetPixelShader(ps_);
        device_->SetVertexDeclaration(decl_);
    }
    void UseTexture() {
        vs_ = MakeShader(false, kTextureVS);
        ps_ = MakeShader(true, kTexturePS);
        ASSERT_EQ(device_->CreateVertexDeclaration(kTexDecl, &decl_), kOk);
        device_->SetVertexShader(vs_);
        device_->SetPixelShader(ps_);
        device_->SetVertexDeclaration(decl_);
    }
    void TearDown() override {
        if (device_) {
            device_->SetVertexShader(nullptr);
            device_->SetPixelShader(nullptr);
            device_->SetVertexDeclaration(nullptr);
            device_->SetTexture(0, nullptr);
        }
        for (Object* o :
             {static_cast<Object*>(vs_), static_cast<Object*>(ps_), static_cast<Object*>(decl_)}) {
            if (o) o->Release();
        }
        GlDeviceTest::TearDown();
    }
    Shader* vs_ = nullptr;
    Shader* ps_ = nullptr;
    VertexDeclaration* decl_ = nullptr;
};

TEST_F(HostGl, PositiveYIsTheTopOfThePicture) {
    UseColour();
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
    // Upper half of clip space, as two triangles.
    const ColourVertex v[6] = {{-1, 1, 0, 1, 0xFFFF0000}, {1, 1, 0, 1, 0xFFFF0000},
                               {-1, 0, 0, 1, 0xFFFF0000}, {1, 1, 0, 1, 0xFFFF0000},
                               {1, 0, 0, 1, 0xFFFF0000},  {-1, 0, 0, 1, 0xFFFF0000}};
    ASSERT_EQ(device_->DrawPrimitiveUP(PrimitiveType::kTriangleList, 2, v, sizeof(ColourVertex)), kOk);
    std::vector<uint32_t> px = Pixels();
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[10 * kWidth + 40], 0xFFFF0000u);
    EXPECT_EQ(px[(kHeight - 1) * kWidth], 0xFF000000u);
    EXPECT_EQ(px[50 * kWidth + 20], 0xFF000000u);
}

TEST_F(HostGl, CullingFollowsTheScreenWinding) {
    UseColour();
    // Clockwise on screen: top-left, top-right, bottom-left.
    const ColourVertex clockwise[3] = {
        {-1, 1, 0, 1, 0xFF00FF00}, {1, 1, 0, 1, 0xFF00FF00}, {-1, -1, 0, 1, 0xFF00FF00}};
    const ColourVertex counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    struct Case {
        uint32_t cull;
        const ColourVertex* tri;
        bool drawn;
    } cases[] = {{kCullCounterClockwise, clockwise, true},
                 {kCullCounterClockwise, counter, false},
                 {kCullClockwise, clockwise, false},
                 {kCullClockwise, counter, true},
                 {kCullNone, counter, true}};
    for (const Case& c : cases) {
        device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
        device_->SetRenderState(RenderState::kCullMode, c.cull);
        device_->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, c.tri, sizeof(ColourVertex));
        EXPECT_EQ(Pixels()[5 * kWidth + 5] == 0xFF00FF00u, c.drawn) << "cull mode " << c.cull;
    }
}

TEST_F(HostGl, TextureRowZeroIsSampledAtTheTop) {
    UseTexture();
    BaseTexture* tex = nullptr;
    ASSERT_EQ(device_->CreateTexture(2, 2, 1, 0, Format::kA8R8G8B8, Pool::kManaged, &tex), kOk);
    LockedRect lr;
    ASSERT_EQ(tex->LockRect(0, &lr, nullptr, 0), kOk);
    uint32_t texels[4] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF}; // red row over blue row
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch, texels + 2 * y, 8);
    tex->UnlockRect(0);
    device_->SetTexture(0, tex);
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    const TexVertex v[4] = {
        {-1, 1, 0, 1, 0, 0}, {1, 1, 0, 1, 1, 0}, {-1, -1, 0, 1, 0, 1}, {1, -1, 0, 1, 1, 1}};
    ASSERT_EQ(device_->DrawPrimitiveUP(PrimitiveType::kTriangleStrip, 2, v, sizeof(TexVertex)), kOk);
    std::vector<uint32_t> px = Pixels();
    EXPECT_EQ(px[3 * kWidth + 30], 0xFFFF0000u);
    EXPECT_EQ(px[60 * kWidth + 30], 0xFF0000FFu);
    tex->Release();
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int k = 0; k < 32; k += 8) {
        if (std::abs(int((a >> k) & 0xFF) - int((b >> k) & 0xFF)) > tolerance) return false;
    }
    return true;
}

TEST_F(HostGl, Dxt1PictureUploadsAndSamplesItsColours) {
    UseTexture();
    std::vector<uint8_t> file = MakeDds(DdsDesc{}, Dxt1Rows());
    BaseTexture* tex = nullptr;
    ASSERT_EQ(CreateTextureFromFileInMemory(device_, file.data(), file.size(), 1, Format::kUnknown,
                                            Pool::kManaged, &tex),
              kOk);
    EXPECT_EQ(tex->GetFormat(), Format::kDXT1);
    device_->SetTexture(0, tex);
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    const TexVertex v[4] = {
        {-1, 1, 0, 1, 0, 0}, {1, 1, 0, 1, 1, 0}, {-1, -1, 0, 1, 0, 1}, {1, -1, 0, 1, 1, 1}};
    ASSERT_EQ(device_->DrawPrimitiveUP(PrimitiveType::kTriangleStrip, 2, v, sizeof(TexVertex)), kOk);
    std::vector<uint32_t> px = Pixels();
    // Each texture row covers 16 screen rows; sample the middle of each band.
    const uint32_t rows[4] = {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    for (int r = 0; r < 4; ++r) {
        uint32_t got = px[(r * 16 + 8) * kWidth + 32];
        EXPECT_TRUE(Near(got, rows[r], 3))
            << "row " << r << std::hex << " got " << got << " want " << rows[r];
    }
    tex->Release();
}

TEST_F(HostGl, RenderTargetTextureReadsBackWhatWasDrawn) {
    UseColour();
    BaseTexture* target = nullptr;
    ASSERT_EQ(
        device_->CreateTexture(16, 8, 1, kUsageRenderTarget, Format::kX8R8G8B8, Pool::kDefault, &target),
        kOk);
    Surface* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), kOk);
    Surface* saved = nullptr;
    ASSERT_EQ(device_->GetRenderTarget(0, &saved), kOk);
    ASSERT_EQ(device_->SetRenderTarget(0, surface), kOk);
    Viewport vp;
    device_->GetViewport(&vp);
    EXPECT_EQ(vp.width, 16u);
    EXPECT_EQ(vp.height, 8u);
    device_->Clear(kClearTarget, 0xFF123456, 1.0f, 0);
    device_->SetRenderTarget(0, saved);
    saved->Release();
    std::vector<uint32_t> px;
    uint32_t w = 0, h = 0;
    ASSERT_EQ(ReadSurfacePixels(surface, &px, &w, &h), kOk);
    EXPECT_EQ(w, 16u);
    EXPECT_EQ(px[7 * 16 + 15], 0xFF123456u);
    surface->Release();
    target->Release();
}

TEST_F(HostGl, BackBufferCopyIntoATextureOfItsFormatStaysOnTheDevice) {
    // Screenshots copy the back buffer into a texture every frame they are taken: a copy of one format
    // and size must be a device blit, not a read-back through the CPU.
    device_->Clear(kClearTarget, 0xFF20A040, 1.0f, 0);
    Surface* backBuffer = nullptr;
    ASSERT_EQ(device_->GetBackBuffer(&backBuffer), kOk);
    BaseTexture* copy = nullptr;
    ASSERT_EQ(device_->CreateTexture(kWidth, kHeight, 1, 0, Format::kA8R8G8B8, Pool::kManaged, &copy), kOk);
    Surface* level = nullptr;
    ASSERT_EQ(copy->GetSurfaceLevel(0, &level), kOk);
    ASSERT_EQ(LoadSurfaceFromSurface(level, backBuffer), kOk);
    EXPECT_TRUE(copy->At(0, 0).gpuNewer);
    std::vector<uint32_t> px;
    ASSERT_EQ(ReadSurfacePixels(level, &px, nullptr, nullptr), kOk);
    EXPECT_EQ(px[5 * kWidth + 9], 0xFF20A040u);
    level->Release();
    copy->Release();
    backBuffer->Release();
}

TEST_F(HostGl, UploadedLevelsLetTheirCopiesGoAndLockBackTheSameBytes) {
    struct Case {
        const char* what;
        Format format;
        uint32_t usage;
        bool cube;
        bool keepsCopy; // stored converted on the device
    };
    const Case cases[] = {
        {"argb", Format::kA8R8G8B8, 0, false, false},
        {"565 with odd rows", Format::kR5G6B5, 0, false, false},
        {"luminance", Format::kL8, 0, false, false},
        {"dxt1 blocks", Format::kDXT1, 0, false, false},
        {"cube face", Format::kA8R8G8B8, 0, true, false},
        {"565 target", Format::kR5G6B5, kUsageRenderTarget, false, true},
    };
    for (const Case& c : cases) {
        BaseTexture* tex = nullptr;
        const Pool pool = c.usage != 0 ? Pool::kDefault : Pool::kManaged;
        ASSERT_EQ(c.cube ? device_->CreateCubeTexture(8, 2, c.usage, c.format, pool, &tex)
                         : device_->CreateTexture(10, 8, 2, c.usage, c.format, pool, &tex),
                  kOk)
            << c.what;
        const uint32_t face = c.cube ? 3 : 0;
        EXPECT_EQ(tex->At(face, 1).bytes.empty(), !c.keepsCopy) << c.what << ": a new level holds zeros";
        LockedRect lr;
        ASSERT_EQ(tex->LockFace(face, 1, &lr, nullptr, 0), kOk) << c.what;
        const BaseTexture::Level& l = tex->At(face, 1);
        EXPECT_TRUE(std::all_of(l.bytes.begin(), l.bytes.end(), [](uint8_t b) { return b == 0; })) << c.what;
        std::vector<uint8_t> written(l.bytes.size());
        for (size_t i = 0; i < written.size(); ++i)
            written[i] = static_cast<uint8_t>(i * 37 + 11);
        std::copy(written.begin(), written.end(), static_cast<uint8_t*>(lr.bits));
        ASSERT_EQ(tex->UnlockFace(face, 1), kOk);
        EXPECT_EQ(l.bytes.empty(), !c.keepsCopy) << c.what;
        ASSERT_EQ(tex->LockFace(face, 1, &lr, nullptr, kLockReadOnly), kOk) << c.what;
        EXPECT_EQ(l.bytes, written) << c.what;
        ASSERT_EQ(tex->UnlockFace(face, 1), kOk);
        // A discarding lock of part of the level leaves the rest as it was.
        const Rect firstBlock{0, 0, 4, 4};
        ASSERT_EQ(tex->LockFace(face, 1, &lr, &firstBlock, kLockDiscard), kOk) << c.what;
        EXPECT_EQ(l.bytes, written) << c.what;
        ASSERT_EQ(tex->UnlockFace(face, 1), kOk);
        tex->Release();
    }
}

struct PositionVertex {
    float x, y, z, w;
};
const VertexElement kPositionDecl[] = {{0, 0, kDeclFloat4, 0, kUsagePosition, 0}, kDeclEnd};

// The back end sends a state, constant, binding or attribute default only when it differs from what
// the context holds: each step below changes one thing (or sets it to what it already is) and the
// picture must follow.
TEST_F(HostGl, EachDrawSeesTheStatesConstantsAndDefaultsSetForIt) {
    UseColour();
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    const uint32_t half = 0x80FF0000; // red at half alpha
    const ColourVertex quad[6] = {{-1, 1, 0, 1, half}, {1, 1, 0, 1, half},  {-1, -1, 0, 1, half},
                                  {1, 1, 0, 1, half},  {1, -1, 0, 1, half}, {-1, -1, 0, 1, half}};
    auto drawColours = [&] {
        device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
        device_->DrawPrimitiveUP(PrimitiveType::kTriangleList, 2, quad, sizeof(ColourVertex));
        return Pixels()[32 * kWidth + 32];
    };
    // The alpha test lives in a uniform block of its own, sent when it changes.
    device_->SetRenderState(RenderState::kAlphaFunc, kCmpGreater);
    device_->SetRenderState(RenderState::kAlphaRef, 0xC0);
    struct AlphaStep {
        uint32_t enable;
        uint32_t ref;
        bool drawn;
    } alphaSteps[] = {{1, 0xC0, false}, {1, 0xC0, false}, {0, 0xC0, true}, {1, 0xC0, false}, {1, 0x40, true}};
    for (const AlphaStep& a : alphaSteps) {
        device_->SetRenderState(RenderState::kAlphaTestEnable, a.enable);
        device_->SetRenderState(RenderState::kAlphaRef, a.ref);
        EXPECT_EQ(drawColours() != 0xFF000000u, a.drawn) << "alpha test " << a.enable << " ref " << a.ref;
    }
    device_->SetRenderState(RenderState::kAlphaTestEnable, 0);
    // Colour writes masked, then back (a clear between sets every mask for itself).
    device_->SetRenderState(RenderState::kColorWriteEnable, 0);
    EXPECT_EQ(drawColours(), 0xFF000000u);
    device_->SetRenderState(RenderState::kColorWriteEnable, 0xF);
    EXPECT_NE(drawColours(), 0xFF000000u);

    // A declaration without colours after one with them: the colour reads white again.
    VertexDeclaration* positions = nullptr;
    ASSERT_EQ(device_->CreateVertexDeclaration(kPositionDecl, &positions), kOk);
    const PositionVertex bare[6] = {{-1, 1, 0, 1}, {1, 1, 0, 1},  {-1, -1, 0, 1},
                                    {1, 1, 0, 1},  {1, -1, 0, 1}, {-1, -1, 0, 1}};
    for (int round = 0; round < 2; ++round) {
        device_->SetVertexDeclaration(decl_);
        EXPECT_NE(drawColours(), 0xFFFFFFFFu) << "round " << round;
        device_->SetVertexDeclaration(positions);
        device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
        device_->DrawPrimitiveUP(PrimitiveType::kTriangleList, 2, bare, sizeof(PositionVertex));
        EXPECT_EQ(Pixels()[32 * kWidth + 32], 0xFFFFFFFFu) << "round " << round;
    }

    // A pixel constant, set again to what it holds and then changed, and changed and set back before
    // one draw.
    Shader* constantPs = MakeShader(true, "void main() { oC0 = c[3]; }\n");
    device_->SetPixelShader(constantPs);
    struct ConstantStep {
        float first[4];
        float then[4];
        uint32_t pixel;
    } constantSteps[] = {{{0, 1, 0, 1}, {0, 1, 0, 1}, 0xFF00FF00},
                         {{0, 1, 0, 1}, {0, 1, 0, 1}, 0xFF00FF00},
                         {{0, 0, 1, 1}, {0, 0, 1, 1}, 0xFF0000FF},
                         {{1, 0, 0, 1}, {0, 0, 1, 1}, 0xFF0000FF}};
    for (const ConstantStep& k : constantSteps) {
        device_->SetPixelShaderConstantF(3, k.first, 1);
        device_->SetPixelShaderConstantF(3, k.then, 1);
        device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
        device_->DrawPrimitiveUP(PrimitiveType::kTriangleList, 2, bare, sizeof(PositionVertex));
        EXPECT_EQ(Pixels()[32 * kWidth + 32], k.pixel);
    }
    device_->SetPixelShader(ps_);
    constantPs->Release();
    device_->SetVertexDeclaration(decl_);
    positions->Release();
}

// Draws of one vertex buffer in which only a few vertex registers change (here a matrix and a colour)
// reach the driver as one instanced draw, with the picture of separate draws: blended overlapping quads
// show that the order is kept. A state set between the draws splits them.
TEST_F(HostGl, DrawsDifferingOnlyInVertexRegistersBecomeOneInstancedDraw) {
    Shader* vs = MakeShader(false, R"(
in vec4 in_position;
out vec4 v_color;
void main() { v_color = c[8]; gl_Position = d3d_position(xform(4, in_position)); }
)");
    Shader* ps = MakeShader(true, "in vec4 v_color;\nvoid main() { oC0 = v_color; }\n");
    VertexDeclaration* positions = nullptr;
    ASSERT_EQ(device_->CreateVertexDeclaration(kPositionDecl, &positions), kOk);
    const PositionVertex quad[6] = {{-1, 1, 0, 1}, {1, 1, 0, 1},  {-1, -1, 0, 1},
                                    {1, 1, 0, 1},  {1, -1, 0, 1}, {-1, -1, 0, 1}};
    VertexBuffer* vb = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(sizeof quad, 0, Pool::kManaged, &vb), kOk);
    void* bytes = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &bytes, 0), kOk);
    std::memcpy(bytes, quad, sizeof quad);
    vb->Unlock();
    device_->SetVertexShader(vs);
    device_->SetPixelShader(ps);
    device_->SetVertexDeclaration(positions);
    device_->SetStreamSource(0, vb, 0, sizeof(PositionVertex));
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device_->SetRenderState(RenderState::kSrcBlend, kBlendSrcAlpha);
    device_->SetRenderState(RenderState::kDestBlend, kBlendInvSrcAlpha);
    constexpr int kQuads = 5;
    // Each pass: the driver's draw calls and the picture. `split`: a state no pixel depends on is set
    // to a new value between the draws.
    auto pass = [&](bool split) {
        device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
        const uint64_t before = device_->DriverDrawCalls();
        for (int i = 0; i < kQuads; ++i) {
            // Rows of xform's matrix: a quarter-size quad moved right and down a little each time.
            const float m[16] = {0.4f, 0, 0, -0.5f + 0.2f * i, 0, 0.4f, 0, 0.3f - 0.1f * i, 0, 0, 1, 0, 0,
                                 0,    0, 1};
            const float colour[4] = {i % 2 ? 1.0f : 0.0f, 0.2f * i, i % 3 ? 0.0f : 1.0f, 0.6f};
            device_->SetVertexShaderConstantF(4, m, 4);
            device_->SetVertexShaderConstantF(8, colour, 1);
            if (split) device_->SetRenderState(RenderState::kStencilRef, uint32_t(i + 1));
            EXPECT_EQ(device_->DrawPrimitive(PrimitiveType::kTriangleList, 0, 2), kOk);
        }
        std::vector<uint32_t> px = Pixels();
        return std::make_pair(device_->DriverDrawCalls() - before, px);
    };
    const auto joined = pass(false);
    const auto separate = pass(true);
    EXPECT_EQ(joined.first, 1u);
    EXPECT_EQ(separate.first, uint64_t(kQuads));
    EXPECT_TRUE(joined.second == separate.second) << "the same picture";
    const uint32_t corner = separate.second[2 * kWidth + 2], overlap = separate.second[30 * kWidth + 30];
    EXPECT_EQ(corner, 0xFF000000u) << "outside every quad";
    EXPECT_NE(overlap, 0xFF000000u);
    // After the run the next draw sees the registers as last set, not a stale instance's.
    const float whole[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float blue[4] = {0, 0, 1, 1};
    device_->SetVertexShaderConstantF(4, whole, 4);
    device_->SetVertexShaderConstantF(8, blue, 1);
    device_->SetRenderState(RenderState::kAlphaBlendEnable, 0);
    device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
    device_->DrawPrimitive(PrimitiveType::kTriangleList, 0, 2);
    EXPECT_EQ(Pixels()[2 * kWidth + 2], 0xFF0000FFu);

    device_->SetStreamSource(0, nullptr, 0, 0);
    device_->SetVertexShader(vs_);
    device_->SetPixelShader(ps_);
    device_->SetVertexDeclaration(decl_);
    for (Object* o : {static_cast<Object*>(vb), static_cast<Object*>(positions), static_cast<Object*>(vs),
                      static_cast<Object*>(ps)})
        o->Release();
}

// Far more draws in one frame than one region of the uniform ring holds, each with vertex and pixel
// registers of its own: every draw still sees its own registers and those set once before them (an
// integer register choosing the matrix), however many times the ring has moved on since they were set.
TEST_F(HostGl, AFrameOfManyDrawsKeepsEachDrawsRegisters) {
    Shader* vs = MakeShader(false, R"(
in vec4 in_position;
void main() { gl_Position = d3d_position(xform(ci[0].x, in_position)); }
)");
    Shader* ps = MakeShader(true, "void main() { oC0 = c[3]; }\n");
    VertexDeclaration* positions = nullptr;
    ASSERT_EQ(device_->CreateVertexDeclaration(kPositionDecl, &positions), kOk);
    const PositionVertex quad[6] = {{0, 0, 0, 1}, {1, 0, 0, 1},  {0, -1, 0, 1},
                                    {1, 0, 0, 1}, {1, -1, 0, 1}, {0, -1, 0, 1}};
    VertexBuffer* vb = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(sizeof quad, 0, Pool::kManaged, &vb), kOk);
    void* bytes = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &bytes, 0), kOk);
    std::memcpy(bytes, quad, sizeof quad);
    vb->Unlock();
    device_->SetVertexShader(vs);
    device_->SetPixelShader(ps);
    device_->SetVertexDeclaration(positions);
    device_->SetStreamSource(0, vb, 0, sizeof(PositionVertex));
    device_->SetRenderState(RenderState::kCullMode, kCullNone);
    const int32_t matrixAt[4] = {8, 0, 0, 0};
    device_->SetVertexShaderConstantI(0, matrixAt, 1);
    device_->Clear(kClearTarget, 0xFF000000, 1.0f, 0);
    // A 2x2-pixel cell each, row by row over the picture, drawn twice over (the second colour stays).
    constexpr int kCells = int(kWidth / 2) * int(kHeight / 2);
    constexpr int kDraws = 2 * kCells;
    auto colourOf = [](int draw) { return 0xFF000000u | uint32_t(draw) * 2654435761u >> 8; };
    for (int i = 0; i < kDraws; ++i) {
        const int cell = i % kCells, cx = cell % int(kWidth / 2), cy = cell / int(kWidth / 2);
        const float size = 4.0f / float(kWidth);
        // xform's matrix by columns: a scale, then the cell's corner.
        const float m[16] = {
            size, 0, 0, 0, 0, size, 0, 0, 0, 0, 1, 0, -1 + size * float(cx), 1 - size * float(cy), 0, 1};
        const uint32_t c = colourOf(i);
        const float colour[4] = {float(c >> 16 & 0xFF) / 255.0f, float(c >> 8 & 0xFF) / 255.0f,
                                 float(c & 0xFF) / 255.0f, 1.0f};
        device_->SetVertexShaderConstantF(8, m, 4);
        device_->SetPixelShaderConstantF(3, colour, 1);
        // A state no pixel depends on keeps the draws from joining into one.
        device_->SetRenderState(RenderState::kStencilRef, uint32_t(i & 0xFF));
        ASSERT_EQ(device_->DrawPrimitive(PrimitiveType::kTriangleList, 0, 2), kOk);
    }
    const std::vector<uint32_t> px = Pixels();
    int wrong = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const uint32_t x = uint32_t(cell % int(kWidth / 2)) * 2, y = uint32_t(cell / int(kWidth / 2)) * 2;
        for (uint32_t at : {y * kWidth + x, (y + 1) * kWidth + x + 1})
            if (!Near(px[at], colourOf(kCells + cell), 1)) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "pixels not of their cell's last draw";

    device_->SetStreamSource(0, nullptr, 0, 0);
    device_->SetVertexShader(vs_);
    device_->SetPixelShader(ps_);
    device_->SetVertexDeclaration(decl_);
    for (Object* o : {static_cast<Object*>(vb), static_cast<Object*>(positions), static_cast<Object*>(vs),
                      static_cast<Object*>(ps)})
        o->Release();
}

} // namespace
} // namespace gfxtest
