/*
 * Runs short Z80 machine code sequences on the emulated CPU and compares registers, flags, cycle
 * charges, refresh counts and bus traffic with fixed expectations. The fixture ties one CPU record
 * to one flat bus: a test sets registers, places code, then either executes single instructions or
 * calls the run loop with a cycle budget. The run, interrupt and single-step calls take no record
 * and work on the selected one, so a selection has to come first. Tests with several cases call
 * SetUp again between them, on the same record and bus. The expected numbers describe this core,
 * including its treatment of undefined opcodes.
 */
#include "emulator/yjcpu.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "cpm_bus.h"
#include "host/random.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Compares field by field, with mem compared as a pointer. A field added to TestCpuRecord has to
// be added here too, or the tests that expect an unchanged record will not notice it changing.
bool SameState(const TestCpuRecord& a, const TestCpuRecord& b) {
    return a.AF == b.AF && a.BC == b.BC && a.DE == b.DE && a.HL == b.HL && a.AF2 == b.AF2 && a.BC2 == b.BC2 &&
           a.DE2 == b.DE2 && a.HL2 == b.HL2 && a.PC == b.PC && a.SP == b.SP && a.IX == b.IX && a.IY == b.IY &&
           a.I == b.I && a.R == b.R && a.halted == b.halted && a.iff1 == b.iff1 && a.iff2 == b.iff2 &&
           a.im == b.im && a.budget == b.budget && a.lastCycles == b.lastCycles &&
           a.pendingCycles == b.pendingCycles && a.sliceCycles == b.sliceCycles &&
           a.totalCycles == b.totalCycles && a.mem == b.mem;
}

// Clear of the entry points at 0x0038 and 0x0066, of the stack below 0x8000 and of the data most
// tests keep from 0x9000 on.
constexpr uint16_t kCode = 0x1000;

class Cpu : public ::testing::Test {
  protected:
    // Runs before each test, and again from inside tests that need a fresh CPU. PC and SP are set
    // after Init so that these values are the ones that stand. Word writes are recorded because
    // some tests check their number and address.
    void SetUp() override {
        bus.recordWord16Writes = true;
        TestCpu::Init(&bus, &cpu);
        cpu.PC = kCode;
        cpu.SP = 0x8000;
    }

    // Places code at `at` and points PC there.
    void Code(const Bytes& bytes, uint16_t at = kCode) {
        // Registers other than PC stay as they are, so a test may set them before or after this
        // call. An empty list just moves PC.
        bus.Load(at, bytes);
        cpu.PC = at;
    }

    // Executes one instruction; returns the cycles it charged.
    int32_t Step() {
        // With the budget at 0 the charge shows up as a negative remainder: a NOP leaves -4 and
        // gives 4. Whatever else the step does is included, so a RETN that also enters a waiting
        // interrupt gives 14 + 13 = 27.
        TestCpu::Select(&cpu);
        cpu.budget = 0;
        TestCpu::Step();
        return -cpu.budget;
    }

    uint8_t A() const { return cpu.AF >> 8; }
    uint8_t F() const { return cpu.AF & 0xFF; }
    void SetAF(uint8_t a, uint8_t f) { cpu.AF = static_cast<uint16_t>(a << 8 | f); }
    // Low byte first, as the CPU stores words; mostly used to read the return address on top of
    // the stack.
    uint16_t Word(uint16_t at) const { return static_cast<uint16_t>(bus.ram[at] | bus.ram[at + 1] << 8); }

    FlatBus bus;
    TestCpuRecord cpu{};
};

// ---- flags ----------------------------------------------------------------------------------------

struct FlagCase {
    // One instruction with A, F and HL before it and A and F after it. F holds, from bit 7 down,
    // S, Z, bit 5, H, bit 3, P/V, N and C, so 0x94 means S, H and P/V.
    const char* what;
    Bytes code;
    uint8_t a, f;
    uint16_t hl;
    uint8_t wantA, wantF;
};

