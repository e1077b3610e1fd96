// Texture helpers above the device: textures from DDS images in memory, mip filtering, image
// copies between surfaces, saving to picture files, and reading pixels back.
#include "host/debuglog.h"
#include "host/gfx/dds.h"
#include "host/gfx/device_impl.h"
#include "host/gfx/imagefile.h"
#include "host/gfx/texels.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace host::gfx {

namespace {

// Reads one image of a texture as ARGB (the texture's CPU copy, brought up to date first).
bool ReadImage(BaseTexture* t, uint32_t face, uint32_t level, std::vector<uint32_t>* argb) {
    LockedRect lr;
    // The lock brings the level's own byte copy up to date; the pixels are then taken from that
    // Level, not from `lr`, which is only there because the call needs it.
    if (t->LockFace(face, level, &lr, nullptr, kLockReadOnly) != kOk) return false;
    const BaseTexture::Level& l = t->At(face, level);
    // (Every texel is written when the decode succeeds; a failed read's values are not used.)
    argb->resize(size_t(l.width) * l.height * l.depth);
    // The slices of a volume lie one after another, so they are decoded as one tall image: 8 x 8 x
    // 4 is read as 8 wide and 32 rows high. Flat textures have depth 1 and are unaffected.
    bool ok = DecodeImage(t->GetFormat(), l.bytes.data(), l.pitch, l.width, l.height * l.depth, argb->data());
    // Unlocking comes before the result is returned, so a failed decode does not leave the level
    // locked.
    t->UnlockFace(face, level);
    return ok;
}

// Writes ARGB texels into one image in the texture's own format and uploads it.
bool WriteImage(BaseTexture* t, uint32_t face, uint32_t level, const uint32_t* argb) {
    LockedRect lr;
    // Discard fits here because the encode replaces the whole level; nothing of the old contents
    // is read. The upload happens through the lock and unlock pair, so the bytes must be written
    // between the two.
    if (t->LockFace(face, level, &lr, nullptr, kLockDiscard) != kOk) return false;
    BaseTexture::Level& l = t->At(face, level);
    bool ok = EncodeImage(t->GetFormat(), argb, l.width, l.height * l.depth, l.bytes.data(), l.pitch);
    t->UnlockFace(face, level);
    return ok;
}

// Copies raw bytes into one image and uploads it.
bool WriteRaw(BaseTexture* t, uint32_t face, uint32_t level, const uint8_t* bytes, size_t size) {
    LockedRect lr;
    if (t->LockFace(face, level, &lr, nullptr, kLockDiscard) != kOk) return false;
    BaseTexture::Level& l = t->At(face, level);
    // The bytes go over as one run with no regard to rows, so the source must use the same format
    // and row pitch as the level. Extra source bytes are dropped, and a short source leaves the
    // end of the level unwritten.
    std::memcpy(l.bytes.data(), bytes, std::min(size, l.bytes.size()));
    t->UnlockFace(face, level);
    return true;
}

// Halves the ARGB image of a level into the next level's size (volume slices alike), in `next`.
void Halve(const std::vector<uint32_t>& src, uint32_t w, uint32_t h, uint32_t d,
           std::vector<uint32_t>* next) {
    // Odd sizes round down and no size falls below 1, so 5 x 1 becomes 2 x 1.
    uint32_t nw = std::max(1u, w / 2), nh = std::max(1u, h / 2), nd = std::max(1u, d / 2);
    // Only a depth of 1 halves to itself, so this is the path for flat textures and cube faces,
    // and the result can go straight into `next`.
    if (nd == d) {
        next->resize(size_t(nw) * nh * d);
        for (uint32_t z = 0; z < d; ++z)
            HalveImage(src.data() + size_t(z) * w * h, w, h, next->data() + size_t(z) * nw * nh);
        return;
    }
    // A real volume takes two passes: each slice is first halved in its own plane into `flat`,
    // then neighbouring slices are averaged. `flat` therefore still has all `d` slices, at the new
    // width and height.
    std::vector<uint32_t> flat(size_t(nw) * nh * d);
    for (uint32_t z = 0; z < d; ++z)
        HalveImage(src.data() + size_t(z) * w * h, w, h, flat.data() + size_t(z) * nw * nh);
    std::vector<uint32_t>& out = *next;
    out.resize(size_t(nw) * nh * nd);
    for (uint32_t z = 0; z < nd; ++z) {
        // Output slice z averages the input slices 2z and 2z + 1. With d = 5 there are two output
        // slices, made from 0 and 1 and from 2 and 3; slice 4 takes no part.
        const uint32_t* a = flat.data() + size_t(std::min(2 * z, d - 1)) * nw * nh;
        const uint32_t* b = flat.data() + size_t(std::min(2 * z + 1, d - 1)) * nw * nh;
        for (size_t i = 0; i < size_t(nw) * nh; ++i) {
            uint32_t c = 0;
            for (int k = 0; k < 4; ++k) {
                // Each 8-bit channel is summed on its own so that no carry reaches its neighbour.
                // Halves round up: 10 and 13 give (23 + 1) / 2 = 12, and 255 with 255 gives 511 /
                // 2 = 255, which still fits the byte.
                uint32_t s = ((a[i] >> (8 * k)) & 0xFF) + ((b[i] >> (8 * k)) & 0xFF);
                c |= ((s + 1) / 2) << (8 * k);
            }
            out[size_t(z) * nw * nh + i] = c;
        }
    }
}

// The image of one level of a texture being filtered, `texels` long: a texture whose texels change every
// frame has its levels made every frame, in images kept from call to call. Each is kept at exactly its
// size, so the memory checker still sees a write past its end.
std::vector<uint32_t>* LevelImage(uint32_t level, size_t texels) {
    // Each thread has its own set, so filtering on two threads does not share buffers. A returned
    // pointer stays valid while deeper levels are asked for, but a later call for the same level
    // on that thread reuses or replaces its contents. The memory is held until the thread ends.
    thread_local std::deque<std::vector<uint32_t>> images; // (a deque: growing it moves no image)
    if (images.size() <= level) images.resize(size_t(level) + 1);
    std::vector<uint32_t>& image = images[level];
    // When the size matches, the old texels are still in the image, so the caller has to overwrite
    // all of them. Any other size gets a fresh vector, since shrinking with resize would keep the
    // larger capacity.
    if (image.size() != texels || image.capacity() != texels) image = std::vector<uint32_t>(texels);
    return &image;
}

// Common path of the three loaders. Each level comes from one of three sources: file bytes copied
// as they are, file texels converted to the target format, or the previous level halved once the
// file has no more levels. `*out` is written only on success.
Result FromMemory(Device* device, TextureType type, const void* data, size_t size, uint32_t levels,
                  Format format, Pool pool, BaseTexture** out) {
    if (device == nullptr || data == nullptr || out == nullptr) return kErrInvalidCall;
    DdsImage img;
    std::string why;
    if (!ParseDds(static_cast<const uint8_t*>(data), size, &img, &why)) {
        host::OutputDebugFormat("gfx: picture not read: %s\n", why.c_str());
        return kErrInvalidCall;
    }
    // A cube needs images for six faces, which only a cube file has. The opposite is allowed: a
    // flat texture made from a cube file uses its first face.
    if (type == TextureType::kCube && img.type != TextureType::kCube) return kErrInvalidCall;
    uint32_t depth = type == TextureType::kVolume ? img.depth : 1;
    Format target = format == Format::kUnknown ? img.format : format;
    bool sameFormat = target == img.format;
    TexelLayout tl = GetTexelLayout(target);
    // Block formats can be decoded but not encoded here, so a compressed target is accepted only
    // when the file already has that format. Targets that are not colour formats, depth ones among
    // them, are refused.
    if (!tl.colour || (!sameFormat && tl.block)) return kErrInvalidCall;

    uint32_t full = FullChainLevels(img.width, img.height, depth);
    // Zero asks for the whole chain, and larger requests are cut to it. An 8 x 4 image has four
    // levels (8 x 4, 4 x 2, 2 x 1, 1 x 1), so both 0 and 10 give 4.
    uint32_t want = levels == 0 || levels > full ? full : levels;
    // Compressed images cannot be filtered here: they keep the levels the file has.
    if (tl.block) want = std::min(want, img.levels);

    BaseTexture* t = nullptr;
    Result r = CreateEmptyTexture(device, type, img.width, img.height, depth, want, 0, target, pool, &t);
    if (r != kOk) return r;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    uint32_t faces = type == TextureType::kCube ? 6 : 1;
    for (uint32_t face = 0; face < faces; ++face) {
        // Carries the texels of the level just handled to the next one, as the source for halving.
        // It is declared inside the face loop so that no face is filtered from another face's
        // texels.
        std::vector<uint32_t> argb;
        for (uint32_t level = 0; level < want; ++level) {
            const BaseTexture::Level& l = t->At(face, level);
            bool fromFile = level < img.levels;
            // File images are ordered by face, then by level. With 3 levels per face, level 1 of
            // face 2 is image 2 * 3 + 1 = 7.
            const DdsImage::Image* src = fromFile ? &img.images[size_t(face) * img.levels + level] : nullptr;
            bool ok;
            if (fromFile && sameFormat) {
                // A volume requested from a flat file takes the first slice only; sizes match otherwise.
                ok = WriteRaw(t, face, level, bytes + src->offset, std::min(src->size, l.Size()));
                // A raw copy leaves `argb` empty, so the last level found in the file is read back
                // when more levels must be made from it. With 2 levels in the file and 4 wanted,
                // this happens at level 1 only. Compressed targets never get here, as `want` was
                // cut to the file's levels.
                if (level + 1 < want && level + 1 >= img.levels) ok = ok && ReadImage(t, face, level, &argb);
            } else if (fromFile) {
                argb.assign(size_t(src->width) * src->height * src->depth, 0);
                ok = DecodeImage(img.format, bytes + src->offset, src->pitch, src->width,
                                 src->height * src->depth, argb.data());
                // The decode covers every slice of the file image, while the new level may have
                // just one. Cutting the array keeps the leading slices: an 8 x 8 x 4 image loaded
                // as a flat texture goes from 256 texels to the first 64.
                argb.resize(size_t(l.width) * l.height * l.depth);
                ok = ok && WriteImage(t, face, level, argb.data());
            } else {
                // `argb` holds the level above at this point, whichever branch produced it.
                // Halving goes on from these 8-bit values and not from the encoded texels, so
                // rounding to a narrow target format does not add up from level to level.
                const BaseTexture::Level& above = t->At(face, level - 1);
                std::vector<uint32_t> next;
                Halve(argb, above.width, above.height, above.depth, &next);
                argb.swap(next);
                ok = WriteImage(t, face, level, argb.data());
            }
            if (!ok) {
                // The texture belongs to this function until it is handed to the caller, so a
                // level that fails must release it here.
                t->Release();
                return kErrInvalidCall;
            }
        }
    }
    *out = t;
    return kOk;
}

} // namespace

