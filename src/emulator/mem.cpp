/*
 * Sets up one unit's memory block and handles the bus accesses that are not inline in the header:
 * mapper writes and I/O ports. Init has to succeed before memory is touched, because the block,
 * sysRam_, vram_ and cram_ are null until then. WriteMapper turns bank numbers into byte offsets
 * in slotBase_, which ReadMem and WriteMem use directly. The port functions pass accesses on to
 * the inherited video chip code, the sound chip or the link, or use the bytes in ports_.
 */
#include "emulator/mem.h"

#include <cstdlib>
#include <cstring>

#include "emulator/yjlink.h"
#include "emulator/yjsound.h"

namespace {

constexpr uint8_t kRamEnable = 0x08;  // 0xFFFC bit 3: slot 2 shows cartridge RAM
constexpr uint8_t kRamBankBit = 0x04; // 0xFFFC bit 2: its second bank
constexpr int kHCounterLast = 170;

// The H counter by 4/3 CPU cycles into the line.
struct HTable {
    uint8_t v[kHCounterLast + 1];
    constexpr HTable() : v() {
        int i = 0;
        // The three runs give 12 + 148 + 11 = 171 values, exactly the size of v; a change to one
        // range must keep that sum.
        for (int x = 0xF4; x <= 0xFF; ++x)
            v[i++] = static_cast<uint8_t>(x);
        for (int x = 0x00; x <= 0x93; ++x)
            v[i++] = static_cast<uint8_t>(x);
        for (int x = 0xE9; x <= 0xF3; ++x)
            v[i++] = static_cast<uint8_t>(x);
    }
};
constexpr HTable kHTable;

// Loops by doubling, so v must not exceed 2^31; Init has already limited it to kRomSize.
uint32_t RoundUpToPowerOfTwo(uint32_t v) {
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

} // namespace

memClass::memClass() {
    ports_[kPortStereo] = 0xFF;
    ports_[kPortJoypadA] = 0xFF;
    ports_[kPortJoypadB] = 0xFF;
}

memClass::~memClass() {
    if (initialised_) std::free(block_);
}

int memClass::Init(uint32_t unitPosition, YJSoundChip* sound, YJLinkPort* link, const uint8_t* image,
                   uint32_t size) {
    if (initialised_ || image == nullptr || size == 0 || size > kRomSize) return 0;
    uint32_t romArea = RoundUpToPowerOfTwo(size);
    if (romArea < kBankSize) romArea = kBankSize;
    // Zero filling matters for images that are not a power of two long: the rest of the ROM area
    // then reads as 0.
    block_ = static_cast<uint8_t*>(std::calloc(romArea + kCartRamSize + kSystemRamSize + kVramSize, 1));
    if (block_ == nullptr) return 0;
    romArea_ = romArea;
    sysRam_ = block_ + romArea + kCartRamSize;
    vram_ = sysRam_ + kSystemRamSize;
    std::memset(cramStore_, 0, sizeof cramStore_);
    cram_ = cramStore_;
    unitPosition_ = unitPosition;
    sound_ = sound;
    link_ = link;
    initialised_ = 1;
    std::memcpy(block_, image, size);
    imageSize_ = size;
    // A 48 KiB image gets a 64 KiB area, so the mask is 0xFFFF >> 14 = 3 and bank number 5 selects
    // bank 1.
    bankMask_ = static_cast<uint16_t>((romArea - 1) >> 14);
    return 1;
}

void memClass::WriteMapper(uint16_t address, uint8_t value) {
    mapper_[address - 0xFFFC] = value;
    switch (address) {
    case 0xFFFC:
        // Cartridge RAM starts at romArea_, above any masked ROM bank. WriteMem relies on this: a
        // slot 2 base of romArea_ or more is what makes the slot writable.
        if (value & kRamEnable)
            slotBase_[2] = romArea_ + ((value & kRamBankBit) ? kBankSize : 0);
        else
            slotBase_[2] = savedSlot2_;
        break;
    case 0xFFFD:
        slotBase_[0] = (value & bankMask_) * kBankSize;
        break;
    case 0xFFFE:
        slotBase_[1] = (value & bankMask_) * kBankSize;
        break;
    default:
        // While RAM is shown, the new ROM bank is just remembered; it appears when 0xFFFC turns
        // the RAM off.
        savedSlot2_ = (value & bankMask_) * kBankSize;
        if (!(mapper_[0] & kRamEnable)) slotBase_[2] = savedSlot2_;
        break;
    }
}

uint8_t memClass::InPort(uint8_t port, int32_t sliceCycles) {
    int side = static_cast<int>(unitPosition_);
    switch (port) {
    case kPortStartRegion:
    case 0x03:
    case kPortJoypadA:
    case kPortJoypadA2:
    case kPortJoypadB:
    case kPortJoypadB2:
        return ports_[port];
    case 0x01:
        return link_ ? link_->ReadLines(side) : 0xFF;
    case 0x02:
        return link_ ? link_->ReadControl(side) : 0xFF;
    case 0x04:
        return link_ ? link_->Receive(side) : 0xFF;
    case 0x05:
        return link_ ? link_->ReadStatus(side) : 0xFF;
    case 0x7E:
        return VCounter();
    case 0x7F: {
        // Cycle 16 gives index 12, the value 0x00; cycle 227 gives 170, the last entry. Clamping
        // both ends keeps the index inside the table.
        int32_t c = ((sliceCycles > 0 ? sliceCycles : 0) * 3) >> 2;
        return kHTable.v[c > kHCounterLast ? kHCounterLast : c];
    }
    case 0xBE:
        return DataRead();
    case 0xBD:
    case 0xBF:
        return StatusRead();
    default:
        return 0xFF;
    }
}

void memClass::OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) {
    int side = static_cast<int>(unitPosition_);
    switch (port) {
    case 0x01:
        if (link_) link_->WriteLines(side, value);
        break;
    case 0x02:
        if (link_) link_->WriteControl(side, value);
        break;
    case 0x03:
        ports_[0x03] = value;
        if (link_) link_->Send(side, value);
        break;
    case 0x05:
        if (link_) link_->WriteSerialControl(side, value);
        break;
    case kPortStereo:
        ports_[kPortStereo] = value;
        break;
    case 0x7F:
        if (sound_) {
            // The chip is brought up to the moment of this write before it gets the new value. The
            // clocks are added unsigned so that the sum wraps instead of overflowing.
            sound_->Update(
                static_cast<int32_t>(static_cast<uint32_t>(totalCycles) + static_cast<uint32_t>(sliceCycles)),
                ports_[kPortStereo]);
            sound_->Write(value);
        }
        break;
    case 0xBE:
        DataWrite(value);
        break;
    case 0xBD:
    case 0xBF:
        ControlWrite(value);
        break;
    default:
        break;
    }
}
