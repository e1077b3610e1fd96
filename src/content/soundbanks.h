// The sound-effect banks of the built-in content: every bank the bank table names, as an "archive  V2"
// file whose samples cover every sample number a sound id can select in the slots the bank is loaded
// into, each a synthesised effect of its own (voice banks hold short vocal calls). Written by the
// build's sound step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The number of sample numbers a sound id can select in a bank slot 0..8 (the highest plus one).
int32_t SoundSlotSampleCount(int32_t slot);

// A bank file's bytes: `count` synthesised samples named "B<slot>_00_<n>.wav".
std::vector<uint8_t> BuildSoundBankFile(const std::string& name, int32_t slot, int32_t count);

// Writes every bank into "<root>/SoundData/SE"; false when a file cannot be written.
bool WriteSoundBanks(const std::string& root);
