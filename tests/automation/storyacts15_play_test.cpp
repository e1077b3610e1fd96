// Acts of levels 1 to 5 played to their end in whole-program runs from the debug stage select, each as a
// character whose story plays it, by a pad script: the act's change or goal takes the play on to the next
// act or out of the level, with no life lost on the way, and the next act holds. A script plays the same
// game twice, and on an OpenGL device as on the null device.
//   1.0 as Torvo: the stick held forward runs the beach into the change point and on along act 1's beach,
//       whose camera comes round behind him, to the goal figure; the clear and the hub.
//   1.0 as Kipo: the stick held forward runs into the change point, and act 1 ends his visit at once.
//   1.0 as Q408: the stick held forward runs the beach into the change point to act 1.
//   1.1 as Kipo: act 1 ends his visit on its first frame.
//   1.1 as Q408: the stick held forward walks the beach to the goal figure.
//   1.2 as Torvo: the stick held forward runs the beach onto the frog in its barrier.
//   1.2 as Dunmo: the stick held forward runs the beach to the frog; nothing rams him in the scene after.
//   2.0 as Q408: steered (tests/fixtures/thimbray_duel_q408.pads) into the arena, where he beats Q-409
//       with five lock-on hits and no life lost; the defeat and the results end the visit.
//   2.0 as Torvo: the stick held forward runs into the whirlwind, which carries him into act 1, up the
//       wind stream into act 2 and along its course onto the gem; the clear and the hub.
//   2.2 as Kipo: the stick held forward wins the race to the goal gem.
//   3.1 as Torvo: steered (tests/fixtures/pompell_release_torvo.pads) down the entry ramp to the release
//       box on the plaza, where high jumps beside it land on its button.
//   3.1 as Dunmo: steered (tests/fixtures/pompell_frog_dunmo.pads) to the pond's edge, where he fishes
//       out the frog: the stage clear and the results end the visit.
//   3.1 as Lirra: the stick held forward runs from her start to the mirror hall's door, into act 2.
//   3.2 as Lirra: steered through the mirror hall (tests/fixtures/pompell_hall_exit_lirra.pads) to its
//       exit, which takes her back into the park, act 1.
//   4.0 as Kipo: the stick held forward wins the race down the road.
//   4.0 and 4.1 as Torvo: steered down the road (the act-0 lines of
//       tests/fixtures/rastovin_road_and_tower.pads) into act 1, where the stick held forward with a hop
//       now and then (course_forward_hops.pads) runs off the roof, down the tower's face and along the
//       street's side wall into act 2.
//   4.2 as Torvo: the stick held forward down the street, and a long jump onto the release box's button
//       (tests/fixtures/rastovin_release_torvo.pads); the results and the hub.
//   4.2 as Brudo: steered (tests/fixtures/rastovin_hunt_brudo.pads) to the gas tank that hides the run's
//       first piece, punched until it blows up, then to the two pieces on his square.
//   5.0 as Torvo: steered (tests/fixtures/kaldreth_change_torvo.pads) up the ramps, onto the crater pieces
//       that throw him to the landing pad, and down to the change point into act 1.
//   5.1 as Kipo: the act ends his visit on its first frame.
//   5.1 as Torvo: steered (tests/fixtures/kaldreth_release_torvo.pads) down the course to the release
//       box, where one jump lands on its button; START skips the scene after the results.
//   5.1 as Q408: steered (tests/fixtures/kaldreth_duel_q408.pads) down the ramp to the arena, where he
//       beats Q-410 with five lock-on hits and no life lost; the defeat and the results end the visit.
//   5.2 as Brudo: steered (tests/fixtures/kaldreth_hunt_brudo.pads) to the hunt's three pieces of the
//       run, on the near ledge, over the walkway on the far ledge and in a glide to his extra ground.
#include "programrun.h"
#include "replays.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kStoryacts15PlayHub = 26;      // where a finished visit's story goes on
constexpr int kStoryacts15PlayHeld = 60;     // frames the next act is still checked for
constexpr int kStoryacts15PlayKipoSteps = 1; // B presses in the select from Torvo
constexpr int kStoryacts15PlayBrudoSteps = 2;
constexpr int kStoryacts15PlayDunmoSteps = 3;
constexpr int kStoryacts15PlayLirraSteps = 4;
constexpr int kStoryacts15PlayQ408Steps = 5;

struct Storyacts15PlayStoryAct {
    int entry, characterSteps, character, level, act;
    std::string play;
    int nextLevel, nextAct, frames;
};

const std::string kStoryacts15PlayForward = "3000 0 0 -128\n";

std::string Storyacts15PlayRepeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += lines;
    return out;
}

