// The device's bookkeeping: objects and their CPU copies, bound state, register files, scenes,
// loss and reset. Everything that reaches OpenGL goes through the back end.
#include "host/debuglog.h"
#include "host/gfx/device_impl.h"
#include "host/gfx/texels.h"

#include <algorithm>
#include <cstring>

namespace host::gfx {

int SamplerSlot(uint32_t sampler) {
    if (sampler < 16) return static_cast<int>(sampler);
    if (sampler >= kVertexSampler0 && sampler < kVertexSampler0 + 4)
        return static_cast<int>(16 + sampler - kVertexSampler0);
    return -1;
}

uint32_t Object::Release() {
    uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

// Returns whether the slot changed.
template <typename T> bool Rebind(T*& slot, T* value) {
    if (slot == value) return false;
    if (value) value->AddRef();
    if (slot) slot->Release();
    slot = value;
    return true;
}

namespace {

DeviceImpl* ImplOf(Device* device) {
    return device ? device->Impl() : nullptr;
}

bool IsDepthFormat(Format f) {
    return GetTexelLayout(f).depth;
}

} // namespace

// ---- Buffers ----

Buffer::Buffer(Device* device, uint32_t length, uint32_t usage, Pool pool, bool index, Format format)
    : device_(device), data_(length, 0), usage_(usage), pool_(pool), index_(index), format_(format) {
    DeviceImpl* d = ImplOf(device_);
    d->liveBuffers.insert(this);
    if (pool_ == Pool::kDefault) ++d->liveDefaultPool;
    d->backend->CreateBuffer(*this);
}

Buffer::~Buffer() {
    if (DeviceImpl* d = ImplOf(device_)) {
        d->backend->DestroyBuffer(*this);
        if (pool_ == Pool::kDefault) --d->liveDefaultPool;
        d->liveBuffers.erase(this);
    }
}

Result Buffer::Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags) {
    if (out == nullptr || device_ == nullptr || locked_) return kErrInvalidCall;
    uint32_t length = Length();
    if (offset > length) return kErrInvalidCall;
    if (size == 0) size = length - offset;
    if (size > length - offset) return kErrInvalidCall;
    locked_ = true;
    lockOffset_ = offset;
    lockSize_ = size;
    lockFlags_ = flags;
    if (flags & kLockDiscard) discard_ = true;
    *out = data_.data() + offset;
    return kOk;
}

Result Buffer::Unlock() {
    if (!locked_) return kErrInvalidCall;
    locked_ = false;
    if (DeviceImpl* d = ImplOf(device_); d && !(lockFlags_ & kLockReadOnly)) {
        d->backend->UploadBuffer(*this, lockOffset_, lockSize_, discard_);
    }
    discard_ = false;
    return kOk;
}

// ---- Surfaces ----

Surface::Surface(BaseTexture* texture, uint32_t face, uint32_t level)
    : texture_(texture), face_(face), level_(level) {
    texture_->AddRef();
}

Surface::Surface(Device* device, uint32_t width, uint32_t height, Format format, uint32_t samples)
    : device_(device), width_(width), height_(height), samples_(samples), format_(format) {
    DeviceImpl* d = ImplOf(device_);
    d->liveDepthSurfaces.insert(this);
    counted_ = !d->creatingSwapImages;
    if (counted_) ++d->liveDefaultPool;
    d->backend->CreateRenderbuffer(*this);
}

Surface::~Surface() {
    if (texture_) {
        texture_->Release();
        return;
    }
    if (DeviceImpl* d = ImplOf(device_)) {
        d->backend->DestroyRenderbuffer(*this);
        if (counted_) --d->liveDefaultPool;
        d->liveDepthSurfaces.erase(this);
    }
}

SurfaceDesc Surface::GetDesc() const {
    SurfaceDesc desc;
    if (texture_) {
        texture_->GetLevelDesc(level_, &desc);
        return desc;
    }
    desc.format = format_;
    desc.usage = kUsageDepthStencil;
    desc.pool = Pool::kDefault;
    desc.width = width_;
    desc.height = height_;
    desc.depth = 1;
    return desc;
}

Result Surface::LockRect(LockedRect* out, const Rect* rect, uint32_t flags) {
    if (texture_ == nullptr) return kErrInvalidCall; // depth surfaces are not lockable
    return texture_->LockFace(face_, level_, out, rect, flags);
}

Result Surface::UnlockRect() {
    if (texture_ == nullptr) return kErrInvalidCall;
    return texture_->UnlockFace(face_, level_);
}

// ---- Textures ----

BaseTexture::BaseTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t depth,
                         uint32_t levels, uint32_t usage, Format format, Pool pool)
    : device_(device), type_(type), levels_(levels), usage_(usage), format_(format), pool_(pool) {
    uint32_t faces = Faces();
    images_.resize(size_t(faces) * levels_);
    for (uint32_t face = 0; face < faces; ++face) {
        uint32_t w = width, h = height, dd = depth;
        for (uint32_t level = 0; level < levels_; ++level) {
            Level& l = At(face, level);
            l.width = w;
            l.height = h;
            l.depth = dd;
            l.pitch = RowPitch(format, w);
            l.slicePitch = l.pitch * RowCount(format, h);
            l.bytes.assign(size_t(l.slicePitch) * dd, 0);
            w = std::max(1u, w / 2);
            h = std::max(1u, h / 2);
            dd = std::max(1u, dd / 2);
        }
    }
    DeviceImpl* d = ImplOf(device_);
    d->liveTextures.insert(this);
    counted_ = pool_ == Pool::kDefault && !d->creatingSwapImages;
    if (counted_) ++d->liveDefaultPool;
    d->backend->CreateTexture(*this);
    // The device's levels start as the zeros they were created from: nothing to read back yet.
    for (uint32_t face = 0; face < faces; ++face)
        for (uint32_t level = 0; level < levels_; ++level)
            ReleaseCopiesHeldByDevice(face, level, false);
}

