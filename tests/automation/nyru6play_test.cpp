// Level 18 played headless from the debug stage select as Torvo (entry 40): the water creature's sixth
// form opens its fight with four hit points, and a player 0 who stands still is thrown back by it.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kEntry = 40;
constexpr int kColumn = 28; // entries per column of the select

class Nyru6Play : public ProgramRun {
  protected:
    std::vector<TraceFrame> Play(const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < kEntry / kColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < kEntry % kColumn; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n" + play);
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

TEST_F(Nyru6Play, Entry40OpensTheFightWithFourHitPointsAndAStandingPlayerIsThrownBack) {
    const std::vector<TraceFrame> frames = Play("", 2400);
    size_t walk = 0;
    while (walk < frames.size() &&
           !(frames[walk].level == 18 && frames[walk].boss && frames[walk].bossMode == 2))
        ++walk;
    ASSERT_LT(walk, frames.size()) << "the fight never began: " << (frames.empty() ? "" : frames.back().text);
    EXPECT_EQ(frames[walk].character, 0);
    EXPECT_EQ(frames[walk].bossGauge, 4.0f) << frames[walk].text;
    EXPECT_EQ(frames[walk].bossWord, 0) << "not frozen";
    const float startX = frames[walk].pos[0], startZ = frames[walk].pos[2];
    bool thrown = false;
    for (size_t i = walk; i < frames.size() && !thrown; ++i) {
        const TraceFrame& t = frames[i];
        thrown = std::hypot(t.pos[0] - startX, t.pos[2] - startZ) > 10.0f;
    }
    EXPECT_TRUE(thrown) << "player 0 stood still and was moved by an attack: " << frames.back().text;
    for (size_t i = walk; i < frames.size(); ++i) {
        if (frames[i].level != 18 || !frames[i].player) continue;
        ASSERT_GE(frames[i].pos[1], 700.0f) << "player 0 stays on the deck: " << frames[i].text;
    }
}

} // namespace
