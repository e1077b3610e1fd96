// Task handles: a reference to a task that knows when the task has died. A pool record is reused by the
// next CreateTask once its task is freed, so a plain pointer kept across frames may come to name an
// unrelated task; a handle also carries the serial number the record got when its task was created
// (never reused, not even across pool resets), and reads as empty once that task is gone.
// Game thread only.
#pragma once

#include <cstdint>

struct Task;

struct TaskHandle {
    Task* task = nullptr;
    uint64_t serial = 0;
};

// The handle of a task taken from the pool; an empty handle for null or a record not in use.
TaskHandle MakeTaskHandle(Task* task);
// The task while it is the one the handle was made for (freed at the latest by its next exec turn after
// DestroyTask); null when the handle is empty or that task has been freed since.
Task* TaskFromHandle(const TaskHandle& handle);
