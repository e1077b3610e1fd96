/*
 * Paints simple banners in memory, encodes them as PVR textures and writes them to a folder. Each
 * title card is painted once and saved under both language endings with a different global index;
 * the score label goes last, into an archive of its own. FrontEndArtFiles lists the same names in
 * the same order without writing, so the two functions must be changed together.
 */
#include "content/frontendart.h"

#include <cstdint>

#include "../../tools/texwriter/pvrwriter.h"
#include "host/fileio.h"

namespace {

namespace pw = pvrwrite;

// Cards take two indices each, in table order: card 10, "p_stage01", gets 0x00200014 and its "_e"
// form 0x00200015. All 80 end at 0x0020004F, below the label's index. Inserting a card or an
// ending renumbers those after it.
constexpr uint32_t kCardIndexBase = 0x00200000;
constexpr uint32_t kBoardScoreIndex = 0x00200100;
constexpr uint32_t kCardWidth = 256, kCardHeight = 64;
constexpr uint32_t kLabelWidth = 64, kLabelHeight = 16;
constexpr uint32_t kFrame = 3; // border width in texels

// The title cards without their language ending, in the order of the stage lists.
constexpr const char* kCards[] = {
    "o_stage01",  "o_stage02",  "o_stage03",  "o_stage04",  "o_stage05", "o_stage06", "o_stage07",
    "o_stage08",  "o_stage09",  "o_stage10",  "p_stage01",  "p_stage02", "p_stage03", "p_stage04",
    "p_stage05",  "u_stage01",  "u_stage02",  "u_stage03",  "u_stage04", "u_stage05", "r_stage01",
    "r_stage02",  "r_stage03",  "d_stage01",  "d_stage02",  "d_stage03", "d_stage04", "q_stage01",
    "q_stage02",  "q_stage03",  "q_stage04",  "q_stage05",  "t_quembry", "t_fosskar", "t_jundrel",
    "vy_stage01", "vy_stage02", "vy_stage03", "vy_stage04", "vy_stage05"};
constexpr const char* kLanguageEndings[] = {"", "_e"};

// A banner: a light frame around a band that runs from `colour` to a darker shade, left to right.
pw::Picture Banner(uint32_t width, uint32_t height, uint32_t colour) {
    pw::Picture p;
    p.width = width;
    p.height = height;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const bool frame = x < kFrame || y < kFrame || x >= width - kFrame || y >= height - kFrame;
            if (frame) {
                p.argb.push_back(0xFFF0F0F0u);
                continue;
            }
            // Multiplies before dividing, as x / width alone would be 0 in whole numbers. In a
            // card, x = 128 gives 192, so a channel of 0x80 becomes 96.
            const uint32_t shade = 256 - 128 * x / width; // 256 at the left, 128 at the right
            uint32_t c = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8)
                c |= (((colour >> shift) & 0xFFu) * shade / 256) << shift;
            p.argb.push_back(c);
        }
    }
    return p;
}

// The multiplication wraps and scatters neighbouring card numbers over distant colours. The last
// OR keeps each channel at 0x40 or more, so no band is black: card 0 gives 0xFF404040, card 1
// 0xFF7779F9.
uint32_t CardColour(uint32_t card) {
    return 0xFF000000u | ((card * 0x9E3779B9u) & 0x00FFFFFFu) | 0x00404040u;
}

// RGB565 has no alpha, which loses nothing because banners are opaque.
pw::Bytes RectanglePvrt(const pw::Picture& p) {
    return pw::PvrtChunk(pw::kRgb565, pw::kRectangle, p.width, p.height, pw::Texels16(p, pw::kRgb565, false));
}

} // namespace

std::vector<std::string> FrontEndArtFiles() {
    std::vector<std::string> names;
    for (const char* card : kCards)
        for (const char* ending : kLanguageEndings)
            names.push_back(std::string(card) + ending + ".pvr");
    names.push_back("BOARD_SCORE.PVM");
    return names;
}

// Stops at the first failure; files already written stay.
bool WriteFrontEndArt(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    uint32_t index = kCardIndexBase;
    for (uint32_t card = 0; card < std::size(kCards); ++card) {
        const pw::Bytes pvrt = RectanglePvrt(Banner(kCardWidth, kCardHeight, CardColour(card)));
        for (const char* ending : kLanguageEndings) {
            const pw::Bytes bytes = pw::Pvr(index++, pvrt);
            const std::string path = folder + "/" + kCards[card] + ending + ".pvr";
            if (!host::WriteFileAtomic(path, bytes.data(), bytes.size())) return false;
        }
    }
    const pw::Bytes label = pw::Pvm(
        {{"BOARD_SCORE_0", kBoardScoreIndex, RectanglePvrt(Banner(kLabelWidth, kLabelHeight, 0xFF3060C0u))}});
    return host::WriteFileAtomic(folder + "/BOARD_SCORE.PVM", label.data(), label.size());
}
