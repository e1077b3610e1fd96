/*
 * Creates, locks, copies, saves and releases textures, render targets and depth surfaces.
 * RenderTexture checks a request, hands the device local copies of its values by pointer, and
 * stores what comes back, since the created texture can differ from the request. A locked level is
 * held as a surface in lockedTextures_ until it is unlocked, one per texture. The native object
 * can be a texture or a bare surface, so the helpers find out which by dynamic_cast. The surface
 * copies pass counted references to CopyInto, which releases them.
 */
#include "vy/vy_direct3d_texture.h"

#include <cmath>
#include <cstring>

namespace gfx = host::gfx;

namespace {

gfx::Format ToFormat(RenderFormat f) {
    return gfx::Format(ForwardLookup(kRenderFormatTable, uint32_t(f)));
}
RenderFormat FromFormat(gfx::Format f) {
    return RenderFormat(ReverseLookup(kRenderFormatTable, uint32_t(f)));
}

// Gives null for a native object that is not a texture, such as a bare surface, so callers have to
// test the result.
gfx::BaseTexture* TextureOf(RenderTexture* t) {
    return t ? dynamic_cast<gfx::BaseTexture*>(t->Native()) : nullptr;
}

} // namespace

// Whole bytes per texel, used by GetTexelOffset. The labels are numeric RenderFormat values; a
// format from 1 to 31 without a label takes 4, and a value outside that range gives 0.
uint32_t BytesPerTexel(RenderFormat format) {
    switch (uint32_t(format)) {
    case 1:
        return 3;
    case 4:
    case 5:
    case 6:
    case 7:
    case 14:
    case 20:
    case 24:
    case 26:
        return 2;
    case 8:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        return 1;
    case 12:
    case 28:
    case 30:
        return 8;
    case 31:
        return 16;
    default:
        return uint32_t(format) >= 1 && uint32_t(format) <= 31 ? 4 : 0;
    }
}

// Not simply eight times BytesPerTexel: format 14 has 12 bits here against 2 bytes there, and
// format 15 has 4 bits against 1 byte. A change to one table has to be checked against the other.
uint32_t BitsPerTexel(RenderFormat format) {
    switch (uint32_t(format)) {
    case 1:
        return 24;
    case 4:
    case 5:
    case 6:
    case 7:
    case 20:
    case 24:
    case 26:
        return 16;
    case 8:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
        return 8;
    case 14:
        return 12;
    case 15:
        return 4;
    case 12:
    case 28:
    case 30:
        return 64;
    case 31:
        return 128;
    default:
        return uint32_t(format) >= 1 && uint32_t(format) <= 31 ? 32 : 0;
    }
}

// Works on the texture, pitch and level that RenderTexture::Lock stored. Without a device the
// result is 0, the start of the locked bits.
uint32_t TextureLock::Offset(uint32_t x, uint32_t y) const {
    RenderDevice* device = GetCurrentRenderDevice();
    return device ? device->GetTexelOffset(texture, x, y, pitch, level) : 0;
}

// ---- RenderTexture ----

RenderTexture::RenderTexture() {
    RegisterAs(ResourceKind_Texture);
}

RenderTexture::~RenderTexture() {
    Release();
}

// Leaves native_ and pool_ alone; Release nulls native_ itself.
void RenderTexture::ClearFields() {
    textureKind_ = TextureKind::kNone;
    dataSize_ = 0;
    creationBits_ = 0;
    width_ = height_ = depth_ = 0;
    format_ = RenderFormat::kUnknown;
    usageClass_ = 0;
    levelCount_ = 0;
    locked_ = false;
}