void BaseTexture::ReleaseCopiesHeldByDevice(uint32_t face, uint32_t level, bool deviceNewer) {
    DeviceImpl* d = ImplOf(device_);
    if (d == nullptr || d->backend->KeepsCpuCopy(*this)) return;
    Level& l = At(face, level);
    std::vector<uint8_t>().swap(l.bytes);
    l.gpuNewer = deviceNewer;
}

BaseTexture::~BaseTexture() {
    if (DeviceImpl* d = ImplOf(device_)) {
        d->backend->DestroyTexture(*this);
        if (counted_) --d->liveDefaultPool;
        d->liveTextures.erase(this);
    }
}

Result BaseTexture::GetLevelDesc(uint32_t level, SurfaceDesc* out) const {
    if (out == nullptr || level >= levels_) return kErrInvalidCall;
    const Level& l = At(0, level);
    out->format = format_;
    out->usage = usage_;
    out->pool = pool_;
    out->width = l.width;
    out->height = l.height;
    out->depth = l.depth;
    return kOk;
}

Result BaseTexture::GetSurfaceLevel(uint32_t level, Surface** out) {
    if (out == nullptr || level >= levels_ || type_ == TextureType::kVolume) return kErrInvalidCall;
    *out = new Surface(this, 0, level);
    return kOk;
}

Result BaseTexture::GetCubeMapSurface(uint32_t face, uint32_t level, Surface** out) {
    if (out == nullptr || type_ != TextureType::kCube || face >= 6 || level >= levels_)
        return kErrInvalidCall;
    *out = new Surface(this, face, level);
    return kOk;
}

Result BaseTexture::LockFace(uint32_t face, uint32_t level, LockedRect* out, const Rect* rect,
                             uint32_t flags) {
    if (out == nullptr || device_ == nullptr || face >= Faces() || level >= levels_) return kErrInvalidCall;
    if (GetTexelLayout(format_).depth) return kErrInvalidCall;
    Level& l = At(face, level);
    if (l.locked) return kErrInvalidCall;
    size_t offset = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            uint32_t(rect->right) > l.width || uint32_t(rect->bottom) > l.height) {
            return kErrInvalidCall;
        }
        TexelLayout t = GetTexelLayout(format_);
        if (t.block)
            offset = size_t(rect->top / 4) * l.pitch + size_t(rect->left / 4) * t.bytes;
        else
            offset = size_t(rect->top) * l.pitch + size_t(rect->left) * t.bytes;
    }
    // A level whose copy was let go is read back unless the whole of it is to be overwritten (a discarding
    // lock of part of it keeps the rest).
    const bool released = l.bytes.empty();
    if (released) l.bytes.assign(l.Size(), 0);
    if (l.gpuNewer && (!(flags & kLockDiscard) || (released && rect != nullptr)))
        ImplOf(device_)->backend->ReadLevel(*this, face, level);
    l.gpuNewer = false;
    l.locked = true;
    l.lockFlags = flags;
    out->pitch = static_cast<int32_t>(l.pitch);
    out->bits = l.bytes.data() + offset;
    return kOk;
}

Result BaseTexture::UnlockFace(uint32_t face, uint32_t level) {
    if (face >= Faces() || level >= levels_) return kErrInvalidCall;
    Level& l = At(face, level);
    if (!l.locked) return kErrInvalidCall;
    l.locked = false;
    if (DeviceImpl* d = ImplOf(device_); d && !(l.lockFlags & kLockReadOnly))
        d->backend->UploadLevel(*this, face, level);
    ReleaseCopiesHeldByDevice(face, level, true);
    return kOk;
}

