// Readers of the console texture files: PVR images (one texture), PVM archives (many), PVP palettes.
// All three are little-endian chains of chunks {four-character tag, u32 payload length, payload}. The
// readers only locate fields; every offset and length is checked against the image size, so nothing
// here reads past the bytes it is given. The texture store (render/texture.h) builds textures from them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr uint32_t kTagPvrt = 0x54525650; // "PVRT"
inline constexpr uint32_t kTagGbix = 0x58494247; // "GBIX"
inline constexpr uint32_t kTagPvmh = 0x484D5650; // "PVMH"

// Global index of a texture whose file stores none.
inline constexpr uint32_t kNoGlobalIndex = 0xFFFFFFFF;

// A texture as a PVR image describes it. Empty (width and height 0, no texels) when the image holds no
// texture chunk.
struct PvrImage {
    uint32_t globalIndex;
    uint8_t pixelFormat;
    uint8_t dataFormat;
    uint16_t width, height;
    const uint8_t* texels; // inside the image
    size_t texelBytes;     // what the image holds of the texel data
    uint32_t byteSize;     // the chunk's own count of texel bytes (length - 8)
};

// Reads the image: a "GBIX" before the first "PVRT" gives the global index (else `defaultIndex`); the
// "PVRT" chunk gives formats, size and texels. False (and an empty description) without a "PVRT"
// chunk of at least its 16-byte head.
bool ParsePvr(const uint8_t* image, size_t size, uint32_t defaultIndex, PvrImage* out);

// Where an archive keeps texture i: its PVR image (from its "PVRT" chunk to the image end) and the
// global index of its header entry.
struct PvmTexture {
    size_t offset;
    uint32_t globalIndex;
};

// What an archive holds, in file order, up to its header count.
struct PvmLayout {
    uint32_t count = 0;               // the header's texture count
    std::vector<PvmTexture> textures; // found before the image ended (at most count)
};

enum class PvmStatus {
    kComplete,   // every counted texture was found
    kIncomplete, // the chunks ran out first; `textures` holds those found
    kNoHeader,   // no "PVMH" before the first "PVRT", or a header whose entries overrun it
    kTooMany,    // the header counts more textures than `capacity`
};

// Lays the archive out. `capacity` is the largest count the caller can take.
PvmStatus ParsePvm(const uint8_t* image, size_t size, uint32_t capacity, PvmLayout* out);

// A palette file's header and colours.
struct PvpPalette {
    uint16_t colorFormat;
    uint16_t words[2];
    uint16_t colorCount;
    uint32_t entryBytes; // 4 when (format & 6) == 6, else 2
    const uint8_t* colors;
};

// False when the image is shorter than its 16-byte head and its colours.
bool ParsePvp(const uint8_t* image, size_t size, PvpPalette* out);
