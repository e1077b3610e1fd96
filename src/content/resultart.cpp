/*
 * Paints pictures in memory and writes them into one folder, first as archives of window pieces
 * and word labels, then as single picture files. The builders append pictures in a fixed order,
 * and that order is the sprite number a screen uses, so the Japanese and English lists must stay
 * in step. WriteResultArt drives everything and stops at the first failed write, leaving the files
 * already written in place. Global indices come from separate ranges, which must not run into each
 * other.
 */
#include "content/resultart.h"

#include <cstdint>
#include <cstdio>

#include "content/paint.h"

namespace pw = pvrwrite;
using paint::Archive;
using paint::Blank;
using paint::Border;
using paint::Disc;
using paint::Fill;
using paint::Word;

namespace {

constexpr uint32_t kFirstIndex = 0x00C80000; // the result screens' own range of global indices
// Each card takes two indices, so 51 cards use 0x00C90000 to 0x00C90065.
constexpr uint32_t kCardIndexBase = 0x00C90000;
// Lies 0xF000 above kFirstIndex, which is the room the archives have before they would reach the
// single pictures.
constexpr uint32_t kEmblemHalfIndex = 0x00C8F000;
constexpr uint32_t kBallLabelIndex = 0x00C8F010;
constexpr uint32_t kBallLabelYellow = 0xFFFFF080u;
constexpr int kCards = 51;
constexpr uint32_t kWindowBlue = 0xC0183880u;
constexpr uint32_t kRimWhite = 0xFFE8F0FFu;

// The window pieces: the fill, a corner (rim along its bottom and right edges, as drawn at +x, +y), an edge
// (rim along its bottom) and the ring icon.
Archive Back() {
    Archive a{"SCORE_BACK", {}};
    a.pictures.push_back(Blank(8, 8, kWindowBlue));
    pw::Picture corner = Blank(32, 32);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            // Squared distance from the top left pixel, compared with squared radii to avoid a
            // root. At x = 20, y = 15 it is 625, between 576 and 784, so the pixel belongs to the
            // rim. Pixels from radius 28 outwards keep the blank ground.
            const uint32_t r2 = x * x + y * y;
            if (r2 < 24 * 24)
                corner.argb[size_t(y) * 32 + x] = kWindowBlue;
            else if (r2 < 28 * 28)
                corner.argb[size_t(y) * 32 + x] = kRimWhite;
        }
    a.pictures.push_back(corner);
    pw::Picture edge = Blank(32, 32, kWindowBlue);
    // Rows 24 to 27, the same four pixels the corner's rim covers at x = 0, so the rim runs on
    // from one piece to the next.
    Fill(edge, 0, 24, 32, 28, kRimWhite);
    // Clears the rows outside the rim, matching the part of the corner beyond radius 28.
    Fill(edge, 0, 28, 32, 32, 0);
    a.pictures.push_back(edge);
    // The 32 pixel disc is copied 16 columns in, to columns 16 to 47, which centres it in the
    // wider picture.
    pw::Picture ring = Blank(64, 32);
    const pw::Picture disc = Disc(32, 0xFFFFD040u, 0.6f);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            ring.argb[size_t(y) * 64 + x + 16] = disc.argb[size_t(y) * 32 + x];
    a.pictures.push_back(ring);
    a.square = false;
    return a;
}

// Picture i is words[i] drawn widths[i] wide and 32 high. Both arrays need at least count entries,
// as nothing here can check their length.
Archive Labels(const std::string& name, const char* const* words, const uint32_t* widths, int count) {
    Archive a{name, {}};
    for (int i = 0; i < count; ++i)
        a.pictures.push_back(Word(words[i], widths[i], 32, 0xFFFFF080u));
    a.square = false;
    return a;
}

