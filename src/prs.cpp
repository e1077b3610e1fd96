#include "prs.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"
#include "host/fileio.h"

#include <string>
#include <vector>

namespace {

uint8_t* g_prsBuffer = nullptr;

// Reader over the compressed stream; every fetch is bounds-checked and latches `failed`.
struct PrsReader {
    const uint8_t* in;
    size_t size;
    size_t pos = 0;
    uint32_t control = 0;
    int bitsLeft = 0;
    bool failed = false;

    uint8_t Byte() {
        if (pos >= size) {
            failed = true;
            return 0;
        }
        return in[pos++];
    }
    int Bit() {
        if (bitsLeft == 0) {
            control = Byte();
            bitsLeft = 8;
        }
        int bit = control & 1;
        control >>= 1;
        --bitsLeft;
        return bit;
    }
};

} // namespace

int32_t PrsDecompress(const uint8_t* in, size_t inSize, uint8_t* out, size_t outCap) {
    if (in == nullptr || out == nullptr) return -1;
    if (outCap > kPrsBufferSize) outCap = kPrsBufferSize;
    PrsReader r{in, inSize};
    size_t written = 0;
    for (;;) {
        if (r.Bit()) {
            uint8_t literal = r.Byte();
            if (r.failed || written >= outCap) return -1;
            out[written++] = literal;
            continue;
        }
        size_t length;
        size_t distance;
        if (r.Bit()) {
            uint32_t lo = r.Byte();
            uint32_t hi = r.Byte();
            if (r.failed) return -1;
            uint32_t w = hi * 256 + lo;
            if (w == 0) break;
            distance = 8192 - (w >> 3);
            if ((lo & 7) != 0) {
                length = (lo & 7) + 2;
            } else {
                length = static_cast<size_t>(r.Byte()) + 1;
            }
        } else {
            int high = r.Bit();
            int low = r.Bit();
            length = static_cast<size_t>(high * 2 + low) + 2;
            distance = 256 - r.Byte();
        }
        if (r.failed || distance > written || length > outCap - written) return -1;
        // Byte by byte, so an overlapping reference repeats what it has just produced.
        for (size_t i = 0; i < length; ++i, ++written)
            out[written] = out[written - distance];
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
    if (read != host::ReadResult::Ok || packed.empty()) {
        // ReadFileBytes has named the other refusals.
        if (read == host::ReadResult::Missing || read == host::ReadResult::Ok)
            host::OutputDebugFormat("LoadPrsFile: %s is %s\n", path.c_str(),
                                    read == host::ReadResult::Ok ? "empty" : "missing");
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
