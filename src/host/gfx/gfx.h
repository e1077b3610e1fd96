// host::gfx: the small device layer the renderer draws through. Its calls are shaped like the
// classic fixed-pipeline-free device API the renderer was written against (render states, samplers,
// streams, declarations, constant registers, render targets, textures, reset), carried out over an
// OpenGL 3.3 core context, or by a null back end that keeps every piece of bookkeeping and draws
// nothing when no context can be made.
//
// Conventions fixed here once:
// - All drawing goes into frame-buffer objects, the back buffer included; Present stretches the
//   back buffer onto the window. Images are stored top row first, so texture coordinate v = 0 is
//   the top row of uploaded and rendered images alike.
// - Vertex shaders end with d3d_position(clip), which moves pixel centres onto integers, maps depth
//   from [0, 1] and flips y for the top-first storage; pixel shaders end with d3d_alpha_test(a).
// - Constant registers, in each stage: c[n] (vec4; 256 vertex, 224 pixel), ci[n] (ivec4, 16) and
//   cb[n].x (bool as int, 16); xform(n, p) multiplies by the matrix whose rows are c[n]..c[n+3].
//   Samplers s0-s15 (pixel) and vs0-vs3 (vertex); pixel shaders write oC0.
// - Vertex inputs by name: in_position, in_normal, in_color, in_texcoord (locations 0-3), then
//   in_texcoord1, in_color1, in_tangent, in_binormal, in_blendweight, in_blendindices, in_psize,
//   in_texcoord2-5, in_fog.
// - Results: 0 is success, negative values are the error codes below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace host::gfx {

using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kFail = -1;
constexpr Result kErrOutOfVideoMemory = static_cast<int32_t>(0x8876017Cu);
constexpr Result kErrDriverInternalError = static_cast<int32_t>(0x88760827u);
constexpr Result kErrDeviceLost = static_cast<int32_t>(0x88760868u);
constexpr Result kErrDeviceNotReset = static_cast<int32_t>(0x88760869u);
constexpr Result kErrInvalidCall = static_cast<int32_t>(0x8876086Cu);
constexpr Result kErrDeviceRemoved = static_cast<int32_t>(0x88760870u);

// Texel and surface formats. Index formats keep their customary numbers.
enum class Format : uint32_t {
    kUnknown = 0,
    kR8G8B8,
    kA8R8G8B8,
    kX8R8G8B8,
    kR5G6B5,
    kX1R5G5B5,
    kA1R5G5B5,
    kA4R4G4B4,
    kA8,
    kA2B10G10R10,
    kA8B8G8R8,
    kA2R10G10B10,
    kA16B16G16R16,
    kL8,
    kA8L8,
    kDXT1,
    kDXT2,
    kDXT3,
    kDXT4,
    kDXT5,
    kD16Lockable,
    kD32,
    kD24S8,
    kD24X8,
    kD16,
    kD32FLockable,
    kR16F,
    kG16R16F,
    kA16B16G16R16F,
    kR32F,
    kG32R32F,
    kA32B32G32R32F,
    kIndex16 = 101,
    kIndex32 = 102,
};

enum class RenderState : uint32_t {
    kFillMode,
    kShadeMode,
    kCullMode,
    kZEnable,
    kZFunc,
    kZWriteEnable,
    kAlphaTestEnable,
    kAlphaBlendEnable,
    kSrcBlend,
    kDestBlend,
    kAlphaFunc,
    kAlphaRef,
    kStencilEnable,
    kStencilFail,
    kStencilZFail,
    kStencilPass,
    kStencilFunc,
    kStencilRef,
    kStencilMask,
    kStencilWriteMask,
    kColorWriteEnable,
    kCount
};