bool RenderTexture::Create(const void* data, TextureKind kind, uint32_t size, RenderFormat format,
                           uint32_t levels, uint32_t creationBits) {
    if (IsValid() || data == nullptr || size < 1 || uint32_t(kind) > 3) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return false;
    // These locals carry the request in and the device's answer out. The fields are written only
    // after success, so a refused creation does not disturb them.
    uint32_t w = 0, h = 0, d = 0, lv = levels, bits = creationBits;
    RenderFormat f = format;
    if (!device->CreateTextureFromMemory(this, kind, data, size, &w, &h, &d, &f, &lv, &bits)) return false;
    dataSize_ = size;
    textureKind_ = kind;
    // A zero in the answer keeps the old field. Describe reports depth 0 for anything but a
    // volume, so depth_ is not touched for a 2D texture.
    if (w > 0) width_ = w;
    if (h > 0) height_ = h;
    if (d > 0) depth_ = d;
    // A native format that does not map back to an engine value from 1 to 31 leaves the format
    // unchanged.
    if (uint32_t(f) >= 1 && uint32_t(f) <= 31) format_ = f;
    levelCount_ = lv;
    // Matches the managed pool that CreateTextureFromMemory uses for all kinds.
    pool_ = ResourcePool::kManaged;
    creationBits_ = bits;
    // For TextureKind::kNone the device answers true without making anything, so this test turns
    // the result into false.
    return IsValid();
}

bool RenderTexture::CreateEmpty(TextureKind kind, uint32_t width, uint32_t height, uint32_t depth,
                                RenderFormat format, uint32_t levels, ResourcePool pool,
                                uint32_t creationBits) {
    // Height counts for 2D and volume textures and depth for volumes only; a cube is made from its
    // width alone.
    bool flat = kind == TextureKind::kTexture2D || kind == TextureKind::kVolume;
    if (IsValid() || uint32_t(kind) > 3 || width < 1 || (flat && height < 1) ||
        (kind == TextureKind::kVolume && depth < 1) || uint32_t(pool) > 2) {
        return false;
    }
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return false;
    uint32_t w = width, h = height, d = depth, lv = levels, bits = creationBits;
    RenderFormat f = format;
    ResourcePool p = pool;
    if (!device->CreateTexture(this, kind, &w, &h, &d, &f, &lv, &p, &bits)) return false;
    textureKind_ = kind;
    if (w > 0) width_ = w;
    if (h > 0) height_ = h;
    if (d > 0) depth_ = d;
    if (uint32_t(f) >= 1 && uint32_t(f) <= 31) format_ = f;
    levelCount_ = lv;
    pool_ = p;
    creationBits_ = bits;
    return IsValid();
}

bool RenderTexture::CreateRenderTarget(uint32_t width, uint32_t height, RenderFormat format) {
    if (IsValid() || width < 1 || height < 1) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return false;
    ResourcePool p = ResourcePool::kDefault;
    uint32_t bits = creationBits_;
    if (!device->CreateRenderTargetTexture(this, width, height, format, &p, &bits)) return false;
    textureKind_ = TextureKind::kTexture2D;
    usageClass_ = 3;
    // The size and format come from the request, because the render-target path reports back only
    // the pool and the creation bits.
    width_ = width;
    height_ = height;
    if (uint32_t(format) >= 1 && uint32_t(format) <= 31) format_ = format;
    // CreateRenderTargetTexture asks for exactly one level.
    levelCount_ = 1;
    pool_ = p;
    creationBits_ = bits;
    return IsValid();
}

bool RenderTexture::Lock(uint32_t level, TextureLock* out, const float* rect, LockMode mode) {
    if (!IsValid() || out == nullptr) return false;
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return false;
    void* bits = nullptr;
    int32_t pitch = 0;
    // When the device refuses, the output is still filled, with null bits and pitch 0, so the
    // caller must test the return value before using it.
    locked_ = device->LockTexture(this, level, &bits, &pitch, rect, mode);
    out->bits = bits;
    out->pitch = pitch;
    out->texture = this;
    out->level = level;
    return locked_;
}

void RenderTexture::Unlock() {
    if (IsValid()) {
        if (RenderDevice* device = GetCurrentRenderDevice()) device->UnlockTexture(this);
    }
    locked_ = false;
}

void RenderTexture::GenerateMipmaps() {
    // A texture has to be unlocked first; Release has the same rule.
    if (!IsValid() || locked_) return;
    if (RenderDevice* device = GetCurrentRenderDevice()) device->GenerateMipmaps(this);
}

