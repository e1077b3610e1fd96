// Sound synthesis for the built-in content: a seeded generator, a few oscillators and envelopes, the
// effect recipes of the sound banks, the 16-bit mono RIFF WAVE writer and the files' writer. Pure functions
// of their arguments (no clock, no global state), so the build writes the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rate of every generated sample, effect, tune and voice.
inline constexpr int32_t kSynthRate = 22050;

// A small deterministic generator (xorshift) for noise and recipe choices.
struct SynthRandom {
    uint32_t state;
    uint32_t Next();
    // Uniform in [0, 1).
    double Unit();
};

// 32-bit hash of a text and a number: seeds a recipe from a bank name and a sample number.
uint32_t SynthHash(const std::string& text, uint32_t number);

// Oscillator shapes.
enum class Wave : uint8_t { kSine, kSquare, kSaw, kTriangle, kNoise };

// One tone: the frequency glides from `from` to `to` (exponentially) over its length; the amplitude
// rises over `attack` seconds and falls with `decay` (the fraction left at the end, 0..1) after it;
// `vibrato` Hz of depth `depth` (a frequency ratio) wobbles the pitch.
struct Tone {
    Wave wave = Wave::kSine;
    double from = 440.0, to = 440.0;
    double start = 0.0, length = 0.1; // seconds
    double attack = 0.005;
    double decay = 0.0;
    double gain = 0.5;
    double vibrato = 0.0, depth = 0.0;
    double lowpass = 0.0; // one-pole cut-off in Hz (0: none), for noise above all
};

// Mixes a tone into `out` (mono floats at kSynthRate), growing it as needed.
void AddTone(std::vector<float>& out, const Tone& tone, uint32_t seed);

// A sound effect: the recipe chosen by bank kind and sample number (see soundsynth.cpp); `voiceLike`
// banks hold short vocal calls instead of effects. Never empty.
std::vector<float> SynthesiseEffect(const std::string& bank, int32_t sample, bool voiceLike);

// Scales to peak `peak` (when louder or much quieter) and converts to 16-bit samples with clipping.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples, float peak);

// A whole RIFF WAVE file: 16-bit PCM, mono, kSynthRate.
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples);

// Writes a generated file of the build's data folder (a host path; thousands of them, so without the
// flush to disk that files the game itself keeps get). False when it cannot be written whole.
bool WriteGeneratedFile(const std::string& path, const std::vector<uint8_t>& bytes);
