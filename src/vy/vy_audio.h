// Sound streams and the audio device that owns them. An AudioStream is one player: a sample in
// memory or a file, with its volume, pan, pitch and (for positional streams) distance fading. The
// audio device creates streams, drives them once per frame and deletes them when they are released
// or finished. Used by the audio system (ORVAudioSystem) and its stream handles.
//
// Game thread only. Statuses and times change only inside these calls, never from the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {
class AudioPlayer;
}

// AudioStream states (`state`, and what GetStatus returns).
enum : int32_t {
    kStreamClosed = 0,
    kStreamOpened = 1,
    kStreamStopped = 2,
    kStreamStarting = 3,
    kStreamPlaying = 4,
    kStreamFinished = 5,
    kStreamPaused = 6,
    kStreamError = -1,
};

// Play flags given to AudioStream::Play.
enum : uint32_t {
    kPlayLoop = 1,           // restart when the end is reached
    kPlayDeleteWhenDone = 2, // the device deletes the stream once it has finished
};

struct AudioStream {
    uint32_t playFlags = 0;
    int32_t state = kStreamClosed;
    host::AudioPlayer* kitHandle = nullptr; // the player while it exists (it lives in `work`)
    std::string path;                       // file streams only
    std::unique_ptr<host::AudioPlayer> work;
    float duration = -1.0f;           // milliseconds, -1 until known
    const uint8_t* memData = nullptr; // memory streams: the audio system's slot copy (not owned)
    int32_t memSize = 0;
    float pan = 0.0f;     // -1..1
    float volume = 1.0f;  // 0..1
    int32_t volumeDb = 0; // tenths of a decibel, -960..0
    uint8_t is3D = 0;
    int32_t distanceDb = 0; // tenths of a decibel
    float minDistance = 1.0f;
    float maxDistance = 1000000000.0f;
    float distanceScale = 1.0f;

    AudioStream();
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Back to the values of a new stream (no player change).
    void Reset();
    // Close, then frees the player.
    void Destroy();
    // Follows the player's status (called by the device once per frame).
    void Update();
    // Opens a file stream. options: null or a word whose non-zero value makes it positional.
    // Unless skipHeader, reads the file's header for the duration; false when the file does not open.
    bool OpenFile(const std::string& filePath, const int* options, bool skipHeader);
    // Opens a stream over a sample in memory (kept by the caller while the stream lives).
    bool OpenMemory(const uint8_t* data, int32_t size, const int* options);
    // Stops, destroys the player; the stream is closed (state 0).
    void Close();
    // Starts playing with the given flags; false without a player or when closed.
    bool Play(uint32_t flags);
    bool Pause();
    bool Resume();
    void Stop();
    // Play time in milliseconds, at most the duration when that is known.
    float GetTime() const;
    // Duration in milliseconds: -1 when closed, 1000000 while still unknown.
    float GetDuration() const;
    float GetVolume() const { return volume; }
    // x: 0..1 gain; sent as tenths of a decibel.
    void SetVolume(float x);
    // x: -1..1; sent as -15..15.
    void SetPan(float x);
    float GetPan() const { return pan; }
    // ratio 1 = unchanged pitch; sent as a transpose in semitones and cents.
    void SetPitch(float ratio);
    // Positional streams: fading and stereo position from a listener-relative position; false
    // for a plain stream.
    bool SetPosition3D(float x, float y, float z);
    bool SetMinDistance(float v);
    bool SetMaxDistance(float v);
    bool SetDistanceScale(float v);
    int32_t GetStatus() const;
    uint32_t GetPlayFlags() const { return playFlags; }

  private:
    bool CreatePlayer();
    // The end of both opens: the player made when there is none, then pan, levels and volume back to
    // their defaults and the state opened; false when no player can be made.
    bool FinishOpen();
    void SendOutputLevel();
    int32_t MapKitStatus(int kit) const;
};

// The audio device: one user of the sound output, owner of every stream it created.
class AudioDevice {
  public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Counts one user of the sound output, setting the output up when nobody has.
    void Init(int32_t instanceHandle, int32_t windowHandle);
    // Stops, destroys and deletes every stream, then gives up its use of the output.
    void Shutdown();
    // Runs the decoding pump once per frame (shared with the movie device), then drives every
    // stream: released ones and finished ones flagged kPlayDeleteWhenDone are deleted. Nothing while
    // the sound output is not set up.
    void Update();
    // New streams; null while the sound output is not set up (or when the open fails).
    AudioStream* CreateFileStream(const std::string& filePath, const int* options);
    AudioStream* CreateStream();
    AudioStream* CreateMemoryStream(const uint8_t* data, int32_t size, const int* options);
    // Marks a stream of this device for deletion at the next Update; false for null or a stream
    // it did not create.
    bool ReleaseStream(AudioStream* stream);

  private:
    uint32_t kitFrame_ = 0;
    std::vector<std::pair<AudioStream*, bool>> streams_; // creation order, delete-pending flag
};
