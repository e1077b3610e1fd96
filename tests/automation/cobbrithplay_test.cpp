// Level 12 played from the debug stage select as character 0: entry 35 (act 2), with no input, starts on
// the start platform, which takes the controls, rumbles, rises and drives off; about 440 frames into play
// player 0 arrives in the cargo hold high above (y 10006) and stands on the hold's floor. Entry 34 (act 1):
// a second's run straight ahead brings player 0 onto the turntable, which then carries him round its
// centre with the stick released. Entry 33 (act 0): a steered pad script (tests/fixtures) runs down the
// walkway over switch 0 on its last step and on onto the tank's floating island, which then rises with the
// water and carries player 0 up with it. Entry 34 again: a steered script runs along the corridor through
// the contact switch for switch 6 onto the turning bridge's deck, which carries player 0 through its
// quarter turn about the pivot without input. Held forward from entry 35's first frame, player 0 stays on
// the start platform through its ride, walks across the hold onto the lift ride's switch and drops from
// the ride's end onto the arena, where he stays, no life lost. Held forward as character 7 from entry 33,
// off the island and across the tank's floor, the tank's wall stops him.
#include "content/cobbrith.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithbridge.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CobbrithPlay : public ProgramRun {
  protected:
    // `play` is pad script text that follows the entry's choice; `turns` steps along the character list.
    std::vector<TraceFrame> PlayEntry(int entry, int frames, const std::string& play = {}, int turns = 0) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < turns; ++i)
            pads += "1 2\n10 0\n";
        pads += "1 8\n" + play;
        Write("pads.txt", pads);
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

TEST_F(CobbrithPlay, Entry35RidesTheStartPlatformIntoTheHold) {
    const std::vector<TraceFrame> frames = PlayEntry(35, 1100);
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].act, 2);
    EXPECT_EQ(frames[first].character, 0);
    EXPECT_NEAR(frames[first].pos[0], kCobbrithStartAct2.x, 1.0f) << frames[first].text;
    // The platform carries player 0 off along -x before the hold.
    size_t arrival = first;
    float lowestX = frames[first].pos[0];
    while (arrival < frames.size() && frames[arrival].pos[1] < 10000.0f) {
        lowestX = std::fmin(lowestX, frames[arrival].pos[0]);
        ++arrival;
    }
    ASSERT_LT(arrival, frames.size()) << "never reached the hold: " << frames.back().text;
    EXPECT_LT(lowestX, -1000.0f);
    const TraceFrame& at = frames[arrival];
    EXPECT_NEAR(static_cast<float>(arrival - first), 440.0f, 15.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[0], -48.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[1], 10006.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[2], -188.0f) << at.text;
    // It lands on the hold's floor and stays there.
    ASSERT_LT(arrival + 100, frames.size());
    EXPECT_NEAR(frames[arrival + 100].pos[1], kCargoHoldPoint.y, 1.0f) << frames[arrival + 100].text;
}

TEST_F(CobbrithPlay, Entry34TheTurntableTurnsPlayerZeroAboutItsCentreWithoutInput) {
    // Wait out the title card, then the stick straight up for 60 frames (along the start's view) and
    // nothing more.
    const std::vector<TraceFrame> frames = PlayEntry(34, 1000, "110 0\n60 0 0 -127\n");
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].act, 1);
    EXPECT_EQ(frames[first].character, 0);
    ASSERT_GT(frames.size(), 900u);
    // From frame 700 on player 0 stands on the deck and keeps his distance from the centre while his
    // bearing about it turns one way.
    const float cx = kCobbrithTurntableAct1.x, cz = kCobbrithTurntableAct1.z;
    auto radius = [&](const TraceFrame& f) { return std::hypot(f.pos[0] - cx, f.pos[2] - cz); };
    auto bearing = [&](const TraceFrame& f) { return std::atan2(f.pos[2] - cz, f.pos[0] - cx); };
    const float r0 = radius(frames[700]);
    EXPECT_GT(r0, 5.0f) << frames[700].text;
    EXPECT_LT(r0, 40.0f) << frames[700].text;
    float turned = 0.0f;
    for (size_t i = 701; i <= 900; ++i) {
        const TraceFrame& f = frames[i];
        EXPECT_NEAR(f.pos[1], kCobbrithTurntableAct1.y + 4.0f, 0.01f) << f.text;
        EXPECT_NEAR(radius(f), r0, 1.0f) << f.text;
        float d = bearing(f) - bearing(frames[i - 1]);
        if (d > 3.14159f) d -= 6.28318f;
        if (d < -3.14159f) d += 6.28318f;
        EXPECT_NE(d, 0.0f) << f.text;
        turned += d;
    }
    // 256 of 65536 a frame: 200 frames are 0.78 of a turn.
    EXPECT_NEAR(std::fabs(turned), 200.0f * 256.0f / 65536.0f * 6.28318f, 0.05f);
}

