// The earlier CPU core, kept as the CPU benchmark's speed reference (z80reference.h): one handler
// per opcode in seven 256-entry tables of function pointers, each handler working on the current
// record through the bus interface.
#include "reference/z80reference.h"

#include <array>
#include <utility>

#include "host/random.h"

namespace z80reference {

namespace {

using Handler = void (*)();

// Every helper and handler reaches its registers through this pointer, which the core neither owns
// nor checks for null. YJCpuInit, YJCpuReset and YJCpuSelect set it, so one of them has to come
// before any run, step or interrupt.
YJCpuRecord* g_cpu = nullptr; // the current CPU
// Both flag tables hold zeros until YJCpuInit fills them, so an instruction run before that would
// never set S, Z or P from its result. They leave bits 5 and 3 clear, so results flagged through
// them lose those bits.
uint8_t YJCpuFlagsSZ[256];    // S and Z of a byte
uint8_t YJCpuFlagsSZP[256];   // S, Z and even parity of a byte

constexpr uint8_t kS = 0x80, kZ = 0x40, kH = 0x10, kP = 0x04, kN = 0x02, kC = 0x01;
constexpr uint8_t kUndoc = 0x28; // bits 5 and 3

// ---- bus access -------------------------------------------------------------------------------

inline uint8_t YJCpuRead8(uint16_t address) {
    return g_cpu->mem->ReadMem(address);
}
inline uint16_t YJCpuRead16(uint16_t address) {
    return g_cpu->mem->ReadMem16(address);
}
inline void YJCpuWrite8(uint16_t address, uint8_t value) {
    g_cpu->mem->WriteMem(address, value);
}
inline void YJCpuWrite16(uint16_t address, uint16_t value) {
    g_cpu->mem->WriteMem16(address, value);
}
inline uint8_t YJCpuIn(uint8_t port) {
    // sliceCycles covers the instructions finished so far in the slice. The cost of the
    // instruction now running is added only after its handler returns, so the bus sees the time at
    // which that instruction began.
    return g_cpu->mem->InPort(port, g_cpu->sliceCycles);
}
inline void YJCpuOut(uint8_t port, uint8_t value) {
    g_cpu->mem->OutPort(port, value, g_cpu->totalCycles, g_cpu->sliceCycles);
}

// Adds two cycle counts with 32-bit wrap-around: the clock passes 2^31 after ten emulated minutes.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    // The sum is formed unsigned because signed overflow is undefined in C++. 0x7FFFFFFF plus 1
    // comes out as the most negative value, so two clock readings can't be compared by size once
    // the clock has wrapped.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// ---- register helpers -------------------------------------------------------------------------

inline uint8_t Hi(uint16_t v) {
    return static_cast<uint8_t>(v >> 8);
}
inline uint8_t Lo(uint16_t v) {
    return static_cast<uint8_t>(v);
}
inline void SetHi(uint16_t& r, uint8_t v) {
    r = static_cast<uint16_t>((r & 0x00FF) | (v << 8));
}
inline void SetLo(uint16_t& r, uint8_t v) {
    r = static_cast<uint16_t>((r & 0xFF00) | v);
}

// A is the high half of AF and F the low half, which lets PUSH AF, POP AF and EX AF move both as
// one 16-bit value.
inline uint8_t A() {
    return Hi(g_cpu->AF);
}
inline uint8_t F() {
    return Lo(g_cpu->AF);
}
inline void SetA(uint8_t v) {
    SetHi(g_cpu->AF, v);
}
inline void SetF(uint8_t v) {
    SetLo(g_cpu->AF, v);
}

inline uint8_t FetchByte() {
    return YJCpuRead8(g_cpu->PC++);
}
inline uint16_t FetchWord() {
    // The operand is read before PC moves past it. Jumps and calls rely on PC standing on the next
    // instruction afterwards, because that is the address they push or add a displacement to.
    uint16_t v = YJCpuRead16(g_cpu->PC);
    g_cpu->PC = static_cast<uint16_t>(g_cpu->PC + 2);
    return v;
}

inline void Push(uint16_t v) {
    // SP goes down first, so it points at the word pushed last, and Pop reads before it moves SP
    // back up. With SP at 0 the push wraps and writes at 0xFFFE.
    g_cpu->SP = static_cast<uint16_t>(g_cpu->SP - 2);
    YJCpuWrite16(g_cpu->SP, v);
}
inline uint16_t Pop() {
    uint16_t v = YJCpuRead16(g_cpu->SP);
    g_cpu->SP = static_cast<uint16_t>(g_cpu->SP + 2);
    return v;
}

// X selects the register that stands for HL: 0 HL, 1 IX, 2 IY.
template <int X> inline uint16_t& RegHL() {
    if constexpr (X == 0)
        return g_cpu->HL;
    else if constexpr (X == 1)
        return g_cpu->IX;
    else
        return g_cpu->IY;
}

// 8-bit registers by their opcode index 0..7 = B, C, D, E, H, L, -, A; H and L become the index
// register's halves when X is not 0.
template <int r, int X = 0> inline uint8_t GetReg() {
    // Index 6 means the memory operand (HL), which is not a register. Callers have to branch on it
    // first, and the assertion turns a forgotten branch into a build error.
    static_assert(r != 6);
    if constexpr (r == 0)
        return Hi(g_cpu->BC);
    else if constexpr (r == 1)
        return Lo(g_cpu->BC);
    else if constexpr (r == 2)
        return Hi(g_cpu->DE);
    else if constexpr (r == 3)
        return Lo(g_cpu->DE);
    else if constexpr (r == 4)
        return Hi(RegHL<X>());
    else if constexpr (r == 5)
        return Lo(RegHL<X>());
    else
        return A();
}
template <int r, int X = 0> inline void SetReg(uint8_t v) {
    static_assert(r != 6);
    if constexpr (r == 0)
        SetHi(g_cpu->BC, v);
    else if constexpr (r == 1)
        SetLo(g_cpu->BC, v);
    else if constexpr (r == 2)
        SetHi(g_cpu->DE, v);
    else if constexpr (r == 3)
        SetLo(g_cpu->DE, v);
    else if constexpr (r == 4)
        SetHi(RegHL<X>(), v);
    else if constexpr (r == 5)
        SetLo(RegHL<X>(), v);
    else
        SetA(v);
}

// Register pairs by index 0..3 = BC, DE, HL (or the index register), SP; with af, AF in place of SP.
template <int p, int X, bool af = false> inline uint16_t& RegPair() {
    if constexpr (p == 0)
        return g_cpu->BC;
    else if constexpr (p == 1)
        return g_cpu->DE;
    else if constexpr (p == 2)
        return RegHL<X>();
    else if constexpr (af)
        return g_cpu->AF;
    else
        return g_cpu->SP;
}

// Address of an (HL) operand, or of (IX+d) / (IY+d) with d read from the instruction.
template <int X> inline uint16_t OperandAddress() {
    if constexpr (X == 0) {
        return g_cpu->HL;
    } else {
        // Fetching d moves PC, so an indexed instruction may call this only once. Handlers that
        // read and then write the operand keep the address in a local variable for that reason.
        int8_t d = static_cast<int8_t>(FetchByte());
        // d is signed and the sum wraps at 16 bits: IX = 0x0000 with a displacement byte of 0xFF
        // gives address 0xFFFF.
        return static_cast<uint16_t>(RegHL<X>() + d);
    }
}

template <int cc> inline bool Condition() {
    // The indices 0 to 7 pair up as clear and set tests of Z, C, P and S, in the order NZ, Z, NC,
    // C, PO, PE, P, M.
    uint8_t f = F();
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

inline void Add8(uint8_t b, uint32_t carry) {
    uint32_t a = A();
    // The sum is kept in 32 bits so that bit 8 still holds the carry. Bit 4 of a ^ b ^ res is the
    // carry into the upper nibble, which lands directly on kH.
    uint32_t res = a + b + carry;
    SetA(static_cast<uint8_t>(res));
    // Overflow means that both operands have the same sign and the result has the other one;
    // shifting bit 7 right by 5 puts that on kP. For 0x7F + 0x01 the result is 0x80 and F becomes
    // 0x94: S, H and P set, C clear.
    SetF(static_cast<uint8_t>(YJCpuFlagsSZ[res & 0xFF] | ((a ^ b ^ res) & kH) |
                              (((a ^ b ^ 0x80) & (a ^ res) & 0x80) >> 5) | ((res >> 8) & kC)));
}

// SUB, SBC and CP; CP stores nothing.
inline void Sub8(uint8_t b, uint32_t carry, bool store) {
    uint32_t a = A();
    // A borrow wraps the 32-bit difference and so leaves bit 8 set, which becomes C. For 0x00 -
    // 0x01 the result is 0xFF and F becomes 0x93: S, H, N and C.
    uint32_t res = a - b - carry;
    if (store) SetA(static_cast<uint8_t>(res));
    // Overflow needs operands of different sign here, hence no 0x80 in the first term as there is
    // in Add8. The flags are set whether or not the result is stored, which is all that CP needs.
    SetF(static_cast<uint8_t>(YJCpuFlagsSZ[res & 0xFF] | ((a ^ b ^ res) & kH) |
                              (((a ^ b) & (a ^ res) & 0x80) >> 5) | kN | ((res >> 8) & kC)));
}

// The eight accumulator operations by index: ADD, ADC, SUB, SBC, AND, XOR, OR, CP.
template <int op> inline void Alu(uint8_t b) {
    if constexpr (op == 0)
        Add8(b, 0);
    else if constexpr (op == 1)
        Add8(b, F() & kC);
    else if constexpr (op == 2)
        Sub8(b, 0, true);
    else if constexpr (op == 3)
        Sub8(b, F() & kC, true);
    else if constexpr (op == 4) {
        uint8_t v = A() & b;
        SetA(v);
        // AND sets H while XOR and OR clear it. All three clear N and C, because the table value
        // carries neither.
        SetF(YJCpuFlagsSZP[v] | kH);
    } else if constexpr (op == 5) {
        uint8_t v = A() ^ b;
        SetA(v);
        SetF(YJCpuFlagsSZP[v]);
    } else if constexpr (op == 6) {
        uint8_t v = A() | b;
        SetA(v);
        SetF(YJCpuFlagsSZP[v]);
    } else {
        Sub8(b, 0, false);
    }
}

inline uint8_t Inc8(uint8_t v) {
    uint8_t r = static_cast<uint8_t>(v + 1);
    // INC leaves C as it was, so a loop can count while a multi-byte carry is pending. H is set
    // when the low nibble rolls over from 0xF, and P only for 0x7F, the one value whose increment
    // overflows.
    SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZ[r] | ((v & 0x0F) == 0x0F ? kH : 0) |
                              (v == 0x7F ? kP : 0)));
    return r;
}

inline uint8_t Dec8(uint8_t v) {
    uint8_t r = static_cast<uint8_t>(v - 1);
    // The mirror of Inc8: H marks a borrow from the upper nibble, P is set only for 0x80 going to
    // 0x7F, and C survives.
    SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZ[r] | ((v & 0x0F) == 0 ? kH : 0) |
                              (v == 0x80 ? kP : 0) | kN));
    return r;
}

