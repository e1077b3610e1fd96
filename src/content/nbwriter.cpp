/*
 * Appends little-endian values to one byte buffer and fills in each chunk's size once its data is
 * written. Open returns the header offset that Close needs, so nested chunks must be closed
 * innermost first.
 */
#include "content/nbwriter.h"

#include <cstring>

namespace {

constexpr uint32_t kHeader = 8;
constexpr uint8_t kPadByte = 0xEE;

} // namespace

NbWriter::NbWriter() : bytes_(kHeader, 0) {}

void NbWriter::U16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void NbWriter::U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
}

void NbWriter::F32(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

uint32_t NbWriter::Open(uint16_t type) {
    const uint32_t at = Here();
    U16(type);
    U16(0);
    U32(0);
    return at;
}

void NbWriter::Close(uint32_t at) {
    // Neither the 8-byte header nor the padding added below counts: 5 data bytes store a size of
    // 5.
    const uint32_t size = Here() - at - kHeader;
    for (int i = 0; i < 4; ++i)
        bytes_[at + 4 + i] = static_cast<uint8_t>(size >> (8 * i));
    while (Here() % 4 != 0)
        bytes_.push_back(kPadByte);
}

bool NbWriter::PadTo(uint32_t dataAt) {
    if (dataAt % 4 != 0 || Here() % 4 != 0) return false;
    if (dataAt == Here() + kHeader) return true;
    // A filler needs its own header plus room for the next one. From 8 with dataAt 40, it fills 8
    // to 31 and the next header starts at 32.
    if (dataAt < Here() + 2 * kHeader) return false;
    const uint32_t filler = Open(kFillerType);
    bytes_.resize(dataAt - kHeader, 0);
    Close(filler);
    return Here() + kHeader == dataAt;
}

void NbWriter::End() {
    Open(0);
}
