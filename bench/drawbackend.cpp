// The 3D draw back end's throughput: how many vertices the chunk-model path and the basic-model path get
// to the device in one 16.7 ms frame, on the null device (the back end's own work: decoding, lighting
// layout, stream writes) and on the OpenGL device (Mesa's software renderer when headless: the same
// plus the driver and the rasteriser). A frame draws the model 64 times and presents.
// Runs headless (SDL's offscreen driver unless SDL_VIDEODRIVER names another); without an OpenGL context
// the second pair measures the null device again and says so in its label.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/window.h"
#include "lib3d/matrix.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/GameWindow.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "render/modeldraw.h"
#include "render/vertexformat.h"
#include "vy/vy_backend.h"
#include "vy/vy_basicmodel.h"
#include "vy/vy_devicebackend.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_create.h"
#include "vy/vy_vertexstream.h"

namespace {

constexpr int kSide = 33;              // grid points per side
constexpr int kDrawsPerFrame = 64;     // model draws per measured frame
constexpr int kFramesPerRun = 120;     // measured frames
constexpr float kDistance = 400.0f;    // far enough that the grids cover few pixels: vertex work, not fill
constexpr uint32_t kLitNoColours = 41; // chunk vertex type: position and normal
constexpr uint32_t kPlainStrip = 64;   // chunk strip type: indices only
constexpr uint32_t kMaterialDiffuseAmbient = 19;

// Counts the vertices every draw hands the device.
class CountingDevice final : public RenderDevice_DX9 {
  public:
    explicit CountingDevice(DeviceCreator* creator) : RenderDevice_DX9(creator) {}
    void Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
              IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) override {
        vertices += vertexCount;
        RenderDevice_DX9::Draw(decl, vb, startVertex, vertexCount, ib, startIndex, indexCount);
    }
    void DrawUser(VertexDeclaration* decl, PrimitiveKind kind, uint32_t primitives, const void* data,
                  uint32_t stride) override {
        vertices += primitives + 2;
        RenderDevice_DX9::DrawUser(decl, kind, primitives, data, stride);
    }
    uint64_t vertices = 0;
};

int32_t Bits(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

// A kSide x kSide grid facing the camera, as a chunk model (lit vertices, one strip per row) and as a
// basic model (one strip set of the same rows).
struct Grid {
    std::vector<int32_t> vlist;
    std::vector<int16_t> plist;
    std::vector<VECTOR> points, normals;
    std::vector<int16_t> strips;
    MATERIAL material{0xFFC0C0C0u, 0xFF000000u, 4.0f, 0, 0};
    MESHSET set{};
    MODEL model{};

    Grid() {
        const uint32_t count = kSide * kSide;
        vlist.push_back(int32_t(kLitNoColours | (1 + 6 * count) << 16));
        vlist.push_back(int32_t(0 | count << 16));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float px = float(x) - kSide / 2.0f, py = float(y) - kSide / 2.0f;
                for (float f : {px, py, 0.0f, 0.0f, 0.0f, 1.0f})
                    vlist.push_back(Bits(f));
                points.push_back(VECTOR{px, py, 0.0f});
                normals.push_back(VECTOR{0.0f, 0.0f, 1.0f});
            }
        }
        vlist.push_back(0xFF);
        auto word = [this](uint32_t v) { plist.push_back(int16_t(uint16_t(v))); };
        word(kMaterialDiffuseAmbient);
        word(4);
        for (uint32_t c : {0xFFC0C0C0u, 0xFF404040u}) {
            word(c & 0xFFFF);
            word(c >> 16);
        }
        std::vector<int16_t> body{int16_t(kSide - 1)};
        for (int row = 0; row + 1 < kSide; ++row) {
            body.push_back(int16_t(2 * kSide));
            strips.push_back(int16_t(2 * kSide));
            for (int x = 0; x < kSide; ++x) {
                for (int k : {row, row + 1}) {
                    body.push_back(int16_t(k * kSide + x));
                    strips.push_back(int16_t(k * kSide + x));
                }
            }
        }
        word(kPlainStrip | 0x1000); // double-sided
        word(uint32_t(body.size()));
        plist.insert(plist.end(), body.begin(), body.end());
        word(0xFF);
        set = MESHSET{
            uint16_t(kMeshStrips | 0), kSide - 1, strips.data(), nullptr, nullptr, nullptr, nullptr, nullptr};
        model = MODEL{points.data(), normals.data(), int32_t(count), &set, &material, 1, 1,
                      {0, 0, 0},     float(kSide)};
    }
};

