// The handheld's bus: cartridge image, cartridge RAM, system RAM and video memory in one block, the
// cartridge mapper's three 16 KiB slots and the I/O port decoder that reaches the video chip, the sound
// chip and the link port. It is the CPU's bus (YJCpuBus): the CPU core is built for this class and
// its memory accesses are inline, so banking costs no call. Deterministic; game thread only.
#pragma once
#include <cstdint>

#include "emulator/vdp.h"
#include "emulator/yjcpu.h"

class YJSoundChip;
class YJLinkPort;

class memClass final : public vdpClass {
  public:
    static constexpr uint32_t kRomSize = 0x100000; // largest image the ROM area holds
    static constexpr uint32_t kCartRamSize = 0x8000;
    static constexpr uint32_t kSystemRamSize = 0x2000;
    static constexpr uint32_t kBankSize = 0x4000;

    // Port numbers the machine writes its inputs to.
    static constexpr uint8_t kPortStartRegion = 0x00; // bit 7 clear while start is held, bit 6 region
    static constexpr uint8_t kPortStereo = 0x06;
    static constexpr uint8_t kPortJoypadA = 0xDC, kPortJoypadA2 = 0xC0;
    static constexpr uint8_t kPortJoypadB = 0xDD, kPortJoypadB2 = 0xC1;

    // Reset mapper and port state; no memory until Init.
    memClass();
    ~memClass() override;

    // Allocates the 0-filled memory block, copies the image into its ROM area and clears the CRAM;
    // `unitPosition` is the link side. The ROM area is the image's size rounded up to a power of two
    // (one bank at least), and the bank mask comes from that size, so every bank lies inside it. An
    // empty image or one over 1 MiB is refused (0), as is a failed allocation; else 1.
    int Init(uint32_t unitPosition, YJSoundChip* sound, YJLinkPort* link, const uint8_t* image,
             uint32_t size);

    uint8_t ReadMem(uint16_t address) {
        if (address < 0xC000) return block_[slotBase_[address >> 14] + (address & (kBankSize - 1))];
        return sysRam_[address & (kSystemRamSize - 1)];
    }
    uint16_t ReadMem16(uint16_t address) {
        return static_cast<uint16_t>(ReadMem(address) | (ReadMem(static_cast<uint16_t>(address + 1)) << 8));
    }
    void WriteMem(uint16_t address, uint8_t value) {
        if (address >= 0xC000) {
            sysRam_[address & (kSystemRamSize - 1)] = value;
            if (address >= 0xFFFC) WriteMapper(address, value);
        } else if (address >= 0x8000 && slotBase_[2] >= romArea_) {
            block_[slotBase_[2] + (address & (kBankSize - 1))] = value;
        }
    }
    void WriteMem16(uint16_t address, uint16_t value) {
        WriteMem(address, static_cast<uint8_t>(value));
        WriteMem(static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value >> 8));
    }
    uint8_t InPort(uint8_t port, int32_t sliceCycles);
    void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles);
    bool IrqLine() const { return irqLine_ != 0; }
    void ClearIrqLine() { irqLine_ = 0; }

    // Mapper registers at 0xFFFC (cartridge RAM control) to 0xFFFF (slot 2).
    void WriteMapper(uint16_t address, uint8_t value);

    // Machine side: the stored port bytes (inputs, region, stereo register).
    uint8_t PortByte(uint8_t port) const { return ports_[port]; }
    void SetPortByte(uint8_t port, uint8_t value) { ports_[port] = value; }

    // For the display and tests.
    const uint8_t* Vram() const { return vram_; }
    const uint8_t* Cram() const { return cram_; }
    uint8_t* VramMutable() { return vram_; }
    uint8_t* CramMutable() { return cram_; }
    uint16_t BankMask() const { return bankMask_; }
    uint32_t ImageSize() const { return imageSize_; }
    uint32_t SlotBase(int slot) const { return slotBase_[slot]; }
    uint8_t MapperRegister(int n) const { return mapper_[n]; }

  private:
    uint32_t unitPosition_ = 0;
    uint32_t initialised_ = 0;
    uint32_t imageSize_ = 0;
    uint32_t romArea_ = 0; // bytes of the block before the cartridge RAM
    uint16_t bankMask_ = 0;
    uint8_t* block_ = nullptr; // ROM area, then cartridge RAM, system RAM, VRAM
    uint8_t* sysRam_ = nullptr;
    uint8_t cramStore_[kCramSize] = {};
    uint8_t mapper_[4] = {0x00, 0x00, 0x01, 0x00};
    YJSoundChip* sound_ = nullptr;
    YJLinkPort* link_ = nullptr;
    uint8_t ports_[256] = {};
    uint32_t slotBase_[3] = {0x0000, 0x4000, 0x0000};
    uint32_t savedSlot2_ = 0;
};
static_assert(YJCpuBus<memClass>);
