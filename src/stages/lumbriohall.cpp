/*
 * Runs the hall's placed pieces: scenery built from a table, waypoints that walk the player along
 * a chain, a ladder, a launcher, a pulling hook, platforms and bare collision volumes. Execs of
 * solid pieces register their collision again each frame, and the launcher and hook read the
 * contact flag before doing so. Waypoints share a linked list and one active entry. The ladder
 * leaves grabbing to a child task that works on path points the ladder owns, so the child has to
 * go before the points are freed.
 */
#include "stages/lumbriohall.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "stages/lumbrio.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <algorithm>
#include <cmath>

// Head of a doubly linked list of loaded waypoints, newest first. WaypointDestroy must unlink a
// task before it goes, or later searches would walk into a dead one.
Task* LumbrioWaypointList = nullptr;
// The waypoint now steering the player, null when none does. Destroying it ends the automatic
// control.
Task* LumbrioActiveWaypoint = nullptr;

namespace {

constexpr uint8_t kPush = 0x77;
constexpr int32_t kQuarter = 16384;
constexpr float kRadians = 6.283184f;

// The scenery rows' shapes.
constexpr CollisionShape Shape(uint8_t form, VECTOR centre, float a, float b = 0.0f, float c = 0.0f,
                               ANGLE3 rot = {0, 0, 0}) {
    return CollisionShape{0, form, kPush, 0, 0, centre, a, b, c, 0.0f, rot};
}
const CollisionShape kS1[] = {
    Shape(ShapeCapsule, {0.2f, 4.5f, 0.405f}, 4.5f, 12.5f, 2.495f, {0, 0, kQuarter})};
const CollisionShape kS2[] = {Shape(ShapeCapsule, {1.7f, 35.0f, 0.0f}, 10.0f, 25.0f)};
const CollisionShape kS3[] = {Shape(ShapeBox, {0.0f, 3.0f, 0.0f}, 5.0f, 3.0f, 11.0f)};
const CollisionShape kS4[] = {Shape(ShapeBox, {0.0f, -0.5f, 0.0f}, 5.0f, 3.25f, 16.0f)};
const CollisionShape kS5[] = {Shape(ShapeTube, {0.0f, 6.1f, 0.0f}, 1.5f, 23.0f, 0.0f, {0, 0, kQuarter}),
                              Shape(ShapeBox, {0.0f, 2.3f, 0.0f}, 22.5f, 2.3f, 0.1f)};
const CollisionShape kS6[] = {Shape(ShapeCylinder, {0.0f, 6.6f, 0.0f}, 5.4f, 6.6f)};
const CollisionShape kS7[] = {Shape(ShapeBox, {0.0f, 7.5f, 0.0f}, 7.0f, 7.5f, 10.0f)};
const CollisionShape kS8[] = {Shape(ShapeBox, {0.0f, 5.0f, 0.0f}, 3.0f, 5.0f, 2.0f)};
const CollisionShape kS9[] = {Shape(ShapeBox, {0.0f, 0.0f, 0.682f}, 27.0f, 19.0f, 0.808f)};
const CollisionShape kS10[] = {Shape(ShapeBox, {0.0f, 28.0f, 0.0f}, 5.0f, 28.0f, 5.0f)};
const CollisionShape kS11[] = {Shape(ShapeBox, {0.0f, 0.0f, 1.0f}, 23.0f, 26.0f, 1.0f)};
const CollisionShape kS12[] = {Shape(ShapeBox, {0.0f, 7.0f, 1.5f}, 20.0f, 7.0f, 1.5f),
                               Shape(ShapeSlope, {0.0f, 3.43f, 4.45f}, 20.0f, 3.43f, 4.45f, {3640, 0, 0})};
const CollisionShape kS13[] = {Shape(ShapeCapsule, {0.0f, 0.1f, 1.5f}, 1.8f)};
const CollisionShape kS14[] = {Shape(ShapeCapsule, {0.0f, 0.0f, 2.35f}, 1.5f, 1.15f, 0.0f, {kQuarter, 0, 0})};

enum class Family : uint8_t {
    kLight,
    kLand,
    kPlain,
    kScaled,
    kLightIgnore,
    kTouch,
    kSpin,
    kUvAnim,
    kUvLand,
    kUvHit,
    kUvLate,
    kTexSpin,
    kScroll
};

// One scenery row: which kit initialiser builds the piece and what it is given. The range is
// passed on just for the plain, scaled and light-ignore families; changing it in another row has
// no effect.
struct RowSpec {
    Family family;
    float range;
    const CollisionShape* shapes;
    int32_t shapeCount;
    int32_t perPicture, pictures; // flip-books and the turntable; the scroll rows' entry count
    int32_t extra;                // the spin step or the scroll sound
};
constexpr float kNear = 62500.0f, kMid = 160000.0f, kFar = 360010.0f, kMap = 360000.0f;
constexpr int32_t kSpinStep = 364, kWaterSound = 267;
// Indexed by the row number in the task's value. The same number picks the art in hallRows, so a
// row cannot be inserted or moved without moving the art and the placed values too.
const RowSpec kRows[HallRowCount] = {
    {Family::kLight, kFar, nullptr, 0, 0, 0, 0},
    {Family::kLight, kFar, nullptr, 0, 0, 0, 0},
    {Family::kLand, kFar, nullptr, 0, 0, 0, 0},
    {Family::kLand, kFar, nullptr, 0, 0, 0, 0},
    {Family::kPlain, kNear, kS1, 1, 0, 0, 0},
    {Family::kScaled, kMid, kS2, 1, 0, 0, 0},
    {Family::kPlain, kMid, kS3, 1, 0, 0, 0},
    {Family::kPlain, kMid, kS4, 1, 0, 0, 0},
    {Family::kLightIgnore, kMid, kS3, 1, 0, 0, 0},
    {Family::kLightIgnore, kMid, kS4, 1, 0, 0, 0},
    {Family::kPlain, kMid, kS5, 2, 0, 0, 0},
    {Family::kPlain, kMid, kS6, 1, 0, 0, 0},
    {Family::kPlain, kMid, kS7, 1, 0, 0, 0},
    {Family::kPlain, kMid, kS7, 1, 0, 0, 0},
    {Family::kTouch, kFar, kS8, 1, 0, 0, 0},
    {Family::kTouch, kFar, kS8, 1, 0, 0, 0},
    {Family::kSpin, kFar, nullptr, 0, 0, 0, kSpinStep},
    {Family::kUvAnim, kFar, nullptr, 0, 1, 3, 0},
    {Family::kUvAnim, kFar, nullptr, 0, 3, 3, 0},
    {Family::kUvLand, kFar, nullptr, 0, 2, 3, 0},
    {Family::kUvLand, kFar, nullptr, 0, 2, 3, 0},
    {Family::kUvHit, kFar, kS9, 1, 1, 1, 0},
    {Family::kUvHit, kFar, kS9, 1, 1, 1, 0},
    {Family::kUvHit, kFar, kS9, 1, 1, 1, 0},
    {Family::kUvHit, kFar, kS9, 1, 1, 1, 0},
    {Family::kUvLate, kFar, nullptr, 0, 1, 1, 0},
    {Family::kUvHit, kFar, kS10, 1, 1, 3, 0},
    {Family::kUvHit, kFar, kS10, 1, 1, 3, 0},
    {Family::kScaled, kMap, kS11, 1, 0, 0, 0},
    {Family::kTexSpin, kFar, nullptr, 0, 1, 8, 0},
    {Family::kScroll, kFar, nullptr, 0, 2, 0, kWaterSound},
    {Family::kScroll, kFar, nullptr, 0, 1, 0, kWaterSound},
    {Family::kPlain, kMid, kS12, 2, 0, 0, 0},
    {Family::kPlain, kMid, kS12, 2, 0, 0, 0},
    {Family::kPlain, kNear, kS13, 1, 0, 0, 0},
    {Family::kPlain, kNear, kS14, 1, 0, 0, 0},
    {Family::kUvAnim, kFar, nullptr, 0, 2, 3, 0},
};

// --- waypoints ---

// A waypoint's list links live in its fourth work record (previous, next).
Task*& PrevOf(Task* t) {
    // Returns the slot itself, so callers assign links through it. The task must have a fourth
    // work record; LoadWaypoint turns away those without.
    return reinterpret_cast<Task*&>(t->work4->words[0].p);
}
Task*& NextOf(Task* t) {
    return reinterpret_cast<Task*&>(t->work4->words[1].p);
}
// The chain number is scale.y cut to a whole number and to its low 8 bits: 3.7 gives 3, 256 gives
// 0.
int32_t ChainOf(const Task* t) {
    return static_cast<uint8_t>(static_cast<int32_t>(t->work->scale.y));
}
// Bit 0 of scale.z marks a waypoint that can carry a running chain on but cannot start one.
bool RelayOnly(const Task* t) {
    return (static_cast<int32_t>(t->work->scale.z) & 1) != 0;
}

// A task with a set status is deleted through the set manager; a bare task has none and is
// destroyed directly.
void RemoveWaypoint(Task* t) {
    if (t->setStatus != nullptr)
        DeleteSetObject(t);
    else
        DestroyTask(t);
}

// Tests player 0 alone. The edge of the sphere counts as near, a missing player as far.
bool Near(const TaskWork* w, float radius) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz <= radius * radius;
}

