// The software mixer behind the sound output. Voices hold decoded stereo float frames at their own
// sample rate; Render resamples (linear), applies gain and pan, sums and clips into 16-bit stereo.
//
// Threading: the game thread creates voices, pushes frames and changes parameters; the audio
// callback calls Render. One mutex guards every voice, so each call sees a consistent state. The
// mixer never calls back into the game: the game thread reads a voice's progress with State and
// decides from it (status, time), so game-side state changes only on the game thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace host {

// What the game thread may learn about a voice.
struct MixVoiceState {
    int64_t consumed = 0; // source frames played since the voice was created or last flushed
    int queued = 0;       // source frames waiting to be played
    bool drained = false; // marked final and every queued frame has been played
};

class Mixer {
  public:
    explicit Mixer(int outputRate);

    // The output sample rate (frames per second) that Render produces.
    int Rate() const;
    void SetRate(int outputRate);

    // Creates a silent, empty voice whose frames arrive at sourceRate; returns its id (> 0).
    int AddVoice(int sourceRate);
    // Forgets a voice and its frames; unknown ids are ignored.
    void RemoveVoice(int id);

    // Appends count interleaved stereo frames. Ignored for unknown ids.
    void Push(int id, const float* frames, int count);
    // final = no further frames follow, so the last frame may be played without its successor.
    void SetFinal(int id, bool final);
    // Drops every queued frame, clears the final mark and the consumed count (stop or restart).
    void Flush(int id);

    void SetGain(int id, float left, float right);
    // Playback speed as a ratio (1 = unchanged); 2 plays an octave up.
    void SetPitch(int id, double ratio);
    void SetPaused(int id, bool paused);
    void SetSourceRate(int id, int sourceRate);

    // Progress of a voice; a default state for an unknown id.
    MixVoiceState State(int id) const;

    // Mixes `frames` stereo frames into out (2 x frames values), overwriting it.
    void Render(int16_t* out, int frames);

  private:
    struct Voice {
        std::vector<float> data; // interleaved stereo
        double readPos = 0;      // frame index into data, fractional
        int64_t consumedBase = 0;
        int sourceRate = 0;
        double pitch = 1.0;
        float gainL = 1.0f, gainR = 1.0f;
        bool paused = false;
        bool final = false;
    };
    static void Compact(Voice& v);

    mutable std::mutex lock_;
    std::map<int, Voice> voices_;
    std::vector<float> scratch_;
    int nextId_ = 1;
    int rate_;
};

} // namespace host
