// The race entries: one per lane of a creature race, built when the player confirms a course at the
// stadium entrance. The lanes of the creatures in the creature slots are filled from their records; every
// other lane gets a generated opponent with a complete creature record of its own (a table of eight that
// this module owns), so all eight racers can stand in the line-up and run as garden creatures. Random
// draws use the game generator. Game thread only.
#pragma once
#include "garden/raceentrytable.h"

#include <cstddef>
#include <cstdint>

struct Task;
struct PomiRecord;

inline constexpr int32_t kRaceEntryParts = 7;
inline constexpr size_t kOpponentRecordSize = 2048;

// Entry classes.
enum : uint8_t {
    kRaceClassChild = 0,
    kRaceClassAdult = 1,
    kRaceClassSwim = 2,
    kRaceClassFly = 3,
    kRaceClassRun = 4,
    kRaceClassPower = 5,
    kRaceClassOther = 6,
};

// Entry flags besides the special opponent's (raceentrytable.h).
enum : uint16_t {
    kRaceEntryRolled = 0x1, // the ability roll came out at or above the average
    kRaceEntryKind5 = 0x4,
    kRaceEntryKind4 = 0x8,
};

// Opponent kinds.
enum : int32_t {
    kOpponentWeak = 0,    // follows the player's best entry, capped at 1000
    kOpponentCommon = 1,  // 2000..4000 (3000..5000 on course 4)
    kOpponentJewel = 2,   // 3000..5000
    kOpponentSpecial = 3, // the named opponent
    kOpponentStrong = 4,  // 5000..7300
    kOpponentMaster = 5,  // 6500..8200
};

// Opponent record n (0..7, 2048 bytes), null outside.
PomiRecord* al_getopponentrecord(int32_t n);
// Line-up creature n (0..7), null outside or where none stands.
Task* al_getlineuptask(int32_t n);

// Builds the eight entries from the creature slots and the race settings, fills the free slots with
// generated opponents and lines all racers up.
void al_setupraceentries();
void al_makeopponententry(PomiRaceEntry* entry, const PomiRaceEntry* best, int32_t kind);
int32_t al_jitterstat(int32_t v);
void al_makeopponentrecord(PomiRecord* record, const PomiRaceEntry* entry);
int32_t al_randomalignment();
int32_t al_linedupbehavior(Task* task);
