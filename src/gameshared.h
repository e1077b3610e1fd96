// Routines several game objects share: object trees drawn with per-node overrides, two vector tests, a
// 16-bit angle step, numbers and times on the HUD, the two fading trail quads of a character's attack,
// and the wind of the stages that have it (a task varying the gust strength over time and a query that
// turns it into a push at a position). The wind draws its gusts from the game generator (host::rand),
// never from the clock. Every draw is skipped while logic steps of the display frame are pending.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Vectors and angles -----------------------------------------------------------------------------------

// out = a + d times the unit direction from a to b; a itself when a and b coincide.
void GetPointTowards(const VECTOR* a, const VECTOR* b, float d, VECTOR* out);

// True when the two spheres' centres are closer than the sum of their radii.
bool CheckSpheresOverlap(const VECTOR* c1, float r1, const VECTOR* c2, float r2);

// Steps the 16-bit angle a toward b by c the nearer way (exactly half a turn goes forwards), landing on
// b when the step would pass it. Returns 0..65535.
int32_t AdjustAngleU16(int32_t a, int32_t b, int32_t c);

// Wind -------------------------------------------------------------------------------------------------

// Creates the wind task when there is none (random direction, source far away), then sets the strength
// level (0 none, 1 light ... 4 and above strongest) and, when given, the direction (16-bit angle).
void WindStart(int32_t level, const int32_t* direction);

// Frees the wind task when there is one.
void WindStop();

// The wind's horizontal push at the position into out. 0 without a wind task (out untouched); 1 otherwise
// (out untouched when null).
int32_t GetWindForce(const VECTOR* position, VECTOR* out);

// The wind task's routines: a new gust whenever the phase is 0 or has passed a full cycle, then the phase
// advances; the destructor forgets the task.
void WindTaskExec(Task* task);
void WindTaskDestructor(Task* task);
