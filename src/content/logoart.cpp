/*
 * Computes a 768 x 512 logo one texel at a time from circles and a small block font, cuts it into
 * six tiles and writes them, after twelve blank textures, as one PVM archive. Every texel is a
 * pure function of its position in the whole picture, so shapes that cross a tile edge join up
 * without shared state. Each picture becomes a PVRT chunk, and the file is written only once the
 * whole archive is in memory.
 */
#include "content/logoart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"
#include "host/fileio.h"

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kLogoIndexBase = 0x00200200;
constexpr uint32_t kTextures = 18;
constexpr uint32_t kFirstTile = 12;
constexpr uint32_t kTile = 256;
constexpr uint32_t kTilesAcross = 3, kTilesDown = 2;
constexpr uint32_t kSpareSize = 8;

constexpr uint32_t kPaper = 0xFFFFFFFFu;
constexpr uint32_t kInk = 0xFF1A3C8Cu;
constexpr uint32_t kAccent = 0xFFD0A020u;

// The picture is drawn 64 units left of and 16 above the screen's corner, so the screen's centre is at
// (384, 256) of it.
constexpr int32_t kCentreX = 384, kCentreY = 216;
constexpr int32_t kRingOuter = 92, kRingInner = 64, kCore = 30;

// The studio name in a 5 x 7 block letter, each cell 8 texels.
constexpr int32_t kCell = 8;
// Five cells of letter and one blank cell of spacing, 48 texels in all.
constexpr int32_t kLetterAdvance = 6 * kCell;
constexpr int32_t kNameTop = 340;
constexpr const char* kName = "VALDRIN";
struct Glyph {
    char letter;
    uint8_t rows[7]; // five bits each, the leftmost cell in bit 4
};
constexpr Glyph kGlyphs[] = {
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}}, {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
};

const Glyph* GlyphOf(char letter) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == letter) return &g;
    return nullptr;
}

// The last letter's trailing gap is left out of the width so that the name centres exactly: 7
// letters give 7 * 48 - 8 = 328 texels, from x = 220 up to 548.
bool InName(int32_t x, int32_t y) {
    const int32_t length = static_cast<int32_t>(std::char_traits<char>::length(kName));
    const int32_t left = kCentreX - (length * kLetterAdvance - kCell) / 2;
    // Rejecting x < left here matters because division truncates towards zero: x = left - 1 would
    // otherwise count as letter 0. The y test keeps row within 0 to 6.
    if (y < kNameTop || y >= kNameTop + 7 * kCell || x < left) return false;
    const int32_t letter = (x - left) / kLetterAdvance;
    const int32_t column = (x - left) % kLetterAdvance / kCell;
    if (letter >= length || column >= 5) return false;
    const Glyph* g = GlyphOf(kName[letter]);
    const int32_t row = (y - kNameTop) / kCell;
    // A letter without a glyph draws as blank paper.
    return g != nullptr && (g->rows[row] >> (4 - column) & 1) != 0;
}

// The whole logo: a ring with a core over the name, on white.
uint32_t LogoTexel(int32_t x, int32_t y) {
    // Squared distances keep the circle tests in integers. The ring ends at y = 308, above the
    // name at 340, so the shapes never compete for a texel.
    const int32_t dx = x - kCentreX, dy = y - kCentreY;
    const int32_t d2 = dx * dx + dy * dy;
    if (d2 <= kCore * kCore) return kAccent;
    if (d2 <= kRingOuter * kRingOuter && d2 >= kRingInner * kRingInner) return kInk;
    if (InName(x, y)) return kInk;
    return kPaper;
}

pw::Picture Tile(uint32_t across, uint32_t down) {
    pw::Picture p;
    p.width = kTile;
    p.height = kTile;
    for (uint32_t y = 0; y < kTile; ++y)
        for (uint32_t x = 0; x < kTile; ++x)
            p.argb.push_back(
                LogoTexel(static_cast<int32_t>(across * kTile + x), static_cast<int32_t>(down * kTile + y)));
    return p;
}

pw::Picture Spare() {
    pw::Picture p;
    p.width = kSpareSize;
    p.height = kSpareSize;
    p.argb.assign(size_t(kSpareSize) * kSpareSize, kPaper);
    return p;
}

pw::Bytes RectanglePvrt(const pw::Picture& p) {
    return pw::PvrtChunk(pw::kRgb565, pw::kRectangle, p.width, p.height, pw::Texels16(p, pw::kRgb565, false));
}

} // namespace

bool WriteLogoArchive(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    std::vector<pw::ArchiveTexture> textures;
    for (uint32_t i = 0; i < kTextures; ++i) {
        const std::string name = "VALDRINLOGO_" + std::to_string(i);
        // Texture 12 is tile (0, 0) and 17 is tile (2, 1), counting along each row first.
        const pw::Picture picture =
            i < kFirstTile ? Spare() : Tile((i - kFirstTile) % kTilesAcross, (i - kFirstTile) / kTilesAcross);
        textures.push_back({name, kLogoIndexBase + i, RectanglePvrt(picture)});
    }
    static_assert(kFirstTile + kTilesAcross * kTilesDown == kTextures);
    const pw::Bytes archive = pw::Pvm(textures);
    return host::WriteFileAtomic(folder + "/VALDRINLOGO_E.PVM", archive.data(), archive.size());
}
