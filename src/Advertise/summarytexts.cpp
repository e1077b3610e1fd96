// The story summary pages: for each text language and story one page per progress point, each
// retelling the story up to that point in the words of its character. Japanese in Shift-JIS, French,
// Spanish and German in Latin-1; Italian reads the English pages.
#include "Advertise/storysummary.h"

// Long lines are written as adjacent literals, and a literal ends where an escaped byte would swallow
// the letter after it (\x81 then "B"): each element below is one line of text on purpose.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif

namespace {

// Page for progress point 0 of story 0, six elements: heading, character name, blank, one event,
// blank, closing line. Every later page of the story keeps this frame and only changes the event
// lines between the two blanks.
constexpr const char* kJa0P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements: page 0 with a second event line added at index 4. Events are written oldest
// first, so a new one goes just before the trailing blank, not at the top.
constexpr const char* kJa0P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. An event element that spans several source lines is
// still one element, because only a comma ends it; a dropped comma would join two lines and leave
// the array one short of its table count.
constexpr const char* kJa0P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. Letters standing directly after an escape are the
// second bytes of two-byte Shift-JIS characters, not ASCII text, so changing or removing one
// damages the character.
constexpr const char* kJa0P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. A literal that breaks after a space was broken only for
// source width; a literal that breaks before the B was broken because B is a hex digit.
constexpr const char* kJa0P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. The trail byte written as a vertical bar can stay in
// the same literal as its escape, since a bar is not a hex digit and ends the escape by itself.
constexpr const char* kJa0P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9. The index of the newest event is 3 plus the page
// number up to page 11, here 3 + 6 = 9.
constexpr const char* kJa0P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements, the new event at index 10. The earlier events are repeated in full instead of
// being shared with page 6, so a wording change to one event has to be made in each page that
// shows it.
constexpr const char* kJa0P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fourteen elements, the new event at index 11. Its square bracket is the trail byte of a two-byte
// character; text code that scans single bytes for ASCII would misread it.
constexpr const char* kJa0P8[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fifteen elements, the new event at index 12. Ten events are now shown, which is the page number
// plus one, because no event has been dropped yet.
constexpr const char* kJa0P9[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Sixteen elements, the new event at index 13. This is the last page of the story that is still
// below the 17-line ceiling kept by all the pages.
constexpr const char* kJa0P10[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seventeen elements, the new event at index 14. With twelve events plus the five frame lines the
// page is full; it is the last one that still starts at the story's first event.
constexpr const char* kJa0P11[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xE6\x82\xA0\x82\xAF\x82\xCC \x82\xDC\x82\xBF\x82\xF0 \x82\xCD\x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// First page where the window of events slides: event 0 is gone, events 1 to 12 are shown, and the
// size stays at 17. The heading, name and blank at the top are not part of the window.
constexpr const char* kJa0P12[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xDD\x82\xB8\x82\xCC \x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA "
    "\x82\xA0\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 2 to 13. From page 12 on, the first event shown is the page number minus 11, here 13 - 11
// = 2, so adding one line at the end always removes one at the start.
constexpr const char* kJa0P13[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xAF\x82\xA2\x82\xB3\x82\xC2\x82\xE0 "
    "\x82\xA9\x82\xC8\x82\xED\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 3 to 14. The newest event stays at index 14 on every page of 17 lines, and the trailing
// blank and the closing line stay at 15 and 16.
constexpr const char* kJa0P14[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xDA\x82\xAD\x82\xAA \x83X\x83s\x83\x93\x82\xC5 \x82\xE2\x82\xC1\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 4 to 15. The closing line is the same on all pages of this language, so it tells the
// player nothing about which page was picked; only the event lines do.
constexpr const char* kJa0P15[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xA0\x82\xE2\x82\xB5\x82\xA2 \x82\xCD\x82\xA9\x82\xB9\x82\xAA "
    "\x82\xDD\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 5 to 16. The lineCount in the page list is typed by hand and not taken from the array, so
// an event added here without removing one would leave the closing line off the counted lines.
constexpr const char* kJa0P16[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x83L\x83|\x82\xAA \x82\xA4\x82\xDD\x82\xCC \x82\xDE\x82\xB1\x82\xA4\x82\xD6\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xCD \x82\xC2\x82\xE6\x82\xAD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 6 to 17. This page is picked when point 17 is the last one reached, even though the flags
// of the points before it may be set as well.
constexpr const char* kJa0P17[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xCD \x82\xC2\x82\xE6\x82\xAD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xE7\x82\xCC \x82\xCD\x82\xC4\x82\xC9 \x82\xBD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 7 to 18. The text is held as raw Shift-JIS bytes through escapes, so it does not depend
// on the encoding in which the source file is saved.
constexpr const char* kJa0P18[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x83W\x83\x83\x83\x93\x83O\x83\x8B\x82\xC9 \x82\xA2\x82\xB9\x82\xAB\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xCD \x82\xC2\x82\xE6\x82\xAD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xE7\x82\xCC \x82\xCD\x82\xC4\x82\xC9 \x82\xBD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xE0\x82\xA4 \x82\xA0\x82\xC6\x82\xC9\x82\xCD \x82\xD0\x82\xA9\x82\xC8\x82\xA2\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 8 to 19. Only one page separates this one from the end of the list, and the two differ by
// one event leaving and one arriving.
constexpr const char* kJa0P19[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC8\x82\xAE\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xCD \x82\xC2\x82\xE6\x82\xAD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xE7\x82\xCC \x82\xCD\x82\xC4\x82\xC9 \x82\xBD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xE0\x82\xA4 \x82\xA0\x82\xC6\x82\xC9\x82\xCD \x82\xD0\x82\xA9\x82\xC8\x82\xA2\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xAA \x82\xB5\x82\xBD\x82\xC5 \x82\xDC\x82\xC1\x82\xC4\x82\xA2\x82\xE9\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 9 to 20, the last page of the story. There is no page for a finished story, because
// GetSummaryPage gives -1 once the finished flag is set.
constexpr const char* kJa0P20[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83g\x83\x8B\x83\x94\x83H",
    "\x09",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xA4\x82\xA6\x82\xC5 "
    "\x82\xC8\x82\xA9\x82\xC8\x82\xA8\x82\xE8\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xCC \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xAD\x82\xE0\x82\xCC \x82\xC8\x82\xA9\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xB1\x82\xCC \x82\xDC\x82\xDA\x82\xEB\x82\xB5\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xA9\x82\xB5\x82\xCC \x82\xDE\x82\xE7\x82\xAA "
    "\x82\xE0\x82\xA6\x82\xC4\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xE2\x82\xDC\x82\xF0 \x82\xA9\x82\xAF\x82\xA8\x82\xE8\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xD0\x82\xA9\x82\xE8\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xCD \x82\xC2\x82\xE6\x82\xAD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xE7\x82\xCC \x82\xCD\x82\xC4\x82\xC9 \x82\xBD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xE0\x82\xA4 \x82\xA0\x82\xC6\x82\xC9\x82\xCD \x82\xD0\x82\xA9\x82\xC8\x82\xA2\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xAA \x82\xB5\x82\xBD\x82\xC5 \x82\xDC\x82\xC1\x82\xC4\x82\xA2\x82\xE9\x81"
    "B",
    "\x09\x82\xE0\x82\xA4\x82\xA2\x82\xBF\x82\xC7 \x82\xCD\x82\xB5\x82\xEB\x82\xA4\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 0. The position is the progress point, so the order must not change. The
// middle number is the element count of the array: 6 for page 0, one more a page up to 17 at page
// 11, then 17 throughout. The list has 21 entries, which kPageTable repeats as its count.
constexpr SummaryPage kJaPages0[] = {
    {1.0f, 6, kJa0P0},   {1.0f, 7, kJa0P1},   {1.0f, 8, kJa0P2},   {1.0f, 9, kJa0P3},   {1.0f, 10, kJa0P4},
    {1.0f, 11, kJa0P5},  {1.0f, 12, kJa0P6},  {1.0f, 13, kJa0P7},  {1.0f, 14, kJa0P8},  {1.0f, 15, kJa0P9},
    {1.0f, 16, kJa0P10}, {1.0f, 17, kJa0P11}, {1.0f, 17, kJa0P12}, {1.0f, 17, kJa0P13}, {1.0f, 17, kJa0P14},
    {1.0f, 17, kJa0P15}, {1.0f, 17, kJa0P16}, {1.0f, 17, kJa0P17}, {1.0f, 17, kJa0P18}, {1.0f, 17, kJa0P19},
    {1.0f, 17, kJa0P20},
};

// Opening page of story 1, six elements. The heading at index 0 is the same as in story 0; the
// name at index 1 is what sets the stories of this language apart before the first event.
constexpr const char* kJa1P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. Every element starts with the centring byte, the blank
// ones included, so a line can be handled the same way whether it holds text or not.
constexpr const char* kJa1P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. The letter directly after the first escape of that
// event is a trail byte that is no hex digit, so it needs no break in the literal.
constexpr const char* kJa1P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. This event is written as three adjacent literals, which
// the compiler joins into one string before the array is built.
constexpr const char* kJa1P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. The capital G in it is a trail byte; it lies just
// outside the hex digits A to F, so the escape before it stops by itself.
constexpr const char* kJa1P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. Its break after the leading part is at a space, so
// the space belongs to the text and has to stay at the end of the first literal.
constexpr const char* kJa1P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9. Here a break falls in the middle of a two-byte
// character: its trail byte is a lower-case b, a hex digit that the escape before it would
// otherwise take in.
constexpr const char* kJa1P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements, the new event at index 10. The break inside a character in the event before
// it must be kept when that line is copied, or the line no longer holds the same bytes.
constexpr const char* kJa1P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fourteen elements, the new event at index 11. Nine events are shown, all from the start of the
// story, since the window does not slide before page 12.
constexpr const char* kJa1P8[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fifteen elements, the new event at index 12. The page is chosen by its place in the list, not by
// this array's name, so the name and the place have to be kept in step by hand.
constexpr const char* kJa1P9[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC7\x82\xEB\x82\xDA\x82\xA4\x82\xC6 "
    "\x82\xDC\x82\xBF\x82\xAA\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Sixteen elements, the new event at index 13. Eleven events and five frame lines add up to the 16
// given in the page list.
constexpr const char* kJa1P10[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC7\x82\xEB\x82\xDA\x82\xA4\x82\xC6 "
    "\x82\xDC\x82\xBF\x82\xAA\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xBE\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seventeen elements, the new event at index 14. This is the fullest page that holds the whole
// story so far; after it an old event makes room for each new one.
constexpr const char* kJa1P11[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB6\x82\xD4\x82\xF1\x82\xCC \x82\xD0\x82\xB1\x82\xA4\x82\xAB\x82\xF0 "
    "\x82\xC2\x82\xAD\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC7\x82\xEB\x82\xDA\x82\xA4\x82\xC6 "
    "\x82\xDC\x82\xBF\x82\xAA\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDA\x82\xC1\x82\xBF\x82\xCC \x82\xE4\x82\xDF\x82\xF0 "
    "\x82\xDD\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 1 to 12, still 17 elements. The story's first event is left out here, and the second one
// moves up to index 3, right below the blank.
constexpr const char* kJa1P12[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x82\xB5\x82\xAF\x82\xF1\x82\xD0\x82\xB1\x82\xA4\x82\xC5 \x82\xC2\x82\xA2\x82\xE7\x82\xAD\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC7\x82\xEB\x82\xDA\x82\xA4\x82\xC6 "
    "\x82\xDC\x82\xBF\x82\xAA\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDA\x82\xC1\x82\xBF\x82\xCC \x82\xE4\x82\xDF\x82\xF0 "
    "\x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA6\x82\xE9\x82\xAA \x82\xA9\x82\xB1\x82\xD6 "
    "\x82\xDD\x82\xBF\x82\xD1\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 2 to 13, the last page of the story. It has two events fewer at the start than a full
// account would have, which keeps it at 17 lines.
constexpr const char* kJa1P13[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83L\x83|",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xE7\x82\xB3\x82\xAB\x82\xCC \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xD0\x82\xEB\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xBB\x82\xCC \x82\xD0\x82\xA9\x82\xE8\x82\xC5 \x83G\x83\x93\x83W\x83\x93\x82\xAA "
    "\x82\xA4\x82\xB2\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 "
    "\x82\xC6\x82\xE7\x82\xEA\x82\xC4\x82\xB5\x82\xDC\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xF0 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xCC \x82\xC8\x82\xA9\x82\xC9 \x82\xB5\x82\xEB\x82\xA2 "
    "\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x81"
    "B",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xC6 \x82\xAB\x82\xE5\x82\xA4\x82\xBB\x82\xA4\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x83u\x83\x8B\x81[\x83h\x82\xC9 \x82\xC7\x82\xEB\x82\xDA\x82\xA4\x82\xC6 "
    "\x82\xDC\x82\xBF\x82\xAA\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDA\x82\xC1\x82\xBF\x82\xCC \x82\xE4\x82\xDF\x82\xF0 "
    "\x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA6\x82\xE9\x82\xAA \x82\xA9\x82\xB1\x82\xD6 "
    "\x82\xDD\x82\xBF\x82\xD1\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xA2\x82\xDC\x82\xCD \x82\xB6\x82\xD4\x82\xF1\x82\xC5 \x82\xC6\x82\xD7\x82\xE9\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 1, 14 entries for progress points 0 to 13. The line counts go from 6 to 17 at
// page 11 and stay there for pages 12 and 13. The entry count is written again in kPageTable and
// has to match.
constexpr SummaryPage kJaPages1[] = {
    {1.0f, 6, kJa1P0},   {1.0f, 7, kJa1P1},   {1.0f, 8, kJa1P2},   {1.0f, 9, kJa1P3},   {1.0f, 10, kJa1P4},
    {1.0f, 11, kJa1P5},  {1.0f, 12, kJa1P6},  {1.0f, 13, kJa1P7},  {1.0f, 14, kJa1P8},  {1.0f, 15, kJa1P9},
    {1.0f, 16, kJa1P10}, {1.0f, 17, kJa1P11}, {1.0f, 17, kJa1P12}, {1.0f, 17, kJa1P13},
};

// Opening page of story 2, six elements with one event at index 3. The name at index 1 holds a
// square bracket as a trail byte, which is half of a character and not punctuation.
constexpr const char* kJa2P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. That event has three parts set apart by plain ASCII
// spaces; one-byte spaces may be mixed with two-byte characters in Shift-JIS.
constexpr const char* kJa2P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. The event is short enough for one literal, and the
// single break it has is the one needed before the final B.
constexpr const char* kJa2P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. The byte pair 0x81 and B closes the event lines of this
// story; written in one literal it would be read as the single value 0x81B, too large for a char.
constexpr const char* kJa2P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. Five events are shown, one for each of the progress
// points 0 to 4.
constexpr const char* kJa2P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. The break after its first two words is only for width
// and could be moved; the break before the B could not.
constexpr const char* kJa2P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9, that is 3 frame lines above and six earlier events
// before it.
constexpr const char* kJa2P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements, the new event at index 10. Pages of the same number have the same line count
// in every story that reaches that far, here 13 for page 7.
constexpr const char* kJa2P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fourteen elements, the new event at index 11. The two blanks at index 2 and index 12 hold the
// centring byte alone and count as lines in the page list.
constexpr const char* kJa2P8[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA \x82\xD3\x82\xE9\x82\xB3\x82\xC6\x82\xF0 "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fifteen elements, the new event at index 12. The ten events stand in the order of the progress
// points, so the line at index 3 + n tells of point n.
constexpr const char* kJa2P9[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA \x82\xD3\x82\xE9\x82\xB3\x82\xC6\x82\xF0 "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA2\x82\xBF\x82\xBC\x82\xAD\x82\xCC \x82\xB1\x82\xC6\x82\xF0 \x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Sixteen elements, the new event at index 13. One more event can follow before the oldest one has
// to go.
constexpr const char* kJa2P10[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA \x82\xD3\x82\xE9\x82\xB3\x82\xC6\x82\xF0 "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA2\x82\xBF\x82\xBC\x82\xAD\x82\xCC \x82\xB1\x82\xC6\x82\xF0 \x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA2\x82\xB5\x82\xAA \x82\xE0\x82\xC6\x82\xC9 "
    "\x82\xE0\x82\xC7\x82\xE8\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seventeen elements, the new event at index 14. Twelve events are shown, the most that any page
// here holds.
constexpr const char* kJa2P11[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xA8\x82\xA8\x82\xA2\x82\xB5\x82\xF0 "
    "\x82\xDC\x82\xE0\x82\xE9\x81"
    "B",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA \x82\xD3\x82\xE9\x82\xB3\x82\xC6\x82\xF0 "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA2\x82\xBF\x82\xBC\x82\xAD\x82\xCC \x82\xB1\x82\xC6\x82\xF0 \x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA2\x82\xB5\x82\xAA \x82\xE0\x82\xC6\x82\xC9 "
    "\x82\xE0\x82\xC7\x82\xE8\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCC\x82\xB1\x82\xE8\x82\xCD \x82\xA0\x82\xC6 \x82\xB7\x82\xB1\x82\xB5\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 1 to 12 and the last page of the story. It is the only page of story 2 whose window has
// slid, because the story ends one point after the page is full.
constexpr const char* kJa2P12[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83u\x83\x8B\x81[\x83h",
    "\x09",
    "\x09\x82\xA0\x82\xE9 \x82\xE6\x82\xE9 \x82\xA2\x82\xB5\x82\xAA \x82\xAD\x82\xBE\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xAA \x82\xBF\x82\xE7\x82\xCE\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xAF\x82\xE7\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xBE\x82\xDC\x82\xB3\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xDE\x82\xBE\x82\xC9 \x83g\x83\x8B\x83\x94\x83H\x82\xC6 "
    "\x82\xBD\x82\xBD\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xC7\x82\xA4\x82\xAD\x82\xC2\x82\xC5 \x82\xA9\x82\xAF\x82\xE7\x82\xF0 "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xA8\x82\xE8\x82\xCC \x82\xCD\x82\xE7\x82\xC9\x82\xE0 \x82\xD0\x82\xC6\x82\xC2\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xAA \x82\xD3\x82\xE9\x82\xB3\x82\xC6\x82\xF0 "
    "\x82\xC6\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA2\x82\xBF\x82\xBC\x82\xAD\x82\xCC \x82\xB1\x82\xC6\x82\xF0 \x82\xB5\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA2\x82\xB5\x82\xAA \x82\xE0\x82\xC6\x82\xC9 "
    "\x82\xE0\x82\xC7\x82\xE8\x82\xCD\x82\xB6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xCC\x82\xB1\x82\xE8\x82\xCD \x82\xA0\x82\xC6 \x82\xB7\x82\xB1\x82\xB5\x81"
    "B",
    "\x09\x82\xB1\x82\xF1\x82\xC7\x82\xB1\x82\xBB \x82\xDC\x82\xE0\x82\xE8\x82\xCA\x82\xAD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 2, 13 entries. Counts climb from 6 to 17 at page 11, and page 12 repeats 17
// because it drops event 0 for event 12. An entry whose count is larger than its array would let a
// reader run past the end.
constexpr SummaryPage kJaPages2[] = {
    {1.0f, 6, kJa2P0},   {1.0f, 7, kJa2P1},   {1.0f, 8, kJa2P2},   {1.0f, 9, kJa2P3},  {1.0f, 10, kJa2P4},
    {1.0f, 11, kJa2P5},  {1.0f, 12, kJa2P6},  {1.0f, 13, kJa2P7},  {1.0f, 14, kJa2P8}, {1.0f, 15, kJa2P9},
    {1.0f, 16, kJa2P10}, {1.0f, 17, kJa2P11}, {1.0f, 17, kJa2P12},
};

// Opening page of story 3, six elements. Its name line is two two-byte characters written wholly
// as escapes, so nothing in it can be mistaken for ASCII.
constexpr const char* kJa3P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. The event before it moves nowhere: up to page 11 a
// line keeps its index from one page to the next.
constexpr const char* kJa3P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. It is one of the shortest events of the story, yet it
// still takes a full element with its own centring byte.
constexpr const char* kJa3P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. It is split at a space and again before the final B, so
// three literals make up one line of text.
constexpr const char* kJa3P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xF0 "
    "\x82\xE0\x82\xC6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. Its first break cuts a two-byte character between its
// lead byte and the trail byte b, which as a hex digit may not follow the escape directly.
constexpr const char* kJa3P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xF0 "
    "\x82\xE0\x82\xC6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xC9 \x82\xB3\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. It starts with pairs of an escape and a plain letter
// p, S, O or W; none of these is a hex digit, so the pairs can stand together in one literal.
constexpr const char* kJa3P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xF0 "
    "\x82\xE0\x82\xC6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xC9 \x82\xB3\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82p\x82S\x82O\x82W\x82\xAA \x82\xC9\x82\xAA\x82\xB5\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9. Seven events are shown, and story 3 is short enough
// that none of its pages ever drops one.
constexpr const char* kJa3P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xF0 "
    "\x82\xE0\x82\xC6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xC9 \x82\xB3\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82p\x82S\x82O\x82W\x82\xAA \x82\xC9\x82\xAA\x82\xB5\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xC5 \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xD6\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements and the last page of the story. All eight events are still on it, so here the
// player gets the full account and not a window of it.
constexpr const char* kJa3P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83\x8A\x83\x89",
    "\x09",
    "\x09\x83g\x83\x8B\x83\x94\x83H\x82\xCC \x82\xE4\x82\xDF\x82\xF0 \x82\xDD\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBF\x82\xC5 \x82\xA9\x82\xEA\x82\xF0 \x82\xDD\x82\xC2\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xAA \x82\xBD\x82\xB7\x82\xAF\x82\xF0 "
    "\x82\xE0\x82\xC6\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x83\x8D\x83{\x83"
    "b\x83g\x82\xC9 \x82\xB3\x82\xE7\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82p\x82S\x82O\x82W\x82\xAA \x82\xC9\x82\xAA\x82\xB5\x82\xC4\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xC5 \x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xD6\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xCD \x82\xA9\x82\xBC\x82\xAD\x82\xC9 \x82\xA0\x82\xA6\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 3, eight entries with 6 to 13 lines. The counts are the page number plus 6
// all the way, because the 17-line ceiling is not reached.
constexpr SummaryPage kJaPages3[] = {
    {1.0f, 6, kJa3P0},  {1.0f, 7, kJa3P1},  {1.0f, 8, kJa3P2},  {1.0f, 9, kJa3P3},
    {1.0f, 10, kJa3P4}, {1.0f, 11, kJa3P5}, {1.0f, 12, kJa3P6}, {1.0f, 13, kJa3P7},
};

// Opening page of story 4, six elements. The underscore in the name line is a trail byte; it is
// not a hex digit, so the escape before it ends there.
constexpr const char* kJa4P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. This event breaks after its only space, which leaves
// the second literal to start with an escape and so needs no further care.
constexpr const char* kJa4P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. The frame lines below the events move down by one on
// each page until the ceiling, so the closing line is at index 7 here.
constexpr const char* kJa4P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. The same line also stands in story 3 as its third
// event; the two copies are separate literals and are edited separately.
constexpr const char* kJa4P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. Five events lie between the blank at index 2 and the
// blank at index 8.
constexpr const char* kJa4P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xE2\x82\xDC\x82\xDC\x82\xC5 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. The commas at the ends of the source lines and not
// the line breaks show where one text line stops and the next begins.
constexpr const char* kJa4P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xE2\x82\xDC\x82\xDC\x82\xC5 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xC9\x82\xE0 \x82\xA2\x82\xAF\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9. The lines are pointers to literals with static
// lifetime, so a page may be kept by address as long as the program runs.
constexpr const char* kJa4P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xE2\x82\xDC\x82\xDC\x82\xC5 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xC9\x82\xE0 \x82\xA2\x82\xAF\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA6\x82\xE9\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCD\x82\xAB\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements and the last page of the story, with all eight events at indexes 3 to 10.
constexpr const char* kJa4P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x83_\x83\x93\x83\x82",
    "\x09",
    "\x09\x82\xC6\x82\xE0\x82\xBE\x82\xBF\x82\xCC \x82\xA9\x82\xA6\x82\xE9\x82\xAA "
    "\x82\xC9\x82\xB0\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xA9\x82\xE9\x82\xE0\x82\xCC\x82\xF0 "
    "\x82\xCC\x82\xDD\x82\xB1\x82\xF1\x82\xC5\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xB8\x82\xA4\x82\xDD\x82\xC5 \x82\xC2\x82\xE8\x82\xF0 \x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xDC\x82\xBD \x82\xC9\x82\xB0\x82\xE7\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE4\x82\xAB\x82\xE2\x82\xDC\x82\xDC\x82\xC5 \x82\xA8\x82\xA2\x82\xA9\x82\xAF\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xC9\x82\xE0 \x82\xA2\x82\xAF\x82\xAA "
    "\x82\xA0\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xA9\x82\xA6\x82\xE9\x82\xAA \x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xF0 "
    "\x82\xCD\x82\xAB\x82\xBE\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xA2\x82\xC1\x82\xB5\x82\xE5\x82\xC9 \x82\xA2\x82\xA6\x82\xC9 "
    "\x82\xA9\x82\xA6\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 4, eight entries with 6 to 13 lines. It has the same shape as the list of
// story 3, but a page index means a different progress point, because points belong to a story.
constexpr SummaryPage kJaPages4[] = {
    {1.0f, 6, kJa4P0},  {1.0f, 7, kJa4P1},  {1.0f, 8, kJa4P2},  {1.0f, 9, kJa4P3},
    {1.0f, 10, kJa4P4}, {1.0f, 11, kJa4P5}, {1.0f, 12, kJa4P6}, {1.0f, 13, kJa4P7},
};

// Opening page of story 5, six elements. The name line pairs each escape with a plain letter as
// trail byte, the same bytes that start one of the events in story 3.
constexpr const char* kJa5P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. It holds a plain ASCII colon and space among two-byte
// characters, which is valid, as Shift-JIS keeps ASCII codes as single bytes.
constexpr const char* kJa5P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. A page always shows the newest event last, so the eye
// meets it just before the closing line as the text scrolls up.
constexpr const char* kJa5P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements, the new event at index 6. Four events are shown for point 3; points are counted
// from 0, so the number of events is one more than the page number.
constexpr const char* kJa5P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Ten elements, the new event at index 7. It has two spaces, and the literal is broken at the
// second one, which stays at the end of its literal so that the words remain apart.
constexpr const char* kJa5P4[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eleven elements, the new event at index 8. The event is very short, but line length has no
// bearing on the count, which is of elements only.
constexpr const char* kJa5P5[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Twelve elements, the new event at index 9. Page 6 has the same count in the other stories that
// have one, so a count other than 12 at this place in a list would be a slip.
constexpr const char* kJa5P6[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Thirteen elements, the new event at index 10. Eight events are shown, and the page still begins
// with the story's first one.
constexpr const char* kJa5P7[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fourteen elements, the new event at index 11. Its literal is broken before a capital A in the
// middle of the line: A is the trail byte of a two-byte mark and also a hex digit, just like the B
// at the end.
constexpr const char* kJa5P8[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xDF\x81"
    "A\x82\xB3\x82\xF1\x82\xC9\x82\xF1\x82\xDF\x82\xE0\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Fifteen elements, the new event at index 12. The break before the A in the event above it has to
// be kept in each copy of that line, here and on the pages after this one.
constexpr const char* kJa5P9[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xDF\x81"
    "A\x82\xB3\x82\xF1\x82\xC9\x82\xF1\x82\xDF\x82\xE0\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8 \x82\xC8\x82\xA9\x82\xC9 \x82\xB1\x82\xC6\x82\xE8\x82\xAA "
    "\x82\xA2\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Sixteen elements, the new event at index 13. It is the last page of this story with room for one
// more event.
constexpr const char* kJa5P10[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xDF\x81"
    "A\x82\xB3\x82\xF1\x82\xC9\x82\xF1\x82\xDF\x82\xE0\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8 \x82\xC8\x82\xA9\x82\xC9 \x82\xB1\x82\xC6\x82\xE8\x82\xAA "
    "\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xBD\x82\xBF\x82\xCD \x82\xBB\x82\xE7\x82\xD6\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seventeen elements, the new event at index 14. Events 0 to 11 fill the page; the next progress
// point pushes event 0 out.
constexpr const char* kJa5P11[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xED\x82\xBD\x82\xB5\x82\xCD \x82\xDF\x82\xA2\x82\xEA\x82\xA2\x82\xC9 "
    "\x82\xB5\x82\xBD\x82\xAA\x82\xA4\x81"
    "B",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xDF\x81"
    "A\x82\xB3\x82\xF1\x82\xC9\x82\xF1\x82\xDF\x82\xE0\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8 \x82\xC8\x82\xA9\x82\xC9 \x82\xB1\x82\xC6\x82\xE8\x82\xAA "
    "\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xBD\x82\xBF\x82\xCD \x82\xBB\x82\xE7\x82\xD6\x81"
    "B",
    "\x09\x82\xCC\x82\xB1\x82\xE9 \x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xCD "
    "\x82\xD0\x82\xC6\x82\xE8\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Events 1 to 12 and the last page of the story. The event that was at index 4 on the earlier
// pages is at index 3 here, as each remaining line moves up by one.
constexpr const char* kJa5P12[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82p\x82S\x82O\x82W",
    "\x09",
    "\x09\x82\xB3\x82\xA2\x82\xB5\x82\xE5\x82\xCC \x82\xDF\x82\xA2\x82\xEA\x82\xA2: \x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xB5\x82\xE5\x82\xA4\x82\xB6\x82\xE5\x82\xAA "
    "\x82\xBD\x82\xBF\x82\xCD\x82\xBE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xF0 \x82\xC9\x82\xAA\x82\xB5\x82\xBD\x81"
    "B",
    "\x09\x82\xCD\x82\xA9\x82\xB9\x82\xC9 \x82\xE2\x82\xAD\x82\xBD\x82\xBD\x82\xB8\x82\xC6 "
    "\x82\xA2\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xE6\x82\xA4\x82\xB3\x82\xA2\x82\xF0 \x82\xC5\x82\xBD\x81"
    "B",
    "\x09\x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xC9 \x82\xA8\x82\xED\x82\xEA\x82\xBD\x81"
    "B",
    "\x09\x82\xD0\x82\xC6\x82\xE8\x82\xDF\x82\xF0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD3\x82\xBD\x82\xE8\x82\xDF\x81"
    "A\x82\xB3\x82\xF1\x82\xC9\x82\xF1\x82\xDF\x82\xE0\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8 \x82\xC8\x82\xA9\x82\xC9 \x82\xB1\x82\xC6\x82\xE8\x82\xAA "
    "\x82\xA2\x82\xBD\x81"
    "B",
    "\x09\x82\xB1\x82\xC6\x82\xE8\x82\xBD\x82\xBF\x82\xCD \x82\xBB\x82\xE7\x82\xD6\x81"
    "B",
    "\x09\x82\xCC\x82\xB1\x82\xE9 \x82\xAB\x82\xE5\x82\xA4\x82\xBE\x82\xA2\x82\xCD "
    "\x82\xD0\x82\xC6\x82\xE8\x81"
    "B",
    "\x09\x82\xA9\x82\xEA\x82\xE0 \x82\xC6\x82\xAB\x82\xCD\x82\xC8\x82\xC6\x82\xA4\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 5, 13 entries. It follows the same counts as story 2: 6 to 17 for pages 0 to
// 11, then 17 again for page 12.
constexpr SummaryPage kJaPages5[] = {
    {1.0f, 6, kJa5P0},   {1.0f, 7, kJa5P1},   {1.0f, 8, kJa5P2},   {1.0f, 9, kJa5P3},  {1.0f, 10, kJa5P4},
    {1.0f, 11, kJa5P5},  {1.0f, 12, kJa5P6},  {1.0f, 13, kJa5P7},  {1.0f, 14, kJa5P8}, {1.0f, 15, kJa5P9},
    {1.0f, 16, kJa5P10}, {1.0f, 17, kJa5P11}, {1.0f, 17, kJa5P12},
};

// Opening page of story 6, six elements. Index 1 carries a title made of two words and no single
// name; the heading above it is the same as in the other Japanese stories.
constexpr const char* kJa6P0[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82\xB3\x82\xA2\x82\xB2\x82\xCC \x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09",
    "\x09\x82\xD3\x82\xE9\x82\xA2 \x82\xDC\x82\xBF\x82\xAA \x82\xA4\x82\xDD\x82\xC9 "
    "\x82\xB5\x82\xB8\x82\xF1\x82\xBE\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Seven elements, the new event at index 4. Story 6 uses the same five frame lines around its
// events as the others, so nothing has to treat it as a special case.
constexpr const char* kJa6P1[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82\xB3\x82\xA2\x82\xB2\x82\xCC \x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09",
    "\x09\x82\xD3\x82\xE9\x82\xA2 \x82\xDC\x82\xBF\x82\xAA \x82\xA4\x82\xDD\x82\xC9 "
    "\x82\xB5\x82\xB8\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xDF\x82\xB4\x82\xDF\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Eight elements, the new event at index 5. Three events are shown, one for each point from 0 to
// 2.
constexpr const char* kJa6P2[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82\xB3\x82\xA2\x82\xB2\x82\xCC \x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09",
    "\x09\x82\xD3\x82\xE9\x82\xA2 \x82\xDC\x82\xBF\x82\xAA \x82\xA4\x82\xDD\x82\xC9 "
    "\x82\xB5\x82\xB8\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xDF\x82\xB4\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8\x82\xC5 \x82\xBD\x82\xBF\x82\xDE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Nine elements and the last page of the story. With four events it is the shortest final page
// among the seven stories.
constexpr const char* kJa6P3[] = {
    "\x09\x82\xB1\x82\xEA\x82\xDC\x82\xC5\x82\xCC\x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09\x82\xB3\x82\xA2\x82\xB2\x82\xCC \x82\xA8\x82\xCD\x82\xC8\x82\xB5",
    "\x09",
    "\x09\x82\xD3\x82\xE9\x82\xA2 \x82\xDC\x82\xBF\x82\xAA \x82\xA4\x82\xDD\x82\xC9 "
    "\x82\xB5\x82\xB8\x82\xF1\x82\xBE\x81"
    "B",
    "\x09\x82\xA9\x82\xA2\x82\xD4\x82\xC2\x82\xAA \x82\xDF\x82\xB4\x82\xDF\x82\xBD\x81"
    "B",
    "\x09\x82\xDD\x82\xF1\x82\xC8\x82\xC5 \x82\xBD\x82\xBF\x82\xDE\x82\xA9\x82\xC1\x82\xBD\x81"
    "B",
    "\x09\x82\xD9\x82\xA4\x82\xB9\x82\xAB\x82\xAA \x82\xBF\x82\xA9\x82\xE7\x82\xF0 "
    "\x82\xAD\x82\xEA\x82\xBD\x81"
    "B",
    "\x09",
    "\x09\x82\xBB\x82\xB5\x82\xC4 \x82\xA8\x82\xCD\x82\xC8\x82\xB5\x82\xCD \x82\xC2\x82\xC3\x82\xAD\x81"
    "B",
};
// Page list of story 6, four entries with 6 to 9 lines. A page index of 4 or more has no entry
// here, so the count of 4 in kPageTable is the bound that a caller has to respect.
constexpr SummaryPage kJaPages6[] = {
    {1.0f, 6, kJa6P0},
    {1.0f, 7, kJa6P1},
    {1.0f, 8, kJa6P2},
    {1.0f, 9, kJa6P3},
};

// English page 0 of story 0: heading, the name Torvo, blank, the run into the city, blank, closing
// line. It has the same six elements as the Japanese page 0, which lets both languages share one
// set of progress points.
constexpr const char* kEn0P0[] = {
    "\x09My story so far",           "\x09Torvo", "\x09", "\x09I ran into the city at dawn.", "\x09",
    "\x09...and the story goes on.",
};
// Adds the water creature at index 4. The centring byte stands in a literal of its own because the
// sentence starts with A: joined, the escape would become the single byte 0x9A, and both the
// centring byte and the letter would be lost.
constexpr const char* kEn0P1[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the police line at index 5. It starts with T, which is no hex digit, so the centring byte
// and the sentence can share a literal here, unlike the line above it.
constexpr const char* kEn0P2[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the spin at index 6. The sentence refers back to the police line before it, so the two read
// properly only while they follow each other in this order.
constexpr const char* kEn0P3[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the strange doctor at index 7, another sentence starting with A and so split after the
// centring byte. The two literals are one element, and the page has ten elements, not the eleven
// or twelve that the source lines suggest.
constexpr const char* kEn0P4[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the flight with Kipo at index 8. Kipo is the character of story 1, so the name has to stay
// spelled as it is in the name line of that story.
constexpr const char* kEn0P5[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the first gem at index 9. Seven events are on the page, which with the five frame lines
// gives the 12 in the page list.
constexpr const char* kEn0P6[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09",
    "\x09...and the story goes on.",
};
constexpr const char* kEn0P7[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the meeting with Brudo at index 11. The name is in the middle of the sentence here, so its
// B does not touch an escape and no break is needed.
constexpr const char* kEn0P8[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the peace on the ice at index 12. It follows on from the quarrel with Brudo in the line
// above; on the last page of the story that line is gone and this one opens the events.
constexpr const char* kEn0P9[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the fortress taking off at index 13. The page has 16 elements, one short of the most that a
// page holds.
constexpr const char* kEn0P10[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the chase through the clouds at index 14. The word it refers back to, the fortress, is in
// the line before, and the two leave the window one after the other, so the pair is never shown in
// the wrong order.
constexpr const char* kEn0P11[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I ran into the city at dawn.",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the vision of the past and drops the run into the city, so the page stays at 17 elements.
// The water creature now opens the events at index 3.
constexpr const char* kEn0P12[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09"
    "A water creature rose from a drain.",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the burning village and drops the water creature. The new sentence starts with F, the last
// of the hex digits; joined to the centring byte it would turn into the byte 0x9F.
constexpr const char* kEn0P13[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09The police could not stop it.",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the race down the mountain and drops the police. The events now open with a sentence that
// refers back to the dropped one, which is a result of cutting by count and not by sense.
constexpr const char* kEn0P14[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09So I did, with a spin or two.",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the glowing gems and drops the spin. The strange doctor is now the first event, with the
// centring byte still in its own literal before the A.
constexpr const char* kEn0P15[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09"
    "A strange doctor was watching.",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the creature growing stronger and drops the strange doctor. Its first appearance is no
// longer on the page, since event 1 left at page 13.
constexpr const char* kEn0P16[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09Kipo flew me over the sea.",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09The creature grew stronger.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the edge of the sky and drops the flight with Kipo. Events 6 to 17 are shown, which is
// again twelve.
constexpr const char* kEn0P17[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09We found the first gem in a cave.",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09The creature grew stronger.",
    "\x09I stood at the edge of the sky.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the refusal to step back and drops the first gem. Index 14 holds the newest event, as on
// every page since page 11.
constexpr const char* kEn0P18[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09The jungle hid old ruins.",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09The creature grew stronger.",
    "\x09I stood at the edge of the sky.",
    "\x09Not a step back, not now.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the city waiting below and drops the jungle ruins. The meeting with Brudo is now the oldest
// event shown.
constexpr const char* kEn0P19[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09I met Brudo. He punched first.",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09The creature grew stronger.",
    "\x09I stood at the edge of the sky.",
    "\x09Not a step back, not now.",
    "\x09The city waits below.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the last run and drops the meeting with Brudo, leaving events 9 to 20. It is the final page
// for this story, picked while point 20 is reached but the finished flag is not yet set.
constexpr const char* kEn0P20[] = {
    "\x09My story so far",
    "\x09Torvo",
    "\x09",
    "\x09We made peace on the ice.",
    "\x09The doctor's fortress took off.",
    "\x09I chased it through the clouds.",
    "\x09"
    "A vision showed me the past.",
    "\x09"
    "Fire burned an old village.",
    "\x09I raced down the mountain.",
    "\x09The gems began to glow.",
    "\x09The creature grew stronger.",
    "\x09I stood at the edge of the sky.",
    "\x09Not a step back, not now.",
    "\x09The city waits below.",
    "\x09One more run. Let's go.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 0. Its 21 line counts are the same as those of the Japanese list,
// because each page is translated line for line. All speeds are 1.0, so pages differ in scrolling
// only through their length. Italian uses this list too.
constexpr SummaryPage kEnPages0[] = {
    {1.0f, 6, kEn0P0},   {1.0f, 7, kEn0P1},   {1.0f, 8, kEn0P2},   {1.0f, 9, kEn0P3},   {1.0f, 10, kEn0P4},
    {1.0f, 11, kEn0P5},  {1.0f, 12, kEn0P6},  {1.0f, 13, kEn0P7},  {1.0f, 14, kEn0P8},  {1.0f, 15, kEn0P9},
    {1.0f, 16, kEn0P10}, {1.0f, 17, kEn0P11}, {1.0f, 17, kEn0P12}, {1.0f, 17, kEn0P13}, {1.0f, 17, kEn0P14},
    {1.0f, 17, kEn0P15}, {1.0f, 17, kEn0P16}, {1.0f, 17, kEn0P17}, {1.0f, 17, kEn0P18}, {1.0f, 17, kEn0P19},
    {1.0f, 17, kEn0P20},
};

// Page 0 of story 1, told by Kipo, with the home-built plane as its event. Several elements share
// a source line here, so the elements have to be counted by commas: there are six.
constexpr const char* kEn1P0[] = {
    "\x09My story so far",           "\x09Kipo", "\x09", "\x09I built a plane of my own.", "\x09",
    "\x09...and the story goes on.",
};
// Adds the crash of the test flight at index 4. The events are told in the first person, so the
// name at index 1 is the only place that says who is speaking.
constexpr const char* kEn1P1[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the rescue by Torvo at index 5. The name starts with T, so it can follow the centring byte
// directly, which a sentence starting with Brudo could not.
constexpr const char* kEn1P2[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the purple gem at index 6. The two events after this one refer to it only as its and it, so
// this line has to come before them.
constexpr const char* kEn1P3[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the engine running on the gem's light at index 7. The page has ten elements, five of them
// events.
constexpr const char* kEn1P4[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the doctor's theft at index 8. The last word stands for the gem two lines higher up, which
// stays on the page as long as this line does in all pages of the story.
constexpr const char* kEn1P5[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the pursuit of the robots at index 9, where his means the doctor of the line before. Seven
// events are now shown.
constexpr const char* kEn1P6[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the white gem at index 10. The sentence starts with A and is split after the centring byte,
// so the new element takes two source lines.
constexpr const char* kEn1P7[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the race against Torvo at index 11. The split line above it is still one element, and the
// page comes to 14.
constexpr const char* kEn1P8[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds Brudo's suspicion at index 12. The name comes first in the sentence, so its B would join
// the escape into the byte 0x9B; the break after the centring byte prevents that.
constexpr const char* kEn1P9[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09"
    "Brudo thought I was a thief.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the creature's feast at index 13. Eleven events and five frame lines make 16.
constexpr const char* kEn1P10[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09"
    "Brudo thought I was a thief.",
    "\x09The water creature had a feast.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the dream of being alone at index 14 and fills the page. It is the last page that still
// tells of the building of the plane.
constexpr const char* kEn1P11[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09I built a plane of my own.",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09"
    "Brudo thought I was a thief.",
    "\x09The water creature had a feast.",
    "\x09I dreamed I was all alone.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the frog and drops the building of the plane. The crash of the test flight now comes first,
// without the line that said whose plane it was.
constexpr const char* kEn1P12[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09The test flight ended in a crash.",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09"
    "Brudo thought I was a thief.",
    "\x09The water creature had a feast.",
    "\x09I dreamed I was all alone.",
    "\x09"
    "A frog led me to the past.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds flying on his own and drops the crash. Events 2 to 13 are shown, and the story has no later
// page.
constexpr const char* kEn1P13[] = {
    "\x09My story so far",
    "\x09Kipo",
    "\x09",
    "\x09Torvo pulled me out of the sea.",
    "\x09I found a purple gem.",
    "\x09Its light powered my engine.",
    "\x09The doctor took it from me.",
    "\x09I flew after his robots.",
    "\x09"
    "A white gem fell in the snow.",
    "\x09I raced Torvo and almost won.",
    "\x09"
    "Brudo thought I was a thief.",
    "\x09The water creature had a feast.",
    "\x09I dreamed I was all alone.",
    "\x09"
    "A frog led me to the past.",
    "\x09Now I can fly on my own.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 1, 14 entries in the order of the progress points. Pages 11, 12 and
// 13 all have 17 lines; before them the count is the page number plus 6.
constexpr SummaryPage kEnPages1[] = {
    {1.0f, 6, kEn1P0},   {1.0f, 7, kEn1P1},   {1.0f, 8, kEn1P2},   {1.0f, 9, kEn1P3},   {1.0f, 10, kEn1P4},
    {1.0f, 11, kEn1P5},  {1.0f, 12, kEn1P6},  {1.0f, 13, kEn1P7},  {1.0f, 14, kEn1P8},  {1.0f, 15, kEn1P9},
    {1.0f, 16, kEn1P10}, {1.0f, 17, kEn1P11}, {1.0f, 17, kEn1P12}, {1.0f, 17, kEn1P13},
};

// Page 0 of story 2. The name line is split after the centring byte, as Brudo starts with a hex
// digit; the same split is needed on every page of this story. The element count is six, although
// there are seven literals.
constexpr const char* kEn2P0[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the shattering of the stone at index 4. The sentence means the stone by it, which is named
// only in the line before.
constexpr const char* kEn2P1[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09",
    "\x09...and the story goes on.",
};
constexpr const char* kEn2P2[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the gathering of the pieces at index 6. Four events are shown in nine elements.
constexpr const char* kEn2P3[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the doctor's lie at index 7. In the story it is the cause of the fight on the next page, so
// these two events should not be swapped.
constexpr const char* kEn2P4[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the needless fight with Torvo at index 8. Story 0 tells the same meeting from the other
// side, as the first punch at its point 8.
constexpr const char* kEn2P5[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the pieces found in the caves at index 9, which makes 12 elements with seven events.
constexpr const char* kEn2P6[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the piece in the ice field at index 10. It counts on from the caves in the line before with
// the words one more.
constexpr const char* kEn2P7[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the fortress over Brudo's home at index 11. The page has 14 elements, nine of which are
// events.
constexpr const char* kEn2P8[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09The fortress flew over my home.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds what Brudo learned of his people at index 12. All events from point 0 on are still there.
constexpr const char* kEn2P9[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09The fortress flew over my home.",
    "\x09I learned who my people were.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the mending of the stone at index 13. It answers the shattering at index 4, which both this
// page and the next one still show.
constexpr const char* kEn2P10[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09The fortress flew over my home.",
    "\x09I learned who my people were.",
    "\x09The stone began to mend.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the few remaining pieces at index 14 and reaches 17 elements, the first full page of the
// story.
constexpr const char* kEn2P11[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09I guard the great stone.",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09The fortress flew over my home.",
    "\x09I learned who my people were.",
    "\x09The stone began to mend.",
    "\x09Only a few pieces remain.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the promise not to fail and drops the line about guarding the stone. The events now begin
// with the shattering, whose it has lost the line that names the stone; the window moves by count
// alone.
constexpr const char* kEn2P12[] = {
    "\x09My story so far",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Someone shattered it one night.",
    "\x09Its pieces fell all over the land.",
    "\x09I started to gather them.",
    "\x09The doctor lied to me.",
    "\x09I fought Torvo for nothing.",
    "\x09I found pieces in the caves.",
    "\x09The ice field kept one more.",
    "\x09The fortress flew over my home.",
    "\x09I learned who my people were.",
    "\x09The stone began to mend.",
    "\x09Only a few pieces remain.",
    "\x09I will not fail this time.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 2, 13 entries. The numbers count array elements and not source lines:
// page 0 has 6, though its name line takes up two source lines.
constexpr SummaryPage kEnPages2[] = {
    {1.0f, 6, kEn2P0},   {1.0f, 7, kEn2P1},   {1.0f, 8, kEn2P2},   {1.0f, 9, kEn2P3},  {1.0f, 10, kEn2P4},
    {1.0f, 11, kEn2P5},  {1.0f, 12, kEn2P6},  {1.0f, 13, kEn2P7},  {1.0f, 14, kEn2P8}, {1.0f, 15, kEn2P9},
    {1.0f, 16, kEn2P10}, {1.0f, 17, kEn2P11}, {1.0f, 17, kEn2P12},
};

// Page 0 of story 3, told by Lirra, with her dream about Torvo. Lirra starts with L, which is not
// a hex digit, so the name line needs no break.
constexpr const char* kEn3P0[] = {
    "\x09My story so far",           "\x09Lirra", "\x09", "\x09I had a dream about Torvo.", "\x09",
    "\x09...and the story goes on.",
};
// Adds finding him in the city at index 4. Him is Torvo from the line before, and as this story
// never drops an event the link holds on all its pages.
constexpr const char* kEn3P1[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds his running off at index 5. Two sentences share the element, which is fine, since a line is
// whatever stands between two commas of the array.
constexpr const char* kEn3P2[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the small bird at index 6, split after the centring byte because the sentence starts with
// A. The bird comes back in the last event of the story.
constexpr const char* kEn3P3[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09"
    "A small bird asked for help.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the robot at index 7, the second line in a row starting with A. Each needs its own break,
// and the comma between them is what keeps them two lines.
constexpr const char* kEn3P4[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09"
    "A small bird asked for help.",
    "\x09"
    "A robot carried us away.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the release by Q408 at index 8. Q408 is the name line of story 5, where point 3 tells of
// the same event from the other side.
constexpr const char* kEn3P5[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09"
    "A small bird asked for help.",
    "\x09"
    "A robot carried us away.",
    "\x09Q408 let us go.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the fortress at index 9, which brings the page to 12 elements.
constexpr const char* kEn3P6[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09"
    "A small bird asked for help.",
    "\x09"
    "A robot carried us away.",
    "\x09Q408 let us go.",
    "\x09I faced the fortress alone.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the bird finding its family at index 10 and closes the story's pages with 13 elements. The
// whole story is on it, from the dream on.
constexpr const char* kEn3P7[] = {
    "\x09My story so far",
    "\x09Lirra",
    "\x09",
    "\x09I had a dream about Torvo.",
    "\x09I found him in the city.",
    "\x09He ran off. Of course he did.",
    "\x09"
    "A small bird asked for help.",
    "\x09"
    "A robot carried us away.",
    "\x09Q408 let us go.",
    "\x09I faced the fortress alone.",
    "\x09The bird found its family.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 3, eight entries. The counts run from 6 to 13 with no repeats, which
// shows that none of these pages has dropped an event.
constexpr SummaryPage kEnPages3[] = {
    {1.0f, 6, kEn3P0},  {1.0f, 7, kEn3P1},  {1.0f, 8, kEn3P2},  {1.0f, 9, kEn3P3},
    {1.0f, 10, kEn3P4}, {1.0f, 11, kEn3P5}, {1.0f, 12, kEn3P6}, {1.0f, 13, kEn3P7},
};

// Page 0 of story 4. Dunmo starts with the hex digit D, so the name line is split; unsplit, the
// escape would give the byte 0x9D followed by the rest of the name.
constexpr const char* kEn4P0[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the shiny thing that Frog swallowed at index 4. He is Frog in this line and the next ones,
// so the first event has to stay above them.
constexpr const char* kEn4P1[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the fishing in the lake at index 5. The first event has Frog inside the sentence, where the
// F follows a space and needs no break.
constexpr const char* kEn4P2[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds Frog slipping away at index 6. Four events are on the page and nine elements in all.
constexpr const char* kEn4P3[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09He slipped away again.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the walk into the snow at index 7. The page is one element longer than page 3, as with all
// pages of this story.
constexpr const char* kEn4P4[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09He slipped away again.",
    "\x09I followed him into the snow.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the pond in the fortress at index 8. It sets the place for the next event, in which the
// jewel comes out again.
constexpr const char* kEn4P5[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09He slipped away again.",
    "\x09I followed him into the snow.",
    "\x09The fortress had a pond.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the return of the jewel at index 9. Here Frog opens the sentence, so the line is split
// after the centring byte; without the break the F would be taken into the escape.
constexpr const char* kEn4P6[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09He slipped away again.",
    "\x09I followed him into the snow.",
    "\x09The fortress had a pond.",
    "\x09"
    "Frog spat out the jewel.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the way home at index 10, the last event. All eight events fit on the page, so it reads as
// a complete tale.
constexpr const char* kEn4P7[] = {
    "\x09My story so far",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09My friend Frog ran away.",
    "\x09He swallowed something shiny.",
    "\x09I fished for him in the lake.",
    "\x09He slipped away again.",
    "\x09I followed him into the snow.",
    "\x09The fortress had a pond.",
    "\x09"
    "Frog spat out the jewel.",
    "\x09We went home together.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 4, eight entries with 6 to 13 lines. It matches the list of story 3
// in length and counts, so swapping the two by mistake would not show up in the numbers.
constexpr SummaryPage kEnPages4[] = {
    {1.0f, 6, kEn4P0},  {1.0f, 7, kEn4P1},  {1.0f, 8, kEn4P2},  {1.0f, 9, kEn4P3},
    {1.0f, 10, kEn4P4}, {1.0f, 11, kEn4P5}, {1.0f, 12, kEn4P6}, {1.0f, 13, kEn4P7},
};

// Page 0 of story 5, told by Q408, with the line about obeying. The six elements are spread over
// two source lines.
constexpr const char* kEn5P0[] = {
    "\x09My story so far",      "\x09Q408", "\x09",
    "\x09I was built to obey.", "\x09",     "\x09...and the story goes on.",
};
// Adds the first order at index 4. The page tells of point 1, which is why it stands second in the
// list.
constexpr const char* kEn5P1[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the girl at index 5, split because of the leading A. She is left without a name, though
// Lirra's story tells of the same meeting.
constexpr const char* kEn5P2[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds letting them go at index 6. Both means the bird and the girl of the two lines before, so
// all three lines belong together in this order.
constexpr const char* kEn5P3[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the doctor's scorn at index 7. The page has ten elements, one for each of five events and
// five for the frame.
constexpr const char* kEn5P4[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds leaving the fortress at index 8. From here on the story has left the events that it shares
// with Lirra's.
constexpr const char* kEn5P5[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the hunting brothers at index 9. The next events speak of them and the third, so this line
// has to come first.
constexpr const char* kEn5P6[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the first freed brother at index 10, for 13 elements in all.
constexpr const char* kEn5P7[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the second and third brothers at index 11. The sentence has no verb of its own and leans on
// the line before it, so the two must not be separated or reordered.
constexpr const char* kEn5P8[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09Then the second and the third.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the birds inside the brothers at index 12. The sentence starts with E, a and c, all hex
// digits; joined to the centring byte they would make an escape value far too large for a char, so
// the break is needed.
constexpr const char* kEn5P9[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09Then the second and the third.",
    "\x09"
    "Each kept a small bird inside.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the birds flying free at index 13. The page is at 16 elements and still starts with the
// line about obeying.
constexpr const char* kEn5P10[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09Then the second and the third.",
    "\x09"
    "Each kept a small bird inside.",
    "\x09The birds flew free.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the one brother left at index 14 and fills the page with twelve events.
constexpr const char* kEn5P11[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09I was built to obey.",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09Then the second and the third.",
    "\x09"
    "Each kept a small bird inside.",
    "\x09The birds flew free.",
    "\x09Only one brother is left.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the promise to free the last brother and drops the line about obeying. The first order now
// opens the events, at index 3.
constexpr const char* kEn5P12[] = {
    "\x09My story so far",
    "\x09Q408",
    "\x09",
    "\x09My first order: find a bird.",
    "\x09"
    "A girl stood in my way.",
    "\x09I let them both go.",
    "\x09The doctor called me useless.",
    "\x09I left the fortress.",
    "\x09My brothers hunted me.",
    "\x09I freed the first of them.",
    "\x09Then the second and the third.",
    "\x09"
    "Each kept a small bird inside.",
    "\x09The birds flew free.",
    "\x09Only one brother is left.",
    "\x09I will set him free too.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 5, 13 entries with the same counts as story 2. Only the pointers
// differ, so a pointer taken from the wrong story would pass unnoticed by the compiler.
constexpr SummaryPage kEnPages5[] = {
    {1.0f, 6, kEn5P0},   {1.0f, 7, kEn5P1},   {1.0f, 8, kEn5P2},   {1.0f, 9, kEn5P3},  {1.0f, 10, kEn5P4},
    {1.0f, 11, kEn5P5},  {1.0f, 12, kEn5P6},  {1.0f, 13, kEn5P7},  {1.0f, 14, kEn5P8}, {1.0f, 15, kEn5P9},
    {1.0f, 16, kEn5P10}, {1.0f, 17, kEn5P11}, {1.0f, 17, kEn5P12},
};

// Page 0 of story 6. Unlike the others it is not told by one character: the heading says the story
// and not my story, and index 1 holds a title in place of a name.
constexpr const char* kEn6P0[] = {
    "\x09The story so far",
    "\x09The last story",
    "\x09",
    "\x09The old city sank into the sea.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the creature's full waking at index 4. The two opening lines differ from those of the other
// stories, but the layout and the indexes do not.
constexpr const char* kEn6P1[] = {
    "\x09The story so far",
    "\x09The last story",
    "\x09",
    "\x09The old city sank into the sea.",
    "\x09The creature woke in full.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds everyone standing together at index 5. The sentence starts with A, so it is split; the
// centring byte would otherwise merge with it into 0x9A.
constexpr const char* kEn6P2[] = {
    "\x09The story so far",
    "\x09The last story",
    "\x09",
    "\x09The old city sank into the sea.",
    "\x09The creature woke in full.",
    "\x09"
    "All of us stood together.",
    "\x09",
    "\x09...and the story goes on.",
};
// Adds the light of the gems at index 6 and ends the story's pages with nine elements.
constexpr const char* kEn6P3[] = {
    "\x09The story so far",
    "\x09The last story",
    "\x09",
    "\x09The old city sank into the sea.",
    "\x09The creature woke in full.",
    "\x09"
    "All of us stood together.",
    "\x09The gems gave me their light.",
    "\x09",
    "\x09...and the story goes on.",
};
// English page list of story 6, the shortest with four entries. It has one entry a source line
// only because it is short; the form is the same as in the longer lists.
constexpr SummaryPage kEnPages6[] = {
    {1.0f, 6, kEn6P0},
    {1.0f, 7, kEn6P1},
    {1.0f, 8, kEn6P2},
    {1.0f, 9, kEn6P3},
};

// French page 0 of story 0, in Latin-1. The accented a is written as the escape 0xE0 and followed
// by a space, which ends the escape, so the literal needs no break.
constexpr const char* kFr0P0[] = {
    "\x09Mon histoire jusqu'ici",           "\x09Torvo", "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.", "\x09",      "\x09...et l'histoire continue.",
};
// Adds the water creature at index 4. Unlike the English line it starts with U and needs no break;
// its accents are followed by t and g, which are not hex digits either.
constexpr const char* kFr0P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the helpless police at index 5. Breaks in the literals depend on the letters of each
// language, so they cannot be copied over from the English page.
constexpr const char* kFr0P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the spin at index 6. The sentence starts with A and is split after the centring byte, which
// on the English page is not needed for this event.
constexpr const char* kFr0P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the strange doctor at index 7. The accented o is followed by l, which is no hex digit, so
// the line is one literal.
constexpr const char* kFr0P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the flight with Kipo at index 8. The accent at the end of a word is followed by a space,
// and a space always ends a hex escape.
constexpr const char* kFr0P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the first gem at index 9, written as a phrase without a verb. Short wording does not change
// the count: the page has 12 elements as in the other languages.
constexpr const char* kFr0P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the jungle ruins at index 10. The names Torvo and Kipo are the same in French, so only the
// sentences around them differ from the English pages.
constexpr const char* kFr0P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds Brudo at index 11. The last accent is followed by a full stop, which ends the escape, so
// the sentence is one literal.
constexpr const char* kFr0P8[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the peace on the ice at index 12. The page has 15 elements and ten events, all in the order
// of the progress points.
constexpr const char* kFr0P9[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the fortress taking off at index 13. Its literal is cut inside a word: the accent is
// followed by c, a hex digit, so the rest of the word has to start a new literal.
constexpr const char* kFr0P10[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the chase through the clouds at index 14. The page is full at 17 elements, and the cut
// inside the word in the line before does not add to them.
constexpr const char* kFr0P11[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai couru en ville \xE0 l'aube.",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the vision and drops the run into the city. Two accents in the new line are followed by a
// space and a full stop, so it needs no break.
constexpr const char* kFr0P12[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09Une b\xEAte d'eau sortit d'un \xE9gout.",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the burning village and drops the water creature. The accented u is followed by l, and so
// the line can stay whole.
constexpr const char* kFr0P13[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09La police n'a rien pu faire.",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the race down the mountain and drops the police. The first event is now the split line
// starting with A.
constexpr const char* kFr0P14[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Alors je l'ai fait, en tournant.",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the glowing gems and drops the spin. The strange doctor moves up to index 3, and the twelve
// events are 4 to 15.
constexpr const char* kFr0P15[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09Un dr\xF4le de docteur observait.",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the stronger creature and drops the strange doctor. Events are removed by count from the
// oldest end, the same ones as on the English page 16.
constexpr const char* kFr0P16[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09Kipo m'a emmen\xE9 sur la mer.",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09La b\xEAte devint plus forte.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the edge of the sky and drops the flight with Kipo. In the new line the accent is followed
// by t, which is not a hex digit.
constexpr const char* kFr0P17[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09Premier joyau dans une grotte.",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09La b\xEAte devint plus forte.",
    "\x09J'\xE9tais au bord du ciel.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the refusal to step back and drops the first gem. The fortress line with its cut inside a
// word is now the fourth event shown.
constexpr const char* kFr0P18[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09La jungle cachait des ruines.",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09La b\xEAte devint plus forte.",
    "\x09J'\xE9tais au bord du ciel.",
    "\x09Pas un pas en arri\xE8re.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the city below and drops the jungle ruins, leaving events 8 to 19.
constexpr const char* kFr0P19[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09J'ai vu Brudo. Il a frapp\xE9.",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09La b\xEAte devint plus forte.",
    "\x09J'\xE9tais au bord du ciel.",
    "\x09Pas un pas en arri\xE8re.",
    "\x09La ville attend en bas.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the last run and drops the meeting with Brudo. The new sentence starts with E and so is
// split; joined, the escape would be the byte 0x9E.
constexpr const char* kFr0P20[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Torvo",
    "\x09",
    "\x09La paix, sur la glace.",
    "\x09La forteresse a d\xE9"
    "coll\xE9.",
    "\x09Je l'ai suivie dans les nuages.",
    "\x09Une vision m'a montr\xE9 le pass\xE9.",
    "\x09Le feu br\xFBlait un vieux village.",
    "\x09J'ai d\xE9val\xE9 la montagne.",
    "\x09Les joyaux se mirent \xE0 briller.",
    "\x09La b\xEAte devint plus forte.",
    "\x09J'\xE9tais au bord du ciel.",
    "\x09Pas un pas en arri\xE8re.",
    "\x09La ville attend en bas.",
    "\x09"
    "Encore une course. En route.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 0, 21 entries with the same line counts as in English. Keeping the
// counts equal across languages means that a story scrolls through the same number of lines in
// each.
constexpr SummaryPage kFrPages0[] = {
    {1.0f, 6, kFr0P0},   {1.0f, 7, kFr0P1},   {1.0f, 8, kFr0P2},   {1.0f, 9, kFr0P3},   {1.0f, 10, kFr0P4},
    {1.0f, 11, kFr0P5},  {1.0f, 12, kFr0P6},  {1.0f, 13, kFr0P7},  {1.0f, 14, kFr0P8},  {1.0f, 15, kFr0P9},
    {1.0f, 16, kFr0P10}, {1.0f, 17, kFr0P11}, {1.0f, 17, kFr0P12}, {1.0f, 17, kFr0P13}, {1.0f, 17, kFr0P14},
    {1.0f, 17, kFr0P15}, {1.0f, 17, kFr0P16}, {1.0f, 17, kFr0P17}, {1.0f, 17, kFr0P18}, {1.0f, 17, kFr0P19},
    {1.0f, 17, kFr0P20},
};

// Page 0 of story 1 in French. The apostrophes are plain ASCII, so they need neither an escape nor
// a break.
constexpr const char* kFr1P0[] = {
    "\x09Mon histoire jusqu'ici",    "\x09Kipo", "\x09",
    "\x09J'ai construit mon avion.", "\x09",     "\x09...et l'histoire continue.",
};
// Adds the failed test flight at index 4. The page has seven elements, and no line of it needs a
// broken literal.
constexpr const char* kFr1P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the rescue by Torvo at index 5. Its one accent is followed by a space.
constexpr const char* kFr1P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the purple gem at index 6. As in English, the line after it refers back to the gem without
// naming it.
constexpr const char* kFr1P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the engine at index 7. One accent is followed by r and the other by a space, so the two
// escapes end where they should.
constexpr const char* kFr1P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the doctor's theft at index 8. The object of the sentence is again the purple gem from two
// lines higher.
constexpr const char* kFr1P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the pursuit of the robots at index 9 and brings the page to 12 elements.
constexpr const char* kFr1P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the white gem at index 10. The English line for this event is split for its leading A; the
// French one starts with U and is not.
constexpr const char* kFr1P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the near win over Torvo at index 11. Nine events are shown from the start of the story.
constexpr const char* kFr1P8[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds Brudo's mistake at index 12. The name opens the sentence in French too, so the break after
// the centring byte is needed here as well.
constexpr const char* kFr1P9[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09"
    "Brudo me prit pour un voleur.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the creature's feast at index 13, giving 16 elements. The split line above it counts once.
constexpr const char* kFr1P10[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09"
    "Brudo me prit pour un voleur.",
    "\x09La b\xEAte d'eau fit un festin.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the dream of being alone at index 14. The page is full, and its new line has three accents,
// none of them followed by a hex digit.
constexpr const char* kFr1P11[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09J'ai construit mon avion.",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09"
    "Brudo me prit pour un voleur.",
    "\x09La b\xEAte d'eau fit un festin.",
    "\x09J'ai r\xEAv\xE9 d'\xEAtre seul.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the frog and drops the building of the plane, which leaves the failed test flight as the
// first event.
constexpr const char* kFr1P12[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09Le vol d'essai a fini au sol.",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09"
    "Brudo me prit pour un voleur.",
    "\x09La b\xEAte d'eau fit un festin.",
    "\x09J'ai r\xEAv\xE9 d'\xEAtre seul.",
    "\x09Une grenouille m'a guid\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds flying alone and drops the test flight. It is the last page of the story, with events 2 to
// 13.
constexpr const char* kFr1P13[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Kipo",
    "\x09",
    "\x09Torvo m'a tir\xE9 de la mer.",
    "\x09J'ai trouv\xE9 un joyau violet.",
    "\x09Sa lumi\xE8re a lanc\xE9 mon moteur.",
    "\x09Le docteur me l'a pris.",
    "\x09J'ai suivi ses robots.",
    "\x09Un joyau blanc dans la neige.",
    "\x09J'ai failli battre Torvo.",
    "\x09"
    "Brudo me prit pour un voleur.",
    "\x09La b\xEAte d'eau fit un festin.",
    "\x09J'ai r\xEAv\xE9 d'\xEAtre seul.",
    "\x09Une grenouille m'a guid\xE9.",
    "\x09Je vole enfin tout seul.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 1, 14 entries, 6 to 17 lines and then 17 for the last two. The array
// names hold language, story and page, which makes an entry in the wrong place easy to see.
constexpr SummaryPage kFrPages1[] = {
    {1.0f, 6, kFr1P0},   {1.0f, 7, kFr1P1},   {1.0f, 8, kFr1P2},   {1.0f, 9, kFr1P3},   {1.0f, 10, kFr1P4},
    {1.0f, 11, kFr1P5},  {1.0f, 12, kFr1P6},  {1.0f, 13, kFr1P7},  {1.0f, 14, kFr1P8},  {1.0f, 15, kFr1P9},
    {1.0f, 16, kFr1P10}, {1.0f, 17, kFr1P11}, {1.0f, 17, kFr1P12}, {1.0f, 17, kFr1P13},
};

// Page 0 of story 2 in French. The name line is split before the B of Brudo, the same as in
// English, because the name does not change with the language.
constexpr const char* kFr2P0[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the broken stone at index 4. The line ends in an accented e and a plain e; the plain one is
// a hex digit, so it has to go into a literal of its own together with the full stop.
constexpr const char* kFr2P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the scattered pieces at index 5. Here the accent is followed by s, which is not a hex
// digit, so this past participle needs no break while the one above does.
constexpr const char* kFr2P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the search for the pieces at index 6. Two escapes stand close together, but a space follows
// each of them.
constexpr const char* kFr2P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the doctor's lie at index 7. The page has ten elements in fourteen lines of source, since
// two of its elements are split.
constexpr const char* kFr2P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the needless fight at index 8, for eleven elements in all.
constexpr const char* kFr2P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the pieces in the caves at index 9. The sentence starts with D and e, two hex digits, and
// is therefore split after the centring byte.
constexpr const char* kFr2P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the piece in the ice field at index 10. It refers back to the pieces of the line before by
// one, so the order of the two matters.
constexpr const char* kFr2P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the fortress over Brudo's land at index 11. There are 14 elements, with the newest event
// third from the end as always.
constexpr const char* kFr2P8[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09La forteresse survola ma terre.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds what Brudo learned of his people at index 12. The accent in it is followed by t.
constexpr const char* kFr2P9[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09La forteresse survola ma terre.",
    "\x09J'ai appris qui \xE9tait mon peuple.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the healing of the stone at index 13. The c with cedilla is followed by an a, a hex digit,
// so the literal is cut between the two; the cut is inside a word, and no space may be added
// there.
constexpr const char* kFr2P10[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09La forteresse survola ma terre.",
    "\x09J'ai appris qui \xE9tait mon peuple.",
    "\x09La pierre commen\xE7"
    "a \xE0 gu\xE9rir.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the few remaining pieces at index 14 and fills the page. Four of its lines are split, yet
// it counts 17 elements.
constexpr const char* kFr2P11[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Je garde la grande pierre.",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09La forteresse survola ma terre.",
    "\x09J'ai appris qui \xE9tait mon peuple.",
    "\x09La pierre commen\xE7"
    "a \xE0 gu\xE9rir.",
    "\x09Il reste peu de morceaux.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the promise to hold out and drops the guarding of the stone. The new line is split before
// its capital C, and the broken stone opens the events.
constexpr const char* kFr2P12[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Une nuit, elle s'est bris\xE9"
    "e.",
    "\x09Les morceaux sont tomb\xE9s partout.",
    "\x09J'ai commenc\xE9 \xE0 les chercher.",
    "\x09Le docteur m'a menti.",
    "\x09J'ai combattu Torvo pour rien.",
    "\x09"
    "Des morceaux dans les grottes.",
    "\x09Le champ de glace en cachait un.",
    "\x09La forteresse survola ma terre.",
    "\x09J'ai appris qui \xE9tait mon peuple.",
    "\x09La pierre commen\xE7"
    "a \xE0 gu\xE9rir.",
    "\x09Il reste peu de morceaux.",
    "\x09"
    "Cette fois, je tiendrai.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 2, 13 entries. As in the other languages, page 12 is the only one
// whose count does not exceed that of the page before it.
constexpr SummaryPage kFrPages2[] = {
    {1.0f, 6, kFr2P0},   {1.0f, 7, kFr2P1},   {1.0f, 8, kFr2P2},   {1.0f, 9, kFr2P3},  {1.0f, 10, kFr2P4},
    {1.0f, 11, kFr2P5},  {1.0f, 12, kFr2P6},  {1.0f, 13, kFr2P7},  {1.0f, 14, kFr2P8}, {1.0f, 15, kFr2P9},
    {1.0f, 16, kFr2P10}, {1.0f, 17, kFr2P11}, {1.0f, 17, kFr2P12},
};

// Page 0 of story 3 in French. The accents in the event are followed by v and by a space, so no
// literal is cut.
constexpr const char* kFr3P0[] = {
    "\x09Mon histoire jusqu'ici",    "\x09Lirra", "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.", "\x09",      "\x09...et l'histoire continue.",
};
// Adds finding Torvo in the city at index 4, with seven elements in the page.
constexpr const char* kFr3P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds his running off at index 5. The two short sentences form one line, each ending in a full
// stop; in the second the accent is followed by r.
constexpr const char* kFr3P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the bird at index 6. The English line is split for its A, while the French one starts with
// U and stays whole.
constexpr const char* kFr3P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09Un oiseau m'a demand\xE9 de l'aide.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the robot at index 7. The word before the full stop ends in s, so its accent is not
// followed by a hex digit.
constexpr const char* kFr3P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09Un oiseau m'a demand\xE9 de l'aide.",
    "\x09Un robot nous a emport\xE9s.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the release by Q408 at index 8. The page keeps all events since the dream, six in number.
constexpr const char* kFr3P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09Un oiseau m'a demand\xE9 de l'aide.",
    "\x09Un robot nous a emport\xE9s.",
    "\x09Q408 nous a lib\xE9r\xE9s.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the fortress at index 9, bringing the page to 12 elements.
constexpr const char* kFr3P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09Un oiseau m'a demand\xE9 de l'aide.",
    "\x09Un robot nous a emport\xE9s.",
    "\x09Q408 nous a lib\xE9r\xE9s.",
    "\x09J'ai affront\xE9 la forteresse.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the bird's return to its family at index 10. This is the last page of the story, complete
// with its eight events.
constexpr const char* kFr3P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Lirra",
    "\x09",
    "\x09J'ai r\xEAv\xE9 de Torvo.",
    "\x09Je l'ai trouv\xE9 en ville.",
    "\x09Il a fil\xE9. Bien s\xFBr.",
    "\x09Un oiseau m'a demand\xE9 de l'aide.",
    "\x09Un robot nous a emport\xE9s.",
    "\x09Q408 nous a lib\xE9r\xE9s.",
    "\x09J'ai affront\xE9 la forteresse.",
    "\x09L'oiseau a retrouv\xE9 les siens.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 3, eight entries with 6 to 13 lines. No array of this story in French
// has a split line, so its source lines and elements agree on the pages that have one element a
// line.
constexpr SummaryPage kFrPages3[] = {
    {1.0f, 6, kFr3P0},  {1.0f, 7, kFr3P1},  {1.0f, 8, kFr3P2},  {1.0f, 9, kFr3P3},
    {1.0f, 10, kFr3P4}, {1.0f, 11, kFr3P5}, {1.0f, 12, kFr3P6}, {1.0f, 13, kFr3P7},
};

// Page 0 of story 4 in French. Dunmo is split off from the centring byte as in English; the
// friend's name Frog is translated, as it is also a common noun.
constexpr const char* kFr4P0[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the swallowed thing at index 4. He stands for the frog of the event before.
constexpr const char* kFr4P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the fishing at index 5. The accented e is followed by c, so the literal is cut inside the
// word; the h after it is not a hex digit, but the c alone is enough to need the cut.
constexpr const char* kFr4P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the escape at index 6. It is cut in the same way as the line before it, after an accent
// that is followed by c.
constexpr const char* kFr4P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09Il m'a encore \xE9"
    "chapp\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the walk into the snow at index 7. Three of the ten elements are split: the name and the
// two events above the new one.
constexpr const char* kFr4P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09Il m'a encore \xE9"
    "chapp\xE9.",
    "\x09Je l'ai suivi dans la neige.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the pond at index 8. Its accent is followed by t, so it stays whole although the word
// starts with an accent like the one two lines higher.
constexpr const char* kFr4P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09Il m'a encore \xE9"
    "chapp\xE9.",
    "\x09Je l'ai suivi dans la neige.",
    "\x09La forteresse avait un \xE9tang.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the return of the gem at index 9. The frog's French name starts with G, which lies just
// past F, so this line needs no break where the English one does.
constexpr const char* kFr4P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09Il m'a encore \xE9"
    "chapp\xE9.",
    "\x09Je l'ai suivi dans la neige.",
    "\x09La forteresse avait un \xE9tang.",
    "\x09Grenouille a crach\xE9 le joyau.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the way home at index 10 and ends the story with 13 elements.
constexpr const char* kFr4P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mon ami Grenouille est parti.",
    "\x09Il a aval\xE9 un truc brillant.",
    "\x09Je l'ai p\xEA"
    "ch\xE9 dans le lac.",
    "\x09Il m'a encore \xE9"
    "chapp\xE9.",
    "\x09Je l'ai suivi dans la neige.",
    "\x09La forteresse avait un \xE9tang.",
    "\x09Grenouille a crach\xE9 le joyau.",
    "\x09Nous sommes rentr\xE9s ensemble.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 4, eight entries. Split literals make the arrays look longer than they
// are; the counts from 6 to 13 are those of the elements.
constexpr SummaryPage kFrPages4[] = {
    {1.0f, 6, kFr4P0},  {1.0f, 7, kFr4P1},  {1.0f, 8, kFr4P2},  {1.0f, 9, kFr4P3},
    {1.0f, 10, kFr4P4}, {1.0f, 11, kFr4P5}, {1.0f, 12, kFr4P6}, {1.0f, 13, kFr4P7},
};

// Page 0 of story 5 in French, six elements in two source lines. The accent in the event is
// followed by i, which ends the escape.
constexpr const char* kFr5P0[] = {
    "\x09Mon histoire jusqu'ici",          "\x09Q408", "\x09",
    "\x09On m'a construit pour ob\xE9ir.", "\x09",     "\x09...et l'histoire continue.",
};
// Adds the first order at index 4. The colon and the space after it are part of the text line.
constexpr const char* kFr5P1[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the girl at index 5. The accent in the line is followed by a space.
constexpr const char* kFr5P2[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds letting them go at index 6. As in English, them is the bird and the girl of the lines
// above.
constexpr const char* kFr5P3[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the doctor's scorn at index 7, which makes ten elements.
constexpr const char* kFr5P4[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds leaving the fortress at index 8. Six events are shown, one for each point from 0 to 5.
constexpr const char* kFr5P5[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the hunting brothers at index 9. The brothers freed in the next events are only counted and
// not named, so they rely on this line.
constexpr const char* kFr5P6[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the first freed brother at index 10. The page has 13 elements and no split line.
constexpr const char* kFr5P7[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the second and third brothers at index 11. It continues the sentence of the line before and
// has no verb of its own.
constexpr const char* kFr5P8[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09Puis le deuxi\xE8me, le troisi\xE8me.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the birds inside the brothers at index 12. The sentence starts with C, so the centring byte
// stands alone; the h that follows the C would have ended the escape only after the C was lost.
constexpr const char* kFr5P9[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09Puis le deuxi\xE8me, le troisi\xE8me.",
    "\x09"
    "Chacun gardait un petit oiseau.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the birds flying away at index 13, for 16 elements in all.
constexpr const char* kFr5P10[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09Puis le deuxi\xE8me, le troisi\xE8me.",
    "\x09"
    "Chacun gardait un petit oiseau.",
    "\x09Les oiseaux se sont envol\xE9s.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the one brother left at index 14. The page is full and still opens with the line about
// obeying.
constexpr const char* kFr5P11[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09On m'a construit pour ob\xE9ir.",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09Puis le deuxi\xE8me, le troisi\xE8me.",
    "\x09"
    "Chacun gardait un petit oiseau.",
    "\x09Les oiseaux se sont envol\xE9s.",
    "\x09Il ne reste qu'un fr\xE8re.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the promise to free him too and drops the line about obeying, so the story ends with events
// 1 to 12.
constexpr const char* kFr5P12[] = {
    "\x09Mon histoire jusqu'ici",
    "\x09Q408",
    "\x09",
    "\x09Premier ordre: un oiseau.",
    "\x09Une fille m'a barr\xE9 la route.",
    "\x09Je les ai laiss\xE9s partir.",
    "\x09Le docteur m'a dit inutile.",
    "\x09J'ai quitt\xE9 la forteresse.",
    "\x09Mes fr\xE8res me traquaient.",
    "\x09J'ai lib\xE9r\xE9 le premier.",
    "\x09Puis le deuxi\xE8me, le troisi\xE8me.",
    "\x09"
    "Chacun gardait un petit oiseau.",
    "\x09Les oiseaux se sont envol\xE9s.",
    "\x09Il ne reste qu'un fr\xE8re.",
    "\x09Je le lib\xE9rerai aussi.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 5, 13 entries. Page 12 is the last one because the story has 13
// progress points; a further point would need a page here and in each of the other languages.
constexpr SummaryPage kFrPages5[] = {
    {1.0f, 6, kFr5P0},   {1.0f, 7, kFr5P1},   {1.0f, 8, kFr5P2},   {1.0f, 9, kFr5P3},  {1.0f, 10, kFr5P4},
    {1.0f, 11, kFr5P5},  {1.0f, 12, kFr5P6},  {1.0f, 13, kFr5P7},  {1.0f, 14, kFr5P8}, {1.0f, 15, kFr5P9},
    {1.0f, 16, kFr5P10}, {1.0f, 17, kFr5P11}, {1.0f, 17, kFr5P12},
};

// Page 0 of story 6 in French. The heading is the impersonal one, and the title has an accent that
// is followed by r, so neither line is split.
constexpr const char* kFr6P0[] = {
    "\x09L'histoire jusqu'ici",
    "\x09La derni\xE8re histoire",
    "\x09",
    "\x09La vieille ville a sombr\xE9.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the waking creature at index 4. The last word ends in an accented e and a plain e, so its
// final letter is moved to a second literal; the accent at the start of the word is followed by v
// and needs nothing.
constexpr const char* kFr6P1[] = {
    "\x09L'histoire jusqu'ici",
    "\x09La derni\xE8re histoire",
    "\x09",
    "\x09La vieille ville a sombr\xE9.",
    "\x09La b\xEAte s'est \xE9veill\xE9"
    "e.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds everyone together at index 5. The page has eight elements, with the split line above
// counted once.
constexpr const char* kFr6P2[] = {
    "\x09L'histoire jusqu'ici",
    "\x09La derni\xE8re histoire",
    "\x09",
    "\x09La vieille ville a sombr\xE9.",
    "\x09La b\xEAte s'est \xE9veill\xE9"
    "e.",
    "\x09Nous \xE9tions tous ensemble.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// Adds the gift of the gems at index 6, the last event of the story.
constexpr const char* kFr6P3[] = {
    "\x09L'histoire jusqu'ici",
    "\x09La derni\xE8re histoire",
    "\x09",
    "\x09La vieille ville a sombr\xE9.",
    "\x09La b\xEAte s'est \xE9veill\xE9"
    "e.",
    "\x09Nous \xE9tions tous ensemble.",
    "\x09Les joyaux m'ont donn\xE9 leur feu.",
    "\x09",
    "\x09...et l'histoire continue.",
};
// French page list of story 6, four entries with 6 to 9 lines, the same as in the other languages.
constexpr SummaryPage kFrPages6[] = {
    {1.0f, 6, kFr6P0},
    {1.0f, 7, kFr6P1},
    {1.0f, 8, kFr6P2},
    {1.0f, 9, kFr6P3},
};

// Spanish page 0 of story 0. The first event starts with C, so it is split after the centring
// byte; the accent at the end of its first word is followed by a space.
constexpr const char* kEs0P0[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the water creature at index 4. The u with two dots is followed by e, so the end of the word
// goes into a new literal together with the full stop.
constexpr const char* kEs0P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the police at index 5. The accented i is followed by a, a hex digit, and so the word is cut
// one letter before its end.
constexpr const char* kEs0P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the spin at index 6. The sentence starts with A and is split there. All four events so far
// are split, each for its own letters, and the page still counts nine elements.
constexpr const char* kEs0P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the strange doctor at index 7. It is the first event of this story in Spanish that fits in
// one literal, as its n with tilde is followed by o.
constexpr const char* kEs0P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the flight with Kipo at index 8. Its accent is followed by a space, so no break is needed.
constexpr const char* kEs0P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the first gem at index 9. The line is plain ASCII apart from the centring byte.
constexpr const char* kEs0P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the jungle ruins at index 10. The 13 elements take 17 lines of source, because each of the
// first four events is split once.
constexpr const char* kEs0P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds Brudo at index 11. The name comes after a word and a space, so its B is not next to an
// escape.
constexpr const char* kEs0P8[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the peace on the ice at index 12, for 15 elements and ten events.
constexpr const char* kEs0P9[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the fortress taking off at index 13. The word ends in an accent followed by a full stop,
// while the French line for the same event has to be cut.
constexpr const char* kEs0P10[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the chase through the clouds at index 14. The page is full; from the next page on the split
// lines at the top leave one after the other.
constexpr const char* kEs0P11[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Corr\xED hacia la ciudad al alba.",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the vision and drops the run into the city, the first of the split lines. The water
// creature now stands at index 3.
constexpr const char* kEs0P12[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09Un ser de agua sali\xF3 del desag\xFC"
    "e.",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the burning village and drops the water creature. The new line starts with E and is split,
// as joining it would give the byte 0x9E.
constexpr const char* kEs0P13[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09La polic\xED"
    "a no pudo pararlo.",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the race down the mountain and drops the police. The new line is split twice: before its B,
// and inside a word where the n with tilde is followed by a. The two a in a row around the space
// belong to two words.
constexpr const char* kEs0P14[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09"
    "As\xED que lo hice yo, girando.",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the glowing gems and drops the spin. The line above it is three literals but one element.
constexpr const char* kEs0P15[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09Un doctor extra\xF1o miraba.",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the stronger creature and drops the strange doctor. The accent in the new line is followed
// by s, so it stays whole.
constexpr const char* kEs0P16[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09Kipo me llev\xF3 sobre el mar.",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09La bestia se hizo m\xE1s fuerte.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the edge of the sky and drops the flight with Kipo. The new line starts with E and is split
// after the centring byte.
constexpr const char* kEs0P17[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09La primera gema en una cueva.",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09La bestia se hizo m\xE1s fuerte.",
    "\x09"
    "Estaba al borde del cielo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the refusal to step back and drops the first gem. Events 7 to 18 are shown in 17 elements,
// three of which are split.
constexpr const char* kEs0P18[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09La selva ocultaba ruinas.",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09La bestia se hizo m\xE1s fuerte.",
    "\x09"
    "Estaba al borde del cielo.",
    "\x09Ni un paso atr\xE1s, ahora no.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the city below and drops the jungle ruins. Brudo's line is the first event now, so his name
// is met without any line before it.
constexpr const char* kEs0P19[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09Vi a Brudo. Golpe\xF3 primero.",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09La bestia se hizo m\xE1s fuerte.",
    "\x09"
    "Estaba al borde del cielo.",
    "\x09Ni un paso atr\xE1s, ahora no.",
    "\x09La ciudad espera abajo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the last run and drops the meeting with Brudo. It is the final page of the story, with
// events 9 to 20 as in every language.
constexpr const char* kEs0P20[] = {
    "\x09Mi historia hasta ahora",
    "\x09Torvo",
    "\x09",
    "\x09Hicimos las paces en el hielo.",
    "\x09La fortaleza despeg\xF3.",
    "\x09La segu\xED entre las nubes.",
    "\x09Una visi\xF3n me mostr\xF3 el pasado.",
    "\x09"
    "El fuego quem\xF3 una aldea.",
    "\x09"
    "Baj\xE9 la monta\xF1"
    "a a toda prisa.",
    "\x09Las gemas empezaron a brillar.",
    "\x09La bestia se hizo m\xE1s fuerte.",
    "\x09"
    "Estaba al borde del cielo.",
    "\x09Ni un paso atr\xE1s, ahora no.",
    "\x09La ciudad espera abajo.",
    "\x09Una carrera m\xE1s. Vamos.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 0, 21 entries. The counts match the other languages, although the
// source of the arrays is longer here through the many split lines.
constexpr SummaryPage kEsPages0[] = {
    {1.0f, 6, kEs0P0},   {1.0f, 7, kEs0P1},   {1.0f, 8, kEs0P2},   {1.0f, 9, kEs0P3},   {1.0f, 10, kEs0P4},
    {1.0f, 11, kEs0P5},  {1.0f, 12, kEs0P6},  {1.0f, 13, kEs0P7},  {1.0f, 14, kEs0P8},  {1.0f, 15, kEs0P9},
    {1.0f, 16, kEs0P10}, {1.0f, 17, kEs0P11}, {1.0f, 17, kEs0P12}, {1.0f, 17, kEs0P13}, {1.0f, 17, kEs0P14},
    {1.0f, 17, kEs0P15}, {1.0f, 17, kEs0P16}, {1.0f, 17, kEs0P17}, {1.0f, 17, kEs0P18}, {1.0f, 17, kEs0P19},
    {1.0f, 17, kEs0P20},
};

// Page 0 of story 1 in Spanish. The event starts with C and is split after the centring byte; the
// letters with accents in it are followed by a space and by n.
constexpr const char* kEs1P0[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the failed test flight at index 4, split because of its leading E. Both events so far take
// two source lines each.
constexpr const char* kEs1P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the rescue by Torvo at index 5. The page has eight elements.
constexpr const char* kEs1P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the purple gem at index 6. The sentence starts with E, so the centring byte is in a literal
// of its own.
constexpr const char* kEs1P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the engine at index 7. Its light means that of the gem in the line before.
constexpr const char* kEs1P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the doctor's theft at index 8. Four of the six events are split, all for a capital C or E
// after the centring byte.
constexpr const char* kEs1P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the pursuit of the robots at index 9, which gives 12 elements.
constexpr const char* kEs1P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the white gem at index 10. It starts with U, as in French, and needs no break.
constexpr const char* kEs1P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the near win over Torvo at index 11. The sentence starts with C and a, two hex digits that
// would make the escape too large for a char if they were joined to it.
constexpr const char* kEs1P8[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds Brudo's suspicion at index 12. Two lines in a row are split at the start, and the comma
// after each full sentence is what keeps them apart.
constexpr const char* kEs1P9[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09"
    "Brudo crey\xF3 que yo robaba.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the creature's feast at index 13. With 16 elements there is room for one more event.
constexpr const char* kEs1P10[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09"
    "Brudo crey\xF3 que yo robaba.",
    "\x09La bestia de agua se dio un fest\xEDn.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the dream of being alone at index 14. Its two accented letters stand side by side as two
// escapes; the backslash of the second ends the first, so they need no break.
constexpr const char* kEs1P11[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Constru\xED mi propio avi\xF3n.",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09"
    "Brudo crey\xF3 que yo robaba.",
    "\x09La bestia de agua se dio un fest\xEDn.",
    "\x09So\xF1\xE9 que estaba solo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the frog and drops the building of the plane. The test flight, split before its E, opens
// the events.
constexpr const char* kEs1P12[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09"
    "El vuelo de prueba acab\xF3 mal.",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09"
    "Brudo crey\xF3 que yo robaba.",
    "\x09La bestia de agua se dio un fest\xEDn.",
    "\x09So\xF1\xE9 que estaba solo.",
    "\x09Una rana me llev\xF3 al pasado.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds flying alone and drops the test flight. The new line starts with A and is split; the page
// is the last of the story.
constexpr const char* kEs1P13[] = {
    "\x09Mi historia hasta ahora",
    "\x09Kipo",
    "\x09",
    "\x09Torvo me sac\xF3 del mar.",
    "\x09"
    "Encontr\xE9 una gema morada.",
    "\x09Su luz movi\xF3 mi motor.",
    "\x09"
    "El doctor me la quit\xF3.",
    "\x09Persegu\xED a sus robots.",
    "\x09Una gema blanca en la nieve.",
    "\x09"
    "Casi le gano a Torvo.",
    "\x09"
    "Brudo crey\xF3 que yo robaba.",
    "\x09La bestia de agua se dio un fest\xEDn.",
    "\x09So\xF1\xE9 que estaba solo.",
    "\x09Una rana me llev\xF3 al pasado.",
    "\x09"
    "Ahora vuelo por mi cuenta.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 1, 14 entries with 17 lines from page 11 on. The count of 14 is given
// once more in kPageTable.
constexpr SummaryPage kEsPages1[] = {
    {1.0f, 6, kEs1P0},   {1.0f, 7, kEs1P1},   {1.0f, 8, kEs1P2},   {1.0f, 9, kEs1P3},   {1.0f, 10, kEs1P4},
    {1.0f, 11, kEs1P5},  {1.0f, 12, kEs1P6},  {1.0f, 13, kEs1P7},  {1.0f, 14, kEs1P8},  {1.0f, 15, kEs1P9},
    {1.0f, 16, kEs1P10}, {1.0f, 17, kEs1P11}, {1.0f, 17, kEs1P12}, {1.0f, 17, kEs1P13},
};

// Page 0 of story 2 in Spanish, with the name Brudo split off from the centring byte. The event
// starts with G, the first letter that is not a hex digit, and stays whole.
constexpr const char* kEs2P0[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the broken stone at index 4. The stone is only a pronoun in this line, as it is named in
// the line before.
constexpr const char* kEs2P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the scattered pieces at index 5, for eight elements in all.
constexpr const char* kEs2P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the gathering of the pieces at index 6. The new sentence starts with E and is split, which
// the French and English ones are not.
constexpr const char* kEs2P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the doctor's lie at index 7. Two split events follow one another, each ended by its own
// comma.
constexpr const char* kEs2P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the needless fight at index 8. Its accent is followed by a space.
constexpr const char* kEs2P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the pieces in the caves at index 9, which brings the page to 12 elements.
constexpr const char* kEs2P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the piece in the ice field at index 10. It is split before its E and speaks of another one,
// counting on from the caves.
constexpr const char* kEs2P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the fortress over Brudo's home at index 11. The page has 14 elements, four of them split.
constexpr const char* kEs2P8[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09La fortaleza cruz\xF3 mi hogar.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds what Brudo learned of his people at index 12. The accent in the line is followed by n.
constexpr const char* kEs2P9[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09La fortaleza cruz\xF3 mi hogar.",
    "\x09Supe qui\xE9n era mi pueblo.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the healing of the stone at index 13. The line is whole here, while the French one is cut
// inside a word.
constexpr const char* kEs2P10[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09La fortaleza cruz\xF3 mi hogar.",
    "\x09Supe qui\xE9n era mi pueblo.",
    "\x09La piedra empez\xF3 a sanar.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the few remaining pieces at index 14 and fills the page with events 0 to 11.
constexpr const char* kEs2P11[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Guardo la gran piedra.",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09La fortaleza cruz\xF3 mi hogar.",
    "\x09Supe qui\xE9n era mi pueblo.",
    "\x09La piedra empez\xF3 a sanar.",
    "\x09Quedan pocos trozos.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the promise not to fail and drops the guarding of the stone. The new line starts with E and
// is split; its last accent is followed by a full stop.
constexpr const char* kEs2P12[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Una noche alguien la rompi\xF3.",
    "\x09Los trozos cayeron por doquier.",
    "\x09"
    "Empec\xE9 a reunirlos.",
    "\x09"
    "El doctor me minti\xF3.",
    "\x09Luch\xE9 con Torvo por nada.",
    "\x09Hall\xE9 trozos en las cuevas.",
    "\x09"
    "El campo helado guardaba otro.",
    "\x09La fortaleza cruz\xF3 mi hogar.",
    "\x09Supe qui\xE9n era mi pueblo.",
    "\x09La piedra empez\xF3 a sanar.",
    "\x09Quedan pocos trozos.",
    "\x09"
    "Esta vez no fallar\xE9.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 2, 13 entries with the same counts as in the other languages.
constexpr SummaryPage kEsPages2[] = {
    {1.0f, 6, kEs2P0},   {1.0f, 7, kEs2P1},   {1.0f, 8, kEs2P2},   {1.0f, 9, kEs2P3},  {1.0f, 10, kEs2P4},
    {1.0f, 11, kEs2P5},  {1.0f, 12, kEs2P6},  {1.0f, 13, kEs2P7},  {1.0f, 14, kEs2P8}, {1.0f, 15, kEs2P9},
    {1.0f, 16, kEs2P10}, {1.0f, 17, kEs2P11}, {1.0f, 17, kEs2P12},
};

// Page 0 of story 3 in Spanish. The event has two escapes in a row, where each backslash ends the
// escape before it.
constexpr const char* kEs3P0[] = {
    "\x09Mi historia hasta ahora", "\x09Lirra", "\x09",
    "\x09So\xF1\xE9 con Torvo.",   "\x09",      "\x09...y la historia sigue.",
};
// Adds finding Torvo in the city at index 4. He is a pronoun here and is named in the line above.
constexpr const char* kEs3P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds his running off at index 5. The accent is followed by a full stop, and the second sentence
// is a single word in the same element.
constexpr const char* kEs3P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the small bird at index 6. Four events and five frame lines make nine elements.
constexpr const char* kEs3P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09Un pajarito pidi\xF3 ayuda.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the robot at index 7. None of the lines so far starts with a hex digit, so the page has one
// literal for each element.
constexpr const char* kEs3P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09Un pajarito pidi\xF3 ayuda.",
    "\x09Un robot nos llev\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the release by Q408 at index 8, for eleven elements.
constexpr const char* kEs3P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09Un pajarito pidi\xF3 ayuda.",
    "\x09Un robot nos llev\xF3.",
    "\x09Q408 nos dej\xF3 ir.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the fortress at index 9. It is the first split line of this story in Spanish, as the
// sentence starts with E.
constexpr const char* kEs3P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09Un pajarito pidi\xF3 ayuda.",
    "\x09Un robot nos llev\xF3.",
    "\x09Q408 nos dej\xF3 ir.",
    "\x09"
    "Enfrent\xE9 la fortaleza sola.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the bird's family at index 10. It starts with E as well, so the last two events are both
// split; the page has 13 elements.
constexpr const char* kEs3P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09Lirra",
    "\x09",
    "\x09So\xF1\xE9 con Torvo.",
    "\x09Lo encontr\xE9 en la ciudad.",
    "\x09Se escap\xF3. Claro.",
    "\x09Un pajarito pidi\xF3 ayuda.",
    "\x09Un robot nos llev\xF3.",
    "\x09Q408 nos dej\xF3 ir.",
    "\x09"
    "Enfrent\xE9 la fortaleza sola.",
    "\x09"
    "El p\xE1jaro hall\xF3 a su familia.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 3, eight entries with 6 to 13 lines, each count being the page number
// plus 6.
constexpr SummaryPage kEsPages3[] = {
    {1.0f, 6, kEs3P0},  {1.0f, 7, kEs3P1},  {1.0f, 8, kEs3P2},  {1.0f, 9, kEs3P3},
    {1.0f, 10, kEs3P4}, {1.0f, 11, kEs3P5}, {1.0f, 12, kEs3P6}, {1.0f, 13, kEs3P7},
};

// Page 0 of story 4 in Spanish. The name Dunmo is split off, and Frog is given by its Spanish name
// as in French.
constexpr const char* kEs4P0[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the swallowed thing at index 4. The accent in it is followed by a space.
constexpr const char* kEs4P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the fishing at index 5. The accent is followed by a space, so the word is not cut as it is
// in French.
constexpr const char* kEs4P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the escape at index 6. Here too the Spanish line stays whole while the French one has to be
// cut after its accent.
constexpr const char* kEs4P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09Se escap\xF3 otra vez.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the walk into the snow at index 7. The name is the only split line among the ten elements.
constexpr const char* kEs4P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09Se escap\xF3 otra vez.",
    "\x09Lo segu\xED por la nieve.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the pond at index 8. The accented i is followed by a, so the word is cut before its last
// letter, and the second literal starts with that letter and the rest of the sentence.
constexpr const char* kEs4P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09Se escap\xF3 otra vez.",
    "\x09Lo segu\xED por la nieve.",
    "\x09La fortaleza ten\xED"
    "a un estanque.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the return of the jewel at index 9. Frog's Spanish name starts with R, so the line needs no
// break.
constexpr const char* kEs4P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09Se escap\xF3 otra vez.",
    "\x09Lo segu\xED por la nieve.",
    "\x09La fortaleza ten\xED"
    "a un estanque.",
    "\x09Rana escupi\xF3 la joya.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the way home at index 10 and completes the story with its eight events.
constexpr const char* kEs4P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mi amiga Rana se fue.",
    "\x09Se trag\xF3 algo brillante.",
    "\x09Lo pesqu\xE9 en el lago.",
    "\x09Se escap\xF3 otra vez.",
    "\x09Lo segu\xED por la nieve.",
    "\x09La fortaleza ten\xED"
    "a un estanque.",
    "\x09Rana escupi\xF3 la joya.",
    "\x09Volvimos juntos a casa.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 4, eight entries with 6 to 13 lines. The pages hold pointers to the
// arrays above, so the arrays have to be defined before the list.
constexpr SummaryPage kEsPages4[] = {
    {1.0f, 6, kEs4P0},  {1.0f, 7, kEs4P1},  {1.0f, 8, kEs4P2},  {1.0f, 9, kEs4P3},
    {1.0f, 10, kEs4P4}, {1.0f, 11, kEs4P5}, {1.0f, 12, kEs4P6}, {1.0f, 13, kEs4P7},
};

// Page 0 of story 5 in Spanish, with six elements laid out over two source lines. Q408 is kept as
// the name in all languages written in Latin letters.
constexpr const char* kEs5P0[] = {
    "\x09Mi historia hasta ahora",    "\x09Q408", "\x09",
    "\x09Me hicieron para obedecer.", "\x09",     "\x09...y la historia sigue.",
};
// Adds the first order at index 4. The accent is followed by j, which is not a hex digit.
constexpr const char* kEs5P1[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the girl at index 5, for eight elements in all.
constexpr const char* kEs5P2[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds letting them go at index 6. Both of them are the bird and the girl from the two lines
// before.
constexpr const char* kEs5P3[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the doctor's scorn at index 7. The line is split before its E; the accented letters further
// on are followed by a space and by t.
constexpr const char* kEs5P4[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds leaving the fortress at index 8. The sentence starts with D and e, which joined to the
// centring byte would make a value that a char cannot hold, so the break comes first.
constexpr const char* kEs5P5[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the hunting brothers at index 9, with 12 elements in the page.
constexpr const char* kEs5P6[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the first freed brother at index 10. The two split lines above it count as one element
// each.
constexpr const char* kEs5P7[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the second and third brothers at index 11. The sentence leans on the line before it for its
// verb.
constexpr const char* kEs5P8[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09Luego el segundo y el tercero.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the birds inside the brothers at index 12. The line is in four literals: the centring byte
// alone, the words up to the accented i, and the rest from the a on, with the first break for the
// C and the second for the a.
constexpr const char* kEs5P9[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09Luego el segundo y el tercero.",
    "\x09"
    "Cada uno ten\xED"
    "a un pajarito.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the birds flying free at index 13. The page has 16 elements and takes more lines of source
// than that, through its split events.
constexpr const char* kEs5P10[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09Luego el segundo y el tercero.",
    "\x09"
    "Cada uno ten\xED"
    "a un pajarito.",
    "\x09Los p\xE1jaros volaron libres.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the one brother left at index 14. Twelve events are shown, the most that a page holds.
constexpr const char* kEs5P11[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Me hicieron para obedecer.",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09Luego el segundo y el tercero.",
    "\x09"
    "Cada uno ten\xED"
    "a un pajarito.",
    "\x09Los p\xE1jaros volaron libres.",
    "\x09Solo queda un hermano.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the promise to free him too and drops the line about obeying. The new line has two accents,
// followed by n and by a full stop.
constexpr const char* kEs5P12[] = {
    "\x09Mi historia hasta ahora",
    "\x09Q408",
    "\x09",
    "\x09Primera orden: un p\xE1jaro.",
    "\x09Una chica se cruz\xF3.",
    "\x09Los dej\xE9 ir a los dos.",
    "\x09"
    "El doctor me llam\xF3 in\xFAtil.",
    "\x09"
    "Dej\xE9 la fortaleza.",
    "\x09Mis hermanos me cazaban.",
    "\x09Liber\xE9 al primero.",
    "\x09Luego el segundo y el tercero.",
    "\x09"
    "Cada uno ten\xED"
    "a un pajarito.",
    "\x09Los p\xE1jaros volaron libres.",
    "\x09Solo queda un hermano.",
    "\x09Tambi\xE9n lo liberar\xE9.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 5, 13 entries, with 17 lines for pages 11 and 12.
constexpr SummaryPage kEsPages5[] = {
    {1.0f, 6, kEs5P0},   {1.0f, 7, kEs5P1},   {1.0f, 8, kEs5P2},   {1.0f, 9, kEs5P3},  {1.0f, 10, kEs5P4},
    {1.0f, 11, kEs5P5},  {1.0f, 12, kEs5P6},  {1.0f, 13, kEs5P7},  {1.0f, 14, kEs5P8}, {1.0f, 15, kEs5P9},
    {1.0f, 16, kEs5P10}, {1.0f, 17, kEs5P11}, {1.0f, 17, kEs5P12},
};

// Page 0 of story 6 in Spanish. The title has a capital letter with an accent, one escape like the
// small ones, followed by l.
constexpr const char* kEs6P0[] = {
    "\x09La historia hasta ahora",
    "\x09La \xFAltima historia",
    "\x09",
    "\x09La vieja ciudad se hundi\xF3.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the waking creature at index 4. The elements are laid out three to a source line here, so
// they are best counted by commas: there are seven.
constexpr const char* kEs6P1[] = {
    "\x09La historia hasta ahora",       "\x09La \xFAltima historia",           "\x09",
    "\x09La vieja ciudad se hundi\xF3.", "\x09La bestia despert\xF3 del todo.", "\x09",
    "\x09...y la historia sigue.",
};
// Adds everyone together at index 5. The accented a is followed by b, a hex digit, so the word is
// cut after the accent; there is no space at the break, as both halves are one word.
constexpr const char* kEs6P2[] = {
    "\x09La historia hasta ahora",
    "\x09La \xFAltima historia",
    "\x09",
    "\x09La vieja ciudad se hundi\xF3.",
    "\x09La bestia despert\xF3 del todo.",
    "\x09Todos est\xE1"
    "bamos juntos.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Adds the light of the gems at index 6, the last event, for nine elements.
constexpr const char* kEs6P3[] = {
    "\x09La historia hasta ahora",
    "\x09La \xFAltima historia",
    "\x09",
    "\x09La vieja ciudad se hundi\xF3.",
    "\x09La bestia despert\xF3 del todo.",
    "\x09Todos est\xE1"
    "bamos juntos.",
    "\x09Las gemas me dieron su luz.",
    "\x09",
    "\x09...y la historia sigue.",
};
// Spanish page list of story 6, four entries with 6 to 9 lines.
constexpr SummaryPage kEsPages6[] = {
    {1.0f, 6, kEs6P0},
    {1.0f, 7, kEs6P1},
    {1.0f, 8, kEs6P2},
    {1.0f, 9, kEs6P3},
};

// German page 0 of story 0. Its closing line is longer than in the other languages, but it is
// still one element, so the page counts six.
constexpr const char* kDe0P0[] = {
    "\x09Meine Geschichte bisher",       "\x09Torvo", "\x09",
    "\x09Ich lief im Morgengrauen los.", "\x09",      "\x09...und die Geschichte geht weiter.",
};
// Adds the water creature at index 4. The sentence starts with E and is split; German opens many
// sentences with words in A to F, so most event lines of these pages are split.
constexpr const char* kDe0P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the powerless police at index 5. It starts with D and i: the D alone would be taken into
// the escape and give the byte 0x9D.
constexpr const char* kDe0P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the spin at index 6, split before its A. Three split events in a row still make three
// elements.
constexpr const char* kDe0P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the strange doctor at index 7. The page has ten elements, of which four events are split at
// the start.
constexpr const char* kDe0P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the flight with Kipo at index 8. The line starts with K and is whole there, but is cut
// later, where the u with two dots at the start of a word is followed by b.
constexpr const char* kDe0P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the first gem at index 9. The o with two dots is followed by h, which is not a hex digit,
// so the only break is the one before the D.
constexpr const char* kDe0P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the jungle ruins at index 10. Its D and e are both hex digits, and joined to the centring
// byte they would exceed what a char can hold.
constexpr const char* kDe0P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds Brudo's first blow at index 11. In German his name opens the sentence, so the line is
// split, while in English it stands inside the sentence and is not.
constexpr const char* kDe0P8[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the peace on the ice at index 12. Only the first event and the frame lines are free of
// breaks on this page of 15 elements.
constexpr const char* kDe0P9[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the fortress taking off at index 13, split before its D. It is the eleventh event, and the
// page has 16 elements.
constexpr const char* kDe0P10[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the chase through the clouds at index 14. The fortress is a pronoun in it, so it has to
// follow the line before.
constexpr const char* kDe0P11[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Ich lief im Morgengrauen los.",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the vision and drops the run at dawn. The first event shown is now the split line about the
// water creature.
constexpr const char* kDe0P12[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Ein Wasserwesen stieg empor.",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the burning village and drops the water creature. The sharp s is followed by a space; the
// leading F and e are what need the break.
constexpr const char* kDe0P13[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Die Polizei war machtlos.",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the race down the mountain and drops the police. The new sentence starts with I, so it is
// in one literal.
constexpr const char* kDe0P14[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Also tat ich es, mit Drehung.",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the glowing gems and drops the spin. Twelve events, 4 to 15, stand between the blanks at
// index 2 and index 15.
constexpr const char* kDe0P15[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Ein seltsamer Doktor sah zu.",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the stronger creature and drops the strange doctor. The a with two dots is followed by r,
// so the word is not cut.
constexpr const char* kDe0P16[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09Kipo flog mich \xFC"
    "bers Meer.",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09"
    "Das Wesen wurde st\xE4rker.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the edge of the sky and drops the flight with Kipo, the only line with a cut inside a word
// up to here.
constexpr const char* kDe0P17[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Das erste Juwel in einer H\xF6hle.",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09"
    "Das Wesen wurde st\xE4rker.",
    "\x09Ich stand am Rand des Himmels.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the refusal to step back and drops the first gem. The u with two dots is followed by c, so
// the word is cut there and goes on in the next literal.
constexpr const char* kDe0P18[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Der Dschungel barg Ruinen.",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09"
    "Das Wesen wurde st\xE4rker.",
    "\x09Ich stand am Rand des Himmels.",
    "\x09Kein Schritt zur\xFC"
    "ck, nicht jetzt.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the city below and drops the jungle ruins. The new line is split before its D, and Brudo's
// blow is the oldest event shown.
constexpr const char* kDe0P19[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Brudo schlug zuerst zu.",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09"
    "Das Wesen wurde st\xE4rker.",
    "\x09Ich stand am Rand des Himmels.",
    "\x09Kein Schritt zur\xFC"
    "ck, nicht jetzt.",
    "\x09"
    "Die Stadt wartet unten.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the last run and drops Brudo's blow. This is the last page of the story, with events 9 to
// 20.
constexpr const char* kDe0P20[] = {
    "\x09Meine Geschichte bisher",
    "\x09Torvo",
    "\x09",
    "\x09"
    "Auf dem Eis war Frieden.",
    "\x09"
    "Die Festung hob ab.",
    "\x09Ich jagte sie durch Wolken.",
    "\x09"
    "Eine Vision zeigte die Zeit.",
    "\x09"
    "Feuer fra\xDF ein altes Dorf.",
    "\x09Ich raste den Berg hinab.",
    "\x09"
    "Die Juwelen leuchteten.",
    "\x09"
    "Das Wesen wurde st\xE4rker.",
    "\x09Ich stand am Rand des Himmels.",
    "\x09Kein Schritt zur\xFC"
    "ck, nicht jetzt.",
    "\x09"
    "Die Stadt wartet unten.",
    "\x09Noch ein Lauf. Los geht's.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 0, 21 entries. The line counts are those of the other languages; the
// arrays only look longer because of the split lines.
constexpr SummaryPage kDePages0[] = {
    {1.0f, 6, kDe0P0},   {1.0f, 7, kDe0P1},   {1.0f, 8, kDe0P2},   {1.0f, 9, kDe0P3},   {1.0f, 10, kDe0P4},
    {1.0f, 11, kDe0P5},  {1.0f, 12, kDe0P6},  {1.0f, 13, kDe0P7},  {1.0f, 14, kDe0P8},  {1.0f, 15, kDe0P9},
    {1.0f, 16, kDe0P10}, {1.0f, 17, kDe0P11}, {1.0f, 17, kDe0P12}, {1.0f, 17, kDe0P13}, {1.0f, 17, kDe0P14},
    {1.0f, 17, kDe0P15}, {1.0f, 17, kDe0P16}, {1.0f, 17, kDe0P17}, {1.0f, 17, kDe0P18}, {1.0f, 17, kDe0P19},
    {1.0f, 17, kDe0P20},
};

constexpr const char* kDe1P0[] = {
    "\x09Meine Geschichte bisher",          "\x09Kipo", "\x09",
    "\x09Ich baute mein eigenes Flugzeug.", "\x09",     "\x09...und die Geschichte geht weiter.",
};
// Adds the crash of the test flight at index 4, split before the D that opens the sentence.
constexpr const char* kDe1P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the rescue by Torvo at index 5, which brings the page to eight elements.
constexpr const char* kDe1P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the purple gem at index 6. The two events after it depend on it for their pronouns.
constexpr const char* kDe1P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the engine at index 7. Its S is no hex digit, so the line is whole.
constexpr const char* kDe1P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the doctor's theft at index 8. The gem is only a pronoun in this line and is named two
// lines higher.
constexpr const char* kDe1P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the pursuit of the robots at index 9, with his meaning the doctor of the line before.
constexpr const char* kDe1P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the white gem at index 10. The line has two breaks: one before the leading E and one inside
// a word, where the sharp s is followed by e.
constexpr const char* kDe1P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the near win over Torvo at index 11. The sentence starts with F and a, which would run on
// into the centring byte's escape.
constexpr const char* kDe1P8[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds Brudo's suspicion at index 12. The u with two dots is followed by r, so the only break is
// the one before the name.
constexpr const char* kDe1P9[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09"
    "Brudo hielt mich f\xFCr einen Dieb.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the creature's feast at index 13, split before its D. The sharp s here is followed by a
// space and needs nothing.
constexpr const char* kDe1P10[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09"
    "Brudo hielt mich f\xFCr einen Dieb.",
    "\x09"
    "Das Wasserwesen fra\xDF sich satt.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the dream of being alone at index 14. Both accented letters are followed by letters outside
// A to F, and the page is full.
constexpr const char* kDe1P11[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Ich baute mein eigenes Flugzeug.",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09"
    "Brudo hielt mich f\xFCr einen Dieb.",
    "\x09"
    "Das Wasserwesen fra\xDF sich satt.",
    "\x09Ich tr\xE4umte, ich w\xE4re allein.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the frog and drops the building of the plane. The new line is split before its E and again
// near the end, where the u with two dots is followed by c.
constexpr const char* kDe1P12[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09"
    "Der Testflug endete im Sturz.",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09"
    "Brudo hielt mich f\xFCr einen Dieb.",
    "\x09"
    "Das Wasserwesen fra\xDF sich satt.",
    "\x09Ich tr\xE4umte, ich w\xE4re allein.",
    "\x09"
    "Ein Frosch f\xFChrte mich zur\xFC"
    "ck.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds flying alone and drops the crash. It is the last page, with events 2 to 13.
constexpr const char* kDe1P13[] = {
    "\x09Meine Geschichte bisher",
    "\x09Kipo",
    "\x09",
    "\x09Torvo zog mich aus dem Meer.",
    "\x09Ich fand ein lila Juwel.",
    "\x09Sein Licht trieb den Motor an.",
    "\x09"
    "Der Doktor nahm es mir weg.",
    "\x09Ich flog seinen Robotern nach.",
    "\x09"
    "Ein wei\xDF"
    "es Juwel im Schnee.",
    "\x09"
    "Fast schlug ich Torvo.",
    "\x09"
    "Brudo hielt mich f\xFCr einen Dieb.",
    "\x09"
    "Das Wasserwesen fra\xDF sich satt.",
    "\x09Ich tr\xE4umte, ich w\xE4re allein.",
    "\x09"
    "Ein Frosch f\xFChrte mich zur\xFC"
    "ck.",
    "\x09Jetzt fliege ich allein.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 1, 14 entries, with 17 lines for pages 11 to 13.
constexpr SummaryPage kDePages1[] = {
    {1.0f, 6, kDe1P0},   {1.0f, 7, kDe1P1},   {1.0f, 8, kDe1P2},   {1.0f, 9, kDe1P3},   {1.0f, 10, kDe1P4},
    {1.0f, 11, kDe1P5},  {1.0f, 12, kDe1P6},  {1.0f, 13, kDe1P7},  {1.0f, 14, kDe1P8},  {1.0f, 15, kDe1P9},
    {1.0f, 16, kDe1P10}, {1.0f, 17, kDe1P11}, {1.0f, 17, kDe1P12}, {1.0f, 17, kDe1P13},
};

// Page 0 of story 2 in German. The event is cut where the sharp s is followed by e; the u with two
// dots earlier in it is followed by t and is not cut.
constexpr const char* kDe2P0[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the broken stone at index 4, split before its E. The stone is a pronoun here, named in the
// line above.
constexpr const char* kDe2P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the scattered pieces at index 5. This line is in four literals for one element: a break
// after the centring byte for the D, one where c follows an escape and one where b does.
constexpr const char* kDe2P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the gathering of the pieces at index 6. The page has nine elements but sixteen lines of
// source, so counting source lines would mislead.
constexpr const char* kDe2P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the doctor's lie at index 7, split before its D.
constexpr const char* kDe2P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the needless fight at index 8. The a with two dots is followed by m, so the line stays
// whole.
constexpr const char* kDe2P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the pieces in the caves at index 9. It starts with S and is cut inside its first word,
// where c follows the u with two dots.
constexpr const char* kDe2P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the piece in the ice field at index 10. It speaks of one more, which rests on the pieces in
// the line before.
constexpr const char* kDe2P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the fortress over Brudo's land at index 11. It is split before its D and again where b
// follows the u with two dots.
constexpr const char* kDe2P8[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09"
    "Die Festung flog \xFC"
    "ber mein Land.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds what Brudo learned of his people at index 12. The line is plain ASCII and needs no break.
constexpr const char* kDe2P9[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09"
    "Die Festung flog \xFC"
    "ber mein Land.",
    "\x09Ich erfuhr, wer mein Volk war.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the healing of the stone at index 13. The page has 16 elements, which the page list gives
// and which the compiler does not check against the array.
constexpr const char* kDe2P10[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09"
    "Die Festung flog \xFC"
    "ber mein Land.",
    "\x09Ich erfuhr, wer mein Volk war.",
    "\x09"
    "Der Stein begann zu heilen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the few missing pieces at index 14. The word for pieces is cut in this line as it is in the
// two earlier lines that hold it.
constexpr const char* kDe2P11[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09Ich h\xFCte den gro\xDF"
    "en Stein.",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09"
    "Die Festung flog \xFC"
    "ber mein Land.",
    "\x09Ich erfuhr, wer mein Volk war.",
    "\x09"
    "Der Stein begann zu heilen.",
    "\x09Nur wenige St\xFC"
    "cke fehlen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the promise not to fail and drops the guarding of the stone. The pronoun in the first event
// has now lost the line that names the stone, the same as in the other languages.
constexpr const char* kDe2P12[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Brudo",
    "\x09",
    "\x09"
    "Eines Nachts zerbrach er.",
    "\x09"
    "Die St\xFC"
    "cke fielen \xFC"
    "berall hin.",
    "\x09Ich begann, sie zu sammeln.",
    "\x09"
    "Der Doktor log mich an.",
    "\x09Ich k\xE4mpfte umsonst mit Torvo.",
    "\x09St\xFC"
    "cke fand ich in den H\xF6hlen.",
    "\x09"
    "Das Eisfeld hielt noch eins.",
    "\x09"
    "Die Festung flog \xFC"
    "ber mein Land.",
    "\x09Ich erfuhr, wer mein Volk war.",
    "\x09"
    "Der Stein begann zu heilen.",
    "\x09Nur wenige St\xFC"
    "cke fehlen.",
    "\x09"
    "Diesmal versage ich nicht.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 2, 13 entries. When an event is added to or taken from a page, the
// middle number of its entry has to be changed with it.
constexpr SummaryPage kDePages2[] = {
    {1.0f, 6, kDe2P0},   {1.0f, 7, kDe2P1},   {1.0f, 8, kDe2P2},   {1.0f, 9, kDe2P3},  {1.0f, 10, kDe2P4},
    {1.0f, 11, kDe2P5},  {1.0f, 12, kDe2P6},  {1.0f, 13, kDe2P7},  {1.0f, 14, kDe2P8}, {1.0f, 15, kDe2P9},
    {1.0f, 16, kDe2P10}, {1.0f, 17, kDe2P11}, {1.0f, 17, kDe2P12},
};

// Page 0 of story 3 in German. The a with two dots is followed by u, which is not a hex digit.
constexpr const char* kDe3P0[] = {
    "\x09Meine Geschichte bisher",   "\x09Lirra", "\x09",
    "\x09Ich tr\xE4umte von Torvo.", "\x09",      "\x09...und die Geschichte geht weiter.",
};
// Adds finding Torvo in the city at index 4, with seven elements in the page.
constexpr const char* kDe3P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds his running off at index 5. The new sentence starts with E and is split; its r is not a hex
// digit, but the E alone would already be lost in the escape.
constexpr const char* kDe3P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the small bird at index 6. The o with two dots is followed by g, just outside the hex
// digits, so only the leading E needs a break.
constexpr const char* kDe3P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09"
    "Ein V\xF6gelchen bat um Hilfe.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the robot at index 7. Three events in a row are split before an E.
constexpr const char* kDe3P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09"
    "Ein V\xF6gelchen bat um Hilfe.",
    "\x09"
    "Ein Roboter trug uns fort.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the release by Q408 at index 8. The sharp s at the end of the word is followed by a space.
constexpr const char* kDe3P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09"
    "Ein V\xF6gelchen bat um Hilfe.",
    "\x09"
    "Ein Roboter trug uns fort.",
    "\x09Q408 lie\xDF uns frei.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the fortress at index 9, for 12 elements and seven events.
constexpr const char* kDe3P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09"
    "Ein V\xF6gelchen bat um Hilfe.",
    "\x09"
    "Ein Roboter trug uns fort.",
    "\x09Q408 lie\xDF uns frei.",
    "\x09Ich stellte mich der Festung.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the bird's family at index 10, split before its D. The last page holds the whole story.
constexpr const char* kDe3P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09Lirra",
    "\x09",
    "\x09Ich tr\xE4umte von Torvo.",
    "\x09Ich fand ihn in der Stadt.",
    "\x09"
    "Er lief weg. Nat\xFCrlich.",
    "\x09"
    "Ein V\xF6gelchen bat um Hilfe.",
    "\x09"
    "Ein Roboter trug uns fort.",
    "\x09Q408 lie\xDF uns frei.",
    "\x09Ich stellte mich der Festung.",
    "\x09"
    "Der Vogel fand seine Familie.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 3, eight entries with 6 to 13 lines.
constexpr SummaryPage kDePages3[] = {
    {1.0f, 6, kDe3P0},  {1.0f, 7, kDe3P1},  {1.0f, 8, kDe3P2},  {1.0f, 9, kDe3P3},
    {1.0f, 10, kDe3P4}, {1.0f, 11, kDe3P5}, {1.0f, 12, kDe3P6}, {1.0f, 13, kDe3P7},
};

// Page 0 of story 4 in German. Dunmo is split off as in the other languages; the friend's name
// Frosch stands inside the event, where its F follows a space.
constexpr const char* kDe4P0[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the swallowed thing at index 4. It is split before its E, and the a with two dots is
// followed by n.
constexpr const char* kDe4P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the fishing in the lake at index 5, for eight elements.
constexpr const char* kDe4P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the escape at index 6. It starts with E like the event two lines above, so both carry the
// break after the centring byte.
constexpr const char* kDe4P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09"
    "Er entwischte wieder.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the walk into the snow at index 7, which makes ten elements.
constexpr const char* kDe4P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09"
    "Er entwischte wieder.",
    "\x09Ich folgte ihm in den Schnee.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the pond at index 8, split before its D. It gives the place for the event that follows on
// the next page.
constexpr const char* kDe4P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09"
    "Er entwischte wieder.",
    "\x09Ich folgte ihm in den Schnee.",
    "\x09"
    "Die Festung hatte einen Teich.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the return of the jewel at index 9. Frosch opens the sentence and is split off as Frog is
// in English, since both names start with F.
constexpr const char* kDe4P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09"
    "Er entwischte wieder.",
    "\x09Ich folgte ihm in den Schnee.",
    "\x09"
    "Die Festung hatte einen Teich.",
    "\x09"
    "Frosch spuckte das Juwel aus.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the way home at index 10. With 13 elements it is the longest page of the story and its
// last.
constexpr const char* kDe4P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09"
    "Dunmo",
    "\x09",
    "\x09Mein Freund Frosch lief weg.",
    "\x09"
    "Er schluckte etwas Gl\xE4nzendes.",
    "\x09Ich angelte ihn im See.",
    "\x09"
    "Er entwischte wieder.",
    "\x09Ich folgte ihm in den Schnee.",
    "\x09"
    "Die Festung hatte einen Teich.",
    "\x09"
    "Frosch spuckte das Juwel aus.",
    "\x09Wir gingen zusammen heim.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 4, eight entries with the same counts as story 3.
constexpr SummaryPage kDePages4[] = {
    {1.0f, 6, kDe4P0},  {1.0f, 7, kDe4P1},  {1.0f, 8, kDe4P2},  {1.0f, 9, kDe4P3},
    {1.0f, 10, kDe4P4}, {1.0f, 11, kDe4P5}, {1.0f, 12, kDe4P6}, {1.0f, 13, kDe4P7},
};

// Page 0 of story 5 in German, six elements in two source lines.
constexpr const char* kDe5P0[] = {
    "\x09Meine Geschichte bisher",       "\x09Q408", "\x09",
    "\x09Man baute mich zum Gehorchen.", "\x09",     "\x09...und die Geschichte geht weiter.",
};
// Adds the first order at index 4, split before its E. The colon and what follows it are part of
// the same element.
constexpr const char* kDe5P1[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the girl at index 5. The line is split before its E and again inside a word, where the a
// with two dots is followed by d.
constexpr const char* kDe5P2[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds letting both go at index 6. Both are the bird and the girl of the two lines before.
constexpr const char* kDe5P3[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the doctor's scorn at index 7, split before its D, for ten elements.
constexpr const char* kDe5P4[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds leaving the fortress at index 8. The sharp s is followed by a space, so the line is whole.
constexpr const char* kDe5P5[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the hunting brothers at index 9. The u with two dots is followed by d, and the word is cut
// between the two.
constexpr const char* kDe5P6[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the first freed brother at index 10. The line says only the first one and takes its meaning
// from the brothers above it.
constexpr const char* kDe5P7[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the second and third brothers at index 11. It starts with D and a, both hex digits, and is
// split after the centring byte.
constexpr const char* kDe5P8[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09"
    "Dann den zweiten und dritten.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the birds inside the brothers at index 12. The German sentence starts with J, so it needs
// no break, unlike the one in English, French and Spanish.
constexpr const char* kDe5P9[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09"
    "Dann den zweiten und dritten.",
    "\x09Jeder trug einen Vogel in sich.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the birds flying free at index 13, split before its D. The page has 16 elements.
constexpr const char* kDe5P10[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09"
    "Dann den zweiten und dritten.",
    "\x09Jeder trug einen Vogel in sich.",
    "\x09"
    "Die V\xF6gel flogen frei.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the one brother left at index 14 and fills the page with events 0 to 11.
constexpr const char* kDe5P11[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09Man baute mich zum Gehorchen.",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09"
    "Dann den zweiten und dritten.",
    "\x09Jeder trug einen Vogel in sich.",
    "\x09"
    "Die V\xF6gel flogen frei.",
    "\x09Nur ein Bruder bleibt.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the promise to free him too and drops the line about obeying. The new line is split before
// its A, and the first order opens the events.
constexpr const char* kDe5P12[] = {
    "\x09Meine Geschichte bisher",
    "\x09Q408",
    "\x09",
    "\x09"
    "Erster Befehl: ein Vogel.",
    "\x09"
    "Ein M\xE4"
    "dchen stand im Weg.",
    "\x09Ich lie\xDF beide gehen.",
    "\x09"
    "Der Doktor nannte mich nutzlos.",
    "\x09Ich verlie\xDF die Festung.",
    "\x09Meine Br\xFC"
    "der jagten mich.",
    "\x09Ich befreite den ersten.",
    "\x09"
    "Dann den zweiten und dritten.",
    "\x09Jeder trug einen Vogel in sich.",
    "\x09"
    "Die V\xF6gel flogen frei.",
    "\x09Nur ein Bruder bleibt.",
    "\x09"
    "Auch ihn werde ich befreien.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 5, 13 entries. The order is that of the progress points, so an entry
// put in the middle would shift the text for all the points after it.
constexpr SummaryPage kDePages5[] = {
    {1.0f, 6, kDe5P0},   {1.0f, 7, kDe5P1},   {1.0f, 8, kDe5P2},   {1.0f, 9, kDe5P3},  {1.0f, 10, kDe5P4},
    {1.0f, 11, kDe5P5},  {1.0f, 12, kDe5P6},  {1.0f, 13, kDe5P7},  {1.0f, 14, kDe5P8}, {1.0f, 15, kDe5P9},
    {1.0f, 16, kDe5P10}, {1.0f, 17, kDe5P11}, {1.0f, 17, kDe5P12},
};

// Page 0 of story 6 in German. Here even the heading and the title start with D, so both are split
// after the centring byte; the six elements take nine lines of source.
constexpr const char* kDe6P0[] = {
    "\x09"
    "Die Geschichte bisher",
    "\x09"
    "Die letzte Geschichte",
    "\x09",
    "\x09"
    "Die alte Stadt versank.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the waking creature at index 4. The first four text lines of the page all start with D and
// are all split.
constexpr const char* kDe6P1[] = {
    "\x09"
    "Die Geschichte bisher",
    "\x09"
    "Die letzte Geschichte",
    "\x09",
    "\x09"
    "Die alte Stadt versank.",
    "\x09"
    "Das Wesen erwachte ganz.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds everyone together at index 5. It is the only event of this story in German that is in one
// literal, as it starts with W.
constexpr const char* kDe6P2[] = {
    "\x09"
    "Die Geschichte bisher",
    "\x09"
    "Die letzte Geschichte",
    "\x09",
    "\x09"
    "Die alte Stadt versank.",
    "\x09"
    "Das Wesen erwachte ganz.",
    "\x09Wir alle standen zusammen.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// Adds the light of the gems at index 6, split before its D. It is the last page of the last story
// in the table.
constexpr const char* kDe6P3[] = {
    "\x09"
    "Die Geschichte bisher",
    "\x09"
    "Die letzte Geschichte",
    "\x09",
    "\x09"
    "Die alte Stadt versank.",
    "\x09"
    "Das Wesen erwachte ganz.",
    "\x09Wir alle standen zusammen.",
    "\x09"
    "Die Juwelen gaben mir ihr Licht.",
    "\x09",
    "\x09...und die Geschichte geht weiter.",
};
// German page list of story 6, four entries with 6 to 9 lines. The page table that follows points
// to the 35 lists, seven for each of the five languages.
constexpr SummaryPage kDePages6[] = {
    {1.0f, 6, kDe6P0},
    {1.0f, 7, kDe6P1},
    {1.0f, 8, kDe6P2},
    {1.0f, 9, kDe6P3},
};

// By text language 0-4 (Japanese, English, French, Spanish, German) and story.
constexpr SummaryPageList kPageTable[5][kSummaryStories] = {
    {{kJaPages0, 21},
     {kJaPages1, 14},
     {kJaPages2, 13},
     {kJaPages3, 8},
     {kJaPages4, 8},
     {kJaPages5, 13},
     {kJaPages6, 4}},
    {{kEnPages0, 21},
     {kEnPages1, 14},
     {kEnPages2, 13},
     {kEnPages3, 8},
     {kEnPages4, 8},
     {kEnPages5, 13},
     {kEnPages6, 4}},
    {{kFrPages0, 21},
     {kFrPages1, 14},
     {kFrPages2, 13},
     {kFrPages3, 8},
     {kFrPages4, 8},
     {kFrPages5, 13},
     {kFrPages6, 4}},
    {{kEsPages0, 21},
     {kEsPages1, 14},
     {kEsPages2, 13},
     {kEsPages3, 8},
     {kEsPages4, 8},
     {kEsPages5, 13},
     {kEsPages6, 4}},
    {{kDePages0, 21},
     {kDePages1, 14},
     {kDePages2, 13},
     {kDePages3, 8},
     {kDePages4, 8},
     {kDePages5, 13},
     {kDePages6, 4}},
};
// One past the last row of kPageTable. It serves both as the language number to be replaced and as
// the upper bound for the ones that have a row, so a sixth row would call for a change here and in
// the checks that use it.
constexpr int32_t kItalian = 5;
// Row of kPageTable whose pages Italian borrows. It has to stay in step with the order of the rows
// there: Japanese is row 0 and English is row 1.
constexpr int32_t kEnglish = 1;

} // namespace

// Looks a page list up by language and story. The result is a small value with a pointer into
// constant tables, so it stays valid for the whole run and the caller frees nothing. For example,
// language 3 and story 6 give the four Spanish pages of the last story, and language 5 and story 6
// give the four English ones.
SummaryPageList GetSummaryPages(int32_t language, int32_t story) {
    // This has to come before the range check, because 5 is out of range for the table: checked
    // first, Italian would get an empty list. After this line the language is 1 and passes as
    // English does.
    if (language == kItalian) language = kEnglish;
    // Both indexes are signed, so negative values are tested as well as large ones. Language 6 or
    // story 7 gives an empty list: a null pointer with a count of 0, from the defaults of the
    // struct. A caller has to look at the count before reading a page.
    if (language < 0 || language >= kItalian || story < 0 || story >= kSummaryStories) return {};
    // Both indexes are in range here: language 0 to 4, story 0 to 6. The story count is checked by
    // the array's own size, but the page index is not checked at all, so the caller must keep it
    // between 0 and count - 1; GetSummaryPage can also give -1.
    return kPageTable[language][story];
}
