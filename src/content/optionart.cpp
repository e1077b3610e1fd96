#include "content/optionart.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "content/paint.h"

namespace pw = pvrwrite;
using paint::Archive;
using paint::Word;

namespace {

constexpr uint32_t kFirstIndex = 0x00D80000; // the options grid's own range of global indices

// The message icon's letters, typed one by one into the icon's frame from the places the grid gives them
// (19, 29, 42, 54, 59 and 71 across): "HI KIDS". Each stands at its picture's left edge, as wide as the
// step to the next place allows, so the narrow I (typed at two places only 5 apart from the next letter)
// leaves the following letter clear.
constexpr uint32_t kLetterWidth = 16, kLetterHeight = 24, kLetterColour = 0xFF203060u;
constexpr float kLetterPoints = 14.0f;
constexpr float kNarrowLetterCentre = 2.5f, kLetterCentre = 5.5f; // across the picture
constexpr char kNarrowLetter = 'I';

pw::Picture Letter(char letter) {
    pw::Picture p = paint::Blank(kLetterWidth, kLetterHeight);
    paint::Text(p, std::string(1, letter), kLetterPoints,
                letter == kNarrowLetter ? kNarrowLetterCentre : kLetterCentre, kLetterHeight / 2.0f,
                kLetterColour);
    return p;
}

// By sprite: a word (a single letter is one of the message icon's), or an empty word for an icon's
// picture.
constexpr const char* kSprites[50] = {
    "",
    "HIDE",
    "SHOW",
    "",
    "BACK",
    "D",
    "S",
    "I",
    "K",
    "",
    "H",
    "",
    "",
    "",
    "MESSAGES",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "SOUND TEST",
    "OPTIONS",
    "GERMAN",
    "ENGLISH",
    "SPANISH",
    "FRENCH",
    "JAPANESE",
    "",
    "TEXT LANGUAGE",
    "VOICE LANGUAGE",
    "",
    "",
    "",
    "DISPLAY",
    "",
    "",
    "",
    "LANGUAGE",
    "VIBRATION",
    "",
    "",
    "",
    "",
    "",
    "",
    "FILE SELECT",
    "ON",
    "OFF",
};

// The icons' pictures. The grid draws each from its top-left corner at the icon's place, which stands
// above the item's panel: the pictures are as wide as the room over the panel (about 100 pixels) and
// 96 high, so that no icon reaches its neighbour or the labels below.
constexpr uint32_t kIconHeight = 96;
constexpr uint32_t kIconInk = 0xFF203060u, kIconSteel = 0xFFB8C4D0u, kIconDark = 0xFF303848u;

void IconDot(pw::Picture& p, float cx, float cy, float r, uint32_t argb) {
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) p.argb[size_t(y) * p.width + x] = argb;
        }
}

// A rectangle with a frame of `rim` texels in `edge`.
void IconPlate(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t rim,
               uint32_t edge, uint32_t face) {
    paint::Fill(p, x0, y0, x1, y1, edge);
    paint::Fill(p, x0 + rim, y0 + rim, x1 - rim, y1 - rim, face);
}

// A triangle pointing down: its top edge from x0 to x1 at y0, its tip at y1.
void IconDownTriangle(pw::Picture& p, float x0, float x1, float y0, float y1, uint32_t argb) {
    for (uint32_t y = static_cast<uint32_t>(y0); y < static_cast<uint32_t>(y1) && y < p.height; ++y) {
        const float t = (static_cast<float>(y) - y0) / (y1 - y0);
        const float half = (x1 - x0) / 2.0f * (1.0f - t), mid = (x0 + x1) / 2.0f;
        paint::Fill(p, static_cast<uint32_t>(mid - half), y, static_cast<uint32_t>(mid + half + 1.0f), y + 1,
                    argb);
    }
}

