/*
 * Puts buffers, vertex declarations and shaders behind wrappers, and holds the device calls that
 * make, lock and free most of their native objects. A wrapper checks its own state and passes
 * itself to the current render device, which stores the native pointer back with SetNative; a
 * non-null pointer is what IsValid tests. On release of a buffer or declaration the device first
 * forgets it as bound, then releases it and nulls the wrapper's pointer. With no current device
 * the wrappers release the native object themselves. Registered wrappers stay in the device's
 * registry until the base destructor removes them.
 */
#include "vy/vy_direct3d_resource.h"

#include <algorithm>
#include <cstring>

namespace gfx = host::gfx;

// ---- Registry ----

void ResourceRegistry::RegisterResource(uint32_t kind, RenderResource* resource) {
    // Nothing checks for duplicates, so registering a resource twice gives two entries;
    // UnregisterResource takes out both.
    if (kind < 11 && resource) lists_[kind].push_back(resource);
}

void ResourceRegistry::UnregisterResource(RenderResource* resource) {
    // A resource that never registered still has kind 11, which would index past the eleven lists.
    if (resource == nullptr || resource->Kind() >= 11) return;
    auto& list = lists_[resource->Kind()];
    list.erase(std::remove(list.begin(), list.end(), resource), list.end());
}

RenderResource::~RenderResource() {
    // The derived destructor has already run here, so only the stored kind and the address are
    // used, no virtual call.
    if (RenderDevice* device = GetCurrentRenderDevice()) device->Registry()->UnregisterResource(this);
}

void RenderResource::RegisterAs(uint32_t kind) {
    // The kind is stored even when there is no device. The resource is then in no list, and a
    // later unregister finds nothing to erase.
    kind_ = kind;
    if (RenderDevice* device = GetCurrentRenderDevice()) device->Registry()->RegisterResource(kind, this);
}

uint32_t DeclTypeSize(uint32_t type) {
    // Indexed by the numeric DeclType: type 2 adds 12 bytes to its stream's stride, type 4 adds 4.
    static const uint8_t sizes[18] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8, 0};
    return type < 18 ? sizes[type] : 0;
}

// ---- Vertex buffers ----

VertexBuffer::VertexBuffer() {
    RegisterAs(ResourceKind_VertexBuffer);
}

VertexBuffer::~VertexBuffer() {
    Release();
}

bool VertexBuffer::Create(PrimitiveKind kind, const void* data, uint32_t vertexCount, uint32_t stride,
                          ResourcePool pool) {
    if (IsValid() || vertexCount < 1 || stride < 1 || uint32_t(kind) > 5) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr || !device->CreateVertexBuffer(this, data, vertexCount, stride, pool)) return false;
    // The fields are filled only after the device has succeeded, so a refused Create leaves them
    // as they were and can be tried again.
    primitiveKind_ = kind;
    vertexCount_ = vertexCount;
    stride_ = stride;
    // LockVertexBuffer picks its flags from this value, so it has to name the pool the native
    // buffer was made in.
    pool_ = pool;
    return IsValid();
}

bool VertexBuffer::Lock(void** out, uint32_t offset, uint32_t size, LockMode mode) {
    if (!IsValid() || locked_) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    // Takes the device's answer, so a failed lock leaves the buffer unlocked and open to another
    // try.
    locked_ = device != nullptr && device->LockVertexBuffer(this, out, offset, size, mode);
    return locked_;
}

void VertexBuffer::Unlock() {
    if (!IsValid() || !locked_) return;
    if (RenderDevice* device = GetCurrentRenderDevice()) device->UnlockVertexBuffer(this);
    locked_ = false;
}