// Values of the render states.
enum : uint32_t { kFillPoint = 1, kFillWireframe = 2, kFillSolid = 3 };
enum : uint32_t { kShadeFlat = 1, kShadeGouraud = 2 };
enum : uint32_t { kCullNone = 1, kCullClockwise = 2, kCullCounterClockwise = 3 };
enum : uint32_t {
    kCmpNever = 1,
    kCmpLess,
    kCmpEqual,
    kCmpLessEqual,
    kCmpGreater,
    kCmpNotEqual,
    kCmpGreaterEqual,
    kCmpAlways
};
enum : uint32_t {
    kBlendZero = 1,
    kBlendOne,
    kBlendSrcColor,
    kBlendInvSrcColor,
    kBlendSrcAlpha,
    kBlendInvSrcAlpha,
    kBlendDestAlpha,
    kBlendInvDestAlpha,
    kBlendDestColor,
    kBlendInvDestColor
};
enum : uint32_t {
    kStencilKeep = 1,
    kStencilZero,
    kStencilReplace,
    kStencilIncrSat,
    kStencilDecrSat,
    kStencilInvert,
    kStencilIncr,
    kStencilDecr
};

enum class SamplerState : uint32_t {
    kAddressU,
    kAddressV,
    kAddressW,
    kBorderColor,
    kMagFilter,
    kMinFilter,
    kMipFilter
};
enum : uint32_t { kAddressWrap = 1, kAddressMirror, kAddressClamp, kAddressBorder, kAddressMirrorOnce };
enum : uint32_t { kFilterNone = 0, kFilterPoint, kFilterLinear, kFilterAnisotropic };
// Samplers 0 to 15 feed the pixel stage; 257 to 260 the vertex stage.
constexpr uint32_t kVertexSampler0 = 257;

enum class PrimitiveType : uint32_t {
    kPointList = 1,
    kLineList,
    kLineStrip,
    kTriangleList,
    kTriangleStrip,
    kTriangleFan
};

// Clear flags.
enum : uint32_t { kClearTarget = 1, kClearZBuffer = 2, kClearStencil = 4 };

// Usage, pool and lock bits.
enum : uint32_t {
    kUsageRenderTarget = 1,
    kUsageDepthStencil = 2,
    kUsageWriteOnly = 8,
    kUsageDynamic = 0x200
};
enum class Pool : uint32_t { kDefault = 0, kManaged = 1, kSystemMem = 2 };
enum : uint32_t {
    kLockReadOnly = 0x10,
    kLockNoSysLock = 0x800,
    kLockNoOverwrite = 0x1000,
    kLockDiscard = 0x2000
};

enum : uint32_t { kMultisampleNone = 0, kMultisample2 = 2, kMultisample4 = 4 };
enum : uint32_t {
    kPresentIntervalDefault = 0,
    kPresentIntervalOne = 1,
    kPresentIntervalImmediate = 0x80000000u
};
enum : uint32_t { kSwapDiscard = 1 };

enum class ImageFileFormat : uint32_t { kBmp, kJpg, kTga, kPng, kDds, kPpm, kDib, kHdr, kPfm };

// Vertex declarations.
enum : uint8_t {
    kDeclFloat1,
    kDeclFloat2,
    kDeclFloat3,
    kDeclFloat4,
    kDeclColor,
    kDeclUByte4,
    kDeclShort2,
    kDeclShort4,
    kDeclUByte4N,
    kDeclShort2N,
    kDeclShort4N,
    kDeclUShort2N,
    kDeclUShort4N,
    kDeclUDec3,
    kDeclDec3N,
    kDeclFloat16x2,
    kDeclFloat16x4,
    kDeclUnused
};
enum : uint8_t {
    kUsagePosition,
    kUsageBlendWeight,
    kUsageBlendIndices,
    kUsageNormal,
    kUsagePSize,
    kUsageTexCoord,
    kUsageTangent,
    kUsageBinormal,
    kUsageTessFactor,
    kUsagePositionT,
    kUsageColor,
    kUsageFog,
    kUsageDepth,
    kUsageSample
};
struct VertexElement {
    uint16_t stream; // 0xFF ends the list
    uint16_t offset;
    uint8_t type;
    uint8_t method;
    uint8_t usage;
    uint8_t usageIndex;
};
constexpr VertexElement kDeclEnd{0xFF, 0, kDeclUnused, 0, 0, 0};

// Stream frequency bits for instanced drawing.
enum : uint32_t { kStreamIndexedData = 0x40000000u, kStreamInstanceData = 0x80000000u };

