// Handheld images: any unpacked image is refused or becomes a machine that runs two frames (one of
// them drawn) without a stray access, whatever its code does to the mapper, the ports and the chips.
#include "emulator/tamblit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tamblit* m = CreateTamblit(nullptr, data, static_cast<uint32_t>(size), 0, size & 1);
    if (m == nullptr) return 0;
    std::vector<uint16_t> out(256 * 256);
    RunYJUnit(m, out.data(), 2);
    DestroyTamblit(m);
    return 0;
}