inline uint16_t Add16(uint16_t a, uint16_t b) {
    uint32_t res = static_cast<uint32_t>(a) + b;
    // S, Z and P stay as they were, unlike in the 16-bit ADC and SBC. H is the carry out of bit
    // 11, so 0x0FFF + 0x0001 sets it; res >> 16 is 0 or 1 and serves directly as C.
    SetF(static_cast<uint8_t>((F() & (kS | kZ | kP)) | (((a ^ b ^ res) >> 8) & kH) | (res >> 16)));
    return static_cast<uint16_t>(res);
}

inline void Adc16(uint16_t b) {
    uint32_t a = g_cpu->HL;
    uint32_t res = a + b + (F() & kC);
    g_cpu->HL = static_cast<uint16_t>(res);
    // Here S, Z and P do follow the 16-bit result. Z has to mask res to 16 bits, since a sum of
    // 0x10000 is zero with a carry. The sign bit 15 shifted by 13 lands on kP.
    SetF(static_cast<uint8_t>(((res >> 8) & kS) | ((res & 0xFFFF) == 0 ? kZ : 0) |
                              (((a ^ b ^ res) >> 8) & kH) | (((a ^ b ^ 0x8000) & (a ^ res) & 0x8000) >> 13) |
                              ((res >> 16) & kC)));
}

