/*
 * Runs a lift made of three tasks: a frame that creates the car and the top piece as its children
 * and runs them on later calls. A part's first call only sets up its land and its draw and destroy
 * routines; after that it brings its land to its position and draws, the car moving first. The
 * children run from the frame's call, so the car's travel and wait stand still when the frame's
 * range check ends that call early.
 */
#include "stages/vorrasplift.h"

#include "collision/dynamicland.h"
#include "content/vorrasp.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kLiftLandAttr = 0x58000000u;
constexpr float kLiftNear = 100.0f, kLiftRangeSq = 1020100.0f;
// The third work record is requested because SetRise writes the land's speed there; without the
// record SetRise does nothing.
constexpr uint16_t kChildFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kOnGround = 0x1;
// The car's box round player 0: the player's height above the car's origin and the half sizes.
constexpr float kCarFloor = kVorraspLiftCarFloor, kCarHalfX = 18.14f, kCarHalfY = 10.0f, kCarHalfZ = 16.53f;
constexpr float kCarStep = 1.0f;
// The word of the third work record that carries the land's upward speed to its riders.
constexpr int32_t kRiseWord = 5;
enum : uint8_t { kPartSetUp = 0, kPartRunning = 1 };

// A pool node of the template at the task's place, entered as land, kept in user0; none when the pool
// is used up (the part then stands without land).
void MakeLand(Task* task, const OBJECT* templateNode) {
    TaskWork* w = task->work;
    if (templateNode == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return;
    // The node carries the task's own angle and position, so the bits that would make a transform
    // skip them are cleared.
    node->flags = templateNode->flags & ~(kObjNoTranslate | kObjNoRotate);
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = w->angle;
    node->pos = w->position;
    node->model = templateNode->model;
    node->child = templateNode->child;
    node->sibling = templateNode->sibling;
    w->user0.p = node;
    AddDynamicLand(kLiftLandAttr, task, node);
}

// The land follows the part; the land-active flag while a player is near.
void UpdateLand(Task* task) {
    TaskWork* w = task->work;
    // Only the position is refreshed; the angle stays as MakeLand copied it, so a part that turned
    // later would no longer match its land.
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) node->pos = w->position;
    if (IsPlayerInSphere(&w->position, kLiftNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void SetRise(Task* task, float speed) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block)
        b.words[kRiseWord].f = speed;
}

void SetUpPart(Task* task, const OBJECT* model) {
    task->work->user1.p = const_cast<OBJECT*>(model);
    MakeLand(task, model);
    task->display = DrawLiftPart;
    task->destructor = ReleaseWorkDynamicLand;
}

void FrameDestroy(Task* task) {
    FreeChildTasks(task);
    ReleaseWorkDynamicLand(task);
}

} // namespace

void SkyLiftExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLiftRangeSq) != 0) return;
    if (w->mode == kPartSetUp) {
        w->mode = kPartRunning;
        // Cleared before SetUpPart copies the angle into the land, because DrawLiftPart turns by
        // yaw alone and a tilted land would not match the drawn frame.
        w->angle.x = 0;
        w->angle.z = 0;
        const VorraspArt& art = GetVorraspArt();
        SetUpPart(task, art.liftFrame);
        // Must follow SetUpPart, which sets the plain land release; FrameDestroy also frees the
        // two children.
        task->destructor = FrameDestroy;
        CreateChildTask(kChildFlags, SkyLiftCarExec, task);
        CreateChildTask(kChildFlags, SkyLiftTopExec, task);
        return;
    }
    UpdateLand(task);
    DrawLiftPart(task);
    RunChildTasks(task);
}

int32_t IsPlayerInSkyCar(const Task* car) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || (p->flags & kOnGround) == 0) return 0;
    const TaskWork* w = car->work;
    const float dx = p->position.x - w->position.x, dy = p->position.y - kCarFloor - w->position.y,
                dz = p->position.z - w->position.z;
    // Turned by minus the car's yaw.
    const float c = hxCos(-w->angle.y), s = hxSin(-w->angle.y);
    // At yaw 0 these are dx and dz. After a quarter turn c is 0 and s is -1, so lx is -dz and lz
    // is dx: a player 17 off in x is then measured against the 16.53 half size and counts as
    // outside.
    const float lx = dx * c + dz * s, lz = dz * c - dx * s;
    return std::fabs(lx) < kCarHalfX && std::fabs(dy) < kCarHalfY && std::fabs(lz) < kCarHalfZ ? 1 : 0;
}

void SkyLiftCarExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kSkyCarSetUp:
        w->mode = kSkyCarIdle;
        SetUpPart(task, GetVorraspArt().liftCar);
        w->scale.y = w->position.y; // the rest height
        SetRise(task, 0.0f);
        return;
    case kSkyCarIdle:
        if (IsPlayerInSkyCar(task) != 0) w->mode = kSkyCarRising;
        break;
    case kSkyCarRising:
        SetRise(task, kCarStep);
        w->position.y += kCarStep;
        // The test is strict: a car exactly at the top height takes one more step and is then set
        // back, with the riders' speed zeroed in the same call.
        if (w->position.y > kSkyLiftTop) {
            SetRise(task, 0.0f);
            w->position.y = w->scale.y = kSkyLiftTop;
            w->mode = kSkyCarWaiting;
            w->userWord = 0;
        }
        break;
    case kSkyCarWaiting:
        // Counts from the 0 set on arrival; the 241st call switches the mode and the first step
        // down comes on the call after.
        if (++w->userWord >= kSkyLiftWaitFrames) w->mode = kSkyCarSinking;
        break;
    case kSkyCarSinking:
        SetRise(task, -kCarStep);
        w->position.y -= kCarStep;
        if (w->position.y < kSkyLiftBottom) {
            SetRise(task, 0.0f);
            w->position.y = w->scale.y = kSkyLiftBottom;
            // A player still standing inside sends the car up again, the first step coming one
            // call after the idle check.
            w->mode = kSkyCarIdle;
        }
        break;
    default:
        break;
    }
    UpdateLand(task);
    DrawLiftPart(task);
}

void SkyLiftTopExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPartSetUp) {
        w->mode = kPartRunning;
        SetUpPart(task, GetVorraspArt().liftTop);
        return;
    }
    UpdateLand(task);
    DrawLiftPart(task);
}

void DrawLiftPart(Task* task) {
    const TaskWork* w = task->work;
    const auto* object = static_cast<const OBJECT*>(w->user1.p);
    // Returns before the push, so the matrix stack stays balanced.
    if (DrawsSkipped() || object == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SetTexList(GetVorraspArt().objectTexList);
    DrawObjectSortedClip(object, 1, 1.0f);
    hxPopMatrix1();
}