Result CreateTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                     Format format, Pool pool, BaseTexture** out) {
    return FromMemory(device, TextureType::kTexture2D, data, size, levels, format, pool, out);
}

// Unlike the flat loader, this one fails when the file does not hold a cube.
Result CreateCubeTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                         Format format, Pool pool, BaseTexture** out) {
    return FromMemory(device, TextureType::kCube, data, size, levels, format, pool, out);
}

// The depth comes from the file, and made levels are halved in depth as well as in width and
// height.
Result CreateVolumeTextureFromFileInMemory(Device* device, const void* data, size_t size, uint32_t levels,
                                           Format format, Pool pool, BaseTexture** out) {
    return FromMemory(device, TextureType::kVolume, data, size, levels, format, pool, out);
}

Result CreateEmptyTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t depth,
                          uint32_t levels, uint32_t usage, Format format, Pool pool, BaseTexture** out) {
    if (device == nullptr) return kErrInvalidCall;
    switch (type) {
    // Cube faces are square, so `width` is the edge length and `height` and `depth` are ignored; a
    // flat texture ignores `depth`.
    case TextureType::kCube:
        return device->CreateCubeTexture(width, levels, usage, format, pool, out);
    case TextureType::kVolume:
        return device->CreateVolumeTexture(width, height, depth, levels, usage, format, pool, out);
    default:
        return device->CreateTexture(width, height, levels, usage, format, pool, out);
    }
}

