// Fuzz target: DDS pictures from untrusted bytes, parsed, every image decoded, and made into
// textures on the null device (the file's format with the whole chain, and converted to 32-bit).
#include "host/gfx/dds.h"
#include "host/gfx/gfx.h"
#include "host/gfx/texels.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

host::gfx::Device* NullDevice() {
    static host::gfx::Device* device = [] {
        host::gfx::System* system = host::gfx::CreateSystem();
        host::gfx::PresentParameters pp;
        pp.backBufferWidth = pp.backBufferHeight = 4;
        pp.backBufferFormat = host::gfx::Format::kA8R8G8B8;
        pp.windowed = 1;
        host::gfx::Device* d = nullptr;
        system->CreateDevice(0, nullptr, 0, &pp, &d);
        system->Release();
        return d;
    }();
    return device;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::gfx::DdsImage img;
    if (!host::gfx::ParseDds(data, size, &img, nullptr)) return 0;
    // Keep each decode small; the parser has already checked that the bytes are there.
    if (uint64_t(img.width) * img.height * img.depth > (1u << 18)) return 0;
    for (const auto& image : img.images) {
        std::vector<uint32_t> argb(size_t(image.width) * image.height * image.depth);
        host::gfx::DecodeImage(img.format, data + image.offset, image.pitch, image.width,
                               image.height * image.depth, argb.data());
    }
    const host::gfx::Format formats[] = {host::gfx::Format::kUnknown, host::gfx::Format::kA8R8G8B8};
    for (host::gfx::Format f : formats) {
        host::gfx::BaseTexture* t = nullptr;
        if (host::gfx::CreateTextureFromFileInMemory(NullDevice(), data, size, 0, f,
                                                     host::gfx::Pool::kManaged, &t) == host::gfx::kOk) {
            t->Release();
        }
        if (host::gfx::CreateVolumeTextureFromFileInMemory(NullDevice(), data, size, 0, f,
                                                           host::gfx::Pool::kManaged, &t) == host::gfx::kOk) {
            t->Release();
        }
    }
    return 0;
}
