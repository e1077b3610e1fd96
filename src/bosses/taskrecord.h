// The boss effects' task records: a block of the game heap held in the work's first user word and freed
// with the task.
//
// Determinism: game thread only.
#pragma once

#include "gameheap.h"
#include "task.h"

// The task's record; null without a task or work.
template <typename Record> Record* TaskRecord(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Record*>(task->work->user0.p) : nullptr;
}

// Frees the record (a destructor); nothing without a work.
inline void FreeTaskRecord(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}
