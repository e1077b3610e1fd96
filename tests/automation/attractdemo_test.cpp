// The attract demo through the whole program: left alone, the press-start screen hands over to the first
// demo, which runs its cutscene event to the end, then the menus come back. Read back from the frame
// trace.
#include "programrun.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class AttractDemoRun : public ProgramRun {
  protected:
    static std::string Field(const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + "=");
        if (at == std::string::npos) return "";
        const size_t from = at + name.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }
};

TEST_F(AttractDemoRun, TheFirstDemoPlaysItsEventToTheEndThenTheMenusReturn) {
    // A script that presses nothing: the run is scripted, so it plays the same everywhere. The event ends
    // the demo near frame 3040; the menus are back by frame 3080.
    Write("pads.txt", "3200 0\n");
    ASSERT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 3120), 0)
        << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("EV_Load: ev001B.rel"), std::string::npos) << "the demo runs its event";
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    size_t first = 0;
    while (first < lines.size() && Field(lines[first], "state") != "15")
        ++first;
    ASSERT_LT(first, lines.size()) << "no demo play";
    EXPECT_EQ(Field(lines[first], "level"), "29");
    EXPECT_EQ(Field(lines[first], "act"), "2");
    size_t end = first;
    std::set<std::string> positions;
    while (end < lines.size() && Field(lines[end], "state") == "15") {
        positions.insert(Field(lines[end], "pos"));
        ++end;
    }
    ASSERT_LT(end, lines.size()) << "the demo ends";
    EXPECT_GT(end - first, 2000u) << "the event plays out";
    EXPECT_GT(positions.size(), 100u) << "the player moves in the event";
    size_t menus = end;
    while (menus < lines.size() && Field(lines[menus], "mode") != "12")
        ++menus;
    EXPECT_LT(menus, lines.size()) << "the menus come back; last line: " << lines.back();
}

} // namespace
