// Decoding of the game's sound files into stereo float frames at the file's own rate: ADX streams
// (header read here, blocks decoded by libavcodec's adpcm_adx), RIFF WAVE PCM (read here) and
// anything else libavformat can open. Every header field is checked against the bytes present.
// Game thread only; nothing here touches the mixer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace host {

// The fixed part of an ADX header (big-endian fields), with its loop points when it has them.
struct AdxHeader {
    int encoding = 0;  // 3 = standard ADX
    int blockSize = 0; // bytes per channel block (18)
    int channels = 0;
    int sampleRate = 0;
    int64_t totalSamples = 0;
    int version = 0;
    int dataOffset = 0; // first block: copyright offset + 4
    bool loopEnabled = false;
    int64_t loopStart = 0; // samples
    int64_t loopEnd = 0;   // samples, exclusive
};

// Reads an ADX header from the start of a file. False unless the magic 0x80 0x00, the "(c)CRI"
// mark before the data and every field needed lie within `size` bytes and make sense. Loop points
// outside the stream are dropped (loopEnabled false).
bool ParseAdxHeader(const uint8_t* data, size_t size, AdxHeader* out);

// A RIFF WAVE file's format and the place of its sample bytes.
struct WavInfo {
    int formatTag = 0; // 1 PCM, 3 IEEE float (0xFFFE is resolved to its sub-format)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0; // whole frames only
};

// Walks the RIFF chunks. False when the file is not RIFF/WAVE, a chunk passes the end, or the
// "fmt " or "data" chunk is missing or malformed.
bool ParseWavFile(const uint8_t* data, size_t size, WavInfo* out);

// What the header of a sound file says: rate and length; rate 0 when it is neither ADX nor WAVE.
struct AudioHeaderInfo {
    int sampleRate = 0;
    int64_t totalSamples = 0;
};
// data holds the first `size` bytes of a file of fileSize bytes (a WAVE data chunk may run on past
// them, not past the file).
AudioHeaderInfo ProbeAudioHeader(const uint8_t* data, size_t size, uint64_t fileSize);

// A decoder producing interleaved stereo float frames.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    int Rate() const { return rate_; }
    // Total frames, or -1 when the container does not say.
    int64_t TotalFrames() const { return total_; }
    bool HasLoop() const { return loopEnd_ > loopStart_; }
    int64_t LoopStart() const { return loopStart_; }
    int64_t LoopEnd() const { return loopEnd_; }
    // Decodes up to maxFrames frames into out (2 x maxFrames floats). Returns the number written,
    // 0 at the end, -1 on a decoding error.
    virtual int Read(float* out, int maxFrames) = 0;
    // Moves to frame `frame` (0 or the loop start); false when the source cannot.
    virtual bool Seek(int64_t frame) = 0;
    // While looping, a source with loop points ends at its loop end instead of its last frame.
    void SetLooping(bool on) { looping_ = on; }

  protected:
    int rate_ = 0;
    int64_t total_ = -1;
    int64_t loopStart_ = 0, loopEnd_ = 0;
    bool looping_ = false;
    int64_t EndFrame() const { return looping_ && HasLoop() ? loopEnd_ : total_; }
};

// Opens a file by its host path (already resolved). Null when it cannot be opened or decoded.
std::unique_ptr<AudioSource> OpenAudioFile(const std::string& hostPath);

// Decodes from memory the caller keeps alive and unchanged while the source exists.
std::unique_ptr<AudioSource> OpenAudioMemory(const uint8_t* data, size_t size);

} // namespace host
