#include "orv/ORVAudioSystem.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/fileio.h"
#include "orv/ConfigManager.h"
#include "orv/SoundDevice.h"
#include "render/namedvalues.h"
#include "render/pathops.h"
#include "vy/vy_audio.h"

namespace {

// The sound-effect volume setting, 0..1 ("se_volume" / 100, as the start-up takes it).
float EffectVolumeSetting() {
    return static_cast<float>(ProcessSystemSettings.seVolume) / 100.0f;
}

std::string LowerCaseCopy(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Level -127..127 to a gain: the level is first normalised to n = (level + 128) / 255 + 0.1 in
// 0..1 and scaled by 1.3; that value is then mapped linearly so that normal loudness (level 0) is
// gain 1 and the mute level (-127) is silence. Levels above 0 stay at 1, so the volume setting is
// never exceeded.
float LevelToGain(int level) {
    auto scaled = [](int l) { return std::clamp((l + 128) / 255.0f + 0.1f, 0.0f, 1.0f) * 1.3f; };
    const float mute = scaled(-127), normal = scaled(0);
    return std::clamp((scaled(level) - mute) / (normal - mute), 0.0f, 1.0f);
}

} // namespace

ORVAudioSystem* ORVAudioSystem::GetInstance() {
    static std::unique_ptr<ORVAudioSystem> instance(new ORVAudioSystem());
    return instance.get();
}

ORVAudioSystem::ORVAudioSystem() : device_(CreateAudioDevice(0)) {}

ORVAudioSystem::~ORVAudioSystem() {
    FreeSlotData();
    if (ready_ != 0) Shutdown();
    DeleteAudioDevice(device_);
}

void ORVAudioSystem::Init() {
    if (ready_ != 0) return;
    device_->Init(GetNamedValue("hInstance"), GetNamedValue("hWnd"));
    for (int i = 0; i < kSlotCount; ++i) {
        slotStream_[i] = nullptr;
        slotData_[i].reset();
        slotCapacity_[i] = 0;
    }
    ready_ = 1;
}

// Each slot's stream is stopped and released before its sample copy is freed, so no player can
// still be reading the copy.
void ORVAudioSystem::Shutdown() {
    if (ready_ == 0) return;
    FreeSlotData();
    device_->Shutdown();
    ready_ = 0;
}

void ORVAudioSystem::FreeSlotData() {
    for (int i = 0; i < kSlotCount; ++i) {
        if (slotStream_[i] != nullptr) {
            slotStream_[i]->Stop();
            device_->ReleaseStream(slotStream_[i]);
            slotStream_[i] = nullptr;
        }
        slotData_[i].reset();
        slotCapacity_[i] = 0;
    }
}

void ORVAudioSystem::Update() {
    if (ready_ == 0) return;
    device_->Update();
    for (int i = 0; i < kSlotCount; ++i) {
        AudioStream* s = slotStream_[i];
        if (s != nullptr && s->GetStatus() == kStreamFinished) {
            s->Stop();
            device_->ReleaseStream(s);
            slotStream_[i] = nullptr;
        }
    }
}

bool ORVAudioSystem::HasDevice() const {
    return ready_ != 0;
}

AudioStream* ORVAudioSystem::SlotStream(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return slotStream_[slot];
}

bool ORVAudioSystem::LoadSlot(int slot, const void* data, int32_t size, bool positional) {
    if (slot < 0 || slot >= kSlotCount) return false;
    if (slotStream_[slot] != nullptr) {
        slotStream_[slot]->Stop();
        device_->ReleaseStream(slotStream_[slot]);
        slotStream_[slot] = nullptr;
    }
    if (data == nullptr || size <= 0) return false; // a missing sample leaves the slot silent
    // The copy is reused while the new sample fills between half and all of it.
    if (!slotData_[slot] || slotCapacity_[slot] < size || size < slotCapacity_[slot] / 2) {
        slotData_[slot].reset(new uint8_t[static_cast<size_t>(size)]);
        slotCapacity_[slot] = size;
    }
    std::memcpy(slotData_[slot].get(), data, static_cast<size_t>(size));
    if (ready_ == 0) return false;
    const int options = 1;
    slotStream_[slot] =
        device_->CreateMemoryStream(slotData_[slot].get(), size, positional ? &options : nullptr);
    return slotStream_[slot] != nullptr;
}

bool ORVAudioSystem::LoadSlotData(int slot, const void* data, int32_t size) {
    return LoadSlot(slot, data, size, false);
}

bool ORVAudioSystem::LoadSlotDataEx(int slot, const void* data, int32_t size) {
    return LoadSlot(slot, data, size, true);
}

void ORVAudioSystem::PlaySlot(int slot) {
    if (AudioStream* s = SlotStream(slot)) s->Play(0);
}

void ORVAudioSystem::StopSlot(int slot) {
    if (slot == -1) {
        for (int i = 0; i < kSlotCount; ++i)
            if (slotStream_[i] != nullptr) slotStream_[i]->Stop();
        return;
    }
    if (AudioStream* s = SlotStream(slot)) s->Stop();
}

void ORVAudioSystem::PauseAll() {
    for (AudioStream* s : slotStream_) {
        if (s == nullptr) continue;
        int32_t st = s->GetStatus();
        if (st == kStreamStarting || st == kStreamPlaying) s->Pause();
    }
}

void ORVAudioSystem::ResumeAll() {
    for (AudioStream* s : slotStream_)
        if (s != nullptr) s->Resume();
}

void ORVAudioSystem::SetSlotLevel(int slot, int level) {
    if (AudioStream* s = SlotStream(slot)) s->SetVolume(LevelToGain(level) * EffectVolumeSetting());
}

void ORVAudioSystem::SetSlotPan(int slot, int pan) {
    if (AudioStream* s = SlotStream(slot)) s->SetPan(static_cast<float>(pan) / 32.0f);
}

bool ORVAudioSystem::SetSlot3DPosition(int slot, float x, float y, float z) {
    AudioStream* s = SlotStream(slot);
    return s != nullptr && s->SetPosition3D(x, y, z);
}

bool ORVAudioSystem::SetSlot3DRange(int slot, float minDistance, float maxDistance) {
    AudioStream* s = SlotStream(slot);
    if (s == nullptr) return false;
    bool a = s->SetMinDistance(minDistance);
    bool b = s->SetMaxDistance(maxDistance);
    return a && b;
}

void ORVAudioSystem::SetSlotPitch(int slot, float ratio) {
    if (ready_ == 0) return;
    if (AudioStream* s = SlotStream(slot)) s->SetPitch(ratio);
}

// ---- AudioStreamHandle ------------------------------------------------------------------------

bool AudioStreamHandle::Open(const std::string& path) {
    ORVAudioSystem* sys = ORVAudioSystem::GetInstance();
    if (!sys->HasDevice()) return false;
    const std::string file = NormalizePath(LowerCaseCopy(path));
    // The stream itself does not look at the file before it plays; a file that is not there is
    // refused here (the handle stays as it was), so callers can try their second folder and
    // report a missing file as such.
    if (!host::FileExists(file)) return false;
    if (stream_ == nullptr) stream_ = sys->Device()->CreateStream();
    if (stream_ == nullptr) return false;
    return stream_->OpenFile(file, nullptr, true);
}

void AudioStreamHandle::Release() {
    ORVAudioSystem* sys = ORVAudioSystem::GetInstance();
    if (stream_ != nullptr && sys->HasDevice()) sys->Device()->ReleaseStream(stream_);
    stream_ = nullptr;
}

void AudioStreamHandle::Play(float volume, bool loop) {
    if (stream_ == nullptr) return;
    stream_->SetVolume(volume);
    stream_->Play(loop ? static_cast<uint32_t>(kPlayLoop) : 0u);
}

void AudioStreamHandle::Stop() {
    if (stream_ != nullptr) stream_->Stop();
}

void AudioStreamHandle::Pause() {
    if (stream_ != nullptr) stream_->Pause();
}

void AudioStreamHandle::Resume() {
    if (stream_ != nullptr) stream_->Resume();
}

void AudioStreamHandle::SetVolume(float volume) {
    if (stream_ != nullptr) stream_->SetVolume(volume);
}

int32_t AudioStreamHandle::GetStatus() const {
    return stream_ != nullptr ? stream_->GetStatus() : kStreamStopped;
}
