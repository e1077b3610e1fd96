/*
 * Assembles a machine and drives it through its frames line by line. RunFrames runs a lone unit
 * through VBlankLines and ActiveLines; StepLine does one line of the same frame, so that two
 * linked units can alternate. Both set the V counter before the CPU runs a line and pass the CPU's
 * overrun to the next run in carry_. The CPU functions act on one process-wide current record, so
 * a unit has to be selected before its lines run.
 */
#include "emulator/tamblit.h"

#include "emulator/disp.h"
#include "emulator/mem.h"
#include "emulator/yjlink.h"
#include "emulator/yjsound.h"

namespace {

constexpr uint32_t kFramesPerSecond = 60;
constexpr int kSoundChannels = 2;
constexpr int kSoundRate = 44100;
constexpr int kSoundBits = 16;
constexpr uint32_t kDisplayFormat565 = 1;
constexpr int32_t kIrqVector = 0x38;

constexpr uint32_t kFrameIrqLines = 24;      // lines 192..215 re-raise a pending frame interrupt
constexpr uint32_t kCounterReloadLines = 69; // lines 192..254 reload the line counter
constexpr uint32_t kActiveLines = 192;
constexpr int32_t kFirstSlice = 8;    // cycles into an active line before its row is drawn
constexpr int32_t kSecondSlice = 200; // then up to the X scroll latch

constexpr uint8_t kR0LineIrq = 0x10;
constexpr uint8_t kR1FrameIrq = 0x20;
constexpr uint8_t kStartHeld = 0x80; // port 0x00 bit 7, clear while start is held
constexpr uint8_t kRegionBit = 0x40;

} // namespace

YJEmu::~YJEmu() {
    // This runs after ~Tamblit, so the display goes after the memory it was given as its source.
    if (display_) display_->FreePalette();
    if (ownsDisplay_) delete display_;
}

int YJEmu::CreateDisplay(uint32_t blend) {
    d16Class* d = new d16Class;
    d->Init(kDisplayFormat565, blend);
    // Stored before SetPalette, so that the destructor also frees a display whose palette could
    // not be made.
    display_ = d;
    ownsDisplay_ = 1;
    return d->SetPalette(nullptr, nullptr);
}

Tamblit::~Tamblit() {
    Shutdown();
}

// A frame has 262 lines but the counter is 8 bits wide, so 213 to 218 occur twice: j = 26 gives
// 218, j = 27 gives 213, j = 69 gives 255 and j = 70 gives 0.
uint8_t Tamblit::LineV(uint32_t j) {
    if (j < 27) return static_cast<uint8_t>(192 + j);
    if (j < kBlankingLines) return static_cast<uint8_t>(213 + (j - 27));
    return static_cast<uint8_t>(j - kBlankingLines);
}

int Tamblit::Init(YJLinkPort* partnerLink, const uint8_t* image, uint32_t size) {
    mem_ = new memClass;
    sound_ = new YJSoundChip;
    if (partnerLink != nullptr) {
        link_ = partnerLink;
        linkPosition_ = 1;
    } else {
        link_ = new YJLinkPort;
        linkPosition_ = 0;
    }
    cpu_ = new YJCpuRecord{};
    // On refusal the parts made so far stay in place for Shutdown to free; linkPosition_ is
    // already set, so it knows whether the link is its own.
    if (!mem_->Init(linkPosition_, sound_, link_, image, size)) return 0;
    // Only a machine that will run joins the cable, so a refused partner leaves the record unlinked.
    link_->Connect(static_cast<int>(linkPosition_));
    YJCpuInit(mem_, cpu_);
    // The VRAM and CRAM pointers exist only once the memory's Init has succeeded.
    if (display_) display_->SetSources(mem_->Vram(), mem_->Cram(), mem_->Registers());
    Reset();
    SetTiming(kCpuClock);
    // Failed sound set-up does not fail the machine: soundReady_ stays 0 and the frame hooks and
    // Reset leave the chip alone.
    soundReady_ = static_cast<uint32_t>(InitSound());
    initialised_ = 1;
    return 1;
}

// May run more than once, as it does when DestroyTamblit is followed by the destructor: pointers
// are nulled after deletion. The unit at position 0 owns the link record, so its partner must not
// run lines after this unit has shut down.
void Tamblit::Shutdown() {
    if (soundReady_ && sound_) sound_->ReleaseBuffer();
    soundReady_ = 0;
    delete mem_;
    mem_ = nullptr;
    delete sound_;
    sound_ = nullptr;
    if (linkPosition_ == 0) delete link_;
    link_ = nullptr;
    delete cpu_;
    cpu_ = nullptr;
    initialised_ = 0;
}

void Tamblit::Reset() {
    YJCpuReset(cpu_);
    if (soundReady_) sound_->Reset();
}

