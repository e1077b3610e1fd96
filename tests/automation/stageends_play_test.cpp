// Act ends of levels 4, 5 and 7 to 10 in whole-program runs from the debug stage select as character 0
// (Torvo, the story character of levels 7, 8 and 10 from their act 0) or as an act's story character, the
// stick held forward from the act's start: each act's change or goal takes the play on to the next act,
// or (at a level's goal) out of the level, with no life lost on the way, and the next act holds; where the
// way ends first, the run ends on the land.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kStageendsPlayHub = 26;     // where a cleared level's story goes on
constexpr size_t kStageendsPlayHeld = 60; // frames the next act is still checked for

struct EndCase {
    int entry, level, act, nextLevel, nextAct, frames;
};
const EndCase kEnds[] = {
    {19, 7, 0, 7, 1, 1100},
    {20, 7, 1, 7, 2, 1100},
    {22, 8, 0, 8, 1, 1100},
    {25, 8, 3, kStageendsPlayHub, 0, 2300},
    {26, 9, 0, 9, 2, 1200},
    {31, 10, 1, 10, 2, 1400},
    {32, 10, 2, kStageendsPlayHub, 0, 2600},
};

class StageEnds : public ProgramRun {};

TEST_F(StageEnds, HoldingForwardReachesTheActsEnd) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n400 0\n3000 0 0 -128\n");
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
        EXPECT_EQ(frames[first].character, 0);
        size_t next = first;
        while (next < frames.size() &&
               !(frames[next].level == c.nextLevel && frames[next].act == c.nextAct && frames[next].player))
            ++next;
        ASSERT_LT(next, frames.size()) << "the act never ended: " << frames.back().text;
        EXPECT_EQ(frames[next].lives, frames[first].lives);
        // The next act holds a second later: one act change, not two.
        ASSERT_LT(next + kStageendsPlayHeld, frames.size());
        EXPECT_EQ(frames[next + kStageendsPlayHeld].level, c.nextLevel)
            << frames[next + kStageendsPlayHeld].text;
        EXPECT_EQ(frames[next + kStageendsPlayHeld].act, c.nextAct) << frames[next + kStageendsPlayHeld].text;
    }
}

// Held forward from 7.0, 10.1 and 4.1, the run goes on through each act change inside the level: the
// camera of the act it enters comes round behind the player, who starts there facing the way on, so the
// stick runs him along that act's way (7.1 into 7.2 and into the goal's sphere at the terrace's end, 56
// across, which ends the stage; 10.2's hall to its
// release box and the hub), not off the land the way the last act's camera looked; from 8.0 through the
// cave, whose corridor leads a slanting runner into its exit, into 8.2; from 4.1's roof, whose camera
// starts behind the player too, off its edge into the building run down the tower and into act 2.
TEST_F(StageEnds, HoldingForwardRunsOnThroughTheActChanges) {
    struct Through {
        int entry, level, lastAct, frames;
        float goal[2]; // where the run passes in the last act (x, z)
        float reach;   // how near it comes
        int nextLevel; // where the play goes on after it, or -1
    };
    constexpr float kReach = 50.0f, kTeshvanGoalSphere = 56.0f;
    const Through cases[] = {
        {19, 7, 2, 1060, {88.0f, 88.0f}, kTeshvanGoalSphere, -1},
        {31, 10, 2, 2900, {852.0f, -741.0f}, kReach, kStageendsPlayHub},
        {22, 8, 2, 1600, {481.0f, -202.0f}, kReach, -1}, // the cave's exit, at the corridor's far end
        {11, 4, 2, 2700, {72.0f, 192.0f}, kReach, -1},   // off 4.1's roof, down the tower, into act 2
    };
    for (const Through& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n400 0\n3000 0 0 -128\n");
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
        size_t at = first;
        while (at < frames.size() &&
               !(frames[at].level == c.level && frames[at].act == c.lastAct && frames[at].player &&
                 std::hypot(frames[at].pos[0] - c.goal[0], frames[at].pos[2] - c.goal[1]) < c.reach))
            ++at;
        ASSERT_LT(at, frames.size()) << "the run never came by: " << frames.back().text;
        size_t end = at;
        if (c.nextLevel >= 0) {
            while (end < frames.size() && !(frames[end].level == c.nextLevel && frames[end].player))
                ++end;
            ASSERT_LT(end, frames.size()) << "the level never ended: " << frames.back().text;
        }
        for (size_t i = first; i <= end; ++i)
            ASSERT_EQ(frames[i].lives, frames[first].lives) << "a life lost: " << frames[i].text;
    }
}

