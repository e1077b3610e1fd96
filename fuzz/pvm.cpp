// PVM archives: any input is laid out for a list of the room the first byte gives (or the scratch
// list's 300), and every texture found is read as a PVR image that begins at its chunk.
#include "quiet.h"
#include "render/pvrfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint32_t room = (data[0] & 1) != 0 ? 300 : data[0];
    PvmLayout layout;
    const PvmStatus status = ParsePvm(data + 1, size - 1, room, &layout);
    if (layout.textures.size() > layout.count) __builtin_trap();
    if (status == PvmStatus::kComplete && layout.textures.size() != layout.count) __builtin_trap();
    for (const PvmTexture& t : layout.textures) {
        if (t.offset >= size - 1) __builtin_trap();
        PvrImage pvr;
        ParsePvr(data + 1 + t.offset, size - 1 - t.offset, t.globalIndex, &pvr);
    }
    return 0;
}
