// Level 9's two pinball tables in whole-program runs from the debug stage select as character 0: the
// start shot, then both flippers worked in short strokes; on each table the ball scores rings before the
// run leaves it.
#include "programrun.h"
#include "replays.h"
#include "stageharness.h"
#include "stages/lumbrio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

// Button 0x4 works both flippers.
std::string FlipperStrokes() {
    std::string play = "400 0\n";
    for (int i = 0; i < 60; ++i)
        play += "12 4\n18 0\n";
    return play;
}

struct TableCase {
    int entry, act;
};
const TableCase kTables[] = {{28, 2}, {29, 3}};
constexpr int kPinballscorePlayFrames = 1400;

class PinballScore : public ProgramRun {};

TEST_F(PinballScore, TheBallScoresRingsOnEachTable) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        const Replay replay{"pinball-act" + std::to_string(c.act), "select",
                            pads + "1 8\n" + FlipperStrokes(), kPinballscorePlayFrames};
        if (ListReplay(replay)) continue;
        Write("pads.txt", replay.pads);
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      kPinballscorePlayFrames),
                  0)
            << Read("err.txt");
        ExpectReplay(replay, dir_ + "/trace.txt");
        std::istringstream trace(Read("trace.txt"));
        int best = -1;
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f) && f.level == kLumbrioLevel && f.act == c.act &&
                f.player)
                best = std::max(best, f.rings);
        }
        ASSERT_GE(best, 0) << "the table never began";
        EXPECT_GT(best, 0) << "no rings scored on the table";
    }
}

} // namespace