void RenderTexture::Save(const char* path, ImageFileFormat format) {
    if (path == nullptr || *path == '\0' || uint32_t(format) > 8 || !IsValid()) return;
    if (RenderDevice* device = GetCurrentRenderDevice()) device->SaveTexture(path, this, format);
}

bool RenderTexture::CopyFrom(RenderTexture* destination, RenderTexture* source) {
    // Works on its two arguments and not on this object. The same pointer twice counts as already
    // copied, which includes two nulls.
    if (destination == source) return true;
    RenderDevice* device = GetCurrentRenderDevice();
    return device != nullptr && device->CopyTextureContents(destination, source);
}

void RenderTexture::Release() {
    // While locked, the device still holds a surface of this texture in lockedTextures_, so
    // nothing is released until Unlock has run.
    if (!IsValid() || locked_) return;
    if (RenderDevice* device = GetCurrentRenderDevice()) {
        device->ReleaseTexture(this);
    } else {
        native_->Release();
    }
    // Comes after the release, which needs native_; with the fields empty the wrapper can be
    // created again.
    ClearFields();
    native_ = nullptr;
}

// This setter and those below change only the wrapper's record, not the native texture. Except for
// the level count, a value out of range is dropped silently and the old one stays.
void RenderTexture::SetTextureKind(TextureKind kind) {
    if (uint32_t(kind) < 4) textureKind_ = kind;
}
void RenderTexture::SetWidth(uint32_t width) {
    if (width > 0) width_ = width;
}
void RenderTexture::SetHeight(uint32_t height) {
    if (height > 0) height_ = height;
}
void RenderTexture::SetDepth(uint32_t depth) {
    if (depth > 0) depth_ = depth;
}
void RenderTexture::SetFormat(RenderFormat format) {
    if (uint32_t(format) >= 1 && uint32_t(format) <= 31) format_ = format;
}
void RenderTexture::SetUsageClass(uint32_t usage) {
    if (usage < 5) usageClass_ = usage;
}
void RenderTexture::SetLevelCount(uint32_t levels) {
    levelCount_ = levels;
}

// ---- Device operations ----

namespace {

// Width, height, depth, format and level count of a created texture into the outputs.
void Describe(gfx::BaseTexture* t, TextureKind kind, uint32_t* width, uint32_t* height, uint32_t* depth,
              RenderFormat* format, uint32_t* levels) {
    // Reads level 0, the full size. In Direct3D a request for 0 levels makes the full chain, so a
    // 256 by 256 texture asked for with 0 comes back here as 9 levels.
    gfx::SurfaceDesc desc;
    t->GetLevelDesc(0, &desc);
    if (width) *width = desc.width;
    if (height) *height = desc.height;
    if (depth) *depth = kind == TextureKind::kVolume ? desc.depth : 0;
    if (format) *format = FromFormat(desc.format);
    if (levels) *levels = t->GetLevelCount();
}

// Hands a device object made in the default pool (a render target or depth surface) to its texture,
// reporting the pool and the creation bits.
bool AdoptDefaultPoolObject(RenderTexture* texture, gfx::Object* native, ResourcePool* pool,
                            uint32_t* creationBits) {
    if (pool) *pool = ResourcePool::kDefault;
    // Adds two bits and keeps the others: 4 becomes 7.
    if (creationBits) *creationBits |= 3;
    // The reference gained at creation passes to the texture without an AddRef; ReleaseTexture
    // gives it back.
    texture->SetNative(native);
    return true;
}

} // namespace

