// Levels 1 to 5 as a new player first plays them, from the debug stage select as character 0 with the
// stick held forward (or back, where the act's start faces a fence) and a hop now and then
// (tests/fixtures/course_forward_hops.pads): the first run off the course of an act of each level (but
// level 3, whose ways are railed and fenced all round) costs exactly one life, and play starts again in the
// same act with the player on the land; the same script gives the same trace twice. On level 3 act 0 the cart
// behind the start is boarded and ridden down the track into act 1 (tests/fixtures/pompell_cart_ride.pads).
// One picture per level, taken soon after its start, shows the ground, the sky and the player. Characters
// whose only way to an act is the debug select, held forward there, stay on the course.
#include "pngread.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

// How the run off the course holds the stick (kNone: the act's picture only).
enum class Stick { kNone, kForward, kBack };

struct LevelRow {
    int level;
    int act;
    int entry;      // the debug select's entry of the level and act
    int frames;     // enough for the first fall and the start again
    int shotFrames; // the title card has gone, the player stands near the start (0: no picture)
    Stick stick;    // the way the stick is held for the run off the course
};
// Later levels add their rows here.
// (Level 3's act 0 is the cart ride, ridden below; act 1's way down from the entry is railed on both
// sides and the script stays on it, so level 3 keeps only its picture, as does level 4's act 0, fenced
// along its road; level 4's run off the course is taken on act 1's roof, high over the street; there,
// and on level 5's fenced start pad, the stick is held back, off the pad's open side; level 1's beach
// leads a runner held forward through act 0's change point to act 1's goal figure, so there the stick is
// held back, off the beach's end behind the start.)
constexpr LevelRow kLevels[] = {{1, 0, 1, 1300, 420, Stick::kBack}, {2, 0, 4, 1650, 420, Stick::kForward},
                                {3, 1, 8, 950, 420, Stick::kNone},  {4, 0, 10, 1000, 460, Stick::kNone},
                                {4, 1, 11, 1200, 0, Stick::kBack},  {5, 0, 13, 1450, 560, Stick::kBack}};
// The row whose script is played twice.
constexpr size_t kPlayedTwice = 0;
constexpr int kCartRideEntry = 7;

// The frames after the start again in which play must go on without a further loss.
constexpr size_t kAfterRestart = 40;

class CourseLevelsRun : public ProgramRun {
  protected:
    std::string Pads(int entry, const std::string& play) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        return pads + "1 8\n" + play;
    }
    std::string Script(const std::string& name) {
        std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<TraceFrame> Trace(const std::string& name) {
        std::vector<TraceFrame> out;
        std::istringstream trace(Read(name));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) out.push_back(f);
        }
        return out;
    }
};

TEST_F(CourseLevelsRun, AFallOffTheCourseCostsOneLifeAndPlayStartsAgain) {
    const std::string script = Script("course_forward_hops.pads");
    ASSERT_FALSE(script.empty());
    for (const LevelRow& row : kLevels) {
        if (row.stick == Stick::kNone) continue;
        SCOPED_TRACE(testing::Message() << "act " << row.level << "." << row.act);
        std::string held = script;
        if (row.stick == Stick::kBack)
            for (size_t at = 0; (at = held.find(" 0 -128", at)) != std::string::npos; at += 6)
                held.replace(at, 7, " 0 127");
        Write("pads.txt", Pads(row.entry, held));
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      row.frames),
                  0)
            << Read("err.txt");
        const std::vector<TraceFrame> frames = Trace("trace.txt");
        size_t play = 0;
        while (play < frames.size() && !(frames[play].level == row.level && frames[play].player))
            ++play;
        ASSERT_LT(play, frames.size()) << "level " << row.level << " never began";
        EXPECT_EQ(frames[play].act, row.act) << frames[play].text;
        size_t loss = play + 1;
        while (loss < frames.size() && frames[loss].lives == frames[play].lives)
            ++loss;
        ASSERT_LT(loss, frames.size()) << "no life lost on level " << row.level << ": " << frames.back().text;
        EXPECT_EQ(frames[loss].lives, frames[play].lives - 1) << frames[loss].text;
        // The player falls below the land he left before the loss, and is back on the land after it.
        size_t again = loss;
        while (again < frames.size() && !frames[again].player)
            ++again;
        ASSERT_LT(again + kAfterRestart, frames.size()) << "play did not start again: " << frames.back().text;
        EXPECT_EQ(frames[again].level, row.level) << frames[again].text;
        EXPECT_EQ(frames[again].act, frames[loss - 1].act) << frames[again].text;
        EXPECT_GT(frames[again].pos[1], frames[loss - 1].pos[1]) << frames[again].text;
        for (size_t i = again; i < again + kAfterRestart; ++i)
            EXPECT_EQ(frames[i].lives, frames[loss].lives) << frames[i].text;
        if (&row == &kLevels[kPlayedTwice]) {
            // The same script plays the same game again.
            const std::string first = Read("trace.txt");
            ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" +
                              dir_ + "/trace.txt'",
                          row.frames),
                      0);
            EXPECT_EQ(Read("trace.txt"), first);
        }
    }
}

