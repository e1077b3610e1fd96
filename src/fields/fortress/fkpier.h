// The fortress outside's piers, once the fortress is down on the sea: each pier is solid through a land
// object, brings the boat (the pier east of the middle) or the raft (west of it) as its child, and
// carries player 1 between the deck and the boats' landing by its stairs behind a fade to black.
//
// Determinism: game thread only; reads player 1 and the fortress-down word.
#pragma once
#include <cstdint>

struct Task;

// Pier modes: 0 set-up, 1 waiting for player 1 to leave both stair triggers, 2 watching them, 5 fading
// out, 3 dark (player 1 moved), 4 fading in.
enum : uint8_t {
    FKPierReady = 1,
    FKPierWatching = 2,
    FKPierDark = 3,
    FKPierFadingIn = 4,
    FKPierFadingOut = 5,
};
// "O PIER": does nothing and is not drawn while the fortress flies.
void FKPierExec(Task* task);
// The fade level (1 clear, 0 black) and the ride's direction (1 down, 2 up).
float FKPierFade(const Task* pier);
int32_t FKPierDirection(const Task* pier);
