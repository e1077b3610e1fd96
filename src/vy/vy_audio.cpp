/*
 * Plays sounds through host players and manages the streams that wrap them. An open records the
 * source and readies a player, Play starts it, and the device's per-frame Update first pumps the
 * decoder, then lets each stream copy its player's status into its own state. Volume and distance
 * fading are kept as two separate levels and summed whenever one is sent. Streams belong to the
 * device's list: releasing one only marks it, and the next Update that runs deletes it.
 */
#include "vy/vy_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "host/audiodecode.h"
#include "host/audioplayer.h"
#include "host/pathresolve.h"
#include "orv/SoundDevice.h"

namespace {

constexpr size_t kHeaderBytes = 20480;

// Milliseconds: 66150 samples at 44100 Hz give 1500. A rate of 0 or less gives -1, the value for a
// duration not yet known.
float DurationOf(int64_t samples, int rate) {
    if (rate <= 0) return -1.0f;
    return static_cast<float>(static_cast<double>(samples) * 1000.0 / rate);
}

} // namespace

// ---- AudioStream ------------------------------------------------------------------------------

AudioStream::AudioStream() {
    Reset();
}

AudioStream::~AudioStream() {
    Destroy();
}

void AudioStream::Reset() {
    duration = -1.0f;
    state = kStreamClosed;
    volumeDb = 0;
    pan = 0.0f;
    is3D = 0;
    distanceDb = 0;
    volume = 1.0f;
    minDistance = 1.0f;
    maxDistance = 1000000000.0f;
    distanceScale = 1.0f;
}

// Lets go of the source but keeps the player object in work, so a reopen of the same kind can
// reuse it; Destroy is what frees it.
void AudioStream::Close() {
    path.clear();
    duration = -1.0f;
    memData = nullptr;
    memSize = 0;
    if (kitHandle != nullptr) {
        // Stop needs the handle and leaves the state stopped, so the handle is cleared and the
        // state set to closed only afterwards.
        Stop();
        kitHandle = nullptr;
        state = kStreamClosed;
    }
}

void AudioStream::Destroy() {
    Close();
    work.reset();
}

// The player is made once per stream and kept; a stream reopened with the other kind gets a new one.
bool AudioStream::CreatePlayer() {
    // A player is positional or plain from construction, so a changed is3D cannot be applied to
    // the existing one.
    bool positional = is3D != 0;
    if (!work || work->Positional() != positional) work = std::make_unique<host::AudioPlayer>(positional);
    kitHandle = work.get();
    return kitHandle != nullptr;
}

// The distance limits and scale are not reset here, so values set earlier carry over to the newly
// opened source.
bool AudioStream::FinishOpen() {
    if (kitHandle == nullptr && !CreatePlayer()) return false;
    pan = 0.0f;
    volumeDb = 0;
    distanceDb = 0;
    volume = 1.0f;
    state = kStreamOpened;
    return true;
}

bool AudioStream::OpenFile(const std::string& filePath, const int* options, bool skipHeader) {
    // Close empties path, so filePath must not refer to this stream's own path.
    Close();
    is3D = options != nullptr && *options != 0 ? 1 : 0;
    path = filePath;
    // With skipHeader the file is not touched here: a missing file goes unnoticed and the duration
    // stays -1 until Update learns it from the player.
    if (!skipHeader) {
        std::FILE* f = host::OpenResolved(filePath, "rb");
        if (f == nullptr) return false;
        std::vector<uint8_t> head(kHeaderBytes);
        // Shrinks to the bytes really read, so a file shorter than the header block is not probed
        // past its end.
        head.resize(std::fread(head.data(), 1, head.size(), f));
        long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : 0;
        std::fclose(f);
        host::AudioHeaderInfo info =
            host::ProbeAudioHeader(head.data(), head.size(), static_cast<uint64_t>(std::max(size, 0L)));
        duration = DurationOf(info.totalSamples, info.sampleRate);
    }
    return FinishOpen();
}

bool AudioStream::OpenMemory(const uint8_t* data, int32_t size, const int* options) {
    Close();
    is3D = options != nullptr && *options != 0 ? 1 : 0;
    if (data == nullptr || size <= 0) return false;
    // Only the pointer is kept, and each Play reads through it again.
    memData = data;
    memSize = size;
    host::AudioHeaderInfo info = host::ProbeAudioHeader(
        data, std::min<size_t>(static_cast<size_t>(size), kHeaderBytes), static_cast<uint64_t>(size));
    duration = DurationOf(info.totalSamples, info.sampleRate);
    return FinishOpen();
}

int32_t AudioStream::MapKitStatus(int kit) const {
    switch (kit) {
    case host::kPlayerDecodingHeader:
    case host::kPlayerPreparing:
        return kStreamStarting;
    case host::kPlayerPlaying:
        return kStreamPlaying;
    case host::kPlayerEnded:
        // A looping stream at its end still counts as playing, because the next Update restarts
        // it.
        return (playFlags & kPlayLoop) != 0 ? kStreamPlaying : kStreamFinished;
    case host::kPlayerError:
        return kStreamError;
    default:
        return state;
    }
}