TEST_F(CourseLevelsRun, TheCartIsBoardedAndRiddenToTheParkOnLevelThree) {
    const std::string ride = Script("pompell_cart_ride.pads");
    ASSERT_FALSE(ride.empty());
    Write("pads.txt", Pads(kCartRideEntry, ride));
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1000),
              0)
        << Read("err.txt");
    const std::vector<TraceFrame> frames = Trace("trace.txt");
    size_t play = 0;
    while (play < frames.size() && !(frames[play].level == 3 && frames[play].player))
        ++play;
    ASSERT_LT(play, frames.size()) << "level 3 never began";
    // Seated: the player has moved back onto the cart behind the start, then rides down the track.
    size_t seated = play;
    while (seated < frames.size() && frames[seated].pos[2] > frames[play].pos[2] - 20.0f)
        ++seated;
    ASSERT_LT(seated, frames.size()) << "never boarded: " << frames.back().text;
    size_t change = seated;
    while (change < frames.size() && frames[change].act == 0)
        ++change;
    ASSERT_LT(change, frames.size()) << "the ride never ended: " << frames.back().text;
    EXPECT_EQ(frames[change].level, 3);
    EXPECT_EQ(frames[change].act, 1);
    EXPECT_EQ(frames[change].lives, frames[play].lives);
    // The last frame of the ride lies near its end point, far down the track.
    EXPECT_GT(frames[change - 1].pos[2], frames[play].pos[2] + 1200.0f) << frames[change - 1].text;
    EXPECT_LT(frames[change - 1].pos[1], frames[play].pos[1] - 90.0f) << frames[change - 1].text;
}

// Characters the debug select sends to an act that is not theirs, held forward from its start: they stay
// on the course and lose no life (turns: presses along the select's character list). On 4.1, whose run
// down the tower is character 0's, Kipo is stopped short of where the run takes the stick, slides along
// the roof's front to its side and stays on the roof. On 12.0 Torvo runs on into act 1 and along its
// corridor over the turning bridge, whose end piece carries him to the parapet beyond it; the floor under
// the piece holds him while it turns, and he goes on along the parapet onto the turned deck.
struct HeldRow {
    int level, act, entry, turns;
};
constexpr HeldRow kHeldForward[] = {{3, 0, 7, 3},  {4, 0, 10, 2}, {4, 1, 11, 1}, {5, 0, 13, 3},
                                    {6, 0, 16, 3}, {6, 1, 17, 3}, {7, 0, 19, 2}, {12, 0, 33, 0}};
constexpr int kHeldFrames = 1700;

TEST_F(CourseLevelsRun, SelectOnlyCharactersHeldForwardStayOnTheCourse) {
    for (const HeldRow& row : kHeldForward) {
        SCOPED_TRACE(testing::Message() << "act " << row.level << "." << row.act << ", turns " << row.turns);
        std::string pads = "80 0\n";
        for (int i = 0; i < row.entry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < row.turns; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n3000 0 0 -128\n");
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      kHeldFrames),
                  0)
            << Read("err.txt");
        const std::vector<TraceFrame> frames = Trace("trace.txt");
        size_t play = 0;
        while (play < frames.size() && !(frames[play].level == row.level && frames[play].player))
            ++play;
        ASSERT_LT(play, frames.size()) << "level " << row.level << " never began";
        EXPECT_EQ(frames[play].act, row.act) << frames[play].text;
        for (size_t i = play; i < frames.size(); ++i)
            ASSERT_EQ(frames[i].lives, frames[play].lives) << frames[i].text;
        EXPECT_TRUE(frames.back().player) << frames.back().text;
        EXPECT_GT(frames.back().pos[1], frames[play].pos[1] - 50.0f) << frames.back().text;
    }
}

TEST_F(CourseLevelsRun, EachLevelsStartShowsGroundSkyAndPlayer) {
    for (const LevelRow& row : kLevels) {
        if (row.shotFrames == 0) continue;
        const std::string shot = dir_ + "/level" + std::to_string(row.level) + ".png";
        Write("pads.txt", Pads(row.entry, "60 0\n"));
        ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                          "/pads.txt' BRAKMOOR_SCREENSHOT='" + shot + "'",
                      row.shotFrames),
                  0)
            << Read("err.txt");
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
        if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
        ASSERT_EQ(w, 640u);
        ASSERT_EQ(h, 480u);
        // Inside the picture's middle columns: the player's white figure about the centre, lit ground over
        // the lowest quarter, and a sky along the top that is not the ground's colour.
        int white = 0, litGround = 0, groundCount = 0;
        long skySum[3] = {}, groundSum[3] = {};
        int skyCount = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = w / 5; x < w * 4 / 5; ++x) {
                const uint32_t p = px[size_t(y) * w + x];
                const int c[3] = {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
                const bool centre = x > w * 2 / 5 && x < w * 3 / 5 && y > h / 5 && y < h * 7 / 10;
                if (centre && c[0] >= 200 && c[1] >= 200 && c[2] >= 200) ++white;
                if (y >= h * 3 / 4) {
                    ++groundCount;
                    if (c[0] + c[1] + c[2] >= 60) ++litGround;
                    for (int i = 0; i < 3; ++i)
                        groundSum[i] += c[i];
                }
                if (y < h / 40) {
                    ++skyCount;
                    for (int i = 0; i < 3; ++i)
                        skySum[i] += c[i];
                }
            }
        EXPECT_GT(white, 200) << "the player, level " << row.level;
        // The generated checker's dark squares stay dark under any light: lit is most of the rest.
        EXPECT_GT(litGround, groundCount * 3 / 5) << "the ground, level " << row.level;
        long apart = 0;
        for (int i = 0; i < 3; ++i)
            apart += std::labs(skySum[i] / skyCount - groundSum[i] / groundCount);
        EXPECT_GT(apart, 60) << "the sky, level " << row.level;
    }
}

} // namespace
