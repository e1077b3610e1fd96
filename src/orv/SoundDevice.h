// The sound output and the player machinery on it, shared by the audio device and the movie device:
// the first user sets it up, the last one takes it down, and the players' decoding pump runs once
// per frame however many devices are updated. Game thread only.
#pragma once

#include <cstdint>

class AudioDevice;

// Opens the configured output (nothing for the all-0xFF "no output" device) and sets the players
// up on it. A failure leaves the output down for the run, silently. Called through
// AddSoundOutputUser when the output is not set up.
void SetupSoundDevice(int32_t windowHandle);

// Takes the players down (when set up) and closes the output. Called by the last user's release.
void ShutdownAudioKit();

// True while the output is set up; streams can be created only then.
bool SoundKitIsSetUp();

// One more user of the output (the audio device's and the movie device's Init); sets it up when
// it is not. RemoveSoundOutputUser: one user less; the last one runs ShutdownAudioKit.
void AddSoundOutputUser(int32_t windowHandle);
void RemoveSoundOutputUser();

// The movie device's count, kept beside the output's: the first user resets the movie settings
// (InitMovieFxSettings), the last one finishes the movie side.
void AddMovieUser();
void RemoveMovieUser();
void InitMovieFxSettings();

// A stream volume as the players' output level, in tenths of a decibel: 0 at 1.0 and above, -960
// (silent) at 0.0 and below, 200 x log10(volume) between, held within -960..0.
int32_t VolumeToOutputLevel(float volume);
// True while the movie settings are set (from the first movie user until the last one leaves).
bool MovieSideReady();

// The per-frame decoding pump: runs it when the device's copy of the frame counter equals the
// shared counter (and advances the counter), then stores the counter in the copy. With two
// devices updated in one frame the second sees the counter moved on and does not run it.
void RunSoundKitServers(uint32_t* deviceFrame);

// The device factory: a new audio device for flag 0, null for any other flag. Delete ignores null.
AudioDevice* CreateAudioDevice(int32_t flag);
void DeleteAudioDevice(AudioDevice* device);
