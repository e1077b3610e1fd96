// The packing side of PRS images, for the built-in content: a greedy LZ77 encoder whose output the
// game's decoder (PrsDecompress) reads back byte for byte. Deterministic for a given input.
#pragma once
#include <cstdint>
#include <vector>

// Packs `data` into a PRS stream ending with the end marker.
std::vector<uint8_t> PrsCompress(const std::vector<uint8_t>& data);
