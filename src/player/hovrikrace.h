// The hover-vehicle race of level 4 act 0: the rival is not a player but a task that flies itself along the
// race's waypoint list with a speed limit, bobs, banks into its turns, trails three jet flames and a glare,
// and ends the race when either side comes within 150 of the list's last waypoint (the player is tested
// first). It shares the race state and standings with kiporace.h and the commentary and bar with racehud.h.
// Determinism: no clock, no random numbers.
#pragma once
#include <cstdint>

struct Task;
struct TEXLIST;

// The vehicle task's first exec (created by SetupKipoRace): loads the lists and starts the race; a refused
// list ends the task.
void HovrikRaceInit(Task* task);
void HovrikRaceExec(Task* task);
// The vehicle's display (also run by its exec): nothing until its texture list has its first texture.
void DrawHovrik(Task* task);
// The first exec of the stage's texture holder: loads "MRACE_HOVRIK" into the vehicle's list, which the
// holder's destructor releases.
void LoadHovrikTextures(Task* task);
// The vehicle's texture list.
TEXLIST* GetHovrikTexList();

// The speeds of the running hover race: the gain per frame toward the segment end and the limit.
float HovrikAccel();
float HovrikMaxSpeed();
// The race's steps from its start to the one that decided it (the vehicle's frames of racing).
int32_t HovrikRaceFrames();