// Aims at the next waypoint's x and z, ignoring height, and marks task, not next, as active: the
// active waypoint is the one last reached.
void SteerTo(Task* task, const Task* next) {
    if (PlayerWork* pw = PlayerWorks[0]) pw->noInputTimer = 60;
    SetPlayerAutoMove(task->work->subMode, next->work->position.x, next->work->position.z);
    LumbrioActiveWaypoint = task;
}

// --- ladder ---

struct LadderPaths {
    // The header and both rows of points share one allocation, and header.points points into that
    // same block. One free releases everything, and the block must not be copied or moved.
    PathRecord header;
    PathPoint front[kLadderPoints];
    PathPoint back[kLadderPoints];
};
constexpr float kRungStep = 3.0f, kFirstRung = 9.0f, kRungDepth = -2.9f, kPathLength = 141.0f;
constexpr int16_t kRegrab = 60;
// The box margin equals the grab reach, so the box test cannot turn away a player who is within
// reach of a rung. A larger reach needs a larger margin.
constexpr float kGrabReach = 8.0f, kBoxMargin = 8.0f, kTopReach = 20.0f, kTopHeight = 120.0f;
constexpr int32_t kLeaveAction = 24;
const CollisionShape kLadderShapes[3] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 75.0f, 0.9f}, 13.5f, 75.0f, 0.9f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, kPush, 0, 0, {13.0f, 75.0f, 0.0f}, 0.5f, 75.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, kPush, 0, 0, {-13.0f, 75.0f, 0.0f}, 0.5f, 75.0f, 0.0f, 0.0f, {0, 0, 0}},
};