// Rebuilds every level below the top one, face by face, from level 0. A format that cannot be
// decoded fails at the first read, before anything is written. A failure later on leaves the
// levels already written in place.
Result FilterTexture(BaseTexture* texture) {
    if (texture == nullptr) return kErrInvalidCall;
    if (GetTexelLayout(texture->GetFormat()).block) return kOk; // compressed levels stay as they are
    for (uint32_t face = 0; face < texture->Faces(); ++face) {
        const BaseTexture::Level& top = texture->At(face, 0);
        // The size asked for is the one ReadImage resizes to, so the kept buffer is filled without
        // a new allocation.
        std::vector<uint32_t>* argb = LevelImage(0, size_t(top.width) * top.height * top.depth);
        if (!ReadImage(texture, face, 0, argb)) return kErrInvalidCall;
        for (uint32_t level = 1; level < texture->GetLevelCount(); ++level) {
            const BaseTexture::Level& above = texture->At(face, level - 1);
            // The size must follow the same rounding as Halve, or its resize would change the kept
            // buffer. Source and target are the images of different levels, so Halve never writes
            // over what it is still reading.
            std::vector<uint32_t>* next =
                LevelImage(level, size_t(std::max(1u, above.width / 2)) * std::max(1u, above.height / 2) *
                                      std::max(1u, above.depth / 2));
            Halve(*argb, above.width, above.height, above.depth, next);
            argb = next;
            if (!WriteImage(texture, face, level, argb->data())) return kErrInvalidCall;
        }
    }
    return kOk;
}

