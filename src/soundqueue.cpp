#include "soundqueue.h"

#include <cmath>

#include "gameview.h"
#include "lib3d/matrix.h"
#include "music.h"
#include "orv/ORVAudioSystem.h"
#include "sebank.h"
#include "task.h"

namespace {

// The sound layer's offset word (SetSoundOffsetWord).
constexpr int32_t kSoundOffsetStart = -6;
int32_t g_soundOffsetWord = kSoundOffsetStart;

struct RepeatEntry {
    int32_t id;
    uint8_t count;
};

struct SoundQueueState {
    SoundRequest entries[kSoundQueueSize];
    int32_t currentLevel[kSoundQueueSize];
    TaskWork* followObject[kSoundQueueSize];
    int32_t nextSearch;
    int32_t muted;
    int32_t no3D;
    RepeatEntry limiter[kSoundQueueSize];
    uint8_t limiterWindow;
    int32_t positionalMode;
    int32_t alternatingPan;
    float channelPitch[kSoundQueueSize];
};

SoundQueueState MakeInitialState() {
    SoundQueueState s{};
    for (SoundRequest& e : s.entries)
        e.id = -1;
    s.alternatingPan = 8;
    for (float& p : s.channelPitch)
        p = 1.0f;
    for (RepeatEntry& r : s.limiter)
        r = {-1, 0};
    return s;
}

SoundQueueState q = MakeInitialState();

constexpr float kAudibleDistanceSq = 1600000000.0f; // 40000 units

float CameraDistanceSq(float x, float y, float z) {
    if (CameraTaskWork == nullptr) return 0.0f;
    float dx = x - CameraTaskWork->position.x, dy = y - CameraTaskWork->position.y,
          dz = z - CameraTaskWork->position.z;
    return dx * dx + dy * dy + dz * dz;
}

// A fresh entry: probes 19 entries from nextSearch, wrapping after entry 18, so entry 19 is only
// reached right after entry 18 was taken.
int32_t SeFindSlot(int32_t priority) {
    int32_t n = q.nextSearch;
    for (int probe = 0; probe < 19; ++probe) {
        const SoundRequest& e = q.entries[n];
        if (e.framesLeft == 0 || e.priorityKey <= priority) {
            q.nextSearch = n + 1 == kSoundQueueSize ? 0 : n + 1;
            return n;
        }
        n = n >= 18 ? 0 : n + 1;
    }
    return -1;
}

// The last of entries 0 to 18 with this owner and id, or -1.
int32_t FindOwnerSE(const void* owner, int32_t id) {
    int32_t found = -1;
    for (int32_t n = 0; n < 19; ++n)
        if (q.entries[n].owner == owner && q.entries[n].id == id) found = n;
    return found;
}

// Renews the owner's entry for the id, else takes a fresh one. *fresh tells which.
int32_t RenewOrFind(const void* owner, int32_t id, int32_t priority, bool* fresh) {
    int32_t n = FindOwnerSE(owner, id);
    *fresh = n < 0;
    if (n < 0) n = SeFindSlot(priority);
    return n;
}

void PlainStart(SoundRequest& e, int32_t id, const void* owner, int32_t volume) {
    e.owner = owner;
    e.id = id;
    e.pan = 0;
    e.volume = volume;
    e.maxVolume = 0;
    e.pitch = 0;
    e.x = e.y = e.z = 0.0f;
}

void PositionalStart(SoundRequest& e, int32_t id, const void* owner, int32_t volume, float x, float y,
                     float z) {
    e.owner = owner;
    e.id = id;
    e.pan = 0;
    e.volume = volume;
    e.maxVolume = volume;
    e.pitch = 0;
    e.x = x;
    e.y = y;
    e.z = z;
}

uint32_t FollowBit() {
    return q.positionalMode != 0 ? kSoundPositional : kSoundFollowPlain;
}

// The level of a distance-faded entry: full within 20 units, -127 from 600 further on, never above
// the entry's ceiling.
int32_t DistanceLevel(const SoundRequest& e) {
    float d2 = CameraDistanceSq(e.x, e.y, e.z);
    int32_t fade = 0;
    if (d2 >= 400.0f) {
        float d = std::sqrt(d2);
        float f = (d - 20.0f) / 580.0f;
        if (f < 0.0f) f = 0.0f;
        fade = -static_cast<int32_t>(f * 127.0f);
    }
    int32_t level = e.volume + fade;
    if (level < -127) level = -127;
    if (level > e.maxVolume) level = e.maxVolume;
    return level;
}

constexpr RepeatEntry kNoRepeat{-1, 0};

// A new id takes a free entry with count 0; each further start raises the count and is allowed
// while it stays below 3, so one id starts at most three times per window of five updates. With
// every entry taken by other ids, every start is allowed.
bool RepeatLimiterAllows(int32_t id) {
    for (RepeatEntry& r : q.limiter) {
        if (r.id == id) {
            if (r.count < 255) ++r.count;
            return r.count < 3;
        }
    }
    for (RepeatEntry& r : q.limiter) {
        if (r.id == kNoRepeat.id) {
            r = {id, 0};
            return true;
        }
    }
    return true;
}

void ClearEntry(int32_t n) {
    SoundRequest& e = q.entries[n];
    e.owner = nullptr;
    e.flags = 0;
    e.id = -1;
    q.followObject[n] = nullptr;
}

void StartEntry(int32_t n) {
    SoundRequest& e = q.entries[n];
    if (e.id < kFirstVoiceSoundId) {
        SampleRef ref = SelectSampleForId(e.id);
        if (RepeatLimiterAllows(e.id)) {
            SelectBankSample(ref.bankSlot, ref.sample);
            e.bankSlot = ref.bankSlot;
            const bool positional = (e.flags & kSoundPositional) != 0;
            if (positional) {
                LoadSEChannelByMode(n, SelectedSampleData(), SelectedSampleSize());
                SetSEChannel3DRange(n, 10.0f, 500.0f);
            } else {
                LoadSEChannel(n, SelectedSampleData(), SelectedSampleSize());
                int32_t level = 0;
                if ((e.flags & kSoundDistanceLevel) != 0)
                    level = DistanceLevel(e);
                else if ((e.flags & kSoundFixedLevel) != 0)
                    level = e.volume;
                SetSEChannelVolume(level, n);
                q.currentLevel[n] = level;
            }
            if ((e.flags & kSoundPanPending) != 0) SetSEChannelPan(e.pan, n);
            if ((e.flags & kSoundPitchPending) != 0) SetSEChannelPitch(e.pitch, n);
            PlaySEChannel(n);
        }
    } else {
        PlayVoice(e.id + 345);
        e.flags &= ~kSoundStopAtEnd;
        e.framesLeft = 0;
    }
    e.flags &= ~kSoundStartPending;
}

void RunEntry(int32_t n) {
    SoundRequest& e = q.entries[n];
    if (e.framesLeft > 0) {
        if ((e.flags & kSoundPositional) == 0) {
            if ((e.flags & (kSoundPositionChanged | kSoundFollowPlain)) != 0 &&
                (e.flags & kSoundDistanceLevel) != 0) {
                int32_t level = DistanceLevel(e);
                if (level != q.currentLevel[n]) {
                    SetSEChannelVolume(level, n);
                    q.currentLevel[n] = level;
                }
            }
            e.flags &= ~kSoundPositionChanged;
            if ((e.flags & kSoundFixedLevel) != 0 && e.volume != q.currentLevel[n]) {
                SetSEChannelVolume(e.volume, n);
                q.currentLevel[n] = e.volume;
            }
        }
        if ((e.flags & kSoundPanPending) != 0) {
            SetSEChannelPan(e.pan, n);
            e.flags &= ~kSoundPanPending;
        }
        if ((e.flags & kSoundPitchPending) != 0) {
            SetSEChannelPitch(e.pitch, n);
            e.flags &= ~kSoundPitchPending;
        }
        --e.framesLeft;
    }
    if (e.framesLeft == 0) {
        if ((e.flags & kSoundStopAtEnd) != 0) StopSEChannel(n);
        ClearEntry(n);
    }
}

// Positional channels: the vector from the followed object to player 1, turned by the camera's yaw.
void FollowUpdate() {
    if (CameraTaskWork == nullptr) return;
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        SoundRequest& e = q.entries[n];
        TaskWork* obj = q.followObject[n];
        if (e.flags == 0 || (e.flags & kSoundPositional) == 0 || obj == nullptr) {
            q.followObject[n] = nullptr;
            continue;
        }
        const TaskWork* listener = PlayerTaskWorks[0];
        if (listener == nullptr) continue;
        VECTOR v = {listener->position.x - obj->position.x, listener->position.y - obj->position.y,
                    listener->position.z - obj->position.z};
        const int32_t yaw = CameraTaskWork->angle.y;
        if (yaw != 0) {
            MATRIX m;
            hxUnitMatrix(&m);
            hxRotateY(&m, -yaw);
            VECTOR turned;
            hxTransformVector(&m, &v, &turned);
            v = turned;
        }
        SetSEChannel3DPosition(n, -v.x / 10.0f, v.y / 10.0f, v.z / 10.0f);
    }
}

