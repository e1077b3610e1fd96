// The garden's rolling ring counter: the ring total shown as seven odometer wheels that roll toward the
// total one row of ones at a time, each roll over three frames, drawn from the garden's common texture
// list; and the ring total set and moved through it. One counter at a time. Game thread only.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kRingDigits = 7;
inline constexpr uint8_t kDigitBlank = 255;
inline constexpr int32_t kMostRingTotal = 9999999;

// Ring counter position flags.
enum : int32_t {
    kRingAlignLeft94 = 1,
    kRingAlignLeft188 = 2,
    kRingAlignUp94 = 4,
    kRingAlignUp40 = 8,
};

// n (clamped to 0..9999999) as seven digits, lowest first, blanks above the highest non-zero digit (0 is
// the single digit 0); the number such digits hold, blanks ignored.
void al_splitdigits(int32_t n, uint8_t* digits);
int32_t al_joindigits(const uint8_t* digits);

// Clears the counter, starts its task (level 3) and places it; places it; ends its task.
void al_ringcounterstart(float x, float y, int32_t align);
void al_ringcountersetpos(float x, float y, int32_t align);
void al_ringcounterkill();

// The ring total clamped to 0..9999999, also the counter's target; the target moved by d.
void al_setringtotal(int64_t n);
void al_addringtotal(int64_t d);

// One frame of the counter (its task runs it) and what it shows: the total the digits show, the roll
// phase (0..3), the old and new digits.
void al_ringcounterstep();
int32_t al_ringcountershown();
int32_t al_ringcounterphase();
const uint8_t* al_ringcounterold();
const uint8_t* al_ringcounternew();
