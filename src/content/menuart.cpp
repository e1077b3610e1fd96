#include "content/menuart.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/paint.h"
#include "host/fileio.h"
#include "host/font.h"

namespace pw = pvrwrite;
using paint::Archive;
using paint::Blank;
using paint::Fill;
using paint::kClear;
using paint::kWhite;
using paint::Shade;
using paint::Text;

namespace {

constexpr uint32_t kFirstIndex = 0x00B00000; // the menu screens' own range of global indices
constexpr uint32_t kTile = 256;

// Font sheet: 16 x 8 cells of 16 x 32, each glyph in its cell's top 16 rows: the text drawer reads a cell
// from its top down to half a row short of the next one.
constexpr uint32_t kCell = 16, kRowPitch = 32, kSheetWidth = 256, kSheetHeight = kRowPitch * 8;
constexpr float kGlyphPoints = 13.0f;
constexpr float kBaseline = 12.5f;
constexpr uint8_t kFixedWidth = 9;
constexpr char32_t kFirstGlyph = 33, kLastGlyph = 126;

// The face, started once for the whole content step (or the first file select).
struct Face {
    bool started = false;
    bool tried = false;
    std::unique_ptr<host::TextFont> glyphs;
};
Face& GetFace() {
    static Face face;
    if (!face.tried) {
        face.tried = true;
        face.started = paint::StartFace();
        if (face.started) face.glyphs = host::TextFont::Create(kGlyphPoints);
    }
    return face;
}

// The backdrop tile of column e of one of the strip's rows: diagonal bands in blues.
pw::Picture BackdropTile(uint32_t column, uint32_t row, uint32_t side) {
    pw::Picture p = Blank(side, side);
    const uint32_t base = 0xFF1A3C8Cu + column * 0x000A0600u + row * 0x00000014u;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            p.argb[size_t(y) * side + x] = ((x + y) / (side / 8)) % 2 == 0 ? base : Shade(base, 3, 4);
    return p;
}

// A frame piece: clear, with a dark band and a gold line along the screen edge it lies on.
pw::Picture FramePiece(bool top, bool bottom, bool left, bool right, uint32_t side) {
    pw::Picture p = Blank(side, side);
    const uint32_t band = side / 8, line = side / 64 + 1;
    const uint32_t dark = 0xC0101020u, gold = 0xFFE0B030u;
    if (top) {
        Fill(p, 0, 0, side, band, dark);
        Fill(p, 0, band, side, band + line, gold);
    }
    if (bottom) {
        Fill(p, 0, side - band, side, side, dark);
        Fill(p, 0, side - band - line, side, side - band, gold);
    }
    if (left) Fill(p, 0, 0, line, side, gold);
    if (right) Fill(p, side - line, 0, side, side, gold);
    return p;
}

// The logo: a red emblem with a white rim and the game's initial, on a clear ground of `width` x `height`
// texels, centred on (cx, cy) with radius r. The screens draw it in square pieces cut from this whole.
pw::Picture LogoWhole(uint32_t width, uint32_t height, float cx, float cy, float r) {
    pw::Picture p = Blank(width, height);
    const float rim = r * 0.1f;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < r)
                p.argb[size_t(y) * width + x] = d > r - rim ? kWhite : Shade(0xFFB02020u, 5 + y % 2, 6);
        }
    Text(p, "B", r * 1.2f, cx, cy, kWhite);
    return p;
}

// The square piece of `whole` whose top-left texel is (x0, y0).
pw::Picture Cut(const pw::Picture& whole, uint32_t x0, uint32_t y0, uint32_t side) {
    pw::Picture p = Blank(side, side);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            p.argb[size_t(y) * side + x] = whole.At(x0 + x, y0 + y);
    return p;
}

pw::Picture TitlePiece(const std::string& word, uint32_t piece, uint32_t pieces, uint32_t side) {
    // Each piece shows its share of the word: the word is drawn across pieces x side and cut.
    pw::Picture whole = Blank(side * pieces, side);
    paint::FitText(whole, word, static_cast<float>(side) * 0.55f, static_cast<float>(side * pieces) * 0.92f,
                   static_cast<float>(side * pieces) / 2.0f, static_cast<float>(side) / 2.0f, 0xFFFFE040u);
    return Cut(whole, piece * side, 0, side);
}

