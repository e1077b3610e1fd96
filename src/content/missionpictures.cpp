#include "content/missionpictures.h"

#include "content/paint.h"

#include <cstdint>
#include <string>

namespace {

using paint::Archive;
using paint::Picture;

constexpr uint32_t kFirstIndex = 0x00E40000; // the mission pictures' own range of global indices
constexpr uint32_t kPlateColour = 0xE0203870u;
constexpr uint32_t kWordColour = 0xFFF0D040u;
constexpr uint32_t kBoardColour = 0xFF304060u;

Picture Plate(uint32_t width, uint32_t height, const std::string& word) {
    Picture p = paint::Blank(width, height, kPlateColour);
    paint::Border(p, 3, 0xFFF0F0F0u);
    paint::Text(p, word, static_cast<float>(height) * 0.45f, static_cast<float>(width) / 2.0f,
                static_cast<float>(height) / 2.0f);
    return p;
}

Archive Banners() {
    Archive a{"mis_p", {}, true};
    a.pictures.push_back(paint::Word("STA", 128, 64, kWordColour));
    a.pictures.push_back(paint::Word("RT", 64, 64, kWordColour));
    a.pictures.push_back(Plate(256, 128, "MISSION"));
    a.pictures.push_back(paint::Word("CLE", 128, 64, kWordColour));
    a.pictures.push_back(paint::Word("AR", 64, 64, kWordColour));
    for (int32_t d = 9; d >= 0; --d)
        a.pictures.push_back(paint::Word(std::to_string(d), 32, 64, kWordColour));
    return a;
}

Archive TimeOver() {
    return {"timeover", {paint::Word("TIME OVER", 512, 128, 0xFFF04030u)}, true};
}

Archive Cards(const char* name) {
    Archive a{name, {}, true};
    a.pictures.push_back(paint::Word("CLEAR", 64, 32, 0xFFF0D040u));
    for (int32_t tile = 0; tile < 8; ++tile) {
        const uint32_t side = tile < 4 ? 256 : 128;
        Picture p =
            paint::Blank(side, side, paint::Shade(kBoardColour, 8 + static_cast<uint32_t>(tile % 2), 9));
        paint::Border(p, 2, 0xFF5070A0u);
        a.pictures.push_back(p);
    }
    for (int32_t d = 0; d <= 9; ++d)
        a.pictures.push_back(paint::Word(std::to_string(d), 64, 64));
    Picture cursor = paint::Blank(64, 64);
    paint::Border(cursor, 4, 0xFFF0E020u);
    a.pictures.push_back(cursor);
    constexpr uint32_t kMarkers[6] = {0xFF3060F0u, 0xFFF0A020u, 0xFFE03030u,
                                      0xFFF070C0u, 0xFF9060E0u, 0xFF60C060u};
    for (uint32_t colour : kMarkers)
        a.pictures.push_back(paint::Disc(16, colour, 0.0f));
    return a;
}

} // namespace

bool WriteMissionPictures(const std::string& folder) {
    paint::StartFace();
    return paint::WriteArchives(folder, {Banners(), TimeOver(), Cards("mis_c_j"), Cards("mis_c_en")},
                                kFirstIndex);
}
