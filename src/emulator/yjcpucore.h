// The CPU core as a template over its bus class: the bus is known at compile time, so each memory
// access is the bus's own inline code and costs no call. One handler per opcode in seven 256-entry
// tables (base, CB, ED, DD, FD, DDCB, FDCB), generated so that each handler does its one instruction
// with no further decoding. Flag bits 5 and 3 are never produced from a result; every handler writes
// its whole cost. The machine builds it for memClass (yjcpu.cpp); a test rig builds it for its own
// bus. Single-threaded: one CPU of a bus class runs at a time, the current one.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "emulator/yjcpu.h"
#include "host/random.h"

namespace yjcpu_detail {

// S and Z of each byte value, with even parity too when `parity` is set.
constexpr std::array<uint8_t, 256> MakeFlagTable(bool parity) {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
        int bits = 0;
        for (int b = v; b != 0; b >>= 1)
            bits += b & 1;
        t[static_cast<size_t>(v)] =
            static_cast<uint8_t>((v == 0 ? 0x40 : 0) | (v & 0x80) | (parity && (bits & 1) == 0 ? 0x04 : 0));
    }
    return t;
}

} // namespace yjcpu_detail

// Every helper and handler is forced inline into the run loop: a call that took the working copy's
// address would make the compiler keep it in memory. Under the sanitizers the handlers stay calls
// of their own: instrumenting the one decoder function with all of them inside takes the compiler
// many minutes, and that build is for checking, not for speed. A test rig that checks what each
// instruction does, not how fast, asks for the same with YJCPU_HANDLER_CALLS (a quarter of the compile).
#define YJCPU_INLINE [[gnu::always_inline]] inline
#if defined(BRAKMOOR_ASAN) || defined(YJCPU_HANDLER_CALLS)
#define YJCPU_HANDLER [[gnu::noinline]]
#else
#define YJCPU_HANDLER YJCPU_INLINE
#endif
// clang-format off
#define YJCPU_CASES_16(n) \
    YJCPU_CASE(n + 0x0) YJCPU_CASE(n + 0x1) YJCPU_CASE(n + 0x2) YJCPU_CASE(n + 0x3) \
    YJCPU_CASE(n + 0x4) YJCPU_CASE(n + 0x5) YJCPU_CASE(n + 0x6) YJCPU_CASE(n + 0x7) \
    YJCPU_CASE(n + 0x8) YJCPU_CASE(n + 0x9) YJCPU_CASE(n + 0xA) YJCPU_CASE(n + 0xB) \
    YJCPU_CASE(n + 0xC) YJCPU_CASE(n + 0xD) YJCPU_CASE(n + 0xE) YJCPU_CASE(n + 0xF)
#define YJCPU_CASES_256 \
    YJCPU_CASES_16(0x00) YJCPU_CASES_16(0x10) YJCPU_CASES_16(0x20) YJCPU_CASES_16(0x30) \
    YJCPU_CASES_16(0x40) YJCPU_CASES_16(0x50) YJCPU_CASES_16(0x60) YJCPU_CASES_16(0x70) \
    YJCPU_CASES_16(0x80) YJCPU_CASES_16(0x90) YJCPU_CASES_16(0xA0) YJCPU_CASES_16(0xB0) \
    YJCPU_CASES_16(0xC0) YJCPU_CASES_16(0xD0) YJCPU_CASES_16(0xE0) YJCPU_CASES_16(0xF0)
#define YJCPU_LABELS_16(h) \
    YJCPU_LABEL(h, 0) YJCPU_LABEL(h, 1) YJCPU_LABEL(h, 2) YJCPU_LABEL(h, 3) \
    YJCPU_LABEL(h, 4) YJCPU_LABEL(h, 5) YJCPU_LABEL(h, 6) YJCPU_LABEL(h, 7) \
    YJCPU_LABEL(h, 8) YJCPU_LABEL(h, 9) YJCPU_LABEL(h, A) YJCPU_LABEL(h, B) \
    YJCPU_LABEL(h, C) YJCPU_LABEL(h, D) YJCPU_LABEL(h, E) YJCPU_LABEL(h, F)
#define YJCPU_LABELS_256 \
    YJCPU_LABELS_16(0) YJCPU_LABELS_16(1) YJCPU_LABELS_16(2) YJCPU_LABELS_16(3) \
    YJCPU_LABELS_16(4) YJCPU_LABELS_16(5) YJCPU_LABELS_16(6) YJCPU_LABELS_16(7) \
    YJCPU_LABELS_16(8) YJCPU_LABELS_16(9) YJCPU_LABELS_16(A) YJCPU_LABELS_16(B) \
    YJCPU_LABELS_16(C) YJCPU_LABELS_16(D) YJCPU_LABELS_16(E) YJCPU_LABELS_16(F)
// clang-format on

