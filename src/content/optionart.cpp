#include "content/optionart.h"

#include <cstdint>
#include <vector>

#include "content/paint.h"

using paint::Archive;
using paint::Disc;
using paint::Word;

namespace {

constexpr uint32_t kFirstIndex = 0x00D80000; // the options grid's own range of global indices

// The message icon's letters, typed one by one a letter's width apart inside the icon's frame.
constexpr uint32_t kLetterWidth = 16, kLetterHeight = 24, kLetterColour = 0xFF203060u;

// By sprite: a word, or an empty word for an icon frame drawn as a disc in the colour below.
struct Sprite {
    const char* word;
    uint32_t colour;
};
constexpr Sprite kSprites[50] = {
    {"", 0},
    {"HIDE", 0},
    {"SHOW", 0},
    {"", 0},
    {"BACK", 0},
    {"N", 0},
    {"A", 0},
    {"E", 0},
    {"L", 0},
    {"", 0},
    {"H", 0},
    {"", 0xFFE0E0E0u},
    {"", 0xFF80C0FFu},
    {"", 0xFF4080FFu},
    {"MESSAGES", 0},
    {"", 0},
    {"", 0},
    {"", 0},
    {"", 0xFFFFD040u},
    {"", 0xFFFF9020u},
    {"", 0xFFFFFFFFu},
    {"", 0xFF40C060u},
    {"SOUND TEST", 0},
    {"OPTIONS", 0},
    {"GERMAN", 0},
    {"ENGLISH", 0},
    {"SPANISH", 0},
    {"FRENCH", 0},
    {"JAPANESE", 0},
    {"", 0},
    {"TEXT LANGUAGE", 0},
    {"VOICE LANGUAGE", 0},
    {"", 0xFF6080A0u},
    {"", 0xFF80A0C0u},
    {"", 0xFFA0C0E0u},
    {"DISPLAY", 0},
    {"", 0xFFC04040u},
    {"", 0xFF40C040u},
    {"", 0xFF4040C0u},
    {"LANGUAGE", 0},
    {"VIBRATION", 0},
    {"", 0xFFFF6060u},
    {"", 0xFFC0C0C0u},
    {"", 0xFF6060FFu},
    {"", 0xFFFFE080u},
    {"", 0xFFE0C060u},
    {"", 0xFFC0A040u},
    {"FILE SELECT", 0},
    {"ON", 0},
    {"OFF", 0},
};

Archive Options(const std::string& name) {
    Archive a{name, {}, false};
    for (const Sprite& s : kSprites) {
        if (s.word[0] != '\0' && s.word[1] == '\0')
            a.pictures.push_back(Word(s.word, kLetterWidth, kLetterHeight, kLetterColour));
        else if (s.word[0] != '\0')
            a.pictures.push_back(Word(s.word, 256, 32));
        else
            a.pictures.push_back(Disc(64, s.colour != 0 ? s.colour : 0xFF808080u, 0.0f));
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
