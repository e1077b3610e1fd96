// Inside of the gfx device: the shadow of every state, the bound objects, the constant register
// files, and the back end that carries them to OpenGL (or, for the null device, nowhere).
// Only the gfx layer includes this header.
#pragma once

#include "host/gfx/gfx.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>

namespace host::gfx {

constexpr uint32_t kSamplerSlots = 20; // 0-15 pixel stage, 16-19 vertex stage
constexpr uint32_t kStreams = 4;
constexpr uint32_t kRenderTargets = 4;
constexpr uint32_t kVertexFloatRegisters = 256;
constexpr uint32_t kPixelFloatRegisters = 224;
constexpr uint32_t kIntRegisters = 16;
constexpr uint32_t kBoolRegisters = 16;
constexpr uint32_t kSamplerStates = 7;

// Sampler number of the device calls (0-15, 257-260) to the slot index, or -1.
int SamplerSlot(uint32_t sampler);

// One stage's constant register files; dirty ranges are in registers, [lo, hi).
struct RegisterFile {
    std::vector<float> f; // 4 per register
    std::array<int32_t, kIntRegisters * 4> i{};
    std::array<int32_t, kBoolRegisters * 4> b{}; // b[n * 4] holds register n
    uint32_t fLo = 0, fHi = 0;
    bool iDirty = true, bDirty = true;
    void MarkF(uint32_t start, uint32_t count) {
        if (fLo == fHi) {
            fLo = start;
            fHi = start + count;
        } else {
            fLo = std::min(fLo, start);
            fHi = std::max(fHi, start + count);
        }
    }
};

struct StreamBinding {
    Buffer* buffer = nullptr; // holds a reference
    uint32_t offset = 0;
    uint32_t stride = 0;
    uint32_t frequency = 1;
};

struct DrawCall {
    PrimitiveType type;
    bool indexed;
    uint32_t start; // first vertex, or first index
    uint32_t count; // vertices or indices
    int32_t baseVertex;
    uint32_t instances;   // 0: not instanced
    const void* userData; // DrawPrimitiveUP
    uint32_t userStride;
};

// What a back end does with the device's state. The base class is the null back end: every
// operation does nothing, so the CPU copies are all there is.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool IsNull() const { return true; }
    virtual std::string RendererName() const { return "null device"; }
    virtual uint32_t VideoMemoryBytes() const { return 0; }
    virtual uint32_t MaxTextureSize() const { return 8192; }
    virtual void CreateBuffer(Buffer&) {}
    virtual void DestroyBuffer(Buffer&) {}
    virtual void UploadBuffer(Buffer&, uint32_t /*offset*/, uint32_t /*size*/, bool /*discard*/) {}
    virtual void CreateTexture(BaseTexture&) {}
    virtual void DestroyTexture(BaseTexture&) {}
    virtual void UploadLevel(BaseTexture&, uint32_t /*face*/, uint32_t /*level*/) {}
    // Reads a level the device has drawn, copied or uploaded into back into its CPU copy.
    virtual void ReadLevel(BaseTexture&, uint32_t /*face*/, uint32_t /*level*/) {}
    // Whether a texture's levels need their CPU copies kept: true where the device holds no image of
    // them, or holds one that does not read back to the same bytes.
    virtual bool KeepsCpuCopy(const BaseTexture&) const { return true; }
    virtual void CreateRenderbuffer(Surface&) {}
    virtual void DestroyRenderbuffer(Surface&) {}
    virtual bool CompileShader(Shader&, std::string* /*log*/) { return true; }
    virtual void DestroyShader(Shader&) {}
    virtual void Clear(DeviceImpl&, uint32_t /*flags*/, uint32_t /*argb*/, float /*z*/,
                       uint32_t /*stencil*/) {}
    virtual void Draw(DeviceImpl&, const DrawCall&) {}
    // Draw calls given to the driver so far (joined draws count once).
    virtual uint64_t DriverDraws() const { return 0; }
    virtual void Present(DeviceImpl&) {}
    // Window mode and swap interval for new present parameters; false when refused.
    virtual bool ApplyPresentParameters(DeviceImpl&, const PresentParameters&) { return true; }
    // Device-side copy of depth images between depth surfaces; false when it cannot.
    virtual bool CopyDepth(DeviceImpl&, Surface& /*dst*/, Surface& /*src*/) { return false; }
    // Device-side copy between two texture levels of one colour format and size; false when it cannot
    // (the caller then copies through memory).
    virtual bool CopyColor(DeviceImpl&, Surface& /*dst*/, Surface& /*src*/) { return false; }
};

std::unique_ptr<Backend> MakeGlBackend(SDL_Window* window, std::string* error);

class DeviceImpl {
  public:
    DeviceImpl(Device* self, std::unique_ptr<Backend> backend, SDL_Window* window);
    ~DeviceImpl();

    // Creates the back buffer and the automatic depth surface for the present parameters.
    void CreateSwapImages();
    void ReleaseSwapImages();
    void ResetStateToDefaults();
    static Result NewTexture(Device* device, TextureType type, uint32_t width, uint32_t height,
                             uint32_t depth, uint32_t levels, uint32_t usage, Format format, Pool pool,
                             BaseTexture** out, uint32_t maxSize);
    static Result NewShader(Device* device, bool pixel, const void* source, uint32_t size, Shader** out);

    Device* self;
    std::unique_ptr<Backend> backend;
    SDL_Window* window;
    PresentParameters pp;

    std::array<uint32_t, static_cast<size_t>(RenderState::kCount)> renderStates{};
    std::array<std::array<uint32_t, kSamplerStates>, kSamplerSlots> samplerStates{};
    std::array<BaseTexture*, kSamplerSlots> textures{};
    VertexDeclaration* declaration = nullptr;
    std::array<StreamBinding, kStreams> streams{};
    IndexBuffer* indices = nullptr;
    Shader* vertexShader = nullptr;
    Shader* pixelShader = nullptr;
    Viewport viewport;
    std::array<Surface*, kRenderTargets> renderTargets{};
    Surface* depthStencil = nullptr;
    bool targetsChanged = true;
    // Counts changes of everything a draw reads except the constant registers (which keep dirty ranges
    // of their own): a back end may tell from it that nothing else changed since its previous draw.
    uint64_t stateSerial = 0;

    BaseTexture* backBuffer = nullptr;
    Surface* backBufferSurface = nullptr;
    Surface* autoDepth = nullptr;

    RegisterFile vs, ps;

    bool inScene = false;
    bool drawingHeld = false;
    uint32_t simulatedLost = 0;
    bool simulatedNotReset = false;
    Result resetFailure = kOk;
    uint32_t resetFailures = 0;
    uint32_t liveDefaultPool = 0; // not counting the swap images
    bool creatingSwapImages = false;

    // Live objects, detached from the device when it goes first.
    std::unordered_set<Buffer*> liveBuffers;
    std::unordered_set<BaseTexture*> liveTextures;
    std::unordered_set<Surface*> liveDepthSurfaces;
    std::unordered_set<Shader*> liveShaders;
};

// Marks every image the device draws into as newer than its CPU copy.
void MarkTargetsDrawn(DeviceImpl& d);

// Device-side copy between two depth-stencil surfaces of one format.
Result CopyDepthSurface(Surface* destination, Surface* source);
// Copies a colour texture level onto another of the same format and size on the device, leaving the
// destination's memory copy to be read back when it is next locked; kErrInvalidCall when the surfaces
// do not qualify or the back end has no device-side copy.
Result CopyColorSurface(Surface* destination, Surface* source);

} // namespace host::gfx
