// Texel layouts of the gfx formats and conversions between them and 0xAARRGGBB colours, done on the
// CPU: the compressed-texture fallback, format changes on load, mip filtering, copies and saving.
// Pure functions; the same input gives the same bytes on every machine.
#pragma once

#include "host/gfx/gfx.h"

#include <cstddef>
#include <cstdint>

namespace host::gfx {

// Memory layout of a format: bytes per texel, or per 4x4 block for the compressed ones.
struct TexelLayout {
    uint32_t bytes; // per texel, or per block when `block` is set; 0 for formats without texels
    bool block;     // DXT1-5: 4x4 blocks
    bool depth;     // depth-stencil formats
    bool colour;    // convertible to and from 0xAARRGGBB by this module
};
TexelLayout GetTexelLayout(Format format);

// Bytes of one row (of blocks) and the number of rows (of blocks) of a w x h image; 0 for no texels.
uint32_t RowPitch(Format format, uint32_t width);
uint32_t RowCount(Format format, uint32_t height);
// Size of a w x h x d image in bytes (64-bit so that callers can check against limits).
uint64_t ImageSize(Format format, uint32_t width, uint32_t height, uint32_t depth);
// Number of levels of the whole chain down to 1 x 1 x 1.
uint32_t FullChainLevels(uint32_t width, uint32_t height, uint32_t depth);

// Decodes a w x h image (rows `pitch` bytes apart) to 0xAARRGGBB values, rows top first.
// False for formats that are not colour formats.
bool DecodeImage(Format format, const uint8_t* src, uint32_t pitch, uint32_t width, uint32_t height,
                 uint32_t* argb);
// Encodes 0xAARRGGBB values into a w x h image of an uncompressed colour format. False for the
// compressed and depth formats.
bool EncodeImage(Format format, const uint32_t* argb, uint32_t width, uint32_t height, uint8_t* dst,
                 uint32_t pitch);

// One 4x4 block of DXT1 (8 bytes) or DXT3/DXT5 (16 bytes) to 16 ARGB values, row by row.
void DecodeBlockDxt1(const uint8_t* block, uint32_t* out);
void DecodeBlockDxt3(const uint8_t* block, uint32_t* out);
void DecodeBlockDxt5(const uint8_t* block, uint32_t* out);

// Box-filters a w x h ARGB image to max(w/2,1) x max(h/2,1), each channel rounded.
void HalveImage(const uint32_t* src, uint32_t width, uint32_t height, uint32_t* dst);

} // namespace host::gfx
