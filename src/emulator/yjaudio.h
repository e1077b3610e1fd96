// The handheld units' sound on the program's audio output: every host frame the samples the units'
// sound chips wrote into their rings since the last frame are taken out, mixed (two linked units into
// one stream), scaled by the volume and queued on one voice of the output mixer. The voice holds at
// most a few frames: whatever would queue beyond that (a run faster than the device plays) is dropped,
// so the sound never lags behind the picture. Game thread only; what the machines compute does not
// depend on it.
#pragma once
#include <cstdint>

class YJSoundChip;

// Most stereo samples kept queued on the voice (four frames at 60 per second).
inline constexpr int kYJAudioQueueLimit = 4 * 735;

// Takes the new samples of the chips (null entries and chips without a ring are skipped) and queues
// them at `volume` (0..1); while `muted` they are taken and dropped and the voice is held silent.
// Creates the voice on first use. Returns the number of stereo samples taken.
int FeedYJAudio(YJSoundChip* const chips[2], float volume, bool muted);

// Removes the voice and its queued samples (play ends).
void StopYJAudio();

// The voice's id in the output mixer, 0 while there is none (tests).
int YJAudioVoice();
