// Picture files written from 0xAARRGGBB pixels (rows top first): BMP, TGA and PNG. PNG uses
// stored (uncompressed) deflate blocks, so no compression library is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host::gfx {

// 32-bit BMP (bottom-up rows, alpha kept in the fourth byte).
void EncodeBmp(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
// 32-bit uncompressed TGA with the top-left origin.
void EncodeTga(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out);
// 8-bit RGBA PNG.
void EncodePng(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out);

// Writes bytes to `path` through a temporary file renamed over it; false (and the old file
// untouched) on any failure.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace host::gfx
