#include "prs.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"
#include "host/fileio.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint8_t* g_prsBuffer = nullptr;

// Reader over the compressed stream. A checked fetch bounds-checks and latches `failed`; an unchecked one
// is used only while the input still holds the longest step's bytes (see kLongestStep).
struct PrsReader {
    const uint8_t* in;
    size_t size;
    size_t pos = 0;
    uint32_t control = 0;
    int bitsLeft = 0;
    bool failed = false;

    template <bool kChecked> uint8_t Byte() {
        if constexpr (kChecked) {
            if (pos >= size) {
                failed = true;
                return 0;
            }
        }
        return in[pos++];
    }
    template <bool kChecked> uint32_t Bit() {
        if (bitsLeft == 0) {
            control = Byte<kChecked>();
            bitsLeft = 8;
        }
        const uint32_t bit = control & 1;
        control >>= 1;
        --bitsLeft;
        return bit;
    }
};

// The most input one step can read: a step takes at most four control bits (so at most one new control
// byte) and at most three data bytes (a long reference with its length byte).
constexpr size_t kLongestStep = 4;

enum class Step { kMore, kEnd, kFailed };

// Repeats `length` bytes from `distance` back. A reference that does not overlap what it writes is one
// block copy; a run of one byte is a fill. An overlapping reference repeats a pattern of `distance`
// bytes: it is copied in blocks from whole patterns back, which never overlap what they write, the block
// doubling as the bytes written so far allow.
void CopyReference(uint8_t* to, size_t distance, size_t length) {
    if (distance >= length) {
        std::memcpy(to, to - distance, length);
        return;
    }
    if (distance == 1) {
        std::memset(to, to[-1], length);
        return;
    }
    size_t block = distance; // a whole number of patterns, at most what lies before the write position
    for (size_t done = 0; done < length;) {
        const size_t n = std::min(block, length - done);
        std::memcpy(to + done, to + done - block, n);
        done += n;
        block *= 2;
    }
}

// Decodes one literal, reference or the end marker.
template <bool kChecked> Step DecodeStep(PrsReader& r, uint8_t* out, size_t outCap, size_t& written) {
    if (r.Bit<kChecked>()) {
        const uint8_t literal = r.Byte<kChecked>();
        if (r.failed || written >= outCap) return Step::kFailed;
        out[written++] = literal;
        return Step::kMore;
    }
    size_t length;
    size_t distance;
    if (r.Bit<kChecked>()) {
        const uint32_t lo = r.Byte<kChecked>();
        const uint32_t hi = r.Byte<kChecked>();
        if (r.failed) return Step::kFailed;
        const uint32_t w = hi * 256 + lo;
        if (w == 0) return Step::kEnd;
        distance = 8192 - (w >> 3);
        if ((lo & 7) != 0) {
            length = (lo & 7) + 2;
        } else {
            length = static_cast<size_t>(r.Byte<kChecked>()) + 1;
        }
    } else {
        const uint32_t high = r.Bit<kChecked>();
        const uint32_t low = r.Bit<kChecked>();
        length = static_cast<size_t>(high * 2 + low) + 2;
        distance = 256 - static_cast<size_t>(r.Byte<kChecked>());
    }
    if (r.failed || distance > written || length > outCap - written) return Step::kFailed;
    CopyReference(out + written, distance, length);
    written += length;
    return Step::kMore;
}

} // namespace

int32_t PrsDecompress(const uint8_t* in, size_t inSize, uint8_t* out, size_t outCap) {
    if (in == nullptr || out == nullptr) return -1;
    if (outCap > kPrsBufferSize) outCap = kPrsBufferSize;
    PrsReader r{in, inSize};
    size_t written = 0;
    for (;;) {
        const Step step = r.size - r.pos >= kLongestStep ? DecodeStep<false>(r, out, outCap, written)
                                                         : DecodeStep<true>(r, out, outCap, written);
        if (step == Step::kEnd) break;
        if (step == Step::kFailed) return -1;
    }
    return static_cast<int32_t>(written);
}

bool AllocPrsBuffer() {
    if (g_prsBuffer == nullptr) g_prsBuffer = static_cast<uint8_t*>(SysMalloc(kPrsBufferSize));
    return g_prsBuffer != nullptr;
}

void FreePrsBuffer() {
    if (g_prsBuffer == nullptr) return;
    SysFree(g_prsBuffer);
    g_prsBuffer = nullptr;
}

uint8_t* LoadPrsFile(const char* name, uint32_t* size) {
    if (size != nullptr) *size = 0;
    if (g_prsBuffer == nullptr || name == nullptr) return nullptr;
    // A stream that unpacks into the buffer is at most 9/8 of it plus the markers; anything far larger is
    // not an image of ours.
    std::vector<uint8_t> packed;
    std::string path = std::string("SYSTEM\\") + name;
    const host::ReadResult read = host::ReadFileBytes(path, packed, kPrsBufferSize * 2);
    if (read != host::ReadResult::kOk || packed.empty()) {
        // ReadFileBytes has named the other refusals.
        if (read == host::ReadResult::kMissing || read == host::ReadResult::kOk)
            host::OutputDebugFormat("LoadPrsFile: %s is %s\n", path.c_str(),
                                    read == host::ReadResult::kOk ? "empty" : "missing");
        return nullptr;
    }
    int32_t n = PrsDecompress(packed.data(), packed.size(), g_prsBuffer, kPrsBufferSize);
    if (n < 0) {
        host::OutputDebugFormat("LoadPrsFile: %s is not a valid image\n", path.c_str());
        return nullptr;
    }
    if (size != nullptr) *size = static_cast<uint32_t>(n);
    return g_prsBuffer;
}
