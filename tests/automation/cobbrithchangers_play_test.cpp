// Level 12's scene changers in whole-program runs from the debug stage select as character 0: the stick
// held forward from act 0's start (entry 33) runs into the changer to act 1, and from act 3's start (entry
// 36) into the changer to act 2; act 1 (entry 34) is left over the turning bridge: the bridge route, then
// the stick held right and back a little walks off the turned deck onto the landing and its changer to
// act 3. Each new act begins with the lives unchanged.
#include "content/cobbrith.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr const char* kCobbrithchangersPlayForward = "400 0\n1200 0 0 -128\n";

struct ChangerCase {
    int entry, fromAct, toAct;
    bool bridgeRoute;
    int frames;
};
const ChangerCase kCobbrithchangersPlayCases[] = {
    {33, 0, 1, false, 1500},
    {34, 1, 3, true, 2100},
    {36, 3, 2, false, 1500},
};

class CobbrithChangers : public ProgramRun {};

TEST_F(CobbrithChangers, EveryActLeadsOnByItsChanger) {
    for (const ChangerCase& c : kCobbrithchangersPlayCases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string play = kCobbrithchangersPlayForward;
        if (c.bridgeRoute) {
            std::ifstream in(std::string(TestFixturesDir()) + "/cobbrith_bridge_turn.pads");
            ASSERT_TRUE(in) << "no route script";
            std::stringstream route;
            route << in.rdbuf();
            play = route.str() + "700 0\n300 0 127 -90\n";
        }
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n" + play);
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      c.frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
        }
        size_t first = 0;
        while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
            ++first;
        ASSERT_LT(first, frames.size()) << "level 12 never began";
        EXPECT_EQ(frames[first].act, c.fromAct);
        size_t next = first;
        while (next < frames.size() && !(frames[next].act == c.toAct && frames[next].player))
            ++next;
        ASSERT_LT(next, frames.size()) << "the act was never left: " << frames.back().text;
        EXPECT_EQ(frames[next].level, kCobbrithLevel);
        EXPECT_EQ(frames[next].lives, frames[first].lives);
    }
}

} // namespace