TEST_F(Cpu, FlagResultsFollowTheCoreRules) {
    // The values follow this core: DAA turns both 9A and FA into 00, but sets C just for 9A (0x55
    // against 0x54). Bits 5 and 3 come out clear except in CPL and RLCA, which keep the old ones.
    // For SLL the flags tell the result: 80 becomes 01 because bit 0 is filled with 1, giving
    // 0x01, where a zero result would also set Z and P/V.
    const FlagCase cases[] = {
        {"DAA 9A", {0x27}, 0x9A, 0x00, 0, 0x00, 0x55},
        {"DAA FA keeps C clear", {0x27}, 0xFA, 0x00, 0, 0x00, 0x54},
        {"DAA after subtract with H", {0x27}, 0x15, 0x12, 0, 0x0F, 0x16},
        {"DAA 15+27", {0x27}, 0x3C, 0x00, 0, 0x42, 0x14},
        {"SUB A", {0x97}, 0x5A, 0x00, 0, 0x00, 0x42},
        {"CP A leaves A", {0xBF}, 0x5A, 0xFF, 0, 0x5A, 0x42},
        {"CP n copies no operand bits", {0xFE, 0x28}, 0x28, 0x00, 0, 0x28, 0x42},
        {"XOR A", {0xAF}, 0x5A, 0xFF, 0, 0x00, 0x44},
        {"SBC A,A with C", {0x9F}, 0x5A, 0x01, 0, 0xFF, 0x93},
        {"ADD A,n overflow", {0xC6, 0x01}, 0x7F, 0x00, 0, 0x80, 0x94},
        {"ADD A,n carry", {0xC6, 0x01}, 0xFF, 0x00, 0, 0x00, 0x51},
        {"ADC A,n with C", {0xCE, 0x0F}, 0x00, 0x01, 0, 0x10, 0x10},
        {"SUB n borrow", {0xD6, 0x01}, 0x00, 0x00, 0, 0xFF, 0x93},
        {"AND n", {0xE6, 0x0F}, 0xF3, 0xFF, 0, 0x03, 0x14},
        {"OR n", {0xF6, 0x80}, 0x01, 0xFF, 0, 0x81, 0x84},
        {"INC A wraps, C kept", {0x3C}, 0xFF, 0x01, 0, 0x00, 0x51},
        {"INC A 7F", {0x3C}, 0x7F, 0x00, 0, 0x80, 0x94},
        {"DEC A 80", {0x3D}, 0x80, 0x00, 0, 0x7F, 0x16},
        {"DEC A 01", {0x3D}, 0x01, 0x00, 0, 0x00, 0x42},
        {"CPL keeps bits 5 and 3", {0x2F}, 0x0F, 0xFF, 0, 0xF0, 0xFF},
        {"CPL", {0x2F}, 0x0F, 0x00, 0, 0xF0, 0x12},
        {"RLCA keeps bits 5 and 3", {0x07}, 0x80, 0x28, 0, 0x01, 0x29},
        {"RLA clears bits 5 and 3", {0x17}, 0x80, 0xE8, 0, 0x00, 0xC1},
        {"RRA through carry", {0x1F}, 0x01, 0x01, 0, 0x80, 0x01},
        {"SCF", {0x37}, 0x00, 0xFE, 0, 0x00, 0xC5},
        {"CCF moves C into H", {0x3F}, 0x00, 0x01, 0, 0x00, 0x10},
        {"NEG 80", {0xED, 0x44}, 0x80, 0x00, 0, 0x80, 0x87},
        {"NEG 0", {0xED, 0x44}, 0x00, 0x00, 0, 0x00, 0x42},
        {"NEG 1", {0xED, 0x44}, 0x01, 0x00, 0, 0xFF, 0x93},
        {"SBC HL,HL", {0xED, 0x62}, 0x00, 0x00, 0x1234, 0x00, 0x42},
        {"SBC HL,HL with C", {0xED, 0x62}, 0x00, 0x01, 0x1234, 0x00, 0x93},
        {"ADC HL,HL overflow", {0xED, 0x6A}, 0x00, 0x00, 0x4000, 0x00, 0x84},
        {"ADD HL,HL keeps S Z P", {0x29}, 0x00, 0xFF, 0x8800, 0x00, 0xD5},
        {"SLL B=80", {0xCB, 0x30}, 0x00, 0x00, 0, 0x00, 0x01},
        {"BIT 7 of 80", {0xCB, 0x7F}, 0x80, 0x01, 0, 0x80, 0x91},
        {"BIT 7 of 00", {0xCB, 0x7F}, 0x00, 0x00, 0, 0x00, 0x54},
        {"RL A with C", {0xCB, 0x17}, 0x00, 0x01, 0, 0x01, 0x00},
        {"RR A=01", {0xCB, 0x1F}, 0x01, 0x00, 0, 0x00, 0x45},
        {"SRA keeps bit 7", {0xCB, 0x2F}, 0x81, 0x00, 0, 0xC0, 0x85},
    };
    for (const FlagCase& t : cases) {
        SetUp();
        // B = 0x80 is the operand of the SLL B case. These registers have to be set after SetUp,
        // which initializes the record again.
        cpu.BC = 0x8000;
        cpu.HL = t.hl;
        SetAF(t.a, t.f);
        Code(t.code);
        Step();
        EXPECT_EQ(A(), t.wantA) << t.what;
        EXPECT_EQ(F(), t.wantF) << t.what;
    }
}

TEST_F(Cpu, OnlyPopAndExchangeLoadBits5And3) {
    // The popped FF is the source of bits 5 and 3. CPL and the two exchanges have to carry them
    // along, and XOR A has to drop them, leaving Z and P/V (0x44).
    cpu.SP = 0x9000;
    bus.ram[0x9000] = 0xFF;               // F
    bus.ram[0x9001] = 0x0F;               // A
    Code({0xF1, 0x2F, 0x08, 0x08, 0xAF}); // POP AF; CPL; EX AF,AF'; EX AF,AF'; XOR A
    Step();
    EXPECT_EQ(cpu.AF, 0x0FFF);
    Step();
    EXPECT_EQ(F() & 0x28, 0x28);
    // The first exchange brings in the other AF pair, so the flags are checked after the second
    // has brought this one back.
    Step();
    Step();
    EXPECT_EQ(F() & 0x28, 0x28);
    Step();
    EXPECT_EQ(F(), 0x44);
}

TEST_F(Cpu, BlockInstructionFlags) {
    // CPIR stops on the match with Z set; P/V tells that BC is not yet 0.
    bus.Load(0x9000, {0x11, 0x22, 0x33, 0x44});
    cpu.HL = 0x9000;
    cpu.BC = 4;
    SetAF(0x33, 0x01);
    Code({0xED, 0xB1});
    // A repeating block instruction leaves PC on itself until its last pass, so each Step is one
    // pass. The match at 0x9002 ends the loop after three, with HL one past it and one byte of BC
    // left.
    while (cpu.PC == kCode)
        Step();
    EXPECT_EQ(cpu.HL, 0x9003);
    EXPECT_EQ(cpu.BC, 1);
    EXPECT_EQ(F(), 0x47); // Z, P/V, N, C kept

    // OUTI clears C, OUTD keeps it.
    SetUp();
    // B is 1, so this pass brings it to 0 and sets Z; with N that gives 0x42. The OUTD case starts
    // with B = 2 and ends with Z clear.
    cpu.BC = 0x0110;
    cpu.HL = 0x9000;
    SetAF(0, 0xFF);
    Code({0xED, 0xA3});
    Step();
    EXPECT_EQ(F(), 0x42);
    SetUp();
    cpu.BC = 0x0210;
    cpu.HL = 0x9000;
    SetAF(0, 0xFF);
    Code({0xED, 0xAB});
    Step();
    EXPECT_EQ(F(), 0x97); // S, H, P/V, C kept; Z clear (B = 1); N; bits 5 and 3 cleared

    // IN B,(C) with 0x00 sets Z and P/V, clears H and N, keeps C.
    SetUp();
    bus.portValue[0x10] = 0x00;
    // The port is C, 0x10, and B receives the value. F starts as H, N and C (0x13), which shows
    // what is cleared and what is kept.
    cpu.BC = 0xAA10;
    SetAF(0, 0x13);
    Code({0xED, 0x40});
    Step();
    EXPECT_EQ(cpu.BC >> 8, 0x00);
    EXPECT_EQ(F(), 0x45);

    // LD A,I copies iff2 into P/V.
    SetUp();
    cpu.I = 0x80;
    cpu.iff2 = 1;
    Code({0xED, 0x57});
    Step();
    EXPECT_EQ(A(), 0x80);
    EXPECT_EQ(F(), 0x84);
}

