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
    ringBytes_ = static_cast<uint32_t>((bits == 16 ? 2 : 1) * channels * rate * kRingFrames / fps);
    ringSamples_ = ringBytes_ / 4;
    if (buffer == nullptr) {
        ring_ = static_cast<int16_t*>(std::calloc(ringBytes_ / 2 + 1, sizeof(int16_t)));
        ownsRing_ = true;
    } else {
        ring_ = buffer;
        ownsRing_ = false;
    }
    samplesPerFrame_.assign(static_cast<size_t>(fps), 0);
    for (int i = 0; i < fps; ++i)
        samplesPerFrame_[i] = static_cast<uint32_t>(rate * (i + 1) / fps - rate * i / fps);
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
    noiseShift_ = kNoiseSeed;
    noiseCounter_ = 0;
    periodic_ = 0;
    accumulator_ = 0;
    steps_ = 0;
}

void YJSoundChip::Write(uint8_t v) {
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

float YJSoundChip::Filter(Biquad& s, float x) const {
    float y = b0_ * x + b1_ * s.x1 + b2_ * s.x2 - a1_ * s.y1 - a2_ * s.y2;
    s.x2 = s.x1;
    s.x1 = x;
    s.y2 = s.y1;
    s.y1 = y;
    return y;
}

void YJSoundChip::Step() {
    int32_t sumA = 0, sumB = 0;
    for (int k = 0; k < 3; ++k) {
        int32_t amp = toneOut_[k] ? volume_[toneAtten_[k]] : 0;
        if (stereo_ & (0x10 << k)) sumA += amp;
        if (stereo_ & (0x01 << k)) sumB += amp;
        uint32_t period = tonePeriod_[k] ? tonePeriod_[k] : 1;
        ++toneCounter_[k];
        while (toneCounter_[k] >= period) {
            toneCounter_[k] -= period;
            toneOut_[k] ^= 1;
        }
    }
    int32_t amp = noiseOut_ ? volume_[noiseAtten_] : 0;
    if (stereo_ & 0x80) sumA += amp;
    if (stereo_ & 0x08) sumB += amp;
    uint32_t rate = noiseRate_ == 3 ? (tonePeriod_[2] ? tonePeriod_[2] : 1) : (16u << noiseRate_);
    ++noiseCounter_;
    while (noiseCounter_ >= rate) {
        noiseCounter_ -= rate;
        uint32_t r = static_cast<uint32_t>(noiseShift_);
        uint32_t tap = ((r ^ (r << 2)) << 14) & static_cast<uint32_t>(feedback_);
        noiseShift_ = static_cast<int32_t>(static_cast<uint32_t>(noiseShift_ >> 1) | tap);
        if (noiseWhite_) {
            noiseOut_ = static_cast<uint32_t>(noiseShift_) & 1;
        } else {
            periodic_ = (periodic_ + 1) & 15;
            if (periodic_ == 2) noiseOut_ ^= 1;
        }
    }
    if (filterOn_) {
        ringA_[steps_] = static_cast<int32_t>(Filter(filterA_, static_cast<float>(sumA)));
        ringB_[steps_] = static_cast<int32_t>(Filter(filterB_, static_cast<float>(sumB)));
    } else {
        ringA_[steps_] = sumA;
        ringB_[steps_] = sumB;
    }
    ++steps_;
}

void YJSoundChip::Update(int32_t cycles, uint8_t stereo) {
    if (!ready_) return;
    stereo_ = stereo;
    // The CPU clock can step back by a few cycles between slices; only time that went forward counts.
    int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(cycles) - static_cast<uint32_t>(cycleMark_));
    cycleMark_ = cycles;
    if (elapsed <= 0) return;
    accumulator_ += static_cast<uint32_t>(elapsed);
    while (accumulator_ >= kStepCycles && steps_ < kMaxSteps) {
        accumulator_ -= kStepCycles;
        Step();
    }
    if (steps_ >= kMaxSteps) accumulator_ %= kStepCycles;
}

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

void YJSoundChip::Consume(uint32_t n) {
    if (ringBytes_ == 0) return;
    readPos_ = (readPos_ + n) % ringBytes_;
    fill_ -= n;
}

void YJSoundChip::ReleaseBuffer() {
    if (ownsRing_) std::free(ring_);
    ring_ = nullptr;
    ownsRing_ = false;
    ready_ = false;
}
