// Level 7 played from the debug stage select as character 0 with the stick held forward: entry 19 runs
// act 0's courtyard to its exit and act 1 begins; entry 20 runs act 1's way to its exit and act 2
// begins; entry 21 runs act 2's terrace, jumping now and then, into the goal's sphere, which clears the
// stage.
#include "content/teshvan.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class TeshvanPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then `play`.
    std::vector<TraceFrame> Play(int entry, const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        pads += "1 8\n" + play;
        Write("pads.txt", pads);
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> out;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) out.push_back(f);
        }
        return out;
    }
};

size_t TeshvanplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kTeshvanLevel && frames[first].player))
        ++first;
    return first;
}

TEST_F(TeshvanPlay, Entries19And20RunToTheirExitAndTheNextActBegins) {
    struct Case {
        int entry;
        int act;
        VECTOR exit;
    };
    for (const Case& c : {Case{19, 0, kTeshvanExitAct0}, Case{20, 1, kTeshvanExitAct1}}) {
        const std::vector<TraceFrame> frames = Play(c.entry, "2000 0 0 -128\n", 800);
        const size_t first = TeshvanplayFirstFrameOfLevel(frames);
        ASSERT_LT(first, frames.size()) << "level 7 never began";
        EXPECT_EQ(frames[first].act, c.act);
        EXPECT_EQ(frames[first].character, 0);
        size_t next = first;
        while (next < frames.size() && frames[next].act == c.act)
            ++next;
        ASSERT_LT(next, frames.size()) << "act " << c.act << " never ended: " << frames.back().text;
        EXPECT_EQ(frames[next].act, c.act + 1);
        const TraceFrame& at = frames[next - 1];
        EXPECT_LT(std::hypot(at.pos[0] - c.exit.x, at.pos[2] - c.exit.z), 60.0f) << at.text;
    }
}

TEST_F(TeshvanPlay, Entry21RunsIntoTheGoalAndClears) {
    // After the title card the stick forward with a jump now and then.
    std::string play = "500 0\n";
    for (int i = 0; i < 40; ++i)
        play += "30 0 0 -128\n20 4 0 -128\n";
    const std::vector<TraceFrame> frames = Play(21, play, 1900);
    const size_t first = TeshvanplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 7 never began";
    EXPECT_EQ(frames[first].act, 2);
    size_t on = first;
    // The goal's sphere (radius 56 about the clear object) reaches the player's middle.
    auto inGoal = [&](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kTeshvanGoal.x, f.pos[2] - kTeshvanGoal.z) < 56.0f;
    };
    while (on < frames.size() && !inGoal(frames[on]))
        ++on;
    // In the goal the clock stops once the clear has begun; it is read well after the first frame there.
    ASSERT_LT(on + 300, frames.size()) << "the goal was not reached in time: " << frames.back().text;
    const TraceFrame& later = frames[on + 300];
    EXPECT_TRUE(later.minutes == frames[on + 150].minutes && later.seconds == frames[on + 150].seconds)
        << "the clock runs on: " << later.text;
}

} // namespace
