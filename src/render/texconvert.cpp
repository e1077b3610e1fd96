/*
 * Rearranges packed console texels into plain rows. The public converters first check that the
 * source covers every byte they will read, and only then write, so a refusal leaves the
 * destination untouched. Single squares and mip levels share the same inner loops, Untwiddle and
 * DecodeBlocks, which check nothing themselves. The destination's size is not passed in, so the
 * caller must provide room for the whole result.
 */
#include "render/texconvert.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kMipLevels = 11; // stored sides 1 to 1024
constexpr uint32_t kVqEntryBytes = 8;
constexpr double kPi = 3.14159265358979323846;

// Bytes the twiddled square of side w needs at `bytes` per texel: one past its largest index.
uint64_t TwiddledBytes(uint32_t w, uint32_t bytes) {
    // The bottom-right corner has the largest index. Side 4 gives 15 + 1 = 16 texels, but side 3
    // gives 12 + 1 = 13 rather than 9, because its indices have gaps.
    return (static_cast<uint64_t>(TwiddleIndex(w - 1, w - 1)) + 1) * bytes;
}

bool Fits(TexelSource src, uint64_t offset, uint64_t need) {
    // Testing the offset first keeps the subtraction from wrapping, and no sum can overflow. With
    // size 10 and offset 8, a need of 3 fails against the 2 bytes left.
    return src.data != nullptr && offset <= src.size && need <= src.size - offset;
}

void Untwiddle(uint8_t* dst, const uint8_t* src, uint32_t w, uint32_t bytes) {
    for (uint32_t y = 0; y < w; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            std::memcpy(dst, src + static_cast<size_t>(TwiddleIndex(y, x)) * bytes, bytes);
            dst += bytes;
        }
    }
}

// Every index byte of a VQ level must name an entry inside the codebook.
bool IndicesInCodebook(const uint8_t* indices, uint64_t count, uint32_t codebookBytes) {
    // With a 128-byte codebook, index 15 ends exactly at 128 and passes, while 16 would end at 136
    // and is refused.
    for (uint64_t i = 0; i < count; ++i)
        if ((static_cast<uint32_t>(indices[i]) + 1) * kVqEntryBytes > codebookBytes) return false;
    return true;
}

// Blocks of a VQ square of side w (w even), indices twiddled over the half-size square.
void DecodeBlocks(uint8_t* dst, const uint8_t* codebook, const uint8_t* indices, uint32_t w) {
    const uint32_t half = w / 2;
    const size_t pitch = static_cast<size_t>(w) * 2;
    for (uint32_t r = 0; r < half; ++r) {
        for (uint32_t c = 0; c < half; ++c) {
            const uint8_t* entry =
                codebook + static_cast<size_t>(indices[TwiddleIndex(r, c)]) * kVqEntryBytes;
            // Each entry fills a 2x2 block, stored column by column. For w = 4, block r = 1, c = 0
            // starts at byte 16, two rows of 8 bytes down.
            uint8_t* top = dst + static_cast<size_t>(2 * r) * pitch + static_cast<size_t>(2 * c) * 2;
            std::memcpy(top, entry, 2);             // top left
            std::memcpy(top + pitch, entry + 2, 2); // bottom left
            std::memcpy(top + 2, entry + 4, 2);     // top right
            std::memcpy(top + pitch + 2, entry + 6, 2);
        }
    }
}

} // namespace

uint32_t TwiddleIndex(uint32_t y, uint32_t x) {
    // Row 3, column 1 gives bits 0 and 2 from the row and bit 1 from the column, so 7. Only the
    // low 16 bits of each coordinate count, which just fills the 32-bit result.
    uint32_t index = 0;
    for (uint32_t k = 0; k < 16; ++k) {
        index |= ((y >> k) & 1u) << (2 * k);
        index |= ((x >> k) & 1u) << (2 * k + 1);
    }
    return index;
}

uint32_t MipSideOfLevel(uint32_t k) {
    return k < kMipLevels ? 1u << k : 0;
}

uint32_t SmallVqCodebookBytes(uint32_t side) {
    switch (side) {
    case 16:
        return 128;
    case 32:
        return 256;
    case 64:
        return 1024;
    default:
        return 0;
    }
}

// Chains have their own sizes: side 32 takes 512 bytes (64 entries) here, but 256 bytes as a
// single level.
uint32_t SmallVqMipCodebookBytes(uint32_t topSide) {
    switch (topSide) {
    case 16:
        return 128;
    case 32:
        return 512;
    default:
        return 0;
    }
}

bool UntwiddleSquare(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t bytes) {
    if (dst == nullptr || width == 0 || width != height || bytes == 0) return false;
    if (!Fits(src, 0, TwiddledBytes(width, bytes))) return false;
    Untwiddle(dst, src.data, width, bytes);
    return true;
}