void MuteChannels(bool spareFirstSounds) {
    q.muted = -1;
    q.no3D = -1;
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        const int32_t id = q.entries[n].id;
        if (spareFirstSounds && (id == 1 || id == 2 || id == 3)) continue;
        SetSEChannelVolume(-127, n);
    }
}

} // namespace

// ---- starting ---------------------------------------------------------------------------------

int32_t PlaySE(int32_t id, const void* owner, int32_t priority, int32_t volume) {
    int32_t n = SeFindSlot(priority);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    PlainStart(e, id, owner, volume);
    e.framesLeft = 120;
    e.priorityKey = -1;
    e.flags = kSoundStartPending | kSoundStopAtEnd;
    q.followObject[n] = nullptr;
    if (id == 7) {
        // Successive plays alternate between the two sides.
        e.flags = kSoundStartPending | kSoundPanPending;
        e.pan = q.alternatingPan;
        q.alternatingPan = -q.alternatingPan;
    }
    return 1;
}

int32_t PlaySEHeld(int32_t id, const void* owner, int32_t priority, int32_t volume) {
    int32_t n = SeFindSlot(priority);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    PlainStart(e, id, owner, volume);
    e.framesLeft = -1;
    e.priorityKey = priority;
    e.flags = kSoundStartPending | kSoundStopAtEnd;
    q.followObject[n] = nullptr;
    return 1;
}

