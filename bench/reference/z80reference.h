// The handheld CPU core as it stood before it became a template over its bus: every memory and port
// access is a virtual call through the bus interface and the registers live in the record. Kept,
// unchanged but for its namespace, as the speed reference the CPU benchmark measures the current core
// against in the same run; built only into that benchmark.
#pragma once
#include <cstdint>

namespace z80reference {

// What the CPU needs from the machine: memory, ports and the maskable interrupt line. Every 16-bit
// address and 8-bit port must be answered; nothing here can fail.
class YJCpuBus {
  public:
    // Byte at `address`.
    virtual uint8_t ReadMem(uint16_t address) = 0;
    // Word at `address`: low byte from the address, high byte from the next (wrapping at 0xFFFF).
    virtual uint16_t ReadMem16(uint16_t address) = 0;
    // Stores a byte; writes to ROM are the bus's to drop.
    virtual void WriteMem(uint16_t address, uint8_t value) = 0;
    // Stores a word: low byte at the address, high byte at the next.
    virtual void WriteMem16(uint16_t address, uint16_t value) = 0;
    // IN from the 8-bit port; `sliceCycles` is the CPU's count in the open slice before the instruction.
    virtual uint8_t InPort(uint8_t port, int32_t sliceCycles) = 0;
    // OUT to the 8-bit port; the two counts time-stamp the write (their sum is the CPU's clock).
    virtual void OutPort(uint8_t port, uint8_t value, int32_t totalCycles, int32_t sliceCycles) = 0;
    // True while a device holds the maskable interrupt line (tested after EI and RETN only).
    virtual bool IrqLine() const = 0;
    // Drops the interrupt line (CPU reset).
    virtual void ClearIrqLine() = 0;

  protected:
    ~YJCpuBus() = default;
};

// One CPU's state; the machine allocates one per unit and links it with YJCpuInit.
struct YJCpuRecord {
    uint16_t AF, BC, DE, HL;     // A and F in AF; high byte B, D, H; low byte C, E, L
    uint16_t AF2, BC2, DE2, HL2; // the alternate set (EX AF,AF' and EXX)
    uint16_t PC;
    uint16_t SP;
    uint16_t IX, IY;
    uint8_t I;
    uint32_t R; // refresh counter; its low 8 bits are the register R
    uint32_t halted;
    uint32_t iff1, iff2;
    uint32_t im;           // interrupt mode 0, 1 or 2
    int32_t budget;        // cycles left in the current run
    int32_t lastCycles;    // cost of the instruction just executed
    int32_t pendingCycles; // interrupt entries still to be charged to the next run
    int32_t sliceCycles;   // cycles run in the open slice
    int32_t totalCycles;   // cycles folded in at each slice end (wraps at 32 bits)
    YJCpuBus* mem;         // the unit's bus; not owned
};

// Links `cpu` to `mem`, makes it current, builds the flag tables and resets it (totalCycles 0).
// Called once by the machine when it is built.
void YJCpuInit(YJCpuBus* mem, YJCpuRecord* cpu);

// Makes `cpu` current and puts it in the reset state: all 0 but AF 0x0040, IX = IY = 0xFFFF and R a
// value of host::rand(); the bus keeps its link and its interrupt line is cleared. Machine reset.
void YJCpuReset(YJCpuRecord* cpu);

// Makes `cpu` the current CPU; the machine selects its unit's CPU before each run.
void YJCpuSelect(YJCpuRecord* cpu);

// Runs the current CPU for cycles + carry and returns the budget left (0 or the negative overrun),
// which the caller passes back as the next carry. mode >= 0 opens a new slice, mode <= 0 closes it
// (folds it into totalCycles); mode 0 does both, 1 opens, -1 continues and closes.
int32_t YJCpuRun(int32_t cycles, int32_t carry, int32_t mode);

// Executes exactly one instruction of the current CPU and charges it (no halted test).
void YJCpuStep();

// Maskable interrupt request with the byte the device puts on the bus (low 8 bits of `vector`);
// ignored while interrupts are disabled. The cost is charged at once and to the next run.
void YJCpuIrq(int32_t vector);

// Non-maskable interrupt: enters 0x0066 whatever the enable flip-flops hold.
void YJCpuNmi();

// The current CPU's clock: totalCycles + sliceCycles, wrapping at 32 bits (read by the sound chip).
int32_t YJCpuCycles();

} // namespace z80reference
