// Falls in levels 7 to 10 and 12, from the debug stage select as character 0 with the stick held from an
// act's start until the player runs off the land (held back off 7.1's, 10.0's and 12.1's floor, whose ways
// held forward end on the land; held forward off 8.1's): the death zone under the act takes
// one life and the act starts again from its start row.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

struct FallCase {
    int entry, level, act, fallAct, frames;
    const char* stick; // the pad script after the start
    int caught = 0;    // when not 0: the life is lost within this many frames of dropping 30 below the start
};
constexpr char kStagefallsPlayForward[] = "3000 0 0 -128\n", kStagefallsPlayBack[] = "3000 0 0 127\n";
// A zone's catch and the life's loss some 170 frames after it: 10.0's fall off the start floor's back
// ends in the sheet a little under it, not 3000 lower.
constexpr int kPromptCatch = 300;
const FallCase kStagefallsPlayCases[] = {
    {20, 7, 1, 1, 1500, kStagefallsPlayBack},
    {23, 8, 1, 1, 1500, kStagefallsPlayForward},
    {30, 10, 0, 0, 1700, kStagefallsPlayBack, kPromptCatch},
    {34, 12, 1, 1, 2000, kStagefallsPlayBack},
};

class StageFalls : public ProgramRun {};

TEST_F(StageFalls, AFallOffTheLandCostsOneLifeAndRestartsTheAct) {
    for (const FallCase& c : kStagefallsPlayCases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n400 0\n" + c.stick);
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
        while (first < frames.size() && !(frames[first].level == c.level && frames[first].player))
            ++first;
        ASSERT_LT(first, frames.size()) << "the level never began";
        ASSERT_EQ(frames[first].act, c.act);
        size_t lost = first;
        while (lost < frames.size() && frames[lost].lives == frames[first].lives)
            ++lost;
        ASSERT_LT(lost, frames.size()) << "no life lost: " << frames.back().text;
        EXPECT_EQ(frames[lost].lives, frames[first].lives - 1);
        const int act = frames[lost - 1].act;
        EXPECT_EQ(act, c.fallAct);
        size_t start = first;
        while (start < lost && !(frames[start].act == act && frames[start].player))
            ++start;
        EXPECT_LT(frames[lost - 1].pos[1], frames[start].pos[1]) << "lost below the act's start";
        if (c.caught > 0) {
            size_t dropped = start;
            while (dropped < lost && frames[dropped].pos[1] > frames[start].pos[1] - 30.0f)
                ++dropped;
            EXPECT_LE(lost - dropped, size_t(c.caught)) << "a long fall: " << frames[dropped].text;
        }
        // Back in the act, on its start row (which a direct entry need not have begun on), well above
        // where the fall ended.
        size_t back = lost;
        while (back < frames.size() &&
               !(frames[back].player && frames[back].pos[1] > frames[lost - 1].pos[1] + 100.0f))
            ++back;
        ASSERT_LT(back, frames.size()) << "never back in the act: " << frames.back().text;
        EXPECT_EQ(frames[back].level, c.level);
        EXPECT_EQ(frames[back].act, act);
    }
}

} // namespace
