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

// The environment that points every folder of the user's a run could read or write (XDG data, config,
// cache, state, runtime and documents folders) below `dir`.
inline std::string PrivateFolders(const std::string& dir) {
    return "XDG_RUNTIME_DIR='" + dir + "' XDG_CONFIG_HOME='" + dir + "/config' XDG_DATA_HOME='" + dir +
           "/data' XDG_CACHE_HOME='" + dir + "/cache' XDG_STATE_HOME='" + dir +
           "/state' XDG_DOCUMENTS_DIR='" + dir + "'";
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

    // Runs the game headless with the given extra environment; returns the exit code.
    int Run(const std::string& env, int frames) {
        const std::string command =
            "cd '" + (program_.empty() ? std::string(TestBuildDir()) : program_) +
            "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=" + std::to_string(frames) +
            " BRAKMOOR_HOME='" + dir_ + "' " + PrivateFolders(dir_) + " " + env + " ./brakmoor L >'" + dir_ +
            "/out.txt' 2>'" + dir_ + "/err.txt'";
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
