// The handheld's video display processor as the CPU sees it: eleven registers, the control and data
// ports with their two-byte protocol, the status byte with its interrupt flags and the V counter. The
// VRAM and CRAM storage belong to the memory map (memClass), which derives from this class; pixels are
// made by the display converter (dispBaseClass).
#pragma once
#include <cstdint>

class vdpClass {
  public:
    static constexpr int kRegisterCount = 11;
    static constexpr uint32_t kVramSize = 0x4000;
    static constexpr uint32_t kCramSize = 64;

    // Status bits.
    static constexpr uint8_t kStatusFrame = 0x80;     // frame interrupt pending
    static constexpr uint8_t kStatusCollision = 0x20; // two sprites met

    // Registers R0..R9 = 0x00, R10 = 0xFF; port state, status and interrupt line clear.
    vdpClass();
    virtual ~vdpClass() = default;
    vdpClass(const vdpClass&) = delete;
    vdpClass& operator=(const vdpClass&) = delete;

    // Control port (0xBD/0xBF) write: first byte, then the command byte (VRAM read or write set-up,
    // register write, CRAM write set-up).
    void ControlWrite(uint8_t v);
    // Data port (0xBE) write to VRAM or CRAM at the address, which then counts on.
    void DataWrite(uint8_t v);
    // Data port read: the read buffer (0xFF while CRAM is selected), then the buffer refills.
    uint8_t DataRead();
    // Status port read: the status byte; clears the flags, the interrupt line and the control phase.
    uint8_t StatusRead();

    // Line-loop hooks.
    void SetVCounter(uint8_t v) { vcounter_ = v; }
    uint8_t VCounter() const { return vcounter_; }
    void SetStatusBits(uint8_t bits) { status_ |= bits; }
    uint8_t Status() const { return status_; }
    void RaiseIrq() { irqLine_ = 1; }

    const uint8_t* Registers() const { return regs_; }
    uint8_t Register(int n) const { return regs_[n]; }
    uint16_t Address() const { return address_; }
    uint32_t AccessCode() const { return code_; }

  protected:
    uint8_t* vram_ = nullptr; // set by the memory map
    uint8_t* cram_ = nullptr;
    uint32_t irqLine_ = 0;

  private:
    uint8_t regs_[kRegisterCount];
    uint8_t firstByte_ = 0;
    uint8_t readBuffer_ = 0;
    uint32_t phase_ = 0;
    uint32_t code_ = 0; // 0 VRAM read, 1 VRAM write, 3 CRAM write
    uint16_t address_ = 0;
    uint8_t status_ = 0;
    uint8_t vcounter_ = 0;
};
