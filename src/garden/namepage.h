// Page 3 of the going-out menu: a 15 x 16 character grid in which the player spells a name of up to seven
// characters (garden one-byte codes, 95 the blank) for the creature the going-out machine handed over,
// with voicing marks, text-cursor arrows, an end and a cancel button. Game thread only.
#pragma once
#include <cstdint>

inline constexpr int32_t kNameLength = 7;
inline constexpr int32_t kNameGridRows = 15;
inline constexpr int32_t kNameGridColumns = 16;
inline constexpr int32_t kNameButtonColumn = 16; // 16 and 17: the two cursor arrows; 16: end and cancel
inline constexpr int32_t kNameLastColumn = 17;
inline constexpr uint8_t kNameBlank = 95;
inline constexpr uint8_t kVoicingMark = 0xEF;
inline constexpr uint8_t kSemiVoicingMark = 0xF0;

// Naming buttons (the button index in the button column).
enum : int16_t {
    kNameButtonArrows = 0,
    kNameButtonEnd = 1,
    kNameButtonCancel = 2,
};

// Naming results.
enum : uint8_t {
    kNameResultNone = 0,
    kNameResultWritten = 1,
    kNameResultLeft = 2,
};

struct NameRecord {
    uint8_t* creature;
    char buffer[kNameLength + 1];
    uint8_t active;
    uint8_t result;
    int8_t cursor;
    int8_t length;
    int16_t button;
    int16_t row;
    int16_t column;
    int16_t blinkA, blinkB;
};

// The code of grid cell (row, column), 95 outside the grid.
uint8_t al_namegridcode(int32_t row, int32_t column);

// Starts the record on a creature record (its 7 name bytes, read whether or not they end in a 0).
void al_nameinit(NameRecord* r, uint8_t* creature);
// Clears the creature's 7 name bytes and copies the buffer's name into them.
void al_namewrite(NameRecord* r);
// One frame of player 1's buttons on the page.
void al_nameinput(NameRecord* r);
// One frame of the page's drawing.
void al_namedraw(const NameRecord* r);

// The page's step routine, run by the going-out menu's dispatcher.
void al_odekakenamepage();
// The open page's record, or null.
const NameRecord* al_getnamerecord();
