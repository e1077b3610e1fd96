// The platform's sound service: 36 numbered slots for samples from memory (the sound-effect queue
// drives slots 0 to 19) and free-standing stream handles for music and voices. A process-wide
// singleton: the start-up initialises it, the system tick updates it once per frame, the shutdown
// shuts it down. Game thread only; nothing here reads the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioDevice;
struct AudioStream;

class ORVAudioSystem {
  public:
    static constexpr int kSlotCount = 36;

    // The singleton, created on first call (device created, not yet initialised).
    static ORVAudioSystem* GetInstance();

    // Sets up the sound output through the device and marks the system ready; nothing when ready.
    void Init();
    // Stops and releases every slot, then the device's shutdown; nothing unless ready.
    void Shutdown();
    // Once per system tick: the device's update, then finished slots are emptied (their sample
    // copies stay for reuse).
    void Update();
    // True between Init and Shutdown, also when no output could be opened (then every load fails).
    bool HasDevice() const;

    // Copies the sample into the slot's private buffer and makes a plain (or, Ex, positional)
    // stream of it. False for a slot above 35, when not ready, or when no stream was made.
    bool LoadSlotData(int slot, const void* data, int32_t size);
    bool LoadSlotDataEx(int slot, const void* data, int32_t size);
    // Slot operations ignore slots outside 0..35 and empty slots.
    void PlaySlot(int slot);
    // slot -1 stops all 36.
    void StopSlot(int slot);
    void PauseAll();
    void ResumeAll();
    // level: -127 (silent) .. 127, 0 normal; combined with the sound-effect volume setting.
    void SetSlotLevel(int slot, int level);
    // pan: -32 (left) .. 32 (right).
    void SetSlotPan(int slot, int pan);
    bool SetSlot3DPosition(int slot, float x, float y, float z);
    bool SetSlot3DRange(int slot, float minDistance, float maxDistance);
    // ratio 1 = unchanged; only while ready.
    void SetSlotPitch(int slot, float ratio);
    // Releases the 36 sample copies (streams first), shuts down when still ready.
    void FreeSlotData();

    // The device, for the stream handles.
    AudioDevice* Device() const { return device_; }

    ~ORVAudioSystem();
    ORVAudioSystem(const ORVAudioSystem&) = delete;
    ORVAudioSystem& operator=(const ORVAudioSystem&) = delete;

  private:
    ORVAudioSystem();
    bool LoadSlot(int slot, const void* data, int32_t size, bool positional);
    AudioStream* SlotStream(int slot) const;

    uint32_t ready_ = 0;
    AudioStream* slotStream_[kSlotCount] = {};
    std::unique_ptr<uint8_t[]> slotData_[kSlotCount];
    int32_t slotCapacity_[kSlotCount] = {};
    AudioDevice* device_ = nullptr;
};

// A handle on one stream of the audio system, for music and voices.
class AudioStreamHandle {
  public:
    AudioStreamHandle() = default;
    ~AudioStreamHandle() = default;

    // Opens the file (lower-cased, normalised) as a stream; false when the system is not ready,
    // no stream was made, or the open failed (the stream then stays in the handle).
    bool Open(const std::string& path);
    // Hands the stream back to the device; the handle is empty afterwards in any case.
    void Release();
    // Sets the volume and starts the stream, once or looping.
    void Play(float volume, bool loop);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);
    // The stream's status, or 2 (stopped) when the handle is empty.
    int32_t GetStatus() const;

    bool Empty() const { return stream_ == nullptr; }

  private:
    AudioStream* stream_ = nullptr;
};