// A steered script from tests/fixtures, played from the select's decide on.
std::string Storyacts15PlayFixture(const std::string& name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a steered script from tests/fixtures before its comment line `until`.
std::string Storyacts15PlayFixtureUntil(const std::string& name, const std::string& until) {
    const std::string text = Storyacts15PlayFixture(name);
    const size_t end = text.find("\n" + until);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::vector<Storyacts15PlayStoryAct> Storyacts15PlayCases() {
    return {
        {1, 0, 0, 1, 0, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 2030},
        {1, kStoryacts15PlayKipoSteps, 2, 1, 0, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 760},
        {1, kStoryacts15PlayQ408Steps, 6, 1, 0, kStoryacts15PlayForward, 1, 1, 820},
        {2, kStoryacts15PlayKipoSteps, 2, 1, 1, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 460},
        {2, kStoryacts15PlayQ408Steps, 6, 1, 1, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 2020},
        {3, 0, 0, 1, 2, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 1880},
        {3, kStoryacts15PlayDunmoSteps, 7, 1, 2, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 3000},
        {4, 0, 0, 2, 0, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 2970},
        {4, kStoryacts15PlayQ408Steps, 6, 2, 0, Storyacts15PlayFixture("thimbray_duel_q408.pads"),
         kStoryacts15PlayHub, 0, 3400},
        {6, kStoryacts15PlayKipoSteps, 2, 2, 2, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 2010},
        {8, 0, 0, 3, 1, Storyacts15PlayFixture("pompell_release_torvo.pads"), kStoryacts15PlayHub, 0, 1850},
        {8, kStoryacts15PlayDunmoSteps, 7, 3, 1, Storyacts15PlayFixture("pompell_frog_dunmo.pads"),
         kStoryacts15PlayHub, 0, 3260},
        {8, kStoryacts15PlayLirraSteps, 5, 3, 1, kStoryacts15PlayForward, 3, 2, 660},
        {9, kStoryacts15PlayLirraSteps, 5, 3, 2, Storyacts15PlayFixture("pompell_hall_exit_lirra.pads"), 3, 1,
         1620},
        {10, kStoryacts15PlayKipoSteps, 2, 4, 0, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 1860},
        {10, 0, 0, 4, 0,
         Storyacts15PlayFixtureUntil("rastovin_road_and_tower.pads", "# Act 1") +
             Storyacts15PlayFixture("course_forward_hops.pads"),
         4, 2, 3960},
        {12, 0, 0, 4, 2, Storyacts15PlayFixture("rastovin_release_torvo.pads"), kStoryacts15PlayHub, 0, 1870},
        {12, kStoryacts15PlayBrudoSteps, 3, 4, 2, Storyacts15PlayFixture("rastovin_hunt_brudo.pads"),
         kStoryacts15PlayHub, 0, 2140},
        {13, 0, 0, 5, 0, Storyacts15PlayFixture("kaldreth_change_torvo.pads"), 5, 1, 4080},
        {14, kStoryacts15PlayKipoSteps, 2, 5, 1, kStoryacts15PlayForward, kStoryacts15PlayHub, 0, 1740},
        {14, 0, 0, 5, 1, Storyacts15PlayFixture("kaldreth_release_torvo.pads"), kStoryacts15PlayHub, 0, 2100},
        {14, kStoryacts15PlayQ408Steps, 6, 5, 1, Storyacts15PlayFixture("kaldreth_duel_q408.pads"),
         kStoryacts15PlayHub, 0, 4380},
        {15, kStoryacts15PlayBrudoSteps, 3, 5, 2, Storyacts15PlayFixture("kaldreth_hunt_brudo.pads"),
         kStoryacts15PlayHub, 0, 2320},
    };
}

// The table's row of a character on an act.
Storyacts15PlayStoryAct Storyacts15PlayFind(int character, int level, int act) {
    for (const Storyacts15PlayStoryAct& c : Storyacts15PlayCases())
        if (c.character == character && c.level == level && c.act == act) return c;
    ADD_FAILURE() << "no row of character " << character << " on " << level << "." << act;
    return {};
}

std::string Storyacts15PlayPads(const Storyacts15PlayStoryAct& c) {
    return "80 0\n" + Storyacts15PlayRepeat("1 20\n10 0\n", c.entry) +
           Storyacts15PlayRepeat("1 2\n10 0\n", c.characterSteps) + "1 8\n" + c.play;
}

// The act's golden replay: its script from the select's first frame.
Replay Storyacts15PlayActReplay(const Storyacts15PlayStoryAct& c) {
    return {"act" + std::to_string(c.level) + "." + std::to_string(c.act) + "-" +
                ReplayCharacter(c.character),
            "select", Storyacts15PlayPads(c), c.frames};
}

class StoryActs15 : public ProgramRun {
  protected:
    std::vector<TraceFrame> Play(const Storyacts15PlayStoryAct& c, const std::string& device = "") {
        Write("pads.txt", Storyacts15PlayPads(c));
        EXPECT_EQ(Run(device + "BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                          "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                      c.frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
        }
        return frames;
    }
};

TEST_F(StoryActs15, EachActsStoryCharacterPlaysItToItsEnd) {
    for (const Storyacts15PlayStoryAct& c : Storyacts15PlayCases()) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " character " << c.character);
        ASSERT_FALSE(c.play.empty());
        const Replay replay = Storyacts15PlayActReplay(c);
        if (ListReplay(replay)) continue;
        const std::vector<TraceFrame> frames = Play(c);
        ExpectReplay(replay, dir_ + "/trace.txt");
        size_t first = 0;
        while (first < frames.size() && !(frames[first].level == c.level && frames[first].player))
            ++first;
        ASSERT_LT(first, frames.size()) << "the level never began";
        ASSERT_EQ(frames[first].act, c.act);
        EXPECT_EQ(frames[first].character, c.character);
        size_t next = first;
        while (next < frames.size() &&
               !(frames[next].level == c.nextLevel && frames[next].act == c.nextAct && frames[next].player))
            ++next;
        ASSERT_LT(next, frames.size()) << "the act never ended: " << frames.back().text;
        for (size_t i = first; i <= next; ++i)
            ASSERT_EQ(frames[i].lives, frames[first].lives) << "a life lost: " << frames[i].text;
        // The next act holds: one act change, not two.
        ASSERT_LT(next + kStoryacts15PlayHeld, frames.size()) << frames[next].text;
        EXPECT_EQ(frames[next + kStoryacts15PlayHeld].level, c.nextLevel)
            << frames[next + kStoryacts15PlayHeld].text;
        EXPECT_EQ(frames[next + kStoryacts15PlayHeld].act, c.nextAct)
            << frames[next + kStoryacts15PlayHeld].text;
    }
}

// The stick held forward from an act's start, as each act's character: no life is lost, and the run goes
// on through the act's end where the way leads there, or ends on the land.
//   2.1 as Torvo: up the wind stream into act 2, whose camera comes round behind him, along its course
//       and along the funnel at its end onto the gem; the clear and the hub.
//   2.0 as Q408: past the rival robot to the fence round the duel's arena.
//   2.2 as Q408: to the fence round his pad.
//   3.0 as Torvo: down the track between its rails, which narrow onto the ride's end, into act 1.
//   3.1 as Torvo: into the entry ramp's rail, down along it onto the plaza and into its far end's rail.
//   3.2 as Lirra: into the hall's back corner, whose walls hold her.
TEST_F(StoryActs15, HoldingForwardFromAnActsStartLosesNoLife) {
    struct Held {
        int entry, characterSteps, character, level, act, frames, nextLevel, nextAct; // next -1: stays
    };
    const Held cases[] = {
        {5, 0, 0, 2, 1, 2500, kStoryacts15PlayHub, 0},
        {4, kStoryacts15PlayQ408Steps, 6, 2, 0, 2000, -1, 0},
        {6, kStoryacts15PlayQ408Steps, 6, 2, 2, 1500, -1, 0},
        {7, 0, 0, 3, 0, 1150, 3, 1},
        {8, 0, 0, 3, 1, 2500, -1, 0},
        {9, kStoryacts15PlayLirraSteps, 5, 3, 2, 2200, -1, 0},
    };
    for (const Held& h : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << h.entry << " character " << h.character);
        const Storyacts15PlayStoryAct c{
            h.entry, h.characterSteps, h.character, h.level, h.act, kStoryacts15PlayForward, 0, 0, h.frames};
        const std::vector<TraceFrame> frames = Play(c);
        size_t first = 0;
        while (first < frames.size() && !(frames[first].level == h.level && frames[first].player))
            ++first;
        ASSERT_LT(first, frames.size()) << "the level never began";
        ASSERT_EQ(frames[first].act, h.act);
        EXPECT_EQ(frames[first].character, h.character);
        for (size_t i = first; i < frames.size(); ++i)
            ASSERT_EQ(frames[i].lives, frames[first].lives) << "a life lost: " << frames[i].text;
        bool reached = false;
        for (size_t i = first; i < frames.size() && !reached; ++i)
            reached = frames[i].level == h.nextLevel && frames[i].act == h.nextAct && frames[i].player;
        if (h.nextLevel >= 0)
            EXPECT_TRUE(reached) << "the act never ended: " << frames.back().text;
        else
            EXPECT_EQ(frames.back().act, h.act) << frames.back().text;
    }
}

// The same story script twice gives the same trace, frame for frame (Torvo's run onto level 1's frog).
TEST_F(StoryActs15, TwoRunsOfAStoryScriptGiveTheSameTrace) {
    const Storyacts15PlayStoryAct c = Storyacts15PlayFind(0, 1, 2);
    std::string traces[2];
    for (std::string& t : traces) {
        Play(c);
        t = Read("trace.txt");
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}

// A script plays the same game on an OpenGL device as on the null device (Kipo's visit to level 1 act 1,
// the shortest of the table: an OpenGL run of it lasts half a minute on the software renderer).
TEST_F(StoryActs15, AScriptPlaysTheSameOnOffscreenGLAsOnTheNullDevice) {
    const Storyacts15PlayStoryAct c = Storyacts15PlayFind(2, 1, 1);
    Play(c);
    const std::string null = Read("trace.txt");
    Play(c, "SDL_VIDEODRIVER=offscreen ");
    if (Read("err.txt").find("no OpenGL context") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context on this machine";
    EXPECT_FALSE(null.empty());
    EXPECT_EQ(Read("trace.txt"), null);
}

} // namespace
