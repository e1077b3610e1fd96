// Level 8's slope runners in a whole-program run: from the debug stage select as character 0, entry 24
// (act 2) with the stick held forward; player 0 starts on the landing at the origin and rides its chute
// down; the frame trace's live-task count jumps by five on the frame he first passes y -11675.515 (the A
// runners) and by five again at -13561.108 (the B runners). The chute's end pad holds a goal gem: the run
// stops there, at the goal, with no life lost.
#include "content/yorrel.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/yorrelrunners.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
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
    pads += "1 8\n4000 0 0 -128\n";
    Write("pads.txt", pads);
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  4400),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> frames;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
    }
    // Entered directly, player 0 takes the board on the landing at the origin before he drops.
    size_t first = 0;
    while (first < frames.size() &&
           !(frames[first].level == kYorrelLevel && frames[first].act == 2 && frames[first].player))
        ++first;
    ASSERT_LT(first + 30, frames.size());
    for (size_t i = first; i < first + 30; ++i)
        EXPECT_NEAR(frames[i].pos[1], kYorrelDirectEntry.y, 0.5f) << frames[i].text;
    for (float line : {kRunnerStartA, kRunnerStartB}) {
        size_t at = 1;
        while (at < frames.size() && !(frames[at].level == kYorrelLevel && frames[at].act == 2 &&
                                       frames[at].player && frames[at].pos[1] < line))
            ++at;
        ASSERT_LT(at, frames.size()) << "player 0 never passed " << line << ": " << frames.back().text;
        EXPECT_EQ(frames[at].tasks - frames[at - 1].tasks, 5) << frames[at - 1].text << "\n"
                                                              << frames[at].text;
    }
    // The gem on the end pad ends the run: he stands still on the pad, within reach of it, every life kept.
    const TraceFrame& last = frames.back();
    ASSERT_TRUE(last.level == kYorrelLevel && last.act == 2 && last.player) << last.text;
    EXPECT_LT(std::fabs(last.pos[0] - kYorrelDirectChuteEnd.x), 100.0f) << last.text;
    EXPECT_NEAR(last.pos[1], kYorrelDirectChuteEnd.y, 20.0f) << last.text;
    EXPECT_EQ(last.lives, frames[first].lives) << last.text;
    const TraceFrame& before = frames[frames.size() - 30];
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(before.pos[k], last.pos[k]) << before.text << "\n" << last.text;
}

} // namespace
