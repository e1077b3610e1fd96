// Level 1 played from the debug stage select with the stick held forward, read back from the frame trace:
// act 0's run reaches its change point and play goes on in act 1; act 1's run reaches the goal figure,
// which clears the stage, and play ends.
#include "programrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TolviskRun : public ProgramRun {};

using TolviskrunFrame = std::map<std::string, std::string>;

TolviskrunFrame TolviskrunFields(const std::string& line) {
    TolviskrunFrame fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

struct TolviskrunPoint {
    double x = 0.0, y = 0.0, z = 0.0;
};

// Player 0's position of a frame; false when the frame has none.
bool TolviskrunPosition(const TolviskrunFrame& f, TolviskrunPoint* p) {
    const auto it = f.find("pos");
    if (it == f.end() || it->second == "-") return false;
    return std::sscanf(it->second.c_str(), "%lf,%lf,%lf", &p->x, &p->y, &p->z) == 3;
}

double Distance(const TolviskrunPoint& a, const TolviskrunPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::vector<TolviskrunFrame> Frames(const std::string& text) {
    std::vector<TolviskrunFrame> frames;
    std::istringstream trace(text);
    for (std::string line; std::getline(trace, line);)
        frames.push_back(TolviskrunFields(line));
    return frames;
}

// The select's entries 1 and 2 (level 1 acts 0 and 1, Torvo) are one and two steps down once the fade has
// ended; after the choice the stick is held forward through the title card and the run, then a button that
// hurries the result screen on.
std::string TolviskrunPads(int entry) {
    std::string pads = "80 0\n";
    for (int i = 0; i < entry; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n900 0 0 -128\n1000 4\n";
}

TEST_F(TolviskRun, ActZerosRunReachesTheChangePointAndPlayGoesOnInActOne) {
    Write("pads.txt", TolviskrunPads(1));
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  800),
              0)
        << Read("err.txt");
    std::vector<TolviskrunFrame> frames = Frames(Read("trace.txt"));
    const TolviskrunPoint changePoint{5746.0, 406.0, 655.0};
    size_t i = 0;
    while (i < frames.size() && !(frames[i]["mode"] == "4" && frames[i]["state"] == "15"))
        ++i;
    ASSERT_LT(i, frames.size()) << "play begins";
    ASSERT_EQ(frames[i]["act"], "0");
    TolviskrunPoint start;
    ASSERT_TRUE(TolviskrunPosition(frames[i], &start));
    // The run stays on the beach of act 0 (at the start's height) until the act changes.
    TolviskrunPoint last = start;
    for (; i < frames.size() && frames[i]["act"] == "0"; ++i) {
        ASSERT_TRUE(TolviskrunPosition(frames[i], &last)) << "frame " << i + 1;
        ASSERT_NEAR(last.y, start.y, 2.0) << "off the beach at frame " << i + 1;
    }
    ASSERT_LT(i, frames.size()) << "the act never changed; the run ended at " << last.x << ", " << last.z;
    EXPECT_GT(Distance(start, changePoint), 800.0) << "the start lies a course's length away";
    EXPECT_LT(Distance(last, changePoint), 30.0) << "the act changes at the change point";
    EXPECT_EQ(frames[i]["level"], "1");
    EXPECT_EQ(frames[i]["act"], "1");
    EXPECT_EQ(frames[i]["mode"], "4") << "play goes on";
}

TEST_F(TolviskRun, ActOnesRunReachesTheGoalFigureAndTheStageEnds) {
    Write("pads.txt", TolviskrunPads(2));
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1800),
              0)
        << Read("err.txt");
    std::vector<TolviskrunFrame> frames = Frames(Read("trace.txt"));
    size_t i = 0;
    while (i < frames.size() && !(frames[i]["mode"] == "4" && frames[i]["state"] == "15"))
        ++i;
    ASSERT_LT(i, frames.size()) << "play begins";
    ASSERT_EQ(frames[i]["level"], "1");
    ASSERT_EQ(frames[i]["act"], "1");
    TolviskrunPoint start;
    ASSERT_TRUE(TolviskrunPosition(frames[i], &start));
    // The goal figure stands 1200 along the run (-x, -z alike) from the start at the origin.
    const TolviskrunPoint goal{-848.5, 0.0, -848.5};
    double nearest = Distance(start, goal);
    for (; i < frames.size() && frames[i]["mode"] == "4"; ++i) {
        TolviskrunPoint p;
        if (TolviskrunPosition(frames[i], &p) && Distance(p, goal) < nearest) nearest = Distance(p, goal);
    }
    // The figure's touch reaches 126 about it (most of the way across the sand).
    EXPECT_LT(nearest, 130.0) << "the run reaches the figure";
    // The clear, its result screen, then the end of the stage: play leaves the stage mode.
    EXPECT_LT(i, frames.size()) << "the stage never ended: " << frames.back()["mode"] << " "
                                << frames.back()["state"];
}

} // namespace
