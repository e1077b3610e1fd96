/*
 * Takes the dynamic land records of dying objects off the land list through one helper, which
 * empties each slot it has served.
 */
#include "fields/landdestructors.h"

#include "objects/placedobject.h"
#include "task.h"

namespace {

void Release(Task* task, TaskWord& word) {
    auto* node = static_cast<OBJECT*>(word.p);
    if (node == nullptr) return;
    RemoveLandObject(task, node);
    // Cleared so that a second call on the same task finds null and does not remove the node
    // twice.
    word.p = nullptr;
}

} // namespace

void FreeObjectLand(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    Release(task, task->work->user0);
}

void FreeObjectLandNoCheck(Task* task) {
    FreeObjectLand(task);
}

void FreeObjectLandPair(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    Release(task, task->work->user0);
    Release(task, task->work->user1);
}

void FreeObjectLandAndChildren(Task* task) {
    FreeObjectLand(task);
    if (task != nullptr) FreeChildTasks(task);
}