inline void Sbc16(uint16_t b) {
    uint32_t a = g_cpu->HL;
    // b is a copy, so SBC HL,HL works: it gives 0x0000 with carry clear and 0xFFFF with carry set.
    // In the second case the difference wraps in 32 bits and bit 16 supplies C.
    uint32_t res = a - b - (F() & kC);
    g_cpu->HL = static_cast<uint16_t>(res);
    SetF(static_cast<uint8_t>(((res >> 8) & kS) | ((res & 0xFFFF) == 0 ? kZ : 0) |
                              (((a ^ b ^ res) >> 8) & kH) | (((a ^ b) & (a ^ res) & 0x8000) >> 13) | kN |
                              ((res >> 16) & kC)));
}

// Decimal adjust in the core's own steps: the high correction tests the value after the low one
// against 0x9F, and the carry out of the low correction is dropped.
inline void Daa() {
    uint8_t a = A();
    uint8_t f = F();
    uint8_t t = 0;
    bool sub = f & kN;
    // Worked through for A = 0x9A after an addition with H and C clear: the low digit is above 9,
    // so A becomes 0xA0; that is above 0x9F, so A becomes 0x00, and F ends as Z, P, H and C.
    if ((a & 0x0F) > 9 || (f & kH)) {
        a = static_cast<uint8_t>(sub ? a - 0x06 : a + 0x06);
        t = 0x10;
    }
    if (a > 0x9F || (f & kC)) {
        a = static_cast<uint8_t>(sub ? a - 0x60 : a + 0x60);
        t |= 0x01;
    }
    SetA(a);
    SetF(static_cast<uint8_t>((f & kN) | YJCpuFlagsSZP[a] | t));
}

// Rotates and shifts by index: RLC, RRC, RL, RR, SLA, SRA, SLL, SRL; sets F from the result.
template <int y> inline uint8_t Shift(uint8_t v) {
    // c is the bit shifted out, always 0 or 1, so it can be merged into F as the carry flag
    // without a further shift.
    uint8_t c, r;
    if constexpr (y == 0) {
        c = v >> 7;
        r = static_cast<uint8_t>((v << 1) | c);
    } else if constexpr (y == 1) {
        c = v & 1;
        r = static_cast<uint8_t>((v >> 1) | (c << 7));
    } else if constexpr (y == 2) {
        c = v >> 7;
        // RL and RR shift the old carry in, so F has to be read here, before SetF at the end
        // replaces it.
        r = static_cast<uint8_t>((v << 1) | (F() & kC));
    } else if constexpr (y == 3) {
        c = v & 1;
        r = static_cast<uint8_t>((v >> 1) | ((F() & kC) << 7));
    } else if constexpr (y == 4) {
        c = v >> 7;
        r = static_cast<uint8_t>(v << 1);
    } else if constexpr (y == 5) {
        c = v & 1;
        // SRA puts the sign bit back, which makes it a signed halving: 0x81 becomes 0xC0 with
        // carry 1. SRL below gives 0x40 for the same input.
        r = static_cast<uint8_t>((v >> 1) | (v & 0x80));
    } else if constexpr (y == 6) {
        c = v >> 7;
        // SLL shifts a 1 in at the bottom, so 0x80 becomes 0x01 with carry set.
        r = static_cast<uint8_t>((v << 1) | 1);
    } else {
        c = v & 1;
        r = static_cast<uint8_t>(v >> 1);
    }
    SetF(static_cast<uint8_t>(YJCpuFlagsSZP[r] | c));
    return r;
}

template <int y> inline void Bit(uint8_t v) {
    // BIT sets H, clears N and keeps the old carry. P follows Z, and S can be set only when bit 7
    // is the one tested and it is set.
    uint8_t f = static_cast<uint8_t>((F() & kC) | kH);
    if (!(v & (1 << y)))
        f |= kZ | kP;
    else if (y == 7)
        f |= kS;
    SetF(f);
}

// CB groups 1-3 and the rotates on one value: returns the new value (BIT returns it unchanged).
template <int op> inline uint8_t CbOperation(uint8_t v) {
    // x picks the group and y the bit number or the shift. Operation 0x7E, for example, splits
    // into x = 1 and y = 7, which is BIT 7.
    constexpr int x = op >> 6, y = (op >> 3) & 7;
    if constexpr (x == 0)
        return Shift<y>(v);
    else if constexpr (x == 1) {
        Bit<y>(v);
        return v;
    } else if constexpr (x == 2)
        return static_cast<uint8_t>(v & ~(1 << y));
    else
        return static_cast<uint8_t>(v | (1 << y));
}

// ---- tables (defined below the handlers) ------------------------------------------------------

void PrefixCB();
void PrefixDD();
void PrefixED();
void PrefixFD();
void IndexPrefixCB_IX();
void IndexPrefixCB_IY();
void ExecuteBase(uint8_t op);

// The 86 second bytes that have an indexed form under DD and FD.
constexpr bool IndexDefined(int op) {
    // The listed opcodes use HL as a pair, as its halves or as an address. The block rules after
    // the switch cover the register loads and the accumulator operations in the same way.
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
    // 0x76 would match as y = 6 and z = 6, but it is HALT and has no operand, so it is kept out
    // and runs from the base table after a prefix.
    if (op >= 0x40 && op <= 0x7F && op != 0x76)
        return y == 4 || y == 5 || y == 6 || z == 4 || z == 5 || z == 6;
    if (op >= 0x80 && op <= 0xBF) return z == 4 || z == 5 || z == 6;
    return false;
}

// ---- HALT, DI, EI -----------------------------------------------------------------------------

void Halt() {
    // PC is put back on the HALT byte, so fetching it again just halts again. YJCpuIrq and
    // YJCpuNmi step PC over it when they wake the CPU; a change here has to be matched in both.
    g_cpu->PC = static_cast<uint16_t>(g_cpu->PC - 1);
    g_cpu->halted = 1;
    g_cpu->lastCycles = 4;
}

