// Acts of levels 6 to 10 and 12 played to their end in whole-program runs from the debug stage select,
// each as the character whose story plays it, by a steered pad script: the act's change or goal takes
// the play on to the next act or (at a level's goal, after any clear scene) out of the level, with no
// life lost on the way.
//   6.1 as Q408: the stick held forward runs the deck into "NEXT ACT", which moves the stage on to act 2
//       once (the trigger still reports the touch on the frame after).
//   6.2 as Brudo: turned to the +x end of the hull floor, a jump lands on the release box's button.
//   6.0 and 6.1 as Kipo: the stick held forward runs each deck into its "NEXT ACT".
//   6.2 as Torvo and as Kipo: as Brudo's, each turned and jumping at his own pace and line.
//   7.1 as Brudo: from his start on the dark hall's floor the stick held forward runs over the hunt's
//       candidate places; the third piece found clears the stage, and his cutscene of the stage's end
//       follows the results.
//   7.2 as Torvo: the terrace run with a jump now and then into the goal; his clear scene follows the
//       light to the mural on the terrace beyond it.
//   8.0 as Torvo, on through acts 1 and 2 to the end of the level as his trial plays them: the stick
//       held forward runs the field into act 1, where he goes on from the field's exit down the corridor
//       into act 2 (entered from the select, acts 1 and 2 have him start in the air: his start there is
//       where the act before left him); on the platform a turn to the left takes him round into the board
//       stand, and once the board run's script hands the board over the stick held forward rides the
//       slope, the launcher's throw and the landing chute into the turning basin, where Kipo's turns take
//       him onto the lower chute, down to the end pad's goal gem; his clear scene and the hub follow.
//   8.1 as Brudo: the stick held forward runs the corridor into act 2, where the platform's rails keep him
//       on it.
//   8.1 as Kipo, on to the end of act 2 as his story plays it: down the corridor, bearing a little left
//       past its middle, into the exit to act 2; across the platform into the board stand's back, which
//       takes the board: the walk to the stand's front, the avalanche cut-in and the walk to the platform's
//       edge play by themselves, then the stick held forward rides the slope and the line to the launcher's
//       throw, the landing chute and the turning basin, where the turns of the direct entry's run take him
//       onto the lower chute, down to the end pad and its goal gem; his clear scene and the hub follow.
//   8.2 as Kipo, on the board from the start: the stick held forward rides the line, the launcher's
//       throw and the landing chute into the turning basin; there a quarter turn to the left, a run
//       across the basin and a turn on to the lower chute, which runs down to the end pad's funnel and
//       the goal gem at its neck; his clear scene and the hub follow.
//   8.3 as Dunmo: the stick held forward runs the act's floor onto the goal gem.
//   9.0 as Brudo (who takes no table): turned toward the goal gem by the hall's far corner, run onto it.
//   9.1 as Kipo: out of the fan's updraft to the ladder, a jump onto its rungs and the stick held up the
//       climb to its top, which warps him back to the hall.
//   9.0 as Torvo and as Kipo (whose stories come back to the hall from the lower area): a wide turn round
//       to the hall's far corner, then straight on onto the goal gem.
//   9.1 as Torvo: Kipo's way out of the updraft and up the ladder.
//   10.0 as Lirra: her entry scene leaves her on a floor of her own, and the stick held forward runs her
//       into its changer to act 1.
//   10.0 as Torvo: off his start to the pad's corner behind it and into its changer to act 1.
//   10.1 as Lirra: the elevator takes her down its shaft into act 2.
//   10.2 as Q408: the car rides down, and the stick held forward runs along the hall to the release box.
//   10.2 as Lirra: the same ride; the capsule robot she runs into turns her and the camera, so she is
//       steered left, then right, onto the release box.
//   12.0 as Dunmo (tests/fixtures/cobbrith_dunmo_frog.pads): from his start on the tank's island onto
//       switch 0, whose water lifts the island; from there he casts at the frog beyond the walkway's last
//       step, strikes when it bites and reels it in: landing it clears the stage, and his cutscene of the
//       stage's end (the frog back) plays before the hub.
//   12.0 as Lirra: the stick held forward runs down the walkway into the changer to act 1.
//   12.1 as Lirra (tests/fixtures/cobbrith_lirra_way.pads): the corridor, the ramp and the turning bridge
//       to the landing, whose changer leads her out of the level: the stage is cleared, and her cutscene
//       of its end plays first.
//   12.2 as Q408 (tests/fixtures/cobbrith_q411_win.pads): the start platform's ride into the hold,
//       forward across the hold's floor onto the contact switch that starts the lift ride, which drops
//       him onto the arena; turned toward the robot, he runs into the reach of its closing fight, whose
//       opening stops the clock. Then round the robot through the circle of rings, stopping to face it,
//       lock on and fire at the pods facing him, until the eighth pod goes, the robot's defeat and the
//       stage clear take the story to the hub.
#include "content/cobbrith.h"
#include "content/yorrel.h"
#include "pngread.h"
#include "programrun.h"
#include "replays.h"
#include "stageharness.h"
#include "stages/cobbrithq411.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kHub = 26;      // where a cleared level's story goes on
constexpr int kHeld = 60;     // frames the next act is still checked for
constexpr int kKipoSteps = 1; // B presses in the select from Torvo
constexpr int kBrudoSteps = 2;
constexpr int kDunmoSteps = 3;
constexpr int kLirraSteps = 4;
constexpr int kQ408Steps = 5;
// Without Lirra's cutscene of level 12's end the hub follows about 45 frames after she reaches act 1's
// changer, with it about 315.
constexpr int kLirraEndScene = 250;
// From the end pad of level 8's descent to the hub: the goal, the results and the rider's clear scene
// (about 1200 frames, Kipo's and Torvo's alike).
constexpr int kDescentEndScene = 600;
// Dunmo's cutscene of level 12's end: he has the frog back.
constexpr char kDunmoFrogScene[] = "ev00DA";

