// The host's side of one emulated handheld: a unit owns its machine, paces it against the microsecond
// timer at 60 frames per second, pauses it, swaps its two output buffers each host frame and hands it
// the pads. At most two units exist; unit 1 is always linked to unit 0 and reads pad 1.
//
// The pacing reads host time (TimerGetCount), as a real handheld would run beside the player's clock;
// what the machine computes from a given number of frames and inputs is deterministic. A run driven by
// a pad script runs one emulated frame per game frame instead, so it plays the same on every machine.
#pragma once
#include <cstdint>

#include "emulator/tamblit.h"

// The game's pad words as the unit reads them each frame: the menu word (bits 0x10 up, 0x20 down,
// 0x40 left, 0x80 right, stick included) and the pad record's held buttons (0x2 and 0x400 button 1,
// 0x4 button 2, 0x8 start).
struct YJPadSource {
    uint32_t heldWord;
    uint32_t heldButtons;
};

// The two pads' entries as the units see them.
struct YJPadState {
    YJPadEntry pad[2];
    // Builds both entries from the game's pad words.
    void Update(const YJPadSource (&source)[2]);
};

class YJUnitRecord {
  public:
    static constexpr uint32_t kRestartPacing = 0xFFFF; // frames to run after creation or resume
    static constexpr uint32_t kMaxFramesPerStep = 8;   // more frames due than this restarts the pacing

    // Registers itself in slot `index` (below 2) and builds its machine: unit 0 a fresh one, unit 1
    // only when unit 0 has a machine, linked to it. The caller resets the game's pad records first.
    YJUnitRecord(const uint8_t* image, uint32_t size, uint32_t region, uint16_t* bufferA, uint16_t* bufferB,
                 uint32_t blend, uint32_t index);
    ~YJUnitRecord();
    YJUnitRecord(const YJUnitRecord&) = delete;
    YJUnitRecord& operator=(const YJUnitRecord&) = delete;

    // Destroys the machine and the pad state and clears the slot (also done by the destructor).
    void Release();
    void Pause();
    // Clears the pause; the next step runs exactly one frame, whatever the time spent paused.
    void Resume();
    // 0 while the pacing restarts, else whether the last step asked for a run.
    uint32_t IsRunRequested() const;
    // Once per host frame: hands the pad to the machine, paces, swaps the output buffers.
    void FrameStep(const YJPadSource (&pads)[2]);

    uint32_t Index() const { return index_; }
    uint16_t* CurrentBuffer() const { return current_; }
    uint16_t* BufferA() const { return bufferA_; }
    uint16_t* BufferB() const { return bufferB_; }
    uint32_t FramesToRun() const { return framesToRun_; }
    bool Paused() const { return paused_ != 0; }
    Tamblit* Machine() const { return machine_; }

  private:
    void PaceRealTime();
    void RestartPacing(uint32_t now);

    uint32_t index_;
    uint16_t* current_;
    uint16_t* bufferA_;
    uint16_t* bufferB_;
    uint32_t lastClock_ = 0;
    uint32_t clock_ = 0;
    float fraction_ = 0.0f;
    uint32_t target_ = 0;
    uint32_t framesToRun_ = kRestartPacing;
    uint32_t toggle_ = 0;
    uint32_t paused_ = 0;
    uint32_t runRequested_ = 0;
    YJPadState* pads_ = nullptr;
    Tamblit* machine_ = nullptr;
    bool registered_ = false;
};

// Both unit slots empty (framework start and stop).
void ClearYJUnitRecords();
// The unit in slot n; null for an empty slot and for n above 1.
YJUnitRecord* GetYJUnitRecord(uint32_t n);
