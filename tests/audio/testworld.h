// A small world for the game-side sound tests: the audio system on the dummy driver with its mixer
// rendered by hand, a working folder of the test's own, and helpers to write sound banks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/audiooutput.h"
#include "orv/ORVAudioSystem.h"
#include "testsounds.h"

namespace testworld {

// Moves into an empty folder below BRAKMOOR_HOME (or the temp folder) named after the suite.
inline void EnterScratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const char* home = std::getenv("BRAKMOOR_HOME");
    fs::path dir =
        fs::path(home != nullptr ? home : fs::temp_directory_path().string()) / ("scratch_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
}

inline void StartAudio() {
    ORVAudioSystem::GetInstance()->Init();
    host::HoldAudioOutput();
}

// Renders one frame (800 output frames) and returns the peak of the left and the right channel.
struct Peaks {
    int left = 0, right = 0;
};
inline Peaks Render(int frames = 800) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    host::OutputMixer().Render(out.data(), frames);
    Peaks p;
    for (size_t i = 0; i < out.size(); i += 2) {
        p.left = std::max(p.left, std::abs(static_cast<int>(out[i])));
        p.right = std::max(p.right, std::abs(static_cast<int>(out[i + 1])));
    }
    return p;
}

// An "archive  V2" file holding the named samples.
inline std::vector<uint8_t>
MakeBank(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& samples) {
    std::vector<uint8_t> out(16, 0);
    std::memcpy(out.data(), "archive  V2", 11);
    testsounds::PutLe32(out, static_cast<uint32_t>(samples.size()));
    size_t at = 20 + 12 * samples.size();
    std::vector<uint8_t> tail;
    std::vector<uint32_t> fields;
    for (const auto& [name, data] : samples) {
        fields.push_back(static_cast<uint32_t>(at + tail.size()));
        tail.insert(tail.end(), name.begin(), name.end());
        tail.push_back(0);
        fields.push_back(static_cast<uint32_t>(at + tail.size()));
        fields.push_back(static_cast<uint32_t>(data.size()));
        tail.insert(tail.end(), data.begin(), data.end());
    }
    for (uint32_t f : fields)
        testsounds::PutLe32(out, f);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// A constant tone as a mono 48 kHz WAV file.
inline std::vector<uint8_t> Tone(int frames, int16_t value) {
    return testsounds::MakeWav(std::vector<int16_t>(static_cast<size_t>(frames), value), 1, 48000);
}

inline void WriteBank(const std::string& path,
                      const std::vector<std::pair<std::string, std::vector<uint8_t>>>& s) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(testsounds::WriteFile(path, MakeBank(s)));
}

} // namespace testworld
