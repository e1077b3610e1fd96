#include "host/gfx/dds.h"

#include "host/gfx/texels.h"

#include <algorithm>

namespace host::gfx {

namespace {

constexpr uint32_t kMagic = 0x20534444; // "DDS "
constexpr size_t kHeaderSize = 128;     // magic + 124-byte header
constexpr uint32_t kMaxSide = 16384;
constexpr uint32_t kMaxDepth = 2048;

// Header flags and capability bits.
constexpr uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4, kFlagPitch = 0x8,
                   kFlagPixelFormat = 0x1000, kFlagMipCount = 0x20000, kFlagLinearSize = 0x80000,
                   kFlagDepth = 0x800000;
constexpr uint32_t kPfAlphaPixels = 0x1, kPfAlpha = 0x2, kPfFourCC = 0x4, kPfRgb = 0x40,
                   kPfLuminance = 0x20000;
constexpr uint32_t kCapsComplex = 0x8, kCapsTexture = 0x1000, kCapsMipmap = 0x400000;
constexpr uint32_t kCaps2Cube = 0x200, kCaps2AllFaces = 0xFC00, kCaps2Volume = 0x200000;

uint32_t Read32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}

struct MaskFormat {
    Format format;
    uint32_t flags; // kPfRgb, kPfLuminance or kPfAlpha (with kPfAlphaPixels where alpha is present)
    uint32_t bits, r, g, b, a;
};
constexpr MaskFormat kMaskFormats[] = {
    {Format::kA8R8G8B8, kPfRgb | kPfAlphaPixels, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {Format::kX8R8G8B8, kPfRgb, 32, 0xFF0000, 0xFF00, 0xFF, 0},
    {Format::kA8B8G8R8, kPfRgb | kPfAlphaPixels, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
    {Format::kA2R10G10B10, kPfRgb | kPfAlphaPixels, 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000},
    {Format::kA2B10G10R10, kPfRgb | kPfAlphaPixels, 32, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000},
    {Format::kR8G8B8, kPfRgb, 24, 0xFF0000, 0xFF00, 0xFF, 0},
    {Format::kR5G6B5, kPfRgb, 16, 0xF800, 0x7E0, 0x1F, 0},
    {Format::kA1R5G5B5, kPfRgb | kPfAlphaPixels, 16, 0x7C00, 0x3E0, 0x1F, 0x8000},
    {Format::kX1R5G5B5, kPfRgb, 16, 0x7C00, 0x3E0, 0x1F, 0},
    {Format::kA4R4G4B4, kPfRgb | kPfAlphaPixels, 16, 0xF00, 0xF0, 0xF, 0xF000},
    {Format::kA8L8, kPfLuminance | kPfAlphaPixels, 16, 0xFF, 0, 0, 0xFF00},
    {Format::kL8, kPfLuminance, 8, 0xFF, 0, 0, 0},
    {Format::kA8, kPfAlpha, 8, 0, 0, 0, 0xFF},
};

Format FormatFromPixelFormat(const uint8_t* pf) {
    uint32_t flags = Read32(pf + 4);
    if (flags & kPfFourCC) {
        switch (Read32(pf + 8)) {
        case FourCC('D', 'X', 'T', '1'):
            return Format::kDXT1;
        case FourCC('D', 'X', 'T', '2'):
            return Format::kDXT2;
        case FourCC('D', 'X', 'T', '3'):
            return Format::kDXT3;
        case FourCC('D', 'X', 'T', '4'):
            return Format::kDXT4;
        case FourCC('D', 'X', 'T', '5'):
            return Format::kDXT5;
        default:
            return Format::kUnknown;
        }
    }
    uint32_t bits = Read32(pf + 12), r = Read32(pf + 16), g = Read32(pf + 20), b = Read32(pf + 24),
             a = Read32(pf + 28);
    uint32_t kind = flags & (kPfRgb | kPfLuminance | kPfAlpha);
    bool hasAlpha = (flags & kPfAlphaPixels) != 0 || kind == kPfAlpha;
    for (const MaskFormat& m : kMaskFormats) {
        if ((m.flags & (kPfRgb | kPfLuminance | kPfAlpha)) != kind || m.bits != bits) continue;
        if (kind != kPfAlpha && (m.r != r || m.g != g || m.b != b)) continue;
        if (m.a != 0 && (!hasAlpha || m.a != a)) continue;
        if (m.a == 0 && hasAlpha && a != 0) continue;
        return m.format;
    }
    return Format::kUnknown;
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

bool ParseDds(const uint8_t* data, size_t size, DdsImage* out, std::string* error) {
    if (data == nullptr || size < kHeaderSize) return Fail(error, "shorter than a DDS header");
    if (Read32(data) != kMagic) return Fail(error, "no DDS signature");
    const uint8_t* h = data + 4;
    if (Read32(h) != 124 || Read32(h + 72) != 32) return Fail(error, "bad header size");
    uint32_t flags = Read32(h + 4);
    uint32_t height = Read32(h + 8), width = Read32(h + 12);
    uint32_t depth = Read32(h + 20), mips = Read32(h + 24);
    uint32_t caps2 = Read32(h + 108);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return Fail(error, "bad image size");

    DdsImage img;
    img.format = FormatFromPixelFormat(h + 72);
    if (img.format == Format::kUnknown) return Fail(error, "pixel format not supported");
    img.width = width;
    img.height = height;
    if (caps2 & kCaps2Cube) {
        if ((caps2 & kCaps2AllFaces) != kCaps2AllFaces) return Fail(error, "cube map without all six faces");
        if (width != height) return Fail(error, "cube map faces are not square");
        img.type = TextureType::kCube;
        img.faces = 6;
    } else if ((caps2 & kCaps2Volume) && (flags & kFlagDepth) && depth > 1) {
        if (depth > kMaxDepth) return Fail(error, "bad volume depth");
        img.type = TextureType::kVolume;
        img.depth = depth;
    }
    uint32_t full = FullChainLevels(width, height, img.depth);
    img.levels = (flags & kFlagMipCount) && mips > 0 ? std::min(mips, full) : 1;

    size_t offset = kHeaderSize;
    for (uint32_t face = 0; face < img.faces; ++face) {
        uint32_t w = width, hgt = height, d = img.depth;
        for (uint32_t level = 0; level < img.levels; ++level) {
            uint64_t bytes = ImageSize(img.format, w, hgt, d);
            if (bytes > size - offset) return Fail(error, "image data is cut short");
            img.images.push_back({offset, static_cast<size_t>(bytes), w, hgt, d, RowPitch(img.format, w)});
            offset += static_cast<size_t>(bytes);
            w = std::max(1u, w / 2);
            hgt = std::max(1u, hgt / 2);
            d = std::max(1u, d / 2);
        }
    }
    *out = std::move(img);
    return true;
}

bool WriteDds(std::vector<uint8_t>* out, Format format, TextureType type, uint32_t width, uint32_t height,
              uint32_t depth, uint32_t levels, const std::vector<std::vector<uint8_t>>& images) {
    uint32_t fourcc = 0;
    const MaskFormat* mask = nullptr;
    switch (format) {
    case Format::kDXT1:
        fourcc = FourCC('D', 'X', 'T', '1');
        break;
    case Format::kDXT2:
        fourcc = FourCC('D', 'X', 'T', '2');
        break;
    case Format::kDXT3:
        fourcc = FourCC('D', 'X', 'T', '3');
        break;
    case Format::kDXT4:
        fourcc = FourCC('D', 'X', 'T', '4');
        break;
    case Format::kDXT5:
        fourcc = FourCC('D', 'X', 'T', '5');
        break;
    default:
        for (const MaskFormat& m : kMaskFormats) {
            if (m.format == format) mask = &m;
        }
        if (mask == nullptr) return false;
    }
    uint32_t faces = type == TextureType::kCube ? 6 : 1;
    if (images.size() != size_t(faces) * levels || levels == 0) return false;

    std::vector<uint8_t>& v = *out;
    v.clear();
    Put32(v, kMagic);
    uint32_t flags = kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat;
    flags |= fourcc ? kFlagLinearSize : kFlagPitch;
    if (levels > 1) flags |= kFlagMipCount;
    if (type == TextureType::kVolume) flags |= kFlagDepth;
    Put32(v, 124);
    Put32(v, flags);
    Put32(v, height);
    Put32(v, width);
    Put32(v, fourcc ? static_cast<uint32_t>(images[0].size()) : RowPitch(format, width));
    Put32(v, type == TextureType::kVolume ? depth : 0);
    Put32(v, levels);
    for (int i = 0; i < 11; ++i)
        Put32(v, 0);
    // Pixel format.
    Put32(v, 32);
    if (fourcc) {
        Put32(v, kPfFourCC);
        Put32(v, fourcc);
        for (int i = 0; i < 5; ++i)
            Put32(v, 0);
    } else {
        Put32(v, mask->flags);
        Put32(v, 0);
        Put32(v, mask->bits);
        Put32(v, mask->r);
        Put32(v, mask->g);
        Put32(v, mask->b);
        Put32(v, mask->a);
    }
    uint32_t caps = kCapsTexture;
    if (levels > 1) caps |= kCapsComplex | kCapsMipmap;
    if (type != TextureType::kTexture2D) caps |= kCapsComplex;
    uint32_t caps2 = type == TextureType::kCube     ? kCaps2Cube | kCaps2AllFaces
                     : type == TextureType::kVolume ? kCaps2Volume
                                                    : 0;
    Put32(v, caps);
    Put32(v, caps2);
    Put32(v, 0);
    Put32(v, 0);
    Put32(v, 0);
    for (const auto& image : images)
        v.insert(v.end(), image.begin(), image.end());
    return true;
}

} // namespace host::gfx
