// Handheld images: any unpacked image is refused or becomes a machine that runs, line by line, part of
// a frame, then makes the sound of those lines, without a stray access whatever its code does to the
// mapper, the ports and the chips. The lines run are those where each kind of a frame's work happens:
// the blanking lines that raise the frame interrupt, the last two blanking lines (where the line counter
// stops being reloaded and starts counting), and the 24 lines above the window with its first 16 rows
// (row drawing, sprites, the line interrupt). The blanking lines between do what their neighbours do,
// so leaving them out lets thousands of images be tried a second.
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "emulator/yjcpu.h"
#include "emulator/yjsound.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct LineRange {
    uint32_t first, end; // line numbers within the frame, end excluded
};

constexpr uint32_t kFrameIrqLines = 24; // the first blanking lines, which raise a pending frame interrupt
constexpr uint32_t kCounterLines = 2;   // the last blanking lines: the line counter's reload ends there
constexpr uint32_t kPictureLines = 24 + 16;
constexpr LineRange kRanges[] = {
    {0, kFrameIrqLines},
    {Tamblit::kBlankingLines - kCounterLines, Tamblit::kBlankingLines},
    {Tamblit::kBlankingLines, Tamblit::kBlankingLines + kPictureLines},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint16_t> out(256 * 256);
    Tamblit* m = CreateTamblit(nullptr, data, static_cast<uint32_t>(size), 0, size & 1);
    if (m == nullptr) return 0;
    m->Sound()->SetFilter(1);
    m->SetOutput(out.data());
    for (const LineRange& range : kRanges)
        for (uint32_t j = range.first; j < range.end; ++j)
            m->StepLine(j, 1);
    m->Sound()->Update(YJCpuCycles(), m->Memory()->PortByte(memClass::kPortStereo));
    m->Sound()->FrameEnd();
    DestroyTamblit(m);
    return 0;
}
