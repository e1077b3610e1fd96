// Fuzz target: DDS pictures from untrusted bytes, parsed and every image decoded.
#include "host/gfx/dds.h"
#include "host/gfx/texels.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::gfx::DdsImage img;
    if (!host::gfx::ParseDds(data, size, &img, nullptr)) return 0;
    for (const auto& image : img.images) {
        // Keep each decode small; the parser has already checked the bytes are there.
        if (uint64_t(image.width) * image.height * image.depth > (1u << 20)) continue;
        std::vector<uint32_t> argb(size_t(image.width) * image.height * image.depth);
        host::gfx::DecodeImage(img.format, data + image.offset, image.pitch, image.width,
                               image.height * image.depth, argb.data());
    }
    return 0;
}
