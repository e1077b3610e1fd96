/*
 * Points user1 at one constant block, shared by all these paths, before starting.
 */
#include "stages/rastovinpath.h"

#include "task.h"

const PathActionParams kRastovinPathActionParams = {0, 0, 20.0f, 20.0f, 60};

void RastovinPathTag(Task* task) {
    task->work->user1.p = const_cast<PathActionParams*>(&kRastovinPathActionParams);
    StartPathAction(task);
}