struct PresentParameters {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::kUnknown;
    uint32_t backBufferCount = 0;
    uint32_t multiSampleType = 0;
    uint32_t multiSampleQuality = 0;
    uint32_t swapEffect = 0;
    SDL_Window* deviceWindow = nullptr;
    uint32_t windowed = 0;
    uint32_t enableAutoDepthStencil = 0;
    Format autoDepthStencilFormat = Format::kUnknown;
    uint32_t flags = 0;
    uint32_t fullScreenRefreshRateInHz = 0;
    uint32_t presentationInterval = 0;
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::kUnknown;
};

struct AdapterIdentifier {
    std::string description; // the renderer's name
    std::string deviceName;  // the display's name
};

// Shader model versions in the customary encoding (0xFFFE0300: vertex 3.0, 0xFFFF0300: pixel 3.0).
struct Caps {
    uint32_t vertexShaderVersion = 0;
    uint32_t pixelShaderVersion = 0;
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
};

struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

struct Rect {
    int32_t left, top, right, bottom;
};

struct LockedRect {
    int32_t pitch = 0;
    void* bits = nullptr;
};

struct SurfaceDesc {
    Format format = Format::kUnknown;
    uint32_t usage = 0;
    Pool pool = Pool::kManaged;
    uint32_t width = 0, height = 0, depth = 0;
};

enum class TextureType : uint32_t { kTexture2D, kCube, kVolume };

class Device;

// Reference-counted device object. Creation hands out one reference; Release drops one and frees
// the object at zero.
class Object {
  public:
    uint32_t AddRef() { return ++refs_; }
    uint32_t Release();

  protected:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

  private:
    uint32_t refs_ = 1;
};

class BaseTexture;
class Surface;
class Shader;
class ConstantTable;
class DeviceImpl;
class GlBackend;

// Vertex and index buffers: a CPU copy of the bytes, uploaded on unlock.
class Buffer : public Object {
  public:
    // Locks bytes [offset, offset + size) (size 0: to the end). Fails when locked or out of range.
    Result Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags);
    Result Unlock();
    uint32_t Length() const { return static_cast<uint32_t>(data_.size()); }
    uint32_t Usage() const { return usage_; }
    Pool GetPool() const { return pool_; }
    bool IsIndex() const { return index_; }
    Format GetFormat() const { return format_; }

  protected:
    Buffer(Device* device, uint32_t length, uint32_t usage, Pool pool, bool index, Format format);
    ~Buffer() override;

  private:
    friend class Device;
    friend class DeviceImpl;
    friend class GlBackend;
    Device* device_;
    std::vector<uint8_t> data_;
    uint32_t usage_;
    Pool pool_;
    bool index_;
    Format format_;
    bool locked_ = false;
    bool discard_ = false;
    uint32_t lockFlags_ = 0;
    uint32_t lockOffset_ = 0, lockSize_ = 0;
    uint32_t glName_ = 0;
};

class VertexBuffer : public Buffer {
  private:
    friend class Device;
    friend class DeviceImpl;
    VertexBuffer(Device* device, uint32_t length, uint32_t usage, Pool pool)
        : Buffer(device, length, usage, pool, false, Format::kUnknown) {}
};

class IndexBuffer : public Buffer {
  private:
    friend class Device;
    friend class DeviceImpl;
    IndexBuffer(Device* device, uint32_t length, uint32_t usage, Pool pool, Format format)
        : Buffer(device, length, usage, pool, true, format) {}
};

class VertexDeclaration : public Object {
  public:
    const std::vector<VertexElement>& Elements() const { return elements_; }

  private:
    friend class Device;
    friend class DeviceImpl;
    friend class GlBackend;
    explicit VertexDeclaration(std::vector<VertexElement> e) : elements_(std::move(e)) {}
    std::vector<VertexElement> elements_;
};

// One image of a texture (a level of a face), the back buffer or a depth-stencil surface.
class Surface : public Object {
  public:
    SurfaceDesc GetDesc() const;
    // Locks the image (rect null: all of it). Depth surfaces cannot be locked.
    Result LockRect(LockedRect* out, const Rect* rect, uint32_t flags);
    Result UnlockRect();