Archive ActLabels(bool japanese) {
    static const char* const kEnglish[7] = {"TIME",       "RINGS", "ENEMY BONUS", "TIME BONUS",
                                            "RING BONUS", "TOTAL", "WEIGHT"};
    static const char* const kJapanese[7] = {"TAIMU",        "RINGU",  "TEKI BONASU", "TAIMU BONASU",
                                             "RINGU BONASU", "GOUKEI", "OMOSA"};
    // One width list serves both languages, so a sprite keeps its size whichever archive is
    // loaded. Each width has to suit both words: "ENEMY BONUS" and "TEKI BONASU" share 256.
    static const uint32_t kWidths[7] = {128, 128, 256, 256, 256, 256, 128};
    return Labels(japanese ? "SCORE_ACT" : "SCORE_ACT_E", japanese ? kJapanese : kEnglish, kWidths, 7);
}

Archive ResultLabels(bool japanese) {
    static const char* const kEnglish[6] = {"MISSION", "C", "B", "A", "FAILED", "ACHIEVED"};
    static const char* const kJapanese[6] = {"MISSHON", "C", "B", "A", "SHIPPAI", "TASSEI"};
    // The three grade letters get square 32 by 32 pictures. Like the other label widths, these are
    // powers of two, as textures commonly need.
    static const uint32_t kWidths[6] = {128, 32, 32, 32, 64, 128};
    return Labels(japanese ? "SCORE_RESULT" : "SCORE_RESULT_E", japanese ? kJapanese : kEnglish, kWidths, 6);
}

// The boss trial's lines: a name per boss (sprites 0-9) and the total (10).
Archive BossLabels(bool japanese) {
    static const char* const kEnglish[11] = {"BOSS A", "BOSS B", "BOSS C", "BOSS D", "BOSS E",    "BOSS F",
                                             "BOSS G", "BOSS H", "BOSS I", "BOSS J", "TOTAL TIME"};
    static const char* const kJapanese[11] = {"BOSU A", "BOSU B", "BOSU C", "BOSU D", "BOSU E",      "BOSU F",
                                              "BOSU G", "BOSU H", "BOSU I", "BOSU J", "TOTARU TAIMU"};
    // Entry i belongs to boss i in both name lists, and the last to the total, so a new line has
    // to be added to all three arrays and to the count.
    static const uint32_t kWidths[11] = {128, 256, 128, 128, 256, 256, 128, 128, 256, 256, 256};
    return Labels(japanese ? "SCORE_BOSS" : "SCORE_BOSS_E", japanese ? kJapanese : kEnglish, kWidths, 11);
}

// The mini-game screens' lines: the hammer game (hits of 100 and of 500, the deduction, the total), the board
// descents (score, time bonus, ring bonus, total), the shooting game (score, destruction, the percent sign)
// and the cart race (three laps, the total time).
Archive MiniGameLabels(const char* stem, bool japanese, const char* const* english, const char* const* romaji,
                       const uint32_t* widths, int count) {
    // The plain stem names the Japanese archive and "_E" the English one. The stem becomes a
    // std::string first because two character pointers can't be joined with +.
    return Labels(std::string(stem) + (japanese ? "" : "_E"), japanese ? romaji : english, widths, count);
}

Archive MoleLabels(bool japanese) {
    static const char* const kEnglish[4] = {"HITS x100", "HITS x500", "PENALTY", "TOTAL SCORE"};
    static const char* const kJapanese[4] = {"HITTO x100", "HITTO x500", "GENTEN", "GOUKEI"};
    static const uint32_t kWidths[4] = {128, 256, 128, 256};
    return MiniGameLabels("SCORE_MOLE", japanese, kEnglish, kJapanese, kWidths, 4);
}

Archive BoardLabels(bool japanese) {
    static const char* const kEnglish[4] = {"SCORE", "TIME BONUS", "RING BONUS", "TOTAL"};
    static const char* const kJapanese[4] = {"SUKOA", "TAIMU BONASU", "RINGU BONASU", "GOUKEI"};
    static const uint32_t kWidths[4] = {128, 256, 256, 256};
    return MiniGameLabels("SCORE_BOARD", japanese, kEnglish, kJapanese, kWidths, 4);
}

Archive ShootLabels(bool japanese) {
    static const char* const kEnglish[3] = {"SCORE", "DESTROYED", "%"};
    static const char* const kJapanese[3] = {"SUKOA", "GEKIHA", "%"};
    // The percent sign is the same in both languages but is still drawn into both archives, so
    // sprite 2 exists in either.
    static const uint32_t kWidths[3] = {256, 128, 32};
    return MiniGameLabels("SCORE_SHOOT", japanese, kEnglish, kJapanese, kWidths, 3);
}

