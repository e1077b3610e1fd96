#include "orv/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/audiooutput.h"
#include "host/audioplayer.h"
#include "orv/ConfigManager.h"
#include "vy/vy_audio.h"

namespace {

// The output's state. `kitHandle` is non-null exactly while the output and players are set up.
struct SoundKitState {
    int32_t soundUsers = 0;
    uint32_t movieInit[8] = {};
    uint32_t kitFrame = 0;
    bool outputOpen = false;
    const void* kitHandle = nullptr;
    int32_t movieUsers = 0;
};

SoundKitState g_kit;

// The players' output level of silence, in tenths of a decibel.
constexpr int32_t kSilentOutputLevel = -960;
const char g_kitToken = 0;

// The movie side's settings go back to their unset state once no movie user is left.
void FinishMovieSide() {
    std::memset(g_kit.movieInit, 0, sizeof g_kit.movieInit);
}

} // namespace

void SetupSoundDevice(int32_t windowHandle) {
    (void)windowHandle; // the output is not tied to a window here
    // All 16 bytes 0xFF: no sound output is wanted. Any other device id opens the default output,
    // the only one the host's sound interface names for us.
    bool off = true;
    for (uint8_t b : ProcessSystemSettings.outputDevice)
        off = off && b == 0xFF;
    if (!host::OpenAudioOutput(!off)) return;
    g_kit.outputOpen = true;
    g_kit.kitHandle = &g_kitToken;
    host::StartAudioOutput();
}

void ShutdownAudioKit() {
    if (g_kit.kitHandle != nullptr) {
        host::HoldAudioOutput();
        g_kit.kitHandle = nullptr;
    }
    if (g_kit.outputOpen) {
        host::CloseAudioOutput();
        g_kit.outputOpen = false;
    }
}

bool SoundKitIsSetUp() {
    return g_kit.kitHandle != nullptr;
}

void AddSoundOutputUser(int32_t windowHandle) {
    ++g_kit.soundUsers;
    if (g_kit.kitHandle == nullptr) SetupSoundDevice(windowHandle);
}

void RemoveSoundOutputUser() {
    if (g_kit.soundUsers-- == 1) ShutdownAudioKit();
}

void InitMovieFxSettings() {
    const float rate = 60.0f;
    uint32_t bits;
    std::memcpy(&bits, &rate, sizeof bits);
    const uint32_t init[8] = {bits, 1, 1, 0, 0, 0, 0, 0};
    std::memcpy(g_kit.movieInit, init, sizeof init);
}

void AddMovieUser() {
    if (g_kit.movieUsers++ < 1) InitMovieFxSettings();
}

void RemoveMovieUser() {
    if (g_kit.movieUsers > 0 && --g_kit.movieUsers == 0) FinishMovieSide();
}

bool MovieSideReady() {
    return g_kit.movieInit[1] != 0;
}

void RunSoundKitServers(uint32_t* deviceFrame) {
    if (g_kit.kitHandle != nullptr && *deviceFrame == g_kit.kitFrame) {
        host::PumpAudioPlayers();
        ++g_kit.kitFrame;
    }
    *deviceFrame = g_kit.kitFrame;
}

AudioDevice* CreateAudioDevice(int32_t flag) {
    return flag == 0 ? new AudioDevice() : nullptr;
}

void DeleteAudioDevice(AudioDevice* device) {
    delete device;
}

int32_t VolumeToOutputLevel(float volume) {
    if (volume >= 1.0f) return 0;
    if (volume <= 0.0f) return kSilentOutputLevel;
    return std::clamp(static_cast<int32_t>(std::log10(volume) * 20.0f * 10.0f), kSilentOutputLevel, 0);
}
