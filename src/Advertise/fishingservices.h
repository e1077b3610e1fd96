// The front end's small services to character 7's fishing: the rumble by a creature's size class, the
// fight frame count, and the stage display's show bytes that the fishing display reads and writes.
#pragma once

#include <cstdint>

struct Task;

// A rumble for player 0 of length 2, 4 or 6 for the creature's size class 0, 1 or above.
void VibrateBySizeClass(Task* creature);
// The fishing game's fight frame count grows by 1, or by 2 while the angler leans in the pull stance.
void CountFightFrames();

// The stage display's show bytes: the global one (bit 7 set: hidden) and one per element (negative:
// hidden).
struct StageDisplayShowBytes {
    uint8_t global = 0;
    int8_t panel = 0;
    int8_t lives = 0;
};
extern StageDisplayShowBytes StageDisplayShow;