Archive CartLabels(bool japanese) {
    static const char* const kEnglish[4] = {"LAP 1", "LAP 2", "LAP 3", "TOTAL TIME"};
    static const char* const kJapanese[4] = {"RAPPU 1", "RAPPU 2", "RAPPU 3", "TOTARU TAIMU"};
    static const uint32_t kWidths[4] = {128, 128, 128, 256};
    return MiniGameLabels("SCORE_CART", japanese, kEnglish, kJapanese, kWidths, 4);
}

// One half of the emblem picture: a gold disc cut at the middle, the left half or the right.
pw::Picture EmblemHalf(bool right) {
    // Both halves are cut from the same full disc. The left one takes columns 0 to 63 and stores
    // them at 64 to 127, the right one takes 64 to 127 and stores them at 0 to 63, so the cut
    // sides face each other when the pictures stand side by side.
    const pw::Picture disc = Disc(128, 0xFFF0C030u, 0.0f);
    pw::Picture p = Blank(128, 128);
    for (uint32_t y = 0; y < 128; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            p.argb[size_t(y) * 128 + (right ? x : x + 64)] =
                disc.argb[size_t(y) * 128 + (right ? x + 64 : x)];
    Border(p, 2, 0x00000000u);
    return p;
}

pw::Picture Card(int n, bool japanese) {
    // Each card number adds 3 to red, 2 to green and 1 to blue. Card 50 reaches red 182, green 148
    // and blue 130, so no channel overflows into its neighbour. From card 75 on, red would pass
    // 255 and carry into alpha.
    pw::Picture p = Blank(256, 128, 0xE0203050u + static_cast<uint32_t>(n) * 0x00030201u);
    Border(p, 4, kRimWhite);
    char text[32];
    std::snprintf(text, sizeof text, japanese ? "MISSHON %02d" : "MISSION %02d", n);
    // 128, 64 is the middle of the 256 by 128 card.
    paint::Text(p, text, 28.0f, 128.0f, 64.0f, 0xFFFFFFFFu);
    return p;
}

} // namespace

bool WriteResultArt(const std::string& folder) {
    // Comes before any word is drawn: the label pictures are painted while the argument list of
    // the next call is evaluated, so all fifteen archives exist in memory before the first is
    // written.
    paint::StartFace();
    if (!paint::WriteArchives(folder,
                              {Back(), ActLabels(true), ActLabels(false), ResultLabels(true),
                               ResultLabels(false), BossLabels(true), BossLabels(false), MoleLabels(true),
                               MoleLabels(false), BoardLabels(true), BoardLabels(false), ShootLabels(true),
                               ShootLabels(false), CartLabels(true), CartLabels(false)},
                              kFirstIndex))
        return false;
    if (!paint::WritePvr(folder + "/hyoji_emblem0.pvr", kEmblemHalfIndex, EmblemHalf(false))) return false;
    if (!paint::WritePvr(folder + "/hyoji_emblem1.pvr", kEmblemHalfIndex + 1, EmblemHalf(true))) return false;
    // The pinball tables' ball-count label: its list names the picture as a file of its own.
    if (!paint::WritePvr(folder + "/hyoji_balls_e_0.pvr", kBallLabelIndex,
                         paint::Word("BALL", 64, 32, kBallLabelYellow)))
        return false;
    // Card n uses base + 2n for Japanese and base + 2n + 1 for English: card 7 gets 0x00C9000E and
    // 0x00C9000F. The names start with the slash, so folder must not end in one.
    for (int n = 0; n < kCards; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/mcard%02d.pvr", n);
        if (!paint::WritePvr(folder + name, kCardIndexBase + 2 * static_cast<uint32_t>(n), Card(n, true)))
            return false;
        std::snprintf(name, sizeof name, "/mcard%02d_e.pvr", n);
        if (!paint::WritePvr(folder + name, kCardIndexBase + 2 * static_cast<uint32_t>(n) + 1,
                             Card(n, false)))
            return false;
    }
    return true;
}
