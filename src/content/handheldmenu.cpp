#include "content/handheldmenu.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"
#include "host/fileio.h"

namespace pw = pvrwrite;

namespace {

constexpr uint32_t kSide = 64;
constexpr uint32_t kFirstIndex = 0x00A00000; // the pause menu's own range of global indices
constexpr uint32_t kClear = 0x00000000, kWhite = 0xFFFFFFFF, kShadow = 0xC0404040, kFrame = 0xFFFFFFFF;
constexpr int kTextures = 6;
constexpr int kItems = 3;

const char* const kArchives[] = {"yjmenu_texlist.pvm", "yjmenu_texlist_us.pvm", "yjmenu_texlist_fr.pvm",
                                 "yjmenu_texlist_sp.pvm", "yjmenu_texlist_ge.pvm"};

pw::Picture Blank() {
    pw::Picture p;
    p.width = p.height = kSide;
    p.argb.assign(size_t(kSide) * kSide, kClear);
    return p;
}

void Fill(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t argb) {
    for (uint32_t y = y0; y < y1 && y < p.height; ++y)
        for (uint32_t x = x0; x < x1 && x < p.width; ++x)
            p.argb[size_t(y) * p.width + x] = argb;
}

// Item i's words in the i-th eighth of the sheet: a bar with i + 1 marks above it, inside the 23 / 32
// of the width the parts show.
pw::Picture WordSheet(uint32_t argb) {
    pw::Picture p = Blank();
    const uint32_t band = kSide / 8;
    for (uint32_t i = 0; i < kItems; ++i) {
        const uint32_t top = i * band;
        Fill(p, 4, top + 5, 42, top + 7, argb);
        for (uint32_t m = 0; m <= i; ++m)
            Fill(p, 6 + m * 6, top + 1, 10 + m * 6, top + 4, argb);
    }
    return p;
}

pw::Picture Cursor() {
    pw::Picture p = Blank();
    Fill(p, 0, 0, 46, 1, kWhite);
    Fill(p, 0, 7, 46, 8, kWhite);
    Fill(p, 0, 0, 1, 8, kWhite);
    Fill(p, 45, 0, 46, 8, kWhite);
    return p;
}

// The pause menu shows the window's first 15/16 at (204, 96), 256 x 240 layout units: four units a
// texel. Its white border sits inside the menu's blue body (191..427 x 132..315), round the three items
// (216..400 x 160..284): texels 1..51 across and 12..51 down. The banner's strip with marks fills the
// last sixteenth.
constexpr uint32_t kWindowLeft = 1, kWindowRight = 52, kWindowTop = 12, kWindowBottom = 52;

pw::Picture Window() {
    pw::Picture p = Blank();
    const uint32_t bottom = kSide - kSide / 16;
    Fill(p, kWindowLeft, kWindowTop, kWindowRight, kWindowTop + 1, kFrame);
    Fill(p, kWindowLeft, kWindowBottom - 1, kWindowRight, kWindowBottom, kFrame);
    Fill(p, kWindowLeft, kWindowTop, kWindowLeft + 1, kWindowBottom, kFrame);
    Fill(p, kWindowRight - 1, kWindowTop, kWindowRight, kWindowBottom, kFrame);
    for (uint32_t x = 0; x < kSide; x += 8)
        Fill(p, x, bottom + 1, x + 5, kSide - 1, kWhite);
    return p;
}

// A quarter disc filling the corner at the picture's bottom right (the parts mirror it).
pw::Picture Corner() {
    pw::Picture p = Blank();
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
            if (x * x + y * y <= kSide * kSide) p.argb[size_t(y) * kSide + x] = kWhite;
    return p;
}

} // namespace

bool WriteHandheldMenuArchives(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const pw::Picture pictures[kTextures] = {Blank(),  WordSheet(kWhite), WordSheet(kShadow),
                                             Cursor(), Window(),          Corner()};
    for (uint32_t a = 0; a < std::size(kArchives); ++a) {
        std::vector<pw::ArchiveTexture> textures;
        for (uint32_t i = 0; i < kTextures; ++i)
            textures.push_back({"yjmenu_" + std::to_string(i), kFirstIndex + a * 0x10 + i,
                                pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide,
                                              pw::Texels16(pictures[i], pw::kArgb4444, true))});
        const pw::Bytes bytes = pw::Pvm(textures);
        if (!host::WriteFileAtomic(folder + "/" + kArchives[a], bytes.data(), bytes.size())) return false;
    }
    return true;
}

std::vector<uint32_t> HandheldMenuWindowTexels() {
    return Window().argb;
}
