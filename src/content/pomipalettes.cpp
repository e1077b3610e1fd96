/*
 * Makes placeholder palettes by arithmetic and packs each one into a small binary image. A palette
 * number picks both the file name and the base colour, so the name table's order must match the
 * numbering in the header. The writer builds every image in memory before handing it to the file
 * layer, and nothing is kept between calls.
 */
#include "content/pomipalettes.h"

#include <cstdio>

#include "host/fileio.h"

namespace {

constexpr const char* kNames[kPomiPaletteFiles] = {
    "al_pal_child",     "al_pal_childg",    "al_pal_herochild",  "al_pal_herogrown", "al_pal_childswim",
    "al_pal_childfly",  "al_pal_childrun",  "al_pal_childpower", "al_pal_dark",      "al_pal_h06_base",
    "al_pal_h06_grown", "al_pal_h06_swim",  "al_pal_h06_fly",    "al_pal_h06_run",   "al_pal_h06_power",
    "al_pal_h09_base",  "al_pal_h09_grown", "al_pal_h09_swim",   "al_pal_h09_fly",   "al_pal_h09_run",
    "al_pal_h09_power", "al_pal_h12_base",  "al_pal_h12_grown",  "al_pal_h12_swim",  "al_pal_h12_fly",
    "al_pal_h12_run",   "al_pal_h12_power", "al_pal_h15_base",   "al_pal_h15_grown", "al_pal_h15_swim",
    "al_pal_h15_fly",   "al_pal_h15_run",   "al_pal_h15_power",  "al_pal_h18_base",  "al_pal_h18_grown",
    "al_pal_h18_swim",  "al_pal_h18_fly",   "al_pal_h18_run",    "al_pal_h18_power"};

constexpr uint16_t kFormat32 = 6;
constexpr size_t kHead = 16;

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}

// A ramp of 48 distinct shades from the palette's own base colour.
uint32_t Colour(int32_t n, int32_t i) {
    // Green alone keeps the 48 entries distinct: it rises by one per entry and stays at or below
    // 236. Palette 1, entry 0 gives red 93, green 137, blue 91, so 0xFF5D895B.
    const uint32_t r = uint32_t(40 + (n * 53) % 160 + i * 2);
    const uint32_t g = uint32_t(40 + (n * 97) % 150 + i);
    const uint32_t b = uint32_t(60 + (n * 31) % 140 + (i * 3) % 50);
    return 0xFF000000u | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

} // namespace

const char* PomiPaletteName(int32_t n) {
    return n >= 0 && n < kPomiPaletteFiles ? kNames[n] : nullptr;
}

std::vector<uint8_t> BuildPomiPaletteFile(int32_t n) {
    std::vector<uint8_t> out(kHead + kPomiPaletteColours * 4, 0);
    out[0] = 'P';
    out[1] = 'V';
    out[2] = 'P';
    out[3] = 'L';
    // The size field leaves out the tag and itself: 208 bytes in all store 200. Head bytes not
    // written here stay zero from the vector's fill.
    Put16(out, 4, uint32_t(out.size() - 8));
    Put16(out, 8, kFormat32);
    Put16(out, 14, kPomiPaletteColours);
    for (int32_t i = 0; i < kPomiPaletteColours; ++i) {
        const uint32_t c = Colour(n, i);
        // Lowest byte first, whatever the host's byte order: 0xFF5D895B is stored as 5B 89 5D FF.
        for (int k = 0; k < 4; ++k)
            out[kHead + size_t(i) * 4 + size_t(k)] = uint8_t(c >> (8 * k));
    }
    return out;
}

// Stops at the first failure, and the files written before it stay in the folder.
bool WritePomiPaletteFiles(const std::string& folder) {
    for (int32_t n = 0; n < kPomiPaletteFiles; ++n) {
        const std::vector<uint8_t> bytes = BuildPomiPaletteFile(n);
        if (!host::WriteFileAtomic(folder + "/" + kNames[n] + ".pvp", bytes.data(), bytes.size()))
            return false;
    }
    return true;
}