int32_t PlaySETimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames) {
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    const uint32_t start = fresh ? kSoundStartPending : (e.flags & kSoundStartPending);
    PlainStart(e, id, owner, volume);
    e.framesLeft = frames + 1;
    e.priorityKey = priority;
    e.flags = kSoundStopAtEnd | start;
    q.followObject[n] = nullptr;
    return 1;
}

int32_t PlaySE3D(int32_t id, const void* owner, int32_t priority, int32_t volume, float x, float y, float z) {
    if (CameraTaskWork != nullptr && CameraDistanceSq(x, y, z) > kAudibleDistanceSq) return -1;
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    uint32_t extra = e.flags & kSoundStartPending;
    if (fresh) extra = CameraTaskWork != nullptr ? kSoundStartPending | kSoundFreshPositional : 0;
    PositionalStart(e, id, owner, volume, x, y, z);
    e.framesLeft = 120;
    e.priorityKey = -1;
    e.flags = kSoundDistanceLevel | kSoundStopAtEnd | extra;
    q.followObject[n] = nullptr;
    return n;
}

int32_t PlaySE3DTimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                      float x, float y, float z) {
    if (CameraTaskWork == nullptr || CameraDistanceSq(x, y, z) > kAudibleDistanceSq) return -1;
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    const uint32_t extra =
        fresh ? kSoundStartPending | kSoundFreshPositional : (e.flags & kSoundStartPending);
    PositionalStart(e, id, owner, volume, x, y, z);
    e.framesLeft = frames + 1;
    e.priorityKey = priority;
    e.flags = kSoundDistanceLevel | kSoundFollowPlain | kSoundStopAtEnd | extra;
    q.followObject[n] = nullptr;
    return 0;
}

int32_t PlaySE3DInRange(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                        float x, float y, float z, float range) {
    if (CameraTaskWork == nullptr || CameraDistanceSq(x, y, z) > range * range) return -1;
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    // Called every frame to keep a sound alive: a renewal drops a start still pending.
    PositionalStart(e, id, owner, volume, x, y, z);
    e.framesLeft = frames + 1;
    e.priorityKey = priority;
    e.flags = kSoundFreshPositional | kSoundDistanceLevel | kSoundFollowPlain | kSoundStopAtEnd |
              (fresh ? kSoundStartPending : 0u);
    if (fresh) e.rangeMark = -1;
    q.followObject[n] = nullptr;
    return 1;
}

intptr_t PlaySEFollow(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                      TaskWork* object) {
    if (object == nullptr) return 0;
    int32_t n = SeFindSlot(priority);
    if (n < 0) return n;
    SoundRequest& e = q.entries[n];
    PositionalStart(e, id, owner, volume, object->position.x, object->position.y, object->position.z);
    e.framesLeft = frames;
    e.priorityKey = -1;
    e.flags = kSoundStartPending | kSoundStopAtEnd | kSoundDistanceLevel | FollowBit();
    q.followObject[n] = object;
    return reinterpret_cast<intptr_t>(object);
}