void VertexBuffer::Release() {
    // A locked buffer is left untouched, so Unlock has to come before Release.
    if (!IsValid() || locked_) return;
    if (RenderDevice* device = GetCurrentRenderDevice()) {
        device->ReleaseVertexBuffer(this);
    } else {
        native_->Release();
    }
    // Back to an empty layout, so that Create accepts this wrapper again.
    primitiveKind_ = PrimitiveKind::kTriangleList;
    vertexCount_ = 0;
    stride_ = 0;
    locked_ = false;
    pool_ = ResourcePool::kDefault;
    native_ = nullptr;
}

// ---- Index buffers ----

IndexBuffer::~IndexBuffer() {
    // The locked flag is kept by the device in LockIndexBuffer and UnlockIndexBuffer, not by this
    // class.
    if (IsValid() && !locked_) {
        if (RenderDevice* device = GetCurrentRenderDevice())
            device->ReleaseIndexBuffer(this);
        else
            native_->Release();
        native_ = nullptr;
    }
    indexSize_ = 0;
    indexCount_ = 0;
    locked_ = false;
}

// ---- Vertex declarations ----

VertexDeclaration::~VertexDeclaration() {
    Clear();
}

void VertexDeclaration::Clear() {
    elements_.clear();
    streamCount_ = 0;
    std::fill(std::begin(strides_), std::end(strides_), 0);
    if (native_) {
        if (RenderDevice* device = GetCurrentRenderDevice())
            device->ReleaseVertexDeclaration(this);
        else
            native_->Release();
        native_ = nullptr;
    }
}

bool VertexDeclaration::Create(const VertexElement* elements) {
    // A second Create replaces the declaration, where buffers and shaders refuse. The old one is
    // gone even if the new elements turn out to be null or invalid.
    if (native_) Clear();
    if (elements == nullptr) return false;
    elements_.clear();
    std::fill(std::begin(strides_), std::end(strides_), 0);
    // The closing record is stored as well. The caller's array must contain it or hold at least 63
    // elements, since the length is not passed in.
    for (const VertexElement* e = elements; elements_.size() < 63; ++e) {
        if (e->stream != 255 && e->stream > 2) {
            // Streams above 2 have no stride slot.
            elements_.clear();
            std::fill(std::begin(strides_), std::end(strides_), 0);
            return false;
        }
        elements_.push_back(*e);
        if (e->stream == 255) break;
        // Strides are sums of element sizes and do not look at the offsets: types 2 and 4 on
        // stream 0 give 12 + 4 = 16.
        strides_[e->stream] += DeclTypeSize(e->type);
    }
    // Counts the streams that have data, not the highest stream number: elements on streams 0 and
    // 2 alone give 2.
    streamCount_ =
        uint32_t(std::count_if(std::begin(strides_), std::end(strides_), [](uint32_t s) { return s > 0; }));
    RenderDevice* device = GetCurrentRenderDevice();
    bool ok = device != nullptr && device->CreateVertexDeclaration(this, elements_);
    if (!ok) {
        elements_.clear();
        streamCount_ = 0;
        std::fill(std::begin(strides_), std::end(strides_), 0);
    }
    return ok;
}

// ---- Shader resources ----

ShaderResource::~ShaderResource() {
    Release();
}

bool ShaderResource::Create(const void* code, uint32_t size) {
    if (IsValid() || code == nullptr || size < 1) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return false;
    bool ok = stage_ == 0 ? device->CreateVertexShader(this, code, size)
                          : device->CreatePixelShader(this, code, size);
    if (ok) codeSize_ = size;
    return ok;
}

void ShaderResource::Release() {
    if (IsValid()) {
        RenderDevice* device = GetCurrentRenderDevice();
        if (device && stage_ == 0)
            device->ReleaseVertexShader(this);
        else if (device)
            device->ReleasePixelShader(this);
        else {
            // Without a device both references are dropped here; the constant table is optional,
            // the native shader is not.
            native_->Release();
            if (constantTable_) constantTable_->Release();
        }
    }
    // Also runs for an invalid wrapper, so the destructor can follow an explicit Release.
    codeSize_ = 0;
    native_ = nullptr;
    constantTable_ = nullptr;
}