template <YJCpuBus Bus> class YJCpuCore {
  public:
    using Record = YJCpuState<Bus>;

    // Links `cpu` to `mem`, makes it current and resets it (totalCycles 0).
    static void Init(Bus* mem, Record* cpu) {
        cpu->mem = mem;
        g_cpu = cpu;
        Reset(cpu);
        cpu->totalCycles = 0;
    }

    // Makes `cpu` current and puts it in the reset state: all 0 but AF 0x0040, IX = IY = 0xFFFF and
    // R a value of host::rand(); the bus keeps its link and its interrupt line is cleared.
    static void Reset(Record* cpu) {
        Bus* mem = cpu->mem;
        *cpu = Record{};
        cpu->mem = mem;
        cpu->AF = 0x0040;
        cpu->IX = 0xFFFF;
        cpu->IY = 0xFFFF;
        cpu->R = static_cast<uint32_t>(host::rand());
        g_cpu = cpu;
        if (mem) mem->ClearIrqLine();
    }

    static void Select(Record* cpu) { g_cpu = cpu; }

    // YJCpuRun of yjcpu.h on the current CPU.
    static int32_t Run(int32_t cycles, int32_t carry, int32_t mode) {
        // The registers, the budget and the slice count live in a working copy of the record for the
        // whole loop; nothing outside the core can reach it, so memory stores never force it back to
        // memory. It is written back only where the record is observed: port calls, EI and RETN
        // (which may take an interrupt), and the end of the run.
        Record s;
        Reload(s);
        Record& c = *g_cpu;
        s.budget = cycles + carry;
        int32_t slice = mode >= 0 ? (carry <= 0 ? -carry : 0) : c.sliceCycles;
        s.budget -= c.pendingCycles;
        slice += c.pendingCycles;
        c.pendingCycles = 0;
        s.sliceCycles = slice + s.budget;
        // A halted CPU spends the rest of the run at once. Within the run only HALT halts the CPU,
        // run by the loop itself or by EI, and both do the spending (RunHalt, RunEi), so the loop
        // never tests the halted state.
        if (s.halted && s.budget > 0) {
            s.lastCycles = s.budget;
            s.budget = 0;
        }
        {
            // Threaded dispatch: each base opcode's code charges its cost and jumps on to the next
            // opcode's through its own copy of the fetch, so the host predicts each jump from the
            // opcode it leaves.
            static const void* const kBase[256] = {
#define YJCPU_LABEL(h, l) &&yjcpu_op_##h##l,
                YJCPU_LABELS_256
#undef YJCPU_LABEL
            };
#define YJCPU_NEXT                                                                                           \
    do {                                                                                                     \
        if (s.budget <= 0) goto yjcpu_done;                                                                  \
        s.R++;                                                                                               \
        goto* kBase[FetchByte(s)];                                                                           \
    } while (0)
            YJCPU_NEXT;
#define YJCPU_LABEL(h, l)                                                                                    \
    yjcpu_op_##h##l : RunBase<0x##h##l>(s);                                                                  \
    s.budget -= s.lastCycles;                                                                                \
    YJCPU_NEXT;
            YJCPU_LABELS_256
#undef YJCPU_LABEL
#undef YJCPU_NEXT
        }
    yjcpu_done:
        // The run's end hands the working copy back in place (the port calls and interrupts go
        // through Flush), with the slice folded into the clock when the mode closes it.
        int32_t sliceEnd = s.sliceCycles - s.budget;
        if (mode <= 0) {
            c.totalCycles = WrapAdd(c.totalCycles, sliceEnd);
            sliceEnd = 0;
        }
        c.AF = s.AF;
        c.BC = s.BC;
        c.DE = s.DE;
        c.HL = s.HL;
        c.PC = s.PC;
        c.SP = s.SP;
        c.IX = s.IX;
        c.IY = s.IY;
        c.R = s.R;
        c.halted = s.halted;
        c.budget = s.budget;
        c.lastCycles = s.lastCycles;
        c.sliceCycles = sliceEnd;
        c.pendingCycles = 0;
        return s.budget;
    }

    // Executes exactly one instruction and charges it (no halted test).
    static void Step() {
        RunOne(-1);
    }

    // Maskable interrupt with the byte on the bus; ignored while interrupts are disabled.
    static void Irq(int32_t vector) {
        Record& c = *g_cpu;
        if (!c.iff1) return;
        if (c.halted) {
            c.PC = static_cast<uint16_t>(c.PC + 1);
            c.halted = 0;
        }
        c.iff1 = c.iff2 = 0;
        int32_t n;
        if (c.im == 0) {
            // The byte on the bus runs as an instruction; only the entry's 6 cycles are charged.
            int32_t last = c.lastCycles;
            RunOne(static_cast<uint8_t>(vector));
            c.lastCycles = last;
            n = 6;
        } else if (c.im == 1) {
            Push(c, c.PC);
            c.PC = 0x0038;
            n = 13;
        } else {
            Push(c, c.PC);
            c.PC = YJCpuRead16(c, static_cast<uint16_t>((c.I << 8) | (vector & 0xFF)));
            n = 19;
        }
        c.budget -= n;
        c.sliceCycles += n;
        c.pendingCycles += n;
    }

    // Non-maskable interrupt: enters 0x0066 whatever the enable flip-flops hold.
    static void Nmi() {
        Record& c = *g_cpu;
        if (c.halted) {
            c.PC = static_cast<uint16_t>(c.PC + 1);
            c.halted = 0;
        }
        c.iff1 = 0;
        Push(c, c.PC);
        c.PC = 0x0066;
        c.budget -= 11;
        c.sliceCycles += 11;
        c.pendingCycles += 11;
    }

    // totalCycles + sliceCycles of the current CPU, wrapping at 32 bits.
    static int32_t Cycles() {
        return WrapAdd(g_cpu->totalCycles, g_cpu->sliceCycles);
    }

  private:
    static inline Record* g_cpu = nullptr; // the current CPU
    static constexpr std::array<uint8_t, 256> YJCpuFlagsSZ = yjcpu_detail::MakeFlagTable(false);
    static constexpr std::array<uint8_t, 256> YJCpuFlagsSZP = yjcpu_detail::MakeFlagTable(true);

    static constexpr uint8_t kS = 0x80, kZ = 0x40, kH = 0x10, kP = 0x04, kN = 0x02, kC = 0x01;
    static constexpr uint8_t kUndoc = 0x28; // bits 5 and 3

    // ---- bus access -------------------------------------------------------------------------------

    YJCPU_INLINE static uint8_t YJCpuRead8(Record& s, uint16_t address) {
        return s.mem->ReadMem(address);
    }
    YJCPU_INLINE static uint16_t YJCpuRead16(Record& s, uint16_t address) {
        return s.mem->ReadMem16(address);
    }
    YJCPU_INLINE static void YJCpuWrite8(Record& s, uint16_t address, uint8_t value) {
        s.mem->WriteMem(address, value);
    }
    YJCPU_INLINE static void YJCpuWrite16(Record& s, uint16_t address, uint16_t value) {
        s.mem->WriteMem16(address, value);
    }
    // A port handler may read or change the current record (the clock, the registers), so the
    // working copy goes back to the record before the call and is taken up again after it.
    YJCPU_INLINE static uint8_t YJCpuIn(Record& s, uint8_t port) {
        Flush(s);
        uint8_t v = s.mem->InPort(port, s.sliceCycles - s.budget);
        Reload(s);
        return v;
    }
    YJCPU_INLINE static void YJCpuOut(Record& s, uint8_t port, uint8_t value) {
        Flush(s);
        s.mem->OutPort(port, value, g_cpu->totalCycles, s.sliceCycles - s.budget);
        Reload(s);
    }

    // Adds two cycle counts with 32-bit wrap-around: the clock passes 2^31 after ten emulated minutes.
    YJCPU_INLINE static int32_t WrapAdd(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }

    // ---- register helpers -------------------------------------------------------------------------

    YJCPU_INLINE static uint8_t Hi(uint16_t v) {
        return static_cast<uint8_t>(v >> 8);
    }
    YJCPU_INLINE static uint8_t Lo(uint16_t v) {
        return static_cast<uint8_t>(v);
    }
    YJCPU_INLINE static void SetHi(uint16_t& r, uint8_t v) {
        r = static_cast<uint16_t>((r & 0x00FF) | (v << 8));
    }
    YJCPU_INLINE static void SetLo(uint16_t& r, uint8_t v) {
        r = static_cast<uint16_t>((r & 0xFF00) | v);
    }

    YJCPU_INLINE static uint8_t A(Record& s) {
        return Hi(s.AF);
    }
    YJCPU_INLINE static uint8_t F(Record& s) {
        return Lo(s.AF);
    }
    YJCPU_INLINE static void SetA(Record& s, uint8_t v) {
        SetHi(s.AF, v);
    }
    YJCPU_INLINE static void SetF(Record& s, uint8_t v) {
        SetLo(s.AF, v);
    }

    YJCPU_INLINE static uint8_t FetchByte(Record& s) {
        return YJCpuRead8(s, s.PC++);
    }
    YJCPU_INLINE static uint16_t FetchWord(Record& s) {
        uint16_t v = YJCpuRead16(s, s.PC);
        s.PC = static_cast<uint16_t>(s.PC + 2);
        return v;
    }

    YJCPU_INLINE static void Push(Record& s, uint16_t v) {
        s.SP = static_cast<uint16_t>(s.SP - 2);
        YJCpuWrite16(s, s.SP, v);
    }
    YJCPU_INLINE static uint16_t Pop(Record& s) {
        uint16_t v = YJCpuRead16(s, s.SP);
        s.SP = static_cast<uint16_t>(s.SP + 2);
        return v;
    }

    // X selects the register that stands for HL: 0 HL, 1 IX, 2 IY.
    template <int X> YJCPU_INLINE static uint16_t& RegHL(Record& s) {
        if constexpr (X == 0)
            return s.HL;
        else if constexpr (X == 1)
            return s.IX;
        else
            return s.IY;
    }

    // 8-bit registers by their opcode index 0..7 = B, C, D, E, H, L, -, A; H and L become the index
    // register's halves when X is not 0.
    template <int r, int X = 0> YJCPU_INLINE static uint8_t GetReg(Record& s) {
        static_assert(r != 6);
        if constexpr (r == 0)
            return Hi(s.BC);
        else if constexpr (r == 1)
            return Lo(s.BC);
        else if constexpr (r == 2)
            return Hi(s.DE);
        else if constexpr (r == 3)
            return Lo(s.DE);
        else if constexpr (r == 4)
            return Hi(RegHL<X>(s));
        else if constexpr (r == 5)
            return Lo(RegHL<X>(s));
        else
            return A(s);
    }
    template <int r, int X = 0> YJCPU_INLINE static void SetReg(Record& s, uint8_t v) {
        static_assert(r != 6);
        if constexpr (r == 0)
            SetHi(s.BC, v);
        else if constexpr (r == 1)
            SetLo(s.BC, v);
        else if constexpr (r == 2)
            SetHi(s.DE, v);
        else if constexpr (r == 3)
            SetLo(s.DE, v);
        else if constexpr (r == 4)
            SetHi(RegHL<X>(s), v);
        else if constexpr (r == 5)
            SetLo(RegHL<X>(s), v);
        else
            SetA(s, v);
    }

    // Register pairs by index 0..3 = BC, DE, HL (or the index register), SP; with af, AF in place of SP.
    template <int p, int X, bool af = false> YJCPU_INLINE static uint16_t& RegPair(Record& s) {
        if constexpr (p == 0)
            return s.BC;
        else if constexpr (p == 1)
            return s.DE;
        else if constexpr (p == 2)
            return RegHL<X>(s);
        else if constexpr (af)
            return s.AF;
        else
            return s.SP;
    }

    // Address of an (HL) operand, or of (IX+d) / (IY+d) with d read from the instruction.
    template <int X> YJCPU_INLINE static uint16_t OperandAddress(Record& s) {
        if constexpr (X == 0) {
            return s.HL;
        } else {
            int8_t d = static_cast<int8_t>(FetchByte(s));
            return static_cast<uint16_t>(RegHL<X>(s) + d);
        }
    }

    template <int cc> YJCPU_INLINE static bool Condition(Record& s) {
        uint8_t f = F(s);
        if constexpr (cc == 0)
            return !(f & kZ);
        else if constexpr (cc == 1)
            return f & kZ;
        else if constexpr (cc == 2)
            return !(f & kC);
        else if constexpr (cc == 3)
            return f & kC;
        else if constexpr (cc == 4)
            return !(f & kP);
        else if constexpr (cc == 5)
            return f & kP;
        else if constexpr (cc == 6)
            return !(f & kS);
        else
            return f & kS;
    }

    // ---- arithmetic -------------------------------------------------------------------------------

    YJCPU_INLINE static void Add8(Record& s, uint8_t b, uint32_t carry) {
        uint32_t a = A(s);
        uint32_t res = a + b + carry;
        SetA(s, static_cast<uint8_t>(res));
        SetF(s, static_cast<uint8_t>(YJCpuFlagsSZ[res & 0xFF] | ((a ^ b ^ res) & kH) |
                                     (((a ^ b ^ 0x80) & (a ^ res) & 0x80) >> 5) | ((res >> 8) & kC)));
    }

    // SUB, SBC and CP; CP stores nothing.
    YJCPU_INLINE static void Sub8(Record& s, uint8_t b, uint32_t carry, bool store) {
        uint32_t a = A(s);
        uint32_t res = a - b - carry;
        if (store) SetA(s, static_cast<uint8_t>(res));
        SetF(s, static_cast<uint8_t>(YJCpuFlagsSZ[res & 0xFF] | ((a ^ b ^ res) & kH) |
                                     (((a ^ b) & (a ^ res) & 0x80) >> 5) | kN | ((res >> 8) & kC)));
    }

    // The eight accumulator operations by index: ADD, ADC, SUB, SBC, AND, XOR, OR, CP.
    template <int op> YJCPU_INLINE static void Alu(Record& s, uint8_t b) {
        if constexpr (op == 0)
            Add8(s, b, 0);
        else if constexpr (op == 1)
            Add8(s, b, F(s) & kC);
        else if constexpr (op == 2)
            Sub8(s, b, 0, true);
        else if constexpr (op == 3)
            Sub8(s, b, F(s) & kC, true);
        else if constexpr (op == 4) {
            uint8_t v = A(s) & b;
            SetA(s, v);
            SetF(s, YJCpuFlagsSZP[v] | kH);
        } else if constexpr (op == 5) {
            uint8_t v = A(s) ^ b;
            SetA(s, v);
            SetF(s, YJCpuFlagsSZP[v]);
        } else if constexpr (op == 6) {
            uint8_t v = A(s) | b;
            SetA(s, v);
            SetF(s, YJCpuFlagsSZP[v]);
        } else {
            Sub8(s, b, 0, false);
        }
    }

    YJCPU_INLINE static uint8_t Inc8(Record& s, uint8_t v) {
        uint8_t r = static_cast<uint8_t>(v + 1);
        SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZ[r] | ((v & 0x0F) == 0x0F ? kH : 0) |
                                     (v == 0x7F ? kP : 0)));
        return r;
    }

    YJCPU_INLINE static uint8_t Dec8(Record& s, uint8_t v) {
        uint8_t r = static_cast<uint8_t>(v - 1);
        SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZ[r] | ((v & 0x0F) == 0 ? kH : 0) |
                                     (v == 0x80 ? kP : 0) | kN));
        return r;
    }

    YJCPU_INLINE static uint16_t Add16(Record& s, uint16_t a, uint16_t b) {
        uint32_t res = static_cast<uint32_t>(a) + b;
        SetF(s, static_cast<uint8_t>((F(s) & (kS | kZ | kP)) | (((a ^ b ^ res) >> 8) & kH) | (res >> 16)));
        return static_cast<uint16_t>(res);
    }

    YJCPU_INLINE static void Adc16(Record& s, uint16_t b) {
        uint32_t a = s.HL;
        uint32_t res = a + b + (F(s) & kC);
        s.HL = static_cast<uint16_t>(res);
        SetF(s, static_cast<uint8_t>(((res >> 8) & kS) | ((res & 0xFFFF) == 0 ? kZ : 0) |
                                     (((a ^ b ^ res) >> 8) & kH) |
                                     (((a ^ b ^ 0x8000) & (a ^ res) & 0x8000) >> 13) | ((res >> 16) & kC)));
    }

    YJCPU_INLINE static void Sbc16(Record& s, uint16_t b) {
        uint32_t a = s.HL;
        uint32_t res = a - b - (F(s) & kC);
        s.HL = static_cast<uint16_t>(res);
        SetF(s, static_cast<uint8_t>(((res >> 8) & kS) | ((res & 0xFFFF) == 0 ? kZ : 0) |
                                     (((a ^ b ^ res) >> 8) & kH) | (((a ^ b) & (a ^ res) & 0x8000) >> 13) |
                                     kN | ((res >> 16) & kC)));
    }

    // Decimal adjust in the core's own steps: the high correction tests the value after the low one
    // against 0x9F, and the carry out of the low correction is dropped.
    YJCPU_INLINE static void Daa(Record& s) {
        uint8_t a = A(s);
        uint8_t f = F(s);
        uint8_t t = 0;
        bool sub = f & kN;
        if ((a & 0x0F) > 9 || (f & kH)) {
            a = static_cast<uint8_t>(sub ? a - 0x06 : a + 0x06);
            t = 0x10;
        }
        if (a > 0x9F || (f & kC)) {
            a = static_cast<uint8_t>(sub ? a - 0x60 : a + 0x60);
            t |= 0x01;
        }
        SetA(s, a);
        SetF(s, static_cast<uint8_t>((f & kN) | YJCpuFlagsSZP[a] | t));
    }

    // Rotates and shifts by index: RLC, RRC, RL, RR, SLA, SRA, SLL, SRL; sets F from the result.
    template <int y> YJCPU_INLINE static uint8_t Shift(Record& s, uint8_t v) {
        uint8_t c, r;
        if constexpr (y == 0) {
            c = v >> 7;
            r = static_cast<uint8_t>((v << 1) | c);
        } else if constexpr (y == 1) {
            c = v & 1;
            r = static_cast<uint8_t>((v >> 1) | (c << 7));
        } else if constexpr (y == 2) {
            c = v >> 7;
            r = static_cast<uint8_t>((v << 1) | (F(s) & kC));
        } else if constexpr (y == 3) {
            c = v & 1;
            r = static_cast<uint8_t>((v >> 1) | ((F(s) & kC) << 7));
        } else if constexpr (y == 4) {
            c = v >> 7;
            r = static_cast<uint8_t>(v << 1);
        } else if constexpr (y == 5) {
            c = v & 1;
            r = static_cast<uint8_t>((v >> 1) | (v & 0x80));
        } else if constexpr (y == 6) {
            c = v >> 7;
            r = static_cast<uint8_t>((v << 1) | 1);
        } else {
            c = v & 1;
            r = static_cast<uint8_t>(v >> 1);
        }
        SetF(s, static_cast<uint8_t>(YJCpuFlagsSZP[r] | c));
        return r;
    }

    template <int y> YJCPU_INLINE static void Bit(Record& s, uint8_t v) {
        uint8_t f = static_cast<uint8_t>((F(s) & kC) | kH);
        if (!(v & (1 << y)))
            f |= kZ | kP;
        else if (y == 7)
            f |= kS;
        SetF(s, f);
    }

    // CB groups 1-3 and the rotates on one value: returns the new value (BIT returns it unchanged).
    template <int op> YJCPU_INLINE static uint8_t CbOperation(Record& s, uint8_t v) {
        constexpr int x = op >> 6, y = (op >> 3) & 7;
        if constexpr (x == 0)
            return Shift<y>(s, v);
        else if constexpr (x == 1) {
            Bit<y>(s, v);
            return v;
        } else if constexpr (x == 2)
            return static_cast<uint8_t>(v & ~(1 << y));
        else
            return static_cast<uint8_t>(v | (1 << y));
    }

    // The 86 second bytes that have an indexed form under DD and FD.
    static constexpr bool IndexDefined(int op) {
        switch (op) {
        case 0x09:
        case 0x19:
        case 0x29:
        case 0x39:
        case 0x21:
        case 0x22:
        case 0x2A:
        case 0x23:
        case 0x2B:
        case 0x24:
        case 0x2C:
        case 0x25:
        case 0x2D:
        case 0x26:
        case 0x2E:
        case 0x34:
        case 0x35:
        case 0x36:
        case 0xCB:
        case 0xE1:
        case 0xE5:
        case 0xE3:
        case 0xE9:
        case 0xF9:
            return true;
        default:
            break;
        }
        int y = (op >> 3) & 7, z = op & 7;
        if (op >= 0x40 && op <= 0x7F && op != 0x76)
            return y == 4 || y == 5 || y == 6 || z == 4 || z == 5 || z == 6;
        if (op >= 0x80 && op <= 0xBF) return z == 4 || z == 5 || z == 6;
        return false;
    }

    // ---- HALT, DI, EI -----------------------------------------------------------------------------

    YJCPU_INLINE static void Halt(Record& s) {
        s.PC = static_cast<uint16_t>(s.PC - 1);
        s.halted = 1;
        s.lastCycles = 4;
    }

    // In the run loop, an instruction of `cost` cycles that leaves the CPU halted: the rest of the
    // run is spent with it, as if the loop had charged the instruction and then the halted state.
    YJCPU_INLINE static void SpendHalted(Record& s, int32_t cost) {
        int32_t rest = s.budget - cost;
        if (rest > 0) {
            s.budget = rest;
            s.lastCycles = rest;
        } else {
            s.lastCycles = cost;
        }
    }

    // HALT in the run loop.
    YJCPU_INLINE static void RunHalt(Record& s) {
        Halt(s);
        SpendHalted(s, 4);
    }

    // EI runs the next instruction before it returns, so a request waiting on the line is taken after
    // exactly one more instruction.
    YJCPU_INLINE static void Ei(Record& s) {
        if (g_cpu->iff1) {
            g_cpu->iff2 = 1;
            s.lastCycles = 4;
            return;
        }
        g_cpu->iff1 = g_cpu->iff2 = 1;
        Flush(s);
        Step();
        if (s.mem->IrqLine()) Irq(0x38);
        Reload(s);
        s.lastCycles = 4;
    }

    // One base opcode in the run loop.
    template <int op> YJCPU_INLINE static void RunBase(Record& s) {
        if constexpr (op == 0x76)
            RunHalt(s);
        else if constexpr (op == 0xFB)
            RunEi(s);
        else
            Op<0, op>(s);
    }

    // EI in the run loop: the instruction it runs may have been HALT.
    YJCPU_INLINE static void RunEi(Record& s) {
        Ei(s);
        if (s.halted) SpendHalted(s, 4);
    }

    // ---- base and indexed tables ------------------------------------------------------------------

    // One handler of the base table (X = 0) or of the DD (X = 1) / FD (X = 2) table.
    template <int X, int op> YJCPU_HANDLER static void Op(Record& s) {
        constexpr int x = op >> 6, y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;

        if constexpr (X != 0 && !IndexDefined(op)) {
            // No indexed form: the prefix stands alone and the byte is fetched again from the base table.
            s.PC = static_cast<uint16_t>(s.PC - 1);
            s.lastCycles = 4;
        } else if constexpr (x == 0) {
            if constexpr (z == 0) {
                if constexpr (y == 0) {
                    s.lastCycles = 4;
                } else if constexpr (y == 1) {
                    std::swap(s.AF, g_cpu->AF2);
                    s.lastCycles = 4;
                } else if constexpr (y == 2) {
                    int8_t e = static_cast<int8_t>(FetchByte(s));
                    SetHi(s.BC, static_cast<uint8_t>(Hi(s.BC) - 1));
                    if (Hi(s.BC) != 0) {
                        s.PC = static_cast<uint16_t>(s.PC + e);
                        s.lastCycles = 13;
                    } else {
                        s.lastCycles = 8;
                    }
                } else if constexpr (y == 3) {
                    int8_t e = static_cast<int8_t>(FetchByte(s));
                    s.PC = static_cast<uint16_t>(s.PC + e);
                    s.lastCycles = 12;
                } else {
                    int8_t e = static_cast<int8_t>(FetchByte(s));
                    if (Condition<y - 4>(s)) {
                        s.PC = static_cast<uint16_t>(s.PC + e);
                        s.lastCycles = 12;
                    } else {
                        s.lastCycles = 7;
                    }
                }
            } else if constexpr (z == 1) {
                if constexpr (q == 0) {
                    RegPair<p, X>(s) = FetchWord(s);
                    s.lastCycles = X ? 14 : 10;
                } else {
                    RegHL<X>(s) = Add16(s, RegHL<X>(s), RegPair<p, X>(s));
                    s.lastCycles = X ? 15 : 11;
                }
            } else if constexpr (z == 2) {
                if constexpr (p == 0 || p == 1) {
                    uint16_t addr = p == 0 ? s.BC : s.DE;
                    if constexpr (q == 0)
                        YJCpuWrite8(s, addr, A(s));
                    else
                        SetA(s, YJCpuRead8(s, addr));
                    s.lastCycles = 7;
                } else if constexpr (p == 2) {
                    uint16_t addr = FetchWord(s);
                    if constexpr (q == 0)
                        YJCpuWrite16(s, addr, RegHL<X>(s));
                    else
                        RegHL<X>(s) = YJCpuRead16(s, addr);
                    s.lastCycles = X ? 20 : 16;
                } else {
                    uint16_t addr = FetchWord(s);
                    if constexpr (q == 0)
                        YJCpuWrite8(s, addr, A(s));
                    else
                        SetA(s, YJCpuRead8(s, addr));
                    s.lastCycles = 13;
                }
            } else if constexpr (z == 3) {
                uint16_t& rp = RegPair<p, X>(s);
                rp = static_cast<uint16_t>(q == 0 ? rp + 1 : rp - 1);
                s.lastCycles = X ? 10 : 6;
            } else if constexpr (z == 4 || z == 5) {
                if constexpr (y == 6) {
                    uint16_t addr = OperandAddress<X>(s);
                    uint8_t v = YJCpuRead8(s, addr);
                    YJCpuWrite8(s, addr, z == 4 ? Inc8(s, v) : Dec8(s, v));
                    s.lastCycles = X ? 23 : 11;
                } else {
                    uint8_t v = GetReg<y, X>(s);
                    SetReg<y, X>(s, z == 4 ? Inc8(s, v) : Dec8(s, v));
                    s.lastCycles = X ? 9 : 4;
                }
            } else if constexpr (z == 6) {
                if constexpr (y == 6) {
                    uint16_t addr = OperandAddress<X>(s);
                    YJCpuWrite8(s, addr, FetchByte(s));
                    s.lastCycles = X ? 19 : 10;
                } else {
                    SetReg<y, X>(s, FetchByte(s));
                    s.lastCycles = X ? 9 : 7;
                }
            } else {
                uint8_t a = A(s), f = F(s);
                if constexpr (y == 0) {
                    uint8_t cy = a >> 7;
                    SetA(s, static_cast<uint8_t>((a << 1) | cy));
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP | kUndoc)) | cy));
                } else if constexpr (y == 1) {
                    uint8_t cy = a & 1;
                    SetA(s, static_cast<uint8_t>((a >> 1) | (cy << 7)));
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP | kUndoc)) | cy));
                } else if constexpr (y == 2) {
                    SetA(s, static_cast<uint8_t>((a << 1) | (f & kC)));
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP)) | (a >> 7)));
                } else if constexpr (y == 3) {
                    SetA(s, static_cast<uint8_t>((a >> 1) | ((f & kC) << 7)));
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP)) | (a & 1)));
                } else if constexpr (y == 4) {
                    Daa(s);
                } else if constexpr (y == 5) {
                    SetA(s, static_cast<uint8_t>(~a));
                    SetF(s, static_cast<uint8_t>(f | kH | kN));
                } else if constexpr (y == 6) {
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP)) | kC));
                } else {
                    SetF(s, static_cast<uint8_t>((f & (kS | kZ | kP)) | ((f & kC) ? kH : kC)));
                }
                s.lastCycles = 4;
            }
        } else if constexpr (x == 1) {
            if constexpr (y == 6 && z == 6) {
                Halt(s);
            } else if constexpr (z == 6) {
                // LD r,(HL): with an index the target is the real H or L.
                SetReg<y>(s, YJCpuRead8(s, OperandAddress<X>(s)));
                s.lastCycles = X ? 19 : 7;
            } else if constexpr (y == 6) {
                uint16_t addr = OperandAddress<X>(s);
                YJCpuWrite8(s, addr, GetReg<z>(s));
                s.lastCycles = X ? 19 : 7;
            } else {
                SetReg<y, X>(s, GetReg<z, X>(s));
                s.lastCycles = X ? 9 : 4;
            }
        } else if constexpr (x == 2) {
            if constexpr (z == 6) {
                Alu<y>(s, YJCpuRead8(s, OperandAddress<X>(s)));
                s.lastCycles = X ? 19 : 7;
            } else {
                Alu<y>(s, GetReg<z, X>(s));
                s.lastCycles = X ? 9 : 4;
            }
        } else {
            if constexpr (z == 0) {
                if (Condition<y>(s)) {
                    s.PC = Pop(s);
                    s.lastCycles = 11;
                } else {
                    s.lastCycles = 5;
                }
            } else if constexpr (z == 1) {
                if constexpr (q == 0) {
                    RegPair<p, X, true>(s) = Pop(s);
                    s.lastCycles = X ? 14 : 10;
                } else if constexpr (p == 0) {
                    s.PC = Pop(s);
                    s.lastCycles = 10;
                } else if constexpr (p == 1) {
                    std::swap(s.BC, g_cpu->BC2);
                    std::swap(s.DE, g_cpu->DE2);
                    std::swap(s.HL, g_cpu->HL2);
                    s.lastCycles = 4;
                } else if constexpr (p == 2) {
                    s.PC = RegHL<X>(s);
                    s.lastCycles = X ? 8 : 4;
                } else {
                    s.SP = RegHL<X>(s);
                    s.lastCycles = X ? 10 : 6;
                }
            } else if constexpr (z == 2) {
                uint16_t target = FetchWord(s);
                if (Condition<y>(s)) s.PC = target;
                s.lastCycles = 10;
            } else if constexpr (z == 3) {
                if constexpr (y == 0) {
                    s.PC = FetchWord(s);
                    s.lastCycles = 10;
                } else if constexpr (y == 1) {
                    if constexpr (X == 0)
                        PrefixCB(s);
                    else
                        IndexPrefixCB<X>(s);
                } else if constexpr (y == 2) {
                    uint8_t port = FetchByte(s);
                    YJCpuOut(s, port, A(s));
                    s.lastCycles = 11;
                } else if constexpr (y == 3) {
                    uint8_t port = FetchByte(s);
                    SetA(s, YJCpuIn(s, port));
                    s.lastCycles = 11;
                } else if constexpr (y == 4) {
                    uint16_t v = YJCpuRead16(s, s.SP);
                    YJCpuWrite16(s, s.SP, RegHL<X>(s));
                    RegHL<X>(s) = v;
                    s.lastCycles = X ? 23 : 19;
                } else if constexpr (y == 5) {
                    std::swap(s.DE, s.HL);
                    s.lastCycles = 4;
                } else if constexpr (y == 6) {
                    g_cpu->iff1 = g_cpu->iff2 = 0;
                    s.lastCycles = 4;
                } else {
                    Ei(s);
                }
            } else if constexpr (z == 4) {
                uint16_t target = FetchWord(s);
                if (Condition<y>(s)) {
                    Push(s, s.PC);
                    s.PC = target;
                    s.lastCycles = 17;
                } else {
                    s.lastCycles = 10;
                }
            } else if constexpr (z == 5) {
                if constexpr (q == 0) {
                    Push(s, RegPair<p, X, true>(s));
                    s.lastCycles = X ? 15 : 11;
                } else if constexpr (p == 0) {
                    uint16_t target = FetchWord(s);
                    Push(s, s.PC);
                    s.PC = target;
                    s.lastCycles = 17;
                } else if constexpr (p == 1) {
                    PrefixDD(s);
                } else if constexpr (p == 2) {
                    PrefixED(s);
                } else {
                    PrefixFD(s);
                }
            } else if constexpr (z == 6) {
                Alu<y>(s, FetchByte(s));
                s.lastCycles = 7;
            } else {
                Push(s, s.PC);
                s.PC = static_cast<uint16_t>(y * 8);
                s.lastCycles = 11;
            }
        }
    }

    // ---- CB, DDCB, FDCB ---------------------------------------------------------------------------

    template <int op> YJCPU_HANDLER static void CbOp(Record& s) {
        constexpr int x = op >> 6, z = op & 7;
        if constexpr (z == 6) {
            uint16_t addr = s.HL;
            uint8_t v = YJCpuRead8(s, addr);
            uint8_t r = CbOperation<op>(s, v);
            if constexpr (x != 1) YJCpuWrite8(s, addr, r);
            s.lastCycles = x == 1 ? 12 : 15;
        } else {
            SetReg<z>(s, CbOperation<op>(s, GetReg<z>(s)));
            s.lastCycles = 8;
        }
    }

    // PC stands on the displacement byte; the prefix routine steps over it and the operation byte.
    template <int X, int op> YJCPU_HANDLER static void IndexCbOp(Record& s) {
        constexpr int x = op >> 6, z = op & 7;
        if constexpr (z == 4 || z == 5) {
            // The index register's half itself; no memory is touched.
            SetReg<z, X>(s, CbOperation<op>(s, GetReg<z, X>(s)));
            s.lastCycles = x == 0 ? 9 : 13;
        } else {
            uint16_t addr = static_cast<uint16_t>(RegHL<X>(s) + static_cast<int8_t>(YJCpuRead8(s, s.PC)));
            uint8_t v = YJCpuRead8(s, addr);
            uint8_t r = CbOperation<op>(s, v);
            if constexpr (x != 1) {
                YJCpuWrite8(s, addr, r);
                // With B, C, D, E or A as operand the result is also copied into that register.
                if constexpr (z != 6) SetReg<z>(s, r);
            }
            s.lastCycles = x == 1 ? 20 : 23;
        }
    }

    // ---- ED ---------------------------------------------------------------------------------------

    template <int op> YJCPU_HANDLER static void EdOp(Record& s) {
        constexpr int x = op >> 6, y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;

        if constexpr (x == 1) {
            if constexpr (z == 0 && y != 6) {
                uint8_t v = YJCpuIn(s, Lo(s.BC));
                SetReg<y>(s, v);
                SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZP[v]));
                s.lastCycles = 11;
            } else if constexpr (z == 1 && y != 6) {
                YJCpuOut(s, Lo(s.BC), GetReg<y>(s));
                s.lastCycles = y == 7 ? 11 : 12;
            } else if constexpr (z == 2) {
                if constexpr (q == 0)
                    Sbc16(s, RegPair<p, 0>(s));
                else
                    Adc16(s, RegPair<p, 0>(s));
                s.lastCycles = 15;
            } else if constexpr (z == 3) {
                if constexpr (p == 2) {
                    // ED 63 and ED 6B run the base forms, with their cost.
                    Op<0, q == 0 ? 0x22 : 0x2A>(s);
                } else {
                    uint16_t addr = FetchWord(s);
                    if constexpr (q == 0)
                        YJCpuWrite16(s, addr, RegPair<p, 0>(s));
                    else
                        RegPair<p, 0>(s) = YJCpuRead16(s, addr);
                    s.lastCycles = 20;
                }
            } else if constexpr (z == 4) {
                uint8_t v = A(s);
                SetA(s, 0);
                Sub8(s, v, 0, true);
                s.lastCycles = 8;
            } else if constexpr (z == 5) {
                if constexpr (q == 0) {
                    g_cpu->iff1 = g_cpu->iff2;
                    s.PC = Pop(s);
                    if (s.mem->IrqLine()) {
                        Flush(s);
                        Irq(0x38);
                        Reload(s);
                    }
                } else {
                    s.PC = Pop(s);
                }
                s.lastCycles = 14;
            } else if constexpr (z == 6) {
                g_cpu->im = (y & 3) == 2 ? 1 : (y & 3) == 3 ? 2 : 0;
                s.lastCycles = 8;
            } else if constexpr (z == 7 && y < 6) {
                if constexpr (y == 0) {
                    g_cpu->I = A(s);
                } else if constexpr (y == 1) {
                    s.R = A(s);
                } else if constexpr (y == 2 || y == 3) {
                    uint8_t v = y == 2 ? g_cpu->I : static_cast<uint8_t>(s.R);
                    SetA(s, v);
                    SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZ[v] | (g_cpu->iff2 ? kP : 0)));
                } else {
                    uint8_t m = YJCpuRead8(s, s.HL);
                    uint8_t a = A(s);
                    uint8_t nm, na;
                    if constexpr (y == 4) { // RRD
                        nm = static_cast<uint8_t>((a << 4) | (m >> 4));
                        na = static_cast<uint8_t>((a & 0xF0) | (m & 0x0F));
                    } else { // RLD
                        nm = static_cast<uint8_t>((m << 4) | (a & 0x0F));
                        na = static_cast<uint8_t>((a & 0xF0) | (m >> 4));
                    }
                    YJCpuWrite8(s, s.HL, nm);
                    SetA(s, na);
                    SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZP[na]));
                }
                s.lastCycles = y < 4 ? 9 : 18;
            } else {
                s.lastCycles = 8; // undefined: two opcode fetches and nothing else
            }
        } else if constexpr (x == 2 && z <= 3 && y >= 4) {
            constexpr int step = (y & 1) ? -1 : 1;
            constexpr bool repeat = y >= 6;
            bool again;
            if constexpr (z == 0) { // LDI, LDD, LDIR, LDDR
                YJCpuWrite8(s, s.DE, YJCpuRead8(s, s.HL));
                s.HL = static_cast<uint16_t>(s.HL + step);
                s.DE = static_cast<uint16_t>(s.DE + step);
                s.BC = static_cast<uint16_t>(s.BC - 1);
                SetF(s, static_cast<uint8_t>((F(s) & (kS | kZ | kC)) | (s.BC ? kP : 0)));
                again = s.BC != 0;
            } else if constexpr (z == 1) { // CPI, CPD, CPIR, CPDR
                uint8_t a = A(s);
                uint8_t v = YJCpuRead8(s, s.HL);
                uint8_t diff = static_cast<uint8_t>(a - v);
                s.HL = static_cast<uint16_t>(s.HL + step);
                s.BC = static_cast<uint16_t>(s.BC - 1);
                SetF(s, static_cast<uint8_t>((F(s) & kC) | YJCpuFlagsSZ[diff] | ((a ^ v ^ diff) & kH) |
                                             (s.BC ? kP : 0) | kN));
                again = s.BC != 0 && diff != 0;
            } else if constexpr (z == 2) { // INI, IND, INIR, INDR
                uint8_t v = YJCpuIn(s, Lo(s.BC));
                YJCpuWrite8(s, s.HL, v);
                SetHi(s.BC, static_cast<uint8_t>(Hi(s.BC) - 1));
                s.HL = static_cast<uint16_t>(s.HL + step);
                SetF(s, static_cast<uint8_t>((F(s) & (kS | kH | kP | kC)) | (Hi(s.BC) == 0 ? kZ : 0) | kN));
                again = Hi(s.BC) != 0;
            } else { // OUTI, OUTD, OTIR, OTDR
                SetHi(s.BC, static_cast<uint8_t>(Hi(s.BC) - 1));
                YJCpuOut(s, Lo(s.BC), YJCpuRead8(s, s.HL));
                s.HL = static_cast<uint16_t>(s.HL + step);
                if constexpr (step > 0)
                    SetF(s, Hi(s.BC) == 0 ? kZ | kN : kN);
                else
                    SetF(s,
                         static_cast<uint8_t>((F(s) & (kS | kH | kP | kC)) | (Hi(s.BC) == 0 ? kZ : 0) | kN));
                again = Hi(s.BC) != 0;
            }
            if (repeat && again) {
                s.PC = static_cast<uint16_t>(s.PC - 2); // fetched again by the next pass
                s.lastCycles = 21;
            } else {
                s.lastCycles = 16;
            }
        } else {
            s.lastCycles = 8; // undefined: two opcode fetches and nothing else
        }
    }

    // ---- decoding ---------------------------------------------------------------------------------

    // One switch per table (base, DD, FD, CB, ED, DDCB, FDCB), each case the one handler for its
    // byte; everything is inlined into the run loop, so the working copy stays in registers.
    // The run loop has its own base table (Run); this one serves single steps and mode-0 interrupts.
    YJCPU_INLINE static void ExecBase(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        Op<0, n>(s);                                                                                         \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }
    YJCPU_INLINE static void ExecDD(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        Op<1, n>(s);                                                                                         \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }
    YJCPU_INLINE static void ExecFD(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        Op<2, n>(s);                                                                                         \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }
    YJCPU_INLINE static void ExecCB(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        CbOp<n>(s);                                                                                          \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }
    YJCPU_INLINE static void ExecED(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        EdOp<n>(s);                                                                                          \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }
    template <int X> YJCPU_INLINE static void ExecIndexCB(Record& s, uint8_t op) {
        switch (op) {
#define YJCPU_CASE(n)                                                                                        \
    case n:                                                                                                  \
        IndexCbOp<X, n>(s);                                                                                  \
        break;
            YJCPU_CASES_256
#undef YJCPU_CASE
        }
    }

    // Each prefix counts one more refresh step for the byte it fetches.
    YJCPU_INLINE static void PrefixCB(Record& s) {
        s.R++;
        ExecCB(s, FetchByte(s));
    }
    YJCPU_INLINE static void PrefixDD(Record& s) {
        s.R++;
        ExecDD(s, FetchByte(s));
    }
    YJCPU_INLINE static void PrefixED(Record& s) {
        s.R++;
        ExecED(s, FetchByte(s));
    }
    YJCPU_INLINE static void PrefixFD(Record& s) {
        s.R++;
        ExecFD(s, FetchByte(s));
    }

    // DD CB d op / FD CB d op: the operation byte follows the displacement; no refresh step of its own.
    template <int X> YJCPU_INLINE static void IndexPrefixCB(Record& s) {
        ExecIndexCB<X>(s, YJCpuRead8(s, static_cast<uint16_t>(s.PC + 1)));
        s.PC = static_cast<uint16_t>(s.PC + 2);
    }

    // ---- working copy -----------------------------------------------------------------------------
    // The working copy's sliceCycles holds the slice count plus the budget: every instruction moves
    // its cost from one to the other, so the sum stands still and the loop updates the budget
    // alone. Flush and the port calls hand the record the slice count itself.

    // Field by field, never as a whole: a whole-record copy would keep the working copy in memory.
    YJCPU_INLINE static void Copy(Record& to, const Record& from) {
        to.AF = from.AF;
        to.BC = from.BC;
        to.DE = from.DE;
        to.HL = from.HL;
        to.PC = from.PC;
        to.SP = from.SP;
        to.IX = from.IX;
        to.IY = from.IY;
        to.R = from.R;
        to.halted = from.halted;
        to.budget = from.budget;
        to.lastCycles = from.lastCycles;
        to.sliceCycles = from.sliceCycles;
        to.mem = from.mem;
    }
    // Out of line and by value, so the stores into the record stay off the loop's path.
    [[gnu::noinline]] static void Store(uint32_t af, uint32_t bc, uint32_t de, uint32_t hl, uint32_t pc,
                                        uint32_t sp, uint32_t ix, uint32_t iy, uint32_t r, uint32_t halted,
                                        int32_t budget, int32_t lastCycles, int32_t sliceCycles) {
        Record& c = *g_cpu;
        c.AF = static_cast<uint16_t>(af);
        c.BC = static_cast<uint16_t>(bc);
        c.DE = static_cast<uint16_t>(de);
        c.HL = static_cast<uint16_t>(hl);
        c.PC = static_cast<uint16_t>(pc);
        c.SP = static_cast<uint16_t>(sp);
        c.IX = static_cast<uint16_t>(ix);
        c.IY = static_cast<uint16_t>(iy);
        c.R = r;
        c.halted = halted;
        c.budget = budget;
        c.lastCycles = lastCycles;
        c.sliceCycles = sliceCycles;
    }
    YJCPU_INLINE static void Flush(const Record& s) {
        Store(s.AF, s.BC, s.DE, s.HL, s.PC, s.SP, s.IX, s.IY, s.R, s.halted, s.budget, s.lastCycles,
              s.sliceCycles - s.budget);
    }
    YJCPU_INLINE static void Reload(Record& s) {
        Copy(s, *g_cpu);
        s.sliceCycles += s.budget;
    }

    // One instruction on the current record outside the run loop: with `vector` < 0 the opcode at PC,
    // fetched with its refresh step and charged (YJCpuStep); otherwise the given byte, uncharged (the
    // interrupt entry of mode 0).
    [[gnu::noinline]] static void RunOne(int32_t vector) {
        Record s;
        Reload(s);
        if (vector < 0) {
            s.R++;
            ExecBase(s, FetchByte(s));
            s.budget -= s.lastCycles;
        } else {
            ExecBase(s, static_cast<uint8_t>(vector));
        }
        Flush(s);
    }
};

#undef YJCPU_LABELS_256
#undef YJCPU_LABELS_16
#undef YJCPU_CASES_256
#undef YJCPU_CASES_16
#undef YJCPU_HANDLER
#undef YJCPU_INLINE
