// The whole program heard through SDL's disk output: the title and level 1's first act each write sound
// well above silence, their music differs, and no sound or movie file is missing on the way. The disk
// output is drained twenty times faster than real time (a 1 ms wait per 1024 frames), so an unpaced
// run's few frames still leave seconds of sound.
#include "programrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SoundRun : public ProgramRun {
  protected:
    // Runs with disk output into `name`; returns its samples (16-bit stereo).
    std::vector<int16_t> Heard(const std::string& env, int frames, const std::string& name) {
        EXPECT_EQ(Run("SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1 SDL_DISKAUDIOFILE='" + dir_ + "/" + name +
                          "' " + env,
                      frames),
                  0)
            << Read("err.txt");
        // No line of the run reports a sound or movie file it could not find or open.
        std::istringstream log(Read("out.txt") + Read("err.txt"));
        for (std::string line; std::getline(log, line);) {
            const bool refused =
                line.find("not found") != std::string::npos || line.find("cannot open") != std::string::npos;
            const bool sound =
                line.find(".adx") != std::string::npos || line.find(".dat") != std::string::npos ||
                line.find(".sfd") != std::string::npos || line.find("SoundData") != std::string::npos;
            EXPECT_FALSE(refused && sound) << line;
        }
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
        return samples;
    }
};

double Rms(const std::vector<int16_t>& s, size_t from, size_t count) {
    double sum = 0.0;
    const size_t end = std::min(s.size(), from + count);
    for (size_t i = from; i < end; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return end > from ? std::sqrt(sum / static_cast<double>(end - from)) : 0.0;
}

// The first half second (stereo at 48000 Hz) whose level is well above silence; npos when none is.
constexpr size_t kWindow = 48000;
constexpr double kSilence = 200.0;
size_t FirstHeard(const std::vector<int16_t>& s) {
    for (size_t at = 0; at + kWindow <= s.size(); at += kWindow / 4)
        if (Rms(s, at, kWindow) > kSilence) return at;
    return std::string::npos;
}

// Level 1 act 0 from the debug stage select (one step down), with the stick forward once play starts.
constexpr const char* kStagePads = "80 0\n1 20\n10 0\n1 8\n200 0\n900 0 0 -128\n";

TEST_F(SoundRun, TheTitleAndTheFirstStageAreHeardWithTunesOfTheirOwn) {
    const std::vector<int16_t> title = Heard("BRAKMOOR_START_MODE=2", 400, "title.raw");
    Write("pads.txt", kStagePads);
    const std::vector<int16_t> stage =
        Heard("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt'", 500, "stage.raw");
    const size_t titleAt = FirstHeard(title), stageAt = FirstHeard(stage);
    ASSERT_NE(titleAt, std::string::npos)
        << "the title is silent (" << title.size() / 96000.0 << " s written)";
    ASSERT_NE(stageAt, std::string::npos)
        << "the stage is silent (" << stage.size() / 96000.0 << " s written)";
    // Different tunes: the first heard half seconds hardly correlate.
    double both = 0.0, a = 0.0, b = 0.0;
    for (size_t i = 0; i < kWindow && titleAt + i < title.size() && stageAt + i < stage.size(); ++i) {
        const double x = title[titleAt + i], y = stage[stageAt + i];
        both += x * y;
        a += x * x;
        b += y * y;
    }
    EXPECT_LT(std::fabs(both) / std::sqrt(a * b), 0.5);
}

TEST_F(SoundRun, AScriptedStagePlaysTheSameWithAndWithoutASoundDevice) {
    Write("pads.txt", kStagePads);
    const std::string env =
        "BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/";
    Heard(env + "heard.txt'", 500, "stage.raw");
    // A driver SDL does not have: no device opens, nothing is loaded or played.
    ASSERT_EQ(Run("SDL_AUDIODRIVER=none " + env + "silent.txt'", 500), 0) << Read("err.txt");
    const std::string heard = Read("heard.txt"), silent = Read("silent.txt");
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard == silent) << "the traces part";
}

} // namespace