// EI runs the next instruction before it returns, so a request waiting on the line is taken after
// exactly one more instruction.
void Ei() {
    YJCpuRecord& c = *g_cpu;
    // With interrupts already enabled there is no delay to model. This branch also ends the
    // recursion for EI followed by EI, because the inner one arrives here with iff1 set.
    if (c.iff1) {
        c.iff2 = 1;
        c.lastCycles = 4;
        return;
    }
    c.iff1 = c.iff2 = 1;
    // The nested step charges its own cycles. If that instruction is DI, iff1 is 0 again and
    // YJCpuIrq below returns without doing anything.
    YJCpuStep();
    if (c.mem->IrqLine()) YJCpuIrq(0x38);
    // The nested instruction overwrote lastCycles. It is set back to EI's own 4 so that the
    // caller, which adds lastCycles after the handler returns, doesn't charge the nested
    // instruction twice.
    c.lastCycles = 4;
}

// ---- base and indexed tables ------------------------------------------------------------------

// One handler of the base table (X = 0) or of the DD (X = 1) / FD (X = 2) table.
template <int X, int op> void Op() {
    // The opcode splits into bit fields, and the if constexpr chain below compiles just one path
    // per handler. 0x2A gives x = 0, y = 5, z = 2, p = 2 and q = 1, which is LD HL,(nn) at 16
    // cycles, or LD IX,(nn) at 20 under DD.
    constexpr int x = op >> 6, y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;
    YJCpuRecord& c = *g_cpu;
    (void)c;

    if constexpr (X != 0 && !IndexDefined(op)) {
        // No indexed form: the prefix stands alone and the byte is fetched again from the base table.
        c.PC = static_cast<uint16_t>(c.PC - 1);
        // Only the prefix is charged in this pass; the instruction itself follows in the next one
        // with its usual cost. A run of DD and FD bytes is therefore eaten one prefix per pass,
        // without nesting handlers.
        c.lastCycles = 4;
    } else if constexpr (x == 0) {
        if constexpr (z == 0) {
            if constexpr (y == 0) {
                c.lastCycles = 4;
            } else if constexpr (y == 1) {
                std::swap(c.AF, c.AF2);
                c.lastCycles = 4;
            } else if constexpr (y == 2) {
                int8_t e = static_cast<int8_t>(FetchByte());
                // B is counted down without touching the flags. Starting from 0 it wraps to 255
                // and the jump is taken, so a DJNZ loop entered with B = 0 runs 256 times.
                SetHi(c.BC, static_cast<uint8_t>(Hi(c.BC) - 1));
                if (Hi(c.BC) != 0) {
                    c.PC = static_cast<uint16_t>(c.PC + e);
                    c.lastCycles = 13;
                } else {
                    c.lastCycles = 8;
                }
            } else if constexpr (y == 3) {
                // The displacement counts from the next instruction, so it has to be fetched
                // before it is added. A JR at 0x1000 with displacement byte 0xFE takes PC from
                // 0x1002 back to 0x1000.
                int8_t e = static_cast<int8_t>(FetchByte());
                c.PC = static_cast<uint16_t>(c.PC + e);
                c.lastCycles = 12;
            } else {
                int8_t e = static_cast<int8_t>(FetchByte());
                // Relative jumps have just four conditions; y of 4 to 7 maps to NZ, Z, NC and C.
                if (Condition<y - 4>()) {
                    c.PC = static_cast<uint16_t>(c.PC + e);
                    c.lastCycles = 12;
                } else {
                    c.lastCycles = 7;
                }
            }
        } else if constexpr (z == 1) {
            if constexpr (q == 0) {
                RegPair<p, X>() = FetchWord();
                c.lastCycles = X ? 14 : 10;
            } else {
                // Under a prefix both operands switch to the index register, so index 2 adds IX or
                // IY to itself and never mixes it with HL.
                RegHL<X>() = Add16(RegHL<X>(), RegPair<p, X>());
                c.lastCycles = X ? 15 : 11;
            }
        } else if constexpr (z == 2) {
            if constexpr (p == 0 || p == 1) {
                uint16_t addr = p == 0 ? c.BC : c.DE;
                if constexpr (q == 0)
                    YJCpuWrite8(addr, A());
                else
                    SetA(YJCpuRead8(addr));
                c.lastCycles = 7;
            } else if constexpr (p == 2) {
                uint16_t addr = FetchWord();
                if constexpr (q == 0)
                    YJCpuWrite16(addr, RegHL<X>());
                else
                    RegHL<X>() = YJCpuRead16(addr);
                c.lastCycles = X ? 20 : 16;
            } else {
                uint16_t addr = FetchWord();
                if constexpr (q == 0)
                    YJCpuWrite8(addr, A());
                else
                    SetA(YJCpuRead8(addr));
                c.lastCycles = 13;
            }
        } else if constexpr (z == 3) {
            uint16_t& rp = RegPair<p, X>();
            // 16-bit INC and DEC leave every flag alone, so code that counts in a pair has to test
            // it for zero separately.
            rp = static_cast<uint16_t>(q == 0 ? rp + 1 : rp - 1);
            c.lastCycles = X ? 10 : 6;
        } else if constexpr (z == 4 || z == 5) {
            if constexpr (y == 6) {
                uint16_t addr = OperandAddress<X>();
                uint8_t v = YJCpuRead8(addr);
                YJCpuWrite8(addr, z == 4 ? Inc8(v) : Dec8(v));
                c.lastCycles = X ? 23 : 11;
            } else {
                uint8_t v = GetReg<y, X>();
                SetReg<y, X>(z == 4 ? Inc8(v) : Dec8(v));
                c.lastCycles = X ? 9 : 4;
            }
        } else if constexpr (z == 6) {
            if constexpr (y == 6) {
                // In the indexed form the displacement comes before the immediate byte, so the
                // address has to be formed before FetchByte reads the value. Folding both into one
                // call would leave their order to the compiler.
                uint16_t addr = OperandAddress<X>();
                YJCpuWrite8(addr, FetchByte());
                c.lastCycles = X ? 19 : 10;
            } else {
                SetReg<y, X>(FetchByte());
                c.lastCycles = X ? 9 : 7;
            }
        } else {
            // A and F are copied first because each branch writes A before it builds the new F
            // from the old values.
            uint8_t a = A(), f = F();
            if constexpr (y == 0) {
                uint8_t cy = a >> 7;
                SetA(static_cast<uint8_t>((a << 1) | cy));
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP | kUndoc)) | cy));
            } else if constexpr (y == 1) {
                uint8_t cy = a & 1;
                SetA(static_cast<uint8_t>((a >> 1) | (cy << 7)));
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP | kUndoc)) | cy));
            } else if constexpr (y == 2) {
                SetA(static_cast<uint8_t>((a << 1) | (f & kC)));
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP)) | (a >> 7)));
            } else if constexpr (y == 3) {
                SetA(static_cast<uint8_t>((a >> 1) | ((f & kC) << 7)));
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP)) | (a & 1)));
            } else if constexpr (y == 4) {
                Daa();
            } else if constexpr (y == 5) {
                SetA(static_cast<uint8_t>(~a));
                SetF(static_cast<uint8_t>(f | kH | kN));
            } else if constexpr (y == 6) {
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP)) | kC));
            } else {
                // CCF moves the old carry into H and inverts C: with C set the result has H and no
                // C, with C clear it has C and no H.
                SetF(static_cast<uint8_t>((f & (kS | kZ | kP)) | ((f & kC) ? kH : kC)));
            }
            c.lastCycles = 4;
        }
    } else if constexpr (x == 1) {
        if constexpr (y == 6 && z == 6) {
            Halt();
        } else if constexpr (z == 6) {
            // LD r,(HL): with an index the target is the real H or L.
            SetReg<y>(YJCpuRead8(OperandAddress<X>()));
            c.lastCycles = X ? 19 : 7;
        } else if constexpr (y == 6) {
            uint16_t addr = OperandAddress<X>();
            // GetReg is called without X on purpose: beside an indexed memory operand, H and L
            // mean the real registers and not the halves of IX or IY.
            YJCpuWrite8(addr, GetReg<z>());
            c.lastCycles = X ? 19 : 7;
        } else {
            SetReg<y, X>(GetReg<z, X>());
            c.lastCycles = X ? 9 : 4;
        }
    } else if constexpr (x == 2) {
        if constexpr (z == 6) {
            Alu<y>(YJCpuRead8(OperandAddress<X>()));
            c.lastCycles = X ? 19 : 7;
        } else {
            Alu<y>(GetReg<z, X>());
            c.lastCycles = X ? 9 : 4;
        }
    } else {
        if constexpr (z == 0) {
            if (Condition<y>()) {
                c.PC = Pop();
                c.lastCycles = 11;
            } else {
                c.lastCycles = 5;
            }
        } else if constexpr (z == 1) {
            if constexpr (q == 0) {
                RegPair<p, X, true>() = Pop();
                c.lastCycles = X ? 14 : 10;
            } else if constexpr (p == 0) {
                c.PC = Pop();
                c.lastCycles = 10;
            } else if constexpr (p == 1) {
                std::swap(c.BC, c.BC2);
                std::swap(c.DE, c.DE2);
                std::swap(c.HL, c.HL2);
                c.lastCycles = 4;
            } else if constexpr (p == 2) {
                c.PC = RegHL<X>();
                c.lastCycles = X ? 8 : 4;
            } else {
                c.SP = RegHL<X>();
                c.lastCycles = X ? 10 : 6;
            }
        } else if constexpr (z == 2) {
            // The target is fetched even when the jump isn't taken, because PC has to get past the
            // two operand bytes either way.
            uint16_t target = FetchWord();
            if (Condition<y>()) c.PC = target;
            c.lastCycles = 10;
        } else if constexpr (z == 3) {
            if constexpr (y == 0) {
                c.PC = FetchWord();
                c.lastCycles = 10;
            } else if constexpr (y == 1) {
                // No cycles are set here: the prefix routine runs the second handler, which sets
                // lastCycles for the whole instruction.
                if constexpr (X == 0)
                    PrefixCB();
                else if constexpr (X == 1)
                    IndexPrefixCB_IX();
                else
                    IndexPrefixCB_IY();
            } else if constexpr (y == 2) {
                uint8_t port = FetchByte();
                YJCpuOut(port, A());
                c.lastCycles = 11;
            } else if constexpr (y == 3) {
                uint8_t port = FetchByte();
                SetA(YJCpuIn(port));
                c.lastCycles = 11;
            } else if constexpr (y == 4) {
                // The stack word and the register trade places while SP stays put. The old word
                // has to be held in v, since the write replaces it.
                uint16_t v = YJCpuRead16(c.SP);
                YJCpuWrite16(c.SP, RegHL<X>());
                RegHL<X>() = v;
                c.lastCycles = X ? 23 : 19;
            } else if constexpr (y == 5) {
                std::swap(c.DE, c.HL);
                c.lastCycles = 4;
            } else if constexpr (y == 6) {
                c.iff1 = c.iff2 = 0;
                c.lastCycles = 4;
            } else {
                Ei();
            }
        } else if constexpr (z == 4) {
            uint16_t target = FetchWord();
            if (Condition<y>()) {
                // PC already stands behind the operand, so it is the return address. Pushing
                // before FetchWord would make RET come back into the operand bytes.
                Push(c.PC);
                c.PC = target;
                c.lastCycles = 17;
            } else {
                c.lastCycles = 10;
            }
        } else if constexpr (z == 5) {
            if constexpr (q == 0) {
                Push(RegPair<p, X, true>());
                c.lastCycles = X ? 15 : 11;
            } else if constexpr (p == 0) {
                uint16_t target = FetchWord();
                Push(c.PC);
                c.PC = target;
                c.lastCycles = 17;
            } else if constexpr (p == 1) {
                PrefixDD();
            } else if constexpr (p == 2) {
                PrefixED();
            } else {
                PrefixFD();
            }
        } else if constexpr (z == 6) {
            Alu<y>(FetchByte());
            c.lastCycles = 7;
        } else {
            Push(c.PC);
            // y times 8 gives the eight fixed entries: opcode 0xC7 goes to 0x0000 and 0xFF to
            // 0x0038.
            c.PC = static_cast<uint16_t>(y * 8);
            c.lastCycles = 11;
        }
    }
}

