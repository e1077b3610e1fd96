// The handheld's cost on the host: frames of the built-in test card per second of host time, as a
// multiple of the machine's own 60, and unpacking a title image from its PRS stream against copying the
// same bytes with memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "content/handheld.h"
#include "content/prspack.h"
#include "emulator/tamblit.h"
#include "prs.h"

namespace {

constexpr double kMachineFramesPerSecond = 60.0;

// One emulated frame of the test card (bars, scrolling strip, tone) rendered into a 256 x 256 buffer.
void BM_TestCardFrame(benchmark::State& state) {
    const std::vector<uint8_t> image = BuildHandheldImage(kHandheldTestCard, 0);
    Tamblit* machine = CreateTamblit(nullptr, image.data(), static_cast<uint32_t>(image.size()), 0, 0);
    if (machine == nullptr) {
        state.SkipWithError("the test card's machine was not built");
        return;
    }
    std::vector<uint16_t> buffer(256 * 256, 0);
    for (auto _ : state) {
        RunYJUnit(machine, buffer.data(), 1);
        benchmark::DoNotOptimize(buffer.data());
    }
    DestroyTamblit(machine);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / kMachineFramesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TestCardFrame)->Unit(benchmark::kMicrosecond);

// The bank test's 512 KiB image: unpacked from its stream, and copied as it stands.
const std::vector<uint8_t>& BankTestImage() {
    static const std::vector<uint8_t> image = BuildHandheldImage(kHandheldBankTest, 0);
    return image;
}

void BM_PrsUnpack(benchmark::State& state) {
    const std::vector<uint8_t> packed = PrsCompress(BankTestImage());
    std::vector<uint8_t> out(kPrsBufferSize);
    for (auto _ : state) {
        const int32_t n = PrsDecompress(packed.data(), packed.size(), out.data(), out.size());
        if (n != static_cast<int32_t>(BankTestImage().size())) {
            state.SkipWithError("the stream did not unpack to the image");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(BankTestImage().size()));
}
BENCHMARK(BM_PrsUnpack)->Unit(benchmark::kMicrosecond);

void BM_MemcpyImage(benchmark::State& state) {
    const std::vector<uint8_t>& image = BankTestImage();
    std::vector<uint8_t> out(image.size());
    for (auto _ : state) {
        std::memcpy(out.data(), image.data(), image.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_MemcpyImage)->Unit(benchmark::kMicrosecond);

} // namespace
