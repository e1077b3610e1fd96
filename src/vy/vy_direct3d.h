// The render device: the one object everything that draws goes through. `RenderDevice` is the
// abstract interface in the engine's own small enumerations; `RenderDevice_DX9` implements it over
// the host gfx layer, translating through fixed tables, caching binds, recording every render state
// and shader constant it sets so that a reset can send them again, and running device resets.
//
// One process-wide current device. Game thread only; nothing here is locked.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/gfx/gfx.h"

class RenderResource;
class ResourceRegistry;
class VertexBuffer;
class IndexBuffer;
class VertexDeclaration;
class RenderTexture;
class ShaderResource;
class DeviceCreator;
struct VertexElement;

// ---- Engine enumerations (the engine value is the index into its translation table) ----

enum class FillMode : uint32_t { kPoint, kWireframe, kSolid };
enum ClearFlags : uint32_t { ClearTarget = 1, ClearZBuffer = 2, ClearStencil = 4 };
enum class AddressMode : uint32_t { kWrap, kMirror, kClamp, kBorder, kMirrorOnce };
enum class RenderFormat : uint32_t {
    kUnknown,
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
    kA32B32G32R32F
};
enum class ImageFileFormat : uint32_t { kBmp, kJpg, kTga, kPng, kDds, kPpm, kDib, kHdr, kPfm };
enum class FilterMode : uint32_t { kNone, kPoint, kLinear, kAnisotropic };
enum class BlendFactor : uint32_t {
    kZero,
    kOne,
    kSrcColour,
    kInvSrcColour,
    kSrcAlpha,
    kInvSrcAlpha,
    kDestAlpha,
    kInvDestAlpha,
    kDestColour,
    kInvDestColour
};
enum class PrimitiveKind : uint32_t {
    kPointList,
    kLineList,
    kLineStrip,
    kTriangleList,
    kTriangleStrip,
    kTriangleFan
};
enum class DeclType : uint32_t {
    kFloat1,
    kFloat2,
    kFloat3,
    kFloat4,
    kColour,
    kUByte4,
    kShort2,
    kShort4,
    kUByte4N,
    kShort2N,
    kShort4N,
    kUShort2N,
    kUShort4N,
    kUDec3,
    kDec3N,
    kFloat16x2,
    kFloat16x4,
    kUnused
};
enum class DeclMethod : uint32_t { kDefault };
enum class DeclUsage : uint32_t {
    kPosition,
    kBlendWeight,
    kBlendIndices,
    kNormal,
    kPSize,
    kTexCoord,
    kTangent,
    kBinormal,
    kTessFactor,
    kColour,
    kFog,
    kDepth,
    kSample
};
enum class RenderStateId : uint32_t {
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
    kColourWriteEnable
};
enum class ShadeMode : uint32_t { kFlat, kGouraud };
enum class CullMode : uint32_t { kNone, kClockwise, kCounterClockwise };
enum class CompareFunc : uint32_t {
    kNever,
    kLess,
    kEqual,
    kLessEqual,
    kGreater,
    kNotEqual,
    kGreaterEqual,
    kAlways
};
enum class ResourcePool : uint32_t { kDefault, kManaged, kSystemMem };
enum class RenderTargetSlot : uint32_t { kSlot0, kSlot1, kSlot2, kSlot3 };
enum class MultisampleKind : uint32_t { kNone, kTwo, kFour };
enum class LockMode : uint32_t { kNone, kDiscard, kReadOnly, kNoOverwrite };
enum class StencilOp : uint32_t {
    kKeep,
    kZero,
    kReplace,
    kIncrementSat,
    kDecrementSat,
    kInvert,
    kIncrement,
    kDecrement
};
enum class TextureKind : uint32_t { kNone, kTexture2D, kCube, kVolume };

// A translation table: {engine value, device value} pairs, the engine value being the index.
struct EnumPair {
    uint32_t engine;
    uint32_t device;
};
struct EnumTable {
    const EnumPair* pairs;
    uint32_t count;
};
// Forward lookup by index; 0 for an engine value outside the table.
uint32_t ForwardLookup(const EnumTable& table, uint32_t engine);
// The first engine value whose pair carries `device`; 0 when none does.
uint32_t ReverseLookup(const EnumTable& table, uint32_t device);

