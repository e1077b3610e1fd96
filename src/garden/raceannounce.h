// Race-state queries the race and its course objects share: the podium result, and the announcer's
// voices for a landed cheer.
#pragma once
#include <cstdint>

// Result classes of the podium.
enum : int32_t {
    kPodiumNone = 0,   // none of the player's creatures among the first three
    kPodiumPlaced = 1, // one of them second or third
    kPodiumWinner = 2, // one of them first
};

// The podium result of the current race (kPodiumNone without a race).
int32_t al_getpodiumresult();
// The announcer's voice of row 0-5 (other rows do nothing); `alternative` picks the later voices.
void al_playcheervoice(int32_t row, int32_t alternative);