// Sound test: 21 the speaker cabinet, 18 and 19 its woofer at rest and pushed out (drawn at (8, 51) of
// the cabinet), 20 the tweeter (centred at (47, 40)).
pw::Picture Cabinet() {
    pw::Picture p = paint::Blank(96, kIconHeight);
    IconPlate(p, 8, 4, 88, 96, 3, 0xFF4A2C18u, 0xFF8A5A30u);
    return p;
}
pw::Picture Woofer(bool pushed) {
    pw::Picture p = paint::Blank(80, 40);
    IconDot(p, 40.0f, 20.0f, 19.0f, kIconDark);
    IconDot(p, 40.0f, 20.0f, pushed ? 16.0f : 14.0f, kIconSteel);
    IconDot(p, 40.0f, 20.0f, pushed ? 7.0f : 5.0f, kIconDark);
    return p;
}
pw::Picture Tweeter() {
    pw::Picture p = paint::Blank(24, 24);
    IconDot(p, 12.0f, 12.0f, 11.0f, kIconDark);
    IconDot(p, 12.0f, 12.0f, 7.0f, kIconSteel);
    return p;
}

// Message display: 11 the speech bubble the letters are typed into (at (19, 17) to (71, 17), 24 high),
// 12 and 13 the blinking next-page mark at (39, 42).
pw::Picture Bubble() {
    pw::Picture p = paint::Blank(108, kIconHeight);
    IconPlate(p, 4, 6, 104, 66, 3, kIconInk, 0xFFF4F4F4u);
    IconDownTriangle(p, 18.0f, 42.0f, 63.0f, 84.0f, kIconInk);
    IconDownTriangle(p, 22.0f, 38.0f, 63.0f, 77.0f, 0xFFF4F4F4u);
    return p;
}
pw::Picture NextMark(bool lit) {
    pw::Picture p = paint::Blank(32, 16);
    IconDownTriangle(p, 8.0f, 24.0f, 4.0f, 14.0f, lit ? 0xFF2060E0u : 0xFFA0B0C8u);
    return p;
}

// File select: 44 to 46 a save card whose shutter slides open.
pw::Picture SaveCard(uint32_t frame) {
    pw::Picture p = paint::Blank(102, kIconHeight);
    IconPlate(p, 15, 4, 87, 92, 3, kIconDark, 0xFF2850A0u);
    paint::Fill(p, 27, 56, 75, 88, 0xFFF0F0F0u);
    paint::Fill(p, 31, 62, 71, 64, 0xFF8090A0u);
    paint::Fill(p, 31, 70, 71, 72, 0xFF8090A0u);
    const uint32_t slide = 8 * frame;
    paint::Fill(p, 33 + slide, 7, 69 + slide, 36, kIconSteel);
    paint::Fill(p, 57 + slide, 12, 63 + slide, 31, kIconDark);
    return p;
}

// Languages: 36 to 38 a globe turning (its land moves a third of the way each frame).
pw::Picture Globe(uint32_t frame) {
    pw::Picture p = paint::Blank(116, kIconHeight);
    constexpr float kCx = 58.0f, kCy = 48.0f, kR = 44.0f;
    IconDot(p, kCx, kCy, kR + 2.0f, kIconInk);
    IconDot(p, kCx, kCy, kR, 0xFF3070D0u);
    const float shift = 24.0f * static_cast<float>(frame);
    struct Land {
        float x, y, r;
    };
    for (const Land& l : {Land{0.0f, -14.0f, 13.0f}, Land{10.0f, 8.0f, 10.0f}, Land{36.0f, -4.0f, 12.0f},
                          Land{52.0f, 18.0f, 9.0f}})
        for (float wrap : {-72.0f, 0.0f}) {
            const float x = kCx - kR + std::fmod(l.x + shift, 72.0f) + wrap + 10.0f;
            pw::Picture land = paint::Blank(p.width, p.height);
            IconDot(land, x, kCy + l.y, l.r, 0xFF40A040u);
            for (uint32_t y = 0; y < p.height; ++y)
                for (uint32_t xx = 0; xx < p.width; ++xx) {
                    const float dx = static_cast<float>(xx) + 0.5f - kCx,
                                dy = static_cast<float>(y) + 0.5f - kCy;
                    const size_t at = size_t(y) * p.width + xx;
                    if (land.argb[at] != 0 && dx * dx + dy * dy <= (kR - 2.0f) * (kR - 2.0f))
                        p.argb[at] = land.argb[at];
                }
        }
    return p;
}