LadderPaths* PathsOf(const Task* ladder) {
    return static_cast<LadderPaths*>(ladder->work->user1.p);
}

// For an upright, unturned ladder at the origin, rung 10 is (0, 39, -2.9) with turn 0 and (0, 39,
// 2.9) with turn 0x8000: the half turn moves the path to the other side.
VECTOR LadderPoint(const TaskWork* w, int32_t k, int32_t turn) {
    // Local (0, 9 + 3k, -2.9) turned about Z by the ladder's z angle, then about Y by its y angle (+ turn).
    const float y = kFirstRung + kRungStep * float(k), z = kRungDepth;
    const float az = float(w->angle.z) * kRadians / 65536.0f;
    const float x1 = -y * std::sin(az), y1 = y * std::cos(az);
    const float ay = float(w->angle.y + turn) * kRadians / 65536.0f;
    const float cy = std::cos(ay), sy = std::sin(ay);
    return {w->position.x + x1 * cy + z * sy, w->position.y + y1, w->position.z - x1 * sy + z * cy};
}

// The climber's fields: userByte attached bits, user1 two cooldowns, value (level << 8 | act), its box in
// position (low corner) and scale (high corner) once ready (mode 1).
uint16_t Cooldown(const TaskWork* c, int32_t n) {
    return static_cast<uint16_t>(c->user1.u >> (16 * n));
}
// Replaces one 16-bit half, player 0's low or player 1's high, and leaves the other player's
// counter as it was.
void SetCooldown(TaskWork* c, int32_t n, uint16_t v) {
    const uint32_t shift = 16u * static_cast<uint32_t>(n);
    c->user1.u = (c->user1.u & ~(0xffffu << shift)) | uint32_t(v) << shift;
}

// Packs level and act so that one compare notices a change of either: level 2, act 1 gives 0x201.
int32_t LevelActKey() {
    const GameStateWords& gs = GetGameState();
    return (gs.level << 8) | (gs.act & 0xff);
}

float WidthOf(const TaskWork* w) {
    return w->scale.x;
}

// --- launcher, hook, platforms, volumes ---

