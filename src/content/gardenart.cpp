#include "content/gardenart.h"

#include "content/paint.h"

#include <cstdint>

namespace {

constexpr uint32_t kFirstIndex = 0x00F00000; // the garden places' own range of global indices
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

paint::Archive Make(const std::string& name, bool water) {
    paint::Archive a{name, {}, true};
    a.pictures.push_back(paint::Blank(kSide, kSide, paint::kWhite));
    for (uint32_t i = 1; i < kPictures; ++i) {
        if (water && i == kWaterPicture) {
            a.pictures.push_back(Water());
            continue;
        }
        paint::Picture p = paint::Blank(kSide, kSide, kShades[i % 6]);
        paint::Border(p, 2, paint::Shade(kShades[i % 6], 3, 4));
        a.pictures.push_back(p);
    }
    return a;
}

} // namespace

const std::vector<std::string>& GardenArchiveNames() {
    static const std::vector<std::string> names = {"AL_ZR_OBJ_CMN", "AL_ZR_ETC",        "AL_OBJECT",
                                                   "AL_TOY",        "al_garden00qm_2d", "al_zr_tex_xybutton",
                                                   "Garden00QMObj"};
    return names;
}

bool WriteGardenArchives(const std::string& folder) {
    std::vector<paint::Archive> archives;
    for (const std::string& name : GardenArchiveNames())
        archives.push_back(Make(name, name == "Garden00QMObj"));
    return paint::WriteArchives(folder, archives, kFirstIndex);
}
