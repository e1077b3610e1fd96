/*
 * Turns register writes and CPU time into 16-bit stereo samples from three square tones and a
 * noise channel. Update converts elapsed cycles into steps, RunSteps mixes them into ringA_ and
 * ringB_, and FrameEnd averages them into the output ring that Consume drains. Setup must come
 * first; each frame then runs FrameStart, Updates, FrameEnd. RunSteps applies the current
 * registers to the whole span, so Update has to catch up before a Write.
 */
#include "emulator/yjsound.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFilterCutoff = 15000.0;
constexpr double kFilterRate = 44100.0;
constexpr int32_t kSampleClamp = 0x7FFF000;
constexpr int kSampleShift = 12;
constexpr int32_t kWhiteFeedback = 0x12000;
constexpr int32_t kPeriodicFeedback = 0x10000;
constexpr int32_t kNoiseSeed = 0x37F1;

} // namespace

// Computes a second-order low-pass with a Q of 1/sqrt(2). The gain at zero frequency is 1, so
// steady levels pass unchanged.
YJSoundChip::YJSoundChip() {
    const double kPi = 3.14159265358979323846;
    double w = 2.0 * kPi * kFilterCutoff / kFilterRate;
    double alpha = std::sin(w) / (2.0 * (1.0 / std::sqrt(2.0)));
    double a0 = 1.0 + alpha;
    a0_ = static_cast<float>(a0);
    a1_ = static_cast<float>(-2.0 * std::cos(w) / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
    b0_ = static_cast<float>((1.0 - std::cos(w)) / 2.0 / a0);
    b1_ = static_cast<float>((1.0 - std::cos(w)) / a0);
    b2_ = b0_;
}

int YJSoundChip::Setup(int16_t* buffer, int fps, int channels, int rate, int bits) {
    ReleaseBuffer();
    fps_ = fps;
    channels_ = channels;
    rate_ = rate;
    bits_ = bits;
    // fps must not be zero. A caller's buffer has to hold ringBytes_ bytes: 16 bits, 2 channels,
    // 44100 Hz and 60 fps take 2940 per frame, times kRingFrames.
    ringBytes_ = static_cast<uint32_t>((bits == 16 ? 2 : 1) * channels * rate * kRingFrames / fps);
    ringSamples_ = ringBytes_ / 4;
    if (buffer == nullptr) {
        ring_ = static_cast<int16_t*>(std::calloc(ringBytes_ / 2 + 1, sizeof(int16_t)));
        ownsRing_ = true;
    } else {
        ring_ = buffer;
        ownsRing_ = false;
    }
    // Differences of rounded-down running totals, so the fps entries add up to exactly rate: 22050
    // Hz at 60 fps alternates 367 and 368.
    samplesPerFrame_.assign(static_cast<size_t>(fps), 0);
    for (int i = 0; i < fps; ++i)
        samplesPerFrame_[i] = static_cast<uint32_t>(rate * (i + 1) / fps - rate * i / fps);
    // Each attenuation step divides by 1.3, about 2.3 dB; entry 15 is silence. Four channels at
    // full volume reach 67108860, still below kSampleClamp.
    double x = 16777215.0;
    for (int n = 0; n < 15; ++n) {
        volume_[n] = static_cast<int32_t>(x);
        x /= 1.3;
    }
    volume_[15] = 0;
    frameIndex_ = 0;
    writeOffset_ = writePos_ = fill_ = readPos_ = 0;
    Reset();
    ready_ = ring_ != nullptr;
    return 1;
}

void YJSoundChip::Reset() {
    for (int k = 0; k < 3; ++k) {
        tonePeriod_[k] = 0;
        toneCounter_[k] = 0;
        toneOut_[k] = 0;
        toneAtten_[k] = 15;
    }
    noiseAtten_ = 15;
    feedback_ = kPeriodicFeedback;
    noiseRate_ = 0;
    noiseWhite_ = false;
    noiseOut_ = 1;
    // Must be nonzero: from 0 the feedback yields only 0 and the register would never change.
    noiseShift_ = kNoiseSeed;
    noiseCounter_ = 0;
    periodic_ = 0;
    accumulator_ = 0;
    steps_ = 0;
}

void YJSoundChip::Write(uint8_t v) {
    // A byte without bit 7 goes to the register latched last. 0x8E then 0x0F sets tone 0 to 0x0FE:
    // four low bits, then six high bits.
    if (v & 0x80) latch_ = (v >> 4) & 7;
    bool first = (v & 0x80) != 0;
    switch (latch_) {
    case 0:
    case 2:
    case 4: {
        uint16_t& p = tonePeriod_[latch_ >> 1];
        if (first)
            p = static_cast<uint16_t>((p & 0x3F0) | (v & 0x0F));
        else
            p = static_cast<uint16_t>((p & 0x00F) | ((v & 0x3F) << 4));
        break;
    }
    case 1:
    case 3:
    case 5:
        toneAtten_[latch_ >> 1] = v & 0x0F;
        break;
    case 6:
        noiseRate_ = v & 3;
        noiseWhite_ = (v & 4) != 0;
        feedback_ = (v & 4) ? kWhiteFeedback : kPeriodicFeedback;
        break;
    default:
        noiseAtten_ = v & 0x0F;
        break;
    }
}

void YJSoundChip::RunSteps(int count) {
    // The generators, the filter and the registers (which no step changes) in locals for the run: a
    // frame is thousands of steps.
    const uint8_t stereo = stereo_;
    int32_t toneAmp[3];
    uint32_t period[3], counter[3], out[3];
    for (int k = 0; k < 3; ++k) {
        toneAmp[k] = volume_[toneAtten_[k]];
        // Period 0 counts as 1, because the subtracting loop below would never end with 0.
        period[k] = tonePeriod_[k] ? tonePeriod_[k] : 1;
        counter[k] = toneCounter_[k];
        out[k] = toneOut_[k];
    }
    const int32_t noiseAmp = volume_[noiseAtten_];
    const uint32_t rate = noiseRate_ == 3 ? (tonePeriod_[2] ? tonePeriod_[2] : 1) : (16u << noiseRate_);
    const uint32_t feedback = static_cast<uint32_t>(feedback_);
    const bool white = noiseWhite_;
    uint32_t noiseCounter = noiseCounter_, noiseOut = noiseOut_, periodic = periodic_;
    int32_t noiseShift = noiseShift_;
    const bool filter = filterOn_;
    const float b0 = b0_, b1 = b1_, b2 = b2_, a1 = a1_, a2 = a2_;
    Biquad fa = filterA_, fb = filterB_;
    const auto run = [&](Biquad& f, float x) {
        float y = b0 * x + b1 * f.x1 + b2 * f.x2 - a1 * f.y1 - a2 * f.y2;
        f.x2 = f.x1;
        f.x1 = x;
        f.y2 = f.y1;
        f.y1 = y;
        return y;
    };
    int32_t* ringA = ringA_ + steps_;
    int32_t* ringB = ringB_ + steps_;
    for (int i = 0; i < count; ++i) {
        int32_t sumA = 0, sumB = 0;
        for (int k = 0; k < 3; ++k) {
            int32_t amp = out[k] ? toneAmp[k] : 0;
            if (stereo & (0x10 << k)) sumA += amp;
            if (stereo & (0x01 << k)) sumB += amp;
            ++counter[k];
            // A loop, since a period lowered by Write can leave several periods in the counter: at
            // 251 with a new period of 100 it drops to 51 and flips twice.
            while (counter[k] >= period[k]) {
                counter[k] -= period[k];
                out[k] ^= 1;
            }
        }
        int32_t amp = noiseOut ? noiseAmp : 0;
        if (stereo & 0x80) sumA += amp;
        if (stereo & 0x08) sumB += amp;
        ++noiseCounter;
        while (noiseCounter >= rate) {
            noiseCounter -= rate;
            uint32_t r = static_cast<uint32_t>(noiseShift);
            // Bit 0 xor bit 2 of the old value enters at bit 16. From 0x37F1 that is 1, so the
            // register becomes 0x11BF8 and white noise outputs 0.
            uint32_t tap = ((r ^ (r << 2)) << 14) & feedback;
            noiseShift = static_cast<int32_t>(static_cast<uint32_t>(noiseShift >> 1) | tap);
            if (white) {
                noiseOut = static_cast<uint32_t>(noiseShift) & 1;
            } else {
                periodic = (periodic + 1) & 15;
                // One flip per 16 shifts, so a full wave takes 32.
                if (periodic == 2) noiseOut ^= 1;
            }
        }
        if (filter) {
            ringA[i] = static_cast<int32_t>(run(fa, static_cast<float>(sumA)));
            ringB[i] = static_cast<int32_t>(run(fb, static_cast<float>(sumB)));
        } else {
            ringA[i] = sumA;
            ringB[i] = sumB;
        }
    }
    for (int k = 0; k < 3; ++k) {
        toneCounter_[k] = counter[k];
        toneOut_[k] = out[k];
    }
    noiseCounter_ = noiseCounter;
    noiseOut_ = noiseOut;
    periodic_ = periodic;
    noiseShift_ = noiseShift;
    filterA_ = fa;
    filterB_ = fb;
    steps_ += count;
}

void YJSoundChip::Update(int32_t cycles, uint8_t stereo) {
    if (!ready_) return;
    stereo_ = stereo;
    // The CPU clock can step back by a few cycles between slices; only time that went forward counts.
    int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(cycles) - static_cast<uint32_t>(cycleMark_));
    cycleMark_ = cycles;
    if (elapsed <= 0) return;
    accumulator_ += static_cast<uint32_t>(elapsed);
    // A step for every kStepCycles cycles, as far as the frame's step rings go.
    const uint32_t due = accumulator_ / kStepCycles;
    const uint32_t room = steps_ < kMaxSteps ? static_cast<uint32_t>(kMaxSteps - steps_) : 0;
    const uint32_t count = due < room ? due : room;
    accumulator_ -= count * kStepCycles;
    RunSteps(static_cast<int>(count));
    // With the rings full, surplus whole steps are dropped so the next frame does not open with a
    // backlog; the partial step carries over.
    if (steps_ >= kMaxSteps) accumulator_ %= kStepCycles;
}