TEST_F(Cpu, RldAndRrdRotateNibblesThroughA) {
    // RLD moves the nibbles in a ring: A's low 2 goes to the low half of memory, the 4 there to
    // the high half, and the 3 from there into A. 34 with A = 12 becomes 42 with A = 13. RRD turns
    // the ring back, so both start values return.
    bus.ram[0x9000] = 0x34;
    cpu.HL = 0x9000;
    SetAF(0x12, 0x01);
    Code({0xED, 0x6F}); // RLD
    Step();
    EXPECT_EQ(bus.ram[0x9000], 0x42);
    EXPECT_EQ(A(), 0x13);
    EXPECT_EQ(F(), 0x01);
    Code({0xED, 0x67}); // RRD
    Step();
    EXPECT_EQ(bus.ram[0x9000], 0x34);
    EXPECT_EQ(A(), 0x12);
}

// ---- cycles -------------------------------------------------------------------------------------

struct CycleCase {
    // Conditions are tested with the flags in f. The default BC of 0x0202 keeps B and C above 1,
    // so rows that depend on the count, such as DJNZ and the repeating instructions, give their
    // own.
    Bytes code;
    int32_t cycles;
    uint8_t f = 0x00;
    uint16_t bc = 0x0202;
};

TEST_F(Cpu, CycleCountsPerInstruction) {
    // Rows in pairs show both outcomes: JR NZ costs 12 when taken, JR Z 7 when not, and DJNZ 13 or
    // 8. Neighbouring forms can differ in this core and are pinned that way: ED 41 costs 12 but ED
    // 79 11, and ED 43 costs 20 but ED 63 16.
    const CycleCase cases[] = {
        // base
        {{0x00}, 4},
        {{0x41}, 4},
        {{0x06, 1}, 7},
        {{0x46}, 7},
        {{0x70}, 7},
        {{0x36, 1}, 10},
        {{0x0A}, 7},
        {{0x12}, 7},
        {{0x3A, 0, 0x90}, 13},
        {{0x32, 0, 0x90}, 13},
        {{0x01, 0, 0}, 10},
        {{0x2A, 0, 0x90}, 16},
        {{0x22, 0, 0x90}, 16},
        {{0xF9}, 6},
        {{0xC5}, 11},
        {{0xC1}, 10},
        {{0xEB}, 4},
        {{0x08}, 4},
        {{0xD9}, 4},
        {{0xE3}, 19},
        {{0x80}, 4},
        {{0xC6, 1}, 7},
        {{0x86}, 7},
        {{0x04}, 4},
        {{0x34}, 11},
        {{0x35}, 11},
        {{0x09}, 11},
        {{0x03}, 6},
        {{0x3B}, 6},
        {{0x27}, 4},
        {{0x2F}, 4},
        {{0x37}, 4},
        {{0x3F}, 4},
        {{0x07}, 4},
        {{0x1F}, 4},
        {{0xC3, 0, 0x20}, 10},
        {{0xC2, 0, 0x20}, 10, 0x00},
        {{0xCA, 0, 0x20}, 10, 0x00},
        {{0x18, 2}, 12},
        {{0x20, 2}, 12, 0x00},
        {{0x28, 2}, 7, 0x00},
        {{0x10, 2}, 13, 0, 0x0200},
        {{0x10, 2}, 8, 0, 0x0100},
        {{0xE9}, 4},
        {{0xCD, 0, 0x20}, 17},
        {{0xC4, 0, 0x20}, 17, 0x00},
        {{0xCC, 0, 0x20}, 10, 0x00},
        {{0xC9}, 10},
        {{0xC0}, 11, 0x00},
        {{0xC8}, 5, 0x00},
        {{0xFF}, 11},
        {{0xDB, 1}, 11},
        {{0xD3, 1}, 11},
        {{0xF3}, 4},
        {{0x76}, 4},
        // CB
        {{0xCB, 0x00}, 8},
        {{0xCB, 0x40}, 8},
        {{0xCB, 0xC0}, 8},
        {{0xCB, 0x46}, 12},
        {{0xCB, 0x06}, 15},
        {{0xCB, 0xC6}, 15},
        {{0xCB, 0x86}, 15},
        // ED
        {{0xED, 0x40}, 11},
        {{0xED, 0x78}, 11},
        {{0xED, 0x41}, 12},
        {{0xED, 0x79}, 11},
        {{0xED, 0x42}, 15},
        {{0xED, 0x5A}, 15},
        {{0xED, 0x43, 0, 0x90}, 20},
        {{0xED, 0x7B, 0, 0x90}, 20},
        {{0xED, 0x63, 0, 0x90}, 16},
        {{0xED, 0x6B, 0, 0x90}, 16},
        {{0xED, 0x44}, 8},
        {{0xED, 0x45}, 14},
        {{0xED, 0x4D}, 14},
        {{0xED, 0x46}, 8},
        {{0xED, 0x56}, 8},
        {{0xED, 0x5E}, 8},
        {{0xED, 0x47}, 9},
        {{0xED, 0x4F}, 9},
        {{0xED, 0x57}, 9},
        {{0xED, 0x5F}, 9},
        {{0xED, 0x67}, 18},
        {{0xED, 0x6F}, 18},
        {{0xED, 0xA0}, 16},
        {{0xED, 0xA9}, 16},
        {{0xED, 0xA2}, 16},
        {{0xED, 0xAB}, 16},
        {{0xED, 0xB0}, 21, 0, 0x0002},
        {{0xED, 0xB0}, 16, 0, 0x0001},
        {{0xED, 0xB8}, 21, 0, 0x0002},
        {{0xED, 0xB1}, 21, 0, 0x0002},
        {{0xED, 0xB2}, 21, 0, 0x0210},
        {{0xED, 0xBA}, 16, 0, 0x0110},
        {{0xED, 0xB3}, 21, 0, 0x0210},
        {{0xED, 0xBB}, 16, 0, 0x0110},
        // DD and FD
        {{0xDD, 0x09}, 15},
        {{0xDD, 0x21, 0, 0}, 14},
        {{0xDD, 0x22, 0, 0x90}, 20},
        {{0xDD, 0x2A, 0, 0x90}, 20},
        {{0xDD, 0x23}, 10},
        {{0xDD, 0x24}, 9},
        {{0xDD, 0x2D}, 9},
        {{0xDD, 0x26, 1}, 9},
        {{0xDD, 0x34, 1}, 23},
        {{0xDD, 0x35, 1}, 23},
        {{0xDD, 0x36, 1, 2}, 19},
        {{0xDD, 0x44}, 9},
        {{0xDD, 0x7D}, 9},
        {{0xDD, 0x60}, 9},
        {{0xDD, 0x64}, 9},
        {{0xDD, 0x46, 1}, 19},
        {{0xDD, 0x70, 1}, 19},
        {{0xDD, 0x85}, 9},
        {{0xDD, 0xBC}, 9},
        {{0xDD, 0x86, 1}, 19},
        {{0xDD, 0xE1}, 14},
        {{0xDD, 0xE5}, 15},
        {{0xDD, 0xE3}, 23},
        {{0xDD, 0xE9}, 8},
        {{0xDD, 0xF9}, 10},
        {{0xFD, 0x21, 0, 0}, 14},
        {{0xFD, 0x86, 1}, 19},
        {{0xFD, 0x2C}, 9},
        // DDCB and FDCB
        {{0xDD, 0xCB, 1, 0x06}, 23},
        {{0xDD, 0xCB, 1, 0x46}, 20},
        {{0xDD, 0xCB, 1, 0xC6}, 23},
        {{0xDD, 0xCB, 1, 0x04}, 9},
        {{0xDD, 0xCB, 1, 0x44}, 13},
        {{0xDD, 0xCB, 1, 0x85}, 13},
        {{0xFD, 0xCB, 1, 0x1E}, 23},
        {{0xFD, 0xCB, 1, 0x7E}, 20},
        {{0xFD, 0xCB, 1, 0x2D}, 9},
        // the undefined forms as this core charges them
        {{0xED, 0x00}, 8},
        {{0xED, 0x70}, 8},
        {{0xDD, 0x00}, 4},
        {{0xDD, 0xCB, 1, 0x00}, 23},
        {{0xDD, 0xCB, 1, 0x47}, 20},
    };
    for (const CycleCase& t : cases) {
        SetUp();
        // All pointer registers aim at 0x9000, so instructions that write memory through them do
        // not touch the code.
        cpu.HL = cpu.DE = cpu.IX = cpu.IY = 0x9000;
        cpu.BC = t.bc;
        SetAF(0x01, t.f);
        Code(t.code);
        EXPECT_EQ(Step(), t.cycles) << "opcode " << std::hex << int(t.code[0]) << " "
                                    << int(t.code.size() > 1 ? t.code[1] : 0) << " "
                                    << int(t.code.size() > 3 ? t.code[3] : 0);
    }
}

