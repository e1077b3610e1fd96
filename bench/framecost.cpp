// What a frame costs, each figure as a ratio in one run:
// - 600 paced main-loop frames of the game's debug stage select on the null device against the 10 s they
//   should last;
// - unpacking the handheld images from their PRS streams against copying the same bytes with memcpy;
// - the title screen on the offscreen OpenGL device at 640x480 and at 1920x1080, in frames a second and
//   as a share of 60;
// - level 9 act 1 on the offscreen OpenGL device at 640x480 and at 1920x1080, in frames a second and as a
//   share of 30, and the program's peak resident memory there against 256 MiB.
// The game runs are the program in the benchmark's working folder (tools/bench runs it in its build
// folder). The title runs are timed from its "OrvRenderLogo out" line to its "_prolog out" line, so that
// start-up, the logos and shut-down are not counted; the paced frames and the level's frames are timed by
// the program's frame trace, read as it is written through a named pipe, so that set-up, the menus and
// the level's load are not either.
#include <benchmark/benchmark.h>

#include "content/handheld.h"
#include "content/prspack.h"
#include "prs.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPacedFrames = 600;
constexpr int kPacedSettleFrames = 30; // the stage select's set-up, not counted
constexpr double kRefreshRate = 60.0;
constexpr int kTitleFrames = 300;
constexpr double kLevelFrameGoal = 30.0;
constexpr double kPeakMemoryGoalMiB = 256.0;
constexpr int kLumbrioLevel = 9;
constexpr int kLumbrioAct = 1;
constexpr int kLumbrioSelectEntry = 27; // from the first entry of the debug stage select, one down each
constexpr int kStageMode = 4;           // the top-level mode of a stage being loaded and played
constexpr int kLevelSettleFrames = 180; // the load, the title card and the fade in, not counted
constexpr int kLevelTimedFrames = 150;
constexpr int kTraceWaitMilliseconds = 120000; // a run that writes no trace line for this long has hung

using Clock = std::chrono::steady_clock;

// Seconds of the game's main loop for `frames` frames, run in `folder` with the extra environment `env`;
// negative when the program did not print its main-sequence lines.
double MainLoopSeconds(const std::string& folder, const std::string& env, int frames) {
    const fs::path home = fs::temp_directory_path() / ("brakmoor-bench-" + std::to_string(::getpid()));
    fs::create_directories(home);
    const std::string command = "cd '" + folder +
                                "' && SDL_AUDIODRIVER=dummy BRAKMOOR_FRAMES=" + std::to_string(frames) +
                                " BRAKMOOR_HOME='" + home.string() + "' XDG_RUNTIME_DIR='" + home.string() +
                                "' " + env + " ./brakmoor L 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return -1.0;
    char line[512];
    Clock::time_point start{}, end{};
    bool started = false, ended = false;
    while (std::fgets(line, sizeof line, out) != nullptr) {
        if (std::strcmp(line, "OrvRenderLogo out\n") == 0) {
            start = Clock::now();
            started = true;
        } else if (std::strcmp(line, "_prolog out\n") == 0) {
            end = Clock::now();
            ended = true;
        }
    }
    ::pclose(out);
    fs::remove_all(home);
    if (!started || !ended) return -1.0;
    return std::chrono::duration<double>(end - start).count();
}

