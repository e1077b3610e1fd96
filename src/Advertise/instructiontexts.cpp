// The mission mode's instruction pages: three pages of five lines in each text language. Japanese in
// Shift-JIS, French, Spanish and German in Latin-1; Italian reads the English pages.
#include "Advertise/instructions.h"

// A literal ends where an escaped byte would swallow the letter after it (\x83 then "b").
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif

namespace {

// Adjacent literals join into one string and the commas separate the elements, so this array has
// five lines although it is written as more literals. A dropped comma would merge two lines and
// leave four pointers behind the count of 5 in kPages.
constexpr const char* kJaP0[] = {
    "\x83~\x83"
    "b\x83V\x83\x87\x83\x93\x82\xCD \x83J\x81[\x83h\x82\xC5\x82\xB7\x81"
    "B",
    "\x83J\x81[\x83h\x82\xF0 \x82\xA6\x82\xE7\x82\xF1\x82\xC5",
    "\x82\xBB\x82\xCC \x83X\x83"
    "e\x81[\x83W\x82\xF0 \x82\xA0\x82\xBB\x82\xDA\x82\xA4\x81"
    "B",
    "\x82\xB6\x82\xA9\x82\xF1\x93\xE0\x82\xC9 \x83N\x83\x8A\x83"
    "A\x82\xB7\x82\xE9\x82\xC6",
    "\x83G\x83\x93\x83u\x83\x8C\x83\x80\x82\xAA \x82\xE0\x82\xE7\x82\xA6\x82\xDC\x82\xB7\x81"
    "B",
};
// A split is needed just where the next character is a hex digit (0-9, a-f, A-F), as with the B
// that ends some of these lines; J, X or a space ends the escape by itself.
constexpr const char* kJaP1[] = {
    "\x83J\x81[\x83h\x82\xCD \x82\xD0\x82\xC6\x82\xC6 \x82\xCD\x82\xC8\x82\xB5\x82\xBD\x82\xE8",
    "\x83X\x83g\x81[\x83\x8A\x81[\x82\xF0 \x82\xB7\x82\xB7\x82\xDF\x82\xE9\x82\xC6",
    "\x82\xC4\x82\xC9 \x82\xCD\x82\xA2\x82\xE8\x82\xDC\x82\xB7\x81"
    "B",
    "\x82\xC4\x82\xC9\x82\xA2\x82\xEA\x82\xBD \x83J\x81[\x83h\x82\xCD",
    "\x82\xC8\x82\xF1\x82\xC7\x82\xC5\x82\xE0 \x82\xA0\x82\xBB\x82\xD7\x82\xDC\x82\xB7\x81"
    "B",
};
constexpr const char* kJaP2[] = {
    "START\x82\xC5 \x83|\x81[\x83Y\x82\xB5\x82\xDC\x82\xB7\x81"
    "B",
    "\x83|\x81[\x83Y\x83\x8A\x83X\x83g\x82\xC5 \x83J\x81[\x83h\x82\xF0",
    "\x82\xE0\x82\xA4\x82\xA2\x82\xBF\x82\xC7 \x82\xDD\x82\xE7\x82\xEA\x82\xDC\x82\xB7\x81"
    "B",
    "\x82\xBB\x82\xB1\x82\xC5 \x83~\x83"
    "b\x83V\x83\x87\x83\x93\x82\xF0 \x82\xE2\x82\xDF\x82\xC4",
    "\x82\xD7\x82\xC2\x82\xCC \x83J\x81[\x83h\x82\xF0 \x82\xA6\x82\xE7\x82\xD7\x82\xDC\x82\xB7\x81"
    "B",
};
// These three pages also serve as the fallback for a language number outside 0 to 4.
constexpr const char* kEnP0[] = {
    "Each mission is a card.", "Pick a card and play",      "the stage it names.",
    "Clear its task in time",  "to win the card's emblem.",
};
constexpr const char* kEnP1[] = {
    "New cards come from talking", "to people and from clearing",  "the story's stages.",
    "A card you hold can be",      "played as often as you like.",
};
constexpr const char* kEnP2[] = {
    "Press START to pause.",   "The pause list shows",    "the card once more.",
    "Leave the mission there", "to choose another card.",
};
// The escapes here need no split: the letters after them, such as the u after \xE9 and the m after
// \xE8, are not hex digits.
constexpr const char* kFrP0[] = {
    "Chaque mission est une carte.", "Choisissez une carte et", "jouez son niveau.",
    "R\xE9ussissez \xE0 temps pour", "gagner son embl\xE8me.",
};
constexpr const char* kFrP1[] = {
    "Les cartes s'obtiennent en", "parlant aux gens et en",  "finissant l'histoire.",
    "Une carte obtenue se",       "rejoue \xE0 volont\xE9.",
};
constexpr const char* kFrP2[] = {
    "START met le jeu en pause.",  "La liste de pause montre", "de nouveau la carte.",
    "Quittez la mission ici pour", "choisir une autre carte.",
};
constexpr const char* kEsP0[] = {
    "Cada misi\xF3n es una carta.", "Elige una carta y",      "juega su fase.",
    "Cumple la tarea a tiempo",     "para ganar su emblema.",
};
constexpr const char* kEsP1[] = {
    "Las cartas se consiguen", "hablando con la gente y",   "superando la historia.",
    "Una carta conseguida",    "se repite cuando quieras.",
};
constexpr const char* kEsP2[] = {
    "START pone la pausa.",        "La lista de pausa muestra", "otra vez la carta.",
    "Sal de la misi\xF3n all\xED", "para elegir otra carta.",
};
constexpr const char* kDeP0[] = {
    "Jede Mission ist eine Karte.", "W\xE4hle eine Karte und",   "spiele ihre Stufe.",
    "Schaffe die Aufgabe recht-",   "zeitig f\xFCr ihr Emblem.",
};
// The c after \xE4 is a hex digit, so the first line is written as two literals; they still make
// one element, and the page has five.
constexpr const char* kDeP1[] = {
    "Karten gibt es im Gespr\xE4"
    "ch",
    "mit Leuten und f\xFCr",
    "Stufen der Story.",
    "Eine Karte, die du hast,",
    "spielst du so oft du willst.",
};
constexpr const char* kDeP2[] = {
    "START h\xE4lt das Spiel an.", "Die Pausenliste zeigt",        "die Karte noch einmal.",
    "Verlasse dort die Mission,",  "um eine andere zu w\xE4hlen.",
};

// One page as a pointer to its first line and the number of lines. The text is constant data with
// static lifetime, so nobody frees it.
struct MissionPage {
    const char* const* lines;
    // Written by hand in kPages, not derived from the array, so it must change together with the
    // number of lines.
    int32_t count;
};
// The first index is the language (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German), the
// second the page. Reordering rows changes which language a number selects.
constexpr MissionPage kPages[5][3] = {
    {{kJaP0, 5}, {kJaP1, 5}, {kJaP2, 5}}, {{kEnP0, 5}, {kEnP1, 5}, {kEnP2, 5}},
    {{kFrP0, 5}, {kFrP1, 5}, {kFrP2, 5}}, {{kEsP0, 5}, {kEsP1, 5}, {kEsP2, 5}},
    {{kDeP0, 5}, {kDeP1, 5}, {kDeP2, 5}},
};

} // namespace

// Looks the page up in kPages: language 2, page 1 gives kFrP1 and a count of 5, while language 5
// gives the English page. A bad page is not replaced but returns null.
const char* const* GetMissionInstructionLines(int32_t language, int32_t page, int32_t* lines) {
    if (language < 0 || language > 4) language = 1;
    if (page < 0 || page > 2) {
        // The count is set to 0 along with the null result, so a loop over it reads no line.
        // Callers that do not want the count may pass null.
        if (lines != nullptr) *lines = 0;
        return nullptr;
    }
    if (lines != nullptr) *lines = kPages[language][page].count;
    return kPages[language][page].lines;
}
