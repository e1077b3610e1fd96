// Level 18 played headless from the debug stage select as Torvo (entry 40): his story scene plays on the
// way in and, skipped, hands over to the water creature's sixth form, which opens its fight with four hit
// points, and a player 0 who stands still is thrown back by it. A
// committed pad script strikes a dropped bomb into the walking creature's mouth, which freezes it, and
// then strikes the frozen body. As Dunmo, a committed cast hooks the frog once it can be reached and the
// retrieve lands it: the stage is cleared.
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

constexpr int kNyru6playEntry = 40;
constexpr int kNyru6playColumn = 28; // entries per column of the select
// Torvo's story scene plays on entering the level; START skips it kNyru6playSkipAfter frames after the entry
// is chosen, and a Torvo run's pad script follows that press, so the run is kSkipped frames longer. The
// committed scripts are timed to the fight as it opens after this skip.
constexpr int kNyru6playSkipAfter = 262;
constexpr int kSkipped = kNyru6playSkipAfter + 1;
constexpr uint32_t kSkipPress =
    80 + 11 * (kNyru6playEntry / kNyru6playColumn + kNyru6playEntry % kNyru6playColumn) + 1 + kSkipped;

class Nyru6Play : public ProgramRun {
  protected:
    // Plays the entry with the character `turns` presses along the select's list (3: Dunmo); as Torvo
    // (no turn) START skips his story scene before `play` begins.
    std::vector<TraceFrame> Play(const std::string& play, int frames, int turns = 0) {
        std::string pads = "80 0\n";
        for (int i = 0; i < kNyru6playEntry / kNyru6playColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < kNyru6playEntry % kNyru6playColumn; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < turns; ++i)
            pads += "1 2\n10 0\n";
        pads += "1 8\n";
        if (turns == 0) pads += std::to_string(kNyru6playSkipAfter) + " 0\n1 8\n";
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

std::string Nyru6playFixture(const char* name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream script;
    script << in.rdbuf();
    return script.str();
}

TEST_F(Nyru6Play, Entry40OpensTheFightWithFourHitPointsAndAStandingPlayerIsThrownBack) {
    const std::vector<TraceFrame> frames = Play("", 2400 + kSkipped);
    // The story scene plays first: the creature's intro waits for its skip.
    EXPECT_NE(Read("err.txt").find("EV_Load: ev001C.rel"), std::string::npos);
    size_t intro = 0;
    while (intro < frames.size() && !(frames[intro].boss && frames[intro].bossMode == 1))
        ++intro;
    ASSERT_LT(intro, frames.size()) << "no intro: " << (frames.empty() ? "" : frames.back().text);
    EXPECT_GT(frames[intro].frame, kSkipPress) << frames[intro].text;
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

TEST_F(Nyru6Play, AStruckBombInTheWalkingCreaturesMouthFreezesItAndAStrikeThenTakesOneHitPoint) {
    const std::string script = Nyru6playFixture("nyru6_mouth_bomb.pads");
    ASSERT_FALSE(script.empty());
    const std::vector<TraceFrame> frames = Play(script, 2150 + kSkipped);
    size_t frozen = 1;
    while (frozen < frames.size() && !(frames[frozen].boss && frames[frozen].bossMode == 12))
        ++frozen;
    ASSERT_LT(frozen, frames.size()) << "never frozen: " << frames.back().text;
    // The bomb met the mouth while the creature walked (the inhale, mode 5, is the other way to freeze it).
    EXPECT_EQ(frames[frozen - 1].bossMode, 2) << frames[frozen - 1].text;
    EXPECT_EQ(frames[frozen].bossGauge, 4.0f);
    EXPECT_EQ(frames[frozen].lives, frames[0].lives) << "Torvo was never lost on the way";
    size_t full = frozen;
    while (full < frames.size() && frames[full].bossWord < 100)
        ++full;
    ASSERT_LT(full, frames.size()) << "the freeze level rises to 1: " << frames.back().text;
    EXPECT_GT(frames[full].bossWord, frames[frozen].bossWord);
    // The homing attack is a level-1 attack: a weak strike on the frozen body takes one hit point.
    size_t hit = full;
    while (hit < frames.size() && frames[hit].bossGauge == 4.0f)
        ++hit;
    ASSERT_LT(hit, frames.size()) << "the frozen creature was never struck: " << frames.back().text;
    EXPECT_EQ(frames[hit].bossGauge, 3.0f) << frames[hit].text;
    EXPECT_EQ(frames[hit].bossMode, 12) << "struck while frozen";
    EXPECT_EQ(frames.back().bossGauge, 3.0f) << frames.back().text;
}

TEST_F(Nyru6Play, AsDunmoACastAfterTheFrogsFirst600FramesHooksItAndTheLandedFrogClearsTheStage) {
    const std::string script = Nyru6playFixture("nyru6_frog_cast.pads");
    ASSERT_FALSE(script.empty());
    const std::vector<TraceFrame> frames = Play(script, 2700, 3);
    size_t start = 0; // the intro's end: the battle and the frog begin
    while (start < frames.size() && !(frames[start].boss && frames[start].bossMode == 1))
        ++start;
    ASSERT_LT(start, frames.size()) << "the fight never began: " << frames.back().text;
    EXPECT_EQ(frames[start].character, 7);
    // A hook makes the creature stand still (mode 22) from then on.
    size_t hooked = start;
    while (hooked < frames.size() && !(frames[hooked].boss && frames[hooked].bossMode == 22))
        ++hooked;
    ASSERT_LT(hooked, frames.size()) << "the frog was never hooked: " << frames.back().text;
    EXPECT_GE(hooked - start, 600u) << "no hook in the frog's first 600 frames";
    // The clear plays Dunmo's after-clear scene (his frog back), then the story goes on in the city.
    size_t clear = hooked;
    while (clear < frames.size() && frames[clear].state != 5 && frames[clear].level == 18)
        ++clear;
    ASSERT_LT(clear, frames.size()) << "no clear after the catch: " << frames.back().text;
    EXPECT_TRUE(frames[clear].state == 5 || frames[clear].level == 26) << frames[clear].text;
    EXPECT_EQ(frames[clear].lives, frames[start].lives);
    for (size_t i = hooked; i < clear; ++i)
        ASSERT_TRUE(frames[i].state == 15 || frames[i].state == 17)
            << "played on (or in the scene) until the clear: " << frames[i].text;
}

} // namespace