bool RenderDevice_DX9::CreateTextureFromMemory(RenderTexture* texture, TextureKind kind, const void* data,
                                               uint32_t size, uint32_t* width, uint32_t* height,
                                               uint32_t* depth, RenderFormat* format, uint32_t* levels,
                                               uint32_t* creationBits) {
    // Changed before the checks, so also when the call fails; RenderTexture passes a local copy,
    // which keeps a failure out of its fields.
    if (creationBits) *creationBits |= 3;
    if (kind == TextureKind::kNone) return true;
    if (texture == nullptr) return false;
    // A missing format or level count turns into unknown and 0, which leaves the choice to the
    // loader.
    gfx::Format want = format ? ToFormat(*format) : gfx::Format::kUnknown;
    uint32_t lv = levels ? *levels : 0;
    gfx::BaseTexture* t = nullptr;
    gfx::Result r;
    switch (kind) {
    case TextureKind::kCube:
        r = gfx::CreateCubeTextureFromFileInMemory(device_, data, size, lv, want, gfx::Pool::kManaged, &t);
        break;
    case TextureKind::kVolume:
        r = gfx::CreateVolumeTextureFromFileInMemory(device_, data, size, lv, want, gfx::Pool::kManaged, &t);
        break;
    default:
        r = gfx::CreateTextureFromFileInMemory(device_, data, size, lv, want, gfx::Pool::kManaged, &t);
        break;
    }
    if (r != gfx::kOk) return false;
    Describe(t, kind, width, height, depth, format, levels);
    texture->SetNative(t);
    return true;
}

bool RenderDevice_DX9::CreateTexture(RenderTexture* texture, TextureKind kind, uint32_t* width,
                                     uint32_t* height, uint32_t* depth, RenderFormat* format,
                                     uint32_t* levels, ResourcePool* pool, uint32_t* creationBits) {
    if (creationBits) *creationBits |= 3;
    if (kind == TextureKind::kNone) return true;
    // These pointers are read below without further tests, so none may be null here; only
    // creationBits is optional. CreateTextureFromMemory accepts nulls for its outputs.
    if (texture == nullptr || width == nullptr || height == nullptr || depth == nullptr ||
        format == nullptr || levels == nullptr || pool == nullptr) {
        return false;
    }
    // The pool is only translated, not written back, so the caller's value stays as requested.
    gfx::Pool p = gfx::Pool(ForwardLookup(kResourcePoolTable, uint32_t(*pool)));
    gfx::BaseTexture* t = nullptr;
    gfx::Result r;
    switch (kind) {
    case TextureKind::kCube:
        // Cube faces are square, so width alone sets the size; Describe then fills in the height
        // and sets the depth to 0.
        r = device_->CreateCubeTexture(*width, *levels, 0, ToFormat(*format), p, &t);
        break;
    case TextureKind::kVolume:
        r = device_->CreateVolumeTexture(*width, *height, *depth, *levels, 0, ToFormat(*format), p, &t);
        break;
    default:
        r = device_->CreateTexture(*width, *height, *levels, 0, ToFormat(*format), p, &t);
        break;
    }
    if (r != gfx::kOk) return false;
    Describe(t, kind, width, height, depth, format, levels);
    texture->SetNative(t);
    return true;
}

void RenderDevice_DX9::ReleaseTexture(RenderTexture* texture) {
    if (texture == nullptr || texture->Native() == nullptr) return;
    // One texture can sit in several pixel and vertex slots, so both arrays are searched in full
    // before the reference goes.
    for (gfx::Object*& bound : boundTextures_) {
        if (bound == texture->Native()) bound = nullptr;
    }
    for (gfx::Object*& bound : boundVertexTextures_) {
        if (bound == texture->Native()) bound = nullptr;
    }
    texture->Native()->Release();
    texture->SetNative(nullptr);
}

