/*
 * Owns the static race entries, hands out range-checked pointers and clears the whole table.
 */
#include "garden/raceentrytable.h"

#include <cstring>

namespace {
PomiRaceEntry g_entries[kRaceLanes];
}

PomiRaceEntry* al_getraceentry(int32_t n) {
    return n >= 0 && n < kRaceLanes ? &g_entries[n] : nullptr;
}

void al_clearraceentries() {
    std::memset(g_entries, 0, sizeof g_entries);
}
