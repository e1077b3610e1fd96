// Seeds the player core's history ring the way the body tests need it.
#include "collisionfixture.h"

#include "player/player.h"
#include "player/playertables.h"

namespace testhistory {
void Set(int32_t player, TaskWork* work, VECTOR previous, VECTOR current) {
    PlayerTaskWorks[player] = work;
    const uint8_t i = PlayerHistoryIndex[player];
    PlayerPosHistory[static_cast<uint8_t>(i - 1)][player] = previous;
    PlayerPosHistory[i][player] = current;
}
VECTOR Current(int32_t player) {
    VECTOR v{};
    GetPlayerHistory(player, 0, &v, nullptr);
    return v;
}
} // namespace testhistory
