// Sound-effect banks: "archive  V2" files of WAV samples, nine bank slots, the bank table that says
// which banks a level, character or cutscene puts into which slots, and the map from sound ids to
// a slot and sample. Game thread only; nothing here reads the clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry of a bank: its name and its sample (a whole WAV file).
struct SoundBankEntry {
    const char* name;    // NUL-terminated, inside the bank's bytes (or its own copy)
    const uint8_t* data; // whole-file load: inside the bank's bytes; names-only load: null
    uint32_t dataOffset; // offset of the sample in the file
    uint32_t size;
};

// A loaded bank.
struct SoundBank {
    char magic[16];
    std::string path;
    std::vector<uint8_t> bytes;          // the whole file; empty when only the names were read
    std::vector<std::string> nameCopies; // names-only load: the entries' names
    uint32_t count;
    std::vector<SoundBankEntry> entries;
};

// Checks and reads a bank held in memory: the magic "archive  V2" in the first 11 bytes, 20 + 12
// x count within the file, every name NUL-terminated inside the file, every sample inside it. The
// bank keeps a copy of the bytes (whole) or only the names. Null for any violation.
SoundBank* ParseSoundBank(const uint8_t* data, size_t size, const std::string& path, bool whole);

// Loads a bank file (game path). Null when it is missing or malformed (the reason goes to the
// debug log).
SoundBank* LoadSoundBank(const std::string& path, bool whole);
void FreeSoundBank(SoundBank* bank);

// Loads the banks of bank-table row 0..122 into their slots; a slot that already holds a bank
// from the same path keeps it. Nothing for other rows or without an audio device. Returns 0.
int32_t LoadSEBank(int32_t row);
// The bank choice of the stage set-up for the current level and character.
void LoadStageSEBanks();
// The voice bank of the current character.
void LoadCharacterSEBank();
// A story event's partner banks and a hub field's banks after an event.
void LoadPartnerEventBanks();
void LoadFieldEventBanks();

// The slot and sample number a sound id below 1385 plays.
struct SampleRef {
    int32_t bankSlot;
    int32_t sample;
};
SampleRef SelectSampleForId(int32_t id);

// Makes sample `number` of the slot's bank the selected sample (null and 0 when there is none).
void SelectBankSample(int32_t bankSlot, int32_t number);
const uint8_t* SelectedSampleData();
int32_t SelectedSampleSize();

// Plays a sample at once on a channel, outside the queue (the sound test).
void PlayBankSample(int32_t bankSlot, int32_t number, int32_t channel);

// The bank in a slot 0..8, or null.
const SoundBank* BankInSlot(int32_t bankSlot);

// A bank the table names and the slots its rows put it into (bit n for slot n).
struct SEBankTableName {
    std::string name;
    uint32_t slots;
};
// Every bank name of the table once, in the order of first mention (the content build writes these
// files; the content checks look them up).
std::vector<SEBankTableName> SEBankTableNames();
