// Whole movies from arbitrary bytes, played as the movie device plays them: decoded by the movie clock
// (moved on 20 ms a pump), every frame that comes due converted to BGRA, until the movie ends, fails or a
// bounded number of pumps has run.
#include "host/clock.h"
#include "host/moviedecoder.h"
#include "quiet.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kMostPumps = 64;
constexpr uint64_t kPumpMicroseconds = 20000;

// The host counter: one microsecond on at every reading (so nothing waiting on it spins forever), and
// moved on by hand between pumps.
uint64_t g_now = 1;
uint64_t Now() {
    return ++g_now;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool clock = (host::SetCounterSource(host::CounterSource{Now, 1000000, nullptr}), true);
    (void)clock;
    // Small frames only: the limits refuse larger pictures before anything is decoded.
    host::MovieLimits limits;
    limits.maxWidth = 320;
    limits.maxHeight = 240;
    host::MovieDecoder decoder(limits);
    if (!decoder.StartMemory(data, size)) return 0;
    std::vector<uint8_t> pixels;
    for (int pump = 0; pump < kMostPumps && decoder.Status() == host::kMoviePlaying; ++pump) {
        decoder.Pump();
        int w = 0, h = 0;
        if (decoder.CurrentFrame(&w, &h)) {
            if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) __builtin_trap();
            pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            if (!decoder.ConvertFrame(pixels.data(), w * 4, h)) __builtin_trap();
            decoder.ReleaseFrame();
        }
        g_now += kPumpMicroseconds;
    }
    decoder.Stop();
    return 0;
}