// A folder beside the program whose settings file picks a screen of the given size: the program's data
// linked in and the program copied, as the game looks for both in the folder it runs in.
std::string ScreenFolder(int width, int height) {
    const fs::path here = fs::current_path();
    const fs::path folder = here / "bench-screens" / (std::to_string(width) + "x" + std::to_string(height));
    fs::create_directories(folder);
    for (const char* data : {"SYSTEM", "Shader", "Font"}) {
        const fs::path link = folder / data;
        if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink(here / data, link);
    }
    fs::copy_file(here / "brakmoor", folder / "brakmoor", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "system_config.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<graphics_adapters selected_id=\"0\">\n"
        << "  <adapter vendorid=\"0\" deviceid=\"0\" width=\"" << width << "\" height=\"" << height
        << "\" refresh=\"60\" adapter_name=\"bench\" adapter_description=\"benchmark screen\" "
           "adapter_id=\"0\"/>\n</graphics_adapters>\n";
    return folder.string();
}

// What one run of a level gave: the wall seconds of its timed frames (negative when the level was not
// reached or the program ended first) and the program's peak resident memory in MiB.
struct LevelRun {
    double seconds = -1.0;
    double peakMiB = 0.0;
};

// The frame number, top-level mode, level and act of a frame-trace line; false when it is not one.
bool ParseTraceFrame(const std::string& line, long* frame, int* mode, int* level, int* act) {
    return std::sscanf(line.c_str(), "frame=%ld mode=%d state=%*d level=%d act=%d", frame, mode, level,
                       act) == 4;
}

// What a traced run times: the environment it adds, its pad script (none when empty), the frames whose
// trace lines start the count (the stage mode on `level` act `act`, or any frame when `level` < 0), and
// how many frames after the first such frame the timing starts and lasts.
struct TracedRun {
    std::vector<std::pair<std::string, std::string>> env;
    std::string pads;
    int level = -1, act = 0;
    int settle = 0, timed = 0;
};

// Runs the program in `folder` as `what` says: times `what.timed` frames by the program's frame trace,
// after the first `what.settle` frames counted from the first frame it picks, then ends the program.
LevelRun TimeTracedFrames(const std::string& folder, const TracedRun& what) {
    LevelRun run;
    const fs::path home = fs::temp_directory_path() / ("brakmoor-bench-" + std::to_string(::getpid()));
    fs::create_directories(home);
    if (!what.pads.empty()) std::ofstream(home / "pads.txt") << what.pads;
    const std::string trace = (home / "trace").string();
    if (::mkfifo(trace.c_str(), 0600) != 0) {
        fs::remove_all(home);
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : what.env)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (!what.pads.empty()) ::setenv("BRAKMOOR_PADS", (home / "pads.txt").c_str(), 1);
        ::setenv("BRAKMOOR_TRACE", trace.c_str(), 1);
        ::setenv("BRAKMOOR_HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        ::execl("./brakmoor", "brakmoor", "L", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0) {
        fs::remove_all(home);
        return run;
    }
    // Non-blocking, so that a program that never opens the pipe cannot hold the benchmark.
    const int fd = ::open(trace.c_str(), O_RDONLY | O_NONBLOCK);
    std::string pending;
    long first = -1;
    Clock::time_point start{};
    bool started = false, done = false;
    while (fd >= 0 && !done) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kTraceWaitMilliseconds) <= 0) break;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break; // the program closed the trace
        if (n < 0) continue;
        pending.append(chunk, static_cast<size_t>(n));
        for (size_t end; !done && (end = pending.find('\n')) != std::string::npos;
             pending.erase(0, end + 1)) {
            long frame = 0;
            int m = 0, l = 0, a = 0;
            if (!ParseTraceFrame(pending.substr(0, end), &frame, &m, &l, &a)) continue;
            if (first < 0 && (what.level < 0 || (m == kStageMode && l == what.level && a == what.act)))
                first = frame;
            if (first < 0) continue;
            if (!started && frame == first + what.settle) {
                start = Clock::now();
                started = true;
            } else if (started && frame == first + what.settle + what.timed) {
                run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                done = true;
            }
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (fd >= 0) ::close(fd);
    fs::remove_all(home);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

// Plays `level` act `act` in `folder` on the offscreen OpenGL device, unpaced, entered from the debug stage
// select (`entry` steps down the list, then START) with player 0 standing: times `timed` frames after the
// first `settle` frames of the stage mode on that level, then ends the program.
LevelRun PlayLevel(const std::string& folder, int entry, int level, int act, int settle, int timed) {
    TracedRun what;
    what.env = {{"SDL_VIDEODRIVER", "offscreen"}, {"BRAKMOOR_UNPACED", "1"}, {"BRAKMOOR_START_MODE", "3"}};
    what.pads = "80 0\n";
    for (int i = 0; i < entry; ++i)
        what.pads += "1 20\n10 0\n";
    what.pads += "1 8\n";
    what.level = level;
    what.act = act;
    what.settle = settle;
    what.timed = timed;
    return TimeTracedFrames(folder, what);
}

bool ProgramHere() {
    return fs::exists("brakmoor");
}

// 600 frames paced by the frame clock on the null device: their wall time against 10 s. They are main-loop
// frames of the debug stage select, which loads nothing and plays no movie while it waits: a movie plays
// its own paced frames inside one main-loop frame, so timing the title's frames would count its length
// as well. The select's first frames (the mode's set-up) are not counted.
void BM_PacedFramesOnTheNullDevice(benchmark::State& state) {
    if (!ProgramHere()) {
        state.SkipWithError("no ./brakmoor in the working folder (run through tools/bench)");
        return;
    }
    TracedRun what;
    what.env = {{"SDL_VIDEODRIVER", "dummy"}, {"BRAKMOOR_START_MODE", "3"}};
    what.settle = kPacedSettleFrames;
    what.timed = kPacedFrames;
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = TimeTracedFrames(".", what).seconds;
        if (seconds <= 0.0) {
            state.SkipWithError("the program ended before its frames were timed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["seconds"] = seconds;
    state.counters["ratio_to_10s"] = seconds / (kPacedFrames / kRefreshRate);
}
BENCHMARK(BM_PacedFramesOnTheNullDevice)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The title screen unpaced on offscreen OpenGL at one screen size: frames a second.
void BM_TitleOnOffscreenGl(benchmark::State& state) {
    if (!ProgramHere()) {
        state.SkipWithError("no ./brakmoor in the working folder (run through tools/bench)");
        return;
    }
    const std::string folder =
        ScreenFolder(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The frames go unpaced only under a pad script: one that holds nothing.
    std::ofstream(fs::path(folder) / "idle.pads") << "1 0\n";
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = MainLoopSeconds(
            folder, "SDL_VIDEODRIVER=offscreen BRAKMOOR_UNPACED=1 BRAKMOOR_PADS=idle.pads", kTitleFrames);
        if (seconds <= 0.0) {
            state.SkipWithError("the game did not print its main-sequence lines");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["frames_per_second"] = kTitleFrames / seconds;
    state.counters["share_of_60"] = kTitleFrames / seconds / kRefreshRate;
}
BENCHMARK(BM_TitleOnOffscreenGl)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Level 9 act 1 (the pinball halls) on offscreen OpenGL at one screen size: frames a second of play and
// the program's peak resident memory.
void BM_LumbrioActOneOnOffscreenGl(benchmark::State& state) {
    if (!ProgramHere()) {
        state.SkipWithError("no ./brakmoor in the working folder (run through tools/bench)");
        return;
    }
    const std::string folder =
        ScreenFolder(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    LevelRun run;
    for (auto _ : state) {
        run = PlayLevel(folder, kLumbrioSelectEntry, kLumbrioLevel, kLumbrioAct, kLevelSettleFrames,
                        kLevelTimedFrames);
        if (run.seconds <= 0.0) {
            state.SkipWithError("the program did not reach level 9 act 1 or ended early");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    const double fps = kLevelTimedFrames / run.seconds;
    state.counters["frames_per_second"] = fps;
    state.counters["share_of_30"] = fps / kLevelFrameGoal;
    state.counters["peak_rss_mib"] = run.peakMiB;
    state.counters["share_of_256mib"] = run.peakMiB / kPeakMemoryGoalMiB;
}
BENCHMARK(BM_LumbrioActOneOnOffscreenGl)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Every handheld program's image, unpacked from its stream and copied as it stands, timed alike: the
// unpacking's speed as a share of memcpy's.
void BM_PrsAgainstMemcpy(benchmark::State& state) {
    struct Image {
        std::vector<uint8_t> plain, packed;
    };
    std::vector<Image> images;
    size_t total = 0;
    for (int p = kHandheldTestCard; p <= kHandheldLinkDemo; ++p) {
        Image image;
        image.plain = BuildHandheldImage(static_cast<HandheldProgram>(p), 0);
        image.packed = PrsCompress(image.plain);
        total += image.plain.size();
        images.push_back(std::move(image));
    }
    std::vector<uint8_t> out(kPrsBufferSize);
    double prsSeconds = 0.0, copySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const Image& image : images) {
            const int32_t n = PrsDecompress(image.packed.data(), image.packed.size(), out.data(), out.size());
            if (n != static_cast<int32_t>(image.plain.size())) {
                state.SkipWithError("a stream did not unpack to its image");
                return;
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
        const auto unpacked = Clock::now();
        for (const Image& image : images) {
            std::memcpy(out.data(), image.plain.data(), image.plain.size());
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
        const auto copied = Clock::now();
        prsSeconds += std::chrono::duration<double>(unpacked - start).count();
        copySeconds += std::chrono::duration<double>(copied - unpacked).count();
        state.SetIterationTime(std::chrono::duration<double>(unpacked - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
    state.counters["times_memcpy"] = prsSeconds > 0.0 ? copySeconds / prsSeconds : 0.0;
}
BENCHMARK(BM_PrsAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
