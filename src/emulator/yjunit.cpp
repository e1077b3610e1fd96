/*
 * Keeps up to two units in a fixed table and works out, once per host frame, how many emulated
 * frames each is due. FrameStep translates the pads, paces against the clock or a pad script, then
 * flips the output buffer; it leaves the result in framesToRun_ and runRequested_ and does not run
 * the machine itself. A linked unit takes its link from the machine in slot 0, so unit 0 has to be
 * constructed first.
 */
#include "emulator/yjunit.h"

#include "host/automation_pads.h"
#include "host/clock.h"

namespace {

constexpr uint32_t kUnitSlots = 2;
constexpr float kFramesPerMicrosecond = 60.0f / 1000000.0f;

YJUnitRecord* g_units[kUnitSlots] = {};

constexpr uint32_t kPadUp = 0x10, kPadDown = 0x20, kPadLeft = 0x40, kPadRight = 0x80;
constexpr uint32_t kButton1 = 0x2 | 0x400, kButton2 = 0x4, kButtonStart = 0x8;

// The count is cut to 32 bits, which wraps after about 71 minutes; the unsigned subtraction in
// PaceRealTime still gives the right elapsed time across a wrap.
uint32_t Now() {
    return static_cast<uint32_t>(TimerGetCount());
}

} // namespace

void YJPadState::Update(const YJPadSource (&source)[2]) {
    for (int n = 0; n < 2; ++n) {
        const YJPadSource& s = source[n];
        YJPadEntry& e = pad[n];
        e.up = (s.heldWord & kPadUp) != 0;
        e.down = (s.heldWord & kPadDown) != 0;
        e.left = (s.heldWord & kPadLeft) != 0;
        e.right = (s.heldWord & kPadRight) != 0;
        e.button1 = (s.heldButtons & kButton1) != 0;
        e.button2 = (s.heldButtons & kButton2) != 0;
        e.start = (s.heldButtons & kButtonStart) != 0;
    }
}

void ClearYJUnitRecords() {
    for (YJUnitRecord*& u : g_units)
        u = nullptr;
}

YJUnitRecord* GetYJUnitRecord(uint32_t n) {
    return n < kUnitSlots ? g_units[n] : nullptr;
}

YJUnitRecord::YJUnitRecord(const uint8_t* image, uint32_t size, uint32_t region, uint16_t* bufferA,
                           uint16_t* bufferB, uint32_t blend, uint32_t index)
    : index_(index), current_(bufferA), bufferA_(bufferA), bufferB_(bufferB) {
    if (index < kUnitSlots) {
        g_units[index] = this;
        registered_ = true;
    }
    if (index == 0) {
        machine_ = CreateTamblit(nullptr, image, size, region, blend);
    } else {
        YJUnitRecord* first = g_units[0];
        if (first != nullptr && first->machine_ != nullptr)
            machine_ = CreateTamblit(first->machine_->Link(), image, size, region, blend);
    }
    pads_ = new YJPadState{};
}

YJUnitRecord::~YJUnitRecord() {
    Release();
}

void YJUnitRecord::Release() {
    DestroyTamblit(machine_);
    machine_ = nullptr;
    delete pads_;
    pads_ = nullptr;
    // The slot is cleared only while it still points here, so a later unit that took over the same
    // index keeps its registration.
    if (registered_ && g_units[index_] == this) g_units[index_] = nullptr;
    registered_ = false;
}

void YJUnitRecord::Pause() {
    paused_ = 1;
}

void YJUnitRecord::Resume() {
    if (!paused_) return;
    paused_ = 0;
    framesToRun_ = kRestartPacing;
}

uint32_t YJUnitRecord::IsRunRequested() const {
    return framesToRun_ == kRestartPacing ? 0 : runRequested_;
}

void YJUnitRecord::RestartPacing(uint32_t now) {
    target_ = 1;
    framesToRun_ = 1;
    lastClock_ = now;
}

void YJUnitRecord::PaceRealTime() {
    clock_ = Now();
    // A new or resumed unit carries kRestartPacing (0xFFFF) and lands here, so time spent paused
    // is not counted as frames due.
    if (framesToRun_ >= 256) {
        RestartPacing(clock_);
        return;
    }
    // A run driven by a pad script steps the game as a machine that always keeps up: one emulated
    // frame per game frame, whatever the clock says, so the same script plays the same game.
    if (host::PadScriptInstalled()) {
        framesToRun_ = 1;
        target_ += 1;
        return;
    }
    uint32_t elapsed = clock_ - lastClock_;
    lastClock_ = clock_;
    // The part of a frame left over is carried to the next step. With no remainder, 25000
    // microseconds give 1.5: one frame runs and 0.5 is kept, so another 25000 give 2.0 and two
    // frames run.
    float x = static_cast<float>(elapsed) * kFramesPerMicrosecond + fraction_;
    uint32_t whole = static_cast<uint32_t>(x);
    uint32_t next = target_ + whole;
    framesToRun_ = next - target_;
    target_ = next;
    fraction_ = x - static_cast<float>(whole);
    // After a stall (the window was inactive, the program was stopped) the frames due are not caught
    // up all at once, which would freeze the game for seconds: the pacing starts again.
    if (framesToRun_ > kMaxFramesPerStep) RestartPacing(clock_);
}

void YJUnitRecord::FrameStep(const YJPadSource (&pads)[2]) {
    runRequested_ = 0;
    if (paused_) return;
    if (pads_ != nullptr) {
        pads_->Update(pads);
        if (machine_ != nullptr) machine_->SetPad(0, pads_->pad[index_ & 1]);
    }
    PaceRealTime();
    runRequested_ = 1;
    // The flip comes after the pause check, so a paused unit keeps showing the same buffer. The
    // first step that runs selects buffer B.
    toggle_ ^= 1;
    current_ = toggle_ ? bufferB_ : bufferA_;
}
