// The city battle entered from the debug stage select as Torvo (entry 37, level 15): the police scene plays
// on the way in and, skipped once its grace is over, hands the battle Torvo where its end puts him before
// the creature leaves its first mode.
#include "programrun.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

class CityBattleRun : public ProgramRun {};

std::map<std::string, std::string> CitybattleRunFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

TEST_F(CityBattleRun, ThePoliceScenePlaysBeforeTheBattleAndLeavesTorvoWhereItBegins) {
    // One column right, nine down to entry 37, decide; START 150 frames later skips the scene.
    std::string pads = "80 0\n1 80\n10 0\n";
    for (int i = 0; i < 9; ++i)
        pads += "1 20\n10 0\n";
    Write("pads.txt", pads + "1 8\n150 0\n1 8\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  420),
              0)
        << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("EV_Load: ev002B.rel"), std::string::npos);
    std::istringstream trace(Read("trace.txt"));
    bool placed = false, battleOn = false;
    for (std::string line; std::getline(trace, line) && !battleOn;) {
        std::map<std::string, std::string> f = CitybattleRunFields(line);
        if (f["level"] != "15") continue;
        placed = placed || f["pos"] == "268,0,363";
        const std::string& boss = f["boss"];
        battleOn = !boss.empty() && boss != "-" && boss.rfind("20,", 0) != 0;
    }
    EXPECT_TRUE(placed) << "Torvo never stood where the scene's end puts him";
    EXPECT_TRUE(battleOn) << "the creature never left its first mode";
}

} // namespace
