// The market and the going-out menu reached as a player reaches them: the program from the debug stage
// select into the city garden, a walk through the north-west gate into the market, the goods list opened
// and the market left, and the walk back across the garden onto the going-out machine (the committed pad
// script market_menu_walk.pads). Read back from the frame trace, and the goods list checked in a picture.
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

class MarketWalkRun : public ProgramRun {
  protected:
    void WriteScript() {
        std::ifstream in(std::string(TestFixturesDir()) + "/market_menu_walk.pads");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty());
        Write("pads.txt", text.str());
    }
    std::vector<TraceFrame> Trace() {
        std::vector<TraceFrame> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
        }
        return frames;
    }
};

bool MarketwalkRunHas(const TraceFrame& f, const char* field) {
    return f.text.find(field) != std::string::npos;
}

// The first frame from `i` on with the field, or the end.
size_t MarketwalkRunFind(const std::vector<TraceFrame>& frames, size_t i, const char* field) {
    while (i < frames.size() && !MarketwalkRunHas(frames[i], field))
        ++i;
    return i;
}

// The frame by which the goods list has stood a while (it opens near frame 714 and is cancelled near 781).
constexpr int kListShown = 770;

TEST_F(MarketWalkRun, TheGateLeadsToTheMarketAndTheMachineToTheGoingOutMenu) {
    WriteScript();
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  2000),
              0)
        << Read("err.txt");
    const std::vector<TraceFrame> frames = Trace();
    const size_t garden = MarketwalkRunFind(frames, 0, " garden=4,8,1");
    ASSERT_LT(garden, frames.size()) << "the city garden never began";
    const size_t market = MarketwalkRunFind(frames, garden, " garden=7,");
    ASSERT_LT(market, frames.size()) << frames.back().text;
    // The walk left the garden through the gate: its northmost point lies beyond the wall, west of the
    // city-side door.
    size_t north = garden;
    for (size_t k = garden; k < market; ++k)
        if (frames[k].player && MarketwalkRunHas(frames[k], " garden=4,") &&
            frames[k].pos[2] > frames[north].pos[2])
            north = k;
    EXPECT_GT(frames[north].pos[2], 159.0f) << frames[north].text;
    EXPECT_LT(frames[north].pos[0], -40.0f) << frames[north].text;
    // The goods list, then the market left for the city garden.
    const size_t list = MarketwalkRunFind(frames, market, " shop=8,");
    ASSERT_LT(list, frames.size());
    EXPECT_LE(list, size_t(kListShown - 40));
    EXPECT_TRUE(MarketwalkRunHas(frames[kListShown - 1], " shop=8,")) << frames[kListShown - 1].text;
    const size_t back = MarketwalkRunFind(frames, list, " garden=4,");
    ASSERT_LT(back, frames.size());
    // Onto the machine and into the menu, whose main page takes input with empty hands.
    const size_t menu = MarketwalkRunFind(frames, back, " odekake=0,3,2");
    ASSERT_LT(menu, frames.size()) << frames.back().text;
    EXPECT_TRUE(MarketwalkRunHas(frames[menu], " garden=3,")) << frames[menu].text;
    const std::string err = Read("err.txt");
    for (const char* line : {"PomiStgMarket Prolog end", "PomiStgMarket Epilog end", "PomiStgOdekake Prolog"})
        EXPECT_NE(err.find(line), std::string::npos) << line;
}

bool Gold(int r, int g, int b) {
    return r > 180 && g > 110 && b < 110 && r > b + 80;
}
bool Orange(int r, int g, int b) {
    return r > 200 && g > 70 && g < 150 && b < 60;
}
bool Yellow(int r, int g, int b) {
    return r > 200 && g > 200 && b < 150;
}

int MarketwalkRunCount(const std::vector<uint32_t>& px, uint32_t w, uint32_t x0, uint32_t x1, uint32_t y0,
                       uint32_t y1, bool (*test)(int, int, int)) {
    int n = 0;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            if (test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF))) ++n;
        }
    return n;
}

TEST_F(MarketWalkRun, TheGoodsListShowsTheRingCounterAndTheChosenGood) {
    WriteScript();
    const std::string shot = dir_ + "/list.png";
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt' BRAKMOOR_SCREENSHOT='" + shot + "'",
                  kListShown),
              0)
        << Read("err.txt");
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The ring counter's gold ring right of the header, the highlight bar behind the first row and the
    // first good's name on it in yellow.
    EXPECT_GT(MarketwalkRunCount(px, w, 420, 460, 60, 115, Gold), 30);
    EXPECT_GT(MarketwalkRunCount(px, w, 60, 320, 130, 160, Orange), 3000);
    EXPECT_GT(MarketwalkRunCount(px, w, 96, 200, 136, 156, Yellow), 40);
}

} // namespace
