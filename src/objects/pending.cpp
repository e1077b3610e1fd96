// Temporary bodies for the common objects, until their module is built.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "objects/arena.h"
#include "objects/stagesupport.h"
#include "task.h"

// Until the collision volumes hold it, the boundary is a ring wall of its scale + 10 that stays.
void ArenaBoundaryExec(Task* task) {
    TaskWork* w = task->work;
    if (w->collision == nullptr) {
        const CollisionShape wall{0,
                                  ShapeRingWall,
                                  0x07,
                                  0,
                                  0,
                                  {0, 0, 0},
                                  w->scale.x + 10.0f,
                                  w->scale.y + 10.0f,
                                  w->scale.z + 10.0f,
                                  0,
                                  {0, 0, 0}};
        if (CreateCollision(task, &wall, 1, 8) == 0) return;
    }
    RegisterCollision(w);
}

// The stage-object table and the support task are not built yet: nothing to clear or start.
void ClearStageObjectTable() {}
void StartStageSupportTask() {}
