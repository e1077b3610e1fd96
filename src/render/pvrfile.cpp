/*
 * Walks chunk chains in memory and reports where the textures and palette colours lie, without
 * copying any texel. ParsePvr stops at the first texture chunk, while ParsePvm needs its header
 * first and then gathers one offset per texture chunk. Results point into the caller's image or
 * count from its start, so the image must outlive their use.
 */
#include "render/pvrfile.h"

#include <cstring>

namespace {

constexpr size_t kChunkHead = 8;
constexpr size_t kPvrtHead = 16; // chunk head, formats, size
constexpr size_t kPvpHead = 16;

// Builds the value byte by byte, so neither the alignment of the pointer nor the byte order of the
// host matters.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// The chunk after the one at `offset` (64-bit so a huge length cannot wrap).
uint64_t NextChunk(uint64_t offset, const uint8_t* head) {
    return offset + kChunkHead + U32(head + 4);
}

} // namespace

bool ParsePvr(const uint8_t* image, size_t size, uint32_t defaultIndex, PvrImage* out) {
    if (out == nullptr) return false;
    *out = PvrImage{};
    // Set before the image is tested, so a failed parse still leaves the default index in an
    // otherwise empty result.
    out->globalIndex = defaultIndex;
    if (image == nullptr) return false;
    uint32_t index = defaultIndex;
    for (uint64_t at = 0; at + kChunkHead <= size;) {
        const uint8_t* chunk = image + at;
        const uint32_t tag = U32(chunk);
        if (tag == kTagPvrt) {
            if (at + kPvrtHead > size) return false;
            const uint32_t length = U32(chunk + 4);
            out->globalIndex = index;
            out->pixelFormat = chunk[8];
            out->dataFormat = chunk[9];
            out->width = U16(chunk + 12);
            out->height = U16(chunk + 14);
            out->texels = chunk + kPvrtHead;
            // The length counts the 8 bytes of formats and size: 2056 means 2048 texel bytes. A
            // length under 8 gives 0 instead of wrapping. In a cut-off image texelBytes shrinks to
            // what is there, while byteSize keeps the declared figure.
            const uint64_t declared = length >= 8 ? length - 8u : 0;
            const uint64_t present = size - (at + kPvrtHead);
            out->texelBytes = static_cast<size_t>(declared < present ? declared : present);
            out->byteSize = static_cast<uint32_t>(declared);
            return true;
        }
        if (tag == kTagGbix && at + kChunkHead + 4 <= size) index = U32(chunk + 8);
        at = NextChunk(at, chunk);
    }
    return false;
}

PvmStatus ParsePvm(const uint8_t* image, size_t size, uint32_t capacity, PvmLayout* out) {
    *out = PvmLayout{};
    if (image == nullptr) return PvmStatus::kIncomplete;
    bool header = false;
    uint16_t flags = 0;
    uint64_t entries = 0; // offset of the header's first entry
    uint32_t entrySize = 0;
    for (uint64_t at = 0; at + kChunkHead <= size;) {
        const uint8_t* chunk = image + at;
        const uint32_t tag = U32(chunk);
        const uint64_t next = NextChunk(at, chunk);
        if (tag == kTagPvmh && !header) {
            if (at + 12 > size || next > size || U32(chunk + 4) < 4) return PvmStatus::kNoHeader;
            flags = U16(chunk + 8);
            out->count = U16(chunk + 10);
            // Each entry is 2 bytes plus the fields its flags select: flags 9 give 2 + 28 + 4 = 34
            // bytes, so two entries take 68 bytes from offset 12 of the chunk.
            entrySize = 2 + ((flags & 1) != 0 ? 28 : 0) + ((flags & 2) != 0 ? 2 : 0) +
                        ((flags & 4) != 0 ? 2 : 0) + ((flags & 8) != 0 ? 4 : 0);
            entries = at + 12;
            // This check also covers the index reads below, which rely on all counted entries
            // lying inside the header chunk and the image.
            if (entries + static_cast<uint64_t>(out->count) * entrySize > next) return PvmStatus::kNoHeader;
            if (out->count > capacity) return PvmStatus::kTooMany;
            header = true;
            if (out->count == 0) return PvmStatus::kComplete;
        } else if (tag == kTagPvrt) {
            if (!header) return PvmStatus::kNoHeader;
            const uint32_t i = static_cast<uint32_t>(out->textures.size());
            uint32_t index = kNoGlobalIndex;
            // The index is the last 4 bytes of an entry. With 34-byte entries, texture 0 reads at
            // entries + 30. Entries pair with texture chunks purely by order.
            if ((flags & 8) != 0) index = U32(image + entries + static_cast<uint64_t>(i + 1) * entrySize - 4);
            out->textures.push_back({static_cast<size_t>(at), index});
            if (out->textures.size() == out->count) return PvmStatus::kComplete;
        }
        at = next;
    }
    return header ? PvmStatus::kIncomplete : PvmStatus::kNoHeader;
}

bool ParsePvp(const uint8_t* image, size_t size, PvpPalette* out) {
    if (image == nullptr || out == nullptr || size < kPvpHead) return false;
    PvpPalette p{};
    p.colorFormat = U16(image + 8);
    p.words[0] = U16(image + 10);
    p.words[1] = U16(image + 12);
    p.colorCount = U16(image + 14);
    p.entryBytes = (p.colorFormat & 6) == 6 ? 4 : 2;
    // The head was checked above, so the subtraction cannot wrap; 256 colours of 2 bytes need 512
    // bytes after it.
    if (static_cast<uint64_t>(p.colorCount) * p.entryBytes > size - kPvpHead) return false;
    p.colors = image + kPvpHead;
    *out = p;
    return true;
}
