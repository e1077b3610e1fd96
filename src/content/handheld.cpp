#include "content/handheld.h"

#include <array>
#include <cstring>

#include "content/prspack.h"
#include "content/z80asm.h"
#include "host/fileio.h"

namespace {

// The collection's title slots: the file of each list and the cartridge it packs (the build compiles
// the cartridges from cartridges/*.c; the second list's variants of titles 2 and 7 are built with
// VARIANT=1 and carry the suffix "_e").
struct TitleSlot {
    const char* names[2];
    const char* cartridges[2];
};

constexpr TitleSlot kTitles[kHandheldTitles] = {
    {{"yjgame00.prs", "yjgame00.prs"}, {"maze", "maze"}},
    {{"yjgame01.prs", "yjgame01.prs"}, {"duel", "duel"}},
    {{"yjgame02.prs", "yjgame02e.prs"}, {"blocks", "blocks_e"}},
    {{"yjgame03.prs", "yjgame03.prs"}, {"racer", "racer"}},
    {{"yjgame04.prs", "yjgame04.prs"}, {"jumper", "jumper"}},
    {{"yjgame05.prs", "yjgame05.prs"}, {"bricks", "bricks"}},
    {{"yjgame06.prs", "yjgame06.prs"}, {"snake", "snake"}},
    {{"yjgame07.prs", "yjgame07e.prs"}, {"cards", "cards_e"}},
    {{"yjgame08.prs", "yjgame08.prs"}, {"rows", "rows"}},
    {{"yjgame09.prs", "yjgame09.prs"}, {"invaders", "invaders"}},
    {{"yjgame10.prs", "yjgame10.prs"}, {"crossing", "crossing"}},
    {{"yjgame11.prs", "yjgame11.prs"}, {"echo", "echo"}},
};

// VDP layout shared by the programs.
constexpr uint16_t kNameTable = 0x3800;
constexpr uint16_t kSpriteTable = 0x3F00;
constexpr int kDigitPattern = 16; // patterns 16..31: hex digits
constexpr int kBallPattern = 32, kPlayerPattern = 33;
constexpr int kStripePattern = 9;

// RAM of the programs.
constexpr uint16_t kFrameCount = 0xC000;
constexpr uint16_t kPlayerX = 0xC001, kPlayerY = 0xC002;
constexpr uint16_t kBallX = 0xC003, kBallY = 0xC004, kBallDX = 0xC005, kBallDY = 0xC006;
constexpr uint16_t kScore = 0xC007;
constexpr uint16_t kPartnerByte = 0xC010, kPartnerLines = 0xC011, kLinkStatus = 0xC012;

// Window bounds in sprite coordinates (the 160 x 144 window of the 256 x 192 picture).
constexpr int kLeft = 48, kRight = 48 + 160 - 8, kTop = 24 - 1, kBottom = 24 + 144 - 8 - 1;

uint16_t NameAddress(int row, int column) {
    return static_cast<uint16_t>(kNameTable + (row * 32 + column) * 2);
}

// Colour as the CRAM holds it: byte 0 green << 4 | red, byte 1 blue.
void Colour(std::vector<uint8_t>& cram, int index, int r, int g, int b) {
    cram[2 * index] = static_cast<uint8_t>(g << 4 | r);
    cram[2 * index + 1] = static_cast<uint8_t>(b);
}

std::vector<uint8_t> Palette(int variant) {
    std::vector<uint8_t> cram(64, 0);
    const int bars[8][3] = {{15, 15, 15}, {15, 15, 0}, {0, 15, 15}, {0, 15, 0},
                            {15, 0, 15},  {15, 0, 0},  {0, 0, 15},  {2, 2, 2}};
    for (int i = 0; i < 8; ++i) {
        int r = bars[i][0], g = bars[i][1], b = bars[i][2];
        if (variant & 1) std::swap(r, b);
        Colour(cram, 1 + i, r, g, b);
    }
    Colour(cram, 0, 0, 0, variant & 2 ? 4 : 0);
    Colour(cram, 9, 8, 8, 8);
    Colour(cram, 10, 4, 4, 4);
    Colour(cram, 15, 15, 15, variant & 4 ? 0 : 15);
    Colour(cram, 17, 15, 3, 3);  // ball
    Colour(cram, 18, 3, 12, 15); // player
    return cram;
}

// A pattern row: colour per pixel, leftmost first, as four plane bytes.
void PatternRow(std::vector<uint8_t>& out, const std::array<int, 8>& pixels) {
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t bits = 0;
        for (int px = 0; px < 8; ++px)
            if (pixels[px] & (1 << plane)) bits |= static_cast<uint8_t>(0x80 >> px);
        out.push_back(bits);
    }
}

