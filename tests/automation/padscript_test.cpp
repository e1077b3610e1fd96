// Pad scripts: the parser's refusals, the frames each step is held, and what port 0 reads.
#include "host/automation_pads.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PadScript, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error; // empty: accepted
    };
    const Case kCases[] = {
        {"30 0 127 0\n10 4\n", ""},
        {"# comment\n\n  5 0x20C # trailing comment\r\n", ""},
        {"1 ffffffff -128 127", ""},
        {"x y\n", "line 1: COUNT \"x\""},
        {"10 4\n\n10 4 1\n", "line 3: expected COUNT BUTTONS [STICK_X STICK_Y], found 3 fields"},
        {"0 4\n", "line 1: COUNT \"0\""},
        {"-5 4\n", "line 1: COUNT \"-5\""},
        {"5 4g\n", "line 1: BUTTONS \"4g\""},
        {"5 123456789\n", "line 1: BUTTONS \"123456789\""},
        {"5 0 128 0\n", "line 1: STICK_X \"128\""},
        {"5 0 0 -129\n", "line 1: STICK_Y \"-129\""},
        {"5\n", "line 1: expected"},
        {"99999999999999999999 0\n", "line 1: COUNT"},
    };
    for (const Case& c : kCases) {
        std::vector<host::PadScriptStep> steps;
        std::string error;
        const bool ok = host::ParsePadScript(c.text, &steps, &error);
        if (c.error[0] == '\0') {
            EXPECT_TRUE(ok) << c.text << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
            EXPECT_TRUE(steps.empty());
        }
    }
}

TEST(PadScript, StepsAreHeldForTheirFramesThenThePadIsReleased) {
    std::vector<host::PadScriptStep> steps;
    std::string error;
    ASSERT_TRUE(host::ParsePadScript("30 0 127 0\n10 4\n", &steps, &error)) << error;
    ASSERT_EQ(steps.size(), 2u);
    host::InstallPadScript(steps);
    ResetPadRecords();
    EnableControl();
    // Port 0 is rebuilt once per frame from the script, as the main loop does.
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 45; ++frame) {
        host::AdvancePadScript();
        ReadKeyboardToPads();
        const PadRecord& port = PortPads[0];
        frames.push_back(std::to_string(port.held) + " " + std::to_string(port.stickX) + " " +
                         std::to_string(port.stickY));
        if (frame == 31) {
            EXPECT_EQ(port.pressed, 0x4u);
        }
        if (frame == 41) {
            EXPECT_EQ(port.released, 0x4u);
        }
    }
    host::RemovePadScript();
    for (int frame = 1; frame <= 45; ++frame) {
        const char* want = frame <= 30 ? "0 127 0" : frame <= 40 ? "4 0 0" : "0 0 0";
        EXPECT_EQ(frames[frame - 1], want) << "frame " << frame;
    }
}

TEST(PadScript, NothingIsHeldBeforeTheFirstFrameOrWithoutAScript) {
    host::InstallPadScript({{5, 0x8, 10, -10}});
    EXPECT_EQ(host::CurrentPadScriptState().buttons, 0u);
    host::AdvancePadScript();
    EXPECT_EQ(host::CurrentPadScriptState().buttons, 0x8u);
    EXPECT_EQ(host::CurrentPadScriptState().stickY, -10);
    host::RemovePadScript();
    EXPECT_FALSE(host::PadScriptInstalled());
    EXPECT_EQ(host::CurrentPadScriptState().buttons, 0u);
}

} // namespace
