// ADX stream writer for the built-in music and voices: standard 4-bit ADPCM in 18-byte blocks (one
// channel), a version 3 header with a 500 Hz prediction cut-off and, when asked, the loop points the
// music player honours. The encoder mirrors the decoder's prediction exactly (integer arithmetic), so
// what the game decodes is what was meant. Pure function of its input.
#pragma once

#include <cstdint>
#include <vector>

// loopStart < loopEnd <= samples.size() enables the loop (sample numbers, end exclusive); anything
// else writes no loop.
std::vector<uint8_t> EncodeAdx(const std::vector<int16_t>& samples, int32_t rate, int64_t loopStart = 0,
                               int64_t loopEnd = 0);