// Patterns 0..33: blank, eight solid bars, the stripe, blanks, 16 hex digits, ball and player.
std::vector<uint8_t> Patterns() {
    static const uint8_t kFont[16][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                         {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                         {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {7, 5, 7, 5, 5}, {6, 5, 6, 5, 6},
                                         {7, 4, 4, 4, 7}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4}};
    std::vector<uint8_t> out;
    for (int n = 0; n < 34; ++n) {
        for (int r = 0; r < 8; ++r) {
            std::array<int, 8> px{};
            if (n >= 1 && n <= 8) {
                px.fill(n);
            } else if (n == kStripePattern) {
                for (int k = 0; k < 8; ++k)
                    px[k] = k < 4 ? 9 : 10;
            } else if (n >= kDigitPattern && n < kDigitPattern + 16) {
                int glyph = n - kDigitPattern;
                if (r >= 1 && r <= 5)
                    for (int k = 0; k < 3; ++k)
                        px[2 + k] = (kFont[glyph][r - 1] >> (2 - k)) & 1 ? 15 : 0;
            } else if (n == kBallPattern) {
                static const uint8_t kBall[8] = {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
                for (int k = 0; k < 8; ++k)
                    px[k] = (kBall[r] >> (7 - k)) & 1 ? 1 : 0;
            } else if (n == kPlayerPattern) {
                for (int k = 0; k < 8; ++k)
                    px[k] = (r == 0 || r == 7 || k == 0 || k == 7) ? 2 : 0;
            }
            PatternRow(out, px);
        }
    }
    return out;
}

// ---- shared routines ----------------------------------------------------------------------------

void VdpRegister(Z80Asm& a, int reg, int value) {
    a.Op("LD A,n", value);
    a.Op("OUT (n),A", 0xBF);
    a.Op("LD A,n", 0x80 | reg);
    a.Op("OUT (n),A", 0xBF);
}

// Control code 1 writes VRAM, 3 writes CRAM.
void VdpAddress(Z80Asm& a, uint16_t address, int code) {
    a.Op("LD A,n", address & 0xFF);
    a.Op("OUT (n),A", 0xBF);
    a.Op("LD A,n", ((address >> 8) & 0x3F) | code << 6);
    a.Op("OUT (n),A", 0xBF);
}

// Copies `count` bytes from the label to the data port.
void CopyToVdp(Z80Asm& a, const std::string& label, int count) {
    std::string loop = a.Unique("copy");
    a.Op("LD HL,nn", label);
    a.Op("LD BC,nn", count);
    a.Label(loop);
    a.Op("LD A,(HL)");
    a.Op("OUT (n),A", 0xBE);
    a.Op("INC HL");
    a.Op("DEC BC");
    a.Op("LD A,B");
    a.Op("OR C");
    a.Op("JR NZ,e", loop);
}

// The start every program shares: interrupts off, stack, registers, VRAM cleared, palette and
// patterns loaded, the sprite list empty. The display and the interrupts are switched on by
// `Enable`.
void Start(Z80Asm& a) {
    a.Op("DI");
    a.Op("IM 1");
    a.Op("LD SP,nn", 0xDFF0);
    const int regs[11] = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0x00, 0x00, 0x00, 0xFF};
    for (int r = 0; r < 11; ++r)
        VdpRegister(a, r, regs[r]);
    VdpAddress(a, 0x0000, 1);
    std::string clear = a.Unique("clear");
    a.Op("LD BC,nn", 0x4000);
    a.Label(clear);
    a.Op("XOR A");
    a.Op("OUT (n),A", 0xBE);
    a.Op("DEC BC");
    a.Op("LD A,B");
    a.Op("OR C");
    a.Op("JR NZ,e", clear);
    VdpAddress(a, 0x0000, 3);
    CopyToVdp(a, "palette", 64);
    VdpAddress(a, 0x0000, 1);
    CopyToVdp(a, "patterns", 34 * 32);
    VdpAddress(a, kSpriteTable, 1);
    a.Op("LD A,n", 0xD0);
    a.Op("OUT (n),A", 0xBE);
}

void Enable(Z80Asm& a, int r0) {
    VdpRegister(a, 0, r0);
    VdpRegister(a, 1, 0x60); // display on, frame interrupt on
    a.Op("EI");
    a.Label("idle");
    a.Op("HALT");
    a.Op("JR e", "idle");
}

// The interrupt entry at 0x38: acknowledges the chip and calls "frame" for a frame interrupt and
// "line" for a line interrupt (when the program has one).
void InterruptEntry(Z80Asm& a, bool lineHandler) {
    a.Org(0x0038);
    a.Op("PUSH AF");
    a.Op("PUSH BC");
    a.Op("PUSH DE");
    a.Op("PUSH HL");
    a.Op("IN A,(n)", 0xBF);
    a.Op("BIT 7,A");
    a.Op("CALL NZ,nn", "frame");
    if (lineHandler) a.Op("CALL Z,nn", "line");
    a.Op("POP HL");
    a.Op("POP DE");
    a.Op("POP BC");
    a.Op("POP AF");
    a.Op("EI");
    a.Op("RETI");
    a.Org(0x0066); // NMI: return at once
    a.Op("RETN");
}

// print_hex: A = value, DE = name-table address; two digit tiles.
void PrintHexRoutine(Z80Asm& a) {
    a.Label("print_hex");
    a.Op("LD C,A");
    a.Op("LD A,E");
    a.Op("OUT (n),A", 0xBF);
    a.Op("LD A,D");
    a.Op("OR n", 0x40);
    a.Op("OUT (n),A", 0xBF);
    a.Op("LD A,C");
    for (int i = 0; i < 4; ++i)
        a.Op("SRL A");
    a.Op("ADD A,n", kDigitPattern);
    a.Op("OUT (n),A", 0xBE);
    a.Op("XOR A");
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,C");
    a.Op("AND n", 0x0F);
    a.Op("ADD A,n", kDigitPattern);
    a.Op("OUT (n),A", 0xBE);
    a.Op("XOR A");
    a.Op("OUT (n),A", 0xBE);
    a.Op("RET");
}

void PrintHex(Z80Asm& a, uint16_t from, int row, int column) {
    a.Op("LD A,(nn)", from);
    a.Op("LD DE,nn", NameAddress(row, column));
    a.Op("CALL nn", "print_hex");
}

void Data(Z80Asm& a, int variant) {
    a.Label("palette");
    a.Bytes(Palette(variant));
    a.Label("patterns");
    a.Bytes(Patterns());
}

// ---- the programs -------------------------------------------------------------------------------

// Bars over the upper half, a stripe strip below that scrolls one pixel per frame (a line interrupt
// switches the X scroll), and a steady tone on channel 0.
std::vector<uint8_t> TestCard(int variant) {
    Z80Asm a;
    a.Op("JP nn", "start");
    InterruptEntry(a, true);
    a.Label("start");
    Start(a);
    VdpAddress(a, kNameTable, 1);
    a.Op("LD D,n", 28);
    a.Label("row");
    a.Op("LD E,n", 0);
    a.Label("col");
    a.Op("LD A,D");
    a.Op("CP n", 15);
    a.Op("LD A,n", kStripePattern);
    a.Op("JR C,e", "put");
    a.Op("LD A,E");
    a.Op("RRCA");
    a.Op("AND n", 7);
    a.Op("INC A");
    a.Label("put");
    a.Op("OUT (n),A", 0xBE);
    a.Op("XOR A");
    a.Op("OUT (n),A", 0xBE);
    a.Op("INC E");
    a.Op("LD A,E");
    a.Op("CP n", 32);
    a.Op("JR NZ,e", "col");
    a.Op("DEC D");
    a.Op("JR NZ,e", "row");
    // Tone 0: period 0xFE (about 440 Hz), attenuation 4; the others stay silent.
    for (int v : {0x8E, 0x0F, 0x94})
        a.Op("LD A,n", v), a.Op("OUT (n),A", 0x7F);
    VdpRegister(a, 10, 100 + variant);
    Enable(a, 0x10);
    a.Label("frame");
    a.Op("LD HL,nn", kFrameCount);
    a.Op("LD A,(HL)");
    a.Op("INC A");
    a.Op("LD (HL),A");
    VdpRegister(a, 8, 0);
    a.Op("RET");
    a.Label("line");
    a.Op("LD A,(nn)", kFrameCount);
    a.Op("OUT (n),A", 0xBF);
    a.Op("LD A,n", 0x88);
    a.Op("OUT (n),A", 0xBF);
    a.Op("RET");
    PrintHexRoutine(a);
    Data(a, variant);
    return a.Finish();
}

// Maps each of the 32 banks of a 512 KiB image into slot 2 and shows the number found at its end;
// every bank carries its own number there.
std::vector<uint8_t> BankTest(int variant) {
    Z80Asm a;
    a.Op("JP nn", "start");
    InterruptEntry(a, false);
    a.Label("start");
    Start(a);
    Enable(a, 0x00);
    a.Label("frame");
    a.Op("LD HL,nn", "places");
    a.Op("LD B,n", 0);
    a.Label("bank");
    a.Op("LD A,B");
    a.Op("LD (nn),A", 0xFFFF);
    a.Op("LD A,(nn)", 0xBFFF);
    a.Op("LD E,(HL)");
    a.Op("INC HL");
    a.Op("LD D,(HL)");
    a.Op("INC HL");
    a.Op("PUSH BC");
    a.Op("CALL nn", "print_hex");
    a.Op("POP BC");
    a.Op("INC B");
    a.Op("LD A,B");
    a.Op("CP n", 32);
    a.Op("JR NZ,e", "bank");
    a.Op("LD A,n", 2);
    a.Op("LD (nn),A", 0xFFFF);
    a.Op("RET");
    PrintHexRoutine(a);
    a.Label("places");
    for (int b = 0; b < 32; ++b) {
        uint16_t at = NameAddress(4 + (b / 4) * 2, 7 + (b % 4) * 4);
        a.Byte(static_cast<uint8_t>(at));
        a.Byte(static_cast<uint8_t>(at >> 8));
    }
    Data(a, variant);
    std::vector<uint8_t> image = a.Finish();
    image.resize(kBankTestImageSize, 0);
    for (uint32_t b = 0; b < kBankTestImageSize / 0x4000; ++b)
        image[b * 0x4000 + 0x3FFF] = static_cast<uint8_t>(b);
    return image;
}

// A box steered with the pad (button 1 moves faster) chases a bouncing ball; every frame the two
// sprites meet scores a point, shown in the window's top left corner.
std::vector<uint8_t> SpriteGame(int variant) {
    Z80Asm a;
    a.Op("JP nn", "start");
    InterruptEntry(a, false);
    a.Label("start");
    Start(a);
    a.Op("LD IX,nn", 0xC000);
    a.Op("LD (IX+d),n", kPlayerX - 0xC000, 100);
    a.Op("LD (IX+d),n", kPlayerY - 0xC000, 90);
    a.Op("LD (IX+d),n", kBallX - 0xC000, 60 + variant);
    a.Op("LD (IX+d),n", kBallY - 0xC000, 40);
    a.Op("LD (IX+d),n", kBallDX - 0xC000, 1);
    a.Op("LD (IX+d),n", kBallDY - 0xC000, 1);
    Enable(a, 0x00);

    a.Label("frame");
    a.Op("BIT 5,A"); // A holds the status: the sprites met in the last drawn frame
    a.Op("JR Z,e", "move");
    a.Op("INC (IX+d)", kScore - 0xC000);
    a.Op("LD A,(IX+d)", kBallDX - 0xC000);
    a.Op("NEG");
    a.Op("LD (IX+d),A", kBallDX - 0xC000);
    a.Label("move");
    a.Op("INC (IX+d)", kFrameCount - 0xC000);
    // The player: one pixel per frame, two with button 1, kept inside the window.
    a.Op("IN A,(n)", 0xDC);
    a.Op("LD B,A");
    a.Op("LD C,n", 1);
    a.Op("BIT 4,A");
    a.Op("JR NZ,e", "slow");
    a.Op("LD C,n", 2);
    a.Label("slow");
    struct Dir {
        const char* test;
        uint16_t at;
        bool minus;
        int limit;
    };
    for (const Dir& d : {Dir{"BIT 0,A", kPlayerY, true, kTop}, Dir{"BIT 1,A", kPlayerY, false, kBottom},
                         Dir{"BIT 2,A", kPlayerX, true, kLeft}, Dir{"BIT 3,A", kPlayerX, false, kRight}}) {
        std::string skip = a.Unique("dir"), ok = a.Unique("ok");
        a.Op("LD A,B");
        a.Op(d.test);
        a.Op("JR NZ,e", skip);
        a.Op("LD A,(IX+d)", d.at - 0xC000);
        if (d.minus) {
            a.Op("SUB C");
            a.Op("CP n", d.limit);
            a.Op("JR NC,e", ok);
        } else {
            a.Op("ADD A,C");
            a.Op("CP n", d.limit + 1);
            a.Op("JR C,e", ok);
        }
        a.Op("LD A,n", d.limit);
        a.Label(ok);
        a.Op("LD (IX+d),A", d.at - 0xC000);
        a.Label(skip);
    }
    // The ball bounces off the window's edges.
    struct Axis {
        uint16_t pos, dir;
        int low, high;
    };
    for (const Axis& ax : {Axis{kBallX, kBallDX, kLeft, kRight}, Axis{kBallY, kBallDY, kTop, kBottom}}) {
        std::string flip = a.Unique("flip"), done = a.Unique("done");
        a.Op("LD A,(IX+d)", ax.pos - 0xC000);
        a.Op("ADD A,(IX+d)", ax.dir - 0xC000);
        a.Op("LD (IX+d),A", ax.pos - 0xC000);
        a.Op("CP n", ax.low);
        a.Op("JR Z,e", flip);
        a.Op("CP n", ax.high);
        a.Op("JR NZ,e", done);
        a.Label(flip);
        a.Op("LD A,(IX+d)", ax.dir - 0xC000);
        a.Op("NEG");
        a.Op("LD (IX+d),A", ax.dir - 0xC000);
        a.Label(done);
    }
    VdpAddress(a, kSpriteTable, 1);
    a.Op("LD A,(IX+d)", kPlayerY - 0xC000);
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,(IX+d)", kBallY - 0xC000);
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,n", 0xD0);
    a.Op("OUT (n),A", 0xBE);
    VdpAddress(a, kSpriteTable + 0x80, 1);
    a.Op("LD A,(IX+d)", kPlayerX - 0xC000);
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,n", kPlayerPattern);
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,(IX+d)", kBallX - 0xC000);
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,n", kBallPattern);
    a.Op("OUT (n),A", 0xBE);
    PrintHex(a, kScore, 3, 6);
    a.Op("RET");
    PrintHexRoutine(a);
    Data(a, variant);
    return a.Finish();
}

// Two units joined by the cable: each sends its pad byte every frame through port 3 and drives the
// data lines with it; each shows its own byte, the partner's last byte, the lines it sees and the
// cable status. The backdrop is green while the cable is linked, red while the unit plays alone.
std::vector<uint8_t> LinkDemo(int variant) {
    Z80Asm a;
    a.Op("JP nn", "start");
    InterruptEntry(a, false);
    a.Label("start");
    Start(a);
    Enable(a, 0x00);
    a.Label("frame");
    a.Op("IN A,(n)", 0xDC);
    a.Op("LD B,A");
    a.Op("OUT (n),A", 0x03);
    a.Op("AND n", 0x3F);
    a.Op("OUT (n),A", 0x01);
    a.Op("IN A,(n)", 0x05);
    a.Op("LD (nn),A", kLinkStatus);
    a.Op("BIT 1,A");
    a.Op("JR Z,e", "noByte");
    a.Op("IN A,(n)", 0x04);
    a.Op("LD (nn),A", kPartnerByte);
    a.Label("noByte");
    a.Op("IN A,(n)", 0x01);
    a.Op("LD (nn),A", kPartnerLines);
    // Backdrop colour 0: green when linked, red when alone.
    VdpAddress(a, 0x0000, 3);
    a.Op("LD A,(nn)", kLinkStatus);
    a.Op("OR n", 0);
    a.Op("LD A,n", 0x0B);
    a.Op("JR Z,e", "alone");
    a.Op("LD A,n", 0xB0 | (variant & 3));
    a.Label("alone");
    a.Op("OUT (n),A", 0xBE);
    a.Op("XOR A");
    a.Op("OUT (n),A", 0xBE);
    a.Op("LD A,B");
    a.Op("LD DE,nn", NameAddress(5, 8));
    a.Op("CALL nn", "print_hex");
    PrintHex(a, kPartnerByte, 7, 8);
    PrintHex(a, kPartnerLines, 9, 8);
    PrintHex(a, kLinkStatus, 11, 8);
    a.Op("RET");
    PrintHexRoutine(a);
    Data(a, variant);
    return a.Finish();
}

} // namespace