namespace {

// Nearest-sample scaling; copies between equal sizes are exact.
std::vector<uint32_t> Scale(const std::vector<uint32_t>& src, uint32_t sw, uint32_t sh, uint32_t dw,
                            uint32_t dh) {
    if (sw == dw && sh == dh) return src;
    std::vector<uint32_t> out(size_t(dw) * dh);
    for (uint32_t y = 0; y < dh; ++y) {
        // Samples at the centre of each target row, in whole numbers: shrinking 4 rows to 2 takes
        // rows 1 and 3, and growing 2 to 4 takes 0, 0, 1, 1. As 2y + 1 is less than 2 * dh, the
        // result stays below `sh`. The 64-bit products keep large sizes from overflowing.
        uint32_t sy = static_cast<uint32_t>((uint64_t(y) * 2 + 1) * sh / (uint64_t(dh) * 2));
        for (uint32_t x = 0; x < dw; ++x) {
            uint32_t sx = static_cast<uint32_t>((uint64_t(x) * 2 + 1) * sw / (uint64_t(dw) * 2));
            out[size_t(y) * dw + x] = src[size_t(sy) * sw + sx];
        }
    }
    return out;
}

} // namespace

// Locking makes the surface readable by the CPU, and the rows are decoded with the pitch the lock
// reports, which may be wider than the pixels. `width` and `height` may be null; they are also
// filled in when the format cannot be decoded, so check the result first.
Result ReadSurfacePixels(Surface* surface, std::vector<uint32_t>* out, uint32_t* width, uint32_t* height) {
    if (surface == nullptr || out == nullptr) return kErrInvalidCall;
    SurfaceDesc desc = surface->GetDesc();
    LockedRect lr;
    if (surface->LockRect(&lr, nullptr, kLockReadOnly) != kOk) return kErrInvalidCall;
    out->assign(size_t(desc.width) * desc.height, 0);
    bool ok = DecodeImage(desc.format, static_cast<const uint8_t*>(lr.bits), uint32_t(lr.pitch), desc.width,
                          desc.height, out->data());
    surface->UnlockRect();
    if (width) *width = desc.width;
    if (height) *height = desc.height;
    return ok ? kOk : kErrInvalidCall;
}

