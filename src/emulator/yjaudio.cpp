/*
 * Moves sound from the chips' rings to one mixer voice, which is created on demand and kept in
 * g_voice until StopYJAudio. FeedYJAudio takes an equal number of samples from the readable chips,
 * sums them in g_frames and queues what fits.
 */
#include "emulator/yjaudio.h"

#include <algorithm>
#include <vector>

#include "emulator/yjsound.h"
#include "host/audiooutput.h"

namespace {

constexpr int kChipRate = 44100;
constexpr uint32_t kBytesPerSample = 4; // 16-bit stereo
constexpr float kSampleScale = 1.0f / 32768.0f;

int g_voice = 0;
std::vector<float> g_frames;

// A chip whose ring an audio consumer can read.
bool Readable(const YJSoundChip* chip) {
    return chip != nullptr && chip->Ready() && chip->RingBuffer() != nullptr && chip->RingBytes() != 0;
}

} // namespace

int FeedYJAudio(YJSoundChip* const chips[2], float volume, bool muted) {
    uint32_t count = UINT32_MAX;
    // The smaller fill level counts, so two units stay aligned sample for sample; what the fuller
    // ring has left waits for the next call.
    for (int n = 0; n < 2; ++n)
        if (Readable(chips[n])) count = std::min(count, chips[n]->FillBytes() / kBytesPerSample);
    // The start value survives only if no chip was readable.
    if (count == UINT32_MAX) return 0;
    host::Mixer& mixer = host::OutputMixer();
    if (g_voice == 0) g_voice = mixer.AddVoice(kChipRate);
    const float gain = std::clamp(volume, 0.0f, 1.0f);
    mixer.SetGain(g_voice, gain, gain);
    mixer.SetPaused(g_voice, muted);
    if (muted) mixer.Flush(g_voice);
    g_frames.assign(static_cast<size_t>(count) * 2, 0.0f);
    for (int n = 0; n < 2; ++n) {
        YJSoundChip* chip = chips[n];
        if (!Readable(chip)) continue;
        const int16_t* ring = chip->RingBuffer();
        const uint32_t ringSamples = chip->RingBytes() / kBytesPerSample;
        uint32_t at = chip->ReadPosition() / kBytesPerSample;
        for (uint32_t i = 0; i < count; ++i) {
            // The ring holds output B then output A: B is the right channel, A the left.
            g_frames[i * 2] += static_cast<float>(ring[at * 2 + 1]) * kSampleScale;
            g_frames[i * 2 + 1] += static_cast<float>(ring[at * 2]) * kSampleScale;
            if (++at >= ringSamples) at = 0;
        }
        // Samples are consumed even when muted, so unmuting does not play old sound.
        chip->Consume(count * kBytesPerSample);
    }
    if (muted) return static_cast<int>(count);
    // With 2500 samples queued, room is 2940 - 2500 = 440; of 735 new samples the first 440 are
    // pushed and 295 dropped.
    const int room = kYJAudioQueueLimit - mixer.State(g_voice).queued;
    const int push = std::min(static_cast<int>(count), std::max(room, 0));
    if (push > 0) mixer.Push(g_voice, g_frames.data(), push);
    return static_cast<int>(count);
}

void StopYJAudio() {
    if (g_voice != 0) host::OutputMixer().RemoveVoice(g_voice);
    g_voice = 0;
    g_frames.clear();
}

int YJAudioVoice() {
    return g_voice;
}
