// The whole program into the city garden from the debug stage select, headless and unpaced, with a saved
// garden whose grown child is bored and knows a song, a dance, an instrument and a toy: it plays.
#include "garden/gardendata.h"
#include "garden/pomirecord.h"

#include "gameheap.h"
#include "host/random.h"
#include "programrun.h"
#include "task.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t kCityGarden = 4;
constexpr uint8_t kAwayHere = 0xFF;
// The routines of the plays it knows (the first of each table).
constexpr const char* kPlays[] = {",al_bhvsong1,", ",al_bhvdance1,", ",al_bhvbell,", ",al_bhvgaragara,"};

class GardenPlayRun : public ProgramRun {
  protected:
    // Once the select's fade has ended: right twice (the third column), down 19 to entry 75, decide;
    // then no input while the garden runs.
    static std::string Pads() {
        std::string pads = "80 0\n";
        for (int i = 0; i < 2; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < 19; ++i)
            pads += "1 20\n10 0\n";
        return pads + "1 8\n";
    }
    // A new garden whose first city egg is a grown, bored child that knows the first song, dance,
    // instrument and toy, written as the save folder's garden file. False when no such egg was laid.
    bool WriteBoredChildGarden() {
        GameHeapInit();
        TaskPoolInit();
        host::srand(1);
        al_newgardendata();
        GardenData* block = al_getgardendata();
        for (int32_t i = 0; i < al_getpomirecordcount(); ++i) {
            auto* r = reinterpret_cast<PomiRecord*>(al_pomirecord(block, i));
            if (PomiGetU8(r, kPomiType) != kPomiTypeEgg || PomiGetU8(r, kPomiGarden) != kCityGarden) continue;
            PomiPutU8(r, kPomiType, kPomiTypeChild);
            PomiPutU8(r, kPomiAwayState, kAwayHere);
            PomiPutF32(r, kPomiGrowth, 0.5f);
            for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
                al_setrecordparam(r, p, 0);
            al_setrecordparam(r, kParamTedious, 9000);
            PomiPutU8(r, kPomiKnowSongs, 1);
            PomiPutU8(r, kPomiKnowDances, 1);
            PomiPutU8(r, kPomiKnowInstruments, 1);
            PomiPutU16(r, kPomiKnowToys, 1);
            al_sealgardendata();
            const std::filesystem::path folder =
                std::filesystem::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
            std::filesystem::create_directories(folder);
            Write("Valdrin/Brakmoor/SAVEDATA/BrakmoorPomiGarden.wuq",
                  std::string(reinterpret_cast<const char*>(block->bytes), kGardenDataSize));
            return true;
        }
        return false;
    }
};

TEST_F(GardenPlayRun, ASavedBoredChildPlaysInTheCityGarden) {
    ASSERT_TRUE(WriteBoredChildGarden());
    Write("pads.txt", Pads());
    ASSERT_EQ(Run("BRAKMOOR_UNPACED=1 BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                  4000),
              0)
        << Read("err.txt");
    const std::string trace = Read("trace.txt");
    ASSERT_NE(trace.find("garden=4,8,1 pomi=1,"), std::string::npos) << "the child was not placed";
    size_t played = std::string::npos;
    for (const char* play : kPlays)
        played = std::min(played, trace.find(play));
    ASSERT_NE(played, std::string::npos) << "no play in the trace";
    const size_t line = trace.rfind('\n', played);
    EXPECT_NE(trace.substr(line, trace.find('\n', played) - line).find("level=39"), std::string::npos);
}

} // namespace
