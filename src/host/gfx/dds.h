// The DDS picture format: reading images held in memory and writing them. The reader checks every
// size and offset against the buffer and refuses what it cannot read whole.
#pragma once

#include "host/gfx/gfx.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host::gfx {

struct DdsImage {
    TextureType type = TextureType::kTexture2D;
    Format format = Format::kUnknown;
    uint32_t width = 0, height = 0, depth = 1;
    uint32_t levels = 1; // stored per face
    uint32_t faces = 1;  // 6 for cube maps
    struct Image {
        size_t offset; // into the parsed buffer
        size_t size;
        uint32_t width, height, depth;
        uint32_t pitch; // bytes per row (of blocks)
    };
    std::vector<Image> images; // face-major: images[face * levels + level]
};

// Parses a DDS file of `size` bytes. On failure returns false and says why in `error`.
// Accepted: the DXT1-5 codes and the RGB, luminance and alpha layouts of the uncompressed formats;
// 2D, cube (all six faces) and volume images with their mip levels.
bool ParseDds(const uint8_t* data, size_t size, DdsImage* out, std::string* error);

// Writes one DDS file: `images` holds faces * levels images, face-major, each tightly packed in
// `format`'s layout. False for formats DDS cannot name here (depth, float).
bool WriteDds(std::vector<uint8_t>* out, Format format, TextureType type, uint32_t width, uint32_t height,
              uint32_t depth, uint32_t levels, const std::vector<std::vector<uint8_t>>& images);

} // namespace host::gfx