TEST_F(CobbrithPlay, Entry33RidesTheTanksIslandUpWithTheWaterAfterSwitchZero) {
    std::ifstream in(std::string(TestFixturesDir()) + "/cobbrith_tank_island.pads");
    ASSERT_TRUE(in) << "no route script";
    std::stringstream route;
    route << in.rdbuf();
    const std::vector<TraceFrame> frames = PlayEntry(33, 1650, route.str());
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    // Player 0 leaves the walkway's last step across its far edge onto the island.
    constexpr float kStepHalf = 28.0f; // the last step is 56 across
    const float stepEdge = kCobbrithWalkwayEnd.x + kStepHalf;
    size_t off = first;
    while (off < frames.size() && frames[off].pos[0] < stepEdge)
        ++off;
    ASSERT_LT(off, frames.size()) << "never left the walkway's end: " << frames.back().text;
    // From then on he stays on the island beside the step while the water lifts it; once the dip and
    // tilt of his landing have died away he rises 0.16 a logic frame (now and then a main-loop frame runs
    // two), up to where the water stops.
    constexpr float kRise = 0.16f;
    float climbed = 0.0f;
    int logicFrames = 0;
    for (size_t i = off; i < frames.size(); ++i) {
        const TraceFrame& f = frames[i];
        EXPECT_GT(f.pos[0], stepEdge) << f.text;
        EXPECT_NEAR(f.pos[2], kCobbrithWalkwayEnd.z, kStepHalf) << f.text;
        if (f.pos[1] > -50.0f && f.pos[1] < -15.0f) {
            const float d = f.pos[1] - frames[i - 1].pos[1];
            const float steps = std::round(d / kRise);
            EXPECT_TRUE(steps == 1.0f || steps == 2.0f) << f.text;
            EXPECT_NEAR(d, kRise * steps, 0.02f) << f.text;
            climbed += d;
            logicFrames += static_cast<int>(steps);
        }
    }
    ASSERT_GT(logicFrames, 200) << frames.back().text;
    EXPECT_NEAR(climbed / static_cast<float>(logicFrames), kRise, 0.005f);
    EXPECT_GT(frames.back().pos[1], -12.0f) << frames.back().text;
}

TEST_F(CobbrithPlay, Entry34TheBridgeCarriesPlayerZeroThroughItsQuarterTurnAfterTheContactSwitch) {
    std::ifstream in(std::string(TestFixturesDir()) + "/cobbrith_bridge_turn.pads");
    ASSERT_TRUE(in) << "no route script";
    std::stringstream route;
    route << in.rdbuf();
    const std::vector<TraceFrame> frames = PlayEntry(34, 1600, route.str());
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].act, 1);
    EXPECT_EQ(frames[first].character, 0);
    // Up on the deck's height.
    size_t deck = first;
    while (deck < frames.size() && frames[deck].pos[1] < kBridgePivot.y)
        ++deck;
    ASSERT_LT(deck, frames.size()) << "never reached the deck: " << frames.back().text;
    // The turn: player 0 keeps his distance from the pivot while his bearing about it turns, standing still
    // on the deck (no speed of his own) at the deck's height.
    auto radius = [](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kBridgePivot.x, f.pos[2] - kBridgePivot.z);
    };
    auto bearing = [](const TraceFrame& f) {
        return std::atan2(f.pos[0] - kBridgePivot.x, f.pos[2] - kBridgePivot.z);
    };
    // A logic frame of the turn moves his bearing by 68 units (0.0065); the deck's slides by far less.
    constexpr float kTurning = 0.003f;
    size_t start = deck;
    while (start + 1 < frames.size() &&
           std::fabs(bearing(frames[start + 1]) - bearing(frames[start])) < kTurning)
        ++start;
    ASSERT_LT(start + 250, frames.size()) << "the deck never turned: " << frames.back().text;
    const float r0 = radius(frames[start]);
    EXPECT_GT(r0, 150.0f) << frames[start].text;
    float turned = 0.0f;
    size_t i = start + 1;
    for (; i < frames.size(); ++i) {
        const float d = bearing(frames[i]) - bearing(frames[i - 1]);
        if (std::fabs(d) < kTurning) break;
        const TraceFrame& f = frames[i];
        EXPECT_NEAR(radius(f), r0, 1.0f) << f.text;
        EXPECT_FLOAT_EQ(f.pos[1], kBridgePivot.y) << f.text;
        EXPECT_FLOAT_EQ(f.speed[0], 0.0f) << f.text;
        EXPECT_FLOAT_EQ(f.speed[2], 0.0f) << f.text;
        turned += d;
    }
    // 240 logic frames of 68 units: 16320 of 65536, a little short of a quarter turn.
    EXPECT_NEAR(turned, 16320.0f / 65536.0f * 6.2831853f, 0.01f) << frames[i - 1].text;
    EXPECT_GT(i - start, 200u);
}