pw::Picture Label(const std::string& text, uint32_t width, uint32_t height, uint32_t ground) {
    pw::Picture p = Blank(width, height, ground);
    Text(p, text, static_cast<float>(height) * 0.6f, static_cast<float>(width) / 2.0f,
         static_cast<float>(height) / 2.0f);
    return p;
}

Archive TitleCommon() {
    Archive a{"ava_title_cmn", {}, true};
    for (uint32_t k = 0; k < 5; ++k)
        a.pictures.push_back(FramePiece(true, false, k == 0, k == 4, kTile));
    for (uint32_t k = 0; k < 4; ++k)
        a.pictures.push_back(FramePiece(false, false, false, k % 2 == 1, kTile));
    for (uint32_t k = 0; k < 5; ++k)
        a.pictures.push_back(FramePiece(false, true, k == 0, k == 4, kTile));
    // The wide logo's thirteen pieces, by their cell of a 4 x 4 grid; the emblem keeps to the cells drawn.
    static constexpr uint32_t kCells[13][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2},
                                               {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    const pw::Picture logo = LogoWhole(kTile * 4, kTile * 4, kTile * 2.0f, kTile * 2.5f, kTile * 1.2f);
    for (const auto& cell : kCells)
        a.pictures.push_back(Cut(logo, cell[0] * kTile, cell[1] * kTile, kTile));
    for (uint32_t row = 0; row < 4; ++row)
        for (uint32_t e = 0; e < 10; ++e)
            a.pictures.push_back(BackdropTile(e, row, kTile));
    return a;
}

Archive TitleCommonSmall() {
    Archive a{"ava_title_cmn_small", {}, true};
    for (uint32_t k = 0; k < 6; ++k)
        a.pictures.push_back(FramePiece(k < 3, k >= 3, k % 3 == 0, k % 3 == 2, kTile));
    a.pictures.push_back(Blank(8, 8)); // 6: not drawn
    // The logo's four quarters (top-left, top-right, bottom-left, bottom-right), which meet at one point; the
    // emblem stays clear of the prompt to its right.
    const pw::Picture logo = LogoWhole(kTile * 2, kTile * 2, kTile, kTile, kTile * 0.47f);
    for (uint32_t k = 0; k < 4; ++k)
        a.pictures.push_back(Cut(logo, (k % 2) * kTile, (k / 2) * kTile, kTile));
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t h = 0; h < 5; ++h)
            a.pictures.push_back(BackdropTile(h * 2, row * 2, kTile));
    return a;
}

// The game title in two rows of four pieces, then the press-start prompt in `promptPieces` pieces: two
// for the other languages, three for the Japanese layout.
Archive GameTitle(const std::string& name, uint32_t promptPieces) {
    Archive a{name, {}, true};
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t k = 0; k < 4; ++k)
            a.pictures.push_back(TitlePiece(row == 0 ? "BRAK" : "MOOR", k, 4, kTile));
    for (uint32_t k = 0; k < promptPieces; ++k)
        a.pictures.push_back(TitlePiece("PRESS START", k, promptPieces, kTile));
    return a;
}

