// Whole-program start-ups with settings files that are not what they should be: FIFOs in their place, a pad
// list far over its size cap, a pad list naming thousands of controllers. Each start-up runs through as
// with the files missing, within a time limit and (outside the sanitizer build) within bounded memory.
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// Defined by the AddressSanitizer runtime, which the sanitizer build links into every program; the
// suites' own code is compiled alike in every build, so the build is told apart at run time.
extern "C" void __asan_init() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

bool Sanitized() {
    return &__asan_init != nullptr;
}

// A start-up that has not ended by then is taken as hung and killed.
constexpr int kRunLimitSeconds = 180;
// The peak memory a start-up may take whatever the settings files hold (null video device).
constexpr long kPeakMemoryLimitKiB = 256 * 1024;

const char* const kSequence = "OrvRenderLogo\nOrvRenderLogo out\n_prolog out\nreturn 0\n";

struct RunResult {
    bool ended = false;
    int exitCode = -1;
    long peakKiB = 0;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program hard-linked into a folder of its own, beside links to the build's data folders, so that the
// settings files beside it are this test's; documents, config and runtime folders of its own as well.
class HostileFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        program_ = fs::path(TestBuildDir()) / "testhome" / "orv-hostile" / name;
        fs::remove_all(program_);
        fs::create_directories(program_ / "home" / "Valdrin" / "Brakmoor");
        fs::create_directories(program_ / "config" / "Valdrin" / "Brakmoor");
        fs::create_directories(program_ / "run");
        fs::create_hard_link(fs::path(TestBuildDir()) / "brakmoor", program_ / "brakmoor");
        for (const char* folder : {"SYSTEM", "Shader", "Font"})
            fs::create_directory_symlink(fs::path(TestBuildDir()) / folder, program_ / folder);
    }
    void TearDown() override { fs::remove_all(program_); }

    // Starts the program headless on the null video device for a few frames and waits for it, at most
    // kRunLimitSeconds. A pad script that holds nothing lets the frames go unpaced: the start-up reads
    // the same files and shows the same logo frames without waiting out their ten seconds.
    RunResult Run() {
        const std::string pads = (program_ / "no-input.pads").string();
        std::ofstream(pads) << "# no input\n";
        // These settings first, then the inherited ones they do not name (the first of a name counts).
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy",
                                        "SDL_AUDIODRIVER=dummy",
                                        "BRAKMOOR_FRAMES=5",
                                        "BRAKMOOR_UNPACED=1",
                                        "BRAKMOOR_PADS=" + pads,
                                        "ASAN_OPTIONS=detect_leaks=0",
                                        "BRAKMOOR_HOME=" + (program_ / "home").string(),
                                        "XDG_CONFIG_HOME=" + (program_ / "config").string(),
                                        "XDG_DATA_HOME=" + (program_ / "data").string(),
                                        "XDG_RUNTIME_DIR=" + (program_ / "run").string()};
        const size_t own = env.size();
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string inherited = *e;
            const std::string name = inherited.substr(0, inherited.find('=') + 1);
            bool named = false;
            for (size_t i = 0; i < own; ++i)
                named = named || env[i].rfind(name, 0) == 0;
            if (!named) env.push_back(inherited);
        }
        std::vector<char*> envp;
        for (std::string& s : env)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        const std::string exe = (program_ / "brakmoor").string();
        const std::string out = (program_ / "out.txt").string();
        const std::string err = (program_ / "err.txt").string();
        const std::string folder = program_.string();
        char arg0[] = "brakmoor";
        char arg1[] = "L";
        char* argv[] = {arg0, arg1, nullptr};

        RunResult result;
        const pid_t child = ::fork();
        if (child == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 || ::chdir(folder.c_str()) != 0)
                ::_exit(126);
            ::execve(exe.c_str(), argv, envp.data());
            ::_exit(127);
        }
        if (child < 0) return result;
        int status = 0;
        rusage usage{};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRunLimitSeconds);
        pid_t done = 0;
        while ((done = ::wait4(child, &status, WNOHANG, &usage)) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
        } else {
            result.ended = done == child;
        }
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKiB = usage.ru_maxrss;
        result.out = ReadText(out);
        result.err = ReadText(err);
        return result;
    }

    fs::path program_;
};

// A FIFO in place of each settings file the start-up reads is refused at once, as a missing file: nothing
// waits for a writer, nothing is written into it, and it is left in place.
TEST_F(HostileFiles, FifosInPlaceOfTheSettingsFilesStartUpAsIfTheyWereMissing) {
    const std::vector<fs::path> fifos = {
        program_ / "home" / "Valdrin" / "Brakmoor" / "config.ini",
        program_ / "config" / "Valdrin" / "Brakmoor" / "registry.ini",
        program_ / "system_config.xml",
        program_ / "input_config.xml",
        program_ / "keycap_config.xml",
    };
    for (const fs::path& fifo : fifos)
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
    const RunResult run = Run();
    ASSERT_TRUE(run.ended) << "start-up still running after " << kRunLimitSeconds << " s:\n" << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kSequence);
    for (const fs::path& fifo : fifos) {
        EXPECT_TRUE(fs::is_fifo(fifo)) << fifo << " was replaced";
        EXPECT_NE(run.err.find(fifo.string() + " is not a regular file"), std::string::npos) << fifo;
    }
}

// A pad list over its size cap is refused whole with a line on the log; one naming 3000 controllers gets
// prompt images for a bounded number of them. Either way start-up completes in bounded memory.
TEST_F(HostileFiles, HugeOrCrowdedPadListsKeepStartUpMemoryBounded) {
    struct Case {
        const char* what;
        size_t records;   // one controller each
        size_t fillBytes; // grown to at least this size with copies of the last record
        const char* logLine;
    } cases[] = {
        {"3000 controllers", 3000, 0, "more than 64 controllers listed"},
        {"50 MB list", 1, 50u << 20, "is larger than"},
    };
    for (const Case& c : cases) {
        std::string text;
        char guid[64];
        for (size_t i = 0; i < c.records || text.size() < c.fillBytes; ++i) {
            std::snprintf(guid, sizeof guid, "%08zx-d5a0-11cf-bfc7-444553540000", i < c.records ? i : 0);
            text += std::string("<pad_config guid=\"") + guid +
                    "\"><player_0><BTN_A type=\"5\" index=\"12\" dir=\"0\"/><BTN_B type=\"5\" index=\"13\" "
                    "dir=\"0\"/><BTN_UP type=\"4\" index=\"0\" dir=\"0\"/></player_0></pad_config>\n";
        }
        std::ofstream(program_ / "input_config.xml", std::ios::binary) << text;
        const RunResult run = Run();
        ASSERT_TRUE(run.ended) << c.what << ": start-up still running after " << kRunLimitSeconds << " s";
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, kSequence) << c.what;
        EXPECT_NE(run.err.find(c.logLine), std::string::npos) << c.what << ": " << run.err;
        // The sanitizers' shadow memory alone is over the limit; the bound is checked in the plain builds.
        if (!Sanitized()) {
            EXPECT_LT(run.peakKiB, kPeakMemoryLimitKiB) << c.what;
        }
    }
}

} // namespace