// Must follow the previous FrameEnd, which still needs steps_. accumulator_ is kept, so a partial
// step is not lost.
void YJSoundChip::FrameStart(int32_t cycles) {
    cycleMark_ = cycles;
    steps_ = 0;
}

void YJSoundChip::FrameEnd() {
    if (!ready_) return;
    uint32_t n = samplesPerFrame_[frameIndex_];
    frameIndex_ = (frameIndex_ + 1) % static_cast<uint32_t>(fps_);
    auto average = [](const int32_t* ring, uint32_t from, uint32_t to) {
        int64_t sum = 0;
        for (uint32_t s = from; s < to; ++s)
            sum += ring[s];
        int64_t v = sum / static_cast<int64_t>(to - from);
        if (v > kSampleClamp) v = kSampleClamp;
        if (v < -kSampleClamp) v = -kSampleClamp;
        return static_cast<int16_t>(v >> kSampleShift);
    };
    uint64_t w = static_cast<uint64_t>(steps_);
    uint32_t pos = writePos_;
    for (uint32_t i = 0; i < n; ++i) {
        // Splits w steps among n samples without gaps or overlap: 10 steps over 4 samples go 2, 3,
        // 2, 3. With fewer steps than samples some spans are empty; average would divide by zero
        // there, so the last levels repeat.
        uint32_t from = static_cast<uint32_t>(i * w / n);
        uint32_t to = static_cast<uint32_t>((i + 1) * w / n);
        if (to > from) {
            lastB_ = average(ringB_, from, to);
            lastA_ = average(ringA_, from, to);
        }
        ring_[pos * 2] = lastB_;
        ring_[pos * 2 + 1] = lastA_;
        if (++pos >= ringSamples_) pos = 0;
    }
    writePos_ = pos;
    writeOffset_ = pos * 4;
    fill_ += n * 4;
    if (fill_ > ringBytes_) fill_ -= ringBytes_;
}

// n is in bytes, 4 per stereo sample, and is not checked against fill_, so callers must stay
// within it.
void YJSoundChip::Consume(uint32_t n) {
    if (ringBytes_ == 0) return;
    readPos_ = (readPos_ + n) % ringBytes_;
    fill_ -= n;
}

// Frees only a ring that Setup allocated; a caller's buffer is just forgotten. Clearing both
// fields makes a repeated call harmless.
void YJSoundChip::ReleaseBuffer() {
    if (ownsRing_) std::free(ring_);
    ring_ = nullptr;
    ownsRing_ = false;
    ready_ = false;
}