// Vibration: 41 to 43 a pad shaken to the left, at rest and to the right.
pw::Picture Pad(int32_t lean) {
    pw::Picture p = paint::Blank(114, kIconHeight);
    const float dx = 5.0f * static_cast<float>(lean);
    IconDot(p, 32.0f + dx, 62.0f, 17.0f, kIconDark);
    IconDot(p, 82.0f + dx, 62.0f, 17.0f, kIconDark);
    const uint32_t left = static_cast<uint32_t>(24.0f + dx), right = static_cast<uint32_t>(90.0f + dx);
    IconPlate(p, left, 30, right, 66, 3, kIconDark, 0xFFD0D4DCu);
    IconDot(p, 32.0f + dx, 62.0f, 14.0f, 0xFFD0D4DCu);
    IconDot(p, 82.0f + dx, 62.0f, 14.0f, 0xFFD0D4DCu);
    paint::Fill(p, left + 9, 44, left + 25, 50, kIconDark);
    paint::Fill(p, left + 14, 39, left + 20, 55, kIconDark);
    IconDot(p, static_cast<float>(right) - 16.0f, 42.0f, 4.0f, 0xFFE04040u);
    IconDot(p, static_cast<float>(right) - 9.0f, 50.0f, 4.0f, 0xFF40A0E0u);
    if (lean != 0) {
        const uint32_t side = lean < 0 ? 8 : 102;
        for (uint32_t k = 0; k < 3; ++k)
            paint::Fill(p, side + (lean < 0 ? k * 4 : 0) - (lean < 0 ? 0 : k * 4), 38 + k * 8, side + 3,
                        42 + k * 8, 0xFFFFE040u);
    }
    return p;
}

// Display frequency: 32 to 34 a television whose picture changes.
pw::Picture Television(uint32_t frame) {
    static constexpr uint32_t kScreens[3] = {0xFF80C0FFu, 0xFFA0E0A0u, 0xFFFFE0A0u};
    pw::Picture p = paint::Blank(116, kIconHeight);
    IconPlate(p, 10, 8, 106, 80, 4, kIconDark, 0xFF505868u);
    IconPlate(p, 18, 15, 98, 73, 2, 0xFF202020u, kScreens[frame % 3]);
    paint::Fill(p, 44, 80, 72, 88, kIconDark);
    paint::Fill(p, 32, 88, 84, 92, kIconDark);
    return p;
}

pw::Picture Icon(uint32_t sprite) {
    switch (sprite) {
    case 11:
        return Bubble();
    case 12:
    case 13:
        return NextMark(sprite == 13);
    case 18:
    case 19:
        return Woofer(sprite == 19);
    case 20:
        return Tweeter();
    case 21:
        return Cabinet();
    case 32:
    case 33:
    case 34:
        return Television(sprite - 32);
    case 36:
    case 37:
    case 38:
        return Globe(sprite - 36);
    case 41:
    case 42:
    case 43:
        return Pad(static_cast<int32_t>(sprite) - 42);
    case 44:
    case 45:
    case 46:
        return SaveCard(sprite - 44);
    default:
        return paint::Blank(8, 8); // not drawn by the grid
    }
}

Archive Options(const std::string& name) {
    Archive a{name, {}, false};
    for (uint32_t i = 0; i < std::size(kSprites); ++i) {
        const char* word = kSprites[i];
        if (word[0] != '\0' && word[1] == '\0')
            a.pictures.push_back(Letter(word[0]));
        else if (word[0] != '\0')
            a.pictures.push_back(Word(word, 256, 32));
        else
            a.pictures.push_back(Icon(i));
    }
    return a;
}

