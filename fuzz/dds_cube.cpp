// Cube-map DDS pictures from untrusted bytes, made into cube textures on the null device (the file's
// format with the whole chain, converted to 32-bit, and with one level), each refused or made without a
// stray access.
#include "host/gfx/dds.h"
#include "host/gfx/gfx.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>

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
    using namespace host::gfx;
    DdsImage img;
    if (!ParseDds(data, size, &img, nullptr)) return 0;
    // Keep each conversion small; the parser has already checked that the bytes are there.
    if (uint64_t(img.width) * img.height * img.faces > (1u << 18)) return 0;
    struct Try {
        Format format;
        uint32_t levels;
    } tries[] = {{Format::kUnknown, 0}, {Format::kA8R8G8B8, 0}, {Format::kUnknown, 1}};
    for (const Try& t : tries) {
        BaseTexture* texture = nullptr;
        if (CreateCubeTextureFromFileInMemory(NullDevice(), data, size, t.levels, t.format, Pool::kManaged,
                                              &texture) == kOk)
            texture->Release();
    }
    return 0;
}
