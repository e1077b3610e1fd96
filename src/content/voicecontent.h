// Writes the voice clips as ADX streams into both voice folders ("SoundData/VOICE_US/WMA" and
// "SoundData/VOICE_JP/WMA", "%04d.adx"): a clip with a line is spoken by the speech function the
// caller gives (the build's speech synthesiser), every other clip, and any line the synthesiser cannot
// speak, is a short vocal cue of its own. Both folders get the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Speaks `text` into mono 16-bit samples at `*rate`; false when it cannot.
using SpeechFunction =
    std::function<bool(const std::string& text, std::vector<int16_t>& samples, int32_t* rate)>;

// The cue of a clip without a line (kSynthRate).
std::vector<int16_t> VoiceCue(int32_t clip);

// Writes every clip of VoiceClipNumbers; `speak` may be empty (cues only). `spoken` receives the
// number of clips spoken. False when a file cannot be written.
bool WriteVoiceClips(const std::string& root, const SpeechFunction& speak, int32_t* spoken);