  private:
    friend class Device;
    friend class DeviceImpl;
    friend class GlBackend;
    friend class BaseTexture;
    friend Result CopyDepthSurface(Surface*, Surface*);
    friend Result CopyColorSurface(Surface*, Surface*);
    friend void MarkTargetsDrawn(DeviceImpl&);
    Surface(BaseTexture* texture, uint32_t face, uint32_t level);
    Surface(Device* device, uint32_t width, uint32_t height, Format format, uint32_t samples);
    ~Surface() override;
    BaseTexture* texture_ = nullptr; // holds a reference when set
    uint32_t face_ = 0, level_ = 0;
    // Depth-stencil surfaces only:
    Device* device_ = nullptr;
    uint32_t width_ = 0, height_ = 0, samples_ = 0;
    Format format_ = Format::kUnknown;
    bool counted_ = false; // counts as a live default-pool resource
    uint32_t glRenderbuffer_ = 0;
};

// 2D, cube and volume textures. A lock hands out a CPU copy of the level in the format's own memory
// layout; unlocking uploads it. Once the device holds a level's image the copy is let go (a later lock
// reads it back), unless the device cannot give the exact bytes back: on the null device the copy is
// the only image, and levels the device stores converted (see the back end's `KeepsCpuCopy`) keep theirs.
class BaseTexture : public Object {
  public:
    TextureType Type() const { return type_; }
    uint32_t GetLevelCount() const { return levels_; }
    Result GetLevelDesc(uint32_t level, SurfaceDesc* out) const;
    // Surface of a level (cube: of a face). The caller releases it.
    Result GetSurfaceLevel(uint32_t level, Surface** out);
    Result GetCubeMapSurface(uint32_t face, uint32_t level, Surface** out);
    Result LockRect(uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags) {
        return LockFace(0, level, out, rect, flags);
    }
    Result UnlockRect(uint32_t level) { return UnlockFace(0, level); }
    Result LockFace(uint32_t face, uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags);
    Result UnlockFace(uint32_t face, uint32_t level);
    // Volume levels: whole-level lock with row and slice pitch.
    Result LockBox(uint32_t level, LockedRect* out, int32_t* slicePitch, uint32_t flags);
    Result UnlockBox(uint32_t level) { return UnlockFace(0, level); }
    Format GetFormat() const { return format_; }
    uint32_t Usage() const { return usage_; }
    Pool GetPool() const { return pool_; }

    struct Level {
        uint32_t width, height, depth;
        uint32_t pitch;             // bytes per row (of blocks for compressed formats)
        uint32_t slicePitch;        // bytes per depth slice
        std::vector<uint8_t> bytes; // empty while only the device holds the image
        bool locked = false;
        uint32_t lockFlags = 0;
        bool gpuNewer = false; // the device's image is newer than the copy (drawn, copied or uploaded)
        size_t Size() const { return size_t(slicePitch) * depth; }
    };
    Level& At(uint32_t face, uint32_t level) { return images_[face * levels_ + level]; }
    const Level& At(uint32_t face, uint32_t level) const { return images_[face * levels_ + level]; }
    uint32_t Faces() const { return type_ == TextureType::kCube ? 6 : 1; }

  private:
    friend class Device;
    friend class DeviceImpl;
    friend class GlBackend;
    friend class Surface;
    friend Result CopyColorSurface(Surface*, Surface*);
    // Lets a level's CPU copy go where the device holds its image and can give it back; `deviceNewer`:
    // a later lock reads the image back (else the device holds the zeros the level was created from).
    void ReleaseCopiesHeldByDevice(uint32_t face, uint32_t level, bool deviceNewer);
    BaseTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t depth,
                uint32_t levels, uint32_t usage, Format format, Pool pool);
    ~BaseTexture() override;
    Device* device_;
    TextureType type_;
    uint32_t levels_;
    uint32_t usage_;
    Format format_;
    Pool pool_;
    std::vector<Level> images_;
    bool counted_ = false; // counts as a live default-pool resource
    uint32_t glName_ = 0;
};

// Compiled shader of one stage, with the source kept and the optional named-constant table.
class Shader : public Object {
  public:
    bool IsPixel() const { return pixel_; }
    // The source text as given to Create (what GetFunction hands back).
    const std::string& Source() const { return source_; }

