// Picture tests of the render device on OpenGL (Mesa's software renderer headless): clears, draws,
// DDS textures and saved pictures. They skip where no context can be made.
#include "dds_builder.h"
#include "host/gfx/dds.h"
#include "testpaths.h"
#include "wrapper_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace gfxtest {
namespace {

namespace gfx = host::gfx;

// The position fills bytes 0 to 15 and the colour starts at byte 16, 20 bytes in all. The offsets
// in the declaration built by SetUp must change together with this layout.
struct Vertex {
    float x, y, z, w;
    uint32_t colour;
};

// The input names pair up with the declaration's position and colour elements. d3d_position is not
// defined in this text, so creating the shader has to supply it.
const char* kVS = "in vec4 in_position;\nin vec4 in_color;\nout vec4 v_color;\n"
                  "void main() { v_color = in_color; gl_Position = d3d_position(in_position); }\n";
// The input must carry the same name and type as the vertex shader's output, or the two will not
// link.
const char* kPS = "in vec4 v_color;\nvoid main() { oC0 = v_color; }\n";

class DeviceGl : public WrapperTest {
  protected:
    void SetUp() override {
        WrapperTest::SetUp();
        MakeDevice(true);
        // The skip leaves SetUp at once, so the shaders and the declaration are never created.
        // GoogleTest still calls TearDown, which therefore has to cope with empty objects.
        if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
        ASSERT_TRUE(vs_.Create(kVS, uint32_t(strlen(kVS))));
        ASSERT_TRUE(ps_.Create(kPS, uint32_t(strlen(kPS))));
        const VertexElement elements[] = {
            {0, 0, uint32_t(DeclType::kFloat4), 0, uint32_t(DeclUsage::kPosition), 0},
            {0, 16, uint32_t(DeclType::kColour), 0, uint32_t(DeclUsage::kColour), 0},
            kVertexElementEnd};
        ASSERT_TRUE(decl_.Create(elements));
        device_->SetShaders(&vs_, &ps_);
        // With culling off, the winding of a triangle cannot decide whether it appears.
        device_->SetRenderState(RenderStateId::kCullMode, uint32_t(CullMode::kNone));
    }
    void TearDown() override {
        // Unbinds the shaders before they are released, so the device is not left using them. The
        // pointer is checked because SetUp can stop before a device exists.
        if (device_) device_->ClearShaders();
        vs_.Release();
        ps_.Release();
        decl_.Clear();
        WrapperTest::TearDown();
    }
    // Copies the whole back buffer and picks one pixel. Row 0 is the top of the picture, and x and
    // y must lie inside kWidth by kHeight. GetBackBuffer hands out a reference, which the Release
    // gives back.
    uint32_t Pixel(uint32_t x, uint32_t y) {
        gfx::Surface* bb = nullptr;
        device_->GetNativeDevice()->GetBackBuffer(&bb);
        std::vector<uint32_t> px;
        gfx::ReadSurfacePixels(bb, &px, nullptr, nullptr);
        bb->Release();
        return px[y * kWidth + x];
    }
    // A quad over [x0, x1] x [y0, y1] of clip space at depth z.
    void Quad(float x0, float y0, float x1, float y1, float z, uint32_t colour) {
        // Two triangles share the diagonal from (x1, y1) to (x0, y0). With w at 1, z goes into the
        // depth test without being divided.
        const Vertex v[6] = {{x0, y1, z, 1, colour}, {x1, y1, z, 1, colour}, {x0, y0, z, 1, colour},
                             {x1, y1, z, 1, colour}, {x1, y0, z, 1, colour}, {x0, y0, z, 1, colour}};
        device_->DrawUser(&decl_, PrimitiveKind::kTriangleList, 2, v, sizeof(Vertex));
    }
    VertexShaderResource vs_;
    PixelShaderResource ps_;
    VertexDeclaration decl_;
};

TEST_F(DeviceGl, ClearReachesColourDepthAndStencilEvenWithWritesMasked) {
    device_->Clear(0x17, 0xFF000000, 1.0f, 0);
    device_->SetRenderState(RenderStateId::kColourWriteEnable, 0);
    device_->SetRenderState(RenderStateId::kZWriteEnable, 0);
    device_->SetRenderState(RenderStateId::kStencilWriteMask, 0);
    // OpenGL applies the write masks to clears as well, so the device has to lift them for the
    // clear to reach all three buffers. 0x17 includes the bits for target, depth and stencil (1, 2
    // and 4).
    device_->Clear(0x17, 0xFFFF0000, 0.5f, 3);
    EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
    device_->Clear(8, 0xFF00FF00, 1.0f, 0); // no target, depth or stencil bit: nothing happens
    EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);