Result BaseTexture::LockBox(uint32_t level, LockedRect* out, int32_t* slicePitch, uint32_t flags) {
    if (type_ != TextureType::kVolume || slicePitch == nullptr) return kErrInvalidCall;
    Result r = LockFace(0, level, out, nullptr, flags);
    if (r == kOk) *slicePitch = static_cast<int32_t>(At(0, level).slicePitch);
    return r;
}

// ---- Shaders ----

Shader::~Shader() {
    if (DeviceImpl* d = ImplOf(device_)) {
        d->backend->DestroyShader(*this);
        d->liveShaders.erase(this);
    }
}

// ---- The device ----

DeviceImpl::DeviceImpl(Device* s, std::unique_ptr<Backend> b, SDL_Window* w)
    : self(s), backend(std::move(b)), window(w) {
    vs.f.assign(kVertexFloatRegisters * 4, 0.0f);
    ps.f.assign(kPixelFloatRegisters * 4, 0.0f);
    vs.MarkF(0, kVertexFloatRegisters);
    ps.MarkF(0, kPixelFloatRegisters);
    ResetStateToDefaults();
}

DeviceImpl::~DeviceImpl() {
    // Objects still alive lose their device and refuse further work.
    for (Buffer* b : liveBuffers) {
        backend->DestroyBuffer(*b);
        b->device_ = nullptr;
    }
    for (BaseTexture* t : liveTextures) {
        backend->DestroyTexture(*t);
        t->device_ = nullptr;
    }
    for (Surface* s : liveDepthSurfaces) {
        backend->DestroyRenderbuffer(*s);
        s->device_ = nullptr;
    }
    for (Shader* s : liveShaders) {
        backend->DestroyShader(*s);
        s->device_ = nullptr;
    }
}

void DeviceImpl::ResetStateToDefaults() {
    ++stateSerial;
    auto set = [&](RenderState s, uint32_t v) { renderStates[static_cast<size_t>(s)] = v; };
    set(RenderState::kFillMode, kFillSolid);
    set(RenderState::kShadeMode, kShadeGouraud);
    set(RenderState::kCullMode, kCullCounterClockwise);
    set(RenderState::kZEnable, pp.enableAutoDepthStencil ? 1 : 0);
    set(RenderState::kZFunc, kCmpLessEqual);
    set(RenderState::kZWriteEnable, 1);
    set(RenderState::kAlphaTestEnable, 0);
    set(RenderState::kAlphaBlendEnable, 0);
    set(RenderState::kSrcBlend, kBlendOne);
    set(RenderState::kDestBlend, kBlendZero);
    set(RenderState::kAlphaFunc, kCmpAlways);
    set(RenderState::kAlphaRef, 0);
    set(RenderState::kStencilEnable, 0);
    set(RenderState::kStencilFail, kStencilKeep);
    set(RenderState::kStencilZFail, kStencilKeep);
    set(RenderState::kStencilPass, kStencilKeep);
    set(RenderState::kStencilFunc, kCmpAlways);
    set(RenderState::kStencilRef, 0);
    set(RenderState::kStencilMask, 0xFFFFFFFFu);
    set(RenderState::kStencilWriteMask, 0xFFFFFFFFu);
    set(RenderState::kColorWriteEnable, 0xF);
    for (auto& s : samplerStates) {
        s = {kAddressWrap, kAddressWrap, kAddressWrap, 0, kFilterPoint, kFilterPoint, kFilterNone};
    }
    for (auto& t : textures)
        Rebind(t, static_cast<BaseTexture*>(nullptr));
    Rebind(declaration, static_cast<VertexDeclaration*>(nullptr));
    for (auto& s : streams) {
        Rebind(s.buffer, static_cast<Buffer*>(nullptr));
        s = StreamBinding{};
    }
    Rebind(indices, static_cast<IndexBuffer*>(nullptr));
    Rebind(vertexShader, static_cast<Shader*>(nullptr));
    Rebind(pixelShader, static_cast<Shader*>(nullptr));
}