  private:
    friend class Device;
    friend class DeviceImpl;
    friend class GlBackend;
    friend class ConstantTable;
    Shader(Device* device, bool pixel, std::string source)
        : device_(device), pixel_(pixel), source_(std::move(source)) {}
    ~Shader() override;
    Device* device_;
    bool pixel_;
    std::string source_;
    uint32_t glName_ = 0;
};

// Register sets of the named-constant table.
enum class RegisterSet : uint32_t { kBool = 0, kInt4 = 1, kFloat4 = 2, kSampler = 3 };
struct ConstantDesc {
    std::string name;
    RegisterSet registerSet = RegisterSet::kFloat4;
    uint32_t registerIndex = 0;
    uint32_t registerCount = 0;
};
using ConstantHandle = uintptr_t; // 0: no such constant

// Named access to a shader's constants, read from "//!name <name> <register> <count>
// [float|int|bool|sampler]" lines of its source. A shader without such lines has no table.
class ConstantTable : public Object {
  public:
    ConstantHandle GetConstantByName(const char* name) const;
    Result GetConstantDesc(ConstantHandle handle, ConstantDesc* out) const;
    Result SetMatrix(Device* device, ConstantHandle handle, const float* m16);
    Result SetVector(Device* device, ConstantHandle handle, const float* v4);
    Result SetFloat(Device* device, ConstantHandle handle, float value);
    Result SetInt(Device* device, ConstantHandle handle, int32_t value);
    Result SetBool(Device* device, ConstantHandle handle, bool value);

  private:
    friend ConstantTable* GetShaderConstantTable(const Shader* shader);
    ConstantTable(bool pixel, std::vector<ConstantDesc> entries)
        : pixel_(pixel), entries_(std::move(entries)) {}
    Result SetFloats(Device* device, ConstantHandle handle, const float* v, uint32_t registers);
    bool pixel_;
    std::vector<ConstantDesc> entries_;
};

// The display object: adapters, display modes and device creation. Needs SDL's video subsystem.
class System : public Object {
  public:
    uint32_t GetAdapterCount() const;
    Result GetAdapterIdentifier(uint32_t adapter, AdapterIdentifier* out) const;
    Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* out) const;
    Result CheckDeviceMultiSampleType(uint32_t adapter, Format format, bool windowed, uint32_t type) const;
    // Makes the device on the window: an OpenGL 3.3 core context when one can be made, else the
    // null device (which still succeeds, so headless runs go on). A null window gives the null device.
    Result CreateDevice(uint32_t adapter, SDL_Window* focusWindow, uint32_t flags, PresentParameters* params,
                        Device** out);

  private:
    friend System* CreateSystem();
    System() = default;
    mutable std::string rendererName_;
};

// The display object; never null.
System* CreateSystem();

class Device : public Object {
  public:
    Result TestCooperativeLevel();
    Result Reset(PresentParameters* params);
    Result GetDeviceCaps(Caps* out) const;
    // Local video memory in bytes where the driver tells it, else 0 (saturated at 0xFFFFFFFF).
    uint32_t GetLocalVideoMemory() const;