bool AudioStream::Play(uint32_t flags) {
    if (kitHandle == nullptr && !CreatePlayer()) return false;
    // The line above may just have made a player, so this tests the stored state: a stream that
    // was never opened is refused.
    if (GetStatus() == kStreamClosed) return false;
    playFlags = flags;
    // Only a file start is given the loop flag; a looping memory sample is started again by Update
    // when the player reports its end.
    if (memData != nullptr)
        kitHandle->StartMemory(memData, static_cast<size_t>(memSize));
    else
        kitHandle->StartFile(path, (flags & kPlayLoop) != 0);
    state = kStreamStarting;
    return true;
}

void AudioStream::Update() {
    // Paused, stopped, finished and failed are left alone, so the player's status cannot overwrite
    // them.
    if (kitHandle == nullptr || (state != kStreamStarting && state != kStreamPlaying)) return;
    switch (kitHandle->Status()) {
    case host::kPlayerDecodingHeader:
    case host::kPlayerPreparing:
        state = kStreamStarting;
        break;
    case host::kPlayerPlaying:
        state = kStreamPlaying;
        // Fills in a duration the open could not supply, now that the player knows the format.
        if (duration < 0.0f) duration = DurationOf(kitHandle->NumSamples(), kitHandle->SampleRate());
        break;
    case host::kPlayerEnded:
        if ((playFlags & kPlayLoop) != 0)
            Play(playFlags);
        else
            state = kStreamFinished;
        break;
    case host::kPlayerError:
        state = kStreamError;
        break;
    default:
        break;
    }
}

int32_t AudioStream::GetStatus() const {
    if (kitHandle == nullptr) return kStreamClosed;
    // Asks the player directly, so an end or error can show here before Update has stored it.
    if (state == kStreamStarting || state == kStreamPlaying) return MapKitStatus(kitHandle->Status());
    return state;
}

bool AudioStream::Pause() {
    int32_t s = GetStatus();
    if (s != kStreamStarting && s != kStreamPlaying) return false;
    kitHandle->SetPause(true);
    // Once stored, this state hides the player's own status until Resume or another Play.
    state = kStreamPaused;
    return true;
}

bool AudioStream::Resume() {
    if (GetStatus() != kStreamPaused) return false;
    kitHandle->SetPause(false);
    state = kStreamPlaying;
    return true;
}

void AudioStream::Stop() {
    if (kitHandle != nullptr) kitHandle->Stop();
    state = kStreamStopped;
}

float AudioStream::GetDuration() const {
    int32_t s = GetStatus();
    // Closed also covers a missing player, which makes the use of kitHandle below valid.
    if (s == kStreamClosed) return -1.0f;
    if (duration >= 0.0f) return duration;
    if (s == kStreamOpened || s == kStreamStarting) return 1000000.0f;
    return DurationOf(kitHandle->NumSamples(), kitHandle->SampleRate());
}

float AudioStream::GetTime() const {
    if (kitHandle == nullptr) return 0.0f;
    // The player counts hundredths of a second: 150 becomes 1500 ms.
    float t = static_cast<float>(kitHandle->TimeCentis() * 10);
    if (duration >= 0.0f && t > duration) t = duration;
    return t;
}

void AudioStream::SendOutputLevel() {
    int32_t level = volumeDb + (is3D != 0 ? distanceDb : 0);
    // The sum can pass the floor: -300 for volume and -700 for distance give -1000, sent as -960.
    level = std::clamp(level, -960, 0);
    if (kitHandle != nullptr) kitHandle->SetOutVol(level);
}

void AudioStream::SetVolume(float x) {
    volume = x >= 1.0f ? 1.0f : (x <= 0.0f ? 0.0f : x);
    volumeDb = VolumeToOutputLevel(x);
    SendOutputLevel();
}

void AudioStream::SetPan(float x) {
    // The cast drops the fraction: 0.5 gives 7.5 and sends 7, while pan keeps 0.5.
    int p = static_cast<int>(x * 15.0f);
    if (p < -15) {
        p = -15;
        pan = -1.0f;
    } else if (p > 15) {
        p = 15;
        pan = 1.0f;
    } else {
        pan = x;
    }
    if (kitHandle != nullptr) kitHandle->SetOutPan(p);
}

void AudioStream::SetPitch(float ratio) {
    if (kitHandle == nullptr) return;
    if (ratio == 1.0f) {
        kitHandle->SetTranspose(0, 0);
        return;
    }
    // Hundredths of a semitone. Ratio 2 gives 1204, sent as 12 and 4; ratio 0.5 gives -12 and -4.
    // The ratio must be above 0 for the logarithm.
    int a = static_cast<int>(std::log10(ratio) * 40.0f * 100.0f);
    kitHandle->SetTranspose(a / 100, a % 100);
}