TEST_F(Cpu, LdirCopiesAndCostsPerPass) {
    bus.Load(0x9000, {1, 2, 3});
    cpu.HL = 0x9000;
    cpu.DE = 0xA000;
    // A single pass is also the last one: it costs 16 rather than 21 and moves PC past the
    // instruction.
    cpu.BC = 1;
    SetAF(0, 0xFF);
    Code({0xED, 0xB0});
    EXPECT_EQ(Step(), 16);
    EXPECT_EQ(bus.ram[0xA000], 1);
    EXPECT_EQ(bus.ram[0xA001], 0);
    EXPECT_EQ(cpu.PC, kCode + 2);
    EXPECT_EQ(F(), 0xC1); // P/V clear, H and N clear, S Z C kept

    // BC = 0 copies 65536 bytes, here each onto itself, at 21 cycles a pass and 16 for the last.
    SetUp();
    Code({0xED, 0xB0});
    // Source and destination are equal because the copy passes over the instruction itself at
    // 0x1000; with any other offset it could be overwritten while still repeating.
    cpu.HL = cpu.DE = 0x0000;
    // The count is decremented before it is tested, so 0 becomes 0xFFFF on the first pass and the
    // copy goes on for the full 65536.
    cpu.BC = 0;
    uint32_t before = cpu.R;
    TestCpu::Select(&cpu);
    int64_t cycles = 0;
    int passes = 0;
    while (cpu.PC == kCode) {
        cycles += Step();
        ++passes;
    }
    EXPECT_EQ(passes, 65536);
    EXPECT_EQ(cycles, 65535LL * 21 + 16);
    // Each pass fetches both opcode bytes again. The record keeps R as a wide counter, so the
    // difference of 131072 shows in full.
    EXPECT_EQ(cpu.R - before, 2u * 65536);
    EXPECT_EQ(cpu.HL, 0x0000);
    EXPECT_EQ(bus.ram[kCode], 0xED);
}

