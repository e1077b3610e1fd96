/*
 * Builds the stream in one zeroed buffer sized up front: header first, then the blocks in order.
 * For each block a scale is guessed from the prediction error, EncodeBlock tries it and some
 * neighbours, and the result with the least squared error is written. The last two decoded samples
 * pass from block to block, so blocks can't be encoded separately or out of order.
 */
#include "content/adxwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Two bytes of scale and 32 four-bit values: 2 + 16 = 18.
constexpr int kBlockBytes = 18;
constexpr int kBlockSamples = 32;
constexpr int kCoeffBits = 12;
constexpr int kCutoff = 500;
constexpr size_t kDataOffset = 0x38; // header, loop fields and "(c)CRI" end here
constexpr int kMaxScale = 0x7FFF;    // a set top bit marks the end of the stream

// Writes in place, so the buffer must already reach past at + 1; bits above the low 16 are
// dropped.
void PutBe16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v >> 8);
    out[at + 1] = static_cast<uint8_t>(v);
}
void PutBe32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutBe16(out, at, v >> 16);
    PutBe16(out, at + 2, v & 0xFFFF);
}

struct History {
    int s1 = 0, s2 = 0;
};

int Clip16(int v) {
    return std::clamp(v, -32768, 32767);
}

// Quantises one block with the given scale, starting from `h`; returns the squared error and leaves
// the nibbles and the history after the block.
int64_t EncodeBlock(const int16_t* x, int scale, const int coeff[2], History& h, uint8_t nibbles[32]) {
    int64_t error = 0;
    for (int i = 0; i < kBlockSamples; ++i) {
        const int predicted = (coeff[0] * h.s1 + coeff[1] * h.s2) >> kCoeffBits;
        int d = 0;
        if (scale > 0) {
            const double q = static_cast<double>(x[i] - predicted) / scale;
            // With a prediction of 100, a sample of 190 and scale 10, the quotient 9 is clamped to
            // 7; the decoded value is 170 and adds 20 x 20 = 400 to the error.
            d = std::clamp(static_cast<int>(std::lrint(q)), -8, 7);
        }
        const int s0 = Clip16(d * scale + predicted);
        h.s2 = h.s1;
        // The history takes the decoded value, not the input sample, so predictions rest on what
        // the decoder will have and quantising errors are seen by the next step.
        h.s1 = s0;
        nibbles[i] = static_cast<uint8_t>(d & 0xF);
        const int64_t e = x[i] - s0;
        error += e * e;
    }
    return error;
}

} // namespace

std::vector<uint8_t> EncodeAdx(const std::vector<int16_t>& samples, int32_t rate, int64_t loopStart,
                               int64_t loopEnd) {
    const size_t total = samples.size();
    const size_t blocks = (total + kBlockSamples - 1) / kBlockSamples;
    std::vector<uint8_t> out(kDataOffset + blocks * kBlockBytes, 0);
    // The sign is checked before the cast to size_t, which would turn a negative number into a
    // huge one. The default 0, 0 fails loopStart < loopEnd.
    const bool loop = loopStart >= 0 && loopStart < loopEnd && static_cast<size_t>(loopEnd) <= total;

    out[0] = 0x80;
    PutBe16(out, 2, kDataOffset - 4);
    out[4] = 3;           // standard ADX
    out[5] = kBlockBytes; // block size
    out[6] = 4;           // bits per sample
    out[7] = 1;           // channels
    PutBe32(out, 8, static_cast<uint32_t>(rate));
    PutBe32(out, 12, static_cast<uint32_t>(total));
    PutBe16(out, 16, kCutoff);
    out[18] = 3; // version
    if (loop) {
        auto byteOf = [](int64_t sample) {
            // Rounds down to the start of the block holding the sample: sample 100 is in block 3,
            // so 56 + 3 x 18 = 110.
            return static_cast<uint32_t>(kDataOffset +
                                         static_cast<size_t>(sample / kBlockSamples) * kBlockBytes);
        };
        PutBe16(out, 0x16, 1);
        PutBe32(out, 0x18, 1);
        PutBe32(out, 0x1C, static_cast<uint32_t>(loopStart));
        PutBe32(out, 0x20, byteOf(loopStart));
        PutBe32(out, 0x24, static_cast<uint32_t>(loopEnd));
        PutBe32(out, 0x28, byteOf(loopEnd));
    }
    const char mark[] = "(c)CRI";
    std::copy(mark, mark + 6, out.begin() + static_cast<std::ptrdiff_t>(kDataOffset - 6));

    // The decoder's prediction filter, computed as it computes it.
    const double a = std::sqrt(2.0) - std::cos(2.0 * M_PI * kCutoff / rate);
    const double b = std::sqrt(2.0) - 1.0;
    const double c = (a - std::sqrt((a + b) * (a - b))) / b;
    // Fixed point with 12 fraction bits; at a rate of 44100 the pair is 7334 and -3283. The rate
    // must be above zero, since it divides in the cosine.
    const int coeff[2] = {static_cast<int>(std::lrint(static_cast<float>(c * 2.0 * (1 << kCoeffBits)))),
                          static_cast<int>(std::lrint(static_cast<float>(-(c * c) * (1 << kCoeffBits))))};

    History h;
    int16_t block[kBlockSamples];
    uint8_t nibbles[kBlockSamples] = {}, best[kBlockSamples] = {};
    for (size_t k = 0; k < blocks; ++k) {
        for (int i = 0; i < kBlockSamples; ++i) {
            const size_t at = k * kBlockSamples + static_cast<size_t>(i);
            // A short last block is filled with silence, while the header keeps the true sample
            // count.
            block[i] = at < total ? samples[at] : 0;
        }
        // The open-loop residual suggests a scale; a few neighbours are tried and the best one kept.
        int peak = 0;
        History probe = h;
        for (int i = 0; i < kBlockSamples; ++i) {
            const int predicted = (coeff[0] * probe.s1 + coeff[1] * probe.s2) >> kCoeffBits;
            peak = std::max(peak, std::abs(block[i] - predicted));
            probe.s2 = probe.s1;
            probe.s1 = block[i];
        }
        // Divides by 7 rounding up, so the peak fits the largest positive step: 100 gives 15, and
        // 15 x 7 = 105. A peak of 0 still gives scale 1.
        const int guess = std::clamp((peak + 6) / 7, 1, kMaxScale);
        int64_t bestError = -1;
        int bestScale = guess;
        History bestHistory;
        for (int scale : {guess, guess * 3 / 4, guess * 5 / 4, guess * 2}) {
            scale = std::clamp(scale, 1, kMaxScale);
            History trial = h;
            const int64_t error = EncodeBlock(block, scale, coeff, trial, nibbles);
            // The -1 start makes the first trial count, so best is filled in any case; on a tie
            // the earlier scale stays.
            if (bestError < 0 || error < bestError) {
                bestError = error;
                bestScale = scale;
                bestHistory = trial;
                std::copy(nibbles, nibbles + kBlockSamples, best);
            }
        }
        h = bestHistory;
        const size_t at = kDataOffset + k * kBlockBytes;
        PutBe16(out, at, static_cast<uint32_t>(bestScale));
        for (int i = 0; i < kBlockSamples; i += 2)
            out[at + 2 + static_cast<size_t>(i / 2)] = static_cast<uint8_t>(best[i] << 4 | best[i + 1]);
    }
    return out;
}
