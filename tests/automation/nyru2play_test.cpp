// Level 16 played from the debug stage select (entry 38) as Brudo: he runs along the hall's wall while
// the ball hops after him, then stands still. The trace shows the opening cutscene's mode 18, the camera
// circle (mode 1), then the walk (mode 2) with four hit points; the boss then strikes (modes 12 and 13)
// and player 1, giving no input, is knocked back. A committed pad script punches the boss while it rests
// after an arm swing: the hit (mode 3) takes the gauge to 3.
#include "bosses/nyru2.h"
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kNyru2playEntry = 38;
constexpr int kNyru2playColumn = 28; // entries per column of the select
constexpr int kTurnsToBrudo = 2;
constexpr int kRunFrames = 650; // along the wall, out of the ball's way, from the skip
constexpr int kStillAfter = 60; // frames into the walk before the knock-back is looked for
// Brudo's story scene plays on entering the level; START skips it once its skip grace is over. The battle
// then opens kSkipDelay frames later than it did with no scene, so the runs are that much longer.
constexpr int kNyru2playSkipAfter = 115; // frames from choosing the entry to the START press
constexpr int kSkipDelay = 77;

class Nyru2Play : public ProgramRun {
  protected:
    std::vector<TraceFrame> Play(const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < kNyru2playEntry / kNyru2playColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < kNyru2playEntry % kNyru2playColumn; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < kTurnsToBrudo; ++i)
            pads += "1 2\n10 0\n";
        pads += "1 8\n" + std::to_string(kNyru2playSkipAfter) + " 0\n1 8\n";
        Write("pads.txt", pads + play);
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

TEST_F(Nyru2Play, TheOpeningLeadsToTheWalkAndAStandingPlayerIsStruck) {
    const std::vector<TraceFrame> frames = Play(std::to_string(kRunFrames) + " 0 127 0\n", 1300 + kSkipDelay);
    size_t first = 0;
    while (first < frames.size() && !frames[first].boss)
        ++first;
    ASSERT_LT(first, frames.size()) << "the battle never began";
    EXPECT_EQ(frames[first].level, kNyru2Level);
    EXPECT_EQ(frames[first].character, 3);
    EXPECT_EQ(frames[first].bossMode, kNyru2ModeOpening);
    size_t walk = first;
    bool circle = false;
    while (walk < frames.size() && frames[walk].bossMode != kNyru2ModeWalk) {
        circle = circle || frames[walk].bossMode == kNyru2ModeCameraCircle;
        ++walk;
    }
    ASSERT_LT(walk, frames.size()) << "no walk: " << frames.back().text;
    EXPECT_TRUE(circle);
    EXPECT_EQ(frames[walk].bossGauge, 4.0f) << frames[walk].text;
    bool struck = false, knocked = false;
    for (size_t i = walk + kStillAfter; i < frames.size() && frames[i].boss; ++i) {
        struck = struck || frames[i].bossMode == kNyru2ModeBrainStrike ||
                 frames[i].bossMode == kNyru2ModeArmStrike;
        knocked = knocked || std::hypot(frames[i].speed[0], frames[i].speed[2]) > 0.5f;
    }
    EXPECT_TRUE(struck) << frames.back().text;
    EXPECT_TRUE(knocked) << frames.back().text;
}

TEST_F(Nyru2Play, AScriptedPunchWhileTheBossRestsAfterItsArmSwingHitsIt) {
    std::ifstream in(std::string(TestFixturesDir()) + "/nyru2_rest_punch.pads");
    std::stringstream script;
    script << in.rdbuf();
    ASSERT_FALSE(script.str().empty());
    const std::vector<TraceFrame> frames = Play(script.str(), 1400 + kSkipDelay);
    size_t hit = 0;
    bool rested = false, unhurt = true;
    for (; hit < frames.size() && !(frames[hit].boss && frames[hit].bossMode == kNyru2ModeHit); ++hit) {
        if (!frames[hit].boss || frames[hit].bossMode == kNyru2ModeOpening) continue;
        rested = rested || frames[hit].bossMode == kNyru2ModeArmStrike;
        unhurt = unhurt && frames[hit].bossGauge == 4.0f;
    }
    ASSERT_LT(hit, frames.size()) << "no hit: " << frames.back().text;
    EXPECT_TRUE(rested) << "the arm strike came first";
    EXPECT_TRUE(unhurt) << "four hit points until the punch";
    bool three = false;
    for (size_t i = hit; i < frames.size() && !three; ++i)
        three = frames[i].bossGauge == 3.0f;
    EXPECT_TRUE(three) << frames.back().text;
}

} // namespace
