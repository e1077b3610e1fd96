// Level 4's water objects: the fountain "O FOUNT" and the fire hydrant "O HYDBASS".
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void FountainExec(Task* task);
void HydrantInit(Task* task);