Archive FileSelPieces() {
    Archive a{"ava_filesel", {}, false};
    a.pictures.push_back(Blank(256, 24, 0xE0203060u)); // 0: the row plate
    a.pictures.push_back(Blank(8, 8));
    a.pictures.push_back(Blank(8, 8));
    a.pictures.push_back(Label("LAST STAGE", 128, 24, kClear)); // 3
    a.pictures.push_back(Label("EMBLEMS", 128, 24, kClear));    // 4
    a.pictures.push_back(Label("PLAY TIME", 128, 24, kClear));  // 5
    a.pictures.push_back(Label("STORY", 128, 24, kClear));      // 6
    a.pictures.push_back(Blank(8, 8));
    a.pictures.push_back(Blank(128, 40, 0xC0102040u)); // 8: the character plate
    a.pictures.push_back(Blank(8, 8));
    for (uint32_t layer = 0; layer < 3; ++layer) { // 10-18: corner, top edge, side edge of three layers
        a.pictures.push_back(Blank(32, 32, 0xFFFFFFFFu - layer * 0x00202020u));
        a.pictures.push_back(Blank(32, 8, kWhite));
        a.pictures.push_back(Blank(8, 32, kWhite));
    }
    static constexpr uint32_t kIconColours[7] = {0xFF2060E0u, 0xFFE0A020u, 0xFFD03030u, 0xFFE060C0u,
                                                 0xFF30A040u, 0xFF909090u, 0xFFC0C0C0u};
    static constexpr const char* kIconLetters[7] = {"T", "K", "B", "L", "D", "Q", "F"};
    for (uint32_t i = 0; i < 3; ++i) // 19-21: characters 3, 4, 5 of the menu order
        a.pictures.push_back(Label(kIconLetters[3 + i], 64, 64, kIconColours[3 + i]));
    a.pictures.push_back(Blank(40, 40, 0xFF203040u));                      // 22: the icon backing
    a.pictures.push_back(Label(kIconLetters[2], 64, 64, kIconColours[2])); // 23
    a.pictures.push_back(Label(kIconLetters[0], 64, 64, kIconColours[0])); // 24
    a.pictures.push_back(Label(kIconLetters[6], 64, 64, kIconColours[6])); // 25
    a.pictures.push_back(Label(kIconLetters[1], 64, 64, kIconColours[1])); // 26
    for (uint32_t i = 27; i < 32; ++i)                                     // 27-31: locked icons
        a.pictures.push_back(Label("?", 64, 64, 0xFF404040u));
    return a;
}

Archive HeaderWords() {
    Archive a{"ava_vmssel", {}, false};
    for (uint32_t i = 0; i < 8; ++i)
        a.pictures.push_back(Blank(8, 8));
    a.pictures.push_back(Label("FILE SELECT", 256, 32, kClear));
    return a;
}

// The course names by the sprite the trial selects give each level (a name shared by several levels,
// such as the boss battles, is one sprite); the sprites no level uses are left clear. Each name fits the
// course list's row, which is about 170 pixels wide.
constexpr uint32_t kLevelNameSprites = 35;
constexpr float kLevelNameRoom = 164.0f;
constexpr const char* kLevelNames[kLevelNameSprites] = {"JUNGLE",
                                                        "CITY",
                                                        "FLYING FORTRESS",
                                                        "TOLVISK",
                                                        "THIMBRAY",
                                                        "LUMBRIO",
                                                        "YORREL",
                                                        "POMPELL",
                                                        "RASTOVIN",
                                                        "KALDRETH",
                                                        "VORRASP",
                                                        "COBBRITH",
                                                        "TESHVAN",
                                                        "DRUMMET",
                                                        "AIR CHASE 1",
                                                        "AIR CHASE 2",
                                                        "SAND BOARD",
                                                        "HAMMER GAME",
                                                        "CART RACE",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "BOSS BATTLE",
                                                        "",
                                                        ""};

Archive LevelNames() {
    Archive a{"ava_stnam", {}, false};
    for (const char* name : kLevelNames) {
        pw::Picture p = Blank(256, 24, kClear);
        paint::FitText(p, name, 24.0f * 0.6f, kLevelNameRoom, 128.0f, 12.0f);
        a.pictures.push_back(p);
    }
    return a;
}

Archive DeleteIcon() {
    Archive a{"ava_fsdlg", {}, false};
    for (uint32_t i = 0; i < 4; ++i)
        a.pictures.push_back(Blank(64, 64));
    // The delete question's bin. The picture is drawn centred 15 right of and 21 below its window's
    // centre (picture 3's size places it): the bin stands in the gap between the two answers, clear of the
    // second, whose plate begins 18 right of the picture's centre.
    pw::Picture bin = Blank(64, 64);
    Fill(bin, 28, 19, 36, 21, kWhite);      // the handle
    Fill(bin, 23, 21, 41, 24, kWhite);      // the lid
    Fill(bin, 25, 25, 39, 45, 0xFFD04040u); // the body
    for (uint32_t x : {28u, 31u, 34u})      // its ribs
        Fill(bin, x, 28, x + 2, 42, 0xFF902020u);
    a.pictures[3] = Blank(256, 128);
    a.pictures.push_back(bin);
    return a;
}

// The file select loads this list with its others, but none of its drawers reads a picture from it: one
// clear picture, so the load finds a list.
Archive UnreadList(const char* name) {
    Archive a{name, {}, false};
    a.pictures.push_back(Blank(8, 8));
    return a;
}

