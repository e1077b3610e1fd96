/*
 * Load routines set up placed objects from their list values, and per-frame routines then test
 * range, update, register collision and draw. Models come from the shared art table, and the small
 * per-object state lives in reused work fields: subMode picks the variant, while scale, user0,
 * user1 and userWord change meaning from object to object. Objects that can be stood on go through
 * one land set-up, which ties a dynamic land node to the task and its destructor. Grass and
 * undergrowth react to collision hits left since their last registration, and the undergrowth
 * spawns separate leaf tasks that free themselves.
 */
#include "stages/teshvanscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "collision/scenery.h"
#include "content/teshvan.h"
#include "fields/landdestructors.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kFootholdLand = 0x40000001u;
constexpr float kFootholdRange[5] = {160000.0f, 160000.0f, 160000.0f, 360000.0f, 360000.0f};
constexpr float kPlatformMargin = 20.0f;
constexpr int32_t kSolidKinds = 4;
constexpr uint16_t kQuarterBits = 0xC000, kQuarterHalf = 0x2000, kQuarterRest = 0x3FFF;
constexpr uint8_t kTurning = 0, kStopped = 1;
constexpr int32_t kLeafLevel = 3;

constexpr CollisionShape Shape(uint8_t form, VECTOR offset, float a, float b, float c, uint8_t push = 0x77,
                               uint8_t damage = 0) {
    return CollisionShape{0, form, push, damage, 0, offset, a, b, c, 0.0f, {0, 0, 0}};
}
constexpr CollisionShape kPillar1[2] = {Shape(ShapeCapsule, {0.0f, -15.0f, 0.0f}, 10.0f, 100.0f, 0.0f),
                                        Shape(ShapeCylinder, {0.0f, 93.0f, 0.0f}, 12.0f, 3.0f, 0.0f)};
constexpr CollisionShape kPillar2[1] = {Shape(ShapeBox, {0.0f, -49.0f, 0.0f}, 17.0f, 60.0f, 17.0f)};
constexpr CollisionShape kColumn[1] = {Shape(ShapeCapsule, {0.0f, 0.0f, 0.0f}, 5.0f, 16.0f, 0.0f)};
constexpr CollisionShape kTerrace[1] = {Shape(ShapeBox, {0.0f, 0.5f, 0.0f}, 1.5f, 7.0f, 1.5f)};
struct SolidKind {
    const CollisionShape* shapes;
    int32_t count;
    bool sorted;
};
constexpr SolidKind kSolids[kSolidKinds] = {
    {kPillar1, 2, false}, {kPillar2, 1, true}, {kColumn, 1, true}, {kTerrace, 1, true}};

// The drawn cube turns about x while this shape is turned through rot.z; the shape's own fixed
// quarter turn in rot.y stands between the two axes.
constexpr CollisionShape kCubeShape{0,     ShapeSlope, 0x77,          0, 0, {0.0f, 0.0f, 0.0f}, 25.0f, 25.0f,
                                    25.0f, 0.0f,       {0, 0x4000, 0}};
constexpr float kGrassRadius[3] = {10.0f, 12.0f, 7.0f};
constexpr float kGrassSway[3] = {0.5f, 0.8f, 1.0f};
constexpr float kGrassLastFrame = 7.0f, kGrassWrap = 8.0f, kSwayDrop = 0.02f;
constexpr CollisionShape kUndergrowth[2] = {
    Shape(ShapeCylinder, {0.0f, 0.0f, 0.0f}, 12.0f, 0.5f, 0.0f, 0xB0, 0xE0),
    Shape(ShapeCylinder, {0.0f, 0.5f, 0.0f}, 8.0f, 0.5f, 0.0f, 0xB0, 0xE0)};
constexpr float kLeafGroundSpeed = 0.1f, kLeafScatter = 4.0f, kLeafRise = 3.0f, kLeafFall = -0.25f,
                kLeafSlow = 0.25f;

// A list value outside the table falls back to entry 0: with a count of 4, 3 stays 3 and 4 becomes
// 0. The value is compared unsigned, so a negative one stored there also gives 0.
uint8_t Index(const TaskWork* w, int32_t count) {
    return static_cast<uint8_t>(w->value < static_cast<uint32_t>(count) ? w->value : 0);
}

void DrawModelAt(const TaskWork* w, MODEL* model, bool sorted) {
    if (model == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    if (sorted)
        DrawModelSortedClip(model, 0, 1.0f);
    else
        DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

void SolidExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    RegisterCollision(w);
    DrawModelAt(w, GetTeshvanArt().solids[w->subMode], kSolids[w->subMode].sorted);
}

// Sets the land-active flag only while a player is within the radius. Callers pass the model's
// radius plus 20, so the flag is already up shortly before a player reaches the model.
void UpdateLandFlag(TaskWork* w, float radius) {
    if (IsPlayerInSphere(&w->position, radius) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

const OBJECT* LandTemplate(const TaskWork* w) {
    return static_cast<const OBJECT*>(w->user1.p);
}

float TemplateRadius(const TaskWork* w) {
    const OBJECT* t = LandTemplate(w);
    return t != nullptr && t->model != nullptr ? t->model->radius : 0.0f;
}

void DrawLand(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* t = LandTemplate(w);
    if (t == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawObjectClip(t, 1.0f);
    hxPopMatrix1();
}

void FootholdExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kFootholdRange[w->subMode]) != 0) return;
    UpdateLandFlag(w, TemplateRadius(w) + kPlatformMargin);
    DrawLand(task);
}

// Unlike the footholds, the platform has no range test and copies its position and angle into the
// land node each frame, so the land follows when the work is moved. The copy comes before drawing,
// which keeps land and picture in the same place.
void PlatformExec(Task* task) {
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = w->position;
        node->ang = w->angle;
    }
    UpdateLandFlag(w, TemplateRadius(w) + kPlatformMargin);
    DrawLand(task);
}