// ---- run loop and interrupts ----------------------------------------------------------------------

TEST_F(Cpu, RunSlicesAndBudgets) {
    Code({}); // memory is all NOPs (4 cycles each)
    TestCpu::Select(&cpu);
    cpu.totalCycles = 1000;
    int32_t left = TestCpu::Run(200, -3, 1); // budget 197: 50 NOPs, 3 over
    EXPECT_EQ(left, -3);
    // The debt of 3 counts as time already spent in the slice, followed by 50 NOPs. A last
    // argument of 1 leaves the slice open, and Cycles() adds it to the total.
    EXPECT_EQ(cpu.sliceCycles, 3 + 200);
    EXPECT_EQ(TestCpu::Cycles(), 1000 + 203);
    // -1 carries on the open slice and closes it: 203 + 16 = 219 goes into totalCycles and
    // sliceCycles returns to 0. A last argument of 0 opens and closes a slice within one call.
    left = TestCpu::Run(19, left, -1); // continues the slice: budget 16, 4 NOPs
    EXPECT_EQ(left, 0);
    EXPECT_EQ(cpu.sliceCycles, 0);
    EXPECT_EQ(cpu.totalCycles, 1000 + 219);
    left = TestCpu::Run(10, 2, 0); // a positive carry opens the slice at 0
    EXPECT_EQ(left, 0);
    EXPECT_EQ(cpu.totalCycles, 1000 + 219 + 12);

    // An entry taken between runs is paid by the next run.
    cpu.iff1 = cpu.iff2 = 1;
    cpu.im = 1;
    TestCpu::Irq(0x38);
    EXPECT_EQ(cpu.pendingCycles, 13);
    left = TestCpu::Run(100, 0, 1);
    EXPECT_EQ(cpu.pendingCycles, 0);
    EXPECT_EQ(left, -1); // 87 left after the entry: 22 NOPs
    EXPECT_EQ(cpu.sliceCycles, 13 + 88);
}

TEST_F(Cpu, TotalCyclesWrapAt32Bits) {
    Code({});
    TestCpu::Select(&cpu);
    // Ten of the 100 cycles reach INT32_MAX, the next wraps to INT32_MIN and 89 remain. The second
    // run leaves its slice open, so Cycles() has to give the right sum of both parts after the
    // wrap.
    cpu.totalCycles = INT32_MAX - 10;
    EXPECT_EQ(TestCpu::Run(100, 0, 0), 0);
    EXPECT_EQ(cpu.totalCycles, INT32_MIN + 89);
    TestCpu::Run(8, 0, 1);
    EXPECT_EQ(TestCpu::Cycles(), INT32_MIN + 97);
}

TEST_F(Cpu, HaltSpendsTheRunUntilAnInterrupt) {
    Code({0x76, 0x00});
    TestCpu::Select(&cpu);
    EXPECT_EQ(TestCpu::Run(227, 0, 0), 0);
    EXPECT_TRUE(cpu.halted);
    EXPECT_EQ(cpu.PC, kCode);
    // A halted CPU fetches nothing, so R has to stay put over the next two runs while their cycles
    // are still counted. The carry of -5 counts as 5 spent plus 222 idled.
    uint32_t r = cpu.R;
    EXPECT_EQ(TestCpu::Run(227, -5, 0), 0);
    EXPECT_EQ(TestCpu::Run(1, 0, 0), 0);
    EXPECT_EQ(cpu.R, r);
    EXPECT_EQ(cpu.totalCycles, 227 + (5 + 222) + 1);

    // Disabled interrupts change nothing, not even the halt.
    TestCpuRecord before = cpu;
    TestCpu::Irq(0x38);
    EXPECT_TRUE(SameState(before, cpu));

    cpu.iff1 = cpu.iff2 = 1;
    cpu.im = 1;
    TestCpu::Irq(0x38);
    EXPECT_FALSE(cpu.halted);
    EXPECT_EQ(cpu.PC, 0x0038);
    // PC stays on the HALT while halted, but the pushed address is the one after it; otherwise the
    // return would halt again.
    EXPECT_EQ(Word(cpu.SP), kCode + 1);
    EXPECT_EQ(cpu.iff1, 0u);
    EXPECT_EQ(cpu.iff2, 0u);
}

TEST_F(Cpu, EiTakesAWaitingRequestAfterOneMoreInstruction) {
    // The handler is a HALT, which uses up the run and leaves PC at the entry point to be checked.
    bus.ram[0x0038] = 0x76;
    Code({0xFB, 0x3C, 0x3C, 0x3C}); // EI; INC A x3
    cpu.im = 1;
    bus.irq = true;
    SetAF(0, 0);
    TestCpu::Select(&cpu);
    EXPECT_EQ(TestCpu::Run(40, 0, 0), 0);
    EXPECT_EQ(A(), 1);
    EXPECT_TRUE(cpu.halted);
    EXPECT_EQ(cpu.PC, 0x0038);
    // The return address lies after the first INC A, which shows that exactly one instruction ran
    // between EI and the entry.
    EXPECT_EQ(Word(cpu.SP), kCode + 2);
    EXPECT_EQ(cpu.totalCycles, 40);

    // With interrupts already enabled EI runs nothing more and takes nothing.
    SetUp();
    Code({0xFB, 0x3C});
    cpu.iff1 = 1;
    cpu.im = 1;
    bus.irq = true;
    SetAF(0, 0);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(A(), 0);
    EXPECT_EQ(cpu.PC, kCode + 1);
    EXPECT_EQ(cpu.iff2, 1u);
}