    // Depth 0.5: a quad at 0.6 fails a less test, one at 0.4 passes.
    device_->SetRenderState(RenderStateId::kColourWriteEnable, 0xF);
    device_->SetRenderState(RenderStateId::kZEnable, 1);
    device_->SetRenderState(RenderStateId::kZFunc, uint32_t(CompareFunc::kLess));
    // Depth writes are still off from above, so the stored depth stays 0.5 for every quad in this
    // test.
    Quad(-1, -1, 1, 1, 0.6f, 0xFF00FF00);
    EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
    // Covers the left half only and leaves the right half red for the stencil checks.
    Quad(-1, -1, 0, 1, 0.4f, 0xFF0000FF);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);
    // Stencil 3: an equal test against 3 passes, against 4 fails.
    device_->SetRenderState(RenderStateId::kStencilEnable, 1);
    device_->SetRenderState(RenderStateId::kStencilFunc, uint32_t(CompareFunc::kEqual));
    device_->SetRenderState(RenderStateId::kStencilRef, 4);
    // A depth of 0.1 passes the depth test, so the stencil comparison alone decides whether this
    // quad shows.
    Quad(0, -1, 1, 1, 0.1f, 0xFFFFFF00);
    EXPECT_EQ(Pixel(50, 10), 0xFFFF0000u);
    device_->SetRenderState(RenderStateId::kStencilRef, 3);
    Quad(0, -1, 1, 1, 0.1f, 0xFFFFFF00);
    EXPECT_EQ(Pixel(50, 10), 0xFFFFFF00u);
}

TEST_F(DeviceGl, SixVerticesAsATriangleListDrawTwoTriangles) {
    // Two separate triangles: one in the top-left corner, one in the bottom-right.
    const uint32_t c = 0xFF00FF00;
    const Vertex v[6] = {{-1, 1, 0, 1, c}, {-0.5f, 1, 0, 1, c}, {-1, 0.5f, 0, 1, c},
                         {1, -1, 0, 1, c}, {0.5f, -1, 0, 1, c}, {1, -0.5f, 0, 1, c}};
    VertexBuffer vb;
    ASSERT_TRUE(vb.Create(PrimitiveKind::kTriangleList, v, 6, sizeof(Vertex), ResourcePool::kManaged));
    IndexBuffer ib;
    // The indices name the vertices in their own order, so all three ways of drawing must give the
    // same picture.
    const uint16_t indices[6] = {0, 1, 2, 3, 4, 5};
    ASSERT_TRUE(device_->CreateIndexBuffer(&ib, indices, 6, 2, ResourcePool::kManaged));
    // An index buffer with a count of 0 has to fall back to drawing the vertices directly, just as
    // with no index buffer, instead of drawing nothing.
    struct Case {
        const char* name;
        IndexBuffer* ib;
        uint32_t indexCount;
    } cases[] = {{"no index buffer", nullptr, 0}, {"index buffer, count 0", &ib, 0}, {"indexed", &ib, 6}};
    for (const Case& k : cases) {
        device_->Clear(1, 0xFF000000, 1.0f, 0);
        device_->Draw(&decl_, &vb, 0, 6, k.ib, 0, k.indexCount);
        EXPECT_EQ(Pixel(1, 1), c) << k.name;
        EXPECT_EQ(Pixel(kWidth - 2, kHeight - 2), c) << k.name;
        // Read as a strip, the six vertices would also form the triangle (-0.5, 1), (-1, 0.5), (1,
        // -1), which crosses the middle. A background pixel here shows they were taken as a list.
        EXPECT_EQ(Pixel(32, 32), 0xFF000000u) << k.name;
    }
    // A line strip of one vertex is zero primitives: nothing is drawn.
    VertexBuffer strip;
    ASSERT_TRUE(strip.Create(PrimitiveKind::kLineStrip, v, 1, sizeof(Vertex), ResourcePool::kManaged));
    device_->Clear(1, 0xFF000000, 1.0f, 0);
    device_->Draw(&decl_, &strip, 0, 1, nullptr, 0, 0);
    EXPECT_EQ(Pixel(1, 1), 0xFF000000u);
}

