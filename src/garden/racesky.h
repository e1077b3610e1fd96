// The race's sky: a task that loads the sky's texture archive and draws the sky model around the camera
// while the race stage runs; it ends itself when the level changes. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskInfo;

// The sky task's information (the race stage's set-up creates it with CreateTaskFromInfo).
extern const TaskInfo kRaceSkyInfo;
// Completes a task as the sky.
void al_racebginit(Task* task);
// 0 without a sky task, 1 while one lives with its model set, 2 once its texture list is loaded too.
int32_t al_raceskystate();