constexpr int16_t kLaunchNoInput = 60;
constexpr float kLaunchSpeed = 1.5f, kLaunchSmoke = 5.0f;
const CollisionShape kHookShape = {0,     ShapeBox, 0x70,  0xE0, 0x2000,   {0.0f, -24.0f, 30.0f},
                                   35.0f, 20.0f,    26.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kHookReach = 80;
constexpr float kHookPush = 1.5f, kHookView = 1000.0f;
// Four boxes form a rim round an open middle. With the sizes read as half extents, the long sides
// cover x from 12 to 20 and the end boxes fill the 24 between them, leaving a hole of 24 by 64.
const CollisionShape kRimL[4] = {
    {0, ShapeBox, kPush, 0, 0, {16.0f, 2.5f, 0.0f}, 4.0f, 2.5f, 40.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {-16.0f, 2.5f, 0.0f}, 4.0f, 2.5f, 40.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {0.0f, 2.5f, 36.0f}, 12.0f, 2.5f, 4.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {0.0f, 2.5f, -36.0f}, 12.0f, 2.5f, 4.0f, 0.0f, {0, 0, 0}},
};
const CollisionShape kRimM[4] = {
    {0, ShapeBox, kPush, 0, 0, {12.5f, 2.5f, 0.0f}, 2.5f, 2.5f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {-12.5f, 2.5f, 0.0f}, 2.5f, 2.5f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {0.0f, 2.5f, 17.0f}, 10.0f, 2.5f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kPush, 0, 0, {0.0f, 2.5f, -17.0f}, 10.0f, 2.5f, 3.0f, 0.0f, {0, 0, 0}},
};
constexpr int32_t kRimReachL = 40, kRimReachM = 20;
constexpr uint32_t kRimAttributes = 256;

// A piece whose collision could not be created counts as untouched.
bool Touched(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

// Turns a local vector by Z, then X, then Y angles.
VECTOR Turn(const ANGLE3& a, VECTOR v) {
    // Turns the pair so that p moves towards q: a quarter turn takes (1, 0) to (0, 1). Both
    // results are worked out before either is stored, as q needs the old p. The Y step passes z
    // before x to keep the same sense of rotation.
    const auto rot = [](float& p, float& q, int32_t angle) {
        const float r = float(angle) * kRadians / 65536.0f, c = std::cos(r), s = std::sin(r);
        const float np = p * c - q * s, nq = p * s + q * c;
        p = np;
        q = nq;
    };
    rot(v.x, v.y, a.z);
    rot(v.y, v.z, a.x);
    rot(v.z, v.x, a.y);
    return v;
}

OBJECT* WorkModel(const Task* t) {
    return t->work4 != nullptr ? static_cast<OBJECT*>(t->work4->words[0].p) : nullptr;
}

void RimPlatformDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const OBJECT* model = WorkModel(task);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&task->work->position);
    if (task->work->angle.y != 0) hxRotateY(nullptr, task->work->angle.y);
    if (model != nullptr) DrawModelClip(model->model, 1.0f);
    hxPopMatrix1();
}

// The reach is kept in user1 because RimPlatformExec, shared by both sizes, has to pass the same
// figure to the land update.
void InitRimPlatform(OBJECT* model, Task* task, const CollisionShape* shapes, int32_t count, int32_t reach) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    if (task->work4 != nullptr) task->work4->words[0].p = model;
    task->work->user1.i = reach;
    AddLumbrioDynamicLand(task, model, reach, kRimAttributes);
    CreateCollision(task, shapes, count, 4);
    task->exec = RimPlatformExec;
    task->display = RimPlatformDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

void HookDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    const float dx = c.x - w->position.x, dy = c.y - w->position.y, dz = c.z - w->position.z;
    const OBJECT* model = WorkModel(task);
    if (dx * dx + dy * dy + dz * dz > kHookView * kHookView) return;
    if (model == nullptr || model->model == nullptr ||
        IsSphereVisible(&w->position, model->model->radius) == 0)
        return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    LateDrawObjectClip(model, 1, 1.0f);
    hxPopMatrix1();
}

// Builds one shape sized by the placed scale. The exec is installed even when the collision cannot
// be created; CollisionVolumeExec then finds none and registers nothing.
void LoadVolume(Task* task, uint8_t form) {
    if (CheckRangeOut(task) != 0) return;
    const TaskWork* w = task->work;
    const CollisionShape s{0,          form,       kPush,      0,    0,        {0.0f, 0.0f, 0.0f},
                           w->scale.x, w->scale.y, w->scale.z, 0.0f, {0, 0, 0}};
    if (CreateCollision(task, &s, 1, 4) != 0) CalcCollisionRadiusFromInfo(task->work->collision);
    task->exec = CollisionVolumeExec;
}

} // namespace