Result LoadSurfaceFromSurface(Surface* destination, Surface* source) {
    if (destination == nullptr || source == nullptr) return kErrInvalidCall;
    SurfaceDesc dd = destination->GetDesc(), sd = source->GetDesc();
    bool dstDepth = GetTexelLayout(dd.format).depth, srcDepth = GetTexelLayout(sd.format).depth;
    if (dstDepth || srcDepth) {
        // Depth images only move between depth surfaces of one format, on the device.
        if (!dstDepth || !srcDepth || dd.format != sd.format) return kErrInvalidCall;
        // The device's answer is final for depth images. There is no CPU path to fall back on,
        // because DecodeImage refuses depth formats.
        return CopyDepthSurface(destination, source);
    }
    // Same format and size on one device: the device copies, and nothing is read back until the
    // destination is next locked.
    if (CopyColorSurface(destination, source) == kOk) return kOk;
    // Any other case goes through the CPU: decode the source to ARGB, scale it to the
    // destination's size, then encode it in the destination's format. This covers differing sizes
    // and formats, at the cost of reading the source back.
    std::vector<uint32_t> argb;
    uint32_t w = 0, h = 0;
    if (Result r = ReadSurfacePixels(source, &argb, &w, &h); r != kOk) return r;
    std::vector<uint32_t> scaled = Scale(argb, w, h, dd.width, dd.height);
    LockedRect lr;
    // Every destination pixel is about to be replaced, so the old contents need not be kept.
    if (destination->LockRect(&lr, nullptr, kLockDiscard) != kOk) return kErrInvalidCall;
    bool ok;
    if (GetTexelLayout(dd.format).block) {
        ok = false; // no block encoder: compressed destinations are refused
    } else {
        ok = EncodeImage(dd.format, scaled.data(), dd.width, dd.height, static_cast<uint8_t*>(lr.bits),
                         uint32_t(lr.pitch));
    }
    destination->UnlockRect();
    return ok ? kOk : kErrInvalidCall;
}

namespace {

Result SavePixels(const char* path, ImageFileFormat format, const std::vector<uint32_t>& argb, uint32_t w,
                  uint32_t h) {
    std::vector<uint8_t> bytes;
    switch (format) {
    case ImageFileFormat::kBmp:
    case ImageFileFormat::kDib:
        // Both kinds get the same bytes.
        EncodeBmp(argb.data(), w, h, &bytes);
        break;
    case ImageFileFormat::kTga:
        EncodeTga(argb.data(), w, h, &bytes);
        break;
    case ImageFileFormat::kPng:
        EncodePng(argb.data(), w, h, &bytes);
        break;
    case ImageFileFormat::kDds: {
        // WriteDds takes a list of images; here it is a single level with tightly packed rows of w
        // * 4 bytes.
        std::vector<std::vector<uint8_t>> images(1, std::vector<uint8_t>(size_t(w) * h * 4));
        EncodeImage(Format::kA8R8G8B8, argb.data(), w, h, images[0].data(), w * 4);
        WriteDds(&bytes, Format::kA8R8G8B8, TextureType::kTexture2D, w, h, 1, 1, images);
        break;
    }
    default:
        return kErrInvalidCall;
    }
    // A file that cannot be written gives kFail, which callers can tell apart from the
    // kErrInvalidCall of a bad argument or format.
    return WriteWholeFile(path, bytes) ? kOk : kFail;
}

} // namespace

// The pixels pass through ARGB, so even a DDS saved from here is one level of A8R8G8B8, whatever
// the surface's format. SaveTextureToFile is the one that keeps formats and levels.
Result SaveSurfaceToFile(const char* path, ImageFileFormat format, Surface* surface) {
    if (path == nullptr || *path == '\0' || surface == nullptr) return kErrInvalidCall;
    std::vector<uint32_t> argb;
    uint32_t w = 0, h = 0;
    if (Result r = ReadSurfacePixels(surface, &argb, &w, &h); r != kOk) return r;
    return SavePixels(path, format, argb, w, h);
}