// HALT inside a run, alone or as the instruction EI runs: the run charges it and then spends what
// is left at once, and the record shows the cost of that last step.
struct HaltCase {
    // cycles is the budget, wantLeft what Run returns, below zero when the last instruction
    // overran it, and wantLast the record's lastCycles.
    const char* what;
    Bytes code;
    int32_t cycles;
    int32_t wantLeft, wantLast;
    uint16_t wantPC;
    uint32_t wantSteps; // refresh steps
};

TEST_F(Cpu, HaltInARunSpendsWhatIsLeft) {
    // With 20 cycles HALT takes 4 and the remaining 16 are spent as one last step. With 4 nothing
    // remains, so the last step is the HALT itself. EI and HALT cost 8, which leaves 32 of 40 but
    // overruns 7 by 1.
    const HaltCase cases[] = {
        {"HALT with cycles left", {0x76}, 20, 0, 16, kCode, 1},
        {"HALT on the last cycles", {0x76}, 4, 0, 4, kCode, 1},
        {"HALT overrunning", {0x00, 0x76}, 6, -2, 4, kCode + 1, 2},
        {"EI then HALT", {0xFB, 0x76}, 40, 0, 32, kCode + 1, 2},
        {"EI then HALT overrunning", {0xFB, 0x76}, 7, -1, 4, kCode + 1, 2},
    };
    for (const HaltCase& c : cases) {
        SetUp();
        Code(c.code);
        // Set to 0 so that R reads directly as the number of opcode fetches; idling adds none.
        cpu.R = 0;
        TestCpu::Select(&cpu);
        EXPECT_EQ(TestCpu::Run(c.cycles, 0, 0), c.wantLeft) << c.what;
        EXPECT_TRUE(cpu.halted) << c.what;
        EXPECT_EQ(cpu.lastCycles, c.wantLast) << c.what;
        EXPECT_EQ(cpu.PC, c.wantPC) << c.what;
        EXPECT_EQ(cpu.R, c.wantSteps) << c.what;
        EXPECT_EQ(cpu.totalCycles, c.cycles - c.wantLeft) << c.what;
    }
}

TEST_F(Cpu, RetnTakesAWaitingRequestAndRetiDoesNot) {
    for (uint8_t second : {uint8_t{0x45}, uint8_t{0x4D}}) {
        SetUp();
        cpu.SP = 0x9000;
        bus.ram[0x9000] = 0x34;
        bus.ram[0x9001] = 0x12;
        // RETN copies iff2 into iff1, which lets the waiting request in within the same step. The
        // popped 0x1234 goes straight back on the stack as the handler's return address. After
        // RETI iff1 is still 0 and execution goes on at 0x1234.
        cpu.iff2 = 1;
        cpu.im = 1;
        bus.irq = true;
        Code({0xED, second});
        EXPECT_EQ(Step(), second == 0x45 ? 14 + 13 : 14);
        if (second == 0x45) {
            EXPECT_EQ(cpu.PC, 0x0038);
            EXPECT_EQ(Word(cpu.SP), 0x1234);
        } else {
            EXPECT_EQ(cpu.PC, 0x1234);
            EXPECT_EQ(cpu.iff1, 0u);
        }
    }
}

TEST_F(Cpu, InterruptModes) {
    // Mode 2 jumps through the table at I * 256 + vector.
    bus.ram[0x1238] = 0x21;
    bus.ram[0x1239] = 0x43;
    // I = 0x12 and vector 0x38 select the table entry at 0x1238, whose bytes 21 43 form the
    // address 0x4321.
    cpu.I = 0x12;
    cpu.im = 2;
    cpu.iff1 = cpu.iff2 = 1;
    cpu.PC = 0x5678;
    TestCpu::Select(&cpu);
    TestCpu::Irq(0x38);
    EXPECT_EQ(cpu.PC, 0x4321);
    EXPECT_EQ(Word(cpu.SP), 0x5678);
    EXPECT_EQ(cpu.pendingCycles, 19);

    // Mode 0 runs the vector as an opcode and charges 6 cycles: 0xFF is RST 38h...
    SetUp();
    cpu.im = 0;
    cpu.iff1 = 1;
    cpu.PC = 0x5678;
    // A marker value: running the vector as an opcode must not leave its own cost in lastCycles,
    // and the charge is the fixed 6.
    cpu.lastCycles = 7;
    TestCpu::Irq(0xFF);
    EXPECT_EQ(cpu.PC, 0x0038);
    EXPECT_EQ(Word(cpu.SP), 0x5678);
    EXPECT_EQ(cpu.pendingCycles, 6);
    EXPECT_EQ(cpu.lastCycles, 7);

    // ...and 0x38 is JR C,e with its displacement read at PC.
    SetUp();
    cpu.im = 0;
    cpu.iff1 = 1;
    // Carry is set so that the jump is taken. The displacement byte at kCode is consumed first, so
    // the target counts from kCode + 1.
    SetAF(0, 0x01);
    Code({0x10});
    TestCpu::Irq(0x38);
    EXPECT_EQ(cpu.PC, kCode + 1 + 0x10);
    EXPECT_EQ(cpu.pendingCycles, 6);
}

TEST_F(Cpu, NmiEntersAt0066WhateverTheFlipFlops) {
    bus.ram[0x0066] = 0xED;
    bus.ram[0x0067] = 0x45; // RETN
    cpu.iff1 = 1;
    cpu.iff2 = 1;
    Code({0x76});
    TestCpu::Select(&cpu);
    EXPECT_EQ(TestCpu::Run(100, 0, 0), 0);
    TestCpu::Nmi();
    EXPECT_EQ(cpu.PC, 0x0066);
    EXPECT_EQ(cpu.iff1, 0u);
    // iff2 keeps the state from before the entry, and the RETN at 0x0066 puts it back into iff1.
    EXPECT_EQ(cpu.iff2, 1u);
    EXPECT_EQ(Word(cpu.SP), kCode + 1);
    EXPECT_EQ(cpu.pendingCycles, 11);
    Step();
    EXPECT_EQ(cpu.PC, kCode + 1);
    EXPECT_EQ(cpu.iff1, 1u);

    // Disabled interrupts do not hold it off.
    SetUp();
    TestCpu::Nmi();
    EXPECT_EQ(cpu.PC, 0x0066);
}

