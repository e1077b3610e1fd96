// What a frame costs, each figure as a ratio in one run:
// - 600 paced main-loop frames of the game on the null device against the 10 s they should last;
// - unpacking the handheld images from their PRS streams against copying the same bytes with memcpy;
// - the title screen on the offscreen OpenGL device at 640x480 and at 1920x1080, in frames a second and
//   as a share of 60.
// The game runs are the program in the benchmark's working folder (tools/bench runs it in its build
// folder), timed from its "OrvRenderLogo out" line to its "_prolog out" line, so that start-up, the logos
// and shut-down are not counted.
#include <benchmark/benchmark.h>

#include "content/handheld.h"
#include "content/prspack.h"
#include "prs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPacedFrames = 600;
constexpr double kRefreshRate = 60.0;
constexpr int kTitleFrames = 300;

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

bool ProgramHere() {
    return fs::exists("brakmoor");
}

// 600 frames paced by the frame clock on the null device: their wall time against 10 s.
void BM_PacedFramesOnTheNullDevice(benchmark::State& state) {
    if (!ProgramHere()) {
        state.SkipWithError("no ./brakmoor in the working folder (run through tools/bench)");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = MainLoopSeconds(".", "SDL_VIDEODRIVER=dummy", kPacedFrames);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not print its main-sequence lines");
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
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = MainLoopSeconds(folder, "SDL_VIDEODRIVER=offscreen BRAKMOOR_UNPACED=1", kTitleFrames);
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

BENCHMARK_MAIN();
