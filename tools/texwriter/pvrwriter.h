// Writer of the console texture files the game reads: PVR images, PVM archives and PVP palettes, with
// the texel layouts they use (twiddled squares, VQ squares with a codebook of 2x2 blocks, 4-bit indices
// two to a byte, twiddled mip chains stored smallest level first). Pictures come in as rows of 32-bit
// ARGB colours. Header-only, so the content generator and the tests share it.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace pvrwrite {

// Console pixel formats and data formats used here.
inline constexpr uint8_t kArgb1555 = 0, kRgb565 = 1, kArgb4444 = 2;
inline constexpr uint8_t kTwiddled = 0x01, kTwiddledMip = 0x02, kVq = 0x03, kPal4 = 0x05, kRectangle = 0x09,
                         kSmallVq = 0x10;
inline constexpr uint32_t kNoIndex = 0xFFFFFFFF;

using Bytes = std::vector<uint8_t>;

// A picture: width x height ARGB colours, top row first.
struct Picture {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> argb;
    uint32_t At(uint32_t x, uint32_t y) const { return argb[size_t(y) * width + x]; }
};

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline uint32_t Twiddle(uint32_t y, uint32_t x) {
    uint32_t i = 0;
    for (uint32_t k = 0; k < 16; ++k)
        i |= ((y >> k) & 1u) << (2 * k) | ((x >> k) & 1u) << (2 * k + 1);
    return i;
}

