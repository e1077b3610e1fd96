// The title's own demo through the whole program: from the title, START, the third character (Lirra)
// chosen, the two controls pages passed with B held, and B still held as play begins: her place (level 12,
// act 0) plays its recording on port 0, the player moves as it steers, and the demo ends with it and the
// menus come back; START during the demo ends it at once. Read back from the frame trace.
#include "Advertise/demoplayback.h"
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kLevel = 12, kAct = 0, kTitledemoLirra = 5;

class TitleDemoRun : public ProgramRun {
  protected:
    // The title's road into Lirra's demo, then `during`.
    std::vector<TraceFrame> Play(const std::string& during, int frames) {
        Write("pads.txt",
              "20 0\n1 8\n40 0\n1 80\n8 0\n1 80\n8 0\n1 8\n40 2\n1 a\n40 2\n1 a\n80 2\n" + during);
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=2 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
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
    // The first frame of demo play (in-stage state 15), or the trace's size.
    static size_t DemoStart(const std::vector<TraceFrame>& frames) {
        size_t i = 0;
        while (i < frames.size() && !(frames[i].mode == 4 && frames[i].state == 15))
            ++i;
        return i;
    }
    static size_t MenusFrom(const std::vector<TraceFrame>& frames, size_t from) {
        while (from < frames.size() && frames[from].mode != 12)
            ++from;
        return from;
    }
};

TEST_F(TitleDemoRun, TheRecordingSteersThePlayerAndItsEndBringsTheMenusBack) {
    const int recorded = PlaceRecordingFrames(kLevel, kAct);
    ASSERT_GT(recorded, 300);
    const std::vector<TraceFrame> frames = Play("1200 0\n", 1100);
    const size_t first = DemoStart(frames);
    ASSERT_LT(first, frames.size()) << "no demo play";
    EXPECT_EQ(frames[first].level, kLevel);
    EXPECT_EQ(frames[first].act, kAct);
    EXPECT_EQ(frames[first].character, kTitledemoLirra);
    // The pad script presses nothing from here on: whatever moves the player is the recording.
    std::set<std::string> positions;
    float travelled = 0.0f;
    size_t i = first + 1;
    for (; i < frames.size() && frames[i].mode == 4; ++i) {
        const TraceFrame& f = frames[i];
        if (!f.player || !frames[i - 1].player) continue;
        positions.insert(std::to_string(f.pos[0]) + "," + std::to_string(f.pos[2]));
        travelled += std::hypot(f.pos[0] - frames[i - 1].pos[0], f.pos[2] - frames[i - 1].pos[2]);
        EXPECT_EQ(f.lives, frames[first].lives) << "no life lost: " << f.text;
    }
    EXPECT_GT(positions.size(), 200u) << "the player moves";
    EXPECT_GT(travelled, 300.0f);
    const size_t menus = MenusFrom(frames, i);
    ASSERT_LT(menus, frames.size()) << "the menus come back; last line: " << frames.back().text;
    // The recording's length, then the fade out of the stage.
    EXPECT_GE(menus - first, static_cast<size_t>(recorded));
    EXPECT_LT(menus - first, static_cast<size_t>(recorded) + 120);
}

TEST_F(TitleDemoRun, StartDuringTheDemoEndsItAtOnce) {
    const std::vector<TraceFrame> probe = Play("1200 0\n", 400);
    const size_t first = DemoStart(probe);
    ASSERT_LT(first, probe.size()) << "no demo play";
    // START one hundred frames into the demo.
    const size_t scriptEnd = 20 + 1 + 40 + 1 + 8 + 1 + 8 + 1 + 40 + 1 + 40 + 1 + 80;
    ASSERT_GT(first + 100, scriptEnd);
    const std::vector<TraceFrame> frames =
        Play(std::to_string(first + 100 - scriptEnd) + " 0\n1 8\n600 0\n", static_cast<int>(first) + 260);
    const size_t menus = MenusFrom(frames, first);
    ASSERT_LT(menus, frames.size()) << "the menus come back; last line: " << frames.back().text;
    EXPECT_LT(menus - first, 100u + 120u) << "long before the recording's end";
}

} // namespace
