// The two garden-wide play objects every garden place stands on its lawn: a playhouse (object 0) and a
// slide (object 1). Each is a task with a solid body and a permanent sphere of radius 20 keyed 201 (resp.
// 202) of the signals' collision kind, so a creature near it finds it as a play-object hit; while it lives
// it fills its garden play-object slot (al_setplayobject) and its destructor empties the slot again. It
// settles on the ground below it once the land answers. Game thread only; deterministic.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// The sphere's radius: a creature at its stay point (10 to 13 behind the object) still touches it.
inline constexpr float kPlayObjectReach = 20.0f;

// Creates play object n (0 or 1) at `at` facing `angle` and fills its slot; null for another n or when no
// task is free (the slot keeps what it held).
Task* al_createplayobject(int32_t n, const VECTOR* at, int32_t angle);
// The current garden place's two play objects (nothing outside the three gardens); called by the places'
// set-up after the creatures are placed.
void al_placeplayobjects();
// The point play object n stands at in garden stage 4, 5 or 6 (false for another stage or n).
bool al_playobjectplace(int32_t stage, int32_t n, VECTOR* at, int32_t* angle);
