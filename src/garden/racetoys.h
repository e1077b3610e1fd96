// The course's toys and moving parts: boxes, balls, the toy lottery and its toys, the zone, the light
// board, and the handshake between a toy and the racer that uses it.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct CollisionInfo;
struct Task;

// A course object's answer to a command from a racer (1 agreed); kind 0 box, 1 popped thing, 2 ball,
// 3-5 toys. 0 for a null object or racer, an object of another kind, a racer the object has not taken or
// a command out of state.
int32_t al_toycommand(Task* toy, Task* racer, int32_t code, int32_t kind);
int32_t al_getpoppedposition(VECTOR* out, int32_t lane);
int32_t al_gettoyposition(VECTOR* out, int32_t lane);
// 1 near zone, 2 far zone, 0 none.
int32_t al_racerinzone(const CollisionInfo* collision);
void al_createtoylottery(int32_t enabled);
// The set-up every course runs (the light board), and the extra set-ups of courses 0 and 4.
void al_racecoursesetup();
void al_racecourse0setup();
void al_racecourse4setup();
// The lens flare of the sun (a child of the course-object task), or null.
Task* al_racecreatelensflare(const VECTOR* position);
