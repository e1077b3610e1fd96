// A fixture that runs the whole program headless in a private folder (documents, data, config, cache,
// state and runtime folders), with extra environment settings, and reads back what it wrote there.
#pragma once
#include "testpaths.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The environment that points every folder of the user's a run could read or write (XDG data, config,
// cache, state, runtime and documents folders) below `dir`.
inline std::string PrivateFolders(const std::string& dir) {
    return "XDG_RUNTIME_DIR='" + dir + "' XDG_CONFIG_HOME='" + dir + "/config' XDG_DATA_HOME='" + dir +
           "/data' XDG_CACHE_HOME='" + dir + "/cache' XDG_STATE_HOME='" + dir +
           "/state' XDG_DOCUMENTS_DIR='" + dir + "'";
}

// The lines of a run's log that report a file it looked for and could not load (a texture archive, a
// texture file, a picture, a sound or a data file).
inline std::vector<std::string> MissingFileLines(const std::string& log) {
    std::vector<std::string> missing;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* phrase : {"not found", "is missing", "cannot be read", "cannot open"})
            if (line.find(phrase) != std::string::npos) {
                missing.push_back(line);
                break;
            }
    return missing;
}

class ProgramRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/brakmoor-run-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        dir_ = dir;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs the game headless with the given extra environment; returns the exit code. A run steps its
    // frames without waiting out the frame pace (an empty pad script stands in where the test gives none,
    // which leaves the pad released as no script would) and past the start-up logos; a run on offscreen
    // OpenGL (a picture check) starts in the build's picture folder, whose settings choose a 640x480
    // screen.
    int Run(const std::string& env, int frames) {
        std::string pads;
        if (env.find("BRAKMOOR_PADS=") == std::string::npos) {
            Write("no-input.pads", "# no input\n");
            pads = "BRAKMOOR_PADS='" + dir_ + "/no-input.pads' ";
        }
        std::string folder = program_;
        const bool drawn = env.find("SDL_VIDEODRIVER=offscreen") != std::string::npos;
        if (folder.empty()) {
            folder = TestBuildDir();
            if (drawn) folder += "/pictures";
        }
        // A picture run checks what it draws, not leaks: the leak checker's exit-time pass still crashes now
        // and then on the GL driver's state ("Tracer caught signal 11", a crash of the checker itself), so it
        // is off for these runs, as for the GL suite; every run on the null device keeps it.
        const std::string leaks = drawn ? "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 " : "";
        // Every run starts past the start-up logo screens, which the tests look at elsewhere (the main
        // loop's frames and trace are the same either way; on offscreen OpenGL they cost seconds); a test
        // keeps them with "BRAKMOOR_SKIP_LOGOS=" in its settings, which come later and win.
        const std::string logos = "BRAKMOOR_SKIP_LOGOS=1 ";
        // A picture run has the GL driver draw only the frames whose pictures it writes (and the few before
        // each); the others run as on the null device, with the same trace. A test whose pictures need
        // every frame drawn keeps them with "BRAKMOOR_DRAW_ONLY_SHOTS=" in its settings.
        const std::string drawOnly = drawn ? "BRAKMOOR_DRAW_ONLY_SHOTS=1 " : "";
        const std::string command =
            "cd '" + folder +
            "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRAKMOOR_UNPACED=1 BRAKMOOR_FRAMES=" +
            std::to_string(frames) + " BRAKMOOR_HOME='" + dir_ + "' " + PrivateFolders(dir_) + " " + pads +
            leaks + logos + drawOnly + env + " ./brakmoor L >'" + dir_ + "/out.txt' 2>'" + dir_ + "/err.txt'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }

    std::string dir_;
    // The program folder the runs start in (empty: the build folder).
    std::string program_;
};
