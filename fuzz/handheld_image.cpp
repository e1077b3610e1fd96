// Handheld images: any unpacked image is refused or becomes a machine that runs, line by line, the
// blanking lines of a frame and its first drawn rows, then makes the sound of those lines, without a
// stray access whatever its code does to the mapper, the ports and the chips. Cutting the frame short
// after its first drawn rows keeps every kind of work a frame does (interrupts, the line counter, row
// drawing and sprites, the sound chip) at a fraction of a whole frame's cost, so that thousands of
// images are tried a second.
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "emulator/yjcpu.h"
#include "emulator/yjsound.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The frame's 70 blanking lines, the 24 lines above the window and its first 16 rows.
constexpr uint32_t kLines = Tamblit::kBlankingLines + 24 + 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint16_t> out(256 * 256);
    Tamblit* m = CreateTamblit(nullptr, data, static_cast<uint32_t>(size), 0, size & 1);
    if (m == nullptr) return 0;
    m->Sound()->SetFilter(1);
    m->SetOutput(out.data());
    for (uint32_t j = 0; j < kLines; ++j)
        m->StepLine(j, 1);
    m->Sound()->Update(YJCpuCycles(), m->Memory()->PortByte(memClass::kPortStereo));
    m->Sound()->FrameEnd();
    DestroyTamblit(m);
    return 0;
}
