// The sound-effect queue: 20 requests by sound id and owner, started, faded by distance, panned,
// pitched and ended once per frame by UpdateSoundQueue; entry n plays on channel n (audio-system
// slot n). Ids below 1385 are samples of the loaded banks, ids from 1385 on voice clips.
//
// Game code plays sound effects only through this queue. Game thread only; it uses no clock and
// no random numbers, so the same requests give the same channel commands.
#pragma once

#include <cstdint>

struct TaskWork;

struct SoundRequest {
    int32_t priorityKey; // a newer request takes the entry with a priority of at least this; -1: any
    int32_t framesLeft;  // -1 until stopped, 0 free
    const void* owner;   // the caller's key (usually its work record)
    uint32_t flags;      // SoundFlag bits
    int32_t id;          // -1 in a cleared entry
    int32_t pan;         // -32 .. 32
    int32_t volume;      // level -127 .. 127, 0 normal
    int32_t maxVolume;   // ceiling of a distance-faded level
    int32_t pitch;       // the channel plays at 1 + pitch x 1.5 / 22050
    float x, y, z;       // position of a positional sound
    int32_t rangeMark;   // -1 when an in-range request took a fresh entry; nothing reads it
    int32_t bankSlot;    // bank slot of the playing sample
};

enum : uint32_t {
    kSoundStartPending = 0x0001,
    kSoundPositionChanged = 0x0002,
    kSoundStopAtEnd = 0x0010,
    kSoundFollowPlain = 0x0020,
    kSoundDistanceLevel = 0x0100,
    kSoundFixedLevel = 0x0200,
    kSoundPanCleared = 0x0400,
    kSoundPanPending = 0x0800,
    kSoundFreshPositional = 0x1000,
    kSoundPitchPending = 0x2000,
    kSoundPositional = 0x4000,
};

inline constexpr int kSoundQueueSize = 20;
inline constexpr int32_t kFirstVoiceSoundId = 1385;

// Starting sounds. Fresh: a free entry found by priority; renew: the entry of the same owner and id
// when there is one (its pending start is kept, so a playing sound is not restarted). Results: see
// each; -1 means the request was dropped (no entry, or out of earshot).
int32_t PlaySE(int32_t id, const void* owner, int32_t priority, int32_t volume);
int32_t PlaySEHeld(int32_t id, const void* owner, int32_t priority, int32_t volume);
int32_t PlaySETimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames);
// Returns the entry number.
int32_t PlaySE3D(int32_t id, const void* owner, int32_t priority, int32_t volume, float x, float y, float z);
// Returns 0.
int32_t PlaySE3DTimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                      float x, float y, float z);
int32_t PlaySE3DInRange(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                        float x, float y, float z, float range);
// Returns the object's address, the negative search result, or 0 for a null object.
intptr_t PlaySEFollow(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                      TaskWork* object);
// Returns the entry number, -1, or 0 for a null object.
int32_t PlaySEFollowTimed(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                          TaskWork* object);
void PlaySEFollowInRange(int32_t id, const void* owner, int32_t priority, int32_t volume, int32_t frames,
                         float range, TaskWork* object);

// Stopping and adjusting; each walks all 20 entries.
void StopSE(int32_t id);
void StopOwnerSE(const void* owner);
// Returns 20.
int32_t StopObjectSE(const TaskWork* object);
// Sounds following the object let go of it and keep its last position (they play on to their end).
// FreeTaskWork calls it, so no sound reads an object's record after it is freed.
void DetachObjectSE(const TaskWork* object);
// Returns 0.
int32_t StopAllSE();
int32_t SetSEVolume(const void* owner, int32_t volume);
int32_t SetSEPanByOwner(const void* owner, int32_t pan);
int32_t SetSEPitchByOwner(const void* owner, int32_t pitch);
// 1 while the owner's request for this id still waits to start.
int32_t IsSEActive(int32_t id, const void* owner);
// Silences and clears every entry playing from this bank slot (before the bank is freed).
void StopBankChannels(int32_t bankSlot);

// Window deactivation and the mode machines: every channel to -127 and the queue frozen (with the
// music and voice paused); Restore gives back the levels. MuteOther spares sounds 1 to 3 and the music.
void MuteSEChannels();
void RestoreSEChannels();
void MuteOtherSEChannels();

// Once per frame after the frame's logic: starts, fades, pans, pitches and ends requests.
void UpdateSoundQueue();
// The main loop's reset: unmuted, every entry free, the repeat limiter cleared.
void ResetSoundQueue();
// The same reset, under the name the main loop's system reset uses.
inline void ResetSoundRequests() {
    ResetSoundQueue();
}

// Channel layer: channel n is audio-system slot n.
bool LoadSEChannel(int32_t channel, const void* data, int32_t size);
// A positional stream while the positional mode is on.
bool LoadSEChannelByMode(int32_t channel, const void* data, int32_t size);
void PlaySEChannel(int32_t channel);
void LoadAndPlaySEChannel(int32_t channel, const void* data, int32_t size);
// channel -1 stops every slot.
void StopSEChannel(int32_t channel);
void SetSEChannelVolume(int32_t level, int32_t channel);
void SetSEChannelPan(int32_t pan, int32_t channel);
void SetSEChannelPitch(int32_t pitch, int32_t channel);
bool SetSEChannel3DPosition(int32_t channel, float x, float y, float z);
bool SetSEChannel3DRange(int32_t channel, float minDistance, float maxDistance);
bool AudioHasDevice();
void AudioPauseAll();
void AudioResumeAll();
void SetPositionalMode(int32_t on);
int32_t GetPositionalMode();

// Stores the value in the sound layer's offset word (start value -6); level 5 sets it to 0 while its act-1
// background is hidden.
void SetSoundOffsetWord(int32_t value);

// The queue's entries (read-only), for the sound test and tests.
const SoundRequest& GetSoundRequest(int32_t entry);
// The level last sent to a channel 0..19.
int32_t GetChannelLevel(int32_t channel);
