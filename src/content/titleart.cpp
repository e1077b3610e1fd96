#include "content/titleart.h"

#include <cstdint>

#include "content/paint.h"

namespace pw = pvrwrite;
using paint::Archive;
using paint::Blank;
using paint::Border;
using paint::Fill;
using paint::kWhite;
using paint::Shade;
using paint::Text;

namespace {

constexpr uint32_t kFirstIndex = 0x00D70000; // the title mode's own range of global indices
constexpr uint32_t kTile = 256;

// A square tile of soft horizontal bands in a colour.
pw::Picture Bands(uint32_t side, uint32_t colour, uint32_t phase) {
    pw::Picture p = Blank(side, side);
    for (uint32_t y = 0; y < side; ++y)
        Fill(p, 0, y, side, y + 1, ((y + phase) / 16) % 2 == 0 ? colour : Shade(colour, 7, 8));
    return p;
}

// Six tiles of a 640 x 480 picture (three columns over two rows, the last column half used) with a line of
// text on the top middle tile and one on the bottom middle tile.
Archive SixTiles(const std::string& name, uint32_t colour, const std::string& top, const std::string& bottom,
                 uint32_t phase) {
    Archive a{name, {}};
    for (uint32_t i = 0; i < 6; ++i)
        a.pictures.push_back(Bands(kTile, Shade(colour, 6 + i % 3, 8), phase + i * 8));
    Text(a.pictures[1], top, 40.0f, 128.0f, 200.0f);
    Text(a.pictures[4], bottom, 20.0f, 128.0f, 60.0f);
    return a;
}

// The character select's pieces: per character four stacked pieces in its colour, the name on the third.
void AddCharacter(Archive& a, const char* name, uint32_t colour) {
    for (uint32_t k = 0; k < 4; ++k) {
        pw::Picture p = Bands(128, Shade(colour, 5 + k, 8), k * 4);
        Border(p, 4, Shade(colour, 3, 8));
        if (k == 2) Text(p, name, 18.0f, 64.0f, 64.0f);
        a.pictures.push_back(p);
    }
}

struct Character {
    const char* name;
    uint32_t colour;
    const char* archive;
};
// By title cursor.
constexpr Character kCharacters[6] = {
    {"TORVO", 0xFF2050B0u, "TGS_SOUSA_O"}, {"KIPO", 0xFFB07020u, "TGS_SOUSA_P"},
    {"LIRRA", 0xFFB04080u, "TGS_SOUSA_R"}, {"Q408", 0xFF606870u, "TGS_SOUSA_Q"},
    {"DUNMO", 0xFF5A3A8Au, "TGS_SOUSA_D"}, {"BRUDO", 0xFFA02030u, "TGS_SOUSA_U"},
};

Archive Select(const std::string& name, const int (&cursors)[3]) {
    Archive a{name, {}};
    for (int c : cursors)
        AddCharacter(a, kCharacters[c].name, kCharacters[c].colour);
    return a;
}

Archive Controls(const Character& c) {
    Archive page1 = SixTiles(c.archive, c.colour, c.name, "MOVE: STICK   JUMP: A", 0);
    Archive page2 = SixTiles(c.archive, Shade(c.colour, 3, 4), c.name, "ACTION: B   CAMERA: SHOULDERS", 4);
    for (pw::Picture& p : page2.pictures)
        page1.pictures.push_back(p);
    return page1;
}

Archive PressStart() {
    Archive a{"PRESSSTART", {}, false};
    a.pictures.push_back(paint::Word("PRESS START", 256, 32));
    return a;
}

Archive Loading() {
    Archive a{"LOADING", {}, false};
    a.pictures.push_back(paint::Word("NOW LOA", 128, 32));
    a.pictures.push_back(paint::Word("DING...", 128, 32));
    for (int i = 0; i < 4; ++i)
        a.pictures.push_back(Blank(8, 8, kWhite));
    return a;
}

std::vector<Archive> AllArchives() {
    std::vector<Archive> all = {
        SixTiles("TITLE", 0xFF3050A0u, "BRAKMOOR", "PRESS START", 0),
        Select("C_SELECT1", {0, 1, 5}),
        Select("C_SELECT2", {2, 3, 4}),
        PressStart(),
        Loading(),
    };
    for (const Character& c : kCharacters)
        all.push_back(Controls(c));
    return all;
}

} // namespace

bool WriteTitleArt(const std::string& folder) {
    return paint::WriteArchives(folder, AllArchives(), kFirstIndex);
}
