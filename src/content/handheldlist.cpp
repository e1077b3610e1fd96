#include "content/handheldlist.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/paint.h"

using paint::Archive;
using paint::Blank;
using paint::Border;
using paint::Fill;
using paint::FitText;
using paint::kWhite;
using paint::Picture;
using paint::Shade;

namespace {

constexpr uint32_t kFirstIndex = 0x00A80000; // the title list's own range of global indices
constexpr int32_t kTextures = 65;
constexpr int32_t kTitles = 12;
constexpr uint32_t kCursorYellow = 0xFFFFE040u;
constexpr uint32_t kPageBlue = 0xFF1C3C8Cu;
constexpr uint32_t kControlsCream = 0xFFF0E8D0u;
constexpr uint32_t kInk = 0xFF202020u;
// Where a half sheet's line sits in its half: the middle, or high for the header.
constexpr float kMiddle = 0.5f;
constexpr float kHeaderLine = 0.25f;

// The list's words in each archive's language: the base archive (shown for Japanese and Italian) and the
// English one hold the English words, the others their own.
struct ListWords {
    const char* archive;
    const char* title;  // before the title's number
    const char* decide; // the prompt's two lines
    const char* cancel;
    const char *howItPlays, *whatToDo; // the explanation pages
    const char *move, *action;         // the controls pages
    const char *choose, *controls;     // the list's prompt
    const char *handheld, *collection; // the list's heading
};
const ListWords kArchives[] = {
    {"yj_texlist", "TITLE", "DECIDE: PLAY", "CANCEL: BACK", "HOW IT PLAYS", "WHAT TO DO", "MOVE: STICK",
     "ACTION: BUTTONS", "UP / DOWN: CHOOSE", "DECIDE: CONTROLS", "HANDHELD", "COLLECTION"},
    {"yj_texlist_us", "TITLE", "DECIDE: PLAY", "CANCEL: BACK", "HOW IT PLAYS", "WHAT TO DO", "MOVE: STICK",
     "ACTION: BUTTONS", "UP / DOWN: CHOOSE", "DECIDE: CONTROLS", "HANDHELD", "COLLECTION"},
    {"yj_texlist_fr", "JEU", "VALIDER : JOUER", "ANNULER : RETOUR", "LE JEU", "LE BUT", "BOUGER : STICK",
     "ACTION : BOUTONS", "HAUT / BAS : CHOISIR", "VALIDER : COMMANDES", "CONSOLE", "COLLECTION"},
    {"yj_texlist_sp", "JUEGO", "ACEPTAR: JUGAR", "CANCELAR: VOLVER", "EL JUEGO", "EL OBJETIVO",
     "MOVER: STICK", "ACCIÓN: BOTONES", "ARRIBA / ABAJO: ELEGIR", "ACEPTAR: CONTROLES", "CONSOLA",
     "COLECCIÓN"},
    {"yj_texlist_ge", "SPIEL", "BESTÄTIGEN: SPIELEN", "ABBRECHEN: ZURÜCK", "SO GEHT'S", "DAS ZIEL",
     "BEWEGEN: STICK", "AKTION: TASTEN", "HOCH / RUNTER: WÄHLEN", "BESTÄTIGEN: STEUERUNG", "HANDHELD",
     "SAMMLUNG"},
};

// Per title the explanation pages and the controls pages (left, right), as the list draws them.
constexpr int32_t kExplain[kTitles][2] = {{39, 40}, {45, 46}, {54, 55}, {52, 53}, {50, 51}, {41, 42},
                                          {5, 6},   {56, 57}, {47, 48}, {61, 62}, {43, 44}, {58, 59}};
constexpr int32_t kControls[kTitles][2] = {{17, 18}, {23, 24}, {31, 32}, {29, 30}, {27, 28}, {19, 20},
                                           {15, 16}, {33, 34}, {25, 26}, {37, 38}, {21, 22}, {35, 36}};
constexpr int32_t kLabelSheets[3] = {12, 13, 64};

std::string TitleName(const ListWords& w, int32_t title) {
    return std::string(w.title) + " " + std::to_string(title + 1);
}

Picture Tile(uint32_t side, uint32_t colour, uint32_t variant) {
    Picture p = Blank(side, side);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            p.argb[size_t(y) * side + x] =
                ((x + 2 * y + variant * 8) / 16) % 2 == 0 ? colour : Shade(colour, 5, 6);
    return p;
}

// The cursor frame fills 206 x 47 of the picture's 256 x 256 (the part shows 0.80 x 0.18 of it).
Picture CursorFrame() {
    Picture p = Blank(256, 256);
    for (uint32_t t = 0; t < 4; ++t) {
        Fill(p, t, t, 206 - t, t + 1, kCursorYellow);
        Fill(p, t, 46 - t, 206 - t, 47 - t, kCursorYellow);
        Fill(p, t, t, t + 1, 47 - t, kCursorYellow);
        Fill(p, 205 - t, t, 206 - t, 47 - t, kCursorYellow);
    }
    return p;
}

// The plate shows its top quarter, tinted by the list: white with a light rim, as large as the cursor's
// frame (206 x 47) so that it stays inside the list's panel and clear of the next row.
Picture Plate() {
    Picture p = Blank(256, 256);
    Fill(p, 0, 0, 206, 47, kWhite);
    Fill(p, 4, 4, 202, 43, Shade(kWhite, 7, 8));
    return p;
}

// Four labels stacked in quarters, each inside its plate (the plate's 206 x 47 at the quarter's top left).
Picture LabelSheet(const ListWords& w, int32_t firstTitle) {
    Picture p = Blank(256, 256);
    for (int32_t q = 0; q < 4; ++q)
        FitText(p, TitleName(w, firstTitle + q), 28.0f, 190.0f, 103.0f,
                21.0f + 64.0f * static_cast<float>(q));
    return p;
}

// A sheet of two halves (top and bottom), each with its line at `lineAt` of the half's height (the header's
// lines sit high, above the panels that overlap its halves' lower part).
Picture HalfSheet(uint32_t width, uint32_t height, const std::string& top, const std::string& bottom,
                  float lineAt) {
    Picture p = Blank(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    FitText(p, top, h / 6.0f, w - 16.0f, w / 2.0f, h / 2.0f * lineAt);
    FitText(p, bottom, h / 6.0f, w - 16.0f, w / 2.0f, h / 2.0f * (1.0f + lineAt));
    return p;
}

Picture Page(uint32_t ground, const std::string& heading, const std::string& line, uint32_t ink) {
    // Drawn at 256 x 256; half the texels are enough for these words.
    Picture p = Blank(128, 128, ground);
    Border(p, 2, Shade(ground, 3, 4));
    FitText(p, heading, 14.0f, 116.0f, 64.0f, 48.0f, ink);
    FitText(p, line, 10.0f, 116.0f, 64.0f, 76.0f, ink);
    return p;
}

// The explanation of a title: one page across the panel (the part from 257 to 602 of the layout) split
// into its two pictures: the left one's 256 columns and the right one's first 89, the rest clear.
constexpr uint32_t kExplainWidth = 345;
void ExplainPages(const ListWords& w, int32_t title, Picture* left, Picture* right) {
    Picture page = Blank(kExplainWidth, 256, kPageBlue);
    Border(page, 3, Shade(kPageBlue, 3, 4));
    const float cx = static_cast<float>(kExplainWidth) / 2.0f;
    FitText(page, TitleName(w, title), 30.0f, 320.0f, cx, 70.0f);
    FitText(page, w.howItPlays, 20.0f, 320.0f, cx, 130.0f);
    FitText(page, w.whatToDo, 20.0f, 320.0f, cx, 175.0f);
    *left = Blank(256, 256);
    *right = Blank(256, 256);
    for (uint32_t y = 0; y < 256; ++y)
        for (uint32_t x = 0; x < kExplainWidth; ++x) {
            Picture& to = x < 256 ? *left : *right;
            to.argb[size_t(y) * 256 + x % 256] = page.argb[size_t(y) * kExplainWidth + x];
        }
}

// A quarter disc filling the corner at the picture's bottom right (the panel mirrors it).
Picture Corner() {
    Picture p = Blank(8, 8);
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            if ((7 - x) * (7 - x) + (7 - y) * (7 - y) <= 64) p.argb[size_t(y) * 8 + x] = kWhite;
    return p;
}

Archive TitleList(const ListWords& w) {
    std::vector<Picture> pictures(kTextures, Blank(8, 8));
    pictures[0] = CursorFrame();
    for (uint32_t i = 0; i < 4; ++i) {
        pictures[1 + i] = Tile(64, 0xFF283C78u, i);
        pictures[7 + i] = Tile(64, 0xFF1E2E60u, i);
    }
    pictures[11] = Plate();
    for (int32_t s = 0; s < 3; ++s)
        pictures[static_cast<size_t>(kLabelSheets[s])] = LabelSheet(w, 4 * s);
    pictures[14] = HalfSheet(128, 128, w.decide, w.cancel, kMiddle);
    for (int32_t t = 0; t < kTitles; ++t) {
        ExplainPages(w, t, &pictures[static_cast<size_t>(kExplain[t][0])],
                     &pictures[static_cast<size_t>(kExplain[t][1])]);
        for (int32_t side = 0; side < 2; ++side)
            pictures[static_cast<size_t>(kControls[t][side])] =
                Page(kControlsCream, TitleName(w, t), side == 0 ? w.move : w.action, kInk);
    }
    pictures[49] = HalfSheet(256, 256, w.choose, w.controls, kMiddle);
    pictures[60] = HalfSheet(256, 256, w.handheld, w.collection, kHeaderLine);
    pictures[63] = Corner();
    return Archive{w.archive, pictures, false};
}

} // namespace

bool WriteHandheldListArchives(const std::string& folder) {
    std::vector<Archive> archives;
    for (const ListWords& words : kArchives)
        archives.push_back(TitleList(words));
    return paint::WriteArchives(folder, archives, kFirstIndex);
}
