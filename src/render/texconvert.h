// Converters from the console texel layouts of the game's textures into plain rows: twiddled (interleaved
// bit order) squares, vector-quantised squares with a codebook of 2x2 blocks, 4-bit indices two to a
// byte, bump maps that store an angle, and straight copies. Each converter writes the destination row
// after row with no gap (pitch = width x bytes per texel) and reads only inside the source it is given:
// it returns false and writes nothing when the source is shorter than the layout needs or the size is
// not one the layout can hold (twiddled and VQ data are squares). The texture store picks the converter
// by the data format (render/texture.h). Pure functions, no state.
#pragma once
#include <cstddef>
#include <cstdint>

// The interleaved index of row y, column x: bit k of y goes to bit 2k, bit k of x to bit 2k + 1.
uint32_t TwiddleIndex(uint32_t y, uint32_t x);

// The side of stored mip level k (1x1 first): 2^k for k = 0..10, 0 beyond.
uint32_t MipSideOfLevel(uint32_t k);

// Bytes of the codebook of a small VQ texture of that side (single level: 16, 32, 64) or of that top
// side (mip chains: 16, 32); 0 for a side the format does not have.
uint32_t SmallVqCodebookBytes(uint32_t side);
uint32_t SmallVqMipCodebookBytes(uint32_t topSide);

// Bytes of the full VQ codebook (256 entries of four 16-bit texels).
inline constexpr uint32_t kVqCodebookBytes = 2048;

// A source of texel bytes with its length.
struct TexelSource {
    const uint8_t* data;
    size_t size;
};

// Square of side `width` (height must equal it), `bytes` per texel, texel TwiddleIndex(y, x) to (y, x).
bool UntwiddleSquare(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t bytes);

// Stored mip level k of a twiddled chain: skips `header` bytes (2, or 6 for the other chain form) and the
// levels below k, then untwiddles level k.
bool UntwiddleMipLevel(uint8_t* dst, TexelSource src, uint32_t bytes, uint32_t k, uint32_t header);

// VQ square of side `width` with a codebook of `codebookBytes` (16-bit texels).
bool DecodeVq(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t codebookBytes);

// Stored mip level k of a VQ chain with a codebook of `codebookBytes`.
bool DecodeVqMipLevel(uint8_t* dst, TexelSource src, uint32_t k, uint32_t codebookBytes);

// 4-bit twiddled indices (low nibble first) to one byte per texel.
bool UntwiddleNibbles(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height);

// width x height x bytes copied as they are.
bool CopyTexels(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height, uint32_t bytes);

// Bump map: two twiddled bytes per texel; the high byte is an angle (x 360 / 255 degrees) that becomes
// a level (1 - sin a) x 7.5 in 0..15, written into all four nibbles of the 16-bit texel.
bool ConvertBumpMap(uint8_t* dst, TexelSource src, uint32_t width, uint32_t height);