void DeviceImpl::CreateSwapImages() {
    uint32_t w = pp.backBufferWidth, h = pp.backBufferHeight;
    if (pp.backBufferFormat == Format::kUnknown) pp.backBufferFormat = Format::kX8R8G8B8;
    creatingSwapImages = true;
    backBuffer = new BaseTexture(self, TextureType::kTexture2D, w, h, 1, 1, kUsageRenderTarget,
                                 pp.backBufferFormat, Pool::kDefault);
    backBufferSurface = new Surface(backBuffer, 0, 0);
    if (pp.enableAutoDepthStencil) {
        autoDepth = new Surface(self, w, h, pp.autoDepthStencilFormat, pp.multiSampleType);
    }
    creatingSwapImages = false;
    for (auto& t : renderTargets)
        Rebind(t, static_cast<Surface*>(nullptr));
    Rebind(renderTargets[0], backBufferSurface);
    Rebind(depthStencil, autoDepth);
    viewport = Viewport{0, 0, w, h, 0.0f, 1.0f};
    targetsChanged = true;
    ++stateSerial;
}

void DeviceImpl::ReleaseSwapImages() {
    for (auto& t : renderTargets)
        Rebind(t, static_cast<Surface*>(nullptr));
    Rebind(depthStencil, static_cast<Surface*>(nullptr));
    if (backBufferSurface) backBufferSurface->Release();
    backBufferSurface = nullptr;
    if (autoDepth) autoDepth->Release();
    autoDepth = nullptr;
    if (backBuffer) backBuffer->Release();
    backBuffer = nullptr;
    targetsChanged = true;
    ++stateSerial;
}

void MarkTargetsDrawn(DeviceImpl& d) {
    for (Surface* s : d.renderTargets) {
        if (s && s->texture_) s->texture_->At(s->face_, s->level_).gpuNewer = true;
    }
}

Result CopyDepthSurface(Surface* destination, Surface* source) {
    if (destination->texture_ || source->texture_ || destination->device_ == nullptr ||
        destination->device_ != source->device_) {
        return kErrInvalidCall;
    }
    DeviceImpl* d = destination->device_->Impl();
    if (d->drawingHeld) return kOk;
    return d->backend->CopyDepth(*d, *destination, *source) ? kOk : kErrInvalidCall;
}

Result CopyColorSurface(Surface* destination, Surface* source) {
    // Colour images belong to a texture (the back buffer too); the texture knows its device.
    if (destination->texture_ == nullptr || source->texture_ == nullptr) return kErrInvalidCall;
    Device* device = destination->texture_->device_;
    if (device == nullptr || device != source->texture_->device_) return kErrInvalidCall;
    const Format format = source->texture_->GetFormat();
    const TexelLayout layout = GetTexelLayout(format);
    if (destination->texture_->GetFormat() != format || layout.block || layout.depth) return kErrInvalidCall;
    BaseTexture::Level& to = destination->texture_->At(destination->face_, destination->level_);
    const BaseTexture::Level& from = source->texture_->At(source->face_, source->level_);
    if (to.width != from.width || to.height != from.height || to.locked || from.locked)
        return kErrInvalidCall;
    DeviceImpl* d = device->Impl();
    if (!d->drawingHeld && !d->backend->CopyColor(*d, *destination, *source)) return kErrInvalidCall;
    to.gpuNewer = true;
    return kOk;
}

Device::~Device() {
    impl_->ResetStateToDefaults();
    impl_->ReleaseSwapImages();
    delete impl_;
}

bool Device::IsNull() const {
    return impl_->backend->IsNull();
}
const PresentParameters& Device::GetPresentParameters() const {
    return impl_->pp;
}
uint64_t Device::DriverDrawCalls() const {
    return impl_->backend->DriverDraws();
}
uint32_t Device::LiveDefaultPoolResources() const {
    return impl_->liveDefaultPool;
}

void Device::SimulateDeviceLoss(uint32_t lost) {
    impl_->simulatedLost = lost;
    impl_->simulatedNotReset = true;
}

void Device::SimulateResetFailure(Result result, uint32_t times) {
    impl_->resetFailure = result;
    impl_->resetFailures = result == kOk ? 0 : times;
}

Result Device::TestCooperativeLevel() {
    if (impl_->simulatedLost > 0) {
        --impl_->simulatedLost;
        return kErrDeviceLost;
    }
    if (impl_->simulatedNotReset) return kErrDeviceNotReset;
    return kOk;
}

Result Device::Reset(PresentParameters* params) {
    DeviceImpl& d = *impl_;
    if (params == nullptr) return kErrInvalidCall;
    if (d.liveDefaultPool > 0) {
        host::OutputDebugFormat("gfx: Reset refused, %u default-pool resources still alive\n",
                                d.liveDefaultPool);
        return kErrInvalidCall;
    }
    if (d.resetFailures > 0) {
        --d.resetFailures;
        return d.resetFailure;
    }
    PresentParameters next = *params;
    if (next.backBufferWidth == 0 || next.backBufferHeight == 0) {
        next.backBufferWidth = d.pp.backBufferWidth;
        next.backBufferHeight = d.pp.backBufferHeight;
    }
    if (!GetTexelLayout(next.backBufferFormat).colour || GetTexelLayout(next.backBufferFormat).block ||
        (next.enableAutoDepthStencil && !IsDepthFormat(next.autoDepthStencilFormat)) ||
        next.backBufferWidth > d.backend->MaxTextureSize() ||
        next.backBufferHeight > d.backend->MaxTextureSize()) {
        return kErrInvalidCall;
    }
    if (!d.backend->ApplyPresentParameters(d, next)) return kErrInvalidCall;
    d.ReleaseSwapImages();
    d.pp = next;
    *params = next;
    d.ResetStateToDefaults();
    d.CreateSwapImages();
    d.simulatedNotReset = false;
    d.simulatedLost = 0;
    return kOk;
}

