// The built-in handheld titles: small programs of our own, assembled in code, for the collection's
// twelve title slots. A test card (colour bars, a scrolling strip, a tone), a bank test over a 512 KiB
// image showing the number each bank holds, a sprite game steered with the pad, and a link demo that
// exchanges pad bytes over the cable. The build packs them into the data folder as PRS files.
#pragma once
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

// Writes the fourteen packed title files into `folder`; false when one fails. Run by the build.
bool WriteHandheldTitles(const std::string& folder);