TEST_F(Cpu, ResetState) {
    // Seeding twice with the same value reveals the number Reset will draw, since R must take the
    // next one from host::rand. The registers and the request line are then changed so that the
    // reset has something to undo.
    host::srand(7);
    int expectedR = host::rand();
    host::srand(7);
    cpu.BC = 0x1234;
    cpu.iff1 = 1;
    cpu.totalCycles = 55;
    bus.irq = true;
    TestCpu::Reset(&cpu);
    EXPECT_EQ(cpu.AF, 0x0040);
    EXPECT_EQ(cpu.BC, 0);
    EXPECT_EQ(cpu.IX, 0xFFFF);
    EXPECT_EQ(cpu.IY, 0xFFFF);
    EXPECT_EQ(cpu.SP, 0);
    EXPECT_EQ(cpu.PC, 0);
    EXPECT_EQ(cpu.iff1, 0u);
    EXPECT_EQ(cpu.totalCycles, 0);
    EXPECT_EQ(cpu.R, static_cast<uint32_t>(expectedR));
    // The bus pointer survives the reset, while the waiting request on that bus is withdrawn.
    EXPECT_EQ(cpu.mem, &bus);
    EXPECT_FALSE(bus.irq);
}

// ---- refresh register -----------------------------------------------------------------------------

TEST_F(Cpu, RefreshCountsEveryOpcodeFetchWithBit7) {
    // R becomes 7F after the first instruction's own fetches, and the two fetches of LD A,R take
    // it to 81. A counter that left bit 7 alone would give 01.
    SetAF(0x7F, 0);
    Code({0xED, 0x4F, 0xED, 0x5F}); // LD R,A; LD A,R
    Step();
    Step();
    EXPECT_EQ(A(), 0x81);

    struct {
        Bytes code;
        int steps;
        uint32_t fetches;
    } cases[] = {
        {{0x00}, 1, 1},
        {{0xCB, 0x00}, 1, 2},
        {{0xED, 0xB0}, 1, 2},
        {{0xDD, 0x21, 0, 0}, 1, 2},
        {{0xDD, 0xCB, 0, 0x06}, 1, 2},
        {{0xDD, 0x00}, 2, 3}, // the byte after a lone prefix is fetched again
    };
    for (auto& t : cases) {
        SetUp();
        // Starting at FF makes the count pass 8 bits, so the difference is right just as long as
        // the record does not cut R down to a byte. BC = 1 ends LDIR after one pass.
        cpu.R = 0xFF;
        cpu.BC = 1;
        Code(t.code);
        for (int i = 0; i < t.steps; ++i)
            Step();
        EXPECT_EQ(cpu.R - 0xFF, t.fetches) << int(t.code[0]) << " " << int(t.code[1]);
    }
}

// ---- index registers ------------------------------------------------------------------------------

TEST_F(Cpu, IndexedAddressingAndHalves) {
    bus.ram[0xFFFF] = 0x5A;
    // The displacement is signed and the sum wraps at 16 bits: 0x0000 - 1 is 0xFFFF.
    cpu.IX = 0x0000;
    Code({0xDD, 0x7E, 0xFF}); // LD A,(IX-1)
    Step();
    EXPECT_EQ(A(), 0x5A);

    SetUp();
    bus.ram[0x7F80] = 0xA5;
    cpu.IY = 0x8000;
    Code({0xFD, 0x7E, 0x80}); // LD A,(IY-128)
    Step();
    EXPECT_EQ(A(), 0xA5);

    SetUp();
    // IXL is 01, so the sum is 1 + 1 plus the carry, 3.
    cpu.IX = 0x1201;
    SetAF(0x01, 0x01);
    Code({0xDD, 0x8D}); // ADC A,IXL
    Step();
    EXPECT_EQ(A(), 0x03);

    // LD H,(IX+d) loads the real H; LD IXH,B the index half.
    SetUp();
    cpu.IX = 0x9000;
    cpu.HL = 0x0000;
    cpu.BC = 0x7700;
    bus.ram[0x9002] = 0x66;
    Code({0xDD, 0x66, 0x02, 0xDD, 0x60});
    Step();
    Step();
    EXPECT_EQ(cpu.HL, 0x6600);
    EXPECT_EQ(cpu.IX, 0x7700);
}

TEST_F(Cpu, IndexedBitOperations) {
    // BIT 0,(IX+5) tests memory and leaves PC four bytes on.
    cpu.IX = 0x9000;
    bus.ram[0x9005] = 0x01;
    Code({0xDD, 0xCB, 0x05, 0x46});
    Step();
    EXPECT_EQ(F() & 0x40, 0);
    EXPECT_EQ(cpu.PC, kCode + 4);

    // Operand 4 rotates IXH itself; memory is untouched.
    SetUp();
    cpu.IX = 0x8100;
    // The FD form rotates IYH, which is 0 and stays 0. The DD form then turns IXH from 81 into 03
    // with a carry out, so F is P/V and C, 0x05.
    Code({0xFD, 0xCB, 0x05, 0x04, 0xDD, 0xCB, 0x05, 0x04});
    cpu.IY = 0x0000;
    Step();
    EXPECT_EQ(cpu.IY, 0x0000);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(cpu.IX, 0x0300);
    EXPECT_EQ(F(), 0x05);
    EXPECT_TRUE(bus.word16Writes.empty());
    EXPECT_EQ(bus.ram[0x8105], 0);

    // Register operands other than the halves work on (IX+d) and copy the result there.
    SetUp();
    cpu.IX = 0x9000;
    // The displacement FF is -1, so the operand is 0x8FFF. RLC turns 81 into 03, which has to
    // appear both in memory and in B.
    bus.ram[0x8FFF] = 0x81;
    Code({0xDD, 0xCB, 0xFF, 0x00, 0x00}); // RLC (IX-1) -> B
    Step();
    EXPECT_EQ(bus.ram[0x8FFF], 0x03);
    EXPECT_EQ(cpu.BC >> 8, 0x03);
    EXPECT_EQ(cpu.PC, kCode + 4);
}