void Tamblit::SetTiming(uint32_t clock) {
    // For 3579545 Hz this is 5965908 hundredths of a... cycles times 100 per frame; divided by 262
    // and then 100 it gives 227, the fraction being dropped.
    uint64_t perFrame = static_cast<uint64_t>(clock) * 100 / kFramesPerSecond;
    cyclesPerLine_ = static_cast<uint32_t>(perFrame / kLinesPerFrame / 100);
    linesPerFrame_ = kLinesPerFrame;
}

int Tamblit::InitSound() {
    return sound_->Setup(nullptr, kFramesPerSecond, kSoundChannels, kSoundRate, kSoundBits);
}

void Tamblit::SetOutput(uint16_t* buffer) {
    output_ = buffer;
    if (display_) display_->SetOutput(buffer, kOutputPitchBytes);
}

void Tamblit::SetRegion(uint32_t flag) {
    uint8_t v = mem_->PortByte(memClass::kPortStartRegion);
    mem_->SetPortByte(memClass::kPortStartRegion,
                      static_cast<uint8_t>(flag ? v | kRegionBit : v & ~kRegionBit));
}

void Tamblit::SetPad(uint32_t position, const YJPadEntry& entry) {
    if (position > 1) return;
    pad_ = entry;
    // Bits are active low, so up with button1 gives 0xFF without 0x01 and 0x10, which is 0xEE.
    // Either position drives joypad A, and B stays at nothing held.
    uint8_t joy = 0xFF;
    if (entry.up) joy &= static_cast<uint8_t>(~0x01);
    if (entry.down) joy &= static_cast<uint8_t>(~0x02);
    if (entry.left) joy &= static_cast<uint8_t>(~0x04);
    if (entry.right) joy &= static_cast<uint8_t>(~0x08);
    if (entry.button1) joy &= static_cast<uint8_t>(~0x10);
    if (entry.button2) joy &= static_cast<uint8_t>(~0x20);
    mem_->SetPortByte(memClass::kPortJoypadA, joy);
    mem_->SetPortByte(memClass::kPortJoypadA2, joy);
    mem_->SetPortByte(memClass::kPortJoypadB, 0xFF);
    mem_->SetPortByte(memClass::kPortJoypadB2, 0xFF);
    uint8_t p0 = mem_->PortByte(memClass::kPortStartRegion);
    mem_->SetPortByte(memClass::kPortStartRegion,
                      static_cast<uint8_t>(entry.start ? p0 & ~kStartHeld : p0 | kStartHeld));
}

void Tamblit::UpdatePalette(int row) {
    display_->ConvertColorRam(row);
}

// The CPU ignores the request while its interrupts are disabled. The line set in the video chip
// stays up until a status read or CPU reset, so the CPU can still find it after EI.
void Tamblit::RaiseIrq() {
    mem_->RaiseIrq();
    YJCpuIrq(kIrqVector);
}

void Tamblit::LineStartCheck() {
    int side = static_cast<int>(linkPosition_);
    if (link_->NmiPending(side)) {
        YJCpuNmi();
        link_->ClearNmi(side);
    }
}

// Called at the end of a line. With register 10 at 2 the counter goes 2, 1, 0 and the third call
// raises the interrupt, so the period is register 10 plus one. The reload happens even when line
// interrupts are disabled.
void Tamblit::LineCounterStep() {
    if (lineCounter_ != 0) {
        --lineCounter_;
        return;
    }
    if (mem_->Register(0) & kR0LineIrq) RaiseIrq();
    lineCounter_ = mem_->Register(10);
}

int32_t Tamblit::RunWholeLine() {
    // The carry is 0 or negative: after an overrun of 5 cycles the next line gets 227 - 5 = 222.
    return YJCpuRun(static_cast<int32_t>(cyclesPerLine_), carry_, 0);
}

void Tamblit::FrameBegin() {
    if (soundReady_) sound_->FrameStart(YJCpuCycles());
    // An overrun from the previous frame's last line is dropped here, not charged to the new
    // frame.
    carry_ = 0;
    mem_->SetStatusBits(vdpClass::kStatusFrame);
}

void Tamblit::FrameFinish() {
    if (!soundReady_) return;
    sound_->Update(YJCpuCycles(), mem_->PortByte(memClass::kPortStereo));
    sound_->FrameEnd();
}

void Tamblit::VBlankLines() {
    FrameBegin();
    uint32_t j = 0;
    for (; j < kFrameIrqLines; ++j) {
        mem_->SetVCounter(LineV(j));
        if ((mem_->Register(1) & kR1FrameIrq) && (mem_->Status() & vdpClass::kStatusFrame)) RaiseIrq();
        LineStartCheck();
        carry_ = RunWholeLine();
    }
    for (; j < 43; ++j) {
        mem_->SetVCounter(LineV(j));
        LineStartCheck();
        carry_ = RunWholeLine();
    }
    for (; j < kCounterReloadLines; ++j) {
        mem_->SetVCounter(LineV(j));
        carry_ = RunWholeLine();
        LineStartCheck();
        lineCounter_ = mem_->Register(10);
    }
    mem_->SetVCounter(LineV(j));
    LineStartCheck();
    carry_ = RunWholeLine();
    LineCounterStep();
}

