// Two kinds of event actor a script makes through EV_CreateObjectFunc: the past actor, a person of the
// past field whose face turns to the event camera and whose two face materials show a face number the
// script picks; and weld actors A to D, generic event actors whose jointed figures have their seams
// welded for each pose they are drawn in (the welded vertices are put back when the last actor of a kind
// goes).
//
// Both carry the character extension, so the entity controls (queued actions and paths, ground mode,
// shadow) reach them; each returns the new task, or null when no task (or extension) could be had. Game
// thread only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

Task* EV_CreatePastActor();
// Sets a past actor's face number (2 at creation); anything but a live past actor: nothing (logged).
void EV_SetActorFace(Task* actor, int32_t face);
// A past actor's face number, or -1 for anything else.
int32_t EV_ActorFace(const Task* actor);

Task* EV_CreateWeldActorA();
Task* EV_CreateWeldActorB();
Task* EV_CreateWeldActorC();
Task* EV_CreateWeldActorD();