// The renderer on a device of either kind, with the vertex streams and the device back end, as the
// start-up makes them.
class Rig {
  public:
    explicit Rig(bool null) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0); // headless unless the caller chose a driver
        if (null) setenv("GFX_FORCE_NULL", "1", 1);
        std::string error;
        ok_ = host::CreateWindow({"Brakmoor bench", 0, 0, 640, 480, true}, &error);
        if (!ok_) return;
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
        display_ = CreateDirect3DDisplay();
        auto* creator = new DeviceCreator(display_->Native(), host::GetSdlWindow());
        DeviceCreationParams params{RenderFormat::kX8R8G8B8, RenderFormat::kD24X8, 640, 480,
                                    MultisampleKind::kNone,  host::GetSdlWindow(), 0,   0};
        ok_ = creator->Create(&params);
        unsetenv("GFX_FORCE_NULL");
        if (!ok_) return;
        device_ = new CountingDevice(creator);
        ok_ = SetCurrentRenderDevice(device_);
        if (!ok_) return;
        gl_ = !device_->GetNativeDevice()->IsNull();
        CreateVertexDeclarations();
        CreateRenderer(device_);
        SetBackendViewport(ViewportRecord{0, 0, 640, 480, 0.0f, 1.0f});
        InitVertexStreams(kScratchVertexCount, cache_.data());
        previous_ = SetDrawBackEnd(&GetDeviceDrawBackEnd());
        hxInitMatrixStack(stack_, 32, 0);
        hxUnitMatrix(nullptr);
        SetViewFromCurrentMatrix();
        SetPerspectiveProjection(1.5f, 1.0f, 1000.0f);
    }
    ~Rig() {
        if (previous_ != nullptr) SetDrawBackEnd(previous_);
        if (device_ != nullptr) {
            ShutdownVertexStreams();
            DestroyRenderer();
        }
        delete display_;
    }
    bool Ok() const { return ok_; }
    bool Gl() const { return gl_; }
    CountingDevice* Device() const { return device_; }

  private:
    bool ok_ = false, gl_ = false;
    Direct3DDisplay* display_ = nullptr;
    CountingDevice* device_ = nullptr;
    DrawBackEnd* previous_ = nullptr;
    std::vector<VertexCacheEntry> cache_ = std::vector<VertexCacheEntry>(kVertexCacheEntries);
    MATRIX stack_[32];
};

enum Path : int64_t { kChunk = 0, kBasic = 1 };

void BM_VerticesPerFrame(benchmark::State& state) {
    const Path path = Path(state.range(0));
    const bool wantGl = state.range(1) != 0;
    Rig rig(!wantGl);
    if (!rig.Ok()) {
        state.SkipWithError("no device");
        return;
    }
    static Grid grid;
    CountingDevice* device = rig.Device();
    FrameTimer timer(state);
    uint64_t vertices = 0;
    for (auto _ : state) {
        device->vertices = 0;
        timer.Time([&] {
            device->BeginScene();
            device->Clear(ClearTarget | ClearZBuffer, 0xFF000000u, 1.0f, 0);
            for (int i = 0; i < kDrawsPerFrame; ++i) {
                hxPushCurrentMatrix();
                hxTranslate(nullptr, float(i % 8 - 4) * 4.0f, float(i / 8 - 4) * 4.0f, kDistance);
                if (path == kChunk) {
                    RenderSetWorldMatrix(hxCurrentMatrix());
                    RenderChunkModel(grid.vlist.data(), grid.plist.data());
                } else {
                    hxDrawModelDirect(&grid.model);
                }
                hxPopMatrix1();
            }
            device->EndScene();
            device->Present();
        });
        vertices += device->vertices;
    }
    state.SetLabel(std::string(path == kChunk ? "chunk" : "basic") + ", " +
                   (rig.Gl() ? "OpenGL device"
                    : wantGl ? "null device (no OpenGL context)"
                             : "null device"));
    state.counters["vertices_per_frame"] =
        timer.Seconds() > 0.0 ? double(vertices) / timer.Seconds() * FrameTimer::kFrameSeconds : 0.0;
    state.counters["frame_share"] = timer.ShareOfFrame();
}
BENCHMARK(BM_VerticesPerFrame)
    ->ArgsProduct({{kChunk, kBasic}, {0, 1}})
    ->ArgNames({"path", "gl"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFramesPerRun);

} // namespace
