// The automation settings of the program as a whole: BRAKMOOR_PADS (and BRAKMOOR_PADS1) refusals stop
// start-up, BRAKMOOR_TRACE writes one line per main-loop frame.
#include <gtest/gtest.h>

#include "programrun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each refusal is checked twice over, by the exit status and by the text left in err.txt, so a run
// that fails for some unrelated reason does not pass. Five frames are asked for, but the refusal
// has to come at start-up.
TEST_F(ProgramRun, ABadPadScriptLineStopsStartUpNamingTheLine) {
    Write("pads.txt", "x y\n");
    EXPECT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", 5), 1);
    EXPECT_NE(Read("err.txt").find("line 1:"), std::string::npos) << Read("err.txt");
    EXPECT_EQ(Read("out.txt"), "");
    // An absent script need only give a nonzero status, where the malformed one must give exactly
    // 1.
    EXPECT_NE(Run("BRAKMOOR_PADS='" + dir_ + "/missing.txt'", 5), 0);
    EXPECT_NE(Read("err.txt").find("missing.txt"), std::string::npos) << Read("err.txt");
    // The second pad's script likewise, and it needs the first.
    Write("good.txt", "5 0\n");
    // The first pad gets a valid script, so the complaint can only concern the second, which still
    // holds the "x y" line written above.
    EXPECT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/good.txt' BRAKMOOR_PADS1='" + dir_ + "/pads.txt'", 5), 1);
    EXPECT_NE(Read("err.txt").find("BRAKMOOR_PADS1: "), std::string::npos) << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("line 1:"), std::string::npos) << Read("err.txt");
    // Here the second script is the valid one, so its contents cannot be what is refused.
    EXPECT_EQ(Run("BRAKMOOR_PADS= BRAKMOOR_PADS1='" + dir_ + "/good.txt'", 5), 1);
    EXPECT_NE(Read("err.txt").find("BRAKMOOR_PADS1 needs BRAKMOOR_PADS"), std::string::npos)
        << Read("err.txt");
}

TEST_F(ProgramRun, TheTraceHasOneLinePerFrameWithTheModes) {
    // The script covers 40 frames of the 120 run; the trace must go on after it ends.
    Write("pads.txt", "30 0 127 0\n10 4\n");
    ASSERT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 120), 0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 120u);
    // Frame numbers count from 1, and rfind with position 0 matches only at the start of the line.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("frame=" + std::to_string(i + 1) + " mode=", 0), 0u) << lines[i];
    // The start mode hands over to the logo entry, then the logo mode runs.
    std::vector<std::string> modes;
    for (const std::string& line : lines) {
        const size_t at = line.find(" mode=");
        // In "frame=1 mode=24 ..." the match is at 7, the value starts at 13 and the next space is
        // at 15, giving length 2 and "24".
        const std::string mode = line.substr(at + 6, line.find(' ', at + 1) - at - 6);
        // Only changes are kept, so a later return to mode 24 would add a third entry and fail the
        // comparison.
        if (modes.empty() || modes.back() != mode) modes.push_back(mode);
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"24", "1"}));
    EXPECT_NE(lines.back().find(" tasks="), std::string::npos) << lines.back();
}

TEST_F(ProgramRun, ABadScreenshotFrameListStopsStartUpNamingIt) {
    // With a screenshot path set, the list itself is the only thing left to refuse.
    const std::string shot = "BRAKMOOR_SCREENSHOT='" + dir_ + "/shot.png' ";
    // The last entry is all digits but too large for 32 bits.
    for (const std::string bad : {"0", "x", "5,", "5,,6", ",5", "-3", "+4", "4 ", "99999999999"}) {
        EXPECT_EQ(Run(shot + "BRAKMOOR_SCREENSHOT_FRAMES='" + bad + "'", 5), 1) << bad;
        EXPECT_NE(
            Read("err.txt").find("BRAKMOOR_SCREENSHOT_FRAMES=\"" + bad + "\" is not a list of frame numbers"),
            std::string::npos)
            << Read("err.txt");
    }
    EXPECT_EQ(Run("BRAKMOOR_SCREENSHOT_FRAMES=4", 5), 1);
    EXPECT_NE(Read("err.txt").find("BRAKMOOR_SCREENSHOT_FRAMES=\"4\" needs BRAKMOOR_SCREENSHOT"),
              std::string::npos)
        << Read("err.txt");
}

} // namespace