// user1 keeps the model used for drawing and for the radius, user0 the land node made from it. The
// destructor must go with the node, since it is what releases the land when the task ends. The
// flag starts set and is worked out afresh from the first run of exec on.
void SetUpLand(Task* task, const OBJECT* model, TaskFunc exec) {
    TaskWork* w = task->work;
    w->user1.p = const_cast<OBJECT*>(model);
    w->user0.p = AddScaledDynamicLand(model, task, kFootholdLand);
    w->flags |= kTaskWorkLandActive;
    task->destructor = FreeObjectLand;
    task->display = DrawLand;
    task->exec = exec;
}

void CubeDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, static_cast<int32_t>(w->user0.u));
    DrawModel(GetTeshvanArt().cube);
    hxPopMatrix1();
}

// user0 holds the turning angle, user1 the speed, userWord the stop time and scale.x the frames
// left to stand. With a stop time of 30, a snap loads 30, the next 30 frames count it to 0 and
// turning resumes on the frame after. A stop time of 0 still snaps the angle but does not pause.
void CubeExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTurning) {
        bool snapped = false;
        w->user0.u = TeshvanTurnCubeStep(static_cast<uint16_t>(w->user0.u), static_cast<int16_t>(w->user1.i),
                                         &snapped);
        if (snapped && w->userWord != 0) {
            w->mode = kStopped;
            w->scale.x = float(w->userWord);
        }
    } else if (--w->scale.x <= 0.0f) {
        w->mode = kTurning;
    }
    // The shape must get the new angle before it is registered, or the collision would lag a frame
    // behind the drawn cube.
    if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->rot.z = static_cast<int16_t>(w->user0.u);
    RegisterCollision(w);
    CubeDisplay(task);
}

void GrassDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawActionEx(GetTeshvanArt().grass[w->subMode], w->scale.x, 0);
    hxPopMatrix1();
}

float Player0GroundSpeed() {
    float speed = 0.0f;
    if (GetPlayerGroundSpeed(0, &speed) == 0) return 0.0f;
    return speed;
}

// scale.x is the animation frame and scale.y its speed. A touch by a moving player sets the speed
// by variant, and it then fades by 0.02 a frame, so 0.5 lasts about 25 frames. A touch while
// player 0 has no ground speed only clears the hit.
void GrassExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float ground = Player0GroundSpeed();
    if (IsCollisionHit(w) != 0) {
        ClearCollisionHits(w);
        if (ground != 0.0f) w->scale.y = kGrassSway[w->subMode];
    }
    w->scale.x += w->scale.y;
    // The wrap takes off 8 at frame 7, so 7.3 goes on from -0.7 and the frame runs between -1 and
    // 7.
    if (w->scale.x >= kGrassLastFrame) w->scale.x -= kGrassWrap;
    w->scale.y = std::fmax(w->scale.y - kSwayDrop, 0.0f);
    RegisterCollision(w);
    GrassDisplay(task);
}

// Dividing by 32768 maps a 15-bit random number to 0 up to, but not including, 1.
float Unit() {
    return float(host::rand()) / 32768.0f;
}

void UndergrowthDisplay(Task* task) {
    DrawModelAt(task->work, GetTeshvanArt().undergrowth, true);
}

// Each frame with a hit throws up one leaf, provided player 0 moves at 0.1 or faster. The leaf
// starts within 4 units of him in x and z, but at the undergrowth's own height, and a failed task
// creation just skips it.
void UndergrowthExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float ground = Player0GroundSpeed();
    const TaskWork* p = PlayerTaskWorks[0];
    if (IsCollisionHit(w) != 0) {
        ClearCollisionHits(w);
        if (ground >= kLeafGroundSpeed && p != nullptr) {
            if (Task* leaf = CreateTask(kTaskFlagTaskWork, kLeafLevel, TeshvanLeafExec)) {
                TaskWork* l = leaf->work;
                l->position = {p->position.x + (Unit() * 2.0f - 1.0f) * kLeafScatter, w->position.y,
                               p->position.z + (Unit() * 2.0f - 1.0f) * kLeafScatter};
                // Hands the leaf its start speed in scale.x and, in scale.y, the height below
                // which it is removed.
                l->scale = {ground + kLeafRise, w->position.y, 0.0f};
                // A spin of 16 to 36 degrees a frame, turned into 16-bit angle units: 16 degrees
                // is 2912.
                l->user0.i = static_cast<int32_t>((16.0f + 20.0f * Unit()) * 65536.0f / 360.0f);
            }
        }
    }
    RegisterCollision(w);
    UndergrowthDisplay(task);
}

