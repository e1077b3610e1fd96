// The small animals that destroyed enemies and digs set free.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
using TaskFunc = void (*)(Task*);

inline constexpr int32_t kSmallAnimalKinds = 15;

// The entry routine of each kind (0 to 14); its first exec makes the task that kind of animal.
extern const TaskFunc SmallAnimalEntries[kSmallAnimalKinds];

// A small animal at the point whose first exec is the entry routine; null for a null routine or when no
// task or work could be had.
TaskWork* CreateAnimalTask(float x, float y, float z, TaskFunc entry);
// CreateAnimalTask with a goal fixed at the point and a bubble that never pops (birds that stay in theirs).
TaskWork* SpawnAnimalWithFlags(float x, float y, float z, TaskFunc entry);