// The tables, named after the enumerations they translate.
extern const EnumTable kFillModeTable, kClearFlagsTable, kAddressModeTable, kRenderFormatTable,
    kImageFileFormatTable, kFilterModeTable, kBlendFactorTable, kPrimitiveKindTable, kDeclTypeTable,
    kDeclMethodTable, kDeclUsageTable, kRenderStateIdTable, kShadeModeTable, kCullModeTable,
    kCompareFuncTable, kResourcePoolTable, kRenderTargetSlotTable, kMultisampleKindTable, kLockModeTable,
    kStencilOpTable;

// ---- Records ----

// The display settings the device runs with; formats and multisample are engine values.
struct DeviceSettings {
    bool windowed;
    uint32_t width;
    uint32_t height;
    RenderFormat colourFormat;
    RenderFormat depthFormat;
    MultisampleKind multisample;
    bool vsync;
};

// One recorded render state: device id and device value.
struct RecordedRenderState {
    uint32_t id;
    uint32_t value;
};

// One recorded constant run: stage 0 vertex / 1 pixel; type 0 bool, 1 int, 2 float; up to four registers.
struct ConstantRecord {
    uint32_t stage;
    uint32_t valueType;
    uint32_t startRegister;
    uint32_t registerCount;
    uint8_t data[64];
};

// Render states in the order each was first set (one pair per id) and constant runs (one per stage
// and start register). Process-wide; they outlive resets and the device itself.
extern std::vector<RecordedRenderState> RecordedRenderStates;
extern std::vector<ConstantRecord> RecordedConstants;

// Four colour targets and a depth target for an off-screen pass; null entries leave a slot alone.
struct RenderTargetSet {
    RenderTexture* colour[4];
    RenderTexture* depth;
};

struct ShaderPair {
    ShaderResource* vertex;
    ShaderResource* pixel;
};

// Sampler settings handed to SetSampler: min, mag, mip filter, address U, V, W (engine values).
struct SamplerStates {
    uint32_t minFilter, magFilter, mipFilter;
    uint32_t addressU, addressV, addressW;
};

// A named sampler binding owned by a shader program.
struct SamplerBinding {
    virtual ~SamplerBinding() = default;
    FilterMode minFilter = FilterMode::kPoint, magFilter = FilterMode::kPoint, mipFilter = FilterMode::kNone;
    AddressMode addressU = AddressMode::kWrap, addressV = AddressMode::kWrap, addressW = AddressMode::kWrap;
    uint32_t borderColour = 0;
    RenderTexture* texture = nullptr;
};

// Ranges of one batch draw.
struct DrawBatchRecord {
    uint32_t startIndex;
    uint32_t indexCount;
    uint32_t startVertex;
    uint32_t vertexCount;
    VertexBuffer* vertexBuffer;
    IndexBuffer* indexBuffer;
};

// Called around a reset: the lost callback frees default-pool resources, the reset callback
// re-creates them and sends the recorded states again. Either may be null.
using DeviceCallback = void (*)();

// ---- The interface ----

class RenderDevice {
  public:
    RenderDevice();
    virtual ~RenderDevice();