struct StoryAct {
    int entry, characterSteps, character, level, act;
    std::string play;
    int nextLevel, nextAct, frames;
    // Held on past the end, the play runs off the next act's land: one life lost, back in that act.
    bool fallsAfter = false;
    // Where the act's closing fight begins on the way (when `fight` is set), or where the act's end is
    // reached (when `endScene` is set): the player stands within `reach` of the point at its height.
    bool fight = false;
    float at[3] = {};
    float reach = 0.0f;
    // The frames at least that pass from the end's point to the next act: a cutscene plays there first.
    int endScene = 0;
    // The act the end's point lies in, when it is not the act the row starts in.
    int endAct = -1;
    // The cutscene of the stage's end whose file the run loads before the next act, when set.
    const char* scene = nullptr;
};

std::string Repeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += lines;
    return out;
}

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<StoryAct> Cases() {
    std::vector<StoryAct> cases = {
        {17, kQ408Steps, 6, 6, 1, "400 0\n3000 0 0 -128\n", 6, 2, 1400},
        {18, kBrudoSteps, 3, 6, 2, "400 0\n79 0 127 0\n123 0 0 -128\n20 4 0 -128\n", kHub, 0, 2600},
        {21, 0, 0, 7, 2, "500 0\n" + Repeat("30 0 0 -128\n20 4 0 -128\n", 40), kHub, 0, 3000},
        {23, kBrudoSteps, 3, 8, 1, "400 0\n3000 0 0 -128\n", 8, 2, 1700},
        {24, kKipoSteps, 2, 8, 2, "4043 0 0 -128\n56 0 -127 0\n279 0 0 -128\n73 0 -127 0\n4000 0 0 -128\n",
         kHub, 0, 9000},
        {26, kBrudoSteps, 3, 9, 0, "400 0\n187 0 127 0\n600 0 0 -128\n", kHub, 0, 2450},
        {27, kKipoSteps, 2, 9, 1, "400 0\n130 0 80 -99\n12 4 80 -99\n600 0 0 -128\n", 9, 0, 1300},
        {30, kLirraSteps, 5, 10, 0, "400 0\n3000 0 0 -128\n", 10, 1, 1250},
        {20, kBrudoSteps, 3, 7, 1, "400 0\n3000 0 0 -128\n", kHub, 0, 2400},
        {25, kDunmoSteps, 7, 8, 3, "400 0\n3000 0 0 -128\n", kHub, 0, 2150},
        {31, kLirraSteps, 5, 10, 1, "400 0\n", 10, 2, 1250},
        {32, kQ408Steps, 6, 10, 2, "400 0\n3000 0 0 -128\n", kHub, 0, 2390},
        {32, kLirraSteps, 5, 10, 2, "400 0\n320 0 0 -128\n110 0 -20 -127\n95 0 127 -60\n600 0 0 -127\n", kHub,
         0, 2600},
        {16, kKipoSteps, 2, 6, 0, "400 0\n3000 0 0 -128\n", 6, 1, 1050},
        {17, kKipoSteps, 2, 6, 1, "400 0\n3000 0 0 -128\n", 6, 2, 1200},
        {18, 0, 0, 6, 2, "400 0\n79 0 127 0\n124 0 19 -128\n20 4 0 -128\n300 0\n", kHub, 0, 2230},
        {18, kKipoSteps, 2, 6, 2, "400 0\n79 0 127 0\n135 0 0 -128\n20 4 0 -128\n300 0\n", kHub, 0, 2250},
        {26, 0, 0, 9, 0, "400 0\n190 0 127 -100\n300 0 0 -128\n", kHub, 0, 2180},
        {26, kKipoSteps, 2, 9, 0, "400 0\n180 0 127 -100\n300 0 0 -128\n", kHub, 0, 2190},
        {27, 0, 0, 9, 1, "400 0\n130 0 80 -99\n12 4 80 -99\n600 0 0 -128\n", 9, 0, 1300},
        {33, kLirraSteps, 5, 12, 0, "400 0\n3000 0 0 -128\n", 12, 1, 1150},
        {30, 0, 0, 10, 0, "400 0\n60 0 127 0\n40 0 127 -90\n300 0\n", 10, 1, 1050},
    };
    StoryAct way{34, kLirraSteps, 5, 12, 1, Fixture("cobbrith_lirra_way.pads"), kHub, 0, 3660};
    way.at[0] = kCobbrithAct1WayEnd.x;
    way.at[1] = kCobbrithAct1WayEnd.y;
    way.at[2] = kCobbrithAct1WayEnd.z;
    way.reach = 50.0f;
    way.endScene = kLirraEndScene;
    cases.push_back(way);
    // Into the stand's back, then on down the slope once the board run's script hands the board over.
    const std::string descent =
        "400 0\n350 0 0 -128\n71 0 -20 -127\n50 0 -60 -110\n3853 0 0 -128\n56 0 -127 0\n"
        "279 0 0 -128\n73 0 -127 0\n4000 0 0 -128\n";
    StoryAct board{23, kKipoSteps, 2, 8, 1, descent, kHub, 0, 9550};
    board.at[0] = kYorrelEndPad.x;
    board.at[1] = kYorrelEndPad.y;
    board.at[2] = kYorrelEndPad.z;
    board.reach = 200.0f;
    board.endScene = kDescentEndScene;
    board.endAct = 2;
    cases.push_back(board);
    // From the field on through the cave to the platform, round to the stand, and down the descent.
    const std::string trial = "400 0\n830 0 0 -128\n60 0 -127 0\n3928 0 0 -128\n56 0 -127 0\n279 0 0 -128\n"
                              "73 0 -127 0\n4000 0 0 -128\n";
    StoryAct field{22, 0, 0, 8, 0, trial, kHub, 0, 9900};
    field.at[0] = kYorrelEndPad.x;
    field.at[1] = kYorrelEndPad.y;
    field.at[2] = kYorrelEndPad.z;
    field.reach = 200.0f;
    field.endScene = kDescentEndScene;
    field.endAct = 2;
    cases.push_back(field);
    StoryAct frog{33, kDunmoSteps, 7, 12, 0, Fixture("cobbrith_dunmo_frog.pads"), kHub, 0, 3960};
    frog.scene = kDunmoFrogScene;
    cases.push_back(frog);
    StoryAct cargo{35, kQ408Steps, 6, 12, 2, Fixture("cobbrith_q411_win.pads"), kHub, 0, 6650};
    cargo.fight = true;
    cargo.at[0] = kQ411ArenaCentre.x;
    cargo.at[1] = kCobbrithArena.y;
    cargo.at[2] = kQ411ArenaCentre.z;
    cargo.reach = 200.0f;
    cases.push_back(cargo);
    return cases;
}

