/*
 * Implements the video chip's ports. Two control writes set the address and access code that the
 * data port then uses, and a data or status access resets phase_, so the next control write counts
 * as a first byte. The derived class must set vram_ and cram_ before these ports are used.
 */
#include "emulator/vdp.h"

namespace {

enum : uint32_t { kCodeVramRead = 0, kCodeVramWrite = 1, kCodeCramWrite = 3 };

} // namespace

vdpClass::vdpClass() {
    for (int i = 0; i < kRegisterCount - 1; ++i)
        regs_[i] = 0x00;
    regs_[10] = 0xFF;
}

void vdpClass::ControlWrite(uint8_t v) {
    if (phase_ == 0) {
        firstByte_ = v;
        phase_ = 1;
        return;
    }
    uint16_t addr = static_cast<uint16_t>(((v & 0x3F) << 8) | firstByte_);
    switch (v >> 6) {
    case 0:
        address_ = addr;
        code_ = kCodeVramRead;
        // Reads run one byte ahead: the buffer is filled here, so the first DataRead returns the
        // byte at the requested address.
        readBuffer_ = vram_[address_ & (kVramSize - 1)];
        ++address_;
        break;
    case 1:
        address_ = addr;
        code_ = kCodeVramWrite;
        break;
    case 2:
        if ((v & 0x0F) < kRegisterCount) regs_[v & 0x0F] = firstByte_;
        address_ = 0;
        code_ = kCodeVramRead;
        break;
    default:
        address_ = addr;
        code_ = kCodeCramWrite;
        break;
    }
    phase_ = 0;
}

void vdpClass::DataWrite(uint8_t v) {
    phase_ = 0;
    if (code_ == kCodeCramWrite)
        cram_[address_ & (kCramSize - 1)] = v;
    else
        vram_[address_ & (kVramSize - 1)] = v;
    // The address may count past 0x3FFF; masking at each access wraps it.
    ++address_;
}

uint8_t vdpClass::DataRead() {
    phase_ = 0;
    uint8_t v = code_ == kCodeCramWrite ? 0xFF : readBuffer_;
    readBuffer_ = vram_[address_ & (kVramSize - 1)];
    ++address_;
    return v;
}

uint8_t vdpClass::StatusRead() {
    uint8_t v = status_;
    phase_ = 0;
    irqLine_ = 0;
    status_ &= 0x1F;
    return v;
}
