// The fight of a story event: a task that starts the character fight the event calls for (event 0 to 7
// give fight types 2, 4, 3, 5, 0, 1, 0, 1), and, when the fight ends, sets the story flag it was given on a
// win and removes the opponent. One story fight runs at a time. Nothing reads the clock; game thread only.
#pragma once
#include <cstdint>

struct Task;

// The fight type of story event n, or -1 outside 0 to 7.
int32_t StoryFightType(int32_t event);

// Creates the story fight task (level 0) for the event with the story flag a win sets (negative: none);
// the fight starts on its first frame when player 0 exists. Null for an event without a fight, while
// another story fight runs, or when no task is free.
Task* StartStoryFight(int32_t event, int32_t winFlag);

// The story fight task's exec.
void StoryFightExec(Task* task);