// Index of the first frame of level 12 with a player.
size_t FirstPlayed(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    return first;
}

TEST_F(CobbrithPlay, Entry35HeldForwardRidesIntoTheHoldAndTheLiftOntoTheArena) {
    const std::vector<TraceFrame> frames = PlayEntry(35, 1900, "1900 0 0 -128\n");
    const size_t first = FirstPlayed(frames);
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    // The platform holds him though the stick is held: he is on its deck until it leaves him in the hold.
    size_t hold = first;
    while (hold < frames.size() && frames[hold].pos[1] < kCargoHoldPoint.y) {
        ASSERT_GT(frames[hold].pos[1], kCobbrithStartAct2.y - 5.0f) << frames[hold].text;
        ++hold;
    }
    ASSERT_LT(hold, frames.size()) << "never reached the hold: " << frames.back().text;
    // Across the hold's floor onto the lift's switch; the ride drops him from its end onto the arena.
    size_t drop = hold;
    while (drop < frames.size() && frames[drop].pos[1] > kCargoRideEnd.y + 10.0f)
        ++drop;
    ASSERT_LT(drop, frames.size()) << "the lift never rode: " << frames.back().text;
    for (size_t i = first; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].lives, frames[first].lives) << frames[i].text;
    ASSERT_GT(frames.size(), 100u);
    for (size_t i = frames.size() - 100; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].act, 2) << frames[i].text;
        EXPECT_FLOAT_EQ(frames[i].pos[1], kCobbrithArena.y) << frames[i].text;
    }
}

TEST_F(CobbrithPlay, Entry33DunmoHeldForwardOffTheIslandIsStoppedByTheTanksWall) {
    const std::vector<TraceFrame> frames = PlayEntry(33, 1400, "1400 0 0 -128\n", 3);
    const size_t first = FirstPlayed(frames);
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].character, 7);
    // Off the island down onto the tank's floor, along it to its -x wall (x 450), and there he stays.
    for (size_t i = first; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].lives, frames[first].lives) << frames[i].text;
        ASSERT_GT(frames[i].pos[0], 450.0f) << frames[i].text;
    }
    EXPECT_FLOAT_EQ(frames.back().pos[1], kCobbrithTankFloorY) << frames.back().text;
    EXPECT_LT(frames.back().pos[0], 470.0f) << frames.back().text;
}

TEST_F(CobbrithPlay, Entry35TwiceWithTheSamePadsGivesTheSameTrace) {
    const std::vector<TraceFrame> a = PlayEntry(35, 800, "200 0\n60 0 0 -127\n");
    const std::vector<TraceFrame> b = PlayEntry(35, 800, "200 0\n60 0 0 -127\n");
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 700u);
    EXPECT_EQ(a.back().level, kCobbrithLevel);
    EXPECT_EQ(a.back().act, 2);
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].text, b[i].text) << "frame " << i;
}

} // namespace
