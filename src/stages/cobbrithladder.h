// Level 12's ladder "O HASIGO": a ladder on a wall that blocks with a thin box and hands a touching player
// to the climbing path of its rungs (a path-tag child, PathTagCatchPlayerMove). Parameter 2 leaves rungs
// out at the bottom; the top rung is always 105 up the ladder. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct PathRecord;

inline constexpr int32_t kHasigoPoints = 33;
inline constexpr float kHasigoRungStep = 3.0f;

// Object-list routine; it installs HasigoExec.
void HasigoInit(Task* task);
void HasigoExec(Task* task);

// The rungs left out that parameter 2 gives: (int) parameter when above 0, else 0.
int32_t HasigoRungsLeftOut(float parameter);
// The ladder's path (null for another task, or when no rung is left or the heap was full).
const PathRecord* GetHasigoPath(const Task* task);
