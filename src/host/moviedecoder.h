// Movie playback over FFmpeg: the stand-in for the movie kit's players. A decoder reads a movie file
// (or a movie held in memory), decodes its video by the movie clock into a small pool of frames and
// feeds its first audio track into the output mixer. Frames are handed out as "the frame due now"
// and converted to BGRA on request.
//
// Everything runs on the game thread inside Pump (once per frame from the movie device's update);
// the mixer only plays what was pushed. The movie clock reads the host counter (host/clock.h), so
// tests that install a counter source drive it too. Movies are outside the game's logic: nothing
// here feeds back into the simulation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace host {

// What the start of a movie says about it. frameCount is 0 when the container does not state it.
struct MovieHeaderInfo {
    int64_t frameCount = 0;
    int64_t frameRateMilli = 0; // frames per 1000 seconds (29970 for NTSC rate)
    int width = 0;
    int height = 0;
};

// Probes the first `size` bytes of a movie (the header read). False when no video stream is found.
// Every read stays inside the bytes given.
bool ProbeMovieHeader(const uint8_t* data, size_t size, MovieHeaderInfo* out);

// The creation limits: frames larger than the maximum size are refused (the movie reports an error);
// framePool decoded frames are kept ahead at most.
struct MovieLimits {
    int64_t maxBitRate = 24000000;
    int maxWidth = 1024;
    int maxHeight = 768;
    int framePool = 3;
};

// Decoder statuses.
enum : int {
    kMovieIdle = 0,    // nothing started, or stopped
    kMoviePlaying = 1, // started (also while paused)
    kMovieEnded = 2,   // every frame shown and the audio played out by the clock
    kMovieError = 3,   // the movie could not be opened or read
};

class MovieDecoder {
  public:
    explicit MovieDecoder(const MovieLimits& limits);
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Starts a movie from its start; the movie clock starts at 0. A file that cannot be opened or
    // has no decodable video within the limits gives kMovieError (and false).
    bool StartFile(const std::string& hostPath);
    // The same over bytes the caller keeps alive and unchanged until Stop or destruction.
    bool StartMemory(const uint8_t* data, size_t size);
    // Stops and forgets the movie; its audio leaves the mixer.
    void Stop();
    // Holds or continues the clock and the audio.
    void SetPause(bool on);
    bool Paused() const;

    // Decodes what the clock has made due; advances the status.
    void Pump();
    int Status() const;
    // Movie time in milliseconds (held while paused).
    int64_t TimeMs() const;

    // The frame due now, when one arrived since the last ReleaseFrame: its size.
    bool CurrentFrame(int* width, int* height) const;
    // Writes the current frame as BGRA rows (pitch bytes apart, at most `rows` rows). False without a
    // frame or when the target is too small.
    bool ConvertFrame(uint8_t* bits, int pitch, int rows);
    // Done with the current frame.
    void ReleaseFrame();

    // Audio level in tenths of a decibel (-960..0; gain 10^(v/200)).
    void SetOutVol(int tenthsDb);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace host
