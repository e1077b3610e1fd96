// The suite's player history, standing in for the player core's ring.
#include "collisionfixture.h"

#include "player/player.h"

namespace testhistory {
namespace {
Entry g_entries[8];
}
Entry& Of(int32_t player) {
    return g_entries[player];
}
void Clear() {
    for (Entry& e : g_entries)
        e = Entry{};
}
} // namespace testhistory

int32_t GetPlayerHistory(int32_t player, int32_t framesBack, VECTOR* position, ANGLE3*) {
    if (player < 0 || player >= 8 || !testhistory::Of(player).present) return 0;
    const testhistory::Entry& e = testhistory::Of(player);
    if (position) *position = framesBack == 0 ? e.current : e.previous;
    return 1;
}

int32_t SetPlayerHistory(int32_t player, int32_t framesBack, const VECTOR* position, const ANGLE3*) {
    if (player < 0 || player >= 8 || !testhistory::Of(player).present) return 0;
    testhistory::Entry& e = testhistory::Of(player);
    if (position) (framesBack == 0 ? e.current : e.previous) = *position;
    return 1;
}
