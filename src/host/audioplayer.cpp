/*
 * Feeds one mixer voice per player from a decoder and derives the player's status from what that
 * voice has played. Starting a sound opens a source, and Begin stops the old sound, then decodes a
 * first stretch; each later Pump tops up the queue and moves the status from preparing to playing
 * to ended. The voice lives as long as the player, so level, pan and transpose carry over from one
 * sound to the next.
 */
#include "host/audioplayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/audiodecode.h"
#include "host/audiooutput.h"
#include "host/pathresolve.h"

namespace host {
namespace {

// Players in creation order, for the pump. Game thread only.
std::vector<AudioPlayer*>& Registry() {
    static auto* players = new std::vector<AudioPlayer*>(); // outlives players deleted at exit
    return *players;
}

// How far ahead of the mixer a player decodes: a quarter of a second, topped up to half.
constexpr int kLowWaterDivisor = 4;
constexpr int kHighWaterDivisor = 2;
constexpr int kChunkFrames = 4096;

} // namespace

// The 48000 is only a starting value; Begin sets the voice to the rate of each source it accepts.
AudioPlayer::AudioPlayer(bool positional) : positional_(positional), voice_(OutputMixer().AddVoice(48000)) {
    Registry().push_back(this);
}

AudioPlayer::~AudioPlayer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    OutputMixer().RemoveVoice(voice_);
}

void AudioPlayer::Begin(std::unique_ptr<AudioSource> source, bool loop) {
    // Stop also lifts a pause, so a pause set before starting a sound does not hold it.
    Stop();
    source_ = std::move(source);
    loop_ = loop;
    if (!source_) {
        status_ = kPlayerError;
        return;
    }
    source_->SetLooping(loop);
    rate_ = source_->Rate();
    total_ = std::max<int64_t>(source_->TotalFrames(), 0);
    Mixer& m = OutputMixer();
    m.SetSourceRate(voice_, rate_);
    status_ = kPlayerPreparing;
    // At 48000 Hz the target is 12000 frames, which takes three full chunks, or 12288 frames. Fill
    // may change the status to kPlayerError, so the status is set to preparing before it.
    Fill(rate_ / kLowWaterDivisor);
    ApplyGain();
}

void AudioPlayer::StartMemory(const uint8_t* data, size_t size) {
    // The new source is opened before Begin releases the old one, so the bytes of a sample being
    // replaced must last until this call returns.
    Begin(OpenAudioMemory(data, size), false);
}

void AudioPlayer::StartFile(const std::string& gamePath, bool loop) {
    std::string hostPath;
    if (!ResolvePath(gamePath, hostPath)) {
        Begin(nullptr, loop);
        return;
    }
    Begin(OpenAudioFile(hostPath), loop);
}

void AudioPlayer::Stop() {
    OutputMixer().Flush(voice_);
    OutputMixer().SetPaused(voice_, false);
    source_.reset();
    sourceDone_ = false;
    decodedAny_ = false;
    status_ = kPlayerStopped;
}

void AudioPlayer::SetPause(bool on) {
    OutputMixer().SetPaused(voice_, on);
}

int64_t AudioPlayer::TimeCentis() const {
    if (rate_ <= 0 || status_ == kPlayerStopped) return 0;
    // Counts source frames, so 66150 frames at 44100 Hz give 150. The value keeps growing through
    // loops, since a jump back does not flush the voice, and it runs faster when transposed up.
    return OutputMixer().State(voice_).consumed * 100 / rate_;
}

int64_t AudioPlayer::NumSamples() const {
    return total_;
}

int AudioPlayer::SampleRate() const {
    return rate_;
}

void AudioPlayer::SetOutVol(int tenthsDb) {
    outVol_ = tenthsDb;
    volumeTenths_ = std::clamp(tenthsDb, -960, 0);
    ApplyGain();
}

