/*
 * Synthesises short effects and vocal calls from a seed and encodes them as WAV. SynthesiseEffect
 * hashes the bank name and sample number into the seed, then picks a vocal call, a fixed recipe of
 * the common bank or a random effect family. The recipes mix Tones into a float buffer through
 * AddTone, whose level is free until ToPcm16 scales it to a peak and EncodeWav16 wraps it. Every
 * random value comes from SynthRandom in a fixed order, so adding, removing or moving a draw
 * changes the sounds that follow it.
 */
#include "content/soundsynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Oscillate(Wave wave, double phase, SynthRandom& random) {
    const double f = phase - std::floor(phase);
    switch (wave) {
    case Wave::kSine:
        return std::sin(2.0 * kPi * f);
    case Wave::kSquare:
        return f < 0.5 ? 0.8 : -0.8;
    case Wave::kSaw:
        return 1.6 * f - 0.8;
    case Wave::kTriangle:
        return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    case Wave::kNoise:
        return random.Unit() * 2.0 - 1.0;
    }
    return 0.0;
}

// Note n semitones from A4.
double Note(int semitones) {
    // Note(12) is 880 Hz, and Note(-12) is 220 Hz.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Sets the basic fields only; attack, decay, vibrato and lowpass keep the defaults of Tone until
// the caller changes them.
Tone Blip(Wave wave, double from, double to, double start, double length, double gain = 0.5) {
    Tone t;
    t.wave = wave;
    t.from = from;
    t.to = to;
    t.start = start;
    t.length = length;
    t.gain = gain;
    return t;
}

Tone Noise(double start, double length, double lowpass, double gain) {
    // The frequency of 1.0 is a placeholder, since noise does not use the phase; lowpass shapes
    // the sound instead.
    Tone t = Blip(Wave::kNoise, 1.0, 1.0, start, length, gain);
    t.lowpass = lowpass;
    return t;
}

// Effect families for the banks without a recipe of their own, each with its parameters drawn from the
// seed, so two samples of a bank differ and every bank has its own set.
enum class Family : uint8_t { kBlip, kRise, kFall, kBurst, kBoom, kMetal, kArpeggio, kZap, kThump, kCount };

void AddFamily(std::vector<float>& out, Family family, SynthRandom& r, uint32_t seed) {
    // Spreads the pitch evenly over three and a half octaves, from 180 Hz to about 2036 Hz. Base,
    // length and wave are drawn for every family, even those that do not use them all.
    const double base = 180.0 * std::pow(2.0, r.Unit() * 3.5);
    const double length = 0.06 + r.Unit() * 0.2;
    const Wave waves[] = {Wave::kSine, Wave::kSquare, Wave::kSaw, Wave::kTriangle};
    const Wave wave = waves[r.Next() % 4];
    switch (family) {
    case Family::kBlip:
        AddTone(out, Blip(wave, base * 2, base * 2, 0.0, 0.04 + length * 0.3), seed);
        break;
    case Family::kRise:
        AddTone(out, Blip(wave, base, base * (2.0 + r.Unit() * 3.0), 0.0, length), seed);
        break;
    case Family::kFall:
        AddTone(out, Blip(wave, base * 3.0, base * 0.6, 0.0, length), seed);
        break;
    case Family::kBurst:
        AddTone(out, Noise(0.0, length, 1500.0 + r.Unit() * 6000.0, 0.6), seed);
        break;
    case Family::kBoom: {
        AddTone(out, Noise(0.0, 0.2 + length, 300.0 + r.Unit() * 900.0, 0.9), seed);
        Tone low = Blip(Wave::kSine, 90.0 + r.Unit() * 40.0, 35.0, 0.0, 0.15 + length, 0.6);
        AddTone(out, low, seed + 1);
        break;
    }
    case Family::kMetal: {
        Tone a = Blip(Wave::kSquare, base * 2.0, base * 2.0, 0.0, length + 0.1, 0.3);
        // The second square lies at about the square root of 2 above the first. That ratio is no
        // simple harmonic, which makes the pair clang instead of sounding like a chord.
        Tone b = Blip(Wave::kSquare, base * 2.0 * 1.414, base * 2.0 * 1.414, 0.0, length + 0.1, 0.3);
        a.attack = b.attack = 0.001;
        AddTone(out, a, seed);
        AddTone(out, b, seed + 1);
        break;
    }
    case Family::kArpeggio: {
        // Three to five notes, matching the five entries of rises at most. Each lasts one and a
        // half steps, so it overlaps the next by half a step.
        const int steps = 3 + static_cast<int>(r.Next() % 3);
        const double step = 0.035 + r.Unit() * 0.04;
        const int rises[] = {0, 4, 7, 12, 16};
        for (int i = 0; i < steps; ++i) {
            double f = base * std::pow(2.0, rises[i] / 12.0);
            AddTone(out, Blip(wave, f, f, step * i, step * 1.5, 0.35), seed + i);
        }
        break;
    }
    case Family::kZap: {
        Tone t = Blip(Wave::kSaw, base * 6.0, base * 0.8, 0.0, length * 0.7, 0.45);
        t.vibrato = 30.0;
        t.depth = 0.05;
        AddTone(out, t, seed);
        break;
    }
    case Family::kThump:
    case Family::kCount: {
        AddTone(out, Blip(Wave::kSine, 160.0 + r.Unit() * 80.0, 45.0, 0.0, 0.12 + length * 0.3, 0.8), seed);
        AddTone(out, Noise(0.0, 0.04, 2000.0, 0.3), seed + 1);
        break;
    }
    }
}

// The common bank's samples by number: the sounds every stage shares.
bool AddCommonEffect(std::vector<float>& out, int32_t sample, uint32_t seed) {
    switch (sample) {
    case 0: // rings scattered
        for (int i = 0; i < 6; ++i)
            AddTone(out, Blip(Wave::kSquare, Note(26 - i), Note(26 - i), i * 0.06, 0.08, 0.3), seed + i);
        return true;
    case 1: // menu cursor
        AddTone(out, Blip(Wave::kSquare, 1320.0, 1320.0, 0.0, 0.04, 0.35), seed);
        return true;
    case 2: // menu decide
        AddTone(out, Blip(Wave::kSquare, 660.0, 660.0, 0.0, 0.06, 0.4), seed);
        AddTone(out, Blip(Wave::kSquare, 990.0, 990.0, 0.06, 0.12, 0.4), seed + 1);
        return true;
    case 3: // menu cancel
        AddTone(out, Blip(Wave::kTriangle, 660.0, 330.0, 0.0, 0.15, 0.6), seed);
        return true;
    case 6: // shield
        AddTone(out, Blip(Wave::kTriangle, 300.0, 1200.0, 0.0, 0.3, 0.5), seed);
        AddTone(out, Noise(0.0, 0.3, 4000.0, 0.15), seed + 1);
        return true;
    case 7: { // ring: two bright notes
        // Note(19) is about 1319 Hz and Note(26) about 1976 Hz. The second starts at 0.06, before
        // the first ends at 0.07, so no gap is heard. The faint square at Note(31) adds an octave
        // above the first note.
        Tone a = Blip(Wave::kSine, Note(19), Note(19), 0.0, 0.07, 0.55);
        Tone b = Blip(Wave::kSine, Note(26), Note(26), 0.06, 0.32, 0.55);
        b.vibrato = 7.0;
        b.depth = 0.004;
        AddTone(out, a, seed);
        AddTone(out, b, seed + 1);
        AddTone(out, Blip(Wave::kSquare, Note(31), Note(31), 0.06, 0.2, 0.12), seed + 2);
        return true;
    }
    case 9: { // spring
        Tone t = Blip(Wave::kSine, 220.0, 1400.0, 0.0, 0.35, 0.6);
        t.vibrato = 24.0;
        t.depth = 0.06;
        AddTone(out, t, seed);
        return true;
    }
    case 10: // extra life
        for (int i = 0; i < 4; ++i)
            AddTone(out, Blip(Wave::kSquare, Note(7 + 5 * i), Note(7 + 5 * i), i * 0.09, 0.14, 0.3),
                    seed + i);
        return true;
    case 11: // item
        for (int i = 0; i < 3; ++i)
            AddTone(out, Blip(Wave::kTriangle, Note(12 + 4 * i), Note(12 + 4 * i), i * 0.05, 0.1, 0.5), seed);
        return true;
    case 12: // notice
        AddTone(out, Blip(Wave::kSine, Note(24), Note(24), 0.0, 0.1, 0.4), seed);
        AddTone(out, Blip(Wave::kSine, Note(28), Note(28), 0.1, 0.25, 0.4), seed + 1);
        return true;
    case 17: // jump
        AddTone(out, Blip(Wave::kSquare, 280.0, 900.0, 0.0, 0.17, 0.4), seed);
        return true;
    case 18: // brake
        AddTone(out, Noise(0.0, 0.28, 2500.0, 0.5), seed);
        return true;
    case 21: // charge
        AddTone(out, Blip(Wave::kSaw, 200.0, 1600.0, 0.0, 0.4, 0.35), seed);
        return true;
    case 23: { // hit, losing the rings
        AddTone(out, Blip(Wave::kSaw, 900.0, 120.0, 0.0, 0.3, 0.5), seed);
        AddTone(out, Noise(0.0, 0.12, 3000.0, 0.4), seed + 1);
        return true;
    }
    case 25:
    case 26: // explosion
        // The two explosions share their recipe; 25 is duller because its noise is cut at 700 Hz
        // instead of 1100.
        AddTone(out, Noise(0.0, 0.7, sample == 25 ? 700.0 : 1100.0, 1.0), seed);
        AddTone(out, Blip(Wave::kSine, 110.0, 30.0, 0.0, 0.5, 0.7), seed + 1);
        return true;
    case 33: // landing
        AddTone(out, Blip(Wave::kSine, 180.0, 50.0, 0.0, 0.12, 0.8), seed);
        AddTone(out, Noise(0.0, 0.05, 1800.0, 0.3), seed + 1);
        return true;
    default:
        return false;
    }
}

// A short vocal call: a buzzing source shaped by two vowel resonances with a pitch contour.
void AddCall(std::vector<float>& out, SynthRandom& r) {
    struct Vowel {
        double f1, f2;
    };
    const Vowel vowels[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};
    const Vowel v = vowels[r.Next() % 5];
    const double pitch = 130.0 + r.Unit() * 170.0;
    const double bend = 0.7 + r.Unit() * 0.8;
    const double length = 0.15 + r.Unit() * 0.25;
    const size_t n = static_cast<size_t>(length * kSynthRate);
    std::vector<float> call(n);
    double phase = 0.0;
    // Two-pole resonators at the vowel's formants.
    double y1[2] = {}, y2[2] = {};
    const double f[2] = {v.f1, v.f2};
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        // The pitch slides in a straight line from pitch to pitch * bend: 200 Hz with a bend of
        // 1.5 nears 300 Hz at the end. Summing the phase keeps the wave continuous while the pitch
        // moves.
        phase += pitch * (1.0 + (bend - 1.0) * t) / kSynthRate;
        const double source = (phase - std::floor(phase)) * 2.0 - 1.0;
        double sum = 0.0;
        for (int k = 0; k < 2; ++k) {
            // rr is the pole radius: below 1 the resonance dies away, and closer to 1 it rings
            // longer and narrower. w is the formant's angle per sample.
            const double rr = 0.97, w = 2.0 * kPi * f[k] / kSynthRate;
            const double y = source * (1.0 - rr) + 2.0 * rr * std::cos(w) * y1[k] - rr * rr * y2[k];
            y2[k] = y1[k];
            y1[k] = y;
            sum += y;
        }
        // Fades in over the first twentieth of the call and out over the last sixth, so neither
        // end clicks.
        const double env = std::min(1.0, t * 20.0) * std::min(1.0, (1.0 - t) * 6.0);
        call[i] = static_cast<float>(sum * env);
    }
    // Mixes from sample 0 and never shortens out, so a call meant to follow another needs a buffer
    // of its own.
    if (out.size() < n) out.resize(n);
    for (size_t i = 0; i < n; ++i)
        out[i] += call[i];
}

} // namespace

