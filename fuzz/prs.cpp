// PRS streams: any input is decoded into a buffer of exactly the framework's size (or a small one, chosen
// by the first byte) and must be decoded or refused without a stray access. The buffer is allocated once:
// the decoder writes only what it produces, so nothing needs clearing between inputs.
#include "prs.h"
#include "quiet.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> out(kPrsBufferSize);
    if (size == 0) return 0;
    const size_t cap = (data[0] & 1) ? kPrsBufferSize : data[0];
    int32_t n = PrsDecompress(data + 1, size - 1, out.data(), cap);
    if (n > static_cast<int32_t>(cap)) __builtin_trap();
    return 0;
}
