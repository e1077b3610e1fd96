// The handheld's sound chip: three square-wave tones and a noise channel with 4-bit attenuation,
// written through port 0x7F, routed to two outputs by the stereo byte of port 0x06. The chip is stepped
// every 16 CPU cycles; at the end of each emulated frame the steps are resampled to one frame of 16-bit
// stereo samples in a ring of 12 frames. Time is the CPU's cycle count only: deterministic.
#pragma once
#include <cstdint>
#include <vector>

class YJSoundChip {
  public:
    static constexpr int kStepCycles = 16; // CPU cycles per chip step
    static constexpr int kMaxSteps = 4095; // steps kept per frame (the step rings hold 4096)
    static constexpr int kRingFrames = 12; // frames the output ring holds

    // Filter coefficients for 15 kHz at 44.1 kHz; filter on; no ring buffer yet.
    YJSoundChip();
    ~YJSoundChip() { ReleaseBuffer(); }
    YJSoundChip(const YJSoundChip&) = delete;
    YJSoundChip& operator=(const YJSoundChip&) = delete;

    // Allocates the ring when `buffer` is null (the chip owns it), else uses the caller's (which must
    // hold 12 frames). Stores the format, builds the volume table and resets the chip. Returns 1.
    int Setup(int16_t* buffer, int fps, int channels, int rate, int bits);
    // Silence: every attenuation 15, counters and outputs 0, noise register 0x37F1.
    void Reset();
    // One byte of the port 0x7F protocol.
    void Write(uint8_t v);
    // Brings the chip up to the CPU clock `cycles` with the stereo byte `stereo`. Only a positive
    // (wrapping, signed) difference steps it, and never beyond the frame's step rings.
    void Update(int32_t cycles, uint8_t stereo);
    // Starts a frame at the CPU clock `cycles`.
    void FrameStart(int32_t cycles);
    // Resamples the frame's steps into the ring (735 stereo samples at 44.1 kHz and 60 fps).
    void FrameEnd();
    void SetFilter(int on) { filterOn_ = on != 0; }
    // Advances the read position by n bytes; the audio consumer (emulator/yjaudio.h) calls it.
    void Consume(uint32_t n);
    // Frees an owned ring.
    void ReleaseBuffer();

    // The ring and its positions, for an audio consumer; stereo samples are output B then output A.
    const int16_t* RingBuffer() const { return ring_; }
    uint32_t RingBytes() const { return ringBytes_; }
    uint32_t WritePosition() const { return writePos_; } // in stereo samples
    uint32_t FillBytes() const { return fill_; }
    uint32_t ReadPosition() const { return readPos_; }
    bool Ready() const { return ready_; }

    // Register and step views, for tests and diagnostics.
    uint16_t TonePeriod(int k) const { return tonePeriod_[k]; }
    uint8_t ToneAttenuation(int k) const { return toneAtten_[k]; }
    uint8_t NoiseAttenuation() const { return noiseAtten_; }
    int StepCount() const { return steps_; }
    int32_t StepA(int i) const { return ringA_[i]; }
    int32_t StepB(int i) const { return ringB_[i]; }

  private:
    struct Biquad {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    // Runs `count` chip steps into the frame's step rings.
    void RunSteps(int count);

    // registers
    uint8_t latch_ = 0;
    uint16_t tonePeriod_[3] = {};
    uint8_t toneAtten_[3] = {};
    uint8_t noiseRate_ = 0;
    bool noiseWhite_ = false;
    int32_t feedback_ = 0x10000;
    uint8_t noiseAtten_ = 15;
    // generators
    uint32_t toneCounter_[3] = {};
    uint32_t toneOut_[3] = {};
    uint32_t noiseCounter_ = 0;
    int32_t noiseShift_ = 0x37F1;
    uint32_t periodic_ = 0;
    uint32_t noiseOut_ = 1;
    uint32_t accumulator_ = 0;
    int32_t volume_[16] = {};
    // the frame's steps
    int32_t ringA_[kMaxSteps + 1] = {};
    int32_t ringB_[kMaxSteps + 1] = {};
    int steps_ = 0;
    // filter
    float a0_ = 0, a1_ = 0, a2_ = 0, b0_ = 0, b1_ = 0, b2_ = 0;
    Biquad filterA_, filterB_;
    bool filterOn_ = true;
    // output
    int fps_ = 60, channels_ = 2, rate_ = 44100, bits_ = 16;
    std::vector<uint32_t> samplesPerFrame_;
    uint32_t frameIndex_ = 0;
    int16_t* ring_ = nullptr;
    bool ownsRing_ = false;
    uint32_t ringBytes_ = 0;
    uint32_t ringSamples_ = 0;
    uint32_t writeOffset_ = 0; // bytes
    uint32_t writePos_ = 0;    // stereo samples
    uint32_t fill_ = 0;
    uint32_t readPos_ = 0;
    int32_t cycleMark_ = 0;
    uint8_t stereo_ = 0xFF;
    int16_t lastB_ = 0, lastA_ = 0; // the previous output sample, for frames with fewer steps than samples
    bool ready_ = false;
};
