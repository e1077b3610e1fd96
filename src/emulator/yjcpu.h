// The handheld's Z80-compatible CPU. Plain functions act on a process-wide current CPU record; every
// memory and port access goes to the unit's memClass, whose class the core is built for (yjcpucore.h),
// so a memory read is memClass's own inline banking and costs no call. Single-threaded: one CPU runs
// at a time, selected by its unit before each run.
#pragma once
#include <concepts>
#include <cstdint>

// What the CPU needs from the machine: memory, ports and the maskable interrupt line. Every 16-bit
// address and 8-bit port must be answered; nothing here can fail.
// ReadMem: byte at the address. ReadMem16: low byte from the address, high byte from the next
// (wrapping at 0xFFFF). WriteMem / WriteMem16: the same for stores; writes to ROM are the bus's to drop.
// InPort: IN with the CPU's count in the open slice before the instruction. OutPort: OUT, time-stamped
// by the two counts (their sum is the CPU's clock). IrqLine: true while a device holds the maskable
// interrupt line (tested after EI and RETN only). ClearIrqLine: drops it (CPU reset).
template <class T>
concept YJCpuBus = requires(T& bus, const T& readOnly, uint16_t address, uint8_t byte, uint16_t word,
                            int32_t count) {
    { bus.ReadMem(address) } -> std::same_as<uint8_t>;
    { bus.ReadMem16(address) } -> std::same_as<uint16_t>;
    bus.WriteMem(address, byte);
    bus.WriteMem16(address, word);
    { bus.InPort(byte, count) } -> std::same_as<uint8_t>;
    bus.OutPort(byte, byte, count, count);
    { readOnly.IrqLine() } -> std::same_as<bool>;
    bus.ClearIrqLine();
};

// One CPU's state on a bus of class Bus; the machine allocates one per unit and links it with
// YJCpuInit.
template <class Bus> struct YJCpuState {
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
    Bus* mem;              // the unit's bus; not owned
};

class memClass;
using YJCpuRecord = YJCpuState<memClass>;

// Links `cpu` to `mem`, makes it current and resets it (totalCycles 0). Called once by the machine
// when it is built.
void YJCpuInit(memClass* mem, YJCpuRecord* cpu);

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