// Held forward from an act's start, past its way's end, the run ends on the land: no life is lost and the
// player never drops below the start (7.2: the terrace's parapet past the release box; 10.0: the rail at
// the start floor's end, which holds him in its corner while the stick is held and when it is let go; 9.1:
// the parapet round the lower area, along which he slides off the start floor's side toward the pool, and
// as Brudo the rail along the pool's edge, which keeps him out of the water he could not climb out of; 12.1:
// the parapet in the hold's corner; 4.0, 4.2, 5.0, 5.1 and 5.2: the fences along the road, round character
// 3's square, round act 0's and act 1's start pads and round act 2's floor under the gap; 6.2 as Torvo and
// as Q408: the fences in the hull floor's far corner, short of its open end over the sky).
constexpr float kBelow = 30.0f;

TEST_F(StageEnds, HoldingForwardFromAnActsStartEndsOnTheLand) {
    struct Held {
        int entry, characterSteps, level, act, frames, held;
        float below = kBelow; // how far under the start the land the run ends on may lie
    };
    constexpr int kBrudoSteps = 2, kQ408Steps = 5; // B presses in the select from character 0
    const Held cases[] = {
        {21, 0, 7, 2, 1200, 3000},
        // Over the belt and through the double gate into the rail's corner by frame 1600; let go at 2311.
        {30, 0, 10, 0, 2500, 1500},
        {27, 0, 9, 1, 1700, 3000},
        {27, kBrudoSteps, 9, 1, 1700, 3000},
        {34, 0, 12, 1, 1700, 3000},
        {18, 0, 6, 2, 1700, 3000},
        {18, kQ408Steps, 6, 2, 1700, 3000},
        {10, 0, 4, 0, 1300, 3000}, // back onto the ground behind the start square, into the fence's corner
        {12, kBrudoSteps, 4, 2, 1300, 3000}, // across his square into its fence's corner
        {13, 0, 5, 0, 1300, 3000},           // to the start pad's west fence, clear of the hover drones
        {14, kQ408Steps, 5, 1, 1300, 3000},  // across the start pad into its fence's corner
        // along the near ledge's fence, off its end into the gap and onto the floor below it, into the
        // corner of that floor's fence
        {15, kBrudoSteps, 5, 2, 1700, 3000, 1100.0f},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        std::string pads = "80 0\n";
        for (int i = 0; i < c.entry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < c.characterSteps; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n400 0\n" + std::to_string(c.held) + " 0 0 -128\n");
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
        for (size_t i = first; i < frames.size(); ++i) {
            ASSERT_EQ(frames[i].lives, frames[first].lives) << "a life lost: " << frames[i].text;
            ASSERT_GT(frames[i].pos[1], frames[first].pos[1] - c.below) << "fell: " << frames[i].text;
        }
    }
}

// Level 10's act 1 starts in the lift's car: the stick held forward from the first frame keeps the rider
// in the cage until it has gone down into act 2, with no life lost on the way. Dunmo, held on in act 2,
// runs past the guards short of the release box and along the hall's far wall into the up arm's reach:
// the rings on the way out of the car take those hits, and he ends on the hall's floor with no life lost
// (the car is still going down at the first row's end).
TEST_F(StageEnds, HoldingForwardAtOnceRidesTheLiftDownIntoTheNextAct) {
    constexpr int kEntry = 31, kLevel = 10, kNextAct = 2;
    constexpr float kHallFloor = -2.0f;
    struct Rider {
        int characterSteps, frames;
    };
    constexpr int kDunmoSteps = 3; // B presses in the select from character 0
    const Rider riders[] = {{0, 1250}, {kDunmoSteps, 2200}};
    for (const Rider& r : riders) {
        SCOPED_TRACE(testing::Message() << "character steps " << r.characterSteps);
        std::string pads = "80 0\n";
        for (int i = 0; i < kEntry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < r.characterSteps; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n3000 0 0 -128\n");
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      r.frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f) && f.level == kLevel && f.player) frames.push_back(f);
        }
        ASSERT_FALSE(frames.empty()) << "the level never began";
        for (const TraceFrame& f : frames)
            ASSERT_EQ(f.lives, frames.front().lives) << "a life lost: " << f.text;
        EXPECT_EQ(frames.back().act, kNextAct) << frames.back().text;
        EXPECT_GT(frames.back().pos[1], kHallFloor - 1.0f) << "under the hall: " << frames.back().text;
    }
}

} // namespace

// The same pads twice give the same trace, frame for frame (level 8's act 0 into act 1).
TEST_F(StageEnds, TwoRunsWithTheSamePadsGiveTheSameTrace) {
    std::string pads = "80 0\n";
    for (int i = 0; i < 22; ++i)
        pads += "1 20\n10 0\n";
    Write("pads.txt", pads + "1 8\n400 0\n3000 0 0 -128\n");
    std::string traces[2];
    for (std::string& t : traces) {
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      1100),
                  0)
            << Read("err.txt");
        t = Read("trace.txt");
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_EQ(traces[0], traces[1]);
}