void AudioPlayer::SetOutPan(int pan) {
    outPan_ = pan;
    // SetPosition writes the same pan_, so whichever of the two was called last decides the stereo
    // place.
    pan_ = static_cast<float>(std::clamp(pan, -15, 15)) / 15.0f;
    ApplyGain();
}

void AudioPlayer::SetTranspose(int semitones, int cents) {
    semitones_ = semitones;
    cents_ = cents;
    // 1200 cents make an octave: 12 semitones and 0 cents give a ratio of 2, and -12 semitones
    // give 0.5.
    OutputMixer().SetPitch(voice_, std::pow(2.0, (100.0 * semitones + cents) / 1200.0));
}

void AudioPlayer::SetPosition(int side, int front) {
    side_ = side;
    front_ = front; // only recorded: the distance fading comes with the caller's level
    pan_ = static_cast<float>(std::clamp(side, -128, 128)) / 128.0f;
    ApplyGain();
}

// Constant-power pan, scaled so that the centre keeps the full level on both sides.
void AudioPlayer::ApplyGain() {
    // Tenths of a decibel become an amplitude factor, so -60 (-6 dB) gives about 0.5; the bottom
    // of the range is made fully silent.
    float gain = volumeTenths_ <= -960 ? 0.0f : static_cast<float>(std::pow(10.0, volumeTenths_ / 200.0));
    // Maps pan -1..1 to 0..90 degrees. At 0 both sides come to 1; at 0.5 the left falls to about
    // 0.54 while the right, about 1.31, is limited to 1.
    double angle = (static_cast<double>(pan_) + 1.0) * 0.25 * M_PI;
    float l = static_cast<float>(std::min(1.0, std::sqrt(2.0) * std::cos(angle)));
    float r = static_cast<float>(std::min(1.0, std::sqrt(2.0) * std::sin(angle)));
    OutputMixer().SetGain(voice_, gain * std::max(l, 0.0f), gain * std::max(r, 0.0f));
}

void AudioPlayer::Fill(int targetFrames) {
    if (!source_ || sourceDone_) return;
    Mixer& m = OutputMixer();
    // Read once and then counted locally. The audio callback may play frames meanwhile, so the
    // real queue can end up shorter than the target until the next Pump.
    int queued = m.State(voice_).queued;
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * 2);
    bool rewound = false;
    while (queued < targetFrames) {
        int n = source_->Read(chunk.data(), kChunkFrames);
        if (n > 0) {
            m.Push(voice_, chunk.data(), n);
            queued += n;
            decodedAny_ = true;
            rewound = false;
            continue;
        }
        if (n < 0 && !decodedAny_) {
            // Nothing playable at all: report the error like a file the decoder refuses.
            source_.reset();
            status_ = kPlayerError;
            return;
        }
        if (n == 0 && loop_ && !rewound && source_->Seek(source_->HasLoop() ? source_->LoopStart() : 0)) {
            rewound = true; // a second empty read right after the jump ends the sound
            continue;
        }
        // Reached at the end of the sound, or on an error after some frames were decoded, in which
        // case those frames still play out. The final mark comes after the last Push, or the voice
        // could count as drained too early.
        sourceDone_ = true;
        m.SetFinal(voice_, true);
        break;
    }
}

void AudioPlayer::Pump() {
    if (status_ != kPlayerPreparing && status_ != kPlayerPlaying) return;
    if (!source_ && !sourceDone_) return;
    // The minimum of 1 matters for tiny rates: a target of 0 would never read the source, and the
    // sound would never end.
    Fill(std::max(rate_ / kHighWaterDivisor, 1));
    if (status_ == kPlayerError) return;
    MixVoiceState s = OutputMixer().State(voice_);
    // The first Pump only moves to playing, so even a sound that has already drained shows as
    // playing until the next Pump.
    if (status_ == kPlayerPreparing)
        status_ = kPlayerPlaying;
    else if (s.drained)
        status_ = kPlayerEnded;
}

void PumpAudioPlayers() {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        r[i]->Pump();
}

} // namespace host