int32_t PlaySEFollowTimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                          TaskWork* object) {
    if (object == nullptr) return 0;
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return -1;
    SoundRequest& e = q.entries[n];
    const uint32_t start = fresh ? kSoundStartPending : (e.flags & kSoundStartPending);
    PositionalStart(e, id, owner, volume, object->position.x, object->position.y, object->position.z);
    e.framesLeft = frames + 1;
    e.priorityKey = priority;
    e.flags = kSoundDistanceLevel | kSoundStopAtEnd | start | FollowBit();
    q.followObject[n] = object;
    return n;
}

void PlaySEFollowInRange(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                         float range, TaskWork* object) {
    if (object == nullptr || CameraTaskWork == nullptr) return;
    if (CameraDistanceSq(object->position.x, object->position.y, object->position.z) > range * range) return;
    bool fresh;
    int32_t n = RenewOrFind(owner, id, priority, &fresh);
    if (n < 0) return;
    SoundRequest& e = q.entries[n];
    PositionalStart(e, id, owner, volume, object->position.x, object->position.y, object->position.z);
    e.framesLeft = frames + 1;
    e.priorityKey = priority;
    e.flags = kSoundFreshPositional | kSoundDistanceLevel | kSoundFollowPlain | kSoundStopAtEnd |
              (fresh ? kSoundStartPending : 0u) | FollowBit();
    if (fresh) e.rangeMark = -1;
    q.followObject[n] = object;
}

// ---- stopping and adjusting -------------------------------------------------------------------

void StopSE(int32_t id) {
    for (SoundRequest& e : q.entries) {
        if (e.id != id) continue;
        e.framesLeft = 0;
        e.flags |= kSoundStopAtEnd;
    }
}

void StopOwnerSE(const void* owner) {
    for (SoundRequest& e : q.entries) {
        if (e.owner != owner) continue;
        e.framesLeft = 0;
        e.flags |= kSoundStopAtEnd;
    }
}

int32_t StopObjectSE(const TaskWork* object) {
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        if (object == nullptr || q.followObject[n] != object) continue;
        StopSEChannel(n);
        q.followObject[n] = nullptr;
    }
    return kSoundQueueSize;
}

void DetachObjectSE(const TaskWork* object) {
    if (object == nullptr) return;
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        if (q.followObject[n] != object) continue;
        SoundRequest& e = q.entries[n];
        e.x = object->position.x;
        e.y = object->position.y;
        e.z = object->position.z;
        q.followObject[n] = nullptr;
    }
}

int32_t StopAllSE() {
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        q.entries[n].framesLeft = 0;
        q.entries[n].flags |= kSoundStopAtEnd;
        StopSEChannel(n);
        q.followObject[n] = nullptr;
    }
    return 0;
}

int32_t SetSEVolume(const void* owner, int32_t volume) {
    for (SoundRequest& e : q.entries) {
        if (e.owner != owner) continue;
        e.volume = volume;
        e.flags = (e.flags & ~kSoundDistanceLevel) | kSoundFixedLevel;
    }
    return 0;
}

int32_t SetSEPanByOwner(const void* owner, int32_t pan) {
    for (SoundRequest& e : q.entries) {
        if (e.owner != owner) continue;
        e.pan = pan;
        e.flags = (e.flags | kSoundPanPending) & ~kSoundPanCleared;
    }
    return 0;
}

int32_t SetSEPitchByOwner(const void* owner, int32_t pitch) {
    for (SoundRequest& e : q.entries) {
        if (e.owner != owner) continue;
        e.pitch = pitch;
        e.flags |= kSoundPitchPending;
    }
    return 0;
}

int32_t IsSEActive(int32_t id, const void* owner) {
    int32_t n = FindOwnerSE(owner, id);
    return n >= 0 && (q.entries[n].flags & kSoundStartPending) != 0 ? 1 : 0;
}

void StopBankChannels(int32_t bankSlot) {
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        SoundRequest& e = q.entries[n];
        if (e.id == -1 || e.bankSlot != bankSlot) continue;
        StopSEChannel(n);
        e.priorityKey = 0;
        e.framesLeft = 0;
        e.owner = nullptr;
        e.flags = 0;
        e.id = -1;
        q.followObject[n] = nullptr;
    }
}

