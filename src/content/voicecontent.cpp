/*
 * Turns clip numbers into ADX files, one clip at a time. Each clip's line is looked up and spoken,
 * or replaced by its cue, then encoded once and written to both folders. A failed write ends the
 * run and leaves the earlier files in place.
 */
#include "content/voicecontent.h"

#include <cstdio>

#include "content/adxwriter.h"
#include "content/soundsynth.h"
#include "content/voicelines.h"
#include "host/fileio.h"

namespace {

constexpr float kVoicePeak = 0.8f;
const char* const kVoiceFolders[] = {"/SoundData/VOICE_US/WMA", "/SoundData/VOICE_JP/WMA"};

} // namespace

std::vector<int16_t> VoiceCue(int32_t clip) {
    return ToPcm16(SynthesiseEffect("VOICE_CUE", clip, true), kVoicePeak);
}

bool WriteVoiceClips(const std::string& root, const SpeechFunction& speak, int32_t* spoken) {
    *spoken = 0;
    for (const char* folder : kVoiceFolders)
        if (!host::MakeFolders(root + folder)) return false;
    int32_t count = 0;
    const VoiceLine* table = VoiceLineTable(&count);
    int32_t next = 0;
    for (int32_t clip : VoiceClipNumbers()) {
        // Both lists ascend, so next only moves forward and one pass pairs them; table lines for
        // clips not in the number list are passed over.
        while (next < count && table[next].clip < clip)
            ++next;
        const char* text = next < count && table[next].clip == clip ? table[next].text : "";
        std::vector<int16_t> samples;
        int32_t rate = kSynthRate;
        if (text[0] != '\0' && speak && speak(text, samples, &rate) && !samples.empty()) {
            ++*spoken;
        } else {
            // A failed speak may already have changed samples and rate, so both are set anew.
            samples = VoiceCue(clip);
            rate = kSynthRate;
        }
        const std::vector<uint8_t> adx = EncodeAdx(samples, rate);
        char name[16];
        std::snprintf(name, sizeof name, "/%04d.adx", static_cast<int>(clip));
        for (const char* folder : kVoiceFolders)
            if (!WriteGeneratedFile(root + folder + name, adx)) return false;
    }
    return true;
}
