// Movie streams and the movie device that owns them, shaped like the audio device and its streams
// (vy/vy_audio.h): a MovieStream is one movie player (a Sofdec file or a movie in memory) with its
// volume, status and the texture its frames are converted into; the movie device is one user of the
// shared sound output, creates streams, drives them once per frame and deletes released or finished
// ones. Used by the movie player (orv/MoviePlayer.h), which creates the device for one playlist.
//
// Game thread only. The device's Update, which converts frames into the texture, runs under the
// process critical section (host/sync.h) so that it does not overlap render-target creation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {
class MovieDecoder;
}
class RenderTexture;

// The texture a movie's frames are converted into (BGRA rows, top first): a device texture while a
// render device exists, else a CPU-side buffer (logic runs without graphics), which nothing draws.
class MovieFrameTexture {
  public:
    virtual ~MovieFrameTexture() = default;
    // Makes storage for width x height pixels (one level, A8R8G8B8); false when it cannot.
    virtual bool Create(int32_t width, int32_t height) = 0;
    virtual bool IsCreated() const = 0;
    // The pixels and their row pitch in bytes until Unlock; false when not created.
    virtual bool Lock(uint8_t** bits, int32_t* pitch) = 0;
    virtual void Unlock() = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The renderer's texture to draw, or null while the frames are kept on the CPU side.
    virtual RenderTexture* DeviceTexture() = 0;
};

// A device texture of one level in A8R8G8B8, locked whole for each frame.
class MovieDeviceTexture final : public MovieFrameTexture {
  public:
    MovieDeviceTexture();
    ~MovieDeviceTexture() override;
    MovieDeviceTexture(const MovieDeviceTexture&) = delete;
    MovieDeviceTexture& operator=(const MovieDeviceTexture&) = delete;
    bool Create(int32_t width, int32_t height) override;
    bool IsCreated() const override;
    bool Lock(uint8_t** bits, int32_t* pitch) override;
    void Unlock() override;
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    RenderTexture* DeviceTexture() override;

  private:
    std::unique_ptr<RenderTexture> texture_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// The CPU-side frame buffer.
class MovieFrameBuffer final : public MovieFrameTexture {
  public:
    bool Create(int32_t width, int32_t height) override;
    bool IsCreated() const override { return width_ > 0; }
    bool Lock(uint8_t** bits, int32_t* pitch) override;
    void Unlock() override {}
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    RenderTexture* DeviceTexture() override { return nullptr; }
    // The pixels, four bytes each (blue, green, red, alpha), width x 4 bytes per row.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> pixels_;
};

// A new, empty texture for movie frames (the movie stream's first frame creates it): a device texture
// while there is a current render device, else a CPU-side buffer.
std::unique_ptr<MovieFrameTexture> CreateMovieFrameTexture();

// MovieStream states (`state`, and what GetStatus returns).
enum : int32_t {
    kMovieClosed = 0,
    kMovieOpened = 1,
    kMovieStopped = 2,
    kMoviePlaying = 3,
    kMovieFinished = 4,
    kMoviePaused = 5,
    kMovieError = -1,
};

// Play flags given to MovieStream::Play.
enum : uint32_t {
    kMoviePlayLoop = 1,
    kMoviePlayDeleteWhenDone = 2,
};

// The options record OpenFile takes; mode maps to the file type 0 -> 1, 1 -> 2, 2 -> 3, 3 -> 5, else 0.
// The creation modes, each naming the kit's file type it opens with (any other mode: type 0).
enum MovieCreateMode : int32_t {
    kMovieModeType1 = 0,
    kMovieModeType2 = 1,
    kMovieModeType3 = 2,
    kMovieModeType5 = 3
};
struct MovieCreateOptions {
    int32_t mode;
    int32_t maxBitRate;
    int32_t maxWidth;
    int32_t maxHeight;
    int32_t framePool;
};

// What the player's handle is created with.
struct MovieKitCreateRecord {
    int32_t fileType;
    int32_t maxBitRate;
    int32_t maxWidth;
    int32_t maxHeight;
    int32_t framePool;
    int32_t one;
};

struct MovieStream {
    int32_t state = kMovieClosed;
    float volume = 1.0f;    // 0..1
    int32_t volumeDb = 0;   // tenths of a decibel, -960..0
    float duration = -1.0f; // milliseconds, -1 until known
    uint32_t playFlags = 0;
    std::unique_ptr<MovieFrameTexture> frameTexture;
    MovieKitCreateRecord createRecord{};
    std::unique_ptr<host::MovieDecoder> kitHandle;
    std::string path;
    const uint8_t* memData = nullptr; // memory movies: the caller's bytes (not owned)
    int32_t memSize = 0;
    uint32_t framesConverted = 0;

