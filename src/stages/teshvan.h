// Level 7, the temple in the jungle, as a whole: the level master task (the per-act set-up with the
// delayed music start; the act changes 0 to 1 and 1 to 2 at their exits, which only player 0 reaches;
// act 1's timed switch window, in which switch 2 and then a step below x 7600 pulses switch 3 for one
// frame). Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The master task's modes (its TaskWork mode byte).
enum : uint8_t {
    kTeshvanSetup = 0,
    kTeshvanCourtyard = 1, // act 0: the exit
    kTeshvanHalls = 2,     // act 1: the exit and the switch window
    kTeshvanTerrace = 3,   // act 2: nothing
};

// The switch window of act 1 (level globals, reset by act 1's set-up).
enum : uint8_t { TeshvanWindowIdle = 0, TeshvanWindowOpen = 1, TeshvanWindowUsed = 2 };
struct TeshvanWindow {
    uint8_t state;
    int16_t counter;
};
extern TeshvanWindow TeshvanSwitchWindow;

// The level master's exec (the level table's master for level 7).
void TeshvanLevelTask(Task* task);
// The per-act set-up: the music child, the free camera held, the act's mode.
void TeshvanActSetup(Task* task);
// One frame of act 1's switch window.
void TeshvanSwitchWindowStep();