std::vector<uint8_t> BuildHandheldImage(HandheldProgram program, int variant) {
    switch (program) {
    case kHandheldTestCard:
        return TestCard(variant);
    case kHandheldBankTest:
        return BankTest(variant);
    case kHandheldSpriteGame:
        return SpriteGame(variant);
    default:
        return LinkDemo(variant);
    }
}

const char* HandheldTitleFile(int list, int index) {
    if (list < 0 || list > 1 || index < 0 || index >= kHandheldTitles) return nullptr;
    return kTitles[index].names[list];
}

const char* HandheldTitleCartridge(int list, int index) {
    if (list < 0 || list > 1 || index < 0 || index >= kHandheldTitles) return nullptr;
    return kTitles[index].cartridges[list];
}

bool WriteHandheldTitles(const std::string& folder, const std::string& cartridgeFolder) {
    for (int list = 0; list < 2; ++list)
        for (const TitleSlot& t : kTitles) {
            if (list == 1 && std::strcmp(t.names[1], t.names[0]) == 0)
                continue; // the same file in both lists
            std::vector<uint8_t> image;
            const std::string from = cartridgeFolder + "/" + t.cartridges[list] + ".bin";
            if (host::ReadFileBytes(from, image, kHandheldImageLimit) != host::ReadResult::kOk ||
                image.empty())
                return false;
            std::vector<uint8_t> packed = PrsCompress(image);
            if (!host::WriteFileAtomic(folder + "/" + t.names[list], packed.data(), packed.size()))
                return false;
        }
    return true;
}