// One colour in a 16-bit console pixel format.
inline uint16_t Pack(uint32_t argb, uint8_t pixelFormat) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    switch (pixelFormat) {
    case kRgb565:
        return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    case kArgb4444:
        return uint16_t((a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    default:
        return uint16_t((a >= 128 ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    }
}

// The picture's 16-bit texels, twiddled (square pictures) or in rows.
inline Bytes Texels16(const Picture& p, uint8_t pixelFormat, bool twiddled) {
    Bytes out(size_t(p.width) * p.height * 2);
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x) {
            const size_t at = twiddled ? Twiddle(y, x) : size_t(y) * p.width + x;
            const uint16_t t = Pack(p.At(x, y), pixelFormat);
            std::memcpy(&out[at * 2], &t, 2);
        }
    return out;
}

// 4-bit indices (the low nibble of each colour's blue byte) twiddled two to a byte.
inline Bytes Nibbles(const Picture& p) {
    Bytes out(size_t(p.width) * p.height / 2 + 1);
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x) {
            const uint32_t t = Twiddle(y, x);
            const uint8_t v = uint8_t(p.At(x, y) & 15);
            out[t / 2] |= uint8_t((t & 1) != 0 ? v << 4 : v);
        }
    out.resize(size_t(p.width) * p.height / 2);
    return out;
}

// VQ: a codebook of the picture's distinct 2x2 blocks (at most `entries`; a picture with more blocks
// reuses the nearest entry) followed by one twiddled index per block. The codebook is padded to
// `entries` x 8 bytes.
inline Bytes Vq(const Picture& p, uint8_t pixelFormat, uint32_t entries) {
    const uint32_t half = p.width / 2;
    std::vector<uint64_t> book;
    std::map<uint64_t, uint8_t> known;
    Bytes indices(size_t(half) * half);
    auto distance = [](uint64_t a, uint64_t b) {
        uint64_t d = 0;
        for (int s = 0; s < 64; s += 16) {
            const int64_t x = int64_t((a >> s) & 0xFFFF) - int64_t((b >> s) & 0xFFFF);
            d += uint64_t(x * x);
        }
        return d;
    };
    for (uint32_t r = 0; r < half; ++r)
        for (uint32_t c = 0; c < half; ++c) {
            const uint64_t block = uint64_t(Pack(p.At(2 * c, 2 * r), pixelFormat)) |
                                   uint64_t(Pack(p.At(2 * c, 2 * r + 1), pixelFormat)) << 16 |
                                   uint64_t(Pack(p.At(2 * c + 1, 2 * r), pixelFormat)) << 32 |
                                   uint64_t(Pack(p.At(2 * c + 1, 2 * r + 1), pixelFormat)) << 48;
            uint8_t index;
            if (auto it = known.find(block); it != known.end()) {
                index = it->second;
            } else if (book.size() < entries) {
                index = uint8_t(book.size());
                book.push_back(block);
                known[block] = index;
            } else {
                index = 0;
                for (size_t i = 1; i < book.size(); ++i)
                    if (distance(book[i], block) < distance(book[index], block)) index = uint8_t(i);
            }
            indices[Twiddle(r, c)] = index;
        }
    Bytes out(size_t(entries) * 8, 0);
    for (size_t i = 0; i < book.size(); ++i)
        for (int k = 0; k < 8; ++k)
            out[i * 8 + k] = uint8_t(book[i] >> (8 * k));
    out.insert(out.end(), indices.begin(), indices.end());
    return out;
}

// A twiddled 16-bit mip chain of a square power-of-two picture: 2 header bytes, then the levels from
// 1x1 up to the picture (each smaller level a box-filtered copy of the next).
inline Bytes MipChain(const Picture& p, uint8_t pixelFormat) {
    std::vector<Picture> levels{p};
    while (levels.back().width > 1) {
        const Picture& big = levels.back();
        Picture small;
        small.width = small.height = big.width / 2;
        small.argb.resize(size_t(small.width) * small.width);
        for (uint32_t y = 0; y < small.width; ++y)
            for (uint32_t x = 0; x < small.width; ++x) {
                uint32_t sum[4] = {};
                for (uint32_t k = 0; k < 4; ++k) {
                    const uint32_t c = big.At(2 * x + (k & 1), 2 * y + (k >> 1));
                    for (int s = 0; s < 4; ++s)
                        sum[s] += (c >> (8 * s)) & 255;
                }
                small.argb[size_t(y) * small.width + x] =
                    sum[0] / 4 | (sum[1] / 4) << 8 | (sum[2] / 4) << 16 | (sum[3] / 4) << 24;
            }
        levels.push_back(small);
    }
    Bytes out(2, 0);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        const Bytes t = Texels16(*it, pixelFormat, true);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

inline void Chunk(Bytes& out, const char tag[4], const Bytes& payload) {
    out.reserve(out.size() + 8 + payload.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
    Put32(out, uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

// The "PVRT" chunk of a texture.
inline Bytes PvrtChunk(uint8_t pixelFormat, uint8_t dataFormat, uint32_t width, uint32_t height,
                       const Bytes& texels) {
    Bytes payload{pixelFormat, dataFormat, 0, 0};
    Put16(payload, width);
    Put16(payload, height);
    payload.insert(payload.end(), texels.begin(), texels.end());
    Bytes out;
    Chunk(out, "PVRT", payload);
    return out;
}

// A ".pvr" image: a "GBIX" chunk (unless kNoIndex) and the "PVRT" chunk.
inline Bytes Pvr(uint32_t globalIndex, const Bytes& pvrt) {
    Bytes out;
    if (globalIndex != kNoIndex) {
        Bytes index;
        Put32(index, globalIndex);
        Put32(index, 0);
        Chunk(out, "GBIX", index);
    }
    out.insert(out.end(), pvrt.begin(), pvrt.end());
    return out;
}

struct ArchiveTexture {
    std::string name;
    uint32_t globalIndex;
    Bytes pvrt; // the texture's "PVRT" chunk
};

// A ".pvm" archive: header flags 0x0F (names, formats, sizes, global indices) and the textures in order.
// `count` (when not 0) overrides the header's texture count (its entries are written for every counted
// texture).
inline Bytes Pvm(const std::vector<ArchiveTexture>& textures, uint32_t count = 0) {
    Bytes header;
    const uint32_t entries = count != 0 ? count : uint32_t(textures.size());
    Put16(header, 0x0F);
    Put16(header, entries);
    const ArchiveTexture none{"", kNoIndex, {}};
    for (size_t i = 0; i < entries; ++i) {
        const ArchiveTexture& t = i < textures.size() ? textures[i] : none;
        Put16(header, uint32_t(i));
        char name[28] = {};
        std::strncpy(name, t.name.c_str(), sizeof name - 1);
        header.insert(header.end(), name, name + 28);
        header.push_back(t.pvrt.size() > 9 ? t.pvrt[8] : 0);
        header.push_back(t.pvrt.size() > 9 ? t.pvrt[9] : 0);
        Put16(header, 0);
        Put32(header, t.globalIndex);
    }
    Bytes out;
    Chunk(out, "PVMH", header);
    for (const ArchiveTexture& t : textures)
        out.insert(out.end(), t.pvrt.begin(), t.pvrt.end());
    return out;
}

// A ".pvp" palette of 16-bit colours (format 0-2) or ARGB words (format 6).
inline Bytes Pvp(uint16_t format, const std::vector<uint32_t>& colours) {
    Bytes out{'P', 'V', 'P', 'L'};
    const bool wide = (format & 6) == 6;
    Put32(out, uint32_t(8 + colours.size() * (wide ? 4 : 2)));
    Put16(out, format);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, uint32_t(colours.size()));
    for (uint32_t c : colours) {
        if (wide)
            Put32(out, c);
        else
            Put16(out, Pack(c, uint8_t(format)));
    }
    return out;
}

} // namespace pvrwrite
