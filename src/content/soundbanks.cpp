/*
 * Generates the sound-effect bank files, sized by what the sound ids can ask for. WriteSoundBanks
 * first counts the samples needed per slot, then gives every bank the largest count among its
 * slots and has BuildSoundBankFile synthesise and pack them. Samples depend on the bank's name and
 * sample number alone, so repeated runs produce the same sounds.
 */
#include "content/soundbanks.h"

#include <algorithm>
#include <cstdio>

#include "content/soundsynth.h"
#include "host/fileio.h"
#include "sebank.h"

namespace {

constexpr int32_t kBankSlots = 9;
constexpr int32_t kMappedIds = 1385; // ids below this go through the id map
constexpr size_t kHeaderBytes = 20, kEntryBytes = 12;
constexpr float kEffectPeak = 0.7f;

void PutLe32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Vocal calls for the characters' voice banks and the creatures' voices.
bool VoiceBank(const std::string& name) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    return name.rfind("V_", 0) == 0 || name.find("VOICE") != std::string::npos;
}

} // namespace

int32_t SoundSlotSampleCount(int32_t slot) {
    int32_t count = 0;
    for (int32_t id = 0; id < kMappedIds; ++id) {
        const SampleRef ref = SelectSampleForId(id);
        // Keeps the highest sample number plus one, so gaps are covered too: ids selecting samples
        // 0, 3 and 7 give 8. A slot no id selects gives 0.
        if (ref.bankSlot == slot) count = std::max(count, ref.sample + 1);
    }
    return count;
}

// The file is a 20-byte header, count entries of 12 bytes, the zero-ended names, then the WAV
// files. With slot 0 and count 2 the table ends at 44, the 14-byte names start at 44 and 58, and
// the first WAV at 72.
std::vector<uint8_t> BuildSoundBankFile(const std::string& name, int32_t slot, int32_t count) {
    std::vector<uint8_t> file(kHeaderBytes + kEntryBytes * static_cast<size_t>(count), 0);
    const char magic[] = "archive  V2";
    std::copy(magic, magic + 11, file.begin());
    PutLe32(file, 16, static_cast<uint32_t>(count));
    std::vector<size_t> nameAt(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "B%02d_00_%02d.wav", slot, i);
        nameAt[static_cast<size_t>(i)] = file.size();
        file.insert(file.end(), entry, entry + std::char_traits<char>::length(entry) + 1);
    }
    const bool voice = VoiceBank(name);
    for (int32_t i = 0; i < count; ++i) {
        const std::vector<uint8_t> wav = EncodeWav16(ToPcm16(SynthesiseEffect(name, i, voice), kEffectPeak));
        const size_t entry = kHeaderBytes + kEntryBytes * static_cast<size_t>(i);
        // An entry holds name offset, data offset and data size, both offsets from the file's
        // start. The data offset is read before the insert, while the file's end is still where
        // the sample will begin.
        PutLe32(file, entry, static_cast<uint32_t>(nameAt[static_cast<size_t>(i)]));
        PutLe32(file, entry + 4, static_cast<uint32_t>(file.size()));
        PutLe32(file, entry + 8, static_cast<uint32_t>(wav.size()));
        file.insert(file.end(), wav.begin(), wav.end());
    }
    return file;
}

bool WriteSoundBanks(const std::string& root) {
    int32_t counts[kBankSlots];
    for (int32_t s = 0; s < kBankSlots; ++s)
        counts[s] = SoundSlotSampleCount(s);
    if (!host::MakeFolders(root + "/SoundData/SE")) return false;
    for (const SEBankTableName& bank : SEBankTableNames()) {
        int32_t count = 0, first = -1;
        for (int32_t s = 0; s < kBankSlots; ++s)
            if (bank.slots & (1u << s)) {
                count = std::max(count, counts[s]);
                if (first < 0) first = s;
            }
        // A bank whose slots are never selected still gets one sample. The names carry the lowest
        // slot's number even when the bank serves several slots.
        const std::vector<uint8_t> file = BuildSoundBankFile(bank.name, first, std::max(count, 1));
        if (!WriteGeneratedFile(root + "/SoundData/SE/" + bank.name + ".dat", file)) return false;
    }
    return true;
}