// ---- Device operations ----

bool RenderDevice_DX9::CreateVertexDeclaration(VertexDeclaration* decl,
                                               const std::vector<VertexElement>& elements) {
    if (decl == nullptr) return false;
    std::vector<gfx::VertexElement> list;
    for (const VertexElement& e : elements) {
        // The engine's closing record is not translated; the library's own end marker is added
        // after the loop, giving at most 63 + 1 = 64 entries.
        if (e.stream == 255 || list.size() >= 63) break;
        list.push_back({uint16_t(e.stream), uint16_t(e.offset),
                        uint8_t(ForwardLookup(kDeclTypeTable, e.type)),
                        uint8_t(ForwardLookup(kDeclMethodTable, e.method)),
                        uint8_t(ForwardLookup(kDeclUsageTable, e.usage)), uint8_t(e.usageIndex)});
    }
    list.push_back(gfx::kDeclEnd);
    gfx::VertexDeclaration* native = nullptr;
    if (device_->CreateVertexDeclaration(list.data(), &native) != gfx::kOk) return false;
    decl->SetNative(native);
    return true;
}

void RenderDevice_DX9::ReleaseVertexDeclaration(VertexDeclaration* decl) {
    if (decl == nullptr || decl->Native() == nullptr) return;
    // Forgotten before the release, so the device does not keep a pointer to an object it has
    // given up.
    if (decl->Native() == boundDecl_) boundDecl_ = nullptr;
    decl->Native()->Release();
    decl->SetNative(nullptr);
}

namespace {

// Length of count elements of `size` bytes, 0 when it does not fit a buffer.
uint32_t Length(uint32_t count, uint32_t size) {
    // Multiplied in 64 bits so that an overflow shows: 65536 * 65536 = 4294967296 does not fit and
    // gives 0. Callers refuse 0, which covers a zero count or size too.
    uint64_t n = uint64_t(count) * size;
    return n > 0xFFFFFFFFu ? 0 : uint32_t(n);
}

template <typename Buffer> void Fill(Buffer* native, const void* data, uint32_t length, bool defaultPool) {
    void* bits = nullptr;
    uint32_t flags = defaultPool ? gfx::kLockDiscard | gfx::kLockNoSysLock : 0;
    // The copy below writes the full length, so it relies on offset 0 and size 0 mapping the whole
    // buffer.
    if (native->Lock(0, 0, &bits, flags) != gfx::kOk) return;
    std::memcpy(bits, data, length);
    native->Unlock();
}

} // namespace

bool RenderDevice_DX9::CreateVertexBuffer(VertexBuffer* vb, const void* data, uint32_t count, uint32_t stride,
                                          ResourcePool pool) {
    uint32_t length = Length(count, stride);
    if (vb == nullptr || length == 0) return false;
    bool defaultPool = pool == ResourcePool::kDefault;
    // Direct3D 9 does not allow dynamic usage in the managed pool, so only default-pool buffers
    // are dynamic, and only they are filled with a discard lock.
    uint32_t usage = defaultPool ? gfx::kUsageWriteOnly | gfx::kUsageDynamic : gfx::kUsageWriteOnly;
    gfx::VertexBuffer* native = nullptr;
    if (device_->CreateVertexBuffer(length, usage, defaultPool ? gfx::Pool::kDefault : gfx::Pool::kManaged,
                                    &native) != gfx::kOk) {
        return false;
    }
    if (data) Fill(native, data, length, defaultPool);
    vb->SetNative(native);
    return true;
}

void RenderDevice_DX9::ReleaseVertexBuffer(VertexBuffer* vb) {
    if (vb == nullptr || vb->Native() == nullptr) return;
    // One buffer can be bound to several streams, so the search goes on after a match.
    for (gfx::Object*& bound : boundStreams_) {
        if (bound == vb->Native()) bound = nullptr;
    }
    vb->Native()->Release();
    vb->SetNative(nullptr);
}