bool RenderDevice_DX9::LockTexture(RenderTexture* texture, uint32_t level, void** bits, int32_t* pitch,
                                   const float* rect, LockMode mode) {
    // The map is keyed by texture and not by level, so locking level 1 while level 0 is still
    // locked is refused.
    if (texture == nullptr || lockedTextures_.count(texture)) return false;
    gfx::BaseTexture* t = TextureOf(texture);
    gfx::Surface* surface = nullptr;
    // GetSurfaceLevel hands out a counted reference. It is released at once if the lock fails and
    // otherwise kept in the map for UnlockTexture.
    if (t == nullptr || t->GetSurfaceLevel(level, &surface) != gfx::kOk) return false;
    gfx::Rect r{};
    if (rect) {
        // Fractions are cut toward zero, not rounded: 10.9 becomes 10. A null rect locks the whole
        // level.
        r = {int32_t(std::trunc(rect[0])), int32_t(std::trunc(rect[1])), int32_t(std::trunc(rect[2])),
             int32_t(std::trunc(rect[3]))};
    }
    gfx::LockedRect locked;
    if (surface->LockRect(&locked, rect ? &r : nullptr, ForwardLookup(kLockModeTable, uint32_t(mode))) !=
        gfx::kOk) {
        surface->Release();
        return false;
    }
    if (bits) *bits = locked.bits;
    if (pitch) *pitch = locked.pitch;
    lockedTextures_[texture] = surface;
    return true;
}

void RenderDevice_DX9::UnlockTexture(RenderTexture* texture) {
    auto it = lockedTextures_.find(texture);
    if (it == lockedTextures_.end()) return;
    // The surface is unlocked while its reference is still held; erasing the entry then lets the
    // texture be locked again.
    it->second->UnlockRect();
    it->second->Release();
    lockedTextures_.erase(it);
}

uint32_t RenderDevice_DX9::GetTexelOffset(RenderTexture* texture, uint32_t x, uint32_t y, int32_t pitch,
                                          uint32_t /*level*/) {
    if (texture == nullptr) return 0;
    // With a 2-byte format, x = 10, y = 3 and pitch 512 this gives 20 + 1536 = 1556. The pitch is
    // already that of the locked level, so the level itself is not needed.
    return x * BytesPerTexel(texture->GetFormat()) + y * uint32_t(pitch);
}

namespace {

gfx::Surface* LevelZero(RenderTexture* texture) {
    if (texture == nullptr || texture->Native() == nullptr) return nullptr;
    if (auto* s = dynamic_cast<gfx::Surface*>(texture->Native())) {
        // Adds a reference to match the one GetSurfaceLevel gives in the other branch, so the
        // caller releases the result the same way in both cases.
        s->AddRef();
        return s;
    }
    gfx::Surface* s = nullptr;
    if (gfx::BaseTexture* t = TextureOf(texture); t && t->GetSurfaceLevel(0, &s) == gfx::kOk) return s;
    return nullptr;
}

// Takes over the caller's reference to source and releases it on each path, so callers must not
// release it again. Either surface may be null, which gives false.
bool CopyInto(RenderTexture* destination, gfx::Surface* source) {
    gfx::Surface* dst = LevelZero(destination);
    if (source == nullptr || dst == nullptr) {
        if (source) source->Release();
        if (dst) dst->Release();
        return false;
    }
    gfx::LoadSurfaceFromSurface(dst, source);
    dst->Release();
    source->Release();
    return true;
}

} // namespace

bool RenderDevice_DX9::CopyBackBufferToTexture(RenderTexture* texture) {
    if (texture == nullptr || texture->Native() == nullptr) return false;
    gfx::Surface* bb = nullptr;
    if (device_->GetBackBuffer(&bb) != gfx::kOk) return false;
    // The reference from GetBackBuffer is handed on here and released by CopyInto.
    return CopyInto(texture, bb);
}

bool RenderDevice_DX9::CopyDepthStencilToTexture(RenderTexture* texture) {
    if (texture == nullptr || texture->Native() == nullptr) return false;
    gfx::Surface* depth = nullptr;
    if (device_->GetDepthStencilSurface(&depth) != gfx::kOk) return false;
    return CopyInto(texture, depth);
}

bool RenderDevice_DX9::CopyTexture(RenderTexture* destination, RenderTexture* source) {
    if (destination == nullptr || destination->Native() == nullptr) return false;
    // Copies level 0 only, whereas CopyTextureContents goes through all levels. A source without a
    // surface arrives as null and is refused in CopyInto.
    return CopyInto(destination, LevelZero(source));
}