uint32_t SynthRandom::Next() {
    // A xorshift generator never leaves state 0, so a zero state is replaced first. From any other
    // state it cannot reach 0.
    uint32_t x = state != 0 ? state : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}

double SynthRandom::Unit() {
    // The upper 24 bits divided by 2 to the 24th give a value from 0 up to, but not including, 1.
    // Callers scale it without meeting the upper bound.
    return (Next() >> 8) / 16777216.0;
}

uint32_t SynthHash(const std::string& text, uint32_t number) {
    uint32_t h = 2166136261u; // FNV-1a
    // Unsigned bytes make the hash the same whether plain char is signed or not.
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    // The number goes in byte by byte, lowest first, so the samples of one bank get different
    // seeds.
    for (int i = 0; i < 4; ++i)
        h = (h ^ ((number >> (8 * i)) & 0xFF)) * 16777619u;
    return h;
}

// Adds the tone to what out already holds and lengthens the buffer with silence where needed, so
// tones can overlap or leave gaps. Start must not be negative, and from and to must be positive
// when they differ, because their ratio is raised to a power.
void AddTone(std::vector<float>& out, const Tone& tone, uint32_t seed) {
    SynthRandom random{seed | 1u};
    const size_t first = static_cast<size_t>(tone.start * kSynthRate);
    const size_t n = static_cast<size_t>(tone.length * kSynthRate);
    if (n == 0) return;
    if (out.size() < first + n) out.resize(first + n);
    double phase = 0.0, low = 0.0;
    // The glide multiplies the frequency by the same step every sample.
    const double step =
        tone.to == tone.from ? 1.0 : std::pow(tone.to / tone.from, 1.0 / static_cast<double>(n));
    double glide = tone.from;
    // The coefficient of a one-pole low-pass filter. Without a lowpass it is 1, and the filter
    // passes each sample unchanged.
    const double alpha = tone.lowpass > 0.0 ? 1.0 - std::exp(-2.0 * kPi * tone.lowpass / kSynthRate) : 1.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        const double u = static_cast<double>(i) / n;
        double freq = glide;
        glide *= step;
        // Vibrato changes the local freq and not glide, so the wobble does not build up in the
        // pitch.
        if (tone.vibrato > 0.0) freq *= 1.0 + tone.depth * std::sin(2.0 * kPi * tone.vibrato * t);
        phase += freq / kSynthRate;
        double v = Oscillate(tone.wave, phase, random);
        low += alpha * (v - low);
        v = low;
        double env = tone.attack > 0.0 ? std::min(1.0, t / tone.attack) : 1.0;
        // Falls along a square curve from 1 to tone.decay: with a decay of 0 the level is a
        // quarter halfway through, with 1 it stays level.
        env *= tone.decay + (1.0 - tone.decay) * (1.0 - u) * (1.0 - u);
        // A short fade at the end keeps the tone free of clicks.
        env *= std::min(1.0, (n - i) / (0.004 * kSynthRate));
        out[first + i] += static_cast<float>(v * env * tone.gain);
    }
}

