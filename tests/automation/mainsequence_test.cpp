// The program run as a whole: the four main-sequence lines, the single-instance check and its 'L' skip.
#include "host/instance.h"
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::array<char, 4096> buffer;
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            text.append(buffer.data(), n);
        std::fclose(f);
    }
    return text;
}

// The folder a run starts in: on offscreen OpenGL the build's picture folder, whose settings choose a
// 640x480 screen (the software GL driver's cost grows with the pixels, and these checks read no picture).
std::string RunFolder(const std::string& videoDriver) {
    std::string folder = TestBuildDir();
    if (videoDriver == "offscreen") folder += "/pictures";
    return folder;
}

// How a run is paced: at the real frame rate, or under a pad script that holds nothing, whose frames
// go unpaced (the same four lines, without waiting out the logos' ten seconds).
enum class Pacing { Paced, Unpaced };

// Runs the game headless with the given arguments and frame limit. Each run has its own documents and
// config folders, so no other test process's files reach it.
RunResult RunGame(const std::string& args, int frames, const std::string& runtimeDir,
                  const std::string& videoDriver = "offscreen", const std::string& program = "./brakmoor",
                  Pacing pacing = Pacing::Paced) {
    const std::string out = runtimeDir + "/out.txt";
    const std::string err = runtimeDir + "/err.txt";
    std::string script;
    if (pacing == Pacing::Unpaced) {
        const std::string pads = runtimeDir + "/nothing.pads";
        if (std::FILE* f = std::fopen(pads.c_str(), "wb")) std::fclose(f);
        script = "BRAKMOOR_UNPACED=1 BRAKMOOR_PADS='" + pads + "' ";
    }
    const std::string command = "cd '" + RunFolder(videoDriver) + "' && SDL_VIDEODRIVER=" + videoDriver +
                                " SDL_AUDIODRIVER=dummy " + script +
                                "BRAKMOOR_FRAMES=" + std::to_string(frames) + " " +
                                PrivateFolders(runtimeDir) + " BRAKMOOR_HOME='" + runtimeDir + "/home' '" +
                                program + "' " + args + " >'" + out + "' 2>'" + err + "'";
    RunResult result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

std::string MakeRuntimeDir() {
    char pattern[] = "/tmp/brakmoor-seq-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? dir : "/tmp";
}

const char* const kSequence = "OrvRenderLogo\nOrvRenderLogo out\n_prolog out\nreturn 0\n";

TEST(MainSequence, RunsThroughAndPrintsTheFourLines) {
    const std::string dir = MakeRuntimeDir();
    const RunResult run = RunGame("", 5, dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kSequence);
}

TEST(MainSequence, SecondCopyWarnsAndExitsAtOnceUnlessTheCommandLineStartsWithL) {
    const std::string dir = MakeRuntimeDir();
    // This process stands for the running copy: it holds the lock in the same runtime folder.
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ASSERT_EQ(host::AcquireInstanceLock("Brakmoor"), host::InstanceState::kAcquired);

    struct Case {
        const char* args;
        bool runs;
    };
    // (On the null device and unpaced: the check looks at the command line and the lock, not at a
    // picture or the logos' timing.)
    for (const Case& c : {Case{"", false}, Case{"l", false}, Case{"Load", true}, Case{"L", true}}) {
        const RunResult run = RunGame(c.args, 5, dir, "dummy", "./brakmoor", Pacing::Unpaced);
        EXPECT_EQ(run.exitCode, 0) << c.args << ": " << run.err;
        if (c.runs) {
            EXPECT_EQ(run.out, kSequence) << c.args;
        } else {
            EXPECT_EQ(run.out, "") << c.args;
            EXPECT_EQ(run.err, "WARNING!\nVashtel games is running!\n") << c.args;
        }
    }
}

TEST(MainSequence, AWindowThatCannotBeMadeIsReportedAndEndsWithAFailureCode) {
    const std::string dir = MakeRuntimeDir();
    const RunResult run = RunGame("L", 5, dir, "no-such-video-driver");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("The game window could not be created."), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("OrvRenderLogo"), std::string::npos);
}

