// The automation settings of the program as a whole: BRAKMOOR_PADS refusals stop start-up,
// BRAKMOOR_TRACE writes one line per main-loop frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class ProgramRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/brakmoor-auto-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        dir_ = dir;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs the game headless with the given extra environment; returns the exit code.
    int Run(const std::string& env, int frames) {
        const std::string command =
            "cd '" + std::string(BRAKMOOR_BUILD_DIR) +
            "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=" + std::to_string(frames) +
            " BRAKMOOR_HOME='" + dir_ + "' XDG_RUNTIME_DIR='" + dir_ + "' XDG_CONFIG_HOME='" + dir_ +
            "/config' " + env + " ./brakmoor L >'" + dir_ + "/out.txt' 2>'" + dir_ + "/err.txt'";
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
};

TEST_F(ProgramRun, ABadPadScriptLineStopsStartUpNamingTheLine) {
    Write("pads.txt", "x y\n");
    EXPECT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", 5), 1);
    EXPECT_NE(Read("err.txt").find("line 1:"), std::string::npos) << Read("err.txt");
    EXPECT_EQ(Read("out.txt"), "");
    EXPECT_NE(Run("BRAKMOOR_PADS='" + dir_ + "/missing.txt'", 5), 0);
    EXPECT_NE(Read("err.txt").find("missing.txt"), std::string::npos) << Read("err.txt");
}

TEST_F(ProgramRun, TheTraceHasOneLinePerFrameWithTheModes) {
    Write("pads.txt", "30 0 127 0\n10 4\n");
    ASSERT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 120), 0)
        << Read("err.txt");
    std::istringstream trace(Read("trace.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 120u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("frame=" + std::to_string(i + 1) + " mode=", 0), 0u) << lines[i];
    // The start mode hands over to the logo entry, then the logo mode runs.
    std::vector<std::string> modes;
    for (const std::string& line : lines) {
        const size_t at = line.find(" mode=");
        const std::string mode = line.substr(at + 6, line.find(' ', at + 1) - at - 6);
        if (modes.empty() || modes.back() != mode) modes.push_back(mode);
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"24", "1"}));
    EXPECT_NE(lines.back().find(" tasks="), std::string::npos) << lines.back();
}

} // namespace
