// Reads back the PNG files the graphics layer's save call writes (image data in stored deflate blocks,
// unfiltered rows), for tests that look at a screenshot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The pixels as 0xRRGGBB, top row first, with the picture's size; empty for any other kind of PNG or a
// damaged file.
std::vector<uint32_t> ReadStoredPng(const std::vector<uint8_t>& file, uint32_t* width, uint32_t* height);

// The same, read from a file; empty when it cannot be read.
std::vector<uint32_t> ReadStoredPngFile(const std::string& path, uint32_t* width, uint32_t* height);

} // namespace testsupport