// ---- CB, DDCB, FDCB ---------------------------------------------------------------------------

template <int op> void CbOp() {
    constexpr int x = op >> 6, z = op & 7;
    if constexpr (z == 6) {
        uint16_t addr = g_cpu->HL;
        uint8_t v = YJCpuRead8(addr);
        uint8_t r = CbOperation<op>(v);
        // BIT only looks at the value, so it must not write it back; a write would reach the bus
        // and could be seen by whatever answers at that address.
        if constexpr (x != 1) YJCpuWrite8(addr, r);
        g_cpu->lastCycles = x == 1 ? 12 : 15;
    } else {
        SetReg<z>(CbOperation<op>(GetReg<z>()));
        g_cpu->lastCycles = 8;
    }
}

// PC stands on the displacement byte; the prefix routine steps over it and the operation byte.
template <int X, int op> void IndexCbOp() {
    constexpr int x = op >> 6, z = op & 7;
    if constexpr (z == 4 || z == 5) {
        // The index register's half itself; no memory is touched.
        SetReg<z, X>(CbOperation<op>(GetReg<z, X>()));
        g_cpu->lastCycles = x == 0 ? 9 : 13;
    } else {
        // The displacement is read in place and PC isn't moved, because IndexPrefixCB adds 2 for
        // both bytes once the handler has returned.
        uint16_t addr = static_cast<uint16_t>(RegHL<X>() + static_cast<int8_t>(YJCpuRead8(g_cpu->PC)));
        uint8_t v = YJCpuRead8(addr);
        uint8_t r = CbOperation<op>(v);
        if constexpr (x != 1) {
            YJCpuWrite8(addr, r);
            // With B, C, D, E or A as operand the result is also copied into that register.
            if constexpr (z != 6) SetReg<z>(r);
        }
        g_cpu->lastCycles = x == 1 ? 20 : 23;
    }
}

