// The renderer as the game makes it, over a device that keeps what the 3D back end sends it: every
// buffer draw (declaration, first vertex, vertex count, kind, cull state at the time) with the vertex
// bytes that were written into the buffer, and every user-pointer draw with its vertices. The vertex
// streams are created as the start-up creates them and the device back end is selected.
#pragma once

#include "../render/renderer_fixture.h"

#include "lib3d/controlflags.h"
#include "lib3d/matrix.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "render/modeldraw.h"
#include "render/vertexformat.h"
#include "vy/vy_backend.h"
#include "vy/vy_chunkmodel.h"
#include "vy/vy_devicebackend.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_vertexstream.h"

#include <cstring>
#include <map>
#include <vector>

namespace vytest {

struct DrawRecord {
    VertexDeclaration* declaration;
    uint32_t format; // the declaration's code, 0 when unknown
    PrimitiveKind kind;
    uint32_t first;
    uint32_t count;             // vertices (buffer draws) or primitives (user draws)
    CullMode cull;              // the cull state when it was drawn
    std::vector<uint8_t> bytes; // the vertices drawn
    uint32_t stride;
    uint8_t switch1 = 0; // the pixel program's switch 1 when it was drawn (1: vertex colours are not read)
    float pixel36 = 0;   // the pixel tint switch and the tint colour (r, g, b, a) when it was drawn
    float pixel37[4] = {};
    float pixel24 = 0; // the specular exponent when it was drawn
};

// The last value sent to a pixel register (zeros when none was).
inline void LastPixelConstant(uint32_t reg, float* out) {
    for (const ConstantRecord& c : RecordedConstants)
        if (c.stage == 1 && c.startRegister == reg) std::memcpy(out, c.data, 16);
}

class CaptureDevice : public RenderDevice_DX9 {
  public:
    explicit CaptureDevice(DeviceCreator* creator) : RenderDevice_DX9(creator) {}

    bool LockVertexBuffer(VertexBuffer* vb, void** out, uint32_t offset, uint32_t size,
                          LockMode mode) override {
        const bool ok = !refuseLocks && RenderDevice_DX9::LockVertexBuffer(vb, out, offset, size, mode);
        if (ok) locked[vb] = {static_cast<uint8_t*>(*out), offset, size ? size : vb->GetSize()};
        if (ok) lockModes.push_back(mode);
        return ok;
    }
    void UnlockVertexBuffer(VertexBuffer* vb) override {
        auto it = locked.find(vb);
        if (it != locked.end()) {
            std::vector<uint8_t>& m = mirror[vb];
            if (m.size() < vb->GetSize()) m.resize(vb->GetSize());
            std::memcpy(m.data() + it->second.offset, it->second.bits, it->second.size);
            locked.erase(it);
        }
        RenderDevice_DX9::UnlockVertexBuffer(vb);
    }
    void Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
              IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) override {
        DrawRecord r{decl, FormatOf(decl), vb->GetPrimitiveKind(), startVertex, vertexCount, cull,
                     {},   vb->GetStride()};
        if (const Renderer* renderer = GetRenderer()) r.switch1 = renderer->switchBytes[1];
        float v[4] = {};
        LastPixelConstant(36, v);
        r.pixel36 = v[0];
        LastPixelConstant(37, r.pixel37);
        LastPixelConstant(24, v);
        r.pixel24 = v[0];
        const std::vector<uint8_t>& m = mirror[vb];
        const size_t from = size_t(startVertex) * r.stride, bytes = size_t(vertexCount) * r.stride;
        if (from + bytes <= m.size()) r.bytes.assign(m.begin() + long(from), m.begin() + long(from + bytes));
        draws.push_back(std::move(r));
        RenderDevice_DX9::Draw(decl, vb, startVertex, vertexCount, ib, startIndex, indexCount);
    }
    void DrawUser(VertexDeclaration* decl, PrimitiveKind kind, uint32_t primitives, const void* vertices,
                  uint32_t stride) override {
        DrawRecord r{decl, FormatOf(decl), kind, 0, primitives, cull, {}, stride};
        const auto* p = static_cast<const uint8_t*>(vertices);
        r.bytes.assign(p, p + size_t(stride) * UserVertexCount(kind, primitives));
        draws.push_back(std::move(r));
        RenderDevice_DX9::DrawUser(decl, kind, primitives, vertices, stride);
    }
    void SetVectorConstant(uint32_t stage, uint32_t reg, const float* v4) override {
        if (stage < 2 && reg < 256) ++vectorSends[stage][reg];
        RenderDevice_DX9::SetVectorConstant(stage, reg, v4);
    }
    void SetRenderState(RenderStateId id, uint32_t value) override {
        if (id == RenderStateId::kCullMode) cull = static_cast<CullMode>(value);
        RenderDevice_DX9::SetRenderState(id, value);
    }