Result SaveTextureToFile(const char* path, ImageFileFormat format, BaseTexture* texture) {
    if (path == nullptr || *path == '\0' || texture == nullptr) return kErrInvalidCall;
    if (format == ImageFileFormat::kDds) {
        // DDS keeps the texture whole: its format, every level and face.
        std::vector<std::vector<uint8_t>> images;
        Format f = texture->GetFormat();
        // Formats in this list are stored byte for byte. Other colour formats are converted to
        // A8R8G8B8, which keeps no more than 8 bits per channel.
        bool own = GetTexelLayout(f).colour &&
                   (GetTexelLayout(f).block || f == Format::kA8R8G8B8 || f == Format::kX8R8G8B8 ||
                    f == Format::kR5G6B5 || f == Format::kA1R5G5B5 || f == Format::kX1R5G5B5 ||
                    f == Format::kA4R4G4B4 || f == Format::kA8 || f == Format::kL8 || f == Format::kA8L8 ||
                    f == Format::kR8G8B8 || f == Format::kA8B8G8R8);
        // Faces outside and levels inside is the order in which FromMemory looks images up, so
        // keep the two in step.
        for (uint32_t face = 0; face < texture->Faces(); ++face) {
            for (uint32_t level = 0; level < texture->GetLevelCount(); ++level) {
                const BaseTexture::Level& l = texture->At(face, level);
                if (own) {
                    LockedRect lr;
                    if (texture->LockFace(face, level, &lr, nullptr, kLockReadOnly) != kOk)
                        return kErrInvalidCall;
                    // The copy has to be made while the level is locked, since it is the lock that
                    // brings these bytes up to date.
                    images.push_back(l.bytes);
                    texture->UnlockFace(face, level);
                } else {
                    std::vector<uint32_t> argb;
                    // Depth formats also arrive here and stop at this read, so saving them fails
                    // before any file is written.
                    if (!ReadImage(texture, face, level, &argb)) return kErrInvalidCall;
                    std::vector<uint8_t> packed(argb.size() * 4);
                    EncodeImage(Format::kA8R8G8B8, argb.data(), l.width, l.height * l.depth, packed.data(),
                                l.width * 4);
                    images.push_back(std::move(packed));
                }
            }
        }
        const BaseTexture::Level& top = texture->At(0, 0);
        std::vector<uint8_t> bytes;
        if (!WriteDds(&bytes, own ? f : Format::kA8R8G8B8, texture->Type(), top.width, top.height, top.depth,
                      texture->GetLevelCount(), images)) {
            return kErrInvalidCall;
        }
        return WriteWholeFile(path, bytes) ? kOk : kFail;
    }
    // The picture formats hold one flat image. A volume is refused, while a cube saves only the
    // top level of its first face.
    if (texture->Type() == TextureType::kVolume) return kErrInvalidCall;
    std::vector<uint32_t> argb;
    if (!ReadImage(texture, 0, 0, &argb)) return kErrInvalidCall;
    const BaseTexture::Level& top = texture->At(0, 0);
    return SavePixels(path, format, argb, top.width, top.height);
}

// ---- Named constants ----

ConstantTable* GetShaderConstantTable(const Shader* shader) {
    // Builds the table from marker lines in the shader source, each giving a name, first register,
    // register count and optional kind. For example, "//!name World 4 3" describes a float
    // constant in registers 4 to 6. The result is newly allocated, or null when no usable line is
    // found.
    if (shader == nullptr) return nullptr;
    std::vector<ConstantDesc> entries;
    const std::string& s = shader->Source();
    size_t pos = 0;
    while (pos < s.size()) {
        size_t eol = s.find('\n', pos);
        std::string line = s.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        // The last line may lack a newline; moving to the end of the source then finishes the
        // loop.
        pos = eol == std::string::npos ? s.size() : eol + 1;
        if (line.rfind("//!name ", 0) != 0) continue;
        char name[128] = {}, kind[16] = {};
        unsigned reg = 0, count = 0;
        // The 8 skips the marker and its space. The widths 127 and 15 leave room for the closing
        // zero in each buffer, so longer words are cut short.
        int n = std::sscanf(line.c_str() + 8, "%127s %u %u %15s", name, &reg, &count, kind);
        // The kind may be missing, so three fields are enough. Malformed lines and constants of no
        // registers are skipped without failing the rest.
        if (n < 3 || count == 0) continue;
        ConstantDesc d;
        d.name = name;
        d.registerIndex = reg;
        d.registerCount = count;
        // A missing kind counts as float, and so does any word not compared below.
        std::string k = n == 4 ? kind : "float";
        d.registerSet = k == "bool"      ? RegisterSet::kBool
                        : k == "int"     ? RegisterSet::kInt4
                        : k == "sampler" ? RegisterSet::kSampler
                                         : RegisterSet::kFloat4;
        entries.push_back(std::move(d));
    }
    if (entries.empty()) return nullptr;
    return new ConstantTable(shader->IsPixel(), std::move(entries));
}

