// The final machine's arena entered from the debug stage select as Torvo (entry 45, level 22): the battle's
// master starts the arena's opening scene, which hands the battle Torvo where it begins, on his strip all
// the way (the scene's run once ended on the strip's inner edge, and the quake dropped him into the void).
#include "programrun.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FinalMachineRun : public ProgramRun {};

std::map<std::string, std::string> FinalmachineRunFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

TEST_F(FinalMachineRun, TheArenasOpeningPlaysAndTheBattleBeginsWhereItPutsTorvo) {
    std::string pads = "80 0\n";
    for (int i = 0; i < 45; ++i)
        pads += "1 20\n1 0\n";
    Write("pads.txt", pads + "1 8\n");
    ASSERT_EQ(Run("BRAKMOOR_UNPACED=1 BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                  2700),
              0)
        << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("EV_Load: ev0024.rel"), std::string::npos);
    std::istringstream trace(Read("trace.txt"));
    std::string battleStart, lives;
    for (std::string line; std::getline(trace, line);) {
        std::map<std::string, std::string> f = FinalmachineRunFields(line);
        if (f["level"] != "22") continue;
        if (lives.empty()) lives = f["lives"];
        EXPECT_EQ(f["lives"], lives) << "no life lost in the scene: " << line;
        if (f["boss"] != "-" && !f["boss"].empty()) {
            battleStart = f["pos"];
            break;
        }
    }
    ASSERT_FALSE(battleStart.empty()) << "the battle registers after the scene";
    EXPECT_EQ(battleStart.rfind("260,", 0), 0u) << battleStart;
    EXPECT_EQ(battleStart.substr(battleStart.rfind(',')), ",0") << battleStart;
}

} // namespace
