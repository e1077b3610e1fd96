// What the garden's objects share about their tasks: a work record laid over the task's work (its first
// member the TaskWork) and known by the task's destructor, and the switching of its collision shapes.
//
// Determinism: game thread only.
#pragma once

#include "collision/collision.h"
#include "task.h"

#include <cstdint>

// The task's work as a W when the task has a work and that destructor, else null.
template <typename W> W* WorkWith(const Task* task, TaskFunc destructor) {
    if (task == nullptr || task->work == nullptr || task->destructor != destructor) return nullptr;
    return reinterpret_cast<W*>(task->work);
}

// Collision shapes 0 to 2 of the work each on or off.
inline void SwitchShapes(TaskWork* w, bool s0, bool s1, bool s2) {
    const bool on[3] = {s0, s1, s2};
    for (int32_t i = 0; i < 3; ++i) {
        if (on[i])
            EnableCollisionShape(w, i);
        else
            DisableCollisionShape(w, i);
    }
}