Result Device::GetDeviceCaps(Caps* out) const {
    if (out == nullptr) return kErrInvalidCall;
    out->vertexShaderVersion = 0xFFFE0300u;
    out->pixelShaderVersion = 0xFFFF0300u;
    out->maxTextureWidth = out->maxTextureHeight = impl_->backend->MaxTextureSize();
    return kOk;
}

uint32_t Device::GetLocalVideoMemory() const {
    return impl_->backend->VideoMemoryBytes();
}

Result Device::BeginScene() {
    if (impl_->inScene) return kErrInvalidCall;
    impl_->inScene = true;
    return kOk;
}

Result Device::EndScene() {
    if (!impl_->inScene) return kErrInvalidCall;
    impl_->inScene = false;
    return kOk;
}

Result Device::Present() {
    if (!impl_->drawingHeld) impl_->backend->Present(*impl_);
    return kOk;
}

void Device::HoldDrawing(bool held) {
    // The null device draws nothing anyway, and its copies go through memory.
    impl_->drawingHeld = held && !impl_->backend->IsNull();
}

Result Device::Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) {
    flags &= kClearTarget | kClearZBuffer | kClearStencil;
    if (flags == 0) return kOk;
    if ((flags & (kClearZBuffer | kClearStencil)) && impl_->depthStencil == nullptr) return kErrInvalidCall;
    if (!impl_->drawingHeld) impl_->backend->Clear(*impl_, flags, argb, z, stencil);
    if (flags & kClearTarget) MarkTargetsDrawn(*impl_);
    return kOk;
}