void LumbrioHallRowLoad(Task* task) {
    const int32_t row = static_cast<int32_t>(task->work->value);
    // The cast turns a huge unsigned value negative, so these two tests catch it as well, before
    // either table is indexed.
    if (row < 0 || row >= HallRowCount) {
        DeleteSetObject(task);
        return;
    }
    const RowSpec& r = kRows[row];
    const LumbrioHallRowArt& art = GetLumbrioArt().hallRows[row];
    switch (r.family) {
    case Family::kLight:
        InitLumbrioLight(task, art.model);
        break;
    case Family::kLand:
        InitLumbrioLandScenery(task, art.model);
        break;
    case Family::kPlain:
        InitLumbrioScenery(task, r.range, art.model, r.shapes, r.shapeCount);
        break;
    case Family::kScaled:
        InitLumbrioScaledScenery(task, r.range, art.model, r.shapes, r.shapeCount);
        break;
    case Family::kLightIgnore:
        InitLumbrioLightIgnore(task, r.range, art.model, r.shapes, r.shapeCount);
        break;
    case Family::kTouch:
        InitLumbrioTouchAnim(task, art.model, r.shapes, art.action);
        break;
    case Family::kSpin:
        InitLumbrioSpin(task, art.model, r.extra);
        break;
    case Family::kUvAnim:
        InitLumbrioUvAnim(task, art.model, art.frames, r.perPicture, r.pictures);
        break;
    case Family::kUvLand:
        InitLumbrioUvAnimLand(task, art.model, art.frames, r.perPicture, r.pictures);
        break;
    case Family::kUvHit:
        InitLumbrioUvAnimHit(task, art.model, r.shapes, r.shapeCount, art.frames, r.perPicture, r.pictures);
        break;
    case Family::kUvLate:
        InitLumbrioUvAnimLate(task, art.model, art.frames, r.perPicture, r.pictures);
        break;
    case Family::kTexSpin:
        InitLumbrioTexSpin(task, art.model, art.swaps, r.pictures, r.perPicture);
        break;
    case Family::kScroll:
        InitLumbrioScroll(task, art.model, art.scroll, r.perPicture, r.extra);
        break;
    }
}

void LoadWaypoint(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    task->work->subMode = 0;
    task->exec = WaypointExec;
    task->destructor = WaypointDestroy;
    PrevOf(task) = nullptr;
    NextOf(task) = LumbrioWaypointList;
    if (LumbrioWaypointList != nullptr) PrevOf(LumbrioWaypointList) = task;
    LumbrioWaypointList = task;
}

// Looks for the following chain number, wrapping from 255 to 0, and skips the asking task. Among
// duplicates the one loaded last wins, being nearer the head.
Task* FindNextWaypoint(Task* task, int32_t number) {
    for (Task* t = LumbrioWaypointList; t != nullptr; t = NextOf(t))
        if (t != task && ChainOf(t) == ((number + 1) & 0xff)) return t;
    return nullptr;
}

// Acts when player 0 is inside the radius in scale.x, and steers once on arrival. An idle chain
// starts here if a successor exists and the relay bit is clear. A running chain is taken over from
// the previous waypoint, which is removed; a waypoint without successor then ends the control and
// removes itself.
void WaypointExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    if (!Near(w, w->scale.x)) return;
    Task* next = FindNextWaypoint(task, ChainOf(task));
    if (LumbrioActiveWaypoint == task) return;
    if (LumbrioActiveWaypoint != nullptr) {
        Task* old = LumbrioActiveWaypoint;
        // Cleared before the removal: WaypointDestroy would otherwise find its own task active and
        // end the automatic control in mid-chain.
        LumbrioActiveWaypoint = nullptr;
        RemoveWaypoint(old);
        if (next == nullptr) {
            EndPlayerAutoControl(w->subMode);
            RemoveWaypoint(task);
            return;
        }
    } else if (next == nullptr || RelayOnly(task)) {
        return;
    }
    SteerTo(task, next);
}

