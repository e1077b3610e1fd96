// The eight race entries, one per lane, that the race stage copies whole at its set-up. The stadium
// entrance fills them; until it has, they stay cleared (every lane a child of class 0 with stats 0 and an
// empty creature slot). Static storage for the whole program; game thread only.
#pragma once
#include <cstdint>

struct PomiRaceEntry {
    uint8_t raceClass; // bits 0-6: 0 child, 1 adult, 2 swim, 3 fly, 4 run, 5 power, 6 other adult
    char name[8];
    uint16_t swim, fly, run, power;
    uint16_t stamina, staminaLimit;
    float formA, formB;
    float growth;
    uint16_t randomA, randomB;
    uint8_t spareByte;
    uint16_t flags; // bit 0 ability roll; bit 1 the special opponent; bits 2, 3 the strong kinds
    uint8_t parts[7];
    int8_t kindness, aggression, curiosity;
    uint8_t charm, breedingUrge, sleepiness, hunger, boredom, tiredness, spareValue;
    uint8_t moodBytes[3]; // the race's own: 0 as built
    uint8_t lane;         // the garden creature slot whose record the lane shows
    uint8_t generated;    // 1 for a generated opponent
};

// Entry flag bits.
enum : uint16_t {
    kRaceEntrySpecial = 0x2,
};

inline constexpr int32_t kRaceLanes = 8;

// Entry n (0-7), or null outside that range.
PomiRaceEntry* al_getraceentry(int32_t n);
// All eight entries back to 0.
void al_clearraceentries();
