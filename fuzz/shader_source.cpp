// Shader source text: made into shaders on the null device, the named-constant table read from its
// "//!name" lines and every constant set through it, and the text the OpenGL back end would compile
// (its own #version line replaced) built for both stages.
#include "host/gfx/gfx.h"
#include "quiet.h"

#include <cstdint>
#include <string>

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
    const std::string source(reinterpret_cast<const char*>(data), size);
    for (bool pixel : {false, true}) {
        const std::string text = ShaderCompileText(source, pixel);
        if (text.rfind("#version 330", 0) != 0) __builtin_trap();
    }
    Device* device = NullDevice();
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (bool pixel : {false, true}) {
        Shader* shader = nullptr;
        const Result r = pixel ? device->CreatePixelShader(data, static_cast<uint32_t>(size), &shader)
                               : device->CreateVertexShader(data, static_cast<uint32_t>(size), &shader);
        if (r != kOk || shader == nullptr) continue;
        if (ConstantTable* table = GetShaderConstantTable(shader)) {
            for (ConstantHandle h = 1;; ++h) {
                ConstantDesc desc;
                if (table->GetConstantDesc(h, &desc) != kOk) break;
                if (table->GetConstantByName(desc.name.c_str()) == 0) __builtin_trap();
                table->SetMatrix(device, h, m);
                table->SetVector(device, h, m);
                table->SetFloat(device, h, 1.0f);
                table->SetInt(device, h, 1);
                table->SetBool(device, h, true);
            }
            table->Release();
        }
        shader->Release();
    }
    return 0;
}