    MovieStream();
    ~MovieStream();
    MovieStream(const MovieStream&) = delete;
    MovieStream& operator=(const MovieStream&) = delete;

    // Back to the values of a new stream: no texture, no handle, record cleared.
    void Reset();
    // Close.
    void Destroy();
    // Follows the player (end, loop restart, error), then converts a new frame into the texture.
    void Update();
    // Reads the header of the file (its first 20480 bytes) for the duration and creates the handle.
    // False when the file does not open or no handle is made. options: null for the defaults.
    bool OpenFile(const std::string& filePath, const MovieCreateOptions* options);
    // The same over a movie in memory, kept by the caller while the stream lives; false for null data.
    bool OpenMemory(const uint8_t* data, int32_t size, const MovieCreateOptions* options);
    // Forgets the path and data, deletes the texture and the handle; state 0.
    void Close();
    // Starts the movie; false without a handle or when closed.
    bool Play(uint32_t flags);
    void Pause();
    void Resume();
    void Stop();
    // Play time in milliseconds, at most the duration when that is known.
    float GetTime() const;
    // Duration in milliseconds; -1 when closed.
    float GetDuration() const;
    float GetVolume() const { return volume; }
    // x: 0..1 gain; sent as tenths of a decibel.
    void SetVolume(float x);
    int32_t GetStatus() const;
    uint32_t GetPlayFlags() const { return playFlags; }
    // Null until two frames have been converted, then the frame texture.
    MovieFrameTexture* GetFrameTexture() const;

  private:
    bool CreateHandle(const MovieCreateOptions* options);
    bool Start();
};

// The movie device: one user of the sound output and of the movie side, owner of its streams.
class MovieDevice {
  public:
    MovieDevice() = default;
    ~MovieDevice();
    MovieDevice(const MovieDevice&) = delete;
    MovieDevice& operator=(const MovieDevice&) = delete;

    // Counts a sound user (setting the output up when nobody has) and a movie user.
    void Init(int32_t instanceHandle, int32_t windowHandle);
    // Stops, destroys and deletes every stream, then gives up its movie and sound use (the last movie
    // user finishes the movie side, the last sound user takes the output down).
    void Shutdown();
    // The players' pump once per frame (shared with the audio device), then every stream: released
    // ones and finished ones flagged kMoviePlayDeleteWhenDone are deleted, the others updated. Nothing
    // while the sound output is not set up (as for PauseAll and ResumeAll).
    void Update();
    // Pause every playing stream; resume every paused one.
    void PauseAll();
    void ResumeAll();
    // A new stream after Reset; null while the sound output is not set up.
    MovieStream* CreateStream();
    // Marks a stream of this device for deletion at the next Update; false for null or a stranger.
    bool ReleaseStream(MovieStream* stream);

  private:
    uint32_t kitFrame_ = 0;
    bool initialised_ = false;
    std::vector<std::pair<MovieStream*, bool>> streams_; // creation order, delete-pending flag
};

// The device factory: a new movie device for flag 0, null for any other flag. Delete ignores null.
MovieDevice* CreateMovieDevice(int32_t flag);
void DeleteMovieDevice(MovieDevice* device);
