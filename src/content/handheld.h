// The handheld's built-in programs. The collection's twelve titles are the cartridges, small games in C
// (cartridges/*.c) that the build compiles for the machine; this module names their files and packs
// them into the data folder as PRS files. Beside them, test programs assembled in code exercise the
// machine: a test card (colour bars, a scrolling strip, a tone), a bank test over a 512 KiB image
// showing the number each bank holds, a sprite game steered with the pad, and a link demo that
// exchanges pad bytes over the cable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum HandheldProgram {
    kHandheldTestCard,
    kHandheldBankTest,
    kHandheldSpriteGame,
    kHandheldLinkDemo,
};

inline constexpr int kHandheldTitles = 12;
inline constexpr uint32_t kBankTestImageSize = 0x80000;

// The unpacked image of a program; `variant` changes its colours (the second title list's files).
std::vector<uint8_t> BuildHandheldImage(HandheldProgram program, int variant);

// File name of title `index` (0..11) in list `list` (0 for text language 0, 1 for the others); the
// lists differ at titles 2 and 7. Null outside.
const char* HandheldTitleFile(int list, int index);

// The cartridge (file stem of the compiled image) that title `index` of list `list` packs; null outside.
const char* HandheldTitleCartridge(int list, int index);

// Largest compiled image the packer reads (the machine's ROM area).
inline constexpr size_t kHandheldImageLimit = 0x100000;

// Packs the compiled cartridges "<cartridgeFolder>/<stem>.bin" into the fourteen title files in
// `folder`; false when one is missing, empty or cannot be written. Run by the build.
bool WriteHandheldTitles(const std::string& folder, const std::string& cartridgeFolder);
