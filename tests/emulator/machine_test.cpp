// The handheld machine: memory map and mapper, ports, video chip, display rows, sound chip, link port,
// the line loop's interrupts and the units' pacing.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/disp.h"
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "emulator/yjlink.h"
#include "emulator/yjsound.h"
#include "emulator/yjunit.h"
#include "host/automation_pads.h"
#include "host/clock.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An image of `size` bytes whose every 16 KiB bank starts with its own number; `code` at 0.
Bytes Image(uint32_t size, const Bytes& code = {}) {
    Bytes img(size, 0);
    for (uint32_t b = 0; b * 0x4000 < size; ++b)
        img[b * 0x4000 + 0x100] = static_cast<uint8_t>(b);
    std::copy(code.begin(), code.end(), img.begin());
    return img;
}

struct MachineDeleter {
    void operator()(Tamblit* m) const { DestroyTamblit(m); }
};
using Machine = std::unique_ptr<Tamblit, MachineDeleter>;

Machine Make(const Bytes& img, YJLinkPort* partner = nullptr) {
    return Machine(CreateTamblit(partner, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
}

// ---- memory map ---------------------------------------------------------------------------------

TEST(Mapper, BanksCartridgeRamAndMirrors) {
    Bytes img = Image(0x80000);
    Machine m = Make(img);
    ASSERT_TRUE(m);
    memClass& mem = *m->Memory();
    EXPECT_EQ(mem.BankMask(), 31);
    EXPECT_EQ(mem.ReadMem(0x4100), 1); // reset state: slot 1 shows bank 1
    mem.WriteMem(0xFFFE, 0x25);
    EXPECT_EQ(mem.ReadMem(0x4100), 5);
    mem.WriteMem(0xFFFF, 7);
    EXPECT_EQ(mem.ReadMem(0x8100), 7);

    mem.WriteMem(0xFFFC, 0x08); // cartridge RAM bank 0
    mem.WriteMem16(0x8000, 0xBEEF);
    EXPECT_EQ(mem.ReadMem16(0x8000), 0xBEEF);
    mem.WriteMem(0xFFFC, 0x0C); // bank 1
    EXPECT_EQ(mem.ReadMem16(0x8000), 0);
    mem.WriteMem(0x8000, 0x11);
    mem.WriteMem(0xFFFC, 0x08);
    EXPECT_EQ(mem.ReadMem16(0x8000), 0xBEEF);
    mem.WriteMem(0xFFFC, 0x00); // ROM again: the bank last written to 0xFFFF
    EXPECT_EQ(mem.ReadMem(0x8100), 7);
    mem.WriteMem(0x8100, 0x99); // ROM writes are dropped
    EXPECT_EQ(mem.ReadMem(0x8100), 7);

    EXPECT_EQ(mem.ReadMem(0xFFFC), 0x00); // registers read back as the RAM below them
    EXPECT_EQ(mem.ReadMem(0xFFFE), 0x25);
    mem.WriteMem(0xC123, 0x42);
    EXPECT_EQ(mem.ReadMem(0xE123), 0x42);
}

struct ImageSizeCase {
    uint32_t size;
    bool accepted;
    uint16_t mask;
};

TEST(Mapper, RefusesEmptyAndOversizedImagesAndRoundsTheMask) {
    for (const ImageSizeCase& c :
         {ImageSizeCase{0, false, 0}, ImageSizeCase{0x100001, false, 0}, ImageSizeCase{0x100000, true, 63},
          ImageSizeCase{0x5000, true, 1}, ImageSizeCase{0x1000, true, 0}, ImageSizeCase{0x60000, true, 31}}) {
        Bytes img(c.size + 1, 0);
        Machine m(CreateTamblit(nullptr, img.data(), c.size, 0, 0));
        ASSERT_EQ(m != nullptr, c.accepted) << c.size;
        if (!m) continue;
        EXPECT_EQ(m->Memory()->BankMask(), c.mask) << c.size;
        // The highest bank still lies inside the ROM area, which is the image's size rounded up to a
        // power of two (one bank at least).
        m->Memory()->WriteMem(0xFFFF, 0xFF);
        EXPECT_LE(m->Memory()->SlotBase(2) + memClass::kBankSize, (c.mask + 1u) * memClass::kBankSize);
    }
}

TEST(Ports, CountersJoypadAndUnlistedPorts) {
    Machine m = Make(Image(0x8000));
    memClass& mem = *m->Memory();
    EXPECT_EQ(mem.InPort(0x7F, 0), 0xF4);
    EXPECT_EQ(mem.InPort(0x7F, -5), 0xF4);
    EXPECT_EQ(mem.InPort(0x7F, 16), 0x00);
    EXPECT_EQ(mem.InPort(0x7F, 227), 0xF3);
    EXPECT_EQ(mem.InPort(0x7F, 1000), 0xF3);
    for (uint8_t port : {0x07, 0x40, 0x80, 0xF0, 0xFF})
        EXPECT_EQ(mem.InPort(port, 0), 0xFF) << int(port);
    m->SetPad(0, YJPadEntry{1, 0, 0, 1, 1, 0, 1});
    EXPECT_EQ(mem.InPort(0xDC, 0), 0xE6);
    EXPECT_EQ(mem.InPort(0xC0, 0), 0xE6);
    EXPECT_EQ(mem.InPort(0xDD, 0), 0xFF);
    EXPECT_EQ(mem.InPort(0x00, 0) & 0x80, 0); // start held
    m->SetRegion(1);
    mem.OutPort(0x00, 0x00, 0, 0); // writes do not reach the start and region bits
    EXPECT_EQ(mem.InPort(0x00, 0), 0x40);
    m->SetPad(0, YJPadEntry{});
    EXPECT_EQ(mem.InPort(0x00, 0), 0xC0);
    EXPECT_EQ(mem.InPort(0x05, 0), 0); // a lone unit's serial status
}

// ---- video chip ---------------------------------------------------------------------------------

TEST(Vdp, PortProtocol) {
    Machine m = Make(Image(0x8000));
    memClass& mem = *m->Memory();
    mem.OutPort(0xBF, 0x34, 0, 0);
    mem.OutPort(0xBF, 0x82, 0, 0);
    EXPECT_EQ(mem.Register(2), 0x34);
    EXPECT_EQ(mem.Address(), 0);

    mem.OutPort(0xBF, 0xFE, 0, 0); // write set-up at 0x3FFE, wrapping into 0x0000
    mem.OutPort(0xBF, 0x40 | 0x3F, 0, 0);
    for (uint8_t v : {0x11, 0x22, 0x33})
        mem.OutPort(0xBE, v, 0, 0);
    EXPECT_EQ(mem.Vram()[0x3FFE], 0x11);
    EXPECT_EQ(mem.Vram()[0x0000], 0x33);

    mem.OutPort(0xBF, 0xFE, 0, 0); // read set-up
    mem.OutPort(0xBF, 0x3F, 0, 0);
    EXPECT_EQ(mem.InPort(0xBE, 0), 0x11);
    EXPECT_EQ(mem.InPort(0xBE, 0), 0x22);

    mem.OutPort(0xBF, 0x41, 0, 0); // CRAM at 0x41 wraps to 1; its data reads give 0xFF
    mem.OutPort(0xBF, 0xC0, 0, 0);
    mem.OutPort(0xBE, 0x5A, 0, 0);
    EXPECT_EQ(mem.Cram()[1], 0x5A);
    EXPECT_EQ(mem.InPort(0xBE, 0), 0xFF);

    mem.OutPort(0xBF, 0x07, 0, 0); // a status read between the two bytes restarts the pair
    mem.InPort(0xBF, 0);
    mem.OutPort(0xBF, 0x12, 0, 0);
    mem.OutPort(0xBF, 0x83, 0, 0);
    EXPECT_EQ(mem.Register(3), 0x12);
}

TEST(Vdp, LineSequence) {
    std::vector<int> v;
    for (uint32_t j = 0; j < Tamblit::kLinesPerFrame; ++j)
        v.push_back(Tamblit::LineV(j));
    std::vector<int> want;
    for (int x = 192; x <= 218; ++x)
        want.push_back(x);
    for (int x = 213; x <= 255; ++x)
        want.push_back(x);
    for (int x = 0; x <= 191; ++x)
        want.push_back(x);
    EXPECT_EQ(v, want);
}

// Lines of one frame on which the CPU accepts a maskable interrupt: before each line the test enables
// interrupts; the handler at 0x38 drops its return address and goes back to the idle loop.
std::vector<uint32_t> AcceptingLines(Tamblit& m) {
    std::vector<uint32_t> lines;
    for (uint32_t j = 0;; ++j) {
        m.Cpu()->iff1 = m.Cpu()->iff2 = 1;
        int end = m.StepLine(j, 0);
        if (!m.Cpu()->iff1) lines.push_back(j);
        if (end) break;
    }
    return lines;
}

std::vector<uint32_t> Range(uint32_t from, uint32_t to) {
    std::vector<uint32_t> v;
    for (uint32_t j = from; j <= to; ++j)
        v.push_back(j);
    return v;
}

// DI; IM 1; LD SP,DFF0; `setup`; idle: JR idle; at 0x38: POP HL; JP idle.
Bytes IrqProgram(const Bytes& setup) {
    Bytes code = {0xF3, 0xED, 0x56, 0x31, 0xF0, 0xDF};
    for (uint8_t b : setup)
        code.push_back(b);
    uint16_t idle = static_cast<uint16_t>(code.size());
    code.insert(code.end(), {0x18, 0xFE});
    code.resize(0x38, 0x00);
    code.insert(code.end(), {0xE1, 0xC3, static_cast<uint8_t>(idle), static_cast<uint8_t>(idle >> 8)});
    return code;
}

TEST(Vdp, FrameInterruptRepeatsOnlyOnTheFirstBlankingLines) {
    // R1 = 0x20: frame interrupt on; the status is never read, so the request stays.
    Machine m = Make(Image(0x8000, IrqProgram({0x3E, 0x20, 0xD3, 0xBF, 0x3E, 0x81, 0xD3, 0xBF})));
    YJCpuSelect(m->Cpu());
    YJCpuRun(200, 0, 0); // the set-up
    EXPECT_EQ(AcceptingLines(*m), Range(0, 23));
    EXPECT_TRUE(m->Memory()->IrqLine());
}

TEST(Vdp, LineInterruptEveryActiveLineWithReloadZero) {
    // R0 = 0x10 (line interrupt on), R10 = 0.
    Machine m = Make(Image(0x8000, IrqProgram({0x3E, 0x10, 0xD3, 0xBF, 0x3E, 0x80, 0xD3, 0xBF, 0xAF, 0xD3,
                                               0xBF, 0x3E, 0x8A, 0xD3, 0xBF})));
    YJCpuSelect(m->Cpu());
    YJCpuRun(200, 0, 0);
    EXPECT_EQ(AcceptingLines(*m), Range(69, 261)); // after line 255 and after every active line
}

// ---- display ------------------------------------------------------------------------------------

class Display : public ::testing::Test {
  protected:
    void SetUp() override {
        disp.Init(1, 0);
        disp.SetPalette(nullptr, nullptr);
        disp.SetSources(vram.data(), cram, regs);
        disp.SetOutput(out.data(), 512);
        regs[1] = 0x40; // display on
        regs[2] = 0x0E; // name table at 0x3800
        regs[5] = 0x7E; // sprite table at 0x3F00
        for (int i = 0; i < 32; ++i)
            cram[2 * i] = static_cast<uint8_t>(i & 15), cram[2 * i + 1] = static_cast<uint8_t>(i >> 4);
        vram[0x3F00] = 0xD0; // no sprites
    }
    // Pattern n with every pixel of colour `colour`, except pixel `k` of row `row` given `other`.
    void Pattern(int n, int colour, int k = -1, int other = 0, int row = -1) {
        for (int r = 0; r < 8; ++r)
            for (int px = 0; px < 8; ++px) {
                int c = (px == k && (row < 0 || r == row)) ? other : colour;
                for (int plane = 0; plane < 4; ++plane)
                    if (c & (1 << plane)) vram[n * 32 + r * 4 + plane] |= static_cast<uint8_t>(0x80 >> px);
            }
    }
    void Name(int row, int column, uint16_t entry) {
        vram[0x3800 + (row * 32 + column) * 2] = static_cast<uint8_t>(entry);
        vram[0x3800 + (row * 32 + column) * 2 + 1] = static_cast<uint8_t>(entry >> 8);
    }
    uint16_t Colour(int index) { return disp.Palette()[index]; }
    uint32_t Row(int r) {
        disp.ConvertColorRam(r);
        disp.Command(dispBaseClass::kLatchY);
        disp.Command(dispBaseClass::kLatchX);
        return disp.Command(r);
    }

    d16Class disp;
    std::vector<uint8_t> vram = std::vector<uint8_t>(0x4000, 0);
    uint8_t cram[64] = {};
    uint8_t regs[11] = {};
    std::vector<uint16_t> out = std::vector<uint16_t>(256 * 256, 0);
};

TEST_F(Display, XScrollPicksTheColumnAndPixel) {
    Pattern(1, 1, 0, 2); // column 6: pixel 0 is colour 2
    Pattern(2, 3, 7, 4); // column 5: pixel 7 is colour 4
    Name(3, 6, 1);
    Name(3, 5, 2);
    Row(0); // row 0 is line 24: tile row 3
    EXPECT_EQ(out[0], Colour(2));
    EXPECT_EQ(out[1], Colour(1));
    regs[8] = 1;
    Row(0);
    EXPECT_EQ(out[0], Colour(4));
    EXPECT_EQ(out[1], Colour(2));
}

TEST_F(Display, YScrollWrapsAtTheNameTableEnd) {
    Pattern(1, 5, 0, 6, 0); // pixel row 0 differs
    Name(0, 6, 1);
    regs[9] = 200; // line 24 + 200 = 224 wraps to tile row 0, pixel row 0
    Row(0);
    EXPECT_EQ(out[0], Colour(6));
    EXPECT_EQ(out[1], Colour(5));
}

TEST_F(Display, DisabledDisplayShowsEntryZeroWithoutSprites) {
    Pattern(1, 5);
    Name(3, 6, 1);
    regs[1] = 0x00;
    cram[0] = 0x0F; // entry 0 red
    Row(0);
    for (int x : {0, 100, 255})
        EXPECT_EQ(out[x], Colour(0));
}

TEST_F(Display, SpriteListEndsAtD0AndHasNoRowLimit) {
    Pattern(8, 7); // sprite pattern: solid colour 7
    // Nine sprites on line 24 (Y = 23 + 0), 16 pixels apart, then the end marker and one more.
    for (int n = 0; n < 9; ++n) {
        vram[0x3F00 + n] = 23;
        vram[0x3F80 + 2 * n] = static_cast<uint8_t>(48 + 16 * n);
        vram[0x3F81 + 2 * n] = 8;
    }
    vram[0x3F09] = 0xD0;
    vram[0x3F0A] = 23;
    vram[0x3F80 + 20] = 48 + 200;
    vram[0x3F81 + 20] = 8;
    EXPECT_EQ(Row(0), 0u);
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(out[16 * n], Colour(16 + 7)) << n;
    EXPECT_EQ(out[200], Colour(0));
}

TEST_F(Display, OverlappingSpritesCollideAndTheFirstStaysOnTop) {
    Pattern(8, 7);
    Pattern(9, 9);
    vram[0x3F00] = 23, vram[0x3F01] = 23, vram[0x3F02] = 0xD0;
    vram[0x3F80] = 60, vram[0x3F81] = 8;
    vram[0x3F82] = 64, vram[0x3F83] = 9;
    EXPECT_EQ(Row(0), dispBaseClass::kFlagCollision);
    EXPECT_EQ(out[12 + 4], Colour(16 + 7));
    EXPECT_EQ(out[12 + 9], Colour(16 + 9));
}

TEST_F(Display, PriorityTilesHideSpritesOnlyWhereOpaque) {
    Pattern(1, 0, 0, 3); // pixel 0 opaque, the rest colour 0
    Name(3, 6, 0x1001);  // priority bit
    Pattern(8, 7);
    vram[0x3F00] = 23, vram[0x3F01] = 0xD0;
    vram[0x3F80] = 48, vram[0x3F81] = 8;
    Row(0);
    EXPECT_EQ(out[0], Colour(3));
    EXPECT_EQ(out[1], Colour(16 + 7));
}

TEST_F(Display, BlendingMovesPartWayThenHolds) {
    disp.Init(1, 1);
    disp.SetPalette(nullptr, nullptr);
    cram[2] = 0xF0, cram[3] = 0x00; // colour 1 green
    for (int f = 0; f < 8; ++f)
        disp.ConvertColorRam(0);
    ASSERT_EQ(Colour(1), 15 << 7);
    cram[2] = 0x00;
    disp.ConvertColorRam(0);
    EXPECT_EQ(Colour(1), 6 << 7); // 15 -> 0 moves by (15 >> 1) - (15 >> 3) = 6 only
    for (int f = 0; f < 5; ++f) {
        disp.ConvertColorRam(0);
        EXPECT_EQ(Colour(1), 6 << 7) << f;
    }
    disp.ConvertColorRam(0);
    EXPECT_EQ(Colour(1), 0);
}

// ---- sound chip ---------------------------------------------------------------------------------

TEST(Sound, RegistersStereoAndRing) {
    YJSoundChip s;
    s.Setup(nullptr, 60, 2, 44100, 16);
    EXPECT_EQ(s.ToneAttenuation(0), 15);
    EXPECT_EQ(s.NoiseAttenuation(), 15);
    s.Write(0x8E);
    s.Write(0x0F);
    EXPECT_EQ(s.TonePeriod(0), 0xFE);

    s.SetFilter(0);
    s.Write(0x80); // tone 0 period 0: toggles every step
    s.Write(0x00);
    s.Write(0x90); // tone 0 loudest
    s.FrameStart(0);
    s.Update(16 * 8, 0x0F); // everything to output B
    ASSERT_EQ(s.StepCount(), 8);
    int32_t sumA = 0, sumB = 0;
    for (int i = 0; i < 8; ++i)
        sumA += s.StepA(i), sumB += s.StepB(i);
    EXPECT_EQ(sumA, 0);
    EXPECT_EQ(sumB, 4 * 16777215);

    for (int f = 0; f < YJSoundChip::kRingFrames; ++f) {
        s.FrameStart(f * 59474);
        s.Update(f * 59474 + 59474, 0xFF);
        s.FrameEnd();
        if (f == 0) {
            EXPECT_EQ(s.WritePosition(), 735u);
        }
    }
    EXPECT_EQ(s.WritePosition(), 0u);
}

TEST(Sound, StepsOnlyForwardAndAtMostAFrameOfSteps) {
    YJSoundChip s;
    s.Setup(nullptr, 60, 2, 44100, 16);
    s.FrameStart(1000);
    s.Update(992, 0xFF); // the clock stepped back between slices
    EXPECT_EQ(s.StepCount(), 0);
    s.Update(992 + 32, 0xFF);
    EXPECT_EQ(s.StepCount(), 2);
    s.Update(0x7FFFFFFF, 0xFF); // a huge jump stops at the step rings' end
    EXPECT_EQ(s.StepCount(), YJSoundChip::kMaxSteps);
    s.FrameEnd(); // no empty interval divides by zero
    s.FrameStart(0);
    s.Update(16, 0xFF);
    s.FrameEnd(); // one step for 735 samples
    EXPECT_EQ(s.WritePosition(), 2 * 735u);
}

// ---- link port ----------------------------------------------------------------------------------

TEST(Link, LinesBytesAndStatus) {
    Bytes img = Image(0x8000);
    Machine a = Make(img);
    Machine b = Make(img, a->Link());
    ASSERT_TRUE(a && b);
    memClass& ma = *a->Memory();
    memClass& mb = *b->Memory();
    ma.OutPort(0x01, 0x03, 0, 0);
    EXPECT_EQ(mb.InPort(0x01, 0), 0x7F & 0x0C);
    mb.OutPort(0x02, 0x00, 0, 0); // all lines outputs: they read 0
    EXPECT_EQ(mb.InPort(0x01, 0), 0);

    ma.OutPort(0x03, 0x41, 0, 0);
    ma.OutPort(0x03, 0x42, 0, 0);
    EXPECT_EQ(ma.InPort(0x03, 0), 0x42);
    EXPECT_EQ(mb.InPort(0x05, 0) & 0x02, 0); // nothing delivered yet
    a->Link()->Deliver(0);
    a->Link()->Deliver(1);
    EXPECT_EQ(mb.InPort(0x05, 0) & 0x02, 0x02);
    EXPECT_EQ(mb.InPort(0x04, 0), 0x41);
    EXPECT_EQ(mb.InPort(0x05, 0) & 0x02, 0);
}

TEST(Link, ReceivedByteRaisesAnArmedNmi) {
    Bytes img = Image(0x8000);
    Machine a = Make(img);
    Machine b = Make(img, a->Link());
    YJLinkPort& link = *a->Link();
    b->Memory()->OutPort(0x05, 0x08, 0, 0);
    a->Memory()->OutPort(0x03, 0x55, 0, 0);
    link.Deliver(0);
    EXPECT_TRUE(link.NmiPending(1));
    link.ClearNmi(1);
    a->Memory()->OutPort(0x03, 0x56, 0, 0);
    link.Deliver(0);
    EXPECT_FALSE(link.NmiPending(1)); // not re-armed yet
    b->Memory()->InPort(0x04, 0);     // reading re-arms it
    a->Memory()->OutPort(0x03, 0x57, 0, 0);
    link.Deliver(0);
    EXPECT_TRUE(link.NmiPending(1));
}

TEST(Link, LinkedRunDeliversBetweenUnits) {
    // Unit 0 sends its frame counter every frame; unit 1 copies what it receives to 0xC000.
    Bytes sender = {0x31, 0xF0, 0xDF, 0x0E, 0x00,         // LD SP,DFF0; LD C,0
                    0xDB, 0x7E, 0xFE, 0xC0, 0x20, 0xFA,   // wait: IN A,(7E); CP C0; JR NZ,wait
                    0x0C, 0x79, 0xD3, 0x03,               // INC C; LD A,C; OUT (03),A
                    0xDB, 0x7E, 0xFE, 0xC0, 0x28, 0xFA,   // IN A,(7E); CP C0; JR Z,-6
                    0x18, 0xEE};                          // JR wait
    Bytes receiver = {0xDB, 0x05, 0xE6, 0x02, 0x28, 0xFA, // IN A,(05); AND 2; JR Z,-6
                      0xDB, 0x04, 0x32, 0x00, 0xC0, 0x18, 0xF3};
    Machine a = Make(Image(0x8000, sender));
    Machine b = Make(Image(0x8000, receiver), a->Link());
    std::vector<uint16_t> ba(256 * 256), bb(256 * 256);
    RunYJUnitPair(a.get(), b.get(), ba.data(), bb.data(), 5);
    EXPECT_EQ(b->Memory()->ReadMem(0xC000), 5);
    EXPECT_EQ(a->FrameCounter(), 5u);
    EXPECT_EQ(b->FrameCounter(), 5u);
}

// ---- units --------------------------------------------------------------------------------------

uint64_t g_now = 0;

class Units : public ::testing::Test {
  protected:
    void SetUp() override {
        g_now = 0;
        host::SetCounterSource({[] { return g_now; }, 1000000, nullptr});
        ClearYJUnitRecords();
        image = Image(0x8000, {0x18, 0xFE}); // JR $
    }
    void TearDown() override {
        host::SetCounterSource({nullptr, 0, nullptr});
        ClearYJUnitRecords();
    }
    std::unique_ptr<YJUnitRecord> Unit(uint32_t index) {
        return std::make_unique<YJUnitRecord>(image.data(), static_cast<uint32_t>(image.size()), 0, a.data(),
                                              b.data(), 0, index);
    }
    void Step(YJUnitRecord& u, uint64_t micros) {
        g_now += micros;
        u.FrameStep(pads);
    }

    Bytes image;
    std::vector<uint16_t> a = std::vector<uint16_t>(256 * 256), b = std::vector<uint16_t>(256 * 256);
    YJPadSource pads[2] = {};
};

TEST_F(Units, PacingFollowsTheClock) {
    auto u = Unit(0);
    ASSERT_NE(u->Machine(), nullptr);
    EXPECT_EQ(GetYJUnitRecord(0), u.get());
    EXPECT_EQ(u->IsRunRequested(), 0u); // pacing restarts at the first step
    Step(*u, 0);
    EXPECT_EQ(u->FramesToRun(), 1u);
    EXPECT_EQ(u->CurrentBuffer(), b.data());
    Step(*u, 0); // no time: nothing to run, the buffers still swap
    EXPECT_EQ(u->FramesToRun(), 0u);
    EXPECT_EQ(u->IsRunRequested(), 1u);
    EXPECT_EQ(u->CurrentBuffer(), a.data());
    Step(*u, 50000); // 3 frames due
    EXPECT_EQ(u->FramesToRun(), 3u);
    Step(*u, 8333); // 0.49998 + 0 carried
    Step(*u, 8334);
    EXPECT_EQ(u->FramesToRun(), 1u);
    Step(*u, 1000000); // a second's stall restarts the pacing
    EXPECT_EQ(u->FramesToRun(), 1u);
    Step(*u, 16667);
    EXPECT_EQ(u->FramesToRun(), 1u);

    u->Pause();
    Step(*u, 10000000);
    EXPECT_EQ(u->IsRunRequested(), 0u);
    u->Resume();
    Step(*u, 5000000);
    EXPECT_EQ(u->FramesToRun(), 1u);
    u.reset();
    EXPECT_EQ(GetYJUnitRecord(0), nullptr);
}

TEST_F(Units, UnderAPadScriptEachStepRunsOneFrameWhateverTheClock) {
    host::InstallPadScript({{100, 0, 0, 0}});
    auto u = Unit(0);
    Step(*u, 0); // the pacing restarts
    for (uint64_t micros : {0ull, 50000ull, 1000000ull, 16667ull}) {
        Step(*u, micros);
        EXPECT_EQ(u->FramesToRun(), 1u) << micros;
        EXPECT_EQ(u->IsRunRequested(), 1u);
    }
    host::RemovePadScript();
}

TEST_F(Units, SecondUnitLinksToTheFirstAndReadsPadOne) {
    auto none = Unit(1);
    EXPECT_EQ(none->Machine(), nullptr); // without unit 0 there is no machine
    none.reset();
    auto u0 = Unit(0);
    auto u1 = Unit(1);
    ASSERT_NE(u1->Machine(), nullptr);
    EXPECT_EQ(u1->Machine()->Link(), u0->Machine()->Link());
    EXPECT_EQ(u1->Machine()->LinkPosition(), 1u);
    EXPECT_EQ(GetYJUnitRecord(2), nullptr);
    pads[1].heldWord = 0x10; // pad 1 up
    pads[0].heldButtons = 0x400;
    Step(*u0, 0);
    Step(*u1, 0);
    EXPECT_EQ(u0->Machine()->Memory()->InPort(0xDC, 0), 0xEF);
    EXPECT_EQ(u1->Machine()->Memory()->InPort(0xDC, 0), 0xFE);
    u0.reset(); // the host removes unit 0 first
    u1.reset();
}

} // namespace
