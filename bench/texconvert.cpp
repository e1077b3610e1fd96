// Untwiddling a 256 x 256 texture of 16-bit texels (the console layout of most of the game's textures)
// against a plain memcpy of the same 128 KiB, both measured in the same run: the ratio is what the
// interleaved read order costs over copying the bytes as they lie.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "render/texconvert.h"

namespace {

constexpr uint32_t kSide = 256;
constexpr uint32_t kTexelBytes = 2;
constexpr size_t kBytes = size_t(kSide) * kSide * kTexelBytes;

void BM_Untwiddle256Against_memcpy(benchmark::State& state) {
    std::vector<uint8_t> source(kBytes), out(kBytes), copy(kBytes);
    for (size_t i = 0; i < kBytes; ++i)
        source[i] = uint8_t(i * 31 + 7);
    double untwiddle = 0.0, reference = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), source.data(), kBytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t1 = std::chrono::steady_clock::now();
        const bool ok =
            UntwiddleSquare(out.data(), TexelSource{source.data(), kBytes}, kSide, kSide, kTexelBytes);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        const auto t2 = std::chrono::steady_clock::now();
        reference += std::chrono::duration<double>(t1 - t0).count();
        const double s = std::chrono::duration<double>(t2 - t1).count();
        untwiddle += s;
        state.SetIterationTime(s);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
    state.counters["ratio_to_memcpy"] = reference > 0.0 ? untwiddle / reference : 0.0;
}
BENCHMARK(BM_Untwiddle256Against_memcpy)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
