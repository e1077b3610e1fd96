// The stadium's entry button: a pressable top on a fixed stand, both walkable. Player 1 stepping onto
// the top is stopped, the top sinks, a sound plays and the button lights; once the player runs again it
// is put back at the start and the button comes up. Game thread only.
#pragma once
#include <cstdint>

struct Task;

void al_loadentrybutton(Task* task);

// What the tests read: state, lit, the top's current and pressed heights; 0 for another task.
struct RaceButtonState {
    uint8_t state;
    uint8_t lit;
    float height;
    float pressedHeight;
};
int32_t al_racebuttonstate(const Task* task, RaceButtonState* out);