Result Device::SetRenderState(RenderState state, uint32_t value) {
    if (state >= RenderState::kCount) return kErrInvalidCall;
    uint32_t& held = impl_->renderStates[static_cast<size_t>(state)];
    if (held == value) return kOk;
    held = value;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::GetRenderState(RenderState state, uint32_t* out) const {
    if (state >= RenderState::kCount || out == nullptr) return kErrInvalidCall;
    *out = impl_->renderStates[static_cast<size_t>(state)];
    return kOk;
}

Result Device::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value) {
    int slot = SamplerSlot(sampler);
    if (slot < 0 || static_cast<uint32_t>(state) >= kSamplerStates) return kErrInvalidCall;
    uint32_t& held = impl_->samplerStates[slot][static_cast<size_t>(state)];
    if (held == value) return kOk;
    held = value;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::GetSamplerState(uint32_t sampler, SamplerState state, uint32_t* out) const {
    int slot = SamplerSlot(sampler);
    if (slot < 0 || static_cast<uint32_t>(state) >= kSamplerStates || out == nullptr) return kErrInvalidCall;
    *out = impl_->samplerStates[slot][static_cast<size_t>(state)];
    return kOk;
}

Result Device::SetTexture(uint32_t sampler, BaseTexture* texture) {
    int slot = SamplerSlot(sampler);
    if (slot < 0) return kErrInvalidCall;
    if (Rebind(impl_->textures[slot], texture)) ++impl_->stateSerial;
    return kOk;
}

Result Device::SetViewport(const Viewport& viewport) {
    const Viewport& v = impl_->viewport;
    if (v.x == viewport.x && v.y == viewport.y && v.width == viewport.width && v.height == viewport.height &&
        std::memcmp(&v.minZ, &viewport.minZ, sizeof v.minZ) == 0 &&
        std::memcmp(&v.maxZ, &viewport.maxZ, sizeof v.maxZ) == 0)
        return kOk;
    impl_->viewport = viewport;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::GetViewport(Viewport* out) const {
    if (out == nullptr) return kErrInvalidCall;
    *out = impl_->viewport;
    return kOk;
}

Result Device::GetBackBuffer(Surface** out) {
    if (out == nullptr || impl_->backBufferSurface == nullptr) return kErrInvalidCall;
    impl_->backBufferSurface->AddRef();
    *out = impl_->backBufferSurface;
    return kOk;
}

Result Device::GetRenderTarget(uint32_t index, Surface** out) {
    if (out == nullptr || index >= kRenderTargets) return kErrInvalidCall;
    *out = impl_->renderTargets[index];
    if (*out == nullptr) return kFail;
    (*out)->AddRef();
    return kOk;
}

Result Device::SetRenderTarget(uint32_t index, Surface* surface) {
    if (index >= kRenderTargets || (index == 0 && surface == nullptr)) return kErrInvalidCall;
    if (surface && (surface->texture_ == nullptr || !(surface->texture_->usage_ & kUsageRenderTarget))) {
        return kErrInvalidCall;
    }
    Rebind(impl_->renderTargets[index], surface);
    if (index == 0) {
        SurfaceDesc desc = surface->GetDesc();
        impl_->viewport = Viewport{0, 0, desc.width, desc.height, 0.0f, 1.0f};
    }
    impl_->targetsChanged = true;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::GetDepthStencilSurface(Surface** out) {
    if (out == nullptr) return kErrInvalidCall;
    *out = impl_->depthStencil;
    if (*out == nullptr) return kFail;
    (*out)->AddRef();
    return kOk;
}

Result Device::SetDepthStencilSurface(Surface* surface) {
    if (surface && surface->texture_ == nullptr && !IsDepthFormat(surface->format_)) return kErrInvalidCall;
    if (surface && surface->texture_ && !IsDepthFormat(surface->texture_->format_)) return kErrInvalidCall;
    Rebind(impl_->depthStencil, surface);
    impl_->targetsChanged = true;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t multiSample,
                                         uint32_t /*quality*/, bool /*discard*/, Surface** out) {
    if (out == nullptr || width == 0 || height == 0 || !IsDepthFormat(format)) return kErrInvalidCall;
    if (width > impl_->backend->MaxTextureSize() || height > impl_->backend->MaxTextureSize()) {
        return kErrOutOfVideoMemory;
    }
    *out = new Surface(this, width, height, format, multiSample);
    return kOk;
}

Result Device::CreateVertexDeclaration(const VertexElement* elements, VertexDeclaration** out) {
    if (elements == nullptr || out == nullptr) return kErrInvalidCall;
    std::vector<VertexElement> list;
    for (const VertexElement* e = elements; e->stream != 0xFF; ++e) {
        if (list.size() >= 64 || e->stream >= kStreams || e->type >= kDeclUnused || e->usage > kUsageSample) {
            return kErrInvalidCall;
        }
        list.push_back(*e);
    }
    list.push_back(kDeclEnd);
    *out = new VertexDeclaration(std::move(list));
    return kOk;
}

Result Device::SetVertexDeclaration(VertexDeclaration* decl) {
    if (Rebind(impl_->declaration, decl)) ++impl_->stateSerial;
    return kOk;
}

Result Device::CreateVertexBuffer(uint32_t length, uint32_t usage, Pool pool, VertexBuffer** out) {
    if (out == nullptr || length == 0 || pool > Pool::kSystemMem) return kErrInvalidCall;
    *out = new VertexBuffer(this, length, usage, pool);
    return kOk;
}

Result Device::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                 IndexBuffer** out) {
    if (out == nullptr || length == 0 || pool > Pool::kSystemMem) return kErrInvalidCall;
    if (format != Format::kIndex16 && format != Format::kIndex32) return kErrInvalidCall;
    *out = new IndexBuffer(this, length, usage, pool, format);
    return kOk;
}

Result Device::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride) {
    if (stream >= kStreams) return kErrInvalidCall;
    StreamBinding& s = impl_->streams[stream];
    const uint32_t newOffset = buffer ? offset : 0, newStride = buffer ? stride : 0;
    if (Rebind(s.buffer, static_cast<Buffer*>(buffer)) || s.offset != newOffset || s.stride != newStride)
        ++impl_->stateSerial;
    s.offset = newOffset;
    s.stride = newStride;
    return kOk;
}

Result Device::SetStreamSourceFreq(uint32_t stream, uint32_t setting) {
    if (stream >= kStreams) return kErrInvalidCall;
    if (impl_->streams[stream].frequency == setting) return kOk;
    impl_->streams[stream].frequency = setting;
    ++impl_->stateSerial;
    return kOk;
}

Result Device::SetIndices(IndexBuffer* buffer) {
    if (Rebind(impl_->indices, buffer)) ++impl_->stateSerial;
    return kOk;
}

namespace {

uint32_t VerticesOf(PrimitiveType type, uint32_t primitives) {
    switch (type) {
    case PrimitiveType::kPointList:
        return primitives;
    case PrimitiveType::kLineList:
        return primitives * 2;
    case PrimitiveType::kLineStrip:
        return primitives + 1;
    case PrimitiveType::kTriangleList:
        return primitives * 3;
    case PrimitiveType::kTriangleStrip:
    case PrimitiveType::kTriangleFan:
        return primitives + 2;
    }
    return 0;
}

bool ValidType(PrimitiveType type) {
    return type >= PrimitiveType::kPointList && type <= PrimitiveType::kTriangleFan;
}

uint32_t InstanceCount(const DeviceImpl& d) {
    uint32_t f = d.streams[0].frequency;
    return (f & kStreamIndexedData) ? std::max(1u, f & 0x3FFFFFFF) : 0;
}

} // namespace

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
    if (!ValidType(type) || impl_->declaration == nullptr) return kErrInvalidCall;
    if (primitiveCount == 0) return kOk;
    DrawCall call{type,    false, startVertex, VerticesOf(type, primitiveCount), 0, InstanceCount(*impl_),
                  nullptr, 0};
    if (!impl_->drawingHeld) impl_->backend->Draw(*impl_, call);
    MarkTargetsDrawn(*impl_);
    return kOk;
}

