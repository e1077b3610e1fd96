#include "content/gardenart.h"

#include "content/gardenframeart.h"
#include "content/paint.h"
#include "content/promptart.h"
#include "host/fileio.h"

#include <cstdint>

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kFirstIndex = 0x00F00000; // the garden places' own range of global indices
constexpr uint32_t kIndicesPerArchive = 0x100;
constexpr uint32_t kSide = 32;
constexpr uint32_t kPictures = 12;
constexpr uint32_t kWaterPicture = 11;
constexpr uint32_t kWater = 0xA03C8CE6u, kFoam = 0xC0B4DCF8u;

// A few garden colours for the pictures after the white one.
constexpr uint32_t kShades[] = {0xFF5AB45Au, 0xFFC8A064u, 0xFF8CB4DCu, 0xFFE6D278u, 0xFFB478B4u, 0xFF78B4A0u};

paint::Picture Water() {
    paint::Picture p = paint::Blank(kSide, kSide, kWater);
    for (uint32_t y = 0; y < kSide; y += 8)
        paint::Fill(p, (y / 8) * 5 % kSide, y, (y / 8) * 5 % kSide + 10, y + 2, kFoam);
    return p;
}

paint::Picture Picture(uint32_t i, bool water) {
    if (i == 0) return paint::Blank(kSide, kSide, paint::kWhite);
    if (water && i == kWaterPicture) return Water();
    paint::Picture p = paint::Blank(kSide, kSide, kShades[i % 6]);
    paint::Border(p, 2, paint::Shade(kShades[i % 6], 3, 4));
    return p;
}

} // namespace

pw::Bytes GardenWaterChunk() {
    return pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide,
                         pw::Texels16(Water(), pw::kArgb4444, true));
}

const std::vector<std::string>& GardenArchiveNames() {
    static const std::vector<std::string> names = {"AL_ZR_OBJ_CMN", "AL_ZR_ETC",        "AL_OBJECT",
                                                   "AL_TOY",        "al_garden00qm_2d", "al_zr_tex_xybutton",
                                                   "Garden00QMObj"};
    return names;
}

bool WriteGardenArchives(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<std::string>& names = GardenArchiveNames();
    for (uint32_t a = 0; a < names.size(); ++a) {
        const bool water = names[a] == "Garden00QMObj" || names[a] == "AL_ZR_ETC";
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
                                              pw::Texels16(Picture(i, water), format, true))});
        }
        const pw::Bytes archive = pw::Pvm(textures);
        if (!host::WriteFileAtomic(folder + "/" + names[a] + ".pvm", archive.data(), archive.size()))
            return false;
    }
    return true;
}
