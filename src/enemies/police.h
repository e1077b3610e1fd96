// "E POLICE": the police hover robot of level 4. It floats over the road on a lift that grows as it
// nears the ground, waits at its home point, and when player 0 comes within 200 switches its lights and
// siren on, turns to the player and chases it, tilting with its acceleration and banking in turns, as far
// as its chase range allows (home distance below chase range + 300), then flies back home. One hit
// destroys it. The road height its thrust compares the target with is the ground under player 0. Random
// values come from the game generator, never the clock.
#pragma once
#include <cstdint>

struct Task;

// The object-list loader (level 4's list and the test level's enemy act name it); installs the exec and
// the display. A robot whose enemy work cannot be had is deleted.
void PoliceLoad(Task* task);
void PoliceExec(Task* task);
void PoliceDisplayTask(Task* task);

// Police robot modes (3 is never entered).
enum : uint8_t {
    kPoliceModeIdle = 0,
    kPoliceModeAlert = 1,
    kPoliceModeChase = 2,
    kPoliceModeReturn = 4,
    kPoliceModeHit = 5,
    kPoliceModeDestroyed = 6,
};
