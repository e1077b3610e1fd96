#include "content/pauseart.h"

#include "content/paint.h"

#include <cstdint>
#include <string>

namespace {

using paint::Archive;
using paint::Picture;

constexpr uint32_t kFirstIndex = 0x00C00000; // the pause screens' own range of global indices
constexpr uint32_t kSpriteCount = 54;
constexpr uint32_t kPlateWidth = 128, kPlateHeight = 32;
constexpr uint32_t kTitleWidth = 256, kTitleHeight = 32;
constexpr uint32_t kLabelWidth = 128, kLabelHeight = 32;
constexpr uint32_t kBoxSide = 16;
constexpr uint32_t kIconSide = 32;

Picture Plate(uint32_t colour) {
    Picture p = paint::Blank(kPlateWidth, kPlateHeight, colour);
    paint::Border(p, 2, 0xFFF0F0F0u);
    return p;
}

Picture Glow() {
    Picture p = paint::Blank(kPlateWidth, kPlateHeight);
    paint::Border(p, 3, 0xC0FFFFFFu);
    return p;
}

Archive PauseSprites() {
    // The words by frame; the frames without one are clear.
    struct Label {
        uint32_t frame;
        const char* word;
        bool title;
    };
    static constexpr Label kLabels[] = {
        {3, "PAUSE", true},          {43, "PAUSE", true},         {44, "MISSION PAUSE", true},
        {4, "RESTART", false},       {5, "CONTINUE", false},      {6, "QUIT", false},
        {13, "MAP", false},          {14, "MISSION CARD", false}, {15, "OPTIONS", false},
        {11, "CAMERA: AUTO", false}, {12, "CAMERA: FREE", false}, {21, "BACK", false},
        {22, "CONTROLS", false},     {23, "SETTINGS", false},     {24, "CREDITS", false},
        {31, "VIBRATION", false},    {32, "MESSAGES", false},     {34, "ON", false},
        {35, "OFF", false},          {41, "SHOW", false},         {42, "HIDE", false}};
    Archive a{"ava_pause", {}, false};
    for (uint32_t i = 0; i < kSpriteCount; ++i)
        a.pictures.push_back(paint::Blank(kLabelWidth, kLabelHeight));
    a.pictures[0] = Plate(0xFF3A4A9Au);
    a.pictures[1] = paint::Blank(kPlateWidth, kPlateHeight, 0xC0101830u);
    a.pictures[2] = Glow();
    a.pictures[8] = paint::Blank(kBoxSide, kBoxSide, paint::kWhite);
    for (const Label& l : kLabels)
        a.pictures[l.frame] = l.title ? paint::Word(l.word, kTitleWidth, kTitleHeight, 0xFFFFE060u)
                                      : paint::Word(l.word, kLabelWidth, kLabelHeight);
    return a;
}

// One icon per playable character: a disc of the character's colour with its initial.
Archive MapIcons() {
    static constexpr struct {
        uint32_t colour;
        const char* initial;
    } kIcons[] = {{0xFF2050E0u, "T"}, {0xFFE0A020u, "K"}, {0xFFD03030u, "B"},
                  {0xFFE060C0u, "L"}, {0xFF606060u, "Q"}, {0xFF8040C0u, "D"}};
    Archive a{"map_icon", {}};
    for (const auto& icon : kIcons) {
        Picture p = paint::Disc(kIconSide, icon.colour, 0.0f);
        paint::Text(p, icon.initial, 18.0f, 16.0f, 16.0f, paint::kWhite);
        a.pictures.push_back(p);
    }
    return a;
}

// A field's map: six 256-square tiles in two rows of three per language form (0-5 Japanese, 6-11 the
// others): blocks on a path grid with the tile's number.
constexpr uint32_t kMapTileSide = 256;
constexpr uint32_t kMapTilesPerForm = 6;
Archive MapTiles(const char* name, uint32_t ground, uint32_t street) {
    Archive a{name, {}};
    for (uint32_t form = 0; form < 2; ++form) {
        for (uint32_t tile = 0; tile < kMapTilesPerForm; ++tile) {
            Picture p = paint::Blank(kMapTileSide, kMapTileSide, ground);
            for (uint32_t k = 32; k < kMapTileSide; k += 64) {
                paint::Fill(p, k, 0, k + 8, kMapTileSide, street);
                paint::Fill(p, 0, k, kMapTileSide, k + 8, street);
            }
            paint::Text(p, (form == 0 ? "" : "MAP ") + std::to_string(tile), 20.0f, 128.0f, 128.0f,
                        paint::kWhite);
            a.pictures.push_back(p);
        }
    }
    return a;
}

} // namespace

std::vector<std::string> PauseArtFiles() {
    return {"ava_pause.pvm", "map_icon.pvm", "map_qm.pvm",     "map_jd_s.pvm",
            "map_jd_a.pvm",  "map_jd_j.pvm", "map_past_s.pvm", "map_past_e.pvm",
            "map_fk_a.pvm",  "map_fk_b.pvm", "map_fk_h.pvm"};
}

bool WritePauseArt(const std::string& folder) {
    paint::StartFace();
    // The city's map, the jungle's maps of its three areas (by the sea, behind the cave, the jungle) and
    // the past's maps of its first two areas, the fortress deck's maps of its two shapes and the inside's.
    return paint::WriteArchives(
        folder,
        {PauseSprites(), MapIcons(), MapTiles("map_qm", 0xFF30483Cu, 0xFF8C9488u),
         MapTiles("map_jd_s", 0xFF305848u, 0xFFB0A070u), MapTiles("map_jd_a", 0xFF283830u, 0xFF7C7060u),
         MapTiles("map_jd_j", 0xFF205028u, 0xFF8C7C50u), MapTiles("map_past_s", 0xFF48583Cu, 0xFFA09070u),
         MapTiles("map_past_e", 0xFF384850u, 0xFF8C8C7Cu), MapTiles("map_fk_a", 0xFF404858u, 0xFF9098A8u),
         MapTiles("map_fk_b", 0xFF484050u, 0xFFA098A0u), MapTiles("map_fk_h", 0xFF383838u, 0xFF888078u)},
        kFirstIndex);
}
