// Music streams from arbitrary bytes (ADX, WAVE or whatever the decoding library takes), decoded to their
// end as the music player plays them: looping, back to the loop start at the end, a bounded number of
// times. Every read must stay inside the bytes and every frame count be sane.
#include "host/audiodecode.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kChunkFrames = 1024;
// A header may claim hours of sound; this many frames (a few seconds) are decoded at most.
constexpr int64_t kMostFrames = 1 << 18;
constexpr int kMostLoops = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto source = host::OpenAudioMemory(data, size);
    if (!source) return 0;
    if (source->Rate() <= 0 || (source->HasLoop() && source->LoopStart() < 0)) __builtin_trap();
    source->SetLooping(true);
    std::vector<float> buffer(2 * kChunkFrames);
    int64_t decoded = 0;
    int loops = 0;
    while (decoded < kMostFrames) {
        const int n = source->Read(buffer.data(), kChunkFrames);
        if (n > kChunkFrames) __builtin_trap();
        if (n < 0) break;
        if (n == 0) {
            if (loops++ == kMostLoops || !source->Seek(source->HasLoop() ? source->LoopStart() : 0)) break;
            continue;
        }
        decoded += n;
    }
    return 0;
}
