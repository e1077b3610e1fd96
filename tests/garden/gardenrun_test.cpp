// The whole program into the garden from the debug stage select, headless and unpaced.
#include "content/gardenobjects.h"
#include "garden/gardendata.h"

#include "programrun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class GardenRun : public ProgramRun {
  protected:
    // Once the select's fade has ended: right twice (the third column), down 19 to entry 75, decide; the
    // garden stands by frame 460. Then the pause (Start), down to "quit" (the garden's list is continue,
    // quit, options), decide, left to "yes", decide.
    static std::string Pads() {
        std::string pads = "80 0\n";
        for (int i = 0; i < 2; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < 19; ++i)
            pads += "1 20\n10 0\n";
        return pads + "1 8\n150 0\n1 8\n10 0\n1 20\n10 0\n1 8\n10 0\n1 40\n10 0\n1 8\n";
    }
    static constexpr int kInGarden = 460;
    static constexpr int kPastLeave = 620;
    int RunGarden(int frames) {
        Write("pads.txt", Pads());
        return Run("BRAKMOOR_UNPACED=1 BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                       "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                   frames);
    }
    bool GardenFileExists(const char* suffix) {
        return std::filesystem::exists(dir_ + "/Valdrin/Brakmoor/SAVEDATA/BrakmoorPomiGarden.wuq" +
                                       std::string(suffix));
    }
    std::vector<uint8_t> GardenFile() {
        std::ifstream in(dir_ + "/Valdrin/Brakmoor/SAVEDATA/BrakmoorPomiGarden.wuq", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(GardenRun, EntrySeventyFiveEntersTheCityGardenKeepsItsFileAndQuitsThroughTheSave) {
    ASSERT_EQ(RunGarden(kPastLeave), 0) << Read("err.txt");
    const std::string err = Read("err.txt");
    EXPECT_NE(err.find("PomiMain Prolog begin"), std::string::npos);
    EXPECT_NE(err.find("PomiMain Constructor"), std::string::npos);
    EXPECT_NE(err.find("PomiStgGarden00QM Prolog begin"), std::string::npos);
    EXPECT_NE(err.find("PomiStgGarden00QM Prolog end"), std::string::npos);
    // The garden's message files, single-byte font and button icons are in the data folder (the two-byte
    // font only where the build found a Japanese face).
    for (const char* complaint :
         {"al_loadmessagefile:", "efmsgfont_ascii24S", "efmsgbutton", "glyph texture"})
        EXPECT_EQ(err.find(complaint), std::string::npos) << complaint;
    const std::string trace = Read("trace.txt");
    const size_t at = trace.find("frame=" + std::to_string(kInGarden) + " ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = trace.substr(at, trace.find('\n', at) - at);
    EXPECT_NE(line.find("level=39"), std::string::npos) << line;
    EXPECT_NE(line.find("garden=4,8,1"), std::string::npos) << line;
    EXPECT_NE(line.find("pos=0,0,120"), std::string::npos) << line;
    // The new garden's two eggs of the city garden lie where they were made: at spawn points.
    const size_t egg = line.find(" pomi=0 egg=2,0,");
    ASSERT_NE(egg, std::string::npos) << line;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(std::sscanf(line.c_str() + egg, " pomi=0 egg=2,0,%f,%f,%f", &x, &y, &z), 3) << line;
    bool atSpawn = false;
    for (int32_t i = 0; i < kGardenSpawnPoints; ++i) {
        const VECTOR s = GardenSpawnPoint(4, i);
        atSpawn = atSpawn || (std::fabs(s.x - x) < 1e-3f && std::fabs(s.z - z) < 1e-3f);
    }
    EXPECT_TRUE(atSpawn) << line;
    EXPECT_NEAR(y, 0.0f, 0.01f) << line;

    // Pause, quit, yes: the main task waits out the save, then the stage ends (the leave mode) and the
    // garden's epilog runs on the way back to the select.
    const size_t saving = trace.find("garden=4,12,1", at);
    ASSERT_NE(saving, std::string::npos) << "the quit never reached the save";
    const size_t leaving = trace.find("state=13 level=39", saving);
    EXPECT_NE(leaving, std::string::npos) << "no stage end after the save";
    EXPECT_NE(trace.find("garden=-", leaving), std::string::npos);
    EXPECT_NE(err.find("PomiMain Epilog end"), std::string::npos);
    // The new garden was written once on entry; the leave wrote it again over a good file, so the backup
    // was refreshed from the first.
    EXPECT_TRUE(GardenFileExists(".bak"));

    std::vector<uint8_t> first = GardenFile();
    ASSERT_EQ(first.size(), kGardenDataSize);
    GardenData block;
    std::memcpy(block.bytes, first.data(), kGardenDataSize);
    EXPECT_EQ(al_verifygardencheck(&block), 1);

    // A second visit, ended by the frame limit inside the garden, loads the same garden (no new one is
    // made over it) and leaves it written.
    ASSERT_EQ(RunGarden(kInGarden), 0) << Read("err.txt");
    std::vector<uint8_t> second = GardenFile();
    ASSERT_EQ(second.size(), kGardenDataSize);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + kGardenCheckTail, second.begin()));
}

} // namespace