    virtual void Initialise() = 0;
    virtual void Shutdown() = 0;
    virtual host::gfx::Device* GetNativeDevice() = 0;
    virtual uint32_t GetVideoMemoryMB() = 0;
    virtual uint32_t GetShaderLevel() = 0;
    virtual void GetSettings(DeviceSettings* out) = 0;
    // Resets the device with `settings`; true (and the settings kept) when it took them.
    virtual bool ApplySettings(const DeviceSettings* settings, DeviceCallback lost, DeviceCallback reset) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void BeginRenderTargets(const RenderTargetSet* set) = 0;
    virtual void EndRenderTargets(bool resolve) = 0;
    virtual void Present() = 0;
    virtual void Clear(uint32_t flags, uint32_t colour, float z, uint32_t stencil) = 0;
    virtual void Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
                      IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) = 0;
    virtual void DrawBatch(VertexDeclaration* decl, const DrawBatchRecord* batch) = 0;
    virtual void DrawInstanced(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex,
                               uint32_t vertexCount, IndexBuffer* ib, uint32_t startIndex,
                               uint32_t indexCount, VertexBuffer* instances, uint32_t instanceOffset,
                               uint32_t instanceStride, uint32_t instanceCount) = 0;
    virtual void DrawBatchInstanced(VertexDeclaration* decl, const DrawBatchRecord* batch,
                                    VertexBuffer* instances) = 0;
    virtual void DrawUser(VertexDeclaration* decl, PrimitiveKind kind, uint32_t primitiveCount,
                          const void* vertices, uint32_t stride) = 0;
    virtual void GetRenderState(RenderStateId id, uint32_t* out) = 0;
    virtual void SetRenderState(RenderStateId id, uint32_t value) = 0;
    virtual void GetRawRenderState(RenderStateId id, uint32_t* out) = 0;
    virtual void SetRawRenderState(RenderStateId id, uint32_t deviceValue) = 0;
    virtual void ReapplyStates() = 0;
    virtual void GetViewport(float out[4]) = 0;
    virtual void SetViewport(const float v[4]) = 0;
    virtual void SaveDepthStencil(RenderTexture* holder) = 0;
    virtual void SetDepthStencil(RenderTexture* texture) = 0;
    virtual void ResolveDepthStencil(RenderTexture* texture) = 0;
    virtual void RestoreDepthStencil(RenderTexture* holder) = 0;
    virtual void SaveRenderTarget(RenderTargetSlot slot, RenderTexture* holder) = 0;
    virtual void SetRenderTarget(RenderTargetSlot slot, RenderTexture* texture) = 0;
    virtual void SetRenderTargetFace(RenderTargetSlot slot, RenderTexture* cube, uint32_t face) = 0;
    virtual void ResolveRenderTarget(RenderTargetSlot slot, RenderTexture* texture) = 0;
    virtual void RestoreRenderTarget(RenderTargetSlot slot, RenderTexture* holder) = 0;
    // Binds the pair and locks the shaders until the matching PopShaders.
    virtual void PushShaders(const ShaderPair* pair);
    virtual void PopShaders();
    virtual bool IsShaderLocked();
    virtual ShaderResource* GetVertexShader() = 0;
    virtual void SetVertexShader(ShaderResource* shader) = 0;
    virtual void ClearVertexShader() = 0;
    virtual ShaderResource* GetPixelShader() = 0;
    virtual void SetPixelShader(ShaderResource* shader) = 0;
    virtual void ClearPixelShader() = 0;
    virtual void GetShaders(ShaderPair* out) = 0;
    virtual void SetShaderPair(const ShaderPair* pair) = 0;
    virtual void SetShaders(ShaderResource* vertex, ShaderResource* pixel) = 0;
    virtual void ClearShaders() = 0;
    virtual void SetSamplerByName(ShaderResource* shader, const char* name, const SamplerBinding* binding,
                                  uintptr_t* handleCache, int32_t* samplerCache) = 0;
    virtual void SetMatrixByName(ShaderResource* shader, const char* name, const float* m16,
                                 uintptr_t* handleCache) = 0;
    virtual void SetVectorByName(ShaderResource* shader, const char* name, const float* v4,
                                 uintptr_t* handleCache) = 0;
    virtual void SetFloatByName(ShaderResource* shader, const char* name, float value,
                                uintptr_t* handleCache) = 0;
    virtual void SetIntByName(ShaderResource* shader, const char* name, int32_t value,
                              uintptr_t* handleCache) = 0;
    virtual void SetBoolByName(ShaderResource* shader, const char* name, uint8_t value,
                               uintptr_t* handleCache) = 0;
    virtual void SetSampler(uint32_t stage, uint32_t index, RenderTexture* texture,
                            const SamplerStates* states) = 0;
    virtual void SetMatrixConstant(uint32_t stage, uint32_t reg, const float* m16) = 0;
    virtual void SetVectorConstant(uint32_t stage, uint32_t reg, const float* v4) = 0;
    virtual void SetFloatConstants(uint32_t stage, uint32_t reg, const float* data, uint32_t count) = 0;
    virtual void SetIntConstants(uint32_t stage, uint32_t reg, const int32_t* data, uint32_t count) = 0;
    virtual void SetBoolConstants(uint32_t stage, uint32_t reg, const uint8_t* data, uint32_t count) = 0;
    virtual void ReapplyShaderConstants() = 0;
    // False while the device is lost; a device waiting for its reset is reset here.
    virtual bool CheckDevice(DeviceCallback lost, DeviceCallback reset) = 0;
    virtual bool CheckDeviceAndReset(DeviceCallback lost, DeviceCallback reset) = 0;
    // Window <-> full screen through a reset; true when the new mode is in effect.
    virtual bool ToggleFullscreen(DeviceCallback lost, DeviceCallback reset) = 0;
    virtual void SaveBackBuffer(const char* path, ImageFileFormat format) = 0;
    virtual void GenerateMipmaps(RenderTexture* texture) = 0;
    virtual bool CreateVertexDeclaration(VertexDeclaration* decl,
                                         const std::vector<VertexElement>& elements) = 0;
    virtual void ReleaseVertexDeclaration(VertexDeclaration* decl) = 0;
    virtual bool CreateVertexBuffer(VertexBuffer* vb, const void* data, uint32_t count, uint32_t stride,
                                    ResourcePool pool) = 0;
    virtual void ReleaseVertexBuffer(VertexBuffer* vb) = 0;
    virtual bool LockVertexBuffer(VertexBuffer* vb, void** out, uint32_t offset, uint32_t size,
                                  LockMode mode) = 0;
    virtual void UnlockVertexBuffer(VertexBuffer* vb) = 0;
    virtual bool CreateIndexBuffer(IndexBuffer* ib, const void* data, uint32_t count, uint32_t indexSize,
                                   ResourcePool pool) = 0;
    virtual void ReleaseIndexBuffer(IndexBuffer* ib) = 0;
    virtual bool LockIndexBuffer(IndexBuffer* ib, void** out, uint32_t offset, uint32_t size,
                                 LockMode mode) = 0;
    virtual void UnlockIndexBuffer(IndexBuffer* ib) = 0;
    virtual bool CreateTexture(RenderTexture* texture, TextureKind kind, uint32_t* width, uint32_t* height,
                               uint32_t* depth, RenderFormat* format, uint32_t* levels, ResourcePool* pool,
                               uint32_t* creationBits) = 0;
    virtual bool CreateTextureFromMemory(RenderTexture* texture, TextureKind kind, const void* data,
                                         uint32_t size, uint32_t* width, uint32_t* height, uint32_t* depth,
                                         RenderFormat* format, uint32_t* levels, uint32_t* creationBits) = 0;
    virtual void ReleaseTexture(RenderTexture* texture) = 0;
    virtual bool LockTexture(RenderTexture* texture, uint32_t level, void** bits, int32_t* pitch,
                             const float* rect, LockMode mode) = 0;
    virtual void UnlockTexture(RenderTexture* texture) = 0;
    virtual uint32_t GetTexelOffset(RenderTexture* texture, uint32_t x, uint32_t y, int32_t pitch,
                                    uint32_t level) = 0;
    virtual bool CreateVertexShader(ShaderResource* shader, const void* code, uint32_t size) = 0;
    virtual void ReleaseVertexShader(ShaderResource* shader) = 0;
    virtual bool CreatePixelShader(ShaderResource* shader, const void* code, uint32_t size) = 0;
    virtual void ReleasePixelShader(ShaderResource* shader) = 0;
    virtual bool CopyBackBufferToTexture(RenderTexture* texture) = 0;
    virtual bool CopyDepthStencilToTexture(RenderTexture* texture) = 0;
    virtual bool CopyTexture(RenderTexture* destination, RenderTexture* source) = 0;
    virtual bool CopyTextureContents(RenderTexture* destination, RenderTexture* source) = 0;
    virtual bool CreateDepthStencilTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                           RenderFormat format, ResourcePool* pool,
                                           uint32_t* creationBits) = 0;
    virtual bool CreateRenderTargetTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                           RenderFormat format, ResourcePool* pool,
                                           uint32_t* creationBits) = 0;
    virtual void SaveTexture(const char* path, RenderTexture* texture, ImageFileFormat format) = 0;

    ResourceRegistry* Registry() { return registry_; }

  protected:
    uint32_t shaderLockDepth_ = 0;
    ResourceRegistry* registry_;
};

