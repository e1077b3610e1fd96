// One emulated handheld: the CPU, the memory map with its ports and video chip, the display converter,
// the sound chip and the link record shared with a second machine. A frame is 262 lines of 227 CPU
// cycles (70 blanking lines, then 192 active lines of which the 144 of the handheld's window are
// drawn); two linked machines run line by line in turn. Time is emulated cycles only: a machine is
// deterministic for its image and inputs. Game thread only.
#pragma once
#include <cstdint>

#include "emulator/yjcpu.h"

class dispBaseClass;
class d16Class;
class memClass;
class YJSoundChip;
class YJLinkPort;

// The seven inputs of one pad, as the unit hands them to its machine (non-0 = held).
struct YJPadEntry {
    uint32_t up, down, left, right, button1, button2, start;
};

class YJEmu {
  public:
    YJEmu() = default;
    virtual ~YJEmu();
    YJEmu(const YJEmu&) = delete;
    YJEmu& operator=(const YJEmu&) = delete;

    // Creates the machine's own 16-bit display (format 1) with the blend flag. 0 when it fails.
    int CreateDisplay(uint32_t blend);
    dispBaseClass* Display() const { return display_; }

  protected:
    uint32_t ownsDisplay_ = 0;
    dispBaseClass* display_ = nullptr;
};

class Tamblit final : public YJEmu {
  public:
    static constexpr uint32_t kCpuClock = 3579545; // Hz
    static constexpr uint32_t kLinesPerFrame = 262;
    static constexpr uint32_t kBlankingLines = 70;
    static constexpr uint32_t kOutputPitchBytes = 512; // 256 pixels of 16 bits

    Tamblit() = default;
    ~Tamblit() override;

    // Builds memory map, sound chip, link side and CPU and loads the image; with a partner's link
    // record the machine shares it at link position 1, else it owns a new one at position 0. 0 when the
    // memory cannot be had or the image is refused (empty or over 1 MiB).
    int Init(YJLinkPort* partnerLink, const uint8_t* image, uint32_t size);
    // Frees everything Init made (the link record only at position 0).
    void Shutdown();
    // CPU reset, and sound chip reset when the sound is ready.
    void Reset();
    // Cycles per line from the CPU clock at 60 frames of 262 lines: 227 for the handheld's clock.
    void SetTiming(uint32_t clock);
    int InitSound();

    // Runs n frames into `buffer` (256 x 256 pixels), rendering only the last one.
    void RunFrames(uint16_t* buffer, uint32_t n);
    // Line j (0..261) of a linked frame; 1 after the frame's last line.
    int StepLine(uint32_t j, int render);
    // Pad entry for pad position 0 or 1 (others ignored): the joypad port byte (active low) and the
    // start bit of port 0x00.
    void SetPad(uint32_t position, const YJPadEntry& entry);
    // Region bit (port 0x00 bit 6).
    void SetRegion(uint32_t flag);
    void SetOutput(uint16_t* buffer);
    // Colour conversion for window row r.
    void UpdatePalette(int row);

    YJSoundChip* Sound() const { return sound_; }
    YJLinkPort* Link() const { return link_; }
    memClass* Memory() const { return mem_; }
    YJCpuRecord* Cpu() const { return cpu_; }
    uint32_t FrameCounter() const { return frames_; }
    uint32_t LinkPosition() const { return linkPosition_; }
    uint32_t CyclesPerLine() const { return cyclesPerLine_; }
    uint32_t LineCounter() const { return lineCounter_; }

    // The V counter of line j of a frame: 192..218, 213..255, then 0..191.
    static uint8_t LineV(uint32_t j);

  private:
    void VBlankLines();
    void ActiveLines(int render);
    void ActiveLine(uint32_t v, int render);
    void FrameBegin();
    void FrameFinish();
    void LineStartCheck();
    void LineCounterStep();
    void RaiseIrq();
    int32_t RunWholeLine();

    uint16_t* output_ = nullptr;
    uint32_t frames_ = 0;
    uint32_t initialised_ = 0;
    uint32_t soundReady_ = 0;
    uint32_t linkPosition_ = 0;
    memClass* mem_ = nullptr;
    YJSoundChip* sound_ = nullptr;
    YJLinkPort* link_ = nullptr;
    YJCpuRecord* cpu_ = nullptr;
    uint32_t linesPerFrame_ = kLinesPerFrame;
    uint32_t cyclesPerLine_ = 227;
    int32_t carry_ = 0;
    uint32_t lineCounter_ = 0;
    YJPadEntry pad_ = {};
};

// A machine for the image, linked to `partnerLink` when given; null when it cannot be built.
Tamblit* CreateTamblit(YJLinkPort* partnerLink, const uint8_t* image, uint32_t size, uint32_t region,
                       uint32_t blend);
// Shuts the machine down and deletes it; null is ignored.
void DestroyTamblit(Tamblit* machine);
// One unit alone: filter on, then `frames` frames into `buffer`.
void RunYJUnit(Tamblit* machine, uint16_t* buffer, uint32_t frames);
// Two linked units line by line, filters off, `frames` frames each.
void RunYJUnitPair(Tamblit* a, Tamblit* b, uint16_t* bufferA, uint16_t* bufferB, uint32_t frames);
