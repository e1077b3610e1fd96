// ADX and RIFF WAVE headers from arbitrary bytes, and decoding whatever they accept.
#include "quiet.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/audiodecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::AdxHeader adx;
    host::WavInfo wav;
    bool isAdx = host::ParseAdxHeader(data, size, &adx);
    bool isWav = host::ParseWavFile(data, size, &wav);
    host::ProbeAudioHeader(data, size, size);
    host::ProbeAudioHeader(data, size / 2, size);
    if (!isAdx && !isWav) return 0;
    auto src = host::OpenAudioMemory(data, size);
    if (!src) return 0;
    src->SetLooping(true);
    std::vector<float> buf(2 * 512);
    // Bounded: a header may claim billions of samples.
    for (int i = 0; i < 64; ++i) {
        int n = src->Read(buf.data(), 512);
        if (n <= 0) {
            if (i % 2 == 1 || !src->Seek(src->HasLoop() ? src->LoopStart() : 0)) break;
        }
    }
    return 0;
}
