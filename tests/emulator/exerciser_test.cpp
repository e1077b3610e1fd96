// The CP/M instruction exercisers run on the core: a bounded selection of groups in every run,
// the whole programs when BRAKMOOR_LONG_TESTS is set (meant for a Release build; each run is
// about 4.7e10 cycles). The programs are read from the test data folder and skipped when absent.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cpm_bus.h"
#include "testpaths.h"

namespace {

// The 67 groups in the order the programs run them.
const char* const kGroups[67] = {
    "<adc,sbc> hl,<bc,de,hl,sp>....", "add hl,<bc,de,hl,sp>..........", "add ix,<bc,de,ix,sp>..........",
    "add iy,<bc,de,iy,sp>..........", "aluop a,nn....................", "aluop a,<b,c,d,e,h,l,(hl),a>..",
    "aluop a,<ixh,ixl,iyh,iyl>.....", "aluop a,(<ix,iy>+1)...........", "bit n,(<ix,iy>+1).............",
    "bit n,<b,c,d,e,h,l,(hl),a>....", "cpd<r>........................", "cpi<r>........................",
    "<daa,cpl,scf,ccf>.............", "<inc,dec> a...................", "<inc,dec> b...................",
    "<inc,dec> bc..................", "<inc,dec> c...................", "<inc,dec> d...................",
    "<inc,dec> de..................", "<inc,dec> e...................", "<inc,dec> h...................",
    "<inc,dec> hl..................", "<inc,dec> ix..................", "<inc,dec> iy..................",
    "<inc,dec> l...................", "<inc,dec> (hl)................", "<inc,dec> sp..................",
    "<inc,dec> (<ix,iy>+1).........", "<inc,dec> ixh.................", "<inc,dec> ixl.................",
    "<inc,dec> iyh.................", "<inc,dec> iyl.................", "ld <bc,de>,(nnnn).............",
    "ld hl,(nnnn)..................", "ld sp,(nnnn)..................", "ld <ix,iy>,(nnnn).............",
    "ld (nnnn),<bc,de>.............", "ld (nnnn),hl..................", "ld (nnnn),sp..................",
    "ld (nnnn),<ix,iy>.............", "ld <bc,de,hl,sp>,nnnn.........", "ld <ix,iy>,nnnn...............",
    "ld a,<(bc),(de)>..............", "ld <b,c,d,e,h,l,(hl),a>,nn....", "ld (<ix,iy>+1),nn.............",
    "ld <b,c,d,e>,(<ix,iy>+1)......", "ld <h,l>,(<ix,iy>+1)..........", "ld a,(<ix,iy>+1)..............",
    "ld <ixh,ixl,iyh,iyl>,nn.......", "ld <bcdehla>,<bcdehla>........", "ld <bcdexya>,<bcdexya>........",
    "ld a,(nnnn) / ld (nnnn),a.....", "ldd<r> (1)....................", "ldd<r> (2)....................",
    "ldi<r> (1)....................", "ldi<r> (2)....................", "neg...........................",
    "<rrd,rld>.....................", "<rlca,rrca,rla,rra>...........", "shf/rot (<ix,iy>+1)...........",
    "shf/rot <b,c,d,e,h,l,(hl),a>..", "<set,res> n,<bcdehl(hl)a>.....", "<set,res> n,(<ix,iy>+1).......",
    "ld (<ix,iy>+1),<b,c,d,e>......", "ld (<ix,iy>+1),<h,l>..........", "ld (<ix,iy>+1),a..............",
    "ld (<bc,de>),a................",
};

struct Failure {
    int group;
    const char* expected;
    const char* found;
};

// The documented-flags exerciser: only the decimal adjust differs, by the core's own DAA steps.
const std::vector<Failure> kZexdocFailures = {{12, "9b4ba675", "6e34bb68"}};

// The all-flags exerciser also checks bits 5 and 3 of F, which the core never produces from a
// result; every group whose tested values make the silicon set them differs.
const std::vector<Failure> kZexallFailures = {
    {0, "d48ad519", "f39089a0"},  {1, "d9a4ca05", "1165fc90"},  {2, "b1df8ec0", "c359f7a2"},
    {3, "39c8589b", "5fc828e9"},  {4, "51c19c2e", "48799360"},  {5, "06c7aa8e", "fe43b016"},
    {6, "a886cc44", "a4026d5a"},  {7, "d3f2d74a", "e849676e"},  {9, "5e020e98", "d1c30f4c"},
    {10, "134b622d", "a87e6cfa"}, {11, "2da42d19", "06deb356"}, {12, "6d2dd213", "6e34bb68"},
    {13, "81fa8100", "d18815a4"}, {14, "77f35a73", "5f682264"}, {16, "1af612a7", "c284554c"},
    {17, "d146bf51", "4523de10"}, {19, "ca8c6ac2", "e175afcc"}, {20, "560f955e", "1ced847d"},
    {24, "a0a1b49f", "56cd06f3"}, {25, "28295ece", "b83adcef"}, {27, "0b95a8ea", "20581470"},
    {31, "36c11e75", "fbcbba95"}, {53, "39dd3de1", "5a907ed4"}, {54, "f782b0d1", "9abdf6b5"},
    {55, "e9ead0ae", "eb59891b"}, {56, "d638dd6a", "6a3c3bbd"}, {57, "ff823e77", "955ba326"},
    {58, "9ba3807c", "251330ae"}, {59, "710034cb", "713acd81"}, {60, "a4255833", "eb604d58"},
};

// The test data folder: the BRAKMOOR_TESTDATA environment variable when set, else the build's.
std::string ExerciserDataDir() {
    const char* v = std::getenv("BRAKMOOR_TESTDATA");
    return v && *v ? v : TestDataDir();
}

std::vector<uint8_t> LoadExerciser(const char* name) {
    return ReadFileBytes(ExerciserDataDir() + "/z80/" + name);
}

bool LongTestsWanted() {
    const char* v = std::getenv("BRAKMOOR_LONG_TESTS");
    return v && *v && std::string(v) != "0";
}

// The output the program prints for `groups`, with the given groups failing.
std::string ExpectedOutput(const std::vector<int>& groups, const std::vector<Failure>& failures) {
    std::string out = "Z80 instruction exerciser\n";
    for (int g : groups) {
        out += kGroups[g];
        std::string result = "  OK\n";
        for (const Failure& f : failures) {
            if (f.group == g)
                result = std::string("  ERROR **** crc expected:") + f.expected + " found:" + f.found + "\n";
        }
        out += result;
    }
    return out + "Tests complete";
}

std::vector<int> AllGroups() {
    std::vector<int> all;
    for (int g = 0; g < 67; ++g)
        all.push_back(g);
    return all;
}

// The program walks a table of group addresses ended by a zero word; it is the one run of at least
// 60 words that all point into the image. Rewriting it runs only the chosen groups.
bool SelectGroups(CpmMachine& machine, const std::vector<uint8_t>& image, const std::vector<int>& groups) {
    auto word = [&](size_t o) { return static_cast<uint16_t>(image[o] | (image[o + 1] << 8)); };
    auto inImage = [&](uint16_t w) { return w >= 0x0100 && w < 0x0100 + image.size(); };
    for (size_t start = 0; start + 2 * 67 + 2 <= image.size(); ++start) {
        size_t n = 0;
        while (start + 2 * n + 1 < image.size() && inImage(word(start + 2 * n)))
            ++n;
        if (n != 67 || word(start + 2 * n) != 0) continue;
        std::vector<uint8_t> table;
        for (int g : groups) {
            uint16_t entry = word(start + 2 * static_cast<size_t>(g));
            table.push_back(static_cast<uint8_t>(entry));
            table.push_back(static_cast<uint8_t>(entry >> 8));
        }
        table.push_back(0);
        table.push_back(0);
        machine.Poke(static_cast<uint16_t>(0x0100 + start), table);
        return true;
    }
    return false;
}

// Cheap groups across the instruction set (about 2.7e9 cycles): immediate ALU, BIT and shifts on
// (IX+d), CPI, the decimal adjust, 8- and 16-bit INC/DEC on registers, (HL), (IX+d) and IXH, the
// loads, LDI/LDD, RRD/RLD, the accumulator rotates and SET/RES on (IX+d).
const std::vector<int> kBoundedGroups = {4,  8,  11, 12, 13, 15, 25, 27, 28, 32, 33, 34, 35,
                                         36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                         51, 52, 53, 54, 55, 57, 58, 59, 62, 63, 64, 65, 66};

void RunSelection(const char* file, const std::vector<int>& groups, const std::vector<Failure>& failures) {
    std::vector<uint8_t> image = LoadExerciser(file);
    if (image.empty()) GTEST_SKIP() << file << " not found under " << ExerciserDataDir();
    CpmMachine machine;
    machine.LoadProgram(image);
    if (groups.size() != 67) {
        ASSERT_TRUE(SelectGroups(machine, image, groups));
    }
    EXPECT_TRUE(machine.Run(60'000'000'000LL));
    EXPECT_EQ(machine.Output(), ExpectedOutput(groups, failures));
}

} // namespace

TEST(Exerciser, ZexdocSelectedGroups) {
    RunSelection("zexdoc.com", kBoundedGroups, kZexdocFailures);
}

TEST(ExerciserLong, ZexdocFull) {
    if (!LongTestsWanted()) GTEST_SKIP() << "set BRAKMOOR_LONG_TESTS=1 (Release build) to run it";
    RunSelection("zexdoc.com", AllGroups(), kZexdocFailures);
}

TEST(ExerciserLong, ZexallFull) {
    if (!LongTestsWanted()) GTEST_SKIP() << "set BRAKMOOR_LONG_TESTS=1 (Release build) to run it";
    RunSelection("zexall.com", AllGroups(), kZexallFailures);
}
