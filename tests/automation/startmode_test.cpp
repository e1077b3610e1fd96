// BRAKMOOR_START_MODE through the program: the debug stage select driven by a pad script into play, read
// back from the frame trace; and BRAKMOOR_SKIP_LOGOS, which passes the start-up logos.
#include <gtest/gtest.h>

#include "programrun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class StartModeRun : public ProgramRun {};

// The fields of a trace line by name ("mode" -> "3").
std::map<std::string, std::string> StartmodeFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

TEST_F(StartModeRun, TheStageSelectStartsPlayOnTheChosenStage) {
    // Down to entry 1 (level 1 act 0) once the fade has ended, then decide.
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n900 0\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  600),
              0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::map<std::string, std::string>> frames;
    for (std::string line; std::getline(trace, line);)
        frames.push_back(StartmodeFields(line));
    ASSERT_EQ(frames.size(), 600u);
    size_t i = 0;
    while (i < frames.size() && frames[i]["mode"] != "3")
        ++i;
    ASSERT_LT(i, 3u) << "the stage select comes where the logo would";
    while (i < frames.size() && frames[i]["mode"] == "3")
        ++i;
    ASSERT_LT(i, frames.size());
    const std::map<std::string, std::string>& play = frames[i];
    EXPECT_EQ(play.at("mode"), "4");
    EXPECT_EQ(play.at("level"), "1");
    EXPECT_EQ(play.at("act"), "0");
    EXPECT_EQ(play.at("character"), "0");
    EXPECT_EQ(play.at("lives"), "4");
    int titleCard = 0;
    bool rising = false;
    for (; i < frames.size() && frames[i]["mode"] == "4"; ++i) {
        titleCard += frames[i]["state"] == "22" ? 1 : 0;
        rising = rising || frames[i]["time"] != "0:00";
    }
    // 122 frames at full speed; the card keeps to real time, so frames the pacer reports as slow (a loaded
    // machine, the sanitizers) shorten it, by how much depends on the machine's load.
    EXPECT_GT(titleCard, 0);
    EXPECT_LE(titleCard, 122);
    EXPECT_TRUE(rising) << "the stage clock runs once play has started";
}

TEST_F(StartModeRun, TheMissionSelectStartsMissionPlayOnTheChosenStage) {
    // The same choice as above, made from the mission select: play runs in the mission mode (10).
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n900 0\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=10 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  400),
              0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::map<std::string, std::string>> frames;
    for (std::string line; std::getline(trace, line);)
        frames.push_back(StartmodeFields(line));
    ASSERT_EQ(frames.size(), 400u);
    size_t i = 0;
    while (i < frames.size() && frames[i]["mode"] != "3")
        ++i;
    ASSERT_LT(i, 3u) << "the select comes where the logo would";
    while (i < frames.size() && frames[i]["mode"] == "3")
        ++i;
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(frames[i].at("mode"), "10");
    EXPECT_EQ(frames[i].at("level"), "1");
    EXPECT_EQ(frames[i].at("act"), "0");
    bool playing = false;
    for (; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].at("mode"), "10") << "frame " << i + 1;
        playing = playing || frames[i]["state"] == "15";
    }
    EXPECT_TRUE(playing) << "the mission stage reaches play";
}

TEST_F(StartModeRun, TheStageSelectEntersTheParkAsCharacter5) {
    // Down to entry 8 (level 3 act 1), the character turned on four times to character 5, then decide and
    // hold the stick forward once play has begun.
    std::string pads = "80 0\n";
    for (int i = 0; i < 8; ++i)
        pads += "1 20\n10 0\n";
    for (int i = 0; i < 4; ++i)
        pads += "1 2\n10 0\n";
    Write("pads.txt", pads + "1 8\n300 0\n300 0 0 -127\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  800),
              0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::map<std::string, std::string>> frames;
    for (std::string line; std::getline(trace, line);)
        frames.push_back(StartmodeFields(line));
    ASSERT_EQ(frames.size(), 800u);
    size_t i = 0;
    while (i < frames.size() && frames[i]["mode"] != "4")
        ++i;
    ASSERT_LT(i, frames.size()) << "play begins";
    EXPECT_EQ(frames[i].at("level"), "3");
    EXPECT_EQ(frames[i].at("act"), "1");
    EXPECT_EQ(frames[i].at("character"), "5");
    std::string started, last;
    for (; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].at("level"), "3") << "frame " << i + 1;
        if (frames[i]["state"] == "15" && started.empty()) started = frames[i]["pos"];
        last = frames[i]["pos"];
    }
    EXPECT_FALSE(started.empty()) << "the park reaches play";
    EXPECT_NE(last, started) << "character 5 runs";
}