Result Device::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t /*minIndex*/,
                                    uint32_t /*numVertices*/, uint32_t startIndex, uint32_t primitiveCount) {
    if (!ValidType(type) || impl_->declaration == nullptr || impl_->indices == nullptr)
        return kErrInvalidCall;
    if (primitiveCount == 0) return kOk;
    uint32_t count = VerticesOf(type, primitiveCount);
    uint32_t indexSize = impl_->indices->GetFormat() == Format::kIndex16 ? 2 : 4;
    if (uint64_t(startIndex + uint64_t(count)) * indexSize > impl_->indices->Length()) return kErrInvalidCall;
    DrawCall call{type, true, startIndex, count, baseVertex, InstanceCount(*impl_), nullptr, 0};
    if (!impl_->drawingHeld) impl_->backend->Draw(*impl_, call);
    MarkTargetsDrawn(*impl_);
    return kOk;
}

Result Device::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                               uint32_t stride) {
    if (!ValidType(type) || vertices == nullptr || stride == 0 || impl_->declaration == nullptr)
        return kErrInvalidCall;
    if (primitiveCount > 0) {
        DrawCall call{type, false, 0, VerticesOf(type, primitiveCount), 0, 0, vertices, stride};
        if (!impl_->drawingHeld) impl_->backend->Draw(*impl_, call);
        MarkTargetsDrawn(*impl_);
    }
    // Drawing from user memory leaves stream 0 unset.
    SetStreamSource(0, nullptr, 0, 0);
    return kOk;
}

Result DeviceImpl::NewTexture(Device* device, TextureType type, uint32_t width, uint32_t height,
                              uint32_t depth, uint32_t levels, uint32_t usage, Format format, Pool pool,
                              BaseTexture** out, uint32_t maxSize) {
    if (out == nullptr || width == 0 || height == 0 || depth == 0 || pool > Pool::kSystemMem)
        return kErrInvalidCall;
    TexelLayout layout = GetTexelLayout(format);
    if (layout.bytes == 0) return kErrInvalidCall;
    if ((usage & kUsageRenderTarget) && (pool != Pool::kDefault || layout.depth || layout.block))
        return kErrInvalidCall;
    if (width > maxSize || height > maxSize || depth > maxSize) return kErrOutOfVideoMemory;
    uint32_t full = FullChainLevels(width, height, depth);
    if (levels == 0 || levels > full) levels = full;
    *out = new BaseTexture(device, type, width, height, depth, levels, usage, format, pool);
    return kOk;
}

Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                             Pool pool, BaseTexture** out) {
    return DeviceImpl::NewTexture(this, TextureType::kTexture2D, width, height, 1, levels, usage, format,
                                  pool, out, impl_->backend->MaxTextureSize());
}

Result Device::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, Format format, Pool pool,
                                 BaseTexture** out) {
    return DeviceImpl::NewTexture(this, TextureType::kCube, edge, edge, 1, levels, usage, format, pool, out,
                                  impl_->backend->MaxTextureSize());
}

Result Device::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                   uint32_t usage, Format format, Pool pool, BaseTexture** out) {
    if (usage & kUsageRenderTarget) return kErrInvalidCall;
    return DeviceImpl::NewTexture(this, TextureType::kVolume, width, height, depth, levels, usage, format,
                                  pool, out, std::min(2048u, impl_->backend->MaxTextureSize()));
}

