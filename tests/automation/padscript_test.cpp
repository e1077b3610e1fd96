// Pad scripts: the parser's refusals, the frames each step is held, what ports 0 and 1 read, and the
// environment's two script variables.
#include "host/automation_pads.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs a table of scripts through the parser, each with a fresh step list and error string, so
// nothing carries over from one case to the next.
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
            // rfind with position 0 can only match at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
            // A refusal leaves no partial result: "10 4\n\n10 4 1\n" has a good first line, yet
            // its step must not come back.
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
    // The pad records are globals shared by the tests in this process, so they are cleared before
    // edges are checked.
    ResetPadRecords();
    EnableControl();
    // Port 0 is rebuilt once per frame from the script, as the main loop does.
    std::vector<std::string> frames;
    // The steps cover 30 + 10 = 40 frames; the last five show the pad at rest after the script
    // runs out.
    for (int frame = 1; frame <= 45; ++frame) {
        // The script moves on before the port is read. The other way round, frame 1 would read
        // nothing and each step would show one frame late.
        host::AdvancePadScript();
        ReadKeyboardToPads();
        const PadRecord& port = PortPads[0];
        frames.push_back(std::to_string(port.held) + " " + std::to_string(port.stickX) + " " +
                         std::to_string(port.stickY));
        // Frame 31 is the first of the second step, so 0x4 is newly pressed there; frame 41 is the
        // first one without it.
        if (frame == 31) {
            EXPECT_EQ(port.pressed, 0x4u);
        }
        if (frame == 41) {
            EXPECT_EQ(port.released, 0x4u);
        }
    }
    host::RemovePadScript();
    for (int frame = 1; frame <= 45; ++frame) {
        // A line without stick fields leaves the stick centred, hence "4 0 0" for frames 31 to 40.
        const char* want = frame <= 30 ? "0 127 0" : frame <= 40 ? "4 0 0" : "0 0 0";
        EXPECT_EQ(frames[frame - 1], want) << "frame " << frame;
    }
}

// Installing alone selects no step; the first advance makes the first step current.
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

// A second script stands in for port 1's pad beside port 0's, each step held for its own frames; port
// 1 without a script keeps its device (none here: released).
TEST(PadScript, ASecondScriptDrivesPortOneBesideTheFirst) {
    // A step is frames, buttons, stick X, stick Y. Port 0's ten frames outlast the six-frame loop,
    // while port 1 runs out after 3 + 2 = 5 and reads released on the sixth.
    host::InstallPadScript({{10, 0x8, 0, 0}});
    host::InstallPadScript({{3, 0x80, -50, 0}, {2, 0x4, 0, 0}}, 1);
    host::InstallPadScript({{1, 0x2, 0, 0}}, 2); // no third script: ignored
    ResetPadRecords();
    EnableControl();
    for (int frame = 1; frame <= 6; ++frame) {
        host::AdvancePadScript();
        ReadKeyboardToPads();
        EXPECT_EQ(PortPads[0].held, 0x8u) << frame;
        EXPECT_EQ(PortPads[1].held, frame <= 3 ? 0x80u : frame <= 5 ? 0x4u : 0u) << frame;
        EXPECT_EQ(PortPads[1].stickX, frame <= 3 ? -50 : 0) << frame;
        // Pressed buttons show only on a step's first frame, here 1 and 4, unlike held ones.
        EXPECT_EQ(host::PadScriptPressedButtons(1), frame == 1 ? 0x80u : frame == 4 ? 0x4u : 0u) << frame;
        EXPECT_EQ(PortPads[2].held, 0u) << frame;
    }
    EXPECT_FALSE(host::PadScriptInstalled(2));
    // Without a port number this removes the scripts of both ports.
    host::RemovePadScript();
    EXPECT_FALSE(host::PadScriptInstalled(0));
    EXPECT_FALSE(host::PadScriptInstalled(1));
}

// BRAKMOOR_PADS1 is read beside BRAKMOOR_PADS and refused without it; a bad line names its variable.
TEST(PadScript, TheEnvironmentsSecondScriptRidesAlongTheFirst) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char folder[] = "/tmp/brakmoor-pads-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string first = std::string(folder) + "/0.pads", second = std::string(folder) + "/1.pads";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(first) << "4 8\n";
    std::ofstream(second) << "2 80\n";
    struct Case {
        const char *pads, *pads1, *error; // error empty: accepted
    };
    const std::string bad = std::string(folder) + "/bad.pads";
    std::ofstream(bad) << "2 80\n2 zz\n";
    const Case kCases[] = {
        {first.c_str(), second.c_str(), ""},
        {"", second.c_str(), "BRAKMOOR_PADS1 needs BRAKMOOR_PADS"},
        {first.c_str(), bad.c_str(), "BRAKMOOR_PADS1: \""},
        {first.c_str(), "/nonexistent/1.pads", "BRAKMOOR_PADS1: cannot open"},
    };
    for (const Case& c : kCases) {
        // Scripts installed by the accepted case would otherwise still be there when a refused
        // case checks that nothing is installed.
        host::RemovePadScript();
        ::setenv("BRAKMOOR_PADS", c.pads, 1);
        ::setenv("BRAKMOOR_PADS1", c.pads1, 1);
        std::string error;
        const bool ok = host::LoadPadScriptFromEnvironment(&error);
        if (c.error[0] == '\0') {
            EXPECT_TRUE(ok) << error;
            host::AdvancePadScript();
            EXPECT_EQ(host::CurrentPadScriptState(0).buttons, 0x8u);
            EXPECT_EQ(host::CurrentPadScriptState(1).buttons, 0x80u);
        } else {
            EXPECT_FALSE(ok) << c.pads1;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            // Loading is all or nothing: a bad second script keeps the good first one from being
            // installed too.
            EXPECT_FALSE(host::PadScriptInstalled(0)) << "nothing installed: " << error;
            EXPECT_FALSE(host::PadScriptInstalled(1)) << error;
        }
    }
    ::unsetenv("BRAKMOOR_PADS");
    ::unsetenv("BRAKMOOR_PADS1");
    host::RemovePadScript();
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

} // namespace