bool AudioStream::SetPosition3D(float x, float y, float z) {
    if (is3D == 0) return false;
    // Folds height into the horizontal plane: the direction comes from x and z, the length from
    // all three. For (3, 12, 4), h is 5 and d is 13, so side is 7.8 and front 10.4.
    float h = std::sqrt(x * x + z * z);
    float d = std::sqrt(x * x + y * y + z * z);
    float side, front;
    if (h > 0.000001f) {
        side = d * (x / h);
        front = d * (z / h);
    } else {
        // Straight above or below there is no horizontal direction and h would divide by about
        // zero, so the height itself serves as front.
        side = 0.0f;
        front = y;
    }
    float r = std::sqrt(side * side + front * front);
    if (r < minDistance) r = minDistance;
    if (r > maxDistance) r = maxDistance;
    // At distance 13 and scale 1 this is -35, or 3.5 dB down. It is stored so that a later
    // SetVolume keeps the fade.
    distanceDb = static_cast<int32_t>(r * -2.71828f * distanceScale);
    int32_t level = volumeDb + distanceDb;
    if (level < -960 || distanceDb < -960) level = -960;
    if (level > 0) level = 0;
    if (kitHandle != nullptr) {
        kitHandle->SetOutVol(level);
        int s = std::clamp(static_cast<int>(side), -128, 128);
        int f = std::clamp(static_cast<int>(front), -128, 128);
        kitHandle->SetPosition(s, f);
    }
    return true;
}

// The three setters store their value even on a plain stream, where they answer false; it takes
// effect at the next SetPosition3D.
bool AudioStream::SetMinDistance(float v) {
    minDistance = v;
    return is3D != 0;
}

bool AudioStream::SetMaxDistance(float v) {
    maxDistance = v;
    return is3D != 0;
}

bool AudioStream::SetDistanceScale(float v) {
    distanceScale = v;
    return is3D != 0;
}

// ---- AudioDevice ------------------------------------------------------------------------------

AudioDevice::~AudioDevice() {
    // Shutdown empties the list, so after it nothing is left here to delete twice.
    for (auto& [stream, pending] : streams_) {
        (void)pending;
        delete stream;
    }
}

void AudioDevice::Init(int32_t instanceHandle, int32_t windowHandle) {
    (void)instanceHandle;
    AddSoundOutputUser(windowHandle);
}

void AudioDevice::Shutdown() {
    for (auto& [stream, pending] : streams_) {
        (void)pending;
        stream->Stop();
        stream->Destroy();
        delete stream;
    }
    streams_.clear();
    RemoveSoundOutputUser();
}

void AudioDevice::Update() {
    if (!SoundKitIsSetUp()) return;
    // Runs before the streams are visited, so they see statuses from this frame's decoding.
    RunSoundKitServers(&kitFrame_);
    std::vector<std::pair<AudioStream*, bool>> kept;
    kept.reserve(streams_.size());
    // Walk a snapshot: a stream's Update may not create or release streams, but stay safe if it does.
    for (size_t i = 0; i < streams_.size(); ++i) {
        AudioStream* s = streams_[i].first;
        bool drop = streams_[i].second;
        if (!drop) {
            s->Update();
            // A looping stream reports playing at its end, so it is not dropped here even with the
            // delete flag.
            drop = s->GetStatus() == kStreamFinished && (s->GetPlayFlags() & kPlayDeleteWhenDone) != 0;
        }
        if (drop) {
            s->Destroy();
            delete s;
        } else {
            kept.push_back(streams_[i]);
        }
    }
    streams_.swap(kept);
}

AudioStream* AudioDevice::CreateStream() {
    if (!SoundKitIsSetUp()) return nullptr;
    auto* s = new AudioStream();
    s->Reset();
    streams_.emplace_back(s, false);
    return s;
}

AudioStream* AudioDevice::CreateMemoryStream(const uint8_t* data, int32_t size, const int* options) {
    AudioStream* s = CreateStream();
    if (s == nullptr) return nullptr;
    if (!s->OpenMemory(data, size, options)) {
        // CreateStream appended this stream last, so pop_back removes exactly its entry before the
        // delete.
        streams_.pop_back();
        s->Destroy();
        delete s;
        return nullptr;
    }
    return s;
}

AudioStream* AudioDevice::CreateFileStream(const std::string& filePath, const int* options) {
    AudioStream* s = CreateStream();
    if (s == nullptr) return nullptr;
    if (!s->OpenFile(filePath, options, false)) {
        streams_.pop_back();
        s->Destroy();
        delete s;
        return nullptr;
    }
    return s;
}

bool AudioDevice::ReleaseStream(AudioStream* stream) {
    if (stream == nullptr) return false;
    for (auto& [s, pending] : streams_) {
        if (s == stream) {
            // The pointer stays valid, and the sound is not stopped, until Update deletes the
            // stream; releasing it again before then also answers true.
            pending = true;
            return true;
        }
    }
    return false;
}