// ---- ED ---------------------------------------------------------------------------------------

template <int op> void EdOp() {
    constexpr int x = op >> 6, y = (op >> 3) & 7, z = op & 7, p = y >> 1, q = y & 1;
    YJCpuRecord& c = *g_cpu;

    if constexpr (x == 1) {
        if constexpr (z == 0 && y != 6) {
            uint8_t v = YJCpuIn(Lo(c.BC));
            SetReg<y>(v);
            SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZP[v]));
            c.lastCycles = 11;
        } else if constexpr (z == 1 && y != 6) {
            YJCpuOut(Lo(c.BC), GetReg<y>());
            c.lastCycles = y == 7 ? 11 : 12;
        } else if constexpr (z == 2) {
            if constexpr (q == 0)
                Sbc16(RegPair<p, 0>());
            else
                Adc16(RegPair<p, 0>());
            c.lastCycles = 15;
        } else if constexpr (z == 3) {
            if constexpr (p == 2) {
                // ED 63 and ED 6B run the base forms, with their cost.
                Op<0, q == 0 ? 0x22 : 0x2A>();
            } else {
                uint16_t addr = FetchWord();
                if constexpr (q == 0)
                    YJCpuWrite16(addr, RegPair<p, 0>());
                else
                    RegPair<p, 0>() = YJCpuRead16(addr);
                c.lastCycles = 20;
            }
        } else if constexpr (z == 4) {
            // NEG is worked out as 0 - A through Sub8, which supplies all the flags. A = 0 leaves
            // carry clear; A = 0x80 stays 0x80 with P and C set.
            uint8_t v = A();
            SetA(0);
            Sub8(v, 0, true);
            c.lastCycles = 8;
        } else if constexpr (z == 5) {
            if constexpr (q == 0) {
                // iff2 holds the enable state from before an NMI, which cleared only iff1. Since
                // this can switch interrupts back on, a request still on the line is taken at
                // once, with the popped PC as its return address.
                c.iff1 = c.iff2;
                c.PC = Pop();
                if (c.mem->IrqLine()) YJCpuIrq(0x38);
            } else {
                c.PC = Pop();
            }
            c.lastCycles = 14;
        } else if constexpr (z == 6) {
            // The mode is stored as 0, 1 or 2, the values YJCpuIrq tests. 0x56 has y = 2 and
            // selects mode 1, 0x5E has y = 3 and selects mode 2, and the remaining encodings give
            // mode 0.
            c.im = (y & 3) == 2 ? 1 : (y & 3) == 3 ? 2 : 0;
            c.lastCycles = 8;
        } else if constexpr (z == 7 && y < 6) {
            if constexpr (y == 0) {
                c.I = A();
            } else if constexpr (y == 1) {
                c.R = A();
            } else if constexpr (y == 2 || y == 3) {
                // R counts up in a field wider than a byte, so only its low eight bits are handed
                // to A.
                uint8_t v = y == 2 ? c.I : static_cast<uint8_t>(c.R);
                SetA(v);
                // P reports iff2, which lets a program find out whether interrupts were enabled
                // before it disables them.
                SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZ[v] | (c.iff2 ? kP : 0)));
            } else {
                uint8_t m = YJCpuRead8(c.HL);
                uint8_t a = A();
                uint8_t nm, na;
                if constexpr (y == 4) { // RRD
                    // The low digit of A and the two digits of the memory byte rotate as three
                    // digits; the high digit of A stays. With A = 0x12 and memory 0x34, RRD leaves
                    // 0x14 and 0x23, and RLD leaves 0x13 and 0x42.
                    nm = static_cast<uint8_t>((a << 4) | (m >> 4));
                    na = static_cast<uint8_t>((a & 0xF0) | (m & 0x0F));
                } else { // RLD
                    nm = static_cast<uint8_t>((m << 4) | (a & 0x0F));
                    na = static_cast<uint8_t>((a & 0xF0) | (m >> 4));
                }
                YJCpuWrite8(c.HL, nm);
                SetA(na);
                SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZP[na]));
            }
            c.lastCycles = y < 4 ? 9 : 18;
        } else {
            c.lastCycles = 8; // undefined: two opcode fetches and nothing else
        }
    } else if constexpr (x == 2 && z <= 3 && y >= 4) {
        // The low bit of y chooses the direction and y of 6 or 7 the repeating form, so all four
        // variants of each block instruction share one body.
        constexpr int step = (y & 1) ? -1 : 1;
        constexpr bool repeat = y >= 6;
        bool again;
        if constexpr (z == 0) { // LDI, LDD, LDIR, LDDR
            YJCpuWrite8(c.DE, YJCpuRead8(c.HL));
            c.HL = static_cast<uint16_t>(c.HL + step);
            c.DE = static_cast<uint16_t>(c.DE + step);
            c.BC = static_cast<uint16_t>(c.BC - 1);
            // P tells that BC isn't used up yet. BC is decremented before the test, so LDIR
            // started with BC = 0 wraps to 0xFFFF and copies 65536 bytes.
            SetF(static_cast<uint8_t>((F() & (kS | kZ | kC)) | (c.BC ? kP : 0)));
            again = c.BC != 0;
        } else if constexpr (z == 1) { // CPI, CPD, CPIR, CPDR
            uint8_t a = A();
            uint8_t v = YJCpuRead8(c.HL);
            uint8_t diff = static_cast<uint8_t>(a - v);
            c.HL = static_cast<uint16_t>(c.HL + step);
            c.BC = static_cast<uint16_t>(c.BC - 1);
            SetF(static_cast<uint8_t>((F() & kC) | YJCpuFlagsSZ[diff] | ((a ^ v ^ diff) & kH) |
                                      (c.BC ? kP : 0) | kN));
            // The search stops at a match or at the end of the count. Z says whether the last byte
            // compared was a match, and P whether any count was left.
            again = c.BC != 0 && diff != 0;
        } else if constexpr (z == 2) { // INI, IND, INIR, INDR
            uint8_t v = YJCpuIn(Lo(c.BC));
            YJCpuWrite8(c.HL, v);
            SetHi(c.BC, static_cast<uint8_t>(Hi(c.BC) - 1));
            c.HL = static_cast<uint16_t>(c.HL + step);
            SetF(static_cast<uint8_t>((F() & (kS | kH | kP | kC)) | (Hi(c.BC) == 0 ? kZ : 0) | kN));
            again = Hi(c.BC) != 0;
        } else { // OUTI, OUTD, OTIR, OTDR
            SetHi(c.BC, static_cast<uint8_t>(Hi(c.BC) - 1));
            YJCpuOut(Lo(c.BC), YJCpuRead8(c.HL));
            c.HL = static_cast<uint16_t>(c.HL + step);
            if constexpr (step > 0)
                SetF(Hi(c.BC) == 0 ? kZ | kN : kN);
            else
                SetF(static_cast<uint8_t>((F() & (kS | kH | kP | kC)) | (Hi(c.BC) == 0 ? kZ : 0) | kN));
            again = Hi(c.BC) != 0;
        }
        if (repeat && again) {
            // Going back over both opcode bytes makes each repetition a pass of its own, so the
            // cycle budget can end a run in the middle of a block. LDIR with BC = 3 costs 21 + 21
            // + 16 = 58 cycles.
            c.PC = static_cast<uint16_t>(c.PC - 2); // fetched again by the next pass
            c.lastCycles = 21;
        } else {
            c.lastCycles = 16;
        }
    } else {
        c.lastCycles = 8; // undefined: two opcode fetches and nothing else
    }
}

