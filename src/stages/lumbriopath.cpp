/*
 * Points a task's work at one shared, constant parameter block, then hands the task to
 * StartPathAction.
 */
#include "stages/lumbriopath.h"

#include "task.h"

const PathActionParams kLumbrioPathActionParams = {0, 0, 20.0f, 20.0f, 60};

void LumbrioPathTag(Task* task) {
    task->work->user1.p = const_cast<PathActionParams*>(&kLumbrioPathActionParams);
    LumbrioStartPathAction(task);
}

void LumbrioStartPathAction(Task* task) {
    StartPathAction(task);
}