void WaypointDestroy(Task* task) {
    // A waypoint that goes while it is steering has to give control back, since no other waypoint
    // would do so.
    if (LumbrioActiveWaypoint == task) {
        EndPlayerAutoControl(task->work->subMode);
        LumbrioActiveWaypoint = nullptr;
    }
    if (task->work4 == nullptr) return;
    Task* prev = PrevOf(task);
    Task* next = NextOf(task);
    // A null previous link means either the head or a task that is not in the list; the compare
    // with the head tells them apart.
    if (prev != nullptr)
        NextOf(prev) = next;
    else if (LumbrioWaypointList == task)
        LumbrioWaypointList = next;
    if (next != nullptr) PrevOf(next) = prev;
    PrevOf(task) = NextOf(task) = nullptr;
}

void LoadLadder(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    task->exec = LadderExec;
    task->display = LadderDisplay;
    task->destructor = LadderDestroy;
    w->mode = LadderReady;
    const float width = WidthOf(w);
    CollisionShape shapes[3] = {kLadderShapes[0], kLadderShapes[1], kLadderShapes[2]};
    // Width stretches the box and moves the side rails but leaves their radius at 0.5: width 2
    // puts the rails at 26 and -26 and makes the box's a 27.
    shapes[0].offset.x *= width;
    shapes[0].a *= width;
    shapes[1].offset.x *= width;
    shapes[2].offset.x *= width;
    CreateCollision(task, shapes, 3, 4);
    auto* paths = static_cast<LadderPaths*>(GameMalloc(sizeof(LadderPaths)));
    // Without memory for the paths the ladder still stands and is drawn, but no climber is made,
    // so nobody can grab it.
    if (paths == nullptr) return;
    for (int32_t k = 0; k < kLadderPoints; ++k) {
        paths->front[k] = PathPoint{static_cast<int16_t>(w->angle.x), static_cast<int16_t>(w->angle.z),
                                    kRungStep, LadderPoint(w, k, 0)};
        paths->back[k] = PathPoint{static_cast<int16_t>(w->angle.x), static_cast<int16_t>(w->angle.z),
                                   kRungStep, LadderPoint(w, k, 0x8000)};
    }
    paths->header = PathRecord{PathOpen, 0, kLadderPoints, kPathLength, paths->front, LadderClimberExec};
    w->user1.p = paths;
    if (Task* climber = CreateChildTask(kTaskFlagTaskWork, LadderClimberExec, task)) {
        // The climber remembers the level and act it was made in and destroys itself once they
        // differ.
        climber->work->value = static_cast<uint32_t>(LevelActKey());
        climber->work->angle = {0, w->angle.y, w->angle.z};
    }
}

void LadderExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    LadderDisplay(task);
    Task* climber = task->child;
    LadderPaths* paths = PathsOf(task);
    if (climber != nullptr && paths != nullptr) {
        if (const TaskWork* p = PlayerTaskWorks[0]) {
            // Direction from the ladder to player 0, with 65536 to the turn and 0 along +z: 5 in x
            // and 5 in z gives about 8192. The mask folds negative angles into 0 to 65535.
            const int32_t heading = static_cast<int32_t>(std::atan2(p->position.x - w->position.x,
                                                                    p->position.z - w->position.z) *
                                                         65536.0f / kRadians) &
                                    0xffff;
            const bool back = ((0x4000 - heading - w->angle.y) & 0xffff) <= 0x8000;
            climber->work->angle.y = (w->angle.y + (back ? 0x8000 : 0)) & 0xffff;
            // One header serves both players, so player 0's side decides for both. It must be set
            // before RunChildTasks, where the climber grabs from header.points.
            paths->header.points = back ? paths->back : paths->front;
            if (w->collision != nullptr && w->collision->shapeCount > 0)
                w->collision->shapes[0].offset.z = back ? -0.9f : 0.9f;
        }
        RunChildTasks(task);
    }
    if (w->collision != nullptr) RegisterCollision(w);
    // The way out at the top works in act 1, and once per ladder, as it ends in LadderDone. Either
    // player may be the one holding on, but the distance tested is player 0's, to a point 120
    // above the base.
    if (GetGameState().act != 1 || w->mode != LadderReady || climber == nullptr) return;
    if (!LadderHolds(task, 0) && !LadderHolds(task, 1)) return;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const float dx = p->position.x - w->position.x, dy = p->position.y - (w->position.y + kTopHeight),
                dz = p->position.z - w->position.z;
    if (dx * dx + dy * dy + dz * dz >= kTopReach * kTopReach) return;
    LumbrioWarpRequest = LumbrioWarpToHall;
    ForcePlayerAction(0, kLeaveAction);
    FreeChildTasks(task);
    w->mode = LadderDone;
}

void LadderDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float width = WidthOf(w);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, width, 1.0f, 1.0f);
    // The clip scale does not drop below 1, because a ladder narrower than that still keeps its
    // full height.
    DrawObjectClip(GetLumbrioArt().ladder, std::max(width, 1.0f));
    hxPopMatrix1();
}

// Order matters: the holders are read from the climber's bits, so they are let go before it is
// freed, and the climber reads the path points, so it is freed before them.
void LadderDestroy(Task* task) {
    if (task->child != nullptr) {
        for (int32_t n = 0; n < 2; ++n)
            if (LadderHolds(task, n)) ForcePlayerAction(n, kLeaveAction);
        FreeChildTasks(task);
    }
    GameFree(task->work->user1.p);
    task->work->user1.p = nullptr;
}

bool LadderHolds(const Task* ladder, int32_t n) {
    const Task* climber = ladder->child;
    return climber != nullptr && ((climber->work->userByte >> n) & 1) != 0;
}

// The first run just measures the grab box. Later runs take the players in turn and either notice
// that a holder has let go, advance the pause after that, or look for a rung to grab.
void LadderClimberExec(Task* task) {
    TaskWork* c = task->work;
    Task* ladder = task->parent;
    const LadderPaths* paths = ladder != nullptr ? PathsOf(ladder) : nullptr;
    if (paths == nullptr) return;
    if (c->mode == 0) {
        // The corners start inside out so that the first point sets both. Both rows are measured,
        // so the box serves either side of the ladder.
        VECTOR lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (const PathPoint* set : {paths->front, paths->back})
            for (int32_t k = 0; k < kLadderPoints; ++k) {
                const VECTOR& p = set[k].position;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        c->position = {lo.x - kBoxMargin, lo.y - kBoxMargin, lo.z - kBoxMargin};
        c->scale = {hi.x + kBoxMargin, hi.y + kBoxMargin, hi.z + kBoxMargin};
        // The counters begin full, so a first grab needs no wait.
        SetCooldown(c, 0, kRegrab);
        SetCooldown(c, 1, kRegrab);
        c->mode = 1;
        return;
    }
    if (static_cast<int32_t>(c->value) != LevelActKey()) {
        DestroyTask(task);
        return;
    }
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const bool attached = ((c->userByte >> n) & 1) != 0;
        if (attached) {
            if ((p->flags & kTaskWorkAttached) == 0) {
                // The counter climbs by one a run, so 60 runs pass before this player can be
                // caught again. Without the pause it would be grabbed back while still beside the
                // ladder.
                SetCooldown(c, n, 0);
                c->userByte = static_cast<uint8_t>(c->userByte & ~(1 << n));
            }
            continue;
        }
        if (Cooldown(c, n) < kRegrab) {
            SetCooldown(c, n, static_cast<uint16_t>(Cooldown(c, n) + 1));
            continue;
        }
        const VECTOR& at = p->position;
        if (at.x < c->position.x || at.x > c->scale.x || at.y < c->position.y || at.y > c->scale.y ||
            at.z < c->position.z || at.z > c->scale.z)
            continue;
        // Rungs are tried from the bottom and the first within 8 is taken, not the nearest: a
        // player exactly at rung 10 is put on rung 8, 6 below, as rung 7 is 9 away.
        for (int32_t k = 0; k < kLadderPoints; ++k) {
            const VECTOR& q = paths->header.points[k].position;
            const float dx = q.x - at.x, dy = q.y - at.y, dz = q.z - at.z;
            if (dx * dx + dy * dy + dz * dz > kGrabReach * kGrabReach) continue;
            PutPlayerOnPath(n, &paths->header, k, c->angle.x, c->angle.y, c->angle.z);
            c->userByte = static_cast<uint8_t>(c->userByte | 1 << n);
            break;
        }
    }
}

void LoadLauncher(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    const TaskWork* w = task->work;
    const CollisionShape s{0,     ShapeTube, kPush, 0,        0, {0.0f, 0.0f, 0.0f}, w->scale.x + 5.0f,
                           10.0f, 0.0f,      0.0f,  {0, 0, 0}};
    CreateCollision(task, &s, 1, 4);
    task->work->userWord = 0;
    task->exec = LauncherExec;
}

