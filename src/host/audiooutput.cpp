/*
 * Owns the SDL device through file-level state and connects its callback to the process-wide
 * mixer. Opening settles the rate and passes it to the mixer while the device is still paused, so
 * StartAudioOutput has to follow before anything is heard. Closing undoes both the device and the
 * audio subsystem, after which it can be opened again.
 */
#include "host/audiooutput.h"

#include <SDL.h>

#include "host/debuglog.h"

namespace host {
namespace {

SDL_AudioDeviceID g_device = 0;
int g_rate = 0;
bool g_subsystemStarted = false;

void MixCallback(void* user, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(user);
    // len counts bytes, and one frame is two 16-bit channels, or 4 bytes: a 4096-byte buffer asks
    // for 1024 frames.
    mixer->Render(reinterpret_cast<int16_t*>(stream), len / 4);
}

SDL_AudioDeviceID OpenAt(int rate, int allowedChanges, SDL_AudioSpec* have) {
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    // Asking for the mixer here also creates it before any callback can run.
    want.userdata = &OutputMixer();
    return SDL_OpenAudioDevice(nullptr, 0, &want, have, allowedChanges);
}

} // namespace

// Never destroyed: players released during exit, and a callback still running, find it alive.
Mixer& OutputMixer() {
    static Mixer* mixer = new Mixer(48000);
    return *mixer;
}

bool OpenAudioOutput(bool wanted) {
    // A device that is already open is kept and reported as true, even when wanted is false.
    if (g_device != 0) return true;
    if (!wanted) return false;
    if (!g_subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            OutputDebugFormat("SetupSoundDevice::SDL_InitSubSystem::%s\n", SDL_GetError());
            return false;
        }
        g_subsystemStarted = true;
    }
    SDL_AudioSpec have;
    // 48000 Hz is asked for with the rate free to change; a device that will not take it is
    // reopened at 44100 Hz, which SDL then delivers whatever the hardware runs at.
    SDL_AudioDeviceID dev = OpenAt(48000, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, &have);
    if (dev == 0) {
        SDL_Delay(0);
        dev = OpenAt(48000, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, &have);
    }
    if (dev == 0) {
        OutputDebugFormat("SetupSoundDevice::SDL_OpenAudioDevice::%s\n", SDL_GetError());
        // Undoing the subsystem start on failure lets a later call begin again from
        // SDL_InitSubSystem and keeps starts and quits paired.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_subsystemStarted = false;
        return false;
    }
    if (have.freq != 48000) {
        SDL_CloseAudioDevice(dev);
        // With no changes allowed, SDL converts to the requested format itself, so have.freq is
        // 44100 after a successful open.
        dev = OpenAt(44100, 0, &have);
        if (dev == 0) {
            OutputDebugFormat("SetupSoundDevice::SDL_OpenAudioDevice::%s\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_subsystemStarted = false;
            return false;
        }
    }
    g_device = dev;
    g_rate = have.freq;
    OutputMixer().SetRate(g_rate);
    return true;
}

void StartAudioOutput() {
    if (g_device != 0) SDL_PauseAudioDevice(g_device, 0);
}

void HoldAudioOutput() {
    // While held, Render is not called by the device, so voices keep their read positions and
    // continue from there.
    if (g_device != 0) SDL_PauseAudioDevice(g_device, 1);
}

void CloseAudioOutput() {
    if (g_device != 0) {
        // The device is closed before the subsystem that it belongs to is shut down.
        SDL_CloseAudioDevice(g_device);
        g_device = 0;
        g_rate = 0;
    }
    if (g_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_subsystemStarted = false;
    }
}

bool AudioOutputOpen() {
    return g_device != 0;
}

int AudioOutputRate() {
    return g_rate;
}

} // namespace host
