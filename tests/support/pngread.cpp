/*
 * Walks the PNG's chunks, joins the image data, unpacks its stored deflate blocks and turns the
 * rows into packed colours. Each stage gives up with an empty result when its input is too short
 * or of another kind.
 */
#include "pngread.h"

#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

uint32_t Big32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace

std::vector<uint32_t> ReadStoredPng(const std::vector<uint8_t>& file, uint32_t* width, uint32_t* height) {
    // The 8-byte signature and one whole IHDR chunk: 12 bytes of framing and a 13-byte body.
    if (file.size() < 8 + 25) return {};
    std::vector<uint8_t> zdata;
    uint32_t channels = 0;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = Big32(&file[at]);
        // The loop condition keeps at + 12 within the file, so this subtraction cannot wrap.
        if (length > file.size() - at - 12) return {};
        const std::string type(file.begin() + long(at) + 4, file.begin() + long(at) + 8);
        const uint8_t* body = &file[at + 8];
        if (type == "IHDR" && length >= 13) {
            *width = Big32(body);
            *height = Big32(body + 4);
            // Colour type 6 is RGBA and 2 is RGB; 0 marks a type refused below.
            channels = body[9] == 6 ? 4 : body[9] == 2 ? 3 : 0;
        } else if (type == "IDAT") {
            zdata.insert(zdata.end(), body, body + length);
        }
        at += 12 + length;
    }
    if (channels == 0 || zdata.size() < 2) return {};
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        // A stored block has type bits 00 and five bytes ahead of its data: the header, the length
        // and the length's complement.
        if (at + 5 > zdata.size() || (zdata[at] & 6) != 0) return {};
        last = (zdata[at] & 1) != 0;
        const size_t n = size_t(zdata[at + 1]) | size_t(zdata[at + 2]) << 8;
        at += 5;
        if (n > zdata.size() - at) return {};
        raw.insert(raw.end(), zdata.begin() + long(at), zdata.begin() + long(at + n));
        at += n;
    }
    // A filter byte leads each row: 640 RGB pixels take 1921 bytes.
    const size_t stride = size_t(*width) * channels + 1;
    if (raw.size() < stride * *height) return {};
    std::vector<uint32_t> px;
    for (uint32_t y = 0; y < *height; ++y) {
        if (raw[y * stride] != 0) return {}; // filtered rows are not the layer's encoding
        for (uint32_t x = 0; x < *width; ++x) {
            const uint8_t* p = &raw[y * stride + 1 + size_t(x) * channels];
            px.push_back(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    }
    return px;
}

std::vector<uint32_t> ReadStoredPngFile(const std::string& path, uint32_t* width, uint32_t* height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadStoredPng(file, width, height);
}

} // namespace testsupport