Result DeviceImpl::NewShader(Device* device, bool pixel, const void* source, uint32_t size, Shader** out) {
    if (source == nullptr || size == 0 || out == nullptr) return kErrInvalidCall;
    const char* text = static_cast<const char*>(source);
    std::string code(text, strnlen(text, size));
    Shader* shader = new Shader(device, pixel, std::move(code));
    DeviceImpl* d = device->Impl();
    d->liveShaders.insert(shader);
    std::string log;
    if (!d->backend->CompileShader(*shader, &log)) {
        host::OutputDebugFormat("gfx: %s shader does not compile:\n%s\n", pixel ? "pixel" : "vertex",
                                log.c_str());
        shader->Release();
        return kFail;
    }
    *out = shader;
    return kOk;
}

namespace {

Result SetRegisters(std::vector<float>& file, RegisterFile& rf, uint32_t registers, uint32_t start,
                    const float* data, uint32_t count) {
    if (data == nullptr || start > registers || count > registers - start) return kErrInvalidCall;
    // One register (four floats) at a time: a compare and copy of a fixed size, for the many one- and
    // four-register sets of every draw. Only the registers whose bits change are marked for the back
    // end, so a set of the values already held sends nothing to the driver.
    float* to = file.data() + size_t(start) * 4;
    uint32_t lo = count, hi = 0;
    for (uint32_t n = 0; n < count; ++n) {
        if (std::memcmp(to + size_t(n) * 4, data + size_t(n) * 4, 4 * sizeof(float)) == 0) continue;
        std::memcpy(to + size_t(n) * 4, data + size_t(n) * 4, 4 * sizeof(float));
        lo = std::min(lo, n);
        hi = n + 1;
    }
    if (hi > lo) rf.MarkF(start + lo, hi - lo);
    return kOk;
}

Result SetInts(RegisterFile& rf, uint32_t start, const int32_t* data, uint32_t count) {
    if (data == nullptr || start > kIntRegisters || count > kIntRegisters - start) return kErrInvalidCall;
    int32_t* to = rf.i.data() + size_t(start) * 4;
    if (std::memcmp(to, data, size_t(count) * 16) == 0) return kOk;
    std::memcpy(to, data, size_t(count) * 16);
    rf.iDirty = true;
    return kOk;
}

Result SetBools(RegisterFile& rf, uint32_t start, const int32_t* data, uint32_t count) {
    if (data == nullptr || start > kBoolRegisters || count > kBoolRegisters - start) return kErrInvalidCall;
    for (uint32_t n = 0; n < count; ++n) {
        const int32_t value = data[n] != 0;
        if (rf.b[(start + n) * 4] == value) continue;
        rf.b[(start + n) * 4] = value;
        rf.bDirty = true;
    }
    return kOk;
}

} // namespace

Result Device::CreateVertexShader(const void* source, uint32_t size, Shader** out) {
    return DeviceImpl::NewShader(this, false, source, size, out);
}

Result Device::CreatePixelShader(const void* source, uint32_t size, Shader** out) {
    return DeviceImpl::NewShader(this, true, source, size, out);
}

Result Device::SetVertexShader(Shader* shader) {
    if (shader && shader->IsPixel()) return kErrInvalidCall;
    if (Rebind(impl_->vertexShader, shader)) ++impl_->stateSerial;
    return kOk;
}

Result Device::SetPixelShader(Shader* shader) {
    if (shader && !shader->IsPixel()) return kErrInvalidCall;
    if (Rebind(impl_->pixelShader, shader)) ++impl_->stateSerial;
    return kOk;
}

Result Device::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) {
    return SetRegisters(impl_->vs.f, impl_->vs, kVertexFloatRegisters, start, data, count);
}
Result Device::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) {
    return SetRegisters(impl_->ps.f, impl_->ps, kPixelFloatRegisters, start, data, count);
}
Result Device::SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) {
    return SetInts(impl_->vs, start, data, count);
}
Result Device::SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) {
    return SetInts(impl_->ps, start, data, count);
}
Result Device::SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) {
    return SetBools(impl_->vs, start, data, count);
}
Result Device::SetPixelShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) {
    return SetBools(impl_->ps, start, data, count);
}

Result Device::GetVertexShaderConstantF(uint32_t start, float* out, uint32_t count) const {
    if (out == nullptr || start > kVertexFloatRegisters || count > kVertexFloatRegisters - start)
        return kErrInvalidCall;
    std::memcpy(out, impl_->vs.f.data() + size_t(start) * 4, size_t(count) * 16);
    return kOk;
}

Result Device::GetPixelShaderConstantF(uint32_t start, float* out, uint32_t count) const {
    if (out == nullptr || start > kPixelFloatRegisters || count > kPixelFloatRegisters - start)
        return kErrInvalidCall;
    std::memcpy(out, impl_->ps.f.data() + size_t(start) * 4, size_t(count) * 16);
    return kOk;
}

} // namespace host::gfx
