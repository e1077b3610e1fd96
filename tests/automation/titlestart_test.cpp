// BRAKMOOR_START_MODE=2 through the program: the title left alone starts the first attract demo, and Y
// with X held on it opens the debug stage select; read back from the frame trace.
#include <gtest/gtest.h>

#include "programrun.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TitleStartRun : public ProgramRun {
  protected:
    // Each trace line's fields by name.
    std::vector<std::map<std::string, std::string>> Trace() {
        std::vector<std::map<std::string, std::string>> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            std::map<std::string, std::string> fields;
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                const size_t eq = word.find('=');
                if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
            }
            frames.push_back(fields);
        }
        return frames;
    }
};

TEST_F(TitleStartRun, LeftAloneTheTitleRuns162FramesThenTheFirstAttractDemoPlays) {
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=2 BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 200), 0)
        << Read("err.txt");
    const auto frames = Trace();
    ASSERT_EQ(frames.size(), 200u);
    size_t i = 0;
    while (i < frames.size() && frames[i].at("mode") != "2")
        ++i;
    ASSERT_LT(i, 3u) << "the title comes where the logo would";
    const size_t first = i;
    while (i < frames.size() && frames[i].at("mode") == "2")
        ++i;
    EXPECT_EQ(i - first, 162u);
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(frames[i].at("mode"), "5");
    EXPECT_EQ(frames[i].at("level"), "29");
    EXPECT_EQ(frames[i].at("act"), "2");
}

TEST_F(TitleStartRun, YAndXHeldOnTheTitleOpenTheDebugStageSelect) {
    Write("pads.txt", "5 0\n20 600\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=2 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  40),
              0)
        << Read("err.txt");
    const auto frames = Trace();
    ASSERT_EQ(frames.size(), 40u);
    EXPECT_EQ(frames.back().at("mode"), "3");
}

} // namespace
