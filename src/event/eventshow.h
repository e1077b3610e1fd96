// The robot factory's scenery and the show on the fortress's stage: the swaying spotlights that a script can
// turn onto a point, the light override that lights the stage from the front (light slot 2 and colour ramp 0,
// both put back when it ends) and the spinning frog held up for the crew. The override and the frog are
// single objects kept in their own slots; a spotlight is a plain task the script keeps. Game thread only; no
// clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

// A spotlight hanging at the point, swaying while idle; the task, or null when none is free.
Task* EV_CreateSpotlight(float x, float y, float z);
// Turns the spotlight onto the point on its next frame; it stays so. Nothing for a null task.
void EV_SpotlightAimAt(Task* spotlight, float x, float y, float z);
// 1 once the spotlight holds its aim, 0 while it sways (or for anything but a spotlight).
int32_t EV_SpotlightAimed(const Task* spotlight);

// The light override (a second one is not made while the first lives); its end puts the light back.
void EV_CreateLightOverride();
void EV_DeleteLightOverride();
Task* EV_GetLightOverride();

// The robot factory's scenery, drawn 500 units up (a single object: nothing when it exists).
void EV_CreateFactoryScenery();
void EV_DeleteFactoryScenery();
Task* EV_GetFactoryScenery();

// The frog turning above the stage (kept in its slot; a second call while it lives makes none).
void EV_CreateSpinningFrog();
void EV_DeleteSpinningFrog();
Task* EV_GetSpinningFrog();
