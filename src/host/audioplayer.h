// A sound player: plays one file or one in-memory sample through the output mixer, with a level in
// tenths of a decibel, a pan of -15..15, a transpose in semitones and cents and, for positional
// players, a two-axis position. It stands where the sound kit's players stood.
//
// Decoding is done ahead on the game thread by PumpAudioPlayers (once per frame); the mixer only
// plays what was decoded. A player's status and time change only inside the game thread's calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace host {

class AudioSource;

// Player statuses, as the kit numbered them.
enum : int {
    kPlayerStopped = 0,
    kPlayerDecodingHeader = 1,
    kPlayerPreparing = 2,
    kPlayerPlaying = 3,
    kPlayerEnded = 5,
    kPlayerError = 6,
};

class AudioPlayer {
  public:
    explicit AudioPlayer(bool positional);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool Positional() const { return positional_; }

    // Starts the sample in memory (WAV, ADX or anything the decoder opens). The bytes must stay
    // alive and unchanged until Stop or destruction. A sample that cannot be decoded gives kPlayerError.
    void StartMemory(const uint8_t* data, size_t size);
    // Starts a file by its game path ('\' separators, any case). With loop set, an ADX file
    // repeats between the loop points of its header, any other file from its start; a missing or
    // undecodable file gives kPlayerError.
    void StartFile(const std::string& gamePath, bool loop);
    // Stops and forgets the sound; nothing of the sample or the file is used afterwards.
    void Stop();
    // Holds or continues playback at its position.
    void SetPause(bool on);

    int Status() const { return status_; }
    // Play position in hundredths of a second.
    int64_t TimeCentis() const;
    // Length in samples and the sample rate of the started sound (0 when unknown).
    int64_t NumSamples() const;
    int SampleRate() const;

    void SetOutVol(int tenthsDb);
    void SetOutPan(int pan);
    void SetTranspose(int semitones, int cents);
    // Positional players: side and front, -128..128; the side steers the stereo position.
    void SetPosition(int side, int front);

    // The last values given to the four setters above.
    int OutVol() const { return outVol_; }
    int OutPan() const { return outPan_; }
    int TransposeSemitones() const { return semitones_; }
    int TransposeCents() const { return cents_; }
    int PositionSide() const { return side_; }
    int PositionFront() const { return front_; }

    // Decodes ahead and advances the status; called for every player by PumpAudioPlayers.
    void Pump();

  private:
    void Begin(std::unique_ptr<AudioSource> source, bool loop);
    void Fill(int targetFrames);
    void ApplyGain();

    bool positional_;
    int voice_;
    int status_ = kPlayerStopped;
    std::unique_ptr<AudioSource> source_;
    bool loop_ = false;
    bool sourceDone_ = false;
    bool decodedAny_ = false;
    int rate_ = 0;
    int64_t total_ = 0;
    int volumeTenths_ = 0;
    float pan_ = 0.0f; // -1..1
    int outVol_ = 0, outPan_ = 0, semitones_ = 0, cents_ = 0, side_ = 0, front_ = 0;
};

// Runs every existing player's Pump, in creation order. The sound device calls it once per kit frame.
void PumpAudioPlayers();

} // namespace host