// ---- table construction -----------------------------------------------------------------------

// The loads of a register into itself share the NOP handler.
constexpr bool SelfLoad(int op) {
    return op >= 0x40 && op <= 0x7F && op != 0x76 && ((op >> 3) & 7) == (op & 7);
}

template <int X, int... I> constexpr std::array<Handler, 256> MakeMain(std::integer_sequence<int, I...>) {
    // Only the base table shares the NOP handler. The DD and FD tables keep their own entries,
    // because a self-load of an index half costs 9 cycles there and not 4.
    if constexpr (X == 0)
        return {{(SelfLoad(I) ? &Op<0, 0x00> : &Op<0, I>)...}};
    else
        return {{&Op<X, I>...}};
}
template <int... I> constexpr std::array<Handler, 256> MakeCb(std::integer_sequence<int, I...>) {
    return {{&CbOp<I>...}};
}
template <int X, int... I> constexpr std::array<Handler, 256> MakeIndexCb(std::integer_sequence<int, I...>) {
    return {{&IndexCbOp<X, I>...}};
}
template <int... I> constexpr std::array<Handler, 256> MakeEd(std::integer_sequence<int, I...>) {
    return {{&EdOp<I>...}};
}

// The index pack 0 to 255 instantiates one handler per opcode. The tables are compile-time
// constants, so they are ready before any code runs; only the flag tables need YJCpuInit.
constexpr auto kOpcodes = std::make_integer_sequence<int, 256>{};
constexpr std::array<Handler, 256> kBaseTable = MakeMain<0>(kOpcodes);
constexpr std::array<Handler, 256> kDDTable = MakeMain<1>(kOpcodes);
constexpr std::array<Handler, 256> kFDTable = MakeMain<2>(kOpcodes);
constexpr std::array<Handler, 256> kCBTable = MakeCb(kOpcodes);
constexpr std::array<Handler, 256> kEDTable = MakeEd(kOpcodes);
constexpr std::array<Handler, 256> kDDCBTable = MakeIndexCb<1>(kOpcodes);
constexpr std::array<Handler, 256> kFDCBTable = MakeIndexCb<2>(kOpcodes);

// Each prefix counts one more refresh step for the byte it fetches.
inline void RunPrefixed(const std::array<Handler, 256>& table) {
    // The first refresh step was counted where the prefix byte was fetched, so a prefixed
    // instruction advances R by 2 in all.
    g_cpu->R++;
    table[FetchByte()]();
}

void PrefixCB() {
    RunPrefixed(kCBTable);
}
void PrefixDD() {
    RunPrefixed(kDDTable);
}
void PrefixED() {
    RunPrefixed(kEDTable);
}
void PrefixFD() {
    RunPrefixed(kFDTable);
}

// DD CB d op / FD CB d op: the operation byte follows the displacement; no refresh step of its own.
inline void IndexPrefixCB(const std::array<Handler, 256>& table) {
    // The operation byte is looked up while PC still stands on the displacement, which is where
    // the handlers expect to read it. PC may move only after the call.
    table[YJCpuRead8(static_cast<uint16_t>(g_cpu->PC + 1))]();
    g_cpu->PC = static_cast<uint16_t>(g_cpu->PC + 2);
}
void IndexPrefixCB_IX() {
    IndexPrefixCB(kDDCBTable);
}
void IndexPrefixCB_IY() {
    IndexPrefixCB(kFDCBTable);
}

void ExecuteBase(uint8_t op) {
    kBaseTable[op]();
}

} // namespace

