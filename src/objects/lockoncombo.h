// The combo counter of a lock-on volley: the volley creates one task (exec LockOnComboExec) and tells it
// how many of its targets count; each counted target destroyed adds a kill.
#pragma once
#include <cstdint>

struct Task;

// Exec of the combo task (level 2, TaskWork only).
void LockOnComboExec(Task* task);
// The number of counted targets of the volley (the task's counter byte, TaskWork userByte).
void SetLockOnComboCount(Task* combo, int32_t count);
// Counts one kill on the combo task; with null, on the running combo task, created when there is none.
void AddLockOnComboKill(Task* combo);