    Result BeginScene();
    Result EndScene();
    Result Present();
    Result Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);
    // While held, clears, draws, presents and image copies on the device reach the driver no more (they
    // still succeed, and every state, resource and upload is kept as usual), so frames nobody looks at
    // cost no drawing; the images keep what they held when the hold began.
    void HoldDrawing(bool held);

    Result SetRenderState(RenderState state, uint32_t value);
    Result GetRenderState(RenderState state, uint32_t* out) const;
    Result SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value);
    Result GetSamplerState(uint32_t sampler, SamplerState state, uint32_t* out) const;
    Result SetTexture(uint32_t sampler, BaseTexture* texture);
    Result SetViewport(const Viewport& viewport);
    Result GetViewport(Viewport* out) const;

    Result GetBackBuffer(Surface** out);
    Result GetRenderTarget(uint32_t index, Surface** out);
    Result SetRenderTarget(uint32_t index, Surface* surface);
    Result GetDepthStencilSurface(Surface** out);
    Result SetDepthStencilSurface(Surface* surface);
    Result CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t multiSample,
                                     uint32_t quality, bool discard, Surface** out);

    Result CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** out);
    Result SetVertexDeclaration(VertexDeclaration* decl);
    Result CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, VertexBuffer** out);
    Result CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, IndexBuffer** out);
    Result SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride);
    Result SetStreamSourceFreq(uint32_t stream, uint32_t setting);
    Result SetIndices(IndexBuffer* buffer);
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                                uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount);
    Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                           uint32_t stride);

    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                         Pool pool, BaseTexture** out);
    Result CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool,
                             BaseTexture** out);
    Result CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                               uint32_t usage, Format format, Pool pool, BaseTexture** out);

    // Shaders take GLSL 3.30 source text without the #version line; the layer prepends its prelude.
    Result CreateVertexShader(const void* source, uint32_t size, Shader** out);
    Result CreatePixelShader(const void* source, uint32_t size, Shader** out);
    Result SetVertexShader(Shader* shader);
    Result SetPixelShader(Shader* shader);
    // Constant registers: kErrInvalidCall past the stage's registers or without data. Registers set to
    // the bits they already hold are not sent to the driver again (the device keeps what it sent).
    Result SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count);
    Result SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count);
    Result SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count);
    Result SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count);
    Result SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count);
    Result SetPixelShaderConstantB(uint32_t start, const int32_t* data, uint32_t count);
    Result GetVertexShaderConstantF(uint32_t start, float* out, uint32_t count) const;
    Result GetPixelShaderConstantF(uint32_t start, float* out, uint32_t count) const;

    // Test hook: the next `lost` checks report a lost device, then one reports "not reset" until Reset.
    void SimulateDeviceLoss(uint32_t lost);
    // Test hook: the next Reset fails with `result` (0 clears it); `times` resets fail in a row.
    void SimulateResetFailure(Result result, uint32_t times);
    // Test hook: draw calls the back end has given the driver (a run of draws it joined into one
    // instanced draw counts once; the null device gives none).
    uint64_t DriverDrawCalls() const;
    // Number of default-pool resources alive (Reset refuses while any lives).
    uint32_t LiveDefaultPoolResources() const;
    bool IsNull() const;
    const PresentParameters& GetPresentParameters() const;

    DeviceImpl* Impl() const { return impl_; }

  private:
    friend class System;
    explicit Device(DeviceImpl* impl) : impl_(impl) {}
    ~Device() override;
    DeviceImpl* impl_;
};

// Textures from image files in memory (DDS). Format Unknown keeps the file's format; levels 0 gives
// the whole chain (lower levels the file lacks are filtered from the ones above, except for
// compressed formats, which keep the file's levels). The file's size is kept.
Result CreateTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                     Format format, Pool pool, BaseTexture** out);
Result CreateCubeTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                         Format format, Pool pool, BaseTexture** out);
Result CreateVolumeTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                           Format format, Pool pool, BaseTexture** out);
// Empty textures with the whole chain for levels 0.
Result CreateEmptyTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t depth,
                          uint32_t levels, uint32_t usage, Format format, Pool pool, BaseTexture** out);
// Builds every lower level from level 0 with a box filter (compressed formats are left alone).
Result FilterTexture(BaseTexture* texture);
// Copies the whole source image into the whole destination image, scaling as needed.
Result LoadSurfaceFromSurface(Surface* destination, Surface* source);
// Writes a surface or a texture's images to a file: BMP, PNG, TGA and DDS; other formats fail.
Result SaveSurfaceToFile(const char* path, ImageFileFormat format, Surface* surface);
Result SaveTextureToFile(const char* path, ImageFileFormat format, BaseTexture* texture);
// The GLSL text the OpenGL back end compiles for a shader's source: its prelude, "#line 1", then the source
// with a #version line of its own (at its very start) dropped.
std::string ShaderCompileText(const std::string& source, bool pixel);
// The table of named constants of a shader, or null when its source has none. The caller releases it.
ConstantTable* GetShaderConstantTable(const Shader* shader);

// Reads a surface's pixels as 0xAARRGGBB values, rows top first (tests and saving).
Result ReadSurfacePixels(Surface* surface, std::vector<uint32_t>* out, uint32_t* width, uint32_t* height);

} // namespace host::gfx