    static uint32_t FormatOf(VertexDeclaration* decl) {
        for (auto& [code, d] : VertexDeclarationMap())
            if (d == decl) return code;
        return 0;
    }
    static size_t UserVertexCount(PrimitiveKind kind, uint32_t n) {
        switch (kind) {
        case PrimitiveKind::kLineList:
            return 2 * n;
        case PrimitiveKind::kLineStrip:
            return n + 1;
        case PrimitiveKind::kTriangleList:
            return 3 * n;
        default:
            return n + 2;
        }
    }

    struct Lock {
        uint8_t* bits;
        uint32_t offset, size;
    };
    std::map<VertexBuffer*, Lock> locked;
    std::map<VertexBuffer*, std::vector<uint8_t>> mirror;
    std::vector<DrawRecord> draws;
    std::vector<LockMode> lockModes;
    CullMode cull = CullMode::kNone;
    bool refuseLocks = false;
    int vectorSends[2][256] = {};
};

// A vertex of a drawn record as floats (and the colour word at `colourWord`).
inline float F(const DrawRecord& r, size_t vertex, size_t word) {
    float f;
    std::memcpy(&f, r.bytes.data() + vertex * r.stride + word * 4, 4);
    return f;
}
inline uint32_t U(const DrawRecord& r, size_t vertex, size_t word) {
    uint32_t u;
    std::memcpy(&u, r.bytes.data() + vertex * r.stride + word * 4, 4);
    return u;
}

class BackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host::CreateWindow({"Brakmoor test", 0, 0, 640, 480, true}, &error)) << error;
        GetGameWindow().clientWidth = 640;
        GetGameWindow().clientHeight = 480;
        DisplayState& display = GetDisplayState();
        display.windowed = 1;
        display.renderWidth = 640;
        display.renderHeight = 480;
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = screen.scaleY = 1.0f;
        ProcessSystemSettings = SystemSettings{};
        RecordedRenderStates.clear();
        RecordedConstants.clear();
        display_ = CreateDirect3DDisplay();
        auto* creator = new DeviceCreator(display_->Native(), host::GetSdlWindow());
        DeviceCreationParams params{RenderFormat::kX8R8G8B8, RenderFormat::kD24X8, 640, 480,
                                    MultisampleKind::kNone,  host::GetSdlWindow(), 0,   0};
        ASSERT_TRUE(creator->Create(&params));
        device_ = new CaptureDevice(creator);
        ASSERT_TRUE(SetCurrentRenderDevice(device_));
        CreateVertexDeclarations();
        CreateRenderer(device_);
        renderer_ = GetRenderer();
        ASSERT_NE(renderer_, nullptr);
        SetBackendViewport(ViewportRecord{0, 0, 640, 480, 0.0f, 1.0f});
        InitVertexStreams(kScratchVertexCount, cache_.data());
        previous_ = SetDrawBackEnd(&GetDeviceDrawBackEnd());
        hxInitMatrixStack(stack_, 32, 0);
        hxUnitMatrix(nullptr);
        SetViewFromCurrentMatrix();
        RenderSetWorldMatrix(hxCurrentMatrix());
        hxSetControlFlags(0);
        ResetBackendFlags();
        device_->draws.clear();
        device_->lockModes.clear();
    }

    void TearDown() override {
        SetDrawBackEnd(previous_);
        ShutdownVertexStreams();
        DestroyRenderer();
        delete display_;
        RecordedRenderStates.clear();
        RecordedConstants.clear();
    }

    const std::vector<DrawRecord>& Draws() const { return device_->draws; }

    Direct3DDisplay* display_ = nullptr;
    CaptureDevice* device_ = nullptr;
    Renderer* renderer_ = nullptr;
    DrawBackEnd* previous_ = nullptr;
    std::vector<VertexCacheEntry> cache_ = std::vector<VertexCacheEntry>(kVertexCacheEntries);
    static inline MATRIX stack_[32];
};

} // namespace vytest
