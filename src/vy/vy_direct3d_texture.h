// The engine's texture object: a 2D, cube or volume texture, a render target or a depth-stencil
// surface, made from an image file in memory, made empty to be filled by locking, or made as a
// render target. Its operations go to the current render device.
#pragma once

#include <cstdint>

#include "vy/vy_direct3d_resource.h"

class RenderTexture;

// A lock of one level: bits, pitch, the texture and the level.
struct TextureLock {
    void* bits = nullptr;
    int32_t pitch = 0;
    RenderTexture* texture = nullptr;
    uint32_t level = 0;
    // Byte offset of texel (x, y) as the device counts it.
    uint32_t Offset(uint32_t x, uint32_t y) const;
    uint8_t* Address(uint32_t x, uint32_t y) const { return static_cast<uint8_t*>(bits) + Offset(x, y); }
};

// Bytes and bits per texel of an engine format, as the copies and texel offsets count them
// (A8L8 counts 12 bits; unknown formats 0).
uint32_t BytesPerTexel(RenderFormat format);
uint32_t BitsPerTexel(RenderFormat format);

class RenderTexture : public RenderResource {
  public:
    RenderTexture();
    ~RenderTexture() override;
    uint32_t GetSize() override { return dataSize_; }
    bool IsValid() override { return native_ != nullptr; }

    // From an image file in memory; refused when valid, data null, size < 1 or kind > 3.
    bool Create(const void* data, TextureKind kind, uint32_t size, RenderFormat format, uint32_t levels,
                uint32_t creationBits);
    // Empty; refused when valid, kind > 3, a side < 1 where it applies, or pool > 2. Levels 0: whole chain.
    bool CreateEmpty(TextureKind kind, uint32_t width, uint32_t height, uint32_t depth, RenderFormat format,
                     uint32_t levels, ResourcePool pool, uint32_t creationBits);
    bool CreateRenderTarget(uint32_t width, uint32_t height, RenderFormat format);
    bool Lock(uint32_t level, TextureLock* out, const float* rect, LockMode mode);
    void Unlock();
    void GenerateMipmaps();
    void Save(const char* path, ImageFileFormat format);
    // Copies every level of the source (same size, levels and format) into the destination.
    static bool CopyFrom(RenderTexture* destination, RenderTexture* source);
    // Releases the native object unless locked; every added field returns to 0.
    void Release();

    TextureKind GetTextureKind() const { return textureKind_; }
    uint32_t GetCreationBits() const { return creationBits_; }
    uint32_t GetWidth() const { return width_; }
    uint32_t GetHeight() const { return height_; }
    uint32_t GetDepth() const { return depth_; }
    RenderFormat GetFormat() const { return format_; }
    uint32_t GetUsageClass() const { return usageClass_; }
    uint32_t GetLevelCount() const { return levelCount_; }
    bool IsLocked() const { return locked_; }
    // Setters keep their ranges: kind below 4, sides above 0, format 1 to 31, usage class below 5.
    void SetTextureKind(TextureKind kind);
    void SetWidth(uint32_t width);
    void SetHeight(uint32_t height);
    void SetDepth(uint32_t depth);
    void SetFormat(RenderFormat format);
    void SetUsageClass(uint32_t usage);
    void SetLevelCount(uint32_t levels);

  private:
    void ClearFields();

    TextureKind textureKind_ = TextureKind::kTexture2D;
    uint32_t dataSize_ = 0;
    uint32_t creationBits_ = 0;
    uint32_t width_ = 0, height_ = 0, depth_ = 0;
    RenderFormat format_ = RenderFormat::kUnknown;
    uint32_t usageClass_ = 0;
    uint32_t levelCount_ = 0;
    bool locked_ = false;
};
