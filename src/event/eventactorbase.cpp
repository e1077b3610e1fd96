#include "event/eventactorbase.h"

#include "collision/shadow.h"
#include "player/charext.h"
#include "task.h"

namespace {

constexpr uint8_t kGroundPut = 0x1;
constexpr uint8_t kGroundTilt = 0x2;
constexpr float kShadowLift = 0.3f;

} // namespace

Task* CreateActorTask(int32_t level, TaskFunc exec) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, exec);
    if (task == nullptr) return nullptr;
    if (AllocCharExtWork(task->work) == 0) {
        FreeTask(task);
        return nullptr;
    }
    return task;
}

void StandOnGround(TaskWork* w, const CharExtWork* ext, float probeLift, float standHeight) {
    ANGLE3 slope{0, 0, 0};
    const float from = ext->groundFlags & kGroundPut ? w->position.y + probeLift : w->position.y;
    const float ground = GetGroundHeight(w->position.x, from, w->position.z, &slope);
    if (ground == kNoGround) return;
    if (ext->groundFlags & kGroundPut) w->position.y = ground + standHeight;
    if (ext->groundFlags & kGroundTilt) {
        w->angle.x = slope.x;
        w->angle.z = slope.z;
    }
    if (ext->shadowSize > 0.0f) {
        const VECTOR at{w->position.x, ground + kShadowLift, w->position.z};
        DrawShadowAt(&slope, &at, ext->shadowSize);
    }
}