// The emblem view: 0 its title, 1 and 2 the wide and small frames, 3 the frames' backing, 4 to 13 the
// categories' titles and 14 to 23 their list labels. By sprite, the categories are the field emblems,
// Lirra's, Dunmo's, the garden races', Q408's, the stories', Brudo's, the mini-games', Torvo's and Kipo's.
// Four titles stand 64 pixels further left than the others and the field emblems' label 64 further left
// than the other labels: those pictures are twice as wide, so that every name is centred over its window
// or on its plate.
Archive EmblemView() {
    struct Name {
        const char* text;
        bool wideTitle;
    };
    static constexpr Name kNames[10] = {
        {"FIELDS", true},   {"LIRRA", false}, {"DUNMO", false},     {"GARDEN RACES", true}, {"Q408", false},
        {"STORIES", false}, {"BRUDO", true},  {"MINI-GAMES", true}, {"TORVO", false},       {"KIPO", false}};
    constexpr uint32_t kWideLabel = 0; // the field emblems' label
    Archive a{"ava_emblemview", {}, false};
    a.pictures.push_back(Word("EMBLEMS", 256, 32));
    paint::Picture wide = paint::Blank(128, 64);
    paint::Border(wide, 4, 0xFFFFD040u);
    a.pictures.push_back(wide);
    paint::Picture small = paint::Blank(64, 64);
    paint::Border(small, 4, 0xFFFFD040u);
    a.pictures.push_back(small);
    a.pictures.push_back(paint::Blank(128, 64, 0xFF203060u));
    for (const Name& n : kNames)
        a.pictures.push_back(Word(n.text, n.wideTitle ? 256 : 128, 24));
    for (uint32_t i = 0; i < 10; ++i)
        a.pictures.push_back(Word(kNames[i].text, i == kWideLabel ? 256 : 128, 24));
    return a;
}

// The display-frequency screen: 0 to 2 the countdown digits, 3, 4 and 13 the dialog's items, 5 to 12 the
// test picture's tiles (four 256 squares, then four 128 squares down the right edge), 14 to 21 the
// explanation lines and 22 the title.
Archive FrequencyArt() {
    static const char* const kLines[8] = {"THE 50 HZ DISPLAY",  "FOR EVERY TELEVISION", "THE 60 HZ DISPLAY",
                                          "SMOOTHER, IF SHOWN", "SHOWS THE 60 HZ",      "DISPLAY FOR",
                                          "FOUR SECONDS",       "AND COMES BACK"};
    static constexpr uint32_t kBars[8] = {0xFFFFFFFFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFF00FF00u,
                                          0xFFFF00FFu, 0xFFFF0000u, 0xFF0000FFu, 0xFF202020u};
    Archive a{"tvsetting", {}, false};
    for (const char* digit : {"1", "2", "3"})
        a.pictures.push_back(Word(digit, 64, 64));
    a.pictures.push_back(Word("50 HZ", 256, 32));
    a.pictures.push_back(Word("60 HZ", 256, 32));
    for (int32_t tile = 0; tile < 8; ++tile) {
        const uint32_t side = tile < 4 ? 256 : 128;
        paint::Picture p = paint::Blank(side, side, kBars[tile]);
        paint::Border(p, 2, 0xFF000000u);
        a.pictures.push_back(p);
    }
    a.pictures.push_back(Word("TEST", 256, 32));
    for (const char* line : kLines)
        a.pictures.push_back(Word(line, 512, 24));
    a.pictures.push_back(Word("DISPLAY", 256, 32));
    return a;
}

// The sound test: 0 the footer, 1, 2, 6, 7, 8 and 11 the music categories, 9 the sound effects, 10 back,
// 12 the title, 3 to 5 the column arrow's layers, 13 and 15 the side and middle columns, 14 a separator.
Archive SoundTestArt() {
    Archive a{"ava_sndtest", {}, false};
    a.pictures.push_back(Word("DECIDE: PLAY   BACK: RETURN", 512, 24));
    a.pictures.push_back(Word("STAGES", 256, 32));
    a.pictures.push_back(Word("BATTLES & EVENTS", 256, 32));
    paint::Picture outline = paint::Blank(32, 32);
    paint::Fill(outline, 0, 12, 32, 32, 0xFF303030u);
    a.pictures.push_back(outline);
    paint::Picture fill = paint::Blank(32, 32);
    paint::Fill(fill, 4, 16, 28, 30, 0xFFFFFFFFu);
    a.pictures.push_back(fill);
    paint::Picture tip = paint::Blank(32, 32);
    paint::Fill(tip, 12, 2, 20, 16, 0xFFFFFFFFu);
    a.pictures.push_back(tip);
    a.pictures.push_back(Word("THEMES", 256, 32));
    a.pictures.push_back(Word("MINI-GAMES", 256, 32));
    a.pictures.push_back(Word("OTHERS", 256, 32));
    a.pictures.push_back(Word("SOUND EFFECTS", 256, 32));
    a.pictures.push_back(Word("BACK", 256, 32));
    a.pictures.push_back(Word("JINGLES", 256, 32));
    a.pictures.push_back(Word("SOUND TEST", 256, 32));
    paint::Picture side = paint::Blank(64, 128, 0xC0203060u);
    paint::Border(side, 2, 0xFF80C0FFu);
    a.pictures.push_back(side);
    a.pictures.push_back(paint::Blank(4, 64, 0xFFFFFFFFu));
    paint::Picture middle = paint::Blank(128, 128, 0xC0203060u);
    paint::Border(middle, 2, 0xFF80C0FFu);
    a.pictures.push_back(middle);
    return a;
}