ConstantHandle ConstantTable::GetConstantByName(const char* name) const {
    if (name == nullptr) return 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Handles are the index plus one, which leaves 0 free to mean "not found". If a name
        // occurs twice, the first entry wins.
        if (entries_[i].name == name) return i + 1;
    }
    return 0;
}

Result ConstantTable::GetConstantDesc(ConstantHandle handle, ConstantDesc* out) const {
    if (handle == 0 || handle > entries_.size() || out == nullptr) return kErrInvalidCall;
    *out = entries_[handle - 1];
    return kOk;
}

// All the setters end here, and the constant's register set decides how the floats are converted.
// `v` is not checked, so it must point to at least four floats for each register written.
Result ConstantTable::SetFloats(Device* device, ConstantHandle handle, const float* v, uint32_t registers) {
    if (device == nullptr || handle == 0 || handle > entries_.size()) return kErrInvalidCall;
    const ConstantDesc& d = entries_[handle - 1];
    // Never writes past the constant's own registers: a 4-register matrix set on a 3-register
    // constant sends only its first 12 floats.
    uint32_t n = std::min(registers, d.registerCount);
    if (d.registerSet == RegisterSet::kFloat4) {
        return pixel_ ? device->SetPixelShaderConstantF(d.registerIndex, v, n)
                      : device->SetVertexShaderConstantF(d.registerIndex, v, n);
    }
    if (d.registerSet == RegisterSet::kInt4) {
        // Room for four registers of four integers; both the loop and the count passed on stop
        // there. The conversion cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
        int32_t ints[16];
        for (uint32_t i = 0; i < 4 * n && i < 16; ++i)
            ints[i] = static_cast<int32_t>(v[i]);
        return pixel_ ? device->SetPixelShaderConstantI(d.registerIndex, ints, std::min(n, 4u))
                      : device->SetVertexShaderConstantI(d.registerIndex, ints, std::min(n, 4u));
    }
    if (d.registerSet == RegisterSet::kBool) {
        // Only the first float counts, and one register is set however many the constant has.
        int32_t b = v[0] != 0.0f;
        return pixel_ ? device->SetPixelShaderConstantB(d.registerIndex, &b, 1)
                      : device->SetVertexShaderConstantB(d.registerIndex, &b, 1);
    }
    // Samplers end up here, as they have no value to set.
    return kErrInvalidCall;
}

Result ConstantTable::SetMatrix(Device* device, ConstantHandle handle, const float* m16) {
    // The 16 floats are passed on in the order given, four per register, without transposing.
    return m16 ? SetFloats(device, handle, m16, 4) : kErrInvalidCall;
}

Result ConstantTable::SetVector(Device* device, ConstantHandle handle, const float* v4) {
    return v4 ? SetFloats(device, handle, v4, 1) : kErrInvalidCall;
}

Result ConstantTable::SetFloat(Device* device, ConstantHandle handle, float value) {
    // A register has four components, so the value goes into the first and the other three are set
    // to zero.
    float v[4] = {value, 0, 0, 0};
    return SetFloats(device, handle, v, 1);
}

Result ConstantTable::SetInt(Device* device, ConstantHandle handle, int32_t value) {
    // Passing the value as a float lets SetFloats choose by the declared kind: an integer constant
    // gets it converted back, a float constant gets it as it is, and a bool constant gets whether
    // it is nonzero.
    float v[4] = {static_cast<float>(value), 0, 0, 0};
    return SetFloats(device, handle, v, 1);
}

Result ConstantTable::SetBool(Device* device, ConstantHandle handle, bool value) {
    float v[4] = {value ? 1.0f : 0.0f, 0, 0, 0};
    return SetFloats(device, handle, v, 1);
}

} // namespace host::gfx