TEST_F(Cpu, PrefixWithoutIndexedFormActsAsNoOp) {
    cpu.DE = 0x1111;
    cpu.HL = 0x2222;
    cpu.IX = 0x3333;
    Code({0xDD, 0xEB, 0xDD, 0x00, 0xFD, 0xDD, 0x21, 0x44, 0x44});
    // A prefix with no indexed form takes a step of its own, and the next byte then runs as an
    // ordinary opcode. That is why the four instructions here need seven Step calls less one for
    // the indexed load, six in all.
    Step(); // the prefix alone
    EXPECT_EQ(cpu.PC, kCode + 1);
    Step(); // EX DE,HL as it stands
    EXPECT_EQ(cpu.DE, 0x2222);
    EXPECT_EQ(cpu.HL, 0x1111);
    EXPECT_EQ(cpu.IX, 0x3333);
    Step();
    Step(); // DD 00: NOP, PC two bytes on
    EXPECT_EQ(cpu.PC, kCode + 4);
    Step(); // FD before DD: the last prefix wins
    Step();
    EXPECT_EQ(cpu.IX, 0x4444);
    EXPECT_EQ(cpu.IY, 0xFFFF);
}

TEST_F(Cpu, UndefinedEdOpcodesChangeOnlyPcAndR) {
    for (uint8_t second : {uint8_t{0x70}, uint8_t{0x71}, uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x77}}) {
        SetUp();
        SetAF(0x12, 0x34);
        cpu.BC = 0x5678;
        Code({0xED, second});
        TestCpuRecord before = cpu;
        Step();
        EXPECT_EQ(cpu.PC, kCode + 2);
        EXPECT_EQ(cpu.R, before.R + 2);
        // These fields may change with any step, so they are copied over before the comparison;
        // every other field has to match the snapshot.
        before.PC = cpu.PC;
        before.R = cpu.R;
        before.budget = cpu.budget;
        before.lastCycles = cpu.lastCycles;
        before.sliceCycles = cpu.sliceCycles;
        EXPECT_TRUE(SameState(before, cpu)) << int(second);
        EXPECT_TRUE(bus.outs.empty());
        EXPECT_TRUE(bus.ins.empty());
    }
}

// ---- bus traffic ----------------------------------------------------------------------------------

TEST_F(Cpu, PortsUseTheLowByteAndTheSliceBeforeTheInstruction) {
    bus.portValue[0x7F] = 0x99;
    SetAF(0x12, 0);
    cpu.BC = 0x127F;
    cpu.HL = 0x9000;
    bus.ram[0x9000] = 0xAB;
    Code({0xDB, 0x7F, 0xED, 0x41, 0xED, 0xA3}); // IN A,(7F); OUT (C),B; OUTI
    TestCpu::Select(&cpu);
    cpu.totalCycles = 500;
    // The budget is the exact cost of the three instructions, and the last argument keeps the
    // slice open. The bus sees the slice as it stood before each one: 0, then 11, then 11 + 12 =
    // 23.
    TestCpu::Run(11 + 12 + 16, 0, 1);
    ASSERT_EQ(bus.ins.size(), 1u);
    EXPECT_EQ(bus.ins[0].port, 0x7F);
    EXPECT_EQ(bus.ins[0].sliceCycles, 0);
    EXPECT_EQ(A(), 0x99);
    ASSERT_EQ(bus.outs.size(), 2u);
    EXPECT_EQ(bus.outs[0].port, 0x7F);
    EXPECT_EQ(bus.outs[0].value, 0x12);
    EXPECT_EQ(bus.outs[0].totalCycles, 500);
    EXPECT_EQ(bus.outs[0].sliceCycles, 11);
    EXPECT_EQ(bus.outs[1].port, 0x7F); // OUTI decrements B first; the port is C alone
    EXPECT_EQ(bus.outs[1].value, 0xAB);
    EXPECT_EQ(bus.outs[1].sliceCycles, 23);
    EXPECT_EQ(cpu.BC, 0x117F);
}

TEST_F(Cpu, WordAccessesAreSingleBusCalls) {
    // SP drops from 1 to 0xFFFF, so the pushed word straddles the end of the address space. It
    // still has to reach the bus as one write and not as two bytes.
    cpu.SP = 0x0001;
    cpu.BC = 0xBEEF;
    Code({0xC5}); // PUSH BC at SP 1: one word write at 0xFFFF
    Step();
    ASSERT_EQ(bus.word16Writes.size(), 1u);
    EXPECT_EQ(bus.word16Writes[0], 0xFFFF);
    EXPECT_EQ(cpu.SP, 0xFFFF);

    // INI reads the port, then stores at HL.
    SetUp();
    bus.portValue[0x20] = 0x42;
    // B falls from 1 to 0, which sets Z; with N that makes 0x42. The port number in C is
    // unchanged.
    cpu.BC = 0x0120;
    cpu.HL = 0x9000;
    Code({0xED, 0xA2});
    Step();
    EXPECT_EQ(bus.ram[0x9000], 0x42);
    EXPECT_EQ(cpu.BC, 0x0020);
    EXPECT_EQ(cpu.HL, 0x9001);
    EXPECT_EQ(F(), 0x42);
}

} // namespace
