// PVM archives loaded into a texture list as the game loads them: any input is laid out for a list of the
// room the first byte gives (or the scratch list's 300), and every texture found becomes a table entry
// whose texels are converted for the (null) device. The list never counts more than its room, and
// releasing it frees every entry.
#include "host/gfx/gfx.h"
#include "lib3d/types.h"
#include "quiet.h"
#include "render/texture.h"
#include "vy/vy_direct3d.h"
#include "vy/vy_direct3d_create.h"

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kScratchRoom = 300;
constexpr uint32_t kSide = 4;

// The render device over the null graphics device, made once: the texel conversions run against it.
bool MakeDevice() {
    host::gfx::System* system = host::gfx::CreateSystem();
    auto* creator = new DeviceCreator(system, nullptr);
    DeviceCreationParams params{
        RenderFormat::kX8R8G8B8, RenderFormat::kD24X8, kSide, kSide, MultisampleKind::kNone, nullptr, 0, 0};
    if (!creator->Create(&params)) return false;
    return SetCurrentRenderDevice(new RenderDevice_DX9(creator));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool device = MakeDevice();
    (void)device;
    static std::vector<TextureEntry> table(kTextureTableSize);
    if (size == 0) return 0;
    hxInitTextureTable(table.data(), kTextureTableSize);
    const uint32_t room = (data[0] & 1) != 0 ? kScratchRoom : data[0];
    std::vector<TEXNAME> names(room);
    TEXLIST list{names.data(), room};
    ParsePvmArchive(data + 1, size - 1, &list);
    if (list.nbTexture > room) __builtin_trap();
    hxReleaseTexList(&list);
    for (const TextureEntry& e : table)
        if (e.refCount != 0) __builtin_trap();
    hxInitTextureTable(nullptr, 0);
    return 0;
}
