// Level 8's slope runners in a whole-program run: from the debug stage select as character 0, entry 24
// (act 2) with the stick held forward; the frame trace's live-task count jumps by five on the frame player
// 0 first passes y -11675.515 (the A runners) and by five again at -13561.108 (the B runners).
#include "content/yorrel.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/yorrelrunners.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class YorrelRunnersPlay : public ProgramRun {};

TEST_F(YorrelRunnersPlay, Entry24StartsFiveRunnersAtEachLineDownTheSlope) {
    std::string pads = "80 0\n";
    for (int i = 0; i < 24; ++i)
        pads += "1 20\n10 0\n";
    pads += "1 8\n3000 0 0 -128\n";
    Write("pads.txt", pads);
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  2400),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> frames;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
    }
    for (float line : {kRunnerStartA, kRunnerStartB}) {
        size_t at = 1;
        while (at < frames.size() && !(frames[at].level == kYorrelLevel && frames[at].act == 2 &&
                                       frames[at].player && frames[at].pos[1] < line))
            ++at;
        ASSERT_LT(at, frames.size()) << "player 0 never passed " << line << ": " << frames.back().text;
        EXPECT_EQ(frames[at].tasks - frames[at - 1].tasks, 5) << frames[at - 1].text << "\n"
                                                              << frames[at].text;
    }
}

} // namespace