class StoryActs : public ProgramRun {};

TEST_F(StoryActs, EachActsStoryCharacterPlaysItToItsEnd) {
    for (const StoryAct& c : Cases()) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " character " << c.character);
        const std::string pads = "80 0\n" + Repeat("1 20\n10 0\n", c.entry) +
                                 Repeat("1 2\n10 0\n", c.characterSteps) + "1 8\n" + c.play;
        const Replay replay{"act" + std::to_string(c.level) + "." + std::to_string(c.act) + "-" +
                                ReplayCharacter(c.character),
                            "select", pads, c.frames};
        if (ListReplay(replay)) continue;
        Write("pads.txt", pads);
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      c.frames),
                  0)
            << Read("err.txt");
        ExpectReplay(replay, dir_ + "/trace.txt");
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
        EXPECT_EQ(frames[first].character, c.character);
        auto ended = [&](const TraceFrame& f) {
            return f.level == c.nextLevel && f.act == c.nextAct && f.player;
        };
        size_t next = first;
        while (next < frames.size() && !ended(frames[next]))
            ++next;
        ASSERT_LT(next, frames.size()) << "the act never ended: " << frames.back().text;
        for (size_t i = first; i <= next; ++i)
            ASSERT_EQ(frames[i].lives, frames[first].lives) << "a life lost: " << frames[i].text;
        // The next act holds: one act change, not two.
        ASSERT_LT(next + kHeld, frames.size());
        EXPECT_EQ(frames[next + kHeld].level, c.nextLevel) << frames[next + kHeld].text;
        EXPECT_EQ(frames[next + kHeld].act, c.nextAct) << frames[next + kHeld].text;
        auto inReach = [&](const TraceFrame& f) {
            return f.level == c.level && f.act == (c.endAct >= 0 ? c.endAct : c.act) && f.player &&
                   std::fabs(f.pos[1] - c.at[1]) < 1.0f &&
                   std::hypot(f.pos[0] - c.at[0], f.pos[2] - c.at[2]) < c.reach;
        };
        if (c.endScene > 0) {
            size_t end = first;
            while (end < next && !inReach(frames[end]))
                ++end;
            ASSERT_LT(end, next) << "the act's end was not reached";
            EXPECT_GE(next - end, size_t(c.endScene)) << "no cutscene before the clear";
        }
        if (c.scene != nullptr) {
            EXPECT_NE(Read("err.txt").find(c.scene), std::string::npos) << "no cutscene";
        }
        if (c.fight) {
            size_t opening = first;
            while (opening < next && !inReach(frames[opening]))
                ++opening;
            ASSERT_LT(opening + 150, next) << "the fight never began";
            // The fight's opening stops the clock while the camera circles the robot.
            EXPECT_TRUE(frames[opening + 30].minutes == frames[opening + 150].minutes &&
                        frames[opening + 30].seconds == frames[opening + 150].seconds)
                << "the clock runs on: " << frames[opening + 150].text;
        }
        if (!c.fallsAfter) continue;
        size_t lost = next;
        while (lost < frames.size() && frames[lost].lives == frames[next].lives)
            ++lost;
        ASSERT_LT(lost, frames.size()) << "no life lost: " << frames.back().text;
        EXPECT_EQ(frames[lost].lives, frames[next].lives - 1);
        EXPECT_EQ(frames[lost].level, c.nextLevel);
        EXPECT_EQ(frames[lost].act, c.nextAct);
    }
}