std::vector<float> SynthesiseEffect(const std::string& bank, int32_t sample, bool voiceLike) {
    const uint32_t seed = SynthHash(bank, static_cast<uint32_t>(sample));
    SynthRandom random{seed | 1u};
    std::vector<float> out;
    if (voiceLike) {
        AddCall(out, random);
        // About one call in three has a second syllable. It continues the same random sequence, so
        // it gets its own vowel and pitch, and is appended instead of mixed.
        if (random.Next() % 3 == 0) {
            std::vector<float> second;
            AddCall(second, random);
            out.insert(out.end(), second.begin(), second.end());
        }
    } else if (!(bank == "COMMON_BANK00" && AddCommonEffect(out, sample, seed))) {
        const auto family = static_cast<Family>(random.Next() % static_cast<uint32_t>(Family::kCount));
        AddFamily(out, family, random, seed);
    }
    // A twentieth of a second of silence stands in for an empty result, so the caller gets at
    // least some samples.
    if (out.empty()) out.assign(kSynthRate / 20, 0.0f);
    return out;
}

// Scales by the loudest sample, so gains within an effect set only the balance of its tones. With
// a peak of 0.7 the loudest becomes 22937. Near silence is scaled to 0, which avoids dividing by
// nothing, and the clamp holds a peak above 1 within 16 bits.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 1e-6f ? peak / loudest : 0.0f;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i] * scale, -1.0f, 1.0f);
        pcm[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
    }
    return pcm;
}

std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // The buffer has its final size from the start and the helpers write by index, so the header
    // fields must add up to exactly 44 bytes.
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    size_t at = 0;
    // Writing byte by byte gives the little-endian order WAV requires, whatever the machine's own
    // order.
    auto u32 = [&out, &at](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto u16 = [&out, &at](uint32_t v) {
        out[at++] = static_cast<uint8_t>(v);
        out[at++] = static_cast<uint8_t>(v >> 8);
    };
    auto text = [&out, &at](const char* s) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<uint8_t>(s[i]);
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a 244-byte
    // file and a size of 236.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSynthRate);
    // Bytes per second: one channel of two bytes per sample. The next two fields are the bytes per
    // frame and the bits per sample.
    u32(kSynthRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (int16_t s : samples)
        u16(static_cast<uint16_t>(s));
    return out;
}

// Replaces an existing file in place, so a failed write can leave a partial one behind.
bool WriteGeneratedFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so the file is closed even after a short write. Its result counts too,
    // because buffered data may fail to reach the disk only then.
    return std::fclose(f) == 0 && whole;
}
