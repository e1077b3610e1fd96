// The garden creatures' 39 palette files (".pvp", 48 colours each in the 32-bit colour format): 0..8 the
// child set (child, child grown, hero child, hero grown, swim, fly, run, power, dark), then six each for
// the hero adult types 6, 9, 12, 15 and 18 (base, grown, swim, fly, run, power). The build writes them into
// the data folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kPomiPaletteFiles = 39;
inline constexpr int32_t kPomiPaletteColours = 48;

// The file name (without ".pvp") of palette n, null outside 0..38.
const char* PomiPaletteName(int32_t n);

// The image of palette file n: a 16-byte head (format 6, 48 colours) and the colours as 32-bit words
// 0xAARRGGBB, little-endian.
std::vector<uint8_t> BuildPomiPaletteFile(int32_t n);

// Writes the 39 files into `folder`; false when one fails.
bool WritePomiPaletteFiles(const std::string& folder);
