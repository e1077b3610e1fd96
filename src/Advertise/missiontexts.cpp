// The mission texts: for each text language 70 slots, the descriptions of the 60 missions, the clear
// message (60) and the text of a card not yet found (61); 62 to 69 are empty. Japanese in Shift-JIS,
// French, Spanish and German in Latin-1; Italian reads the English block.
#include "Advertise/mission.h"

// A literal ends where an escaped byte would swallow the letter after it: the joins are on purpose.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif

namespace {

// Serves each mission text as a plain string looked up by language and slot number. One constant
// block of string pointers exists per stored language, a small table lists the blocks in language
// order, and a single lookup function maps Italian to English, checks both numbers and picks the
// pointer. The blocks run in parallel: a slot holds the same message in every language, so moving
// an entry means moving it in all five. Nothing is built or changed at run time, so no setup call
// is needed. This constant sizes every block and is also the lookup's upper bound for the slot
// number.
constexpr int32_t kSlots = 70;
// Counts the stored blocks, not the languages a caller may ask for: Italian is accepted as a sixth
// number but has no block. The valid block indexes are therefore 0 to 4. Raising this without
// adding a block to the table below would still compile, leave a null entry at the end, and let
// the range check accept a language whose block pointer is null.
constexpr int32_t kLanguages = 5;
// This is a position in the block table, where English stands second after Japanese. It is the
// target of the Italian redirect, so if the order of the table changes, this number has to change
// with it; otherwise Italian would silently show another language.
constexpr int32_t kEnglishLanguage = 1;
// Equals kLanguages, which makes it the first number past the end of the table. It must be
// replaced before the range check, because taken as it stands it would be refused and give an
// empty text. Giving Italian its own block takes three changes together: a sixth entry in the
// table, a larger kLanguages, and the removal of the redirect in the lookup.
constexpr int32_t kItalianLanguage = 5;

// Most characters here take two bytes, and in Shift-JIS the second may be a plain ASCII code: the
// S after \x83 or the [ after \x81 is half a character, not a letter or bracket of its own. Code
// that walks these strings must step over both bytes at once. A newline or space is never a second
// byte, so those can be found byte by byte. The joins before b, C, A and B stop the hex escape
// from taking the letter as another digit; joins after a space only wrap the source line. A second
// byte of 0x5C would have to be written as an escaped backslash.
constexpr const char* kJapanese[kSlots] = {
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xCD\x82\xBD\x82\xF0 \x82\xB6\x82\xE3\x82\xF1\x82\xCE\x82\xF1\x82\xC9\n\x83^\x83"
    "b\x83`\x82\xB5\x82\xE6\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83h\x83\x8D\x81[\x83\x93\x82\xF0 \x82\xBD\x82\xA8\x82\xB9\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x82\xCD\x82\xBD\x82\xF0 \x82\xB6\x82\xE3\x82\xF1\x82\xCE\x82\xF1\x82\xC9\n\x83^\x83"
    "b\x83`\x82\xB5\x82\xE6\x82\xA4\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x82\xAB\x82\xF1\x82\xA9\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xE6\x82\xA4\x81I",
    "\x83h\x83\x8D\x81[\x83\x93\x82\xF0 \x82\xBD\x82\xA8\x82\xB9\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x83h\x83\x8D\x81[\x83\x93\x82\xF0 \x82\xBD\x82\xA8\x82\xB9\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83h\x83\x8D\x81[\x83\x93\x82\xF0 \x82\xBD\x82\xA8\x82\xB9\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xCD\x82\xBD\x82\xF0 \x82\xB6\x82\xE3\x82\xF1\x82\xCE\x82\xF1\x82\xC9\n\x83^\x83"
    "b\x83`\x82\xB5\x82\xE6\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x82\xAB\x82\xF1\x82\xA9\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xE6\x82\xA4\x81I",
    "\x83h\x83\x8D\x81[\x83\x93\x82\xF0 \x82\xBD\x82\xA8\x82\xB9\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xAB\x82\xF1\x82\xA9\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xE6\x82\xA4\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xD3\x82\xA4\x82\xB9\x82\xF1\x82\xF0 \x82\xBA\x82\xF1\x82\xD4 "
    "\x82\xED\x82\xC1\x82\xC4\n\x83S\x81[\x83\x8B\x82\xF0 \x82\xDF\x82\xB4\x82\xB9\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x83X\x83"
    "C\x83"
    "b\x83`\x82\xF0 \x82\xD3\x82\xF1\x82\xC5\n\x82\xB6\x82\xA9\x82\xF1\x82\xC8\x82\xA2\x82\xC9 "
    "\x83S\x81[\x83\x8B\x82\xD6\x81I",
    "\x82\xA9\x82\xAD\x82\xB3\x82\xEA\x82\xBD "
    "\x83S\x81[\x83\x8B\x82\xF0\n\x82\xDD\x82\xC2\x82\xAF\x82\xE6\x82\xA4\x81I",
    "\x82\xAB\x82\xF1\x82\xA9\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xE6\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x83\x8A\x83\x93\x83O\x82\xF0 \x82\xA0\x82\xC2\x82\xDF\x82\xC4\n\x83S\x81[\x83\x8B\x82\xD6 "
    "\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xDC\x82\xA2\x82\xB2\x82\xF0 "
    "\x83S\x81[\x83\x8B\x82\xDC\x82\xC5\n\x82\xC2\x82\xEA\x82\xC4\x82\xA2\x82\xB1\x82\xA4\x81I",
    "\x82\xA8\x82\xA8\x82\xAB\x82\xC8 "
    "\x82\xB3\x82\xA9\x82\xC8\x82\xF0\n\x82\xC2\x82\xE8\x82\xA0\x82\xB0\x82\xE6\x82\xA4\x81I",
    "\x83~\x83"
    "b\x83V\x83\x87\x83\x93 \x83N\x83\x8A\x83"
    "A\x81I",
    "\x82\xB1\x82\xCC\x83J\x81[\x83h\x82\xCD \x82\xDC\x82\xBE "
    "\x82\xDD\x82\xC2\x82\xAF\x82\xC4\x82\xA2\x82\xC8\x82\xA2\x81"
    "B",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    ""};
// Also the Italian text, so every edit here shows in two languages. The 60 descriptions use only
// nine different sentences, repeated in the order of the missions: the flag text, for example,
// stands in slots 1, 8 and 41. Rewording one kind of mission means changing each copy, and the
// same slots in the other blocks. A forgotten comma would join two neighbouring literals into one
// text and move all later ones down a slot, with a null pointer left in slot 69; the compiler
// accepts that, whereas one entry too many is an error.
constexpr const char* kEnglish[kSlots] = {"Pop every balloon\nbefore you reach the goal.",
                                          "Touch the flags in order,\nfrom the first to the last.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Carry the lost one\nback to the goal.",
                                          "Destroy the hover drones\nbefore they get away.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Touch the flags in order,\nfrom the first to the last.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Collect the golden coins\nscattered around the stage.",
                                          "Destroy the hover drones\nbefore they get away.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Carry the lost one\nback to the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Destroy the hover drones\nbefore they get away.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Destroy the hover drones\nbefore they get away.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Touch the flags in order,\nfrom the first to the last.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Collect the golden coins\nscattered around the stage.",
                                          "Destroy the hover drones\nbefore they get away.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Collect the golden coins\nscattered around the stage.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Pop every balloon\nbefore you reach the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Step on the switch and\nbeat the clock to the goal.",
                                          "Find the goal marker\nhidden in this area.",
                                          "Collect the golden coins\nscattered around the stage.",
                                          "Carry the lost one\nback to the goal.",
                                          "Gather enough rings\nand reach the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Carry the lost one\nback to the goal.",
                                          "Catch the big fish\nthat lives in these waters.",
                                          "Mission clear!\nWell done.",
                                          "This card has not been found yet.",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          ""};
// Accented letters are single Latin-1 bytes written as hex escapes, and a hex escape runs on for
// as long as hex digits follow. Since a to f count as digits, the literal is closed after \xE9
// when the next letter is c or e: written in one piece, \xE9clater would be read as the escape
// \xE9c, a value too large for a char. Before letters such as t, u or n no join is needed, as in
// D\xE9truis. Only the line ends without a comma are joins, so a comma added there would split one
// text over two slots and push the rest along.
constexpr const char* kFrench[kSlots] = {"Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Touche les drapeaux dans l'ordre,\ndu premier au dernier.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "D\xE9truis les drones\navant qu'ils ne s'\xE9"
                                         "chappent.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Touche les drapeaux dans l'ordre,\ndu premier au dernier.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Ramasse les pi\xE8"
                                         "ces d'or\n\xE9parpill\xE9"
                                         "es dans le niveau.",
                                         "D\xE9truis les drones\navant qu'ils ne s'\xE9"
                                         "chappent.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "D\xE9truis les drones\navant qu'ils ne s'\xE9"
                                         "chappent.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "D\xE9truis les drones\navant qu'ils ne s'\xE9"
                                         "chappent.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Touche les drapeaux dans l'ordre,\ndu premier au dernier.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Ramasse les pi\xE8"
                                         "ces d'or\n\xE9parpill\xE9"
                                         "es dans le niveau.",
                                         "D\xE9truis les drones\navant qu'ils ne s'\xE9"
                                         "chappent.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Ramasse les pi\xE8"
                                         "ces d'or\n\xE9parpill\xE9"
                                         "es dans le niveau.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Fais \xE9"
                                         "clater tous les ballons\navant d'atteindre le but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Appuie sur l'interrupteur et\nbats le chrono jusqu'au but.",
                                         "Trouve la balise d'arriv\xE9"
                                         "e\ncach\xE9"
                                         "e dans cette zone.",
                                         "Ramasse les pi\xE8"
                                         "ces d'or\n\xE9parpill\xE9"
                                         "es dans le niveau.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "R\xE9unis assez d'anneaux\net atteins le but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Ram\xE8ne la personne perdue\njusqu'au but.",
                                         "Attrape le gros poisson\nqui vit dans ces eaux.",
                                         "Mission r\xE9ussie !\nBien jou\xE9.",
                                         "Cette carte n'a pas encore \xE9t\xE9 trouv\xE9"
                                         "e.",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         ""};
// No joins are needed in this block, because each escape is followed by a letter that is not a hex
// digit, such as the l in \xFAltima or the n in \xFAne, or by the capital M after \xA1. A new text
// with an accented letter before a to f, in either case, or before a digit would need one. As in
// the other Latin-1 blocks and the English one, slots 0 to 60 hold exactly one newline and so fill
// two lines, while slot 61 is a single line; keep to that when rewording, since the break is part
// of the text and is not computed here.
constexpr const char* kSpanish[kSlots] = {"Revienta todos los globos\nantes de llegar a la meta.",
                                          "Toca las banderas en orden,\nde la primera a la \xFAltima.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Destruye los drones\nantes de que escapen.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Toca las banderas en orden,\nde la primera a la \xFAltima.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Recoge las monedas de oro\nrepartidas por el nivel.",
                                          "Destruye los drones\nantes de que escapen.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Destruye los drones\nantes de que escapen.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Destruye los drones\nantes de que escapen.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Toca las banderas en orden,\nde la primera a la \xFAltima.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Recoge las monedas de oro\nrepartidas por el nivel.",
                                          "Destruye los drones\nantes de que escapen.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Recoge las monedas de oro\nrepartidas por el nivel.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Revienta todos los globos\nantes de llegar a la meta.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "Pisa el interruptor y\nllega a la meta a tiempo.",
                                          "Encuentra la meta\nescondida en esta zona.",
                                          "Recoge las monedas de oro\nrepartidas por el nivel.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Re\xFAne suficientes anillos\ny llega a la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Lleva a la persona perdida\nhasta la meta.",
                                          "Pesca el gran pez\nque vive en estas aguas.",
                                          "\xA1Misi\xF3n cumplida!\nBien hecho.",
                                          "A\xFAn no has encontrado esta carta.",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          ""};
// The joins follow the same rule as in French: zur\xFC is closed before ck and gro\xDF before en,
// because c and e would be read as further hex digits, while Ber\xFChre stays whole because h is
// not one. The bytes above 0x7F come out negative where char is signed, so code that uses them as
// an index, for instance into a font table, has to convert them to unsigned char first. The eight
// empty strings at the end are written out on purpose of the lookup's result: left away, those
// slots would hold null pointers instead of empty texts.
constexpr const char* kGerman[kSlots] = {
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Ber\xFChre die Flaggen der Reihe nach,\nvon der ersten bis zur letzten.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Zerst\xF6re die Schwebedrohnen,\nbevor sie entkommen.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Ber\xFChre die Flaggen der Reihe nach,\nvon der ersten bis zur letzten.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Sammle die Goldm\xFCnzen,\ndie im Level verstreut sind.",
    "Zerst\xF6re die Schwebedrohnen,\nbevor sie entkommen.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Zerst\xF6re die Schwebedrohnen,\nbevor sie entkommen.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Zerst\xF6re die Schwebedrohnen,\nbevor sie entkommen.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Ber\xFChre die Flaggen der Reihe nach,\nvon der ersten bis zur letzten.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Sammle die Goldm\xFCnzen,\ndie im Level verstreut sind.",
    "Zerst\xF6re die Schwebedrohnen,\nbevor sie entkommen.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Sammle die Goldm\xFCnzen,\ndie im Level verstreut sind.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Bring alle Ballons zum Platzen,\nbevor du das Ziel erreichst.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Tritt auf den Schalter und\nerreiche das Ziel rechtzeitig.",
    "Finde die Zielmarke,\ndie hier versteckt ist.",
    "Sammle die Goldm\xFCnzen,\ndie im Level verstreut sind.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Sammle genug Ringe\nund erreiche das Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Bring die verirrte Person\nzur\xFC"
    "ck zum Ziel.",
    "Fange den gro\xDF"
    "en Fisch,\nder in diesem Wasser lebt.",
    "Mission erf\xFCllt!\nGut gemacht.",
    "Diese Karte wurde noch nicht gefunden.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    ""};

// The position in this list is the language number: 0 Japanese, 1 English, 2 French, 3 Spanish, 4
// German. Each block is stored only as a pointer to its first entry, so its length is lost here
// and the lookup has to test the slot number itself. One common bound is enough because every
// block is declared with the same number of slots. Swapping two entries changes what every caller
// gets for those numbers, without any compiler message.
constexpr const char* const* kBlocks[kLanguages] = {kJapanese, kEnglish, kFrench, kSpanish, kGerman};

} // namespace

// Returns the text for a slot counted from zero, so the 60 descriptions are 0 to 59. The result
// points to a string literal: it stays valid for the whole run and must be neither freed nor
// written to. It is never null as long as all blocks are filled, so a caller can use it without a
// test. The encoding is not reported; the caller has to know that language 0 gives Shift-JIS and
// the others Latin-1 or plain ASCII. An empty result may mean an empty slot or a refused number,
// and the two cannot be told apart.
const char* GetMissionText(int32_t language, int32_t n) {
    // Has to come before the range check, which would refuse 5. A call with language 5 and slot 3
    // goes on as language 1 and returns the English text about the hidden goal marker. Only the
    // local copy of the parameter changes, so the caller's language setting stays Italian.
    if (language == kItalianLanguage) language = kEnglishLanguage;
    // Both numbers are signed, so the lower bounds need their own tests: a language of -1 would
    // otherwise read in front of the table. The upper bounds are exclusive, so slot 69 passes and
    // gives its empty string, while slot 70 is refused. Any language from 6 up also ends here and
    // gets an empty text rather than English. Returning an empty string instead of null keeps the
    // result usable as a string in every case.
    if (language < 0 || language >= kLanguages || n < 0 || n >= kSlots) return "";
    // At this point language is 0 to 4 and n is 0 to 69, which is exactly what the two index steps
    // need. The first picks the block and the second the text in it: language 3 with slot 60 leads
    // to the Spanish block and its clear message. Only the pointer is handed out; no characters
    // are copied.
    return kBlocks[language][n];
}