// The program linked into a folder of its own that lacks one of its folders: start-up ends at once with a
// failure code and a message naming the folder on disk.
TEST(MainSequence, AMissingDataOrShaderFolderEndsStartUpNamingIt) {
    namespace fs = std::filesystem;
    const std::string dir = MakeRuntimeDir();
    struct Case {
        const char* present;
        const char* missing;
    } cases[] = {{"Shader", "SYSTEM"}, {"SYSTEM", "Shader"}};
    for (const Case& c : cases) {
        const fs::path home = fs::path(TestBuildDir()) / "testhome" / "orv-missing" / c.missing;
        fs::remove_all(home);
        fs::create_directories(home / c.present);
        fs::create_hard_link(fs::path(TestBuildDir()) / "brakmoor", home / "brakmoor");
        const RunResult run = RunGame("L", 5, dir, "offscreen", (home / "brakmoor").string());
        EXPECT_EQ(run.exitCode, 1) << c.missing;
        EXPECT_NE(run.err.find((home / c.missing).string() + " is missing"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("OrvRenderLogo"), std::string::npos);
        fs::remove_all(home);
    }
}

// The build lays out one system folder: the file lookup ignores case, so a second folder spelt
// differently would let the start-up check pass with the real one gone.
TEST(MainSequence, TheBuildsDataFolderHasOneSystemFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> spellings;
    for (const fs::directory_entry& entry : fs::directory_iterator(TestBuildDir())) {
        std::string name = entry.path().filename().string();
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (entry.is_directory() && name == "SYSTEM") spellings.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(spellings, std::vector<std::string>{"SYSTEM"});
}

TEST(MainSequence, HeadlessDriversWithoutOpenGLStillRunThrough) {
    const std::string dir = MakeRuntimeDir();
    const RunResult run = RunGame("L", 5, dir, "dummy", "./brakmoor", Pacing::Unpaced);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kSequence);
}

// The game started through a shell that reports its process id first; lines are read as they come.
class LiveRun {
  public:
    explicit LiveRun(const std::string& runtimeDir) {
        const std::string command =
            "cd '" + RunFolder("offscreen") +
            "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=5 " +
            PrivateFolders(runtimeDir) + " BRAKMOOR_HOME='" + runtimeDir +
            "/home' sh -c './brakmoor L 2>/dev/null & echo $!; wait $!'";
        pipe_ = popen(command.c_str(), "r");
        const std::string pid = NextLine();
        pid_ = pid.empty() ? -1 : std::atoi(pid.c_str());
    }
    ~LiveRun() {
        if (pipe_ != nullptr) pclose(pipe_);
    }
    // The next line without its newline; empty at the end of the output.
    std::string NextLine() {
        std::array<char, 512> line{};
        if (pipe_ == nullptr || std::fgets(line.data(), int(line.size()), pipe_) == nullptr) return "";
        std::string text = line.data();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    // Skips to the line; false when the output ends first.
    bool WaitFor(const std::string& wanted) {
        for (std::string line = NextLine(); pipe_ != nullptr; line = NextLine()) {
            if (line == wanted) return true;
            if (line.empty() && std::feof(pipe_)) return false;
        }
        return false;
    }
    int Finish() {
        const int status = pclose(pipe_);
        pipe_ = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int pid() const { return pid_; }

  private:
    FILE* pipe_ = nullptr;
    int pid_ = -1;
};

TEST(MainSequence, TheLogosTakeTheirTimeAndAQuitSignalDuringThemStillEndsInOrder) {
    using Clock = std::chrono::steady_clock;
    {
        LiveRun run(MakeRuntimeDir());
        ASSERT_TRUE(run.WaitFor("OrvRenderLogo"));
        const Clock::time_point shown = Clock::now();
        ASSERT_TRUE(run.WaitFor("OrvRenderLogo out"));
        EXPECT_GE(std::chrono::duration<double>(Clock::now() - shown).count(), 10.5);
        EXPECT_TRUE(run.WaitFor("return 0"));
        EXPECT_EQ(run.Finish(), 0);
    }
    LiveRun run(MakeRuntimeDir());
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.WaitFor("OrvRenderLogo"));
    ::kill(run.pid(), SIGTERM);
    EXPECT_EQ(run.NextLine(), "OrvRenderLogo out");
    EXPECT_EQ(run.NextLine(), "_prolog out");
    EXPECT_EQ(run.NextLine(), "return 0");
    EXPECT_EQ(run.Finish(), 0);
}

} // namespace