// Contact is read from the earlier registration, and registering at the end prepares the next
// test. The dash repeats for as long as contact lasts and goes to player 0, whoever touched the
// tube.
void LauncherExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (Touched(w)) {
        // scale.y leans the launch from local y towards local x: 0 goes straight along y, 10 gives
        // 45 degrees. The fixed 10 also keeps the length above 0, so the divisions need no test.
        VECTOR d = Turn(w->angle, {w->scale.y, 10.0f, 0.0f});
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        d = {d.x / len, d.y / len, d.z / len};
        const VECTOR smoke = Turn(w->angle, {0.0f, 2.5f, 0.0f});
        VECTOR point = Turn(w->angle, {0.0f, 15.0f, 0.0f});
        point = {point.x + w->position.x, point.y + w->position.y, point.z + w->position.z};
        DashPlayer(0, w->scale.z + kLaunchSpeed, &d);
        CreateSmoke(&point, &smoke, kLaunchSmoke);
        if (PlayerWork* pw = PlayerWorks[0]) pw->noInputTimer = kLaunchNoInput;
    } else {
        w->userWord = 0;
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

void LoadHook(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    OBJECT* model = GetLumbrioArt().hook;
    if (task->work4 != nullptr) task->work4->words[0].p = model;
    AddLumbrioDynamicLand(task, model, kHookReach, 0);
    CreateCollision(task, &kHookShape, 1, 4);
    task->exec = HookExec;
    task->display = HookDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

void HookExec(Task* task) {
    TaskWork* w = task->work;
    HookDisplay(task);
    const CollisionInfo* c = w->collision;
    // The pull works on odd values of playTime and skips the even ones; drawing, land and
    // registration go on regardless.
    if ((GetGameState().playTime & 1) != 0 && c != nullptr && (c->flags & CollisionHitNow) != 0) {
        for (int32_t n = 0; n < 2; ++n) {
            const TaskWork* p = PlayerTaskWorks[n];
            const MotionWork* m = PlayerMotionWorks[n];
            if (p == nullptr || m == nullptr) continue;
            bool hit = false;
            for (const CollisionHit& h : c->hits)
                hit |= h.partnerShape != kCollisionFreeEntry && h.partner == p;
            if (!hit) continue;
            // The pull aims at a point 30 below the hook's origin and 15 along its -z, turned by
            // the y angle alone.
            VECTOR at = Turn({0, w->angle.y, 0}, {0.0f, -30.0f, -15.0f});
            VECTOR v{w->position.x + at.x - p->position.x, w->position.y + at.y - p->position.y,
                     w->position.z + at.z - p->position.z};
            const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            if (len <= 0.0f) continue;
            // The push has length 1.5 whatever the distance: an offset of (3, -4, 0) has length 5
            // and becomes (0.9, -1.2, 0).
            v = {v.x / len * kHookPush, v.y / len * kHookPush, v.z / len * kHookPush};
            // A push is given just to a player whose speed already points towards the target. Its
            // upward part is cut to 0, so the hook never pushes anyone up.
            if (v.x * m->speed.x + v.y * m->speed.y + v.z * m->speed.z > 0.0f)
                ForcePlayerPush(n, v.x, std::min(v.y, 0.0f), v.z);
        }
    }
    UpdateLumbrioDynamicLand(task, kHookReach);
    if (w->collision != nullptr) RegisterCollision(w);
}

void LoadRimPlatformL(Task* task) {
    InitRimPlatform(GetLumbrioArt().platforms[0], task, kRimL, 4, kRimReachL);
}

void LoadRimPlatformM(Task* task) {
    InitRimPlatform(GetLumbrioArt().platforms[1], task, kRimM, 4, kRimReachM);
}

void RimPlatformExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    RimPlatformDisplay(task);
    if (task->work->collision != nullptr) RegisterCollision(task->work);
    UpdateLumbrioDynamicLand(task, task->work->user1.i);
}

void LoadCollisionBox(Task* task) {
    LoadVolume(task, ShapeSlope);
}

void LoadCollisionTube(Task* task) {
    LoadVolume(task, ShapeTube);
}

void LoadCollisionCapsule(Task* task) {
    LoadVolume(task, ShapeCapsule);
}

// Shared by the three volume loaders, which test with CheckRangeOut at load, while this test uses
// the kit's range.
void CollisionVolumeExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    if (task->work->collision != nullptr) RegisterCollision(task->work);
}