bool RenderDevice_DX9::LockVertexBuffer(VertexBuffer* vb, void** out, uint32_t offset, uint32_t size,
                                        LockMode mode) {
    auto* native = vb ? static_cast<gfx::VertexBuffer*>(vb->Native()) : nullptr;
    if (native == nullptr || out == nullptr) return false;
    uint32_t flags = ForwardLookup(kLockModeTable, uint32_t(mode));
    if (vb->Pool() == ResourcePool::kDefault) flags |= gfx::kLockNoSysLock;
    return native->Lock(offset, size, out, flags) == gfx::kOk;
}

void RenderDevice_DX9::UnlockVertexBuffer(VertexBuffer* vb) {
    if (auto* native = vb ? static_cast<gfx::VertexBuffer*>(vb->Native()) : nullptr) native->Unlock();
}

bool RenderDevice_DX9::CreateIndexBuffer(IndexBuffer* ib, const void* data, uint32_t count,
                                         uint32_t indexSize, ResourcePool pool) {
    uint32_t length = Length(count, indexSize);
    if (ib == nullptr || length == 0) return false;
    bool defaultPool = pool == ResourcePool::kDefault;
    uint32_t usage = defaultPool ? gfx::kUsageWriteOnly | gfx::kUsageDynamic : gfx::kUsageWriteOnly;
    gfx::IndexBuffer* native = nullptr;
    // Only size 2 selects 16-bit indices; SetLayout below records 4 for other sizes.
    if (device_->CreateIndexBuffer(
            length, usage, indexSize == 2 ? gfx::Format::kIndex16 : gfx::Format::kIndex32,
            defaultPool ? gfx::Pool::kDefault : gfx::Pool::kManaged, &native) != gfx::kOk) {
        return false;
    }
    // IndexBuffer has no Create of its own, so the device writes its pool and layout. This comes
    // before the copy, which is why a failed lock still leaves a valid wrapper.
    ib->SetNative(native);
    ib->SetPool(pool);
    ib->SetLayout(indexSize == 2 ? 2 : 4, count);
    if (data) {
        void* bits = nullptr;
        uint32_t flags = defaultPool ? gfx::kLockDiscard | gfx::kLockNoSysLock : 0;
        if (native->Lock(0, 0, &bits, flags) != gfx::kOk) return false; // the buffer is kept
        std::memcpy(bits, data, length);
        native->Unlock();
    }
    return true;
}

void RenderDevice_DX9::ReleaseIndexBuffer(IndexBuffer* ib) {
    if (ib == nullptr || ib->Native() == nullptr) return;
    if (boundIndices_ == ib->Native()) boundIndices_ = nullptr;
    ib->Native()->Release();
    ib->SetNative(nullptr);
}

bool RenderDevice_DX9::LockIndexBuffer(IndexBuffer* ib, void** out, uint32_t offset, uint32_t size,
                                       LockMode mode) {
    auto* native = ib ? static_cast<gfx::IndexBuffer*>(ib->Native()) : nullptr;
    if (native == nullptr || out == nullptr) return false;
    uint32_t flags = ForwardLookup(kLockModeTable, uint32_t(mode));
    if (ib->Pool() == ResourcePool::kDefault) flags |= gfx::kLockNoSysLock;
    bool ok = native->Lock(offset, size, out, flags) == gfx::kOk;
    // The device sets the flag for index buffers, whereas VertexBuffer::Lock sets its own. A
    // failed lock leaves it unchanged.
    if (ok) ib->SetLocked(true);
    return ok;
}

void RenderDevice_DX9::UnlockIndexBuffer(IndexBuffer* ib) {
    auto* native = ib ? static_cast<gfx::IndexBuffer*>(ib->Native()) : nullptr;
    if (native == nullptr) return;
    native->Unlock();
    ib->SetLocked(false);
}