void YJCpuInit(YJCpuBus* mem, YJCpuRecord* cpu) {
    // The bus has to be stored before YJCpuReset, which carries the record's bus pointer over and
    // clears the request line through it.
    cpu->mem = mem;
    g_cpu = cpu;
    for (int v = 0; v < 256; ++v) {
        uint8_t sz = static_cast<uint8_t>((v == 0 ? kZ : 0) | (v & kS));
        YJCpuFlagsSZ[v] = sz;
        // P is set for an even number of one bits: 0x03 has two and gets it, 0x01 doesn't. Zero
        // counts as even, so its entry is Z and P together, 0x44.
        YJCpuFlagsSZP[v] = static_cast<uint8_t>(sz | ((__builtin_popcount(v) & 1) == 0 ? kP : 0));
    }
    YJCpuReset(cpu);
    cpu->totalCycles = 0;
}

void YJCpuReset(YJCpuRecord* cpu) {
    // The bus pointer is the only field that outlives the reset, so it is saved before the record
    // is overwritten.
    YJCpuBus* mem = cpu->mem;
    *cpu = YJCpuRecord{};
    cpu->mem = mem;
    cpu->AF = 0x0040;
    cpu->IX = 0xFFFF;
    cpu->IY = 0xFFFF;
    // R starts from host::rand, so each reset draws one number from that generator and shifts what
    // later callers get. A repeatable run needs the generator seeded before the reset.
    cpu->R = static_cast<uint32_t>(host::rand());
    // Resetting a CPU also makes it the current one. With several records in use, the caller has
    // to select the one it wants before running again.
    g_cpu = cpu;
    if (mem) mem->ClearIrqLine();
}

void YJCpuSelect(YJCpuRecord* cpu) {
    // The switch takes effect at once for every helper. A handler holds its own reference to the
    // record it started on, so selecting another CPU from inside a bus call would split one
    // instruction across two records.
    g_cpu = cpu;
}

int32_t YJCpuRun(int32_t cycles, int32_t carry, int32_t mode) {
    YJCpuRecord& c = *g_cpu;
    // Returns what is left of the budget, which is zero or negative because the last instruction
    // runs to its end. With 10 cycles, no carry and only NOPs, the budget goes 6, 2, -2 and the
    // call returns -2. If cycles plus carry isn't above zero, nothing runs.
    c.budget = cycles + carry;
    // A mode of 0 or more starts a new slice and one of 0 or less closes it at the end, so 0 does
    // both. A negative mode goes on with the slice an earlier call left open.
    if (mode >= 0) c.sliceCycles = carry <= 0 ? -carry : 0;
    // An interrupt accepted between runs charged a budget that has just been overwritten, so its
    // cost is taken off here.
    c.budget -= c.pendingCycles;
    c.sliceCycles += c.pendingCycles;
    c.pendingCycles = 0;
    while (c.budget > 0) {
        if (c.halted) {
            // Nothing in this loop polls the request line; only EI and RETN do. A halted CPU
            // therefore stays halted until YJCpuIrq or YJCpuNmi is called, and its time still
            // counts in the slice.
            c.lastCycles = c.budget; // a halted CPU spends the rest of the run at once
        } else {
            c.R++;
            kBaseTable[FetchByte()]();
        }
        c.budget -= c.lastCycles;
        c.sliceCycles += c.lastCycles;
    }
    // Interrupts taken during the loop were already charged to budget and sliceCycles, so their
    // pending cost is dropped and the next run doesn't charge it again.
    c.pendingCycles = 0;
    if (mode <= 0) {
        c.totalCycles = WrapAdd(c.totalCycles, c.sliceCycles);
        c.sliceCycles = 0;
    }
    return c.budget;
}

void YJCpuStep() {
    YJCpuRecord& c = *g_cpu;
    // There is no test for halted: PC still stands on the HALT byte then, so a step simply halts
    // again at a cost of 4 cycles.
    c.R++;
    kBaseTable[FetchByte()]();
    c.budget -= c.lastCycles;
    c.sliceCycles += c.lastCycles;
}

void YJCpuIrq(int32_t vector) {
    YJCpuRecord& c = *g_cpu;
    // A refused request changes nothing and isn't remembered here; the caller or the bus has to
    // offer it again.
    if (!c.iff1) return;
    if (c.halted) {
        // Moving off the HALT byte makes the pushed return address the instruction after it.
        // Without this the interrupt routine would return into the HALT.
        c.PC = static_cast<uint16_t>(c.PC + 1);
        c.halted = 0;
    }
    c.iff1 = c.iff2 = 0;
    int32_t n;
    if (c.im == 0) {
        // The byte on the bus runs as an instruction; only the entry's 6 cycles are charged.
        int32_t last = c.lastCycles;
        // The byte goes straight to its handler, with no fetch, so neither PC nor R moves for it.
        // 0xFF, for instance, is RST 38h: it pushes the unchanged PC and goes to 0x0038.
        ExecuteBase(static_cast<uint8_t>(vector));
        // The handler put its own cost in lastCycles, and the loop still has to charge the
        // instruction the interrupt came in on, so that value is put back.
        c.lastCycles = last;
        n = 6;
    } else if (c.im == 1) {
        Push(c.PC);
        c.PC = 0x0038;
        n = 13;
    } else {
        Push(c.PC);
        c.PC = YJCpuRead16(static_cast<uint16_t>((c.I << 8) | (vector & 0xFF)));
        n = 19;
    }
    // The cost goes to three places: budget shortens a run in progress, sliceCycles keeps the
    // clock right, and pendingCycles carries it into the next run when none is in progress.
    c.budget -= n;
    c.sliceCycles += n;
    c.pendingCycles += n;
}

void YJCpuNmi() {
    YJCpuRecord& c = *g_cpu;
    if (c.halted) {
        c.PC = static_cast<uint16_t>(c.PC + 1);
        c.halted = 0;
    }
    // Only iff1 is cleared. iff2 keeps the earlier state for RETN to restore, and there is no
    // enable test because this interrupt can't be masked.
    c.iff1 = 0;
    Push(c.PC);
    c.PC = 0x0066;
    c.budget -= 11;
    c.sliceCycles += 11;
    c.pendingCycles += 11;
}

int32_t YJCpuCycles() {
    // The open slice is added to the closed total, so the clock also moves inside a run. Read from
    // a bus call, it doesn't yet include the instruction being executed.
    return WrapAdd(g_cpu->totalCycles, g_cpu->sliceCycles);
}

} // namespace z80reference