// The current device. SetCurrentRenderDevice succeeds only while none is current; it stores the
// device, calls Initialise and returns true. ReleaseCurrentRenderDevice calls Shutdown and forgets
// it (the object itself is the owner's to delete).
bool SetCurrentRenderDevice(RenderDevice* device);
// A step the wrapper runs before every draw it sends to its device (null: none): the renderer sends what
// it holds back until a draw reads it.
void SetDrawPreparation(void (*prepare)());
void ReleaseCurrentRenderDevice();
RenderDevice* GetCurrentRenderDevice();

class RenderDevice_DX9 : public RenderDevice {
  public:
    // Takes ownership of the creator (whose device was made by Create); copies its settings.
    explicit RenderDevice_DX9(DeviceCreator* creator);
    ~RenderDevice_DX9() override;

    void Initialise() override;
    void Shutdown() override;
    // The device itself. Whatever the caller sets on it directly the wrapper cannot know of, so from
    // here on every state and constant is sent again in full before it is skipped as already held.
    host::gfx::Device* GetNativeDevice() override;
    uint32_t GetVideoMemoryMB() override { return videoMemoryMB_; }
    uint32_t GetShaderLevel() override { return shaderLevel_; }
    void GetSettings(DeviceSettings* out) override;
    bool ApplySettings(const DeviceSettings* settings, DeviceCallback lost, DeviceCallback reset) override;
    void BeginScene() override;
    void EndScene() override;
    void BeginRenderTargets(const RenderTargetSet* set) override;
    void EndRenderTargets(bool resolve) override;
    void Present() override;
    void Clear(uint32_t flags, uint32_t colour, float z, uint32_t stencil) override;
    // Holds (true) or lets through again the device's drawing work (host::gfx::Device::HoldDrawing).
    void HoldDrawing(bool held);
    void Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
              IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) override;
    void DrawBatch(VertexDeclaration* decl, const DrawBatchRecord* batch) override;
    void DrawInstanced(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex, uint32_t vertexCount,
                       IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount, VertexBuffer* instances,
                       uint32_t instanceOffset, uint32_t instanceStride, uint32_t instanceCount) override;
    void DrawBatchInstanced(VertexDeclaration* decl, const DrawBatchRecord* batch,
                            VertexBuffer* instances) override;
    void DrawUser(VertexDeclaration* decl, PrimitiveKind kind, uint32_t primitiveCount, const void* vertices,
                  uint32_t stride) override;
    void GetRenderState(RenderStateId id, uint32_t* out) override;
    void SetRenderState(RenderStateId id, uint32_t value) override;
    void GetRawRenderState(RenderStateId id, uint32_t* out) override;
    void SetRawRenderState(RenderStateId id, uint32_t deviceValue) override;
    void ReapplyStates() override;
    void GetViewport(float out[4]) override;
    void SetViewport(const float v[4]) override;
    void SaveDepthStencil(RenderTexture* holder) override;
    void SetDepthStencil(RenderTexture* texture) override;
    void ResolveDepthStencil(RenderTexture* texture) override;
    void RestoreDepthStencil(RenderTexture* holder) override;
    void SaveRenderTarget(RenderTargetSlot slot, RenderTexture* holder) override;
    void SetRenderTarget(RenderTargetSlot slot, RenderTexture* texture) override;
    void SetRenderTargetFace(RenderTargetSlot slot, RenderTexture* cube, uint32_t face) override;
    void ResolveRenderTarget(RenderTargetSlot slot, RenderTexture* texture) override;
    void RestoreRenderTarget(RenderTargetSlot slot, RenderTexture* holder) override;
    ShaderResource* GetVertexShader() override { return shaders_->vertex; }
    void SetVertexShader(ShaderResource* shader) override;
    void ClearVertexShader() override;
    ShaderResource* GetPixelShader() override { return shaders_->pixel; }
    void SetPixelShader(ShaderResource* shader) override;
    void ClearPixelShader() override;
    void GetShaders(ShaderPair* out) override;
    void SetShaderPair(const ShaderPair* pair) override;
    void SetShaders(ShaderResource* vertex, ShaderResource* pixel) override;
    void ClearShaders() override;
    void SetSamplerByName(ShaderResource* shader, const char* name, const SamplerBinding* binding,
                          uintptr_t* handleCache, int32_t* samplerCache) override;
    void SetMatrixByName(ShaderResource* shader, const char* name, const float* m16,
                         uintptr_t* handleCache) override;
    void SetVectorByName(ShaderResource* shader, const char* name, const float* v4,
                         uintptr_t* handleCache) override;
    void SetFloatByName(ShaderResource* shader, const char* name, float value,
                        uintptr_t* handleCache) override;
    void SetIntByName(ShaderResource* shader, const char* name, int32_t value,
                      uintptr_t* handleCache) override;
    void SetBoolByName(ShaderResource* shader, const char* name, uint8_t value,
                       uintptr_t* handleCache) override;
    void SetSampler(uint32_t stage, uint32_t index, RenderTexture* texture,
                    const SamplerStates* states) override;
    void SetMatrixConstant(uint32_t stage, uint32_t reg, const float* m16) override;
    void SetVectorConstant(uint32_t stage, uint32_t reg, const float* v4) override;
    // Whether a SetVectorConstant or SetRenderState of these values would send and record nothing: the
    // device and the record hold them already. Most sets of a frame repeat what is held, and a caller
    // that asks first spares them the call.
    bool HoldsVectorConstant(uint32_t stage, uint32_t reg, const float* v4) const;
    bool HoldsRenderState(RenderStateId id, uint32_t value) const;
    void SetFloatConstants(uint32_t stage, uint32_t reg, const float* data, uint32_t count) override;
    void SetIntConstants(uint32_t stage, uint32_t reg, const int32_t* data, uint32_t count) override;
    void SetBoolConstants(uint32_t stage, uint32_t reg, const uint8_t* data, uint32_t count) override;
    void ReapplyShaderConstants() override;
    bool CheckDevice(DeviceCallback lost, DeviceCallback reset) override;
    bool CheckDeviceAndReset(DeviceCallback lost, DeviceCallback reset) override;
    bool ToggleFullscreen(DeviceCallback lost, DeviceCallback reset) override;
    void SaveBackBuffer(const char* path, ImageFileFormat format) override;
    void GenerateMipmaps(RenderTexture* texture) override;
    bool CreateVertexDeclaration(VertexDeclaration* decl,
                                 const std::vector<VertexElement>& elements) override;
    void ReleaseVertexDeclaration(VertexDeclaration* decl) override;
    bool CreateVertexBuffer(VertexBuffer* vb, const void* data, uint32_t count, uint32_t stride,
                            ResourcePool pool) override;
    void ReleaseVertexBuffer(VertexBuffer* vb) override;
    bool LockVertexBuffer(VertexBuffer* vb, void** out, uint32_t offset, uint32_t size,
                          LockMode mode) override;
    void UnlockVertexBuffer(VertexBuffer* vb) override;
    bool CreateIndexBuffer(IndexBuffer* ib, const void* data, uint32_t count, uint32_t indexSize,
                           ResourcePool pool) override;
    void ReleaseIndexBuffer(IndexBuffer* ib) override;
    bool LockIndexBuffer(IndexBuffer* ib, void** out, uint32_t offset, uint32_t size, LockMode mode) override;
    void UnlockIndexBuffer(IndexBuffer* ib) override;
    bool CreateTexture(RenderTexture* texture, TextureKind kind, uint32_t* width, uint32_t* height,
                       uint32_t* depth, RenderFormat* format, uint32_t* levels, ResourcePool* pool,
                       uint32_t* creationBits) override;
    bool CreateTextureFromMemory(RenderTexture* texture, TextureKind kind, const void* data, uint32_t size,
                                 uint32_t* width, uint32_t* height, uint32_t* depth, RenderFormat* format,
                                 uint32_t* levels, uint32_t* creationBits) override;
    void ReleaseTexture(RenderTexture* texture) override;
    bool LockTexture(RenderTexture* texture, uint32_t level, void** bits, int32_t* pitch, const float* rect,
                     LockMode mode) override;
    void UnlockTexture(RenderTexture* texture) override;
    uint32_t GetTexelOffset(RenderTexture* texture, uint32_t x, uint32_t y, int32_t pitch,
                            uint32_t level) override;
    bool CreateVertexShader(ShaderResource* shader, const void* code, uint32_t size) override;
    void ReleaseVertexShader(ShaderResource* shader) override;
    bool CreatePixelShader(ShaderResource* shader, const void* code, uint32_t size) override;
    void ReleasePixelShader(ShaderResource* shader) override;
    bool CopyBackBufferToTexture(RenderTexture* texture) override;
    bool CopyDepthStencilToTexture(RenderTexture* texture) override;
    bool CopyTexture(RenderTexture* destination, RenderTexture* source) override;
    bool CopyTextureContents(RenderTexture* destination, RenderTexture* source) override;
    bool CreateDepthStencilTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                   RenderFormat format, ResourcePool* pool, uint32_t* creationBits) override;
    bool CreateRenderTargetTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                   RenderFormat format, ResourcePool* pool, uint32_t* creationBits) override;
    void SaveTexture(const char* path, RenderTexture* texture, ImageFileFormat format) override;

    // The reset routine behind ApplySettings, CheckDevice, CheckDeviceAndReset and ToggleFullscreen:
    // true when the device took the requested parameters.
    bool ResetRenderDevice(DeviceCallback lost, host::gfx::Device* device, const DeviceSettings* settings,
                           DeviceCallback reset);

    // While set, a bind of the object already bound is skipped (nothing sets it in this program).
    void SetCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }

  private:
    struct RenderTargetStack;

    void UnbindAll();
    void BindDeclaration(VertexDeclaration* decl);
    void BindStream0(VertexBuffer* vb);
    void BindIndices(IndexBuffer* ib);
    void BindTexture(uint32_t sampler, RenderTexture* texture);
    void SetSamplerStates(uint32_t sampler, uint32_t minF, uint32_t magF, uint32_t mipF, uint32_t u,
                          uint32_t v, uint32_t w);
    // True when the device took the values.
    bool SetShaderConstants(uint32_t stage, uint32_t valueType, uint32_t reg, const void* data,
                            uint32_t registers);
    // The record's index in RecordedConstants.
    size_t Record(uint32_t stage, uint32_t valueType, uint32_t reg, const void* data, uint32_t registers);
    void SendFloatRun(uint32_t stage, uint32_t reg, const float* values, uint32_t registers);
    void SendRenderState(uint32_t deviceId, uint32_t deviceValue);
    void SendSamplerState(uint32_t sampler, host::gfx::SamplerState state, uint32_t value);
    // Starts a new epoch: nothing the wrapper sent before is taken as held by the device any more.
    void ForgetHeldValues();
    int32_t SamplerCacheIndex(uint32_t sampler) const;

    uint32_t videoMemoryMB_;
    uint32_t shaderLevel_;
    DeviceSettings settings_;
    DeviceCreator* m_pDeviceCreator;
    host::gfx::Device* device_;
    std::map<RenderTexture*, host::gfx::Surface*> lockedTextures_;
    ShaderPair* shaders_ = nullptr;
    // Bound-object cache.
    host::gfx::VertexDeclaration* boundDecl_ = nullptr;
    host::gfx::Object* boundStreams_[4] = {};
    host::gfx::Object* boundIndices_ = nullptr;
    host::gfx::Object* boundVertexTextures_[4] = {};
    host::gfx::Object* boundTextures_[16] = {};
    host::gfx::Shader* boundVS_ = nullptr;
    host::gfx::Shader* boundPS_ = nullptr;
    bool cacheEnabled_ = false;
    RenderTargetStack* targets_ = nullptr;
    // What the wrapper last sent for each render state (by device id) and each sampler state, valid
    // while its epoch is the current one: a set of the value the device holds is skipped.
    struct HeldValue {
        uint32_t value = 0;
        uint32_t epoch = 0; // 0: never valid
    };
    static constexpr uint32_t kHeldRenderStates = static_cast<uint32_t>(host::gfx::RenderState::kCount);
    static constexpr uint32_t kHeldSamplerSlots = 20; // pixel samplers 0-15, vertex samplers 0-3
    static constexpr uint32_t kHeldSamplerStates = 7;
    HeldValue heldStates_[kHeldRenderStates] = {};
    HeldValue heldSamplers_[kHeldSamplerSlots][kHeldSamplerStates] = {};
    uint32_t epoch_ = 0;
};