void LeafDisplay(Task* task) {
    DrawModelAt(task->work, GetTeshvanArt().leaf, false);
}

} // namespace

// The top two bits name the quarter, so a change in them means a crossing; adding half a quarter
// and masking then rounds to the nearest one. 0x3F80 + 0x100 = 0x4080 snaps to 0x4000, and 0xFF80
// + 0x100 wraps and snaps to 0. A start exactly on a quarter is let through: without that test a
// cube turning backward from 0x4000 to 0x3F00 would be rounded back to 0x4000 each frame and stay
// there.
uint16_t TeshvanTurnCubeStep(uint16_t angle, int16_t speed, bool* snapped) {
    const uint16_t next = static_cast<uint16_t>(angle + speed);
    *snapped = false;
    if ((next & kQuarterBits) != (angle & kQuarterBits) && (angle & kQuarterRest) != 0) {
        *snapped = true;
        return static_cast<uint16_t>((next + kQuarterHalf) & kQuarterBits);
    }
    return next;
}

void TeshvanSolidLoad(Task* task) {
    TaskWork* w = task->work;
    w->subMode = Index(w, kSolidKinds);
    const SolidKind& k = kSolids[w->subMode];
    CreateCollision(task, k.shapes, k.count, kObjectKind);
    task->display = nullptr;
    task->exec = SolidExec;
}

void TeshvanFootholdLoad(Task* task) {
    TaskWork* w = task->work;
    w->subMode = Index(w, 5);
    SetUpLand(task, GetTeshvanArt().footholds[w->subMode], FootholdExec);
}

void TeshvanFloatingLoad(Task* task) {
    task->work->user1.p = GetTeshvanArt().floating;
    if (InitLandSceneryObject(task) != 0) return;
}

void TeshvanCliffGrassLoad(Task* task) {
    task->work->user0.p = GetTeshvanArt().cliffGrass;
    task->work->user1.p = nullptr;
    if (InitSceneryObject(task) != 0) return;
}

void TeshvanLampLoad(Task* task) {
    task->work->user0.p = GetTeshvanArt().lamp;
    task->work->user1.p = nullptr;
    task->work->flags |= kScenerySortedOpaque;
    if (InitScaledSceneryObject(task) != 0) return;
}

// Only the low bit of the list value is kept, so 3 gives mode 1. The task does nothing per frame.
void TeshvanMarkerLoad(Task* task) {
    task->work->mode = static_cast<uint8_t>(task->work->value & 1);
    task->exec = EmptyFunction;
}

void LostJumpdaiLoad(Task* task) {
    SetUpLand(task, GetTeshvanArt().jumpPlatform, PlatformExec);
}

// The placement's angle.x and scale.x are not a pose but the turning speed and the stop time, cut
// to a whole number and not below 0. Both are copied out first, because angle.x is then cleared
// and scale.x becomes the pause counter.
void TurnCubeLoad(Task* task) {
    TaskWork* w = task->work;
    w->user1.i = w->angle.x;
    w->userWord = static_cast<int16_t>(std::fmax(std::trunc(w->scale.x), 0.0f));
    w->user0.u = 0;
    w->angle.x = 0;
    w->mode = kTurning;
    CreateCollision(task, &kCubeShape, 1, kObjectKind);
    task->display = CubeDisplay;
    task->exec = CubeExec;
}

void TeshvanGrassLoad(Task* task) {
    TaskWork* w = task->work;
    w->subMode = Index(w, 3);
    const CollisionShape shape =
        Shape(ShapeCylinder, {0.0f, 0.5f, 0.0f}, kGrassRadius[w->subMode], 0.5f, 0.0f, 0xB0, 0xE0);
    CreateCollision(task, &shape, 1, kObjectKind);
    w->scale = {0.0f, 0.0f, 0.0f};
    task->display = GrassDisplay;
    task->exec = GrassExec;
}

void TeshvanUndergrowthLoad(Task* task) {
    CreateCollision(task, kUndergrowth, 2, kObjectKind);
    task->display = UndergrowthDisplay;
    task->exec = UndergrowthExec;
}

void TeshvanLeafExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = LeafDisplay;
        w->mode = kTaskRunning;
    }
    w->position.y += w->scale.x;
    if (w->position.y < w->scale.y) {
        // The task is freed by its next run, not here, and the return keeps the leaf from being
        // drawn below its start height.
        task->exec = FreeTask;
        return;
    }
    if (w->scale.x > kLeafSlow) {
        w->scale.x *= 0.5f;
    } else {
        w->scale.x = kLeafFall;
        const int32_t spin = w->user0.i;
        w->angle.z = static_cast<int16_t>(w->angle.z + spin);
        w->angle.x = static_cast<int16_t>(w->angle.x + spin / 3);
        w->angle.y = static_cast<int16_t>(w->angle.y + spin / 2);
    }
    LeafDisplay(task);
}
