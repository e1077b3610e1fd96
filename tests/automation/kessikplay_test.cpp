// Level 23 played headless from the debug stage select (entry 46) as character 5, standing at the start:
// the KESSIK battle runs its intro (state 0), idles (1) and fires its eye beam (5) at full gauge.
#include "bosses/kessikbattle.h"
#include "bosses/kessikboss.h"
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kKessikplayEntry = 46;
// The two counts split the entry into presses: 46 / 28 gives 1 press right and 46 % 28 gives 18
// down.
constexpr int kKessikplayColumn = 28; // entries per column of the select
// Presses, not a character number: the test expects these four to end on character 5.
constexpr int kKessikplayTurnsToLirra = 4;

class KessikPlay : public ProgramRun {
  protected:
    std::vector<TraceFrame> Play(const std::string& play, int frames) {
        std::string pads = "80 0\n";
        // Each press lasts one frame and is followed by ten released, so repeated presses stay
        // separate. Reaching the decision takes 80 + 11 + 198 + 44 + 1 = 334 frames, which count
        // towards the run's total.
        for (int i = 0; i < kKessikplayEntry / kKessikplayColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < kKessikplayEntry % kKessikplayColumn; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < kKessikplayTurnsToLirra; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n" + play);
        // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function
        // that returns a value.
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> out;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            // Lines that do not parse are dropped, so an index here need not be a frame number.
            if (stageharness::ParseTraceLine(line, &f)) out.push_back(f);
        }
        return out;
    }
};

TEST_F(KessikPlay, TheIntroLeadsToTheIdleAndTheEyeBeamAtFullGauge) {
    const std::vector<TraceFrame> frames = Play("", 1800);
    bool intro = false, idle = false, beam = false;
    for (const TraceFrame& f : frames) {
        if (!f.boss || f.level != kKessikLevel) continue;
        EXPECT_EQ(f.character, 5) << f.text;
        intro = intro || f.bossMode == KessikStateIntro;
        // Each flag needs the one before it, so the states must come in order.
        idle = idle || (intro && f.bossMode == KessikStateIdle);
        if (idle && f.bossMode == KessikStateBeam) {
            beam = true;
            EXPECT_EQ(f.bossGauge, 3.0f) << f.text;
            // Only the first beam frame has its gauge checked.
            break;
        }
    }
    EXPECT_TRUE(intro);
    EXPECT_TRUE(idle);
    EXPECT_TRUE(beam) << (frames.empty() ? std::string("no trace") : frames.back().text);
}

} // namespace