void MuteSEChannels() {
    MuteChannels(false);
    PauseMusicStreams();
}

void RestoreSEChannels() {
    q.muted = 0;
    q.no3D = 0;
    for (int32_t n = 0; n < kSoundQueueSize; ++n)
        SetSEChannelVolume(q.currentLevel[n], n);
    ResumeMusicStream();
}

void MuteOtherSEChannels() {
    MuteChannels(true);
}

// ---- the frame update -------------------------------------------------------------------------

void UpdateSoundQueue() {
    if (q.muted != 0) return;
    if (++q.limiterWindow >= 5) {
        q.limiterWindow = 0;
        for (RepeatEntry& r : q.limiter)
            r = kNoRepeat;
    }
    for (int32_t n = 0; n < kSoundQueueSize; ++n) {
        if ((q.entries[n].flags & kSoundStartPending) != 0)
            StartEntry(n);
        else
            RunEntry(n);
    }
    if (q.no3D == 0) FollowUpdate();
}

void ResetSoundQueue() {
    q.muted = 0;
    q.no3D = 0;
    q.nextSearch = 0;
    for (SoundRequest& e : q.entries)
        e.framesLeft = 0;
    for (RepeatEntry& r : q.limiter)
        r = kNoRepeat;
    q.limiterWindow = 0;
}

// ---- channel layer ----------------------------------------------------------------------------

bool LoadSEChannel(int32_t channel, const void* data, int32_t size) {
    return ORVAudioSystem::GetInstance()->LoadSlotData(channel, data, size);
}

bool LoadSEChannelByMode(int32_t channel, const void* data, int32_t size) {
    ORVAudioSystem* sys = ORVAudioSystem::GetInstance();
    return q.positionalMode != 0 ? sys->LoadSlotDataEx(channel, data, size)
                                 : sys->LoadSlotData(channel, data, size);
}

void PlaySEChannel(int32_t channel) {
    ORVAudioSystem::GetInstance()->PlaySlot(channel);
}

void LoadAndPlaySEChannel(int32_t channel, const void* data, int32_t size) {
    if (LoadSEChannel(channel, data, size)) PlaySEChannel(channel);
}

void StopSEChannel(int32_t channel) {
    ORVAudioSystem::GetInstance()->StopSlot(channel);
}

void SetSEChannelVolume(int32_t level, int32_t channel) {
    ORVAudioSystem* sys = ORVAudioSystem::GetInstance();
    if (level < -99)
        sys->SetSlot3DPosition(channel, 0.0f, 5000.0f, 0.0f); // a positional channel goes far away
    sys->SetSlotLevel(channel, level);
}

void SetSEChannelPan(int32_t pan, int32_t channel) {
    ORVAudioSystem::GetInstance()->SetSlotPan(channel, pan);
}

void SetSEChannelPitch(int32_t pitch, int32_t channel) {
    float ratio = 1.0f + static_cast<float>(pitch) * 1.5f / 22050.0f;
    if (channel >= 0 && channel < kSoundQueueSize) q.channelPitch[channel] = ratio;
    ORVAudioSystem::GetInstance()->SetSlotPitch(channel, ratio);
}

bool SetSEChannel3DPosition(int32_t channel, float x, float y, float z) {
    return ORVAudioSystem::GetInstance()->SetSlot3DPosition(channel, x, y, z);
}

bool SetSEChannel3DRange(int32_t channel, float minDistance, float maxDistance) {
    return ORVAudioSystem::GetInstance()->SetSlot3DRange(channel, minDistance, maxDistance);
}

bool AudioHasDevice() {
    return ORVAudioSystem::GetInstance()->HasDevice();
}

void AudioPauseAll() {
    ORVAudioSystem::GetInstance()->PauseAll();
}

void AudioResumeAll() {
    ORVAudioSystem::GetInstance()->ResumeAll();
}

void SetPositionalMode(int32_t on) {
    q.positionalMode = on;
}

int32_t GetPositionalMode() {
    return q.positionalMode;
}

const SoundRequest& GetSoundRequest(int32_t entry) {
    return q.entries[entry >= 0 && entry < kSoundQueueSize ? entry : 0];
}

int32_t GetChannelLevel(int32_t channel) {
    return channel >= 0 && channel < kSoundQueueSize ? q.currentLevel[channel] : 0;
}

void SetSoundOffsetWord(int32_t value) {
    g_soundOffsetWord = value;
}
