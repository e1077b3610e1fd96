// The helper tasks of Brudo's walk on the fortress deck (event 0x09A): the light task that overrides light
// slot 2 of the stage lights while it lives, and the growing model that stretches out beside him. Both
// are tasks of the event thread, kept in words of the event; they read only their own work and the two
// light values the event's phase 1 writes. Game thread only; no clock.
#pragma once

#include <cstdint>

struct Task;

// The light task (flags 0, level 1) in its word; nothing when no task is free.
void ev009A_CreateLight();
// Its first exec: light slot 2's override flags 131, intensity and ambient grey from the light values,
// colour (1, 1, 1), direction (0, 0, 1); then nothing each frame.
void ev009A_LightInit(Task* task);
// Its destructor: slot 2's override flags cleared and the slot off.
void ev009A_LightEnd(Task* task);
// Frees the light task at once when the word holds one; the word is cleared.
void ev009A_DeleteLight();

// The growing model (flags 2, level 5) at the point: waits one frame, then grows from 1 to the target in
// `grow` frames, shrinks back in `shrink` and rests. Event thread only (it waits).
void ev009A_CreateGrowth(float x, float y, float z, int32_t grow, int32_t shrink, float target);
void ev009A_GrowthInit(Task* task);
void ev009A_GrowthExec(Task* task);
void ev009A_GrowthDisplay(Task* task);
// Deletes the growing model (deferred) when its word holds one.
void ev009A_DeleteGrowth();

// The growing model's mode (1 grows, 2 shrinks, 0 rests) and scale; -1 and 0 without one (for checks).
struct GrowthView {
    int32_t mode;
    float scale;
};
GrowthView ev009A_GrowthView();