// The starts of level 7 act 0 and level 10 act 0 as character 0, in a picture soon after the title card:
// the player's white figure about the centre, lit ground over the lowest quarter, and along the top no
// black void but the courtyard's jungle and the hall's walls in the fog.
TEST_F(StoryActs, TheStartsOfLevels7And10ShowGroundBackdropAndPlayer) {
    struct Shot {
        int entry, frames;
    };
    for (const Shot& c : {Shot{19, 560}, Shot{30, 680}}) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        const std::string shot = dir_ + "/start" + std::to_string(c.entry) + ".png";
        Write("pads.txt", "80 0\n" + Repeat("1 20\n10 0\n", c.entry) + "1 8\n400 0\n");
        ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                          "/pads.txt' BRAKMOOR_SCREENSHOT='" + shot + "'",
                      c.frames),
                  0)
            << Read("err.txt");
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
        if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
        ASSERT_EQ(w, 640u);
        ASSERT_EQ(h, 480u);
        int white = 0, litGround = 0, groundCount = 0, topCount = 0;
        long topSum = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = w / 5; x < w * 4 / 5; ++x) {
                const uint32_t p = px[size_t(y) * w + x];
                const int sum = int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF);
                const bool centre = x > w * 2 / 5 && x < w * 3 / 5 && y > h / 5 && y < h * 7 / 10;
                if (centre && (p >> 16 & 0xFF) >= 200 && (p >> 8 & 0xFF) >= 200 && (p & 0xFF) >= 200) ++white;
                if (y >= h * 3 / 4) {
                    ++groundCount;
                    if (sum >= 60) ++litGround;
                }
                if (y < h / 40) {
                    ++topCount;
                    topSum += sum;
                }
            }
        EXPECT_GT(white, 200) << "the player";
        EXPECT_GT(litGround, groundCount * 3 / 5) << "the ground";
        EXPECT_GT(topSum / topCount, 90) << "the top of the picture is black";
    }
}

// The same story script twice gives the same trace, frame for frame (Lirra's entry scene and her run into
// level 10's changer).
TEST_F(StoryActs, TwoRunsOfAStoryScriptGiveTheSameTrace) {
    const std::vector<StoryAct> cases = Cases();
    const auto row = std::find_if(cases.begin(), cases.end(),
                                  [](const StoryAct& a) { return a.level == 10 && a.act == 0; });
    ASSERT_NE(row, cases.end()) << "a row for level 10 act 0";
    const StoryAct& c = *row;
    Write("pads.txt", "80 0\n" + Repeat("1 20\n10 0\n", c.entry) + Repeat("1 2\n10 0\n", c.characterSteps) +
                          "1 8\n" + c.play);
    std::string traces[2];
    for (std::string& t : traces) {
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      c.frames),
                  0)
            << Read("err.txt");
        t = Read("trace.txt");
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}

} // namespace
