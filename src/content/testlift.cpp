#include "content/testlift.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr int32_t kLiftPeriod = 240;
constexpr float kLiftRise = 20.0f;
constexpr float kLiftHalf = 20.0f;
constexpr float kLiftThickness = 2.0f;
// The lift is land only while a player's body is within its model's radius and this margin of its centre.
constexpr float kNearMargin = 16.0f;

// The platform: a slab centred on its node, so its top face lies kLiftThickness above the node.
const OBJECT* LiftTemplate() {
    static OBJECT* node = nullptr;
    if (node == nullptr)
        node = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{kLiftHalf, kLiftThickness, kLiftHalf},
                              0xFF6080A0u);
    return node;
}

// The work's position is the top face's centre.
VECTOR SlabCentre(const TaskWork* w) {
    return VECTOR{w->position.x, w->position.y - kLiftThickness, w->position.z};
}

// The lift keeps its base height in scale y, its frame counter in user1 and its land node in user0.
void LiftDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushCurrentMatrix();
    const VECTOR c = SlabCentre(w);
    hxTranslate(nullptr, c.x, c.y, c.z);
    DrawModel(LiftTemplate()->model);
    hxPopMatrix1();
}

void LiftDestruct(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
    task->work->user0.p = nullptr;
}

void TestLiftExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const int32_t frame = w->user1.i++ % kLiftPeriod;
    const float rise = kLiftRise * 0.5f * (1.0f - hxCos(frame * 0x10000 / kLiftPeriod));
    w->position.y = w->scale.y + rise;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = SlabCentre(w);
        const VECTOR centre = SlabCentre(w);
        if (IsPlayerInSphere(&centre, LiftTemplate()->model->radius + kNearMargin))
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    LiftDisplay(task);
}

} // namespace

void TestLiftLoad(Task* task) {
    TaskWork* w = task->work;
    w->scale.y = w->position.y;
    w->user1.i = 0;
    auto* node = AddObjectDynamicLand(LiftTemplate(), task, kLandSolid | kLandRebuild);
    if (node != nullptr) {
        node->pos = SlabCentre(w);
        node->scl = {1.0f, 1.0f, 1.0f};
    }
    w->user0.p = node;
    task->exec = TestLiftExec;
    task->display = LiftDisplay;
    task->destructor = LiftDestruct;
}
