// Device resources: the base every object that owns device memory derives from, the registry of
// live resources by kind, vertex and index buffers, vertex declarations and shader resources.
// Each asks the current render device to create, lock and release its native object.
#pragma once

#include <cstdint>
#include <vector>

#include "host/gfx/gfx.h"
#include "vy/vy_direct3d.h"

// Kinds in use: 0 texture, 1 vertex buffer, 5 shader program, 6 vertex shader, 7 pixel shader; 11 not
// registered.
enum ResourceKind : uint32_t {
    ResourceKind_Texture = 0,
    ResourceKind_VertexBuffer = 1,
    ResourceKind_ShaderProgram = 5,
    ResourceKind_VertexShader = 6,
    ResourceKind_PixelShader = 7,
    ResourceKind_None = 11,
};

class RenderResource {
  public:
    RenderResource() = default;
    // Unregisters the resource from the current device's registry.
    virtual ~RenderResource();
    virtual uint32_t GetSize() = 0;
    virtual bool IsValid() = 0;

    uint32_t Kind() const { return kind_; }
    ResourcePool Pool() const { return pool_; }
    host::gfx::Object* Native() const { return native_; }
    void SetNative(host::gfx::Object* native) { native_ = native; }
    void SetPool(ResourcePool pool) { pool_ = pool; }

  protected:
    // Sets the kind and enters the resource in the current device's registry.
    void RegisterAs(uint32_t kind);

    uint32_t kind_ = ResourceKind_None;
    ResourcePool pool_ = ResourcePool::kManaged;
    host::gfx::Object* native_ = nullptr;
};

// One list of live resources per kind 0 to 10. It frees its lists, never the resources.
class ResourceRegistry {
  public:
    void RegisterResource(uint32_t kind, RenderResource* resource);
    // Removes every occurrence of the resource from the list of its own kind.
    void UnregisterResource(RenderResource* resource);
    const std::vector<RenderResource*>& List(uint32_t kind) const { return lists_[kind < 11 ? kind : 0]; }

  private:
    std::vector<RenderResource*> lists_[11];
};

// Bytes of one declaration element by DeclType (0 for UNUSED and anything out of range).
uint32_t DeclTypeSize(uint32_t type);

class VertexBuffer : public RenderResource {
  public:
    VertexBuffer();
    ~VertexBuffer() override;
    uint32_t GetSize() override { return vertexCount_ * stride_; }
    bool IsValid() override { return native_ != nullptr; }
    // Refused when already valid, vertex count or stride < 1, or kind outside 0 to 5.
    bool Create(PrimitiveKind kind, const void* data, uint32_t vertexCount, uint32_t stride,
                ResourcePool pool);
    // Refused when not valid or already locked.
    bool Lock(void** out, uint32_t offset, uint32_t size, LockMode mode);
    void Unlock();
    // Releases the native buffer unless locked.
    void Release();
    PrimitiveKind GetPrimitiveKind() const { return primitiveKind_; }
    // The kind the next Draw of this buffer uses (the vertex streams switch between strips and lists).
    void SetPrimitiveKind(PrimitiveKind kind) { primitiveKind_ = kind; }
    uint32_t GetVertexCount() const { return vertexCount_; }
    uint32_t GetStride() const { return stride_; }
    bool IsLocked() const { return locked_; }

  private:
    PrimitiveKind primitiveKind_ = PrimitiveKind::kTriangleList;
    uint32_t vertexCount_ = 0;
    uint32_t stride_ = 0;
    bool locked_ = false;
};

class IndexBuffer : public RenderResource {
  public:
    IndexBuffer() = default;
    ~IndexBuffer() override;
    uint32_t GetSize() override { return indexCount_ * indexSize_; }
    bool IsValid() override { return native_ != nullptr; }
    uint32_t GetIndexSize() const { return indexSize_; }
    uint32_t GetIndexCount() const { return indexCount_; }
    bool IsLocked() const { return locked_; }
    // Used by the device when it creates and locks the buffer.
    void SetLayout(uint32_t indexSize, uint32_t indexCount) {
        indexSize_ = indexSize;
        indexCount_ = indexCount;
    }
    void SetLocked(bool locked) { locked_ = locked; }

  private:
    uint32_t indexSize_ = 0;
    uint32_t indexCount_ = 0;
    bool locked_ = false;
};

// The engine's declaration element: stream (255 closes the list), offset, DeclType, DeclMethod,
// DeclUsage, usage index.
struct VertexElement {
    uint32_t stream;
    uint32_t offset;
    uint32_t type;
    uint32_t method;
    uint32_t usage;
    uint32_t usageIndex;
};
constexpr VertexElement kVertexElementEnd{255, 0, static_cast<uint32_t>(DeclType::kUnused), 0, 0, 0};

class VertexDeclaration {
  public:
    VertexDeclaration() = default;
    virtual ~VertexDeclaration();
    // Takes at most 63 elements up to and including the closing record; false for null elements,
    // an element on a stream above 2, or when the device refuses.
    bool Create(const VertexElement* elements);
    void Clear();
    bool IsValid() const { return native_ != nullptr; }
    host::gfx::VertexDeclaration* Native() const { return native_; }
    void SetNative(host::gfx::VertexDeclaration* native) { native_ = native; }
    const std::vector<VertexElement>& Elements() const { return elements_; }
    uint32_t StreamCount() const { return streamCount_; }
    uint32_t Stride(uint32_t stream) const { return stream < 3 ? strides_[stream] : 0; }

  private:
    std::vector<VertexElement> elements_;
    host::gfx::VertexDeclaration* native_ = nullptr;
    uint32_t streamCount_ = 0;
    uint32_t strides_[3] = {0, 0, 0};
};

// A compiled shader of one stage (0 vertex, 1 pixel) with its named-constant table.
class ShaderResource : public RenderResource {
  public:
    ~ShaderResource() override;
    uint32_t GetSize() override { return codeSize_; }
    bool IsValid() override { return native_ != nullptr; }
    // Refused when valid, code null or size < 1.
    bool Create(const void* code, uint32_t size);
    void Release();
    uint32_t Stage() const { return stage_; }
    host::gfx::ConstantTable* ConstantTable() const { return constantTable_; }
    void SetConstantTable(host::gfx::ConstantTable* table) { constantTable_ = table; }

  protected:
    explicit ShaderResource(uint32_t stage) : stage_(stage) {}
    uint32_t stage_;
    host::gfx::ConstantTable* constantTable_ = nullptr;
    uint32_t codeSize_ = 0;
};

class VertexShaderResource : public ShaderResource {
  public:
    VertexShaderResource() : ShaderResource(0) { RegisterAs(ResourceKind_VertexShader); }
};

class PixelShaderResource : public ShaderResource {
  public:
    PixelShaderResource() : ShaderResource(1) { RegisterAs(ResourceKind_PixelShader); }
};