TEST_F(StartModeRun, AnUnknownStartModeOrLogoSettingStopsStartUp) {
    for (const char* setting : {"BRAKMOOR_START_MODE=7", "BRAKMOOR_SKIP_LOGOS=2", "BRAKMOOR_SKIP_LOGOS=yes",
                                "BRAKMOOR_DRAW_ONLY_SHOTS=on"}) {
        EXPECT_NE(Run(setting, 5), 0) << setting;
        const std::string name = std::string(setting).substr(0, std::string(setting).find('='));
        EXPECT_NE(Read("err.txt").find(name), std::string::npos) << setting << ": " << Read("err.txt");
        EXPECT_EQ(Read("out.txt"), "") << setting;
    }
}

TEST_F(StartModeRun, PassingTheStartUpLogosChangesNeitherTheMainSequenceNorTheFrames) {
    // Into the first stage and a few seconds of play, with the start-up logos and without.
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n200 0 0 -127\n");
    std::string trace[2], out[2];
    for (int skip = 0; skip < 2; ++skip) {
        ASSERT_EQ(Run(std::string("BRAKMOOR_SKIP_LOGOS=") + (skip ? "1" : "") +
                          " BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" +
                          dir_ + "/trace.txt'",
                      300),
                  0)
            << Read("err.txt");
        trace[skip] = Read("trace.txt");
        out[skip] = Read("out.txt");
    }
    EXPECT_EQ(std::count(trace[0].begin(), trace[0].end(), '\n'), 300);
    EXPECT_EQ(trace[1], trace[0]);
    EXPECT_EQ(out[1], out[0]);
    EXPECT_EQ(out[1], "OrvRenderLogo\nOrvRenderLogo out\n_prolog out\nreturn 0\n");
}

TEST_F(StartModeRun, DrawingOnlyThePicturedFramesChangesNeitherTheTraceNorThePictures) {
    // Into the first stage and a few seconds of play on OpenGL, drawing every frame and only those the
    // pictures need: the same trace, the same picture of frame 150 and the same last picture.
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n200 0 0 -127\n");
    std::string trace[2], shot[2], last[2];
    for (int only = 0; only < 2; ++only) {
        ASSERT_EQ(Run(std::string("SDL_VIDEODRIVER=offscreen BRAKMOOR_DRAW_ONLY_SHOTS=") + (only ? "1" : "") +
                          " BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" +
                          dir_ + "/trace.txt' BRAKMOOR_SCREENSHOT='" + dir_ +
                          "/shot.png' BRAKMOOR_SCREENSHOT_FRAMES=150",
                      300),
                  0)
            << Read("err.txt");
        trace[only] = Read("trace.txt");
        shot[only] = Read("shot-150.png");
        last[only] = Read("shot.png");
    }
    EXPECT_EQ(std::count(trace[0].begin(), trace[0].end(), '\n'), 300);
    EXPECT_NE(trace[0].find(" level=1 "), std::string::npos);
    EXPECT_EQ(trace[1], trace[0]);
    ASSERT_FALSE(shot[0].empty());
    EXPECT_TRUE(shot[1] == shot[0]) << "the pictures of frame 150 differ";
    ASSERT_FALSE(last[0].empty());
    EXPECT_TRUE(last[1] == last[0]) << "the last pictures differ";
}

} // namespace