TEST_F(DeviceGl, HeldDrawingLeavesTheImageAsItWasUntilReleased) {
    device_->Clear(3, 0xFFFF0000, 1.0f, 0);
    device_->HoldDrawing(true);
    device_->Clear(1, 0xFF00FF00, 1.0f, 0);
    Quad(-1, -1, 1, 1, 0.5f, 0xFF0000FF);
    // The clear, the quad and the present all fall inside the hold, so the red from before it must
    // survive each of them.
    device_->Present();
    EXPECT_EQ(Pixel(10, 10), 0xFFFF0000u);
    device_->HoldDrawing(false);
    // The quad is sent again because blue is expected from a draw made after the hold ends.
    Quad(-1, -1, 1, 1, 0.5f, 0xFF0000FF);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000FFu);
}

TEST_F(DeviceGl, Dxt1PictureKeepsItsFormatAndSavesWhole) {
    std::vector<uint8_t> file = MakeDds(DdsDesc{}, Dxt1Rows());
    RenderTexture tex;
    // kUnknown keeps the file's own format. The reported size equals that of the whole file,
    // header included, not just of the texels.
    ASSERT_TRUE(tex.Create(file.data(), TextureKind::kTexture2D, uint32_t(file.size()),
                           RenderFormat::kUnknown, 1, 0));
    EXPECT_EQ(tex.GetFormat(), RenderFormat::kDXT1);
    EXPECT_EQ(tex.GetWidth(), 4u);
    EXPECT_EQ(tex.GetLevelCount(), 1u);
    EXPECT_EQ(tex.GetSize(), file.size());

    // Asked for 32-bit colour, the same picture is converted.
    RenderTexture argb;
    ASSERT_TRUE(argb.Create(file.data(), TextureKind::kTexture2D, uint32_t(file.size()),
                            RenderFormat::kA8R8G8B8, 1, 0));
    TextureLock lock;
    ASSERT_TRUE(argb.Lock(0, &lock, nullptr, LockMode::kReadOnly));
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(lock.Address(0, 1)), 0xFF0000FFu);
    argb.Unlock();

    std::string path = std::string(TestBuildDir()) + "/gfx_saved.dds";
    tex.Save(path.c_str(), ImageFileFormat::kDds);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gfx::DdsImage img;
    // Has to stop the test on failure, since the offset used below comes from the parsed image.
    ASSERT_TRUE(gfx::ParseDds(saved.data(), saved.size(), &img, nullptr));
    EXPECT_EQ(img.format, gfx::Format::kDXT1);
    // A 4x4 DXT1 picture is a single 8-byte block. Identical bytes show that saving copies the
    // block and does not decode and compress it again.
    EXPECT_EQ(0, std::memcmp(saved.data() + img.images[0].offset, Dxt1Rows().data(), 8));
    std::remove(path.c_str());
}

TEST_F(DeviceGl, BackBufferSavesInTheFourFileKinds) {
    device_->Clear(1, 0xFF336699, 1.0f, 0);
    struct Case {
        ImageFileFormat format;
        const char* name;
        // The first bytes expected in the file. An empty list marks a kind that must not be
        // written at all.
        std::vector<uint8_t> magic;
    } cases[] = {{ImageFileFormat::kPng, "shot.png", {0x89, 'P', 'N', 'G'}},
                 {ImageFileFormat::kBmp, "shot.bmp", {'B', 'M'}},
                 {ImageFileFormat::kTga, "shot.tga", {0, 0, 2}},
                 {ImageFileFormat::kDds, "shot.dds", {'D', 'D', 'S', ' '}},
                 {ImageFileFormat::kJpg, "shot.jpg", {}}};
    for (const Case& c : cases) {
        std::string path = std::string(TestBuildDir()) + "/gfx_" + c.name;
        // Removes a file left by an earlier run, which would otherwise be mistaken for the result
        // of this save, above all for the kind that writes nothing.
        std::remove(path.c_str());
        device_->SaveBackBuffer(path.c_str(), c.format);
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing file reads as an empty vector, so this also covers the case where no file was
        // made.
        if (c.magic.empty()) {
            EXPECT_TRUE(bytes.empty()) << c.name << " is not a kind the device writes";
            continue;
        }
        // Every kind, PNG included, must be at least as large as the raw 32-bit pixels, so the
        // picture is stored without shrinking. The check also ensures there are enough bytes for
        // the comparison that follows.
        ASSERT_GE(bytes.size(), kWidth * kHeight * 4) << c.name;
        EXPECT_TRUE(std::equal(c.magic.begin(), c.magic.end(), bytes.begin())) << c.name;
        std::remove(path.c_str());
    }
}

} // namespace
} // namespace gfxtest