Archive FontSheet(const char* name) {
    Archive a{name, {}, false};
    pw::Picture sheet = Blank(kSheetWidth, kSheetHeight);
    Face& face = GetFace();
    if (face.glyphs != nullptr) {
        for (char32_t c = kFirstGlyph; c <= kLastGlyph; ++c) {
            host::PixelImage cell(static_cast<int>(kCell), static_cast<int>(kCell));
            const std::u32string text(1, c);
            const float left =
                std::floor((static_cast<float>(kCell) - face.glyphs->Measure(text).width) / 2.0f);
            face.glyphs->Draw(cell, text, left, kBaseline - face.glyphs->Ascent(), kWhite);
            const uint32_t x0 = (c % 16) * kCell, y0 = (c / 16) * kRowPitch;
            for (uint32_t y = 0; y < kCell; ++y)
                for (uint32_t x = 0; x < kCell; ++x) {
                    const uint32_t alpha = cell.bgra[(size_t(y) * kCell + x) * 4 + 3];
                    sheet.argb[size_t(y0 + y) * kSheetWidth + x0 + x] = alpha << 24 | 0xFFFFFFu;
                }
        }
    }
    a.pictures.push_back(sheet);
    return a;
}

std::vector<Archive> AllArchives() {
    return {TitleCommon(),
            TitleCommonSmall(),
            GameTitle("ava_gtitle0_e", 2),
            GameTitle("ava_gtitle0", 3),
            GameTitle("AVA_GTITLE0_XQ", 2),
            FileSelPieces(),
            HeaderWords(),
            LevelNames(),
            DeleteIcon(),
            UnreadList("ava_kivsel"),
            UnreadList("ava_kivsel_e"),
            FontSheet("abc_txt"),
            FontSheet("staffroll_txt")};
}

} // namespace

std::vector<std::string> MenuArtFiles() {
    return {"ava_title_cmn.pvm",  "ava_title_cmn_small.pvm", "ava_gtitle0_e.pvm", "ava_gtitle0.pvm",
            "AVA_GTITLE0_XQ.pvm", "ava_filesel.pvm",         "ava_vmssel.pvm",    "ava_stnam.pvm",
            "ava_fsdlg.pvm",      "ava_kivsel.pvm",          "ava_kivsel_e.pvm",  "abc_txt.pvm",
            "staffroll_txt.pvm"};
}

// The debug stage select's six character pictures, each a texture file of its own: the name on the
// character's colour.
bool WriteDebugSelectPictures(const std::string& folder) {
    struct Picture {
        const char* file;
        const char* name;
        uint32_t colour;
    };
    static constexpr Picture kPictures[] = {
        {"dsel_torvo", "TORVO", 0xFF2060E0u}, {"dsel_kipo", "KIPO", 0xFFE0A020u},
        {"dsel_brudo", "BRUDO", 0xFFD03030u}, {"dsel_dunmo", "DUNMO", 0xFF40A0A0u},
        {"dsel_lirra", "LIRRA", 0xFFE060C0u}, {"dsel_q408", "Q408", 0xFF909090u}};
    constexpr uint32_t kFirstPictureIndex = kFirstIndex + 0xF000;
    uint32_t index = kFirstPictureIndex;
    for (const Picture& p : kPictures)
        if (!paint::WritePvr(folder + "/" + p.file + ".pvr", index++, Label(p.name, 128, 64, p.colour)))
            return false;
    return true;
}

bool WriteMenuArt(const std::string& folder) {
    return paint::WriteArchives(folder, AllArchives(), kFirstIndex) && WriteDebugSelectPictures(folder);
}

pvrwrite::Picture PressStartPiece(uint32_t piece, uint32_t pieces) {
    return TitlePiece("PRESS START", piece, pieces, kTile);
}

const uint8_t* AbcTxtWidths() {
    static uint8_t widths[128] = {};
    static bool built = false;
    if (built) return widths;
    built = true;
    Face& face = GetFace();
    for (char32_t c = kFirstGlyph; c <= kLastGlyph; ++c) {
        float w = static_cast<float>(kFixedWidth);
        if (face.glyphs != nullptr) w = std::ceil(face.glyphs->Measure(std::u32string(1, c)).width);
        widths[c] = static_cast<uint8_t>(std::clamp(w, 1.0f, static_cast<float>(kCell)));
    }
    return widths;
}
