/*
 * Paints the garden archives in memory and writes each as a .pvm file of twelve textures.
 * WriteGardenArchives walks the name list; an archive's name sets flags that send a picture number
 * either to a ready-made chunk (frame sheets, prompt art) or through Picture, which picks the
 * painter. A texture's global index follows from the archive's place in the list and the picture
 * number, so both orders are part of the output.
 */
#include "content/gardenart.h"

#include "content/gardenframeart.h"
#include "content/paint.h"
#include "content/promptart.h"
#include "host/fileio.h"

#include <cmath>
#include <cstdint>

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kFirstIndex = 0x00F00000; // the garden places' own range of global indices
// The twelve pictures of an archive must fit in its block of 256 indices, or they would run into
// the next archive's. Picture 11 of the last archive (a = 6) gets 0x00F00000 + 0x600 + 11 =
// 0x00F0060B.
constexpr uint32_t kIndicesPerArchive = 0x100;
constexpr uint32_t kSide = 32;
constexpr uint32_t kPictures = kGardenArchivePictures;
constexpr uint32_t kWaterPicture = 11;
// The creatures' effect list ("AL_ZR_ETC"): the flowers' petals and the cocoons' silk.
constexpr uint32_t kPetalPicture = kEffectPetalTexture;
constexpr uint32_t kSilkPicture = kEffectSilkTexture;
constexpr uint32_t kWater = 0xA03C8CE6u, kFoam = 0xC0B4DCF8u;

// A few garden colours for the pictures after the white one.
constexpr uint32_t kShades[] = {0xFF5AB45Au, 0xFFC8A064u, 0xFF8CB4DCu, 0xFFE6D278u, 0xFFB478B4u, 0xFF78B4A0u};

paint::Picture Water() {
    paint::Picture p = paint::Blank(kSide, kSide, kWater);
    for (uint32_t y = 0; y < kSide; y += 8)
        paint::Fill(p, (y / 8) * 5 % kSide, y, (y / 8) * 5 % kSide + 10, y + 2, kFoam);
    return p;
}

// The effect list's petals: a near-white flower of five rounded petals with shaded veins round a pale
// heart, so a material colour tints it; light where there is no petal.
paint::Picture Petals() {
    paint::Picture p = paint::Blank(kSide, kSide, 0xFFF4F0F0u);
    const float c = (float(kSide) - 1.0f) * 0.5f;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            const float r = std::sqrt(dx * dx + dy * dy) / c;
            // The cosine of 2.5a, taken without its sign, repeats every 72 degrees and so gives
            // five lobes: the petal reaches r = 1.0 at a = 0 and only 0.62 at 36 degrees.
            const float a = std::atan2(dy, dx);
            // Five lobes: the petal's edge comes and goes with the angle.
            const float edge = 0.62f + 0.38f * std::fabs(std::cos(a * 2.5f));
            uint32_t v = 0xFFu;
            if (r < 0.22f) {
                v = 0xF0u;
            } else if (r < edge) {
                const float vein = std::fabs(std::sin(a * 2.5f * 2.0f));
                // Brightness falls to 200 at the petal's edge, darker than the 0xE0 outside it.
                // With a = 0 and r = 0.5 the vein is 0, so v = 200 + 55 * 0.5 * 0.6 = 216 after
                // truncation.
                v = uint32_t(200.0f + 55.0f * (1.0f - r / edge) * (0.6f + 0.4f * vein));
            } else {
                v = 0xE0u;
            }
            p.argb[size_t(y) * kSide + x] = 0xFF000000u | v << 16 | v << 8 | v;
        }
    return p;
}

// The effect list's silk: pale threads wound round the shell, crossing at a slant.
paint::Picture Silk() {
    paint::Picture p = paint::Blank(kSide, kSide, 0xFFE8E8E8u);
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            // Adding kSide before subtracting y keeps the unsigned sum from wrapping at x = 0. At
            // x = 2, y = 2 both a (6 % 6) and b (36 % 9) are 0; a is tested first, so the light
            // thread lies on top.
            const uint32_t a = (x + 2 * y) % 6, b = (3 * x + kSide - y) % 9;
            uint32_t v = 0xE8u;
            if (a == 0)
                v = 0xFFu;
            else if (b == 0)
                v = 0xC8u;
            p.argb[size_t(y) * kSide + x] = 0xFF000000u | v << 16 | v << 8 | v;
        }
    return p;
}

paint::Picture Picture(uint32_t i, bool water, bool effects) {
    if (i == 0) return paint::Blank(kSide, kSide, paint::kWhite);
    if (water && i == kWaterPicture) return Water();
    if (effects && i == kPetalPicture) return Petals();
    if (effects && i == kSilkPicture) return Silk();
    paint::Picture p = paint::Blank(kSide, kSide, kShades[i % 6]);
    paint::Border(p, 2, paint::Shade(kShades[i % 6], 3, 4));
    return p;
}

} // namespace

pw::Bytes GardenWaterChunk() {
    return pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide,
                         pw::Texels16(Water(), pw::kArgb4444, true));
}

// The position of a name here becomes `a` in WriteGardenArchives, so a new name belongs at the
// end: inserting one earlier shifts the global indices of the archives after it.
const std::vector<std::string>& GardenArchiveNames() {
    static const std::vector<std::string> names = {"AL_ZR_OBJ_CMN", "AL_ZR_ETC",        "AL_OBJECT",
                                                   "AL_TOY",        "al_garden00qm_2d", "al_zr_tex_xybutton",
                                                   "Garden00QMObj"};
    return names;
}

// Stops at the first archive that cannot be written; those written before it stay in the folder.
bool WriteGardenArchives(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<std::string>& names = GardenArchiveNames();
    for (uint32_t a = 0; a < names.size(); ++a) {
        const bool effects = names[a] == "AL_ZR_ETC";
        // The effect list needs both flags, since it holds the petals and silk as well as the
        // water.
        const bool water = names[a] == "Garden00QMObj" || effects;
        std::vector<pw::ArchiveTexture> textures;
        const bool prompt = names[a] == "al_zr_tex_xybutton";
        const bool sheets = names[a] == "al_garden00qm_2d";
        for (uint32_t i = 0; i < kPictures; ++i) {
            if (sheets && i < kFrameSheetLooks) {
                textures.push_back({names[a] + "_" + std::to_string(i),
                                    kFirstIndex + a * kIndicesPerArchive + i, FrameSheetChunk(i)});
                continue;
            }
            if (prompt && i < kPromptArtCount) {
                textures.push_back({names[a] + "_" + std::to_string(i),
                                    kFirstIndex + a * kIndicesPerArchive + i, PromptArtChunk(i)});
                continue;
            }
            // The 3D lists take twiddled 16-bit textures; the water keeps its alpha.
            const uint8_t format = water && i == kWaterPicture ? pw::kArgb4444 : pw::kRgb565;
            textures.push_back({names[a] + "_" + std::to_string(i), kFirstIndex + a * kIndicesPerArchive + i,
                                pw::PvrtChunk(format, pw::kTwiddled, kSide, kSide,
                                              pw::Texels16(Picture(i, water, effects), format, true))});
        }
        const pw::Bytes archive = pw::Pvm(textures);
        if (!host::WriteFileAtomic(folder + "/" + names[a] + ".pvm", archive.data(), archive.size()))
            return false;
    }
    return true;
}