bool RenderDevice_DX9::CopyTextureContents(RenderTexture* destination, RenderTexture* source) {
    if (destination == nullptr || source == nullptr || !destination->IsValid() || !source->IsValid())
        return false;
    // The texels are copied as raw bytes with no scaling or conversion, so levels, size and format
    // must be equal.
    if (destination->GetLevelCount() != source->GetLevelCount() ||
        destination->GetHeight() != source->GetHeight() || destination->GetWidth() != source->GetWidth() ||
        destination->GetFormat() != source->GetFormat()) {
        return false;
    }
    uint32_t f = uint32_t(source->GetFormat());
    // Formats 14 and 15 have 12 and 4 bits per texel, which a copy by whole bytes cannot step
    // through; 16 to 19 are refused along with them.
    if (f >= 14 && f <= 19) return false;
    // Rounds up to whole bytes: 24 bits give (24 + 7) / 8 = 3.
    uint32_t texel = (BitsPerTexel(source->GetFormat()) + 7) / 8;
    for (uint32_t level = 0; level < source->GetLevelCount(); ++level) {
        TextureLock src, dst;
        bool srcOk = source->Lock(level, &src, nullptr, LockMode::kReadOnly);
        // The destination is tried only once the source is locked, so a failure leaves at most the
        // source to unlock. Levels finished before a failure stay copied.
        bool dstOk = srcOk && destination->Lock(level, &dst, nullptr, LockMode::kDiscard);
        if (!srcOk || !dstOk) {
            if (srcOk) source->Unlock();
            return false;
        }
        // Each level halves the size, and the floor of 1 keeps narrow textures going: 4 by 1 at
        // level 1 is 2 by 1, as 1 >> 1 would be 0.
        uint32_t w = std::max(1u, source->GetWidth() >> level),
                 h = std::max(1u, source->GetHeight() >> level);
        for (uint32_t y = 0; y < h; ++y) {
            // Each side's address comes from its own lock, because the two pitches need not be
            // equal.
            for (uint32_t x = 0; x < w; ++x)
                std::memcpy(dst.Address(x, y), src.Address(x, y), texel);
        }
        source->Unlock();
        destination->Unlock();
    }
    return true;
}

bool RenderDevice_DX9::CreateDepthStencilTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                                 RenderFormat format, ResourcePool* pool,
                                                 uint32_t* creationBits) {
    if (texture == nullptr) return false;
    gfx::Surface* s = nullptr;
    // The multisample kind comes from the device settings, not from the caller. The result is a
    // bare surface and not a texture, the case that the first branch of LevelZero handles.
    if (device_->CreateDepthStencilSurface(
            width, height, ToFormat(format),
            ForwardLookup(kMultisampleKindTable, uint32_t(settings_.multisample)), 0, true, &s) != gfx::kOk) {
        return false;
    }
    return AdoptDefaultPoolObject(texture, s, pool, creationBits);
}

bool RenderDevice_DX9::CreateRenderTargetTexture(RenderTexture* texture, uint32_t width, uint32_t height,
                                                 RenderFormat format, ResourcePool* pool,
                                                 uint32_t* creationBits) {
    if (texture == nullptr) return false;
    gfx::BaseTexture* t = nullptr;
    // Direct3D 9 allows render targets only in the default pool, whose objects must be released
    // before a device reset and made again afterwards.
    if (device_->CreateTexture(width, height, 1, gfx::kUsageRenderTarget, ToFormat(format),
                               gfx::Pool::kDefault, &t) != gfx::kOk) {
        return false;
    }
    return AdoptDefaultPoolObject(texture, t, pool, creationBits);
}

void RenderDevice_DX9::SaveTexture(const char* path, RenderTexture* texture, ImageFileFormat format) {
    // A native object that is not a texture is skipped without a report, and the outcome of the
    // save is not passed on.
    if (gfx::BaseTexture* t = TextureOf(texture)) {
        gfx::SaveTextureToFile(
            path, gfx::ImageFileFormat(ForwardLookup(kImageFileFormatTable, uint32_t(format))), t);
    }
}
