// Questions the race's objects and voices ask of the running race; each has its answer for no race.
// Game thread only.
#pragma once
#include <cstdint>

struct PomiRacer;

// out := the focused lane; 1, or 0 without a race (out untouched).
int32_t al_racegetfocuslane(int32_t* out);
// 1 when the race camera shows the line-up, the start, the overview or the results flight (modes 3, 4,
// 9, 10), else 2; 0 without a race.
int32_t al_racegetcamerakind();
// out := the lane's kind (0 the player's creature, 4 a made-up opponent) when it is 0-4; 1, or 0
// without a race, for a lane outside 0-7, a null out or another kind.
int32_t al_racegetlanekind(int32_t* out, int32_t lane);
// -1 without a race, else 0.
int32_t al_racenotactive();
// The racer at a place of the board (0 first), or null.
PomiRacer* al_getracerbyplace(int32_t place);
// For the racer at a place: item 0 its lane, 1 its whole progress, 2 its run stat, 3 swim, 4 fly, 5
// power; -1 without a racer or for another item.
int32_t al_getracerinfo(int32_t place, int32_t item);