// Steps 2 to 5 of an active line (the V counter is set and the line start checked).
void Tamblit::ActiveLine(uint32_t v, int render) {
    // This slice runs without the earlier carry and adds its own overrun to it. With -5 from the
    // line before and -3 from here, the second slice runs 200 - 8 = 192 cycles.
    carry_ += YJCpuRun(kFirstSlice, 0, 1);
    int row = static_cast<int>(v) - dispBaseClass::kFirstLine;
    if (render && output_ != nullptr && row >= 0 && row < dispBaseClass::kWindowRows) {
        UpdatePalette(row);
        // Sprite collisions are found while the row is drawn, so the flag is set from the result
        // of the draw command.
        if (display_->Command(row) & dispBaseClass::kFlagCollision)
            mem_->SetStatusBits(vdpClass::kStatusCollision);
    }
    carry_ = YJCpuRun(kSecondSlice, carry_, 1);
    display_->Command(dispBaseClass::kLatchX);
    // The rest of the line, 227 - 8 - 200 = 19 cycles; cyclesPerLine_ has to stay above 208. Mode
    // -1 closes the slice into the CPU's total.
    carry_ = YJCpuRun(static_cast<int32_t>(cyclesPerLine_) - kFirstSlice - kSecondSlice, carry_, -1);
}

void Tamblit::ActiveLines(int render) {
    display_->Command(dispBaseClass::kLatchY);
    for (uint32_t v = 0; v < kActiveLines; ++v) {
        mem_->SetVCounter(static_cast<uint8_t>(v));
        LineStartCheck();
        ActiveLine(v, render);
        LineCounterStep();
    }
    FrameFinish();
}

void Tamblit::RunFrames(uint16_t* buffer, uint32_t n) {
    SetOutput(buffer);
    // One selection is enough here because no other unit runs in between; StepLine has to select
    // on each call.
    YJCpuSelect(cpu_);
    for (uint32_t i = 0; i < n; ++i) {
        VBlankLines();
        ActiveLines(i + 1 == n);
        ++frames_;
    }
}

int Tamblit::StepLine(uint32_t j, int render) {
    uint8_t v = LineV(j);
    YJCpuSelect(cpu_);
    if (j == 0) FrameBegin();
    mem_->SetVCounter(v);
    if (j < kFrameIrqLines && (mem_->Register(1) & kR1FrameIrq) && (mem_->Status() & vdpClass::kStatusFrame))
        RaiseIrq();
    if (v == 0) display_->Command(dispBaseClass::kLatchY);
    LineStartCheck();
    if (j >= kBlankingLines)
        ActiveLine(v, render);
    else
        carry_ = RunWholeLine();
    // Reloading starts earlier than in VBlankLines, but the last reload is at j = 68 in both, so
    // counting begins from the same value.
    if (j < kCounterReloadLines)
        lineCounter_ = mem_->Register(10);
    else
        LineCounterStep();
    // The second unit of a pair delivers for both sides. RunYJUnitPair steps its second machine
    // last, so with the link owner passed first, both have run the line before anything is
    // delivered.
    if (linkPosition_ == 1) {
        link_->Deliver(0);
        link_->Deliver(1);
    }
    // Blanking lines count from 192 up, so 191 occurs once per frame, at j = 261.
    if (v == kActiveLines - 1) {
        FrameFinish();
        ++frames_;
        return 1;
    }
    return 0;
}

Tamblit* CreateTamblit(YJLinkPort* partnerLink, const uint8_t* image, uint32_t size, uint32_t region,
                       uint32_t blend) {
    Tamblit* m = new Tamblit;
    // The display comes first because Init connects it to the video memory when it exists.
    if (!m->CreateDisplay(blend) || !m->Init(partnerLink, image, size)) {
        m->Shutdown();
        delete m;
        return nullptr;
    }
    m->SetRegion(region);
    return m;
}

void DestroyTamblit(Tamblit* machine) {
    if (machine == nullptr) return;
    machine->Shutdown();
    delete machine;
}

void RunYJUnit(Tamblit* machine, uint16_t* buffer, uint32_t frames) {
    machine->Sound()->SetFilter(1);
    machine->RunFrames(buffer, frames);
}

void RunYJUnitPair(Tamblit* a, Tamblit* b, uint16_t* bufferA, uint16_t* bufferB, uint32_t frames) {
    a->SetOutput(bufferA);
    b->SetOutput(bufferB);
    a->Sound()->SetFilter(0);
    b->Sound()->SetFilter(0);
    for (uint32_t f = 0; f < frames; ++f) {
        int render = f + 1 == frames;
        for (uint32_t j = 0;; ++j) {
            int end = a->StepLine(j, render);
            b->StepLine(j, render);
            // Both units are given the same j and so finish together; the first one's result ends
            // the frame for both.
            if (end) break;
        }
    }
}