// The presentation: 0 the streak, 1 and 2 a marker's ring and core, 3 to 10 the first picture's tiles,
// 11 the burst ring, 12 to 16 the five icons, 17 to 43 nine captions of three frames each (a glint
// running along the word) and 44 to 51 the second picture's tiles.
paint::Picture Tile(uint32_t side, uint32_t colour, const char* word) {
    paint::Picture p = paint::Blank(side, side, colour);
    paint::Border(p, 1, paint::Shade(colour, 3, 2));
    if (word != nullptr) paint::Text(p, word, static_cast<float>(side) / 5.0f, side / 2.0f, side / 2.0f);
    return p;
}

void EightTiles(Archive& a, uint32_t colour, const char* const words[8]) {
    for (uint32_t i = 0; i < 8; ++i)
        a.pictures.push_back(Tile(i < 4 ? 256 : 128, paint::Shade(colour, 6 + i % 3, 8), words[i]));
}

Archive PresentationArt() {
    static const char* const kFirstWords[8] = {"BRAKMOOR", nullptr, nullptr, nullptr,
                                               nullptr,    nullptr, nullptr, nullptr};
    static const char* const kSecondWords[8] = {nullptr, nullptr, "PLAY NOW", nullptr,
                                                nullptr, nullptr, nullptr,    nullptr};
    // Nine captions in the order of their sprites (17, 20, 23, 26, 29, 32, 35, 38, 41); a section shows
    // its first sprite with the second to its right (20 17, 35, 32 26, 23 29, 41 38).
    static const char* const kCaptions[9] = {"ONE STORY", "SIX HEROES", "BOSSES", "WIDE OPEN", "TO BEAT",
                                             "FIELDS",    "ACTION",     "TO WIN", "EMBLEMS"};
    Archive a{"ava_inetdemo", {}, false};
    a.pictures.push_back(paint::Disc(16, 0xFFFFFFFFu, 0.0f));
    a.pictures.push_back(paint::Disc(32, 0xFFFFE060u, 0.6f));
    a.pictures.push_back(paint::Disc(32, 0xFFFFFFFFu, 0.0f));
    EightTiles(a, 0xFF203870u, kFirstWords);
    a.pictures.push_back(paint::Disc(64, 0xFFFFFFFFu, 0.85f));
    static constexpr uint32_t kIconColours[5] = {0xFF3060F0u, 0xFFF0A020u, 0xFFE03030u, 0xFF60C060u,
                                                 0xFF9060E0u};
    for (uint32_t colour : kIconColours)
        a.pictures.push_back(paint::Disc(64, colour, 0.0f));
    for (const char* caption : kCaptions)
        for (uint32_t frame = 0; frame < 3; ++frame) {
            paint::Picture p = Word(caption, 256, 32);
            // The glint: a brighter band a third of the way further along each frame.
            paint::Fill(p, 20 + frame * 72, 28, 92 + frame * 72, 30, 0xFFFFFFFFu);
            a.pictures.push_back(p);
        }
    EightTiles(a, 0xFF702040u, kSecondWords);
    return a;
}

} // namespace

bool WriteOptionArt(const std::string& folder) {
    return paint::WriteArchives(folder,
                                {Options("ava_option"), Options("ava_option_e"), EmblemView(), FrequencyArt(),
                                 SoundTestArt(), PresentationArt()},
                                kFirstIndex);
}