bool UntwiddleMipLevel(uint8_t* dst, TexelSource src, uint32_t bytes, uint32_t k, uint32_t header) {
    if (dst == nullptr || bytes == 0 || k >= kMipLevels) return false;
    // Levels are stored smallest first. For k = 3, 2 bytes per texel and a 2-byte header, the
    // offset is 2 + 2 + 8 + 32 = 44, and 128 bytes are read from there.
    uint64_t offset = header;
    for (uint32_t j = 0; j < k; ++j) {
        const uint64_t side = MipSideOfLevel(j);
        const uint64_t level = side * side * bytes;
        offset += level > 0 ? level : 1;
    }
    const uint32_t side = MipSideOfLevel(k);
    if (!Fits(src, offset, static_cast<uint64_t>(side) * side * bytes)) return false;
    Untwiddle(dst, src.data + offset, side, bytes);
    return true;
}

bool DecodeVq(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t codebookBytes) {
    if (dst == nullptr || width < 2 || width != height || (width & 1) != 0) return false;
    const uint64_t indices = TwiddledBytes(width / 2, 1);
    if (!Fits(src, 0, codebookBytes) || !Fits(src, codebookBytes, indices)) return false;
    if (!IndicesInCodebook(src.data + codebookBytes, indices, codebookBytes)) return false;
    DecodeBlocks(dst, src.data, src.data + codebookBytes, width);
    return true;
}

bool DecodeVqMipLevel(uint8_t* dst, TexelSource src, uint32_t k, uint32_t codebookBytes) {
    if (dst == nullptr || k >= kMipLevels || !Fits(src, 0, codebookBytes)) return false;
    // One index byte covers four texels, except that the 1x1 level still takes a whole byte. With
    // a 2048-byte codebook, level 3 starts at 2048 + 1 + 1 + 4 = 2054 and has 16 indices.
    uint64_t offset = codebookBytes;
    for (uint32_t j = 0; j < k; ++j) {
        const uint64_t side = MipSideOfLevel(j);
        offset += j == 0 ? 1 : side * side / 4;
    }
    const uint32_t side = MipSideOfLevel(k);
    const uint64_t count = k == 0 ? 1 : static_cast<uint64_t>(side) * side / 4;
    if (!Fits(src, offset, count) || !IndicesInCodebook(src.data + offset, count, codebookBytes))
        return false;
    if (k == 0) {
        // The 1x1 level is the bottom-right texel of its entry.
        std::memcpy(dst, src.data + static_cast<size_t>(src.data[offset]) * kVqEntryBytes + 6, 2);
        return true;
    }
    DecodeBlocks(dst, src.data, src.data + offset, side);
    return true;
}

bool UntwiddleNibbles(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height) {
    if (dst == nullptr || width == 0 || width != height) return false;
    // Halving and adding 1 counts a half-used last byte: side 4 needs 15 / 2 + 1 = 8 bytes, side 1
    // needs one.
    if (!Fits(src, 0, TwiddleIndex(width - 1, width - 1) / 2 + 1)) return false;
    for (uint32_t y = 0; y < width; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t t = TwiddleIndex(y, x);
            const uint8_t pair = src.data[t / 2];
            *dst++ = static_cast<uint8_t>((t & 1u) != 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    return true;
}

bool CopyTexels(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t bytes) {
    const uint64_t n = static_cast<uint64_t>(width) * height * bytes;
    if (dst == nullptr || !Fits(src, 0, n)) return false;
    std::memcpy(dst, src.data, static_cast<size_t>(n));
    return true;
}

bool ConvertBumpMap(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height) {
    if (dst == nullptr || width == 0 || width != height) return false;
    if (!Fits(src, 0, TwiddledBytes(width, 2))) return false;
    for (uint32_t y = 0; y < width; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t high = src.data[static_cast<size_t>(TwiddleIndex(y, x)) * 2 + 1];
            const double degrees = high * 360.0 / 255.0;
            // The level is truncated, not rounded: byte 0 gives 7.5, stored as 7 (texel 0x7777),
            // and byte 191 gives just under 15, stored as 14.
            double level = (1.0 - std::sin(degrees * kPi / 180.0)) * 7.5;
            if (level < 0.0) level = 0.0;
            if (level > 15.0) level = 15.0;
            const uint32_t n = static_cast<uint32_t>(level);
            const uint16_t texel = static_cast<uint16_t>(n | n << 4 | n << 8 | n << 12);
            std::memcpy(dst, &texel, 2);
            dst += 2;
        }
    }
    return true;
}
