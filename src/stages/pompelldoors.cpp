/*
 * Opens, shuts and draws two families of doors according to where player 1 stands or which
 * switches are on. A rising door is one task with leaf tasks as children: it picks its mode,
 * changes the opening height in its work and then runs the leaves, which read the height from
 * their parent and draw themselves. What differs between its variants comes from one table,
 * indexed by the id byte that the loader stores. The double door is a single task that turns both
 * wings by one shared angle and swaps its collision boxes when its mode changes.
 */
#include "stages/pompelldoors.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pompellart.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kDoorCollisionKind = 4;
constexpr uint8_t kDoorPush = 119;
constexpr float kInnerRadius = 25.0f;
constexpr float kSideTestRange = 100.0f;
// One more than a quarter turn, so that the less-than test still accepts exactly 0x4000.
constexpr int32_t kSideHalfTurn = 0x4001;
// The range check takes a squared distance; this is 610 squared.
constexpr float kRisingRangeOut = 372100.0f;
constexpr float kHeightStep = 1.0f;

// The rising door's work: the inner radius in user0, the opening height in user1, the side angle in
// degrees in scale x (the door takes no parameters) and the variant in the id byte.
enum : uint8_t { kVariantDoor = 0, kVariantDoorB = 1, kVariantMirror = 2 };

// What one rising door is built from. Up to seven leaves fit, and the rows of kVariants must stay
// in the order of the kVariant values that index them.
struct RisingVariant {
    int32_t leaves;
    VECTOR offsets[7];
    int32_t leafModel;
    float maxHeight;
    CollisionShape shape;
    float radius;
    float sideAngle;
    bool drawnTwice;
};
constexpr CollisionShape kDoorBox{0,    ShapeBox, kDoorPush, 0,    0,        {0.0f, 19.5f, 0.0f},
                                  1.0f, 19.5f,    23.0f,     0.0f, {0, 0, 0}};
constexpr CollisionShape kDoorBBox{0,     ShapeBox, kDoorPush,     0, 0, {0.0f, 20.0f, 0.0f}, 1.0f, 20.0f,
                                   20.0f, 0.0f,     {0, 0x4000, 0}};
const RisingVariant kVariants[3] = {
    {7,
     {{0, 0, -150}, {0, 0, -100}, {0, 0, -50}, {0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {0, 0, 150}},
     0,
     39.0f,
     kDoorBox,
     39.0f,
     90.0f,
     false},
    {2, {{-50, 0, 0}, {0, 0, 0}}, 1, 40.0f, kDoorBBox, 40.0f, 180.0f, false},
    {2, {{-50, 0, 0}, {0, 0, 0}}, 1, 40.0f, kDoorBBox, 40.0f, 180.0f, true},
};
constexpr float kMirrorLeafShift = 50.0f;

// An id beyond the table falls back to the first variant.
const RisingVariant& VariantOf(const TaskWork* w) {
    return kVariants[w->id < 3 ? w->id : 0];
}

float DistanceToPlayer1(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity fails every "nearer than" test, so without a player no door opens, and it passes
    // "further than", so an open proximity door shuts.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz);
}

// The open side: the direction from player 1 to the door within a quarter turn of the door's facing
// less its side angle.
void SideByAngle(TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const int32_t a = ToAngle16(std::atan2(w->position.x - p->position.x, w->position.z - p->position.z));
    // A side angle of 90 becomes 0x4000. With the door's y angle at 0 the middle of the open side
    // is then the direction -0x4000, which is what atan2 gives for a player standing on the door's
    // +x side. With 180 the open side is towards +z.
    const int32_t side = static_cast<int32_t>(w->scale.x * 65536.0f / 360.0f);
    w->mode =
        DiffAngleAbs(w->angle.y - side, a) < kSideHalfTurn ? kRisingDoorOpenSide : kRisingDoorClosedSide;
}

// The variant has to be stored first, because the exec runs its setup at once and reads it there.
// Later frames go straight to RisingDoorExec.
void Load(Task* task, uint8_t variant) {
    task->work->id = variant;
    task->exec = RisingDoorExec;
    RisingDoorExec(task);
}

void DrawLeaf(const OBJECT* leaf, const TaskWork* w, const VECTOR& lift, float shiftX) {
    hxPushCurrentMatrix();
    // Lift and shift come before the turn, so they run along the outer axes and not along the
    // leaf's own.
    hxTranslate(nullptr, lift.x + shiftX, lift.y, lift.z);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(leaf->model);
    hxPopMatrix1();
}

// The leaf's work: the parent's variant in its value word, its lift vector in scale.
void DisplayLeaf(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RisingVariant& v = kVariants[w->value < 3 ? w->value : 0];
    const OBJECT* leaf = GetPompellDoorLeaf(v.leafModel);
    SetCommonTexList();
    DrawLeaf(leaf, w, w->scale, 0.0f);
    if (v.drawnTwice) DrawLeaf(leaf, w, w->scale, kMirrorLeafShift);
}

// The last value hands the variant to the leaf's value word, from which DisplayLeaf picks its
// model.
ChildTaskEntry LeafRow(uint8_t variant, const VECTOR& offset) {
    return ChildTaskEntry{RisingDoorLeafExec, kTaskFlagTaskWork, 0, {0, 0, 0}, offset, variant};
}

// The double door ------------------------------------------------------------------------------------

constexpr float kDoubleRangeOut = 1020100.0f;
constexpr float kDoubleRadius = 80.0f;
constexpr float kProximity = 50.0f;
constexpr int32_t kOpenAngle = 0xC000;
// At this step a quarter turn of 0x4000 takes 64 frames.
constexpr int32_t kWingStep = 256;
constexpr uint32_t kHallAttribute = 0x2000000;
enum : uint8_t { kKindSwitches = 0, kKindProximity = 1 };
enum : int32_t { kBoxDoorway = 0, kBoxLintel = 1, kBoxWingA = 2, kBoxWingB = 3 };
constexpr CollisionShape kDoubleShapes[4] = {
    {0, ShapeBox, kDoorPush, 0, 0, {0.0f, 40.0f, -2.5f}, 40.0f, 40.0f, 3.75f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kDoorPush, 0, 0, {0.0f, 67.66f, -2.5f}, 40.0f, 12.35f, 3.75f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kDoorPush, 0, 0, {37.5f, 27.66f, 17.5f}, 3.75f, 27.66f, 20.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, kDoorPush, 0, 0, {-37.5f, 27.66f, 17.5f}, 3.75f, 27.66f, 20.0f, 0.0f, {0, 0, 0}},
};
constexpr int32_t kHallLevelAct = 0x302;

// Shut, a single box fills the doorway; open, the lintel and the two wing boxes take its place.
// The swap is immediate, while the drawn wings are still swinging.
void SetDoorway(TaskWork* w, bool open) {
    if (open)
        DisableCollisionShape(w, kBoxDoorway);
    else
        EnableCollisionShape(w, kBoxDoorway);
    for (int32_t n = kBoxLintel; n <= kBoxWingB; ++n)
        if (open)
            EnableCollisionShape(w, n);
        else
            DisableCollisionShape(w, n);
}

bool SwitchesOn() {
    return GetSwitchState(0) != 0 && GetSwitchState(1) != 0 && GetSwitchState(2) != 0;
}

// The bit is written into the door art itself, which every double door draws from. DrawDoubleDoor
// therefore sets it just before its draw and clears it right after, or doors drawn later would
// still carry it.
void MarkHallMaterials(bool on) {
    const OBJECT* frame = GetPompellDoubleDoor();
    auto mark = [on](MATERIAL* m) {
        if (on)
            m->attrFlags |= kHallAttribute;
        else
            m->attrFlags &= ~kHallAttribute;
    };
    if (frame->model->materialCount > 0) mark(&frame->model->materials[0]);
    for (const OBJECT* wing = frame->child; wing != nullptr; wing = wing->sibling)
        for (int32_t i = 0; i < 3 && i < wing->model->materialCount; ++i)
            mark(&wing->model->materials[i]);
}

void DrawWing(const OBJECT* wing, int32_t angle) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, wing->pos.x, wing->pos.y, wing->pos.z);
    if (angle != 0) hxRotateY(nullptr, angle);
    DrawModel(wing->model);
    hxPopMatrix1();
}

} // namespace

void LoadRisingDoor(Task* task) {
    Load(task, kVariantDoor);
}
void LoadRisingDoorB(Task* task) {
    Load(task, kVariantDoorB);
}
void LoadMirrorDoor(Task* task) {
    Load(task, kVariantMirror);
}

// The case follows the mode found on entry, so a mode set by a side test moves the height only
// from the next frame on. Only the closed side registers the collision; in the other modes the
// door does not block, even while it is still low. At 1 a frame the full height takes 39 or 40
// frames.
void RisingDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kRisingRangeOut) != 0) return;
    TaskWork* w = task->work;
    const RisingVariant& v = VariantOf(w);
    float& height = w->user1.f;
    switch (w->mode) {
    case kRisingDoorSetup: {
        w->user0.f = kInnerRadius;
        height = 0.0f;
        w->scale.x = v.sideAngle;
        task->destructor = EmptyFunction;
        if (CreateCollision(task, &v.shape, 1, kDoorCollisionKind) != 0)
            SetCollisionRadius(w->collision, v.radius);
        // Eight zeroed rows for at most seven leaves leave one with a null exec to end the table.
        ChildTaskEntry rows[8] = {};
        for (int32_t i = 0; i < v.leaves; ++i)
            rows[i] = LeafRow(w->id, v.offsets[i]);
        CreateChildTasksFromTable(rows, task);
        w->mode = kRisingDoorOpenSide;
        break;
    }
    case kRisingDoorOpenSide:
        UpdateRisingDoorSide(w);
        height = std::fmax(height - kHeightStep, 0.0f);
        break;
    case kRisingDoorOpening:
        UpdateRisingDoorSide(w);
        height = std::fmin(height + kHeightStep, v.maxHeight);
        break;
    case kRisingDoorClosedSide:
        UpdateRisingDoorSideFar(w);
        height = std::fmax(height - kHeightStep, 0.0f);
        RegisterCollision(w);
        break;
    default:
        break;
    }
    RunChildTasks(task);
}

void RisingDoorLeafExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = DisplayLeaf;
        task->destructor = EmptyFunction;
        w->scale = {0.0f, 0.0f, 0.0f};
        w->mode = kTaskRunning;
    }
    // The door changes its height before it runs its children, so the leaves show this frame's
    // value.
    if (task->parent != nullptr && task->parent->work != nullptr) w->scale.y = task->parent->work->user1.f;
    DisplayLeaf(task);
}

void UpdateRisingDoorSide(TaskWork* w) {
    const float d = DistanceToPlayer1(w);
    // At 100 or more, and without a player, the mode stays as it was, so a door that was opening
    // goes on rising to its maximum.
    if (!(d < kSideTestRange)) return;
    // This comes before the angle test so that the door stays up while player 1 crosses to the
    // other side. Beyond 25 on that side the angle test selects the closed side, and the door
    // sinks and turns solid.
    if (d < w->user0.f) {
        w->mode = kRisingDoorOpening;
        return;
    }
    SideByAngle(w);
}

// With no distance test here, a door on its closed side cannot open directly, however near player
// 1 is; it must first find player 1 on the open side.
void UpdateRisingDoorSideFar(TaskWork* w) {
    SideByAngle(w);
}

float GetRisingDoorHeight(const Task* task) {
    return task->work->user1.f;
}

void DoubleDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kDoubleRangeOut) != 0) return;
    TaskWork* w = task->work;
    int32_t& angle = w->user0.i;
    int32_t target = 0;
    switch (w->mode) {
    case kDoubleDoorSetup:
        // A parameter of 1 gives switches and 0 gives proximity. With -1 proximity is stored as
        // well, but the locked mode chosen below never reads it.
        w->userByte = w->scale.x > 0.0f ? kKindSwitches : kKindProximity;
        angle = 0;
        if (CreateCollision(task, kDoubleShapes, 4, kDoorCollisionKind) != 0)
            SetCollisionRadius(w->collision, kDoubleRadius);
        // This must follow CreateCollision, whose shapes it switches: the wing and lintel boxes
        // have to be off while the door is shut.
        SetDoorway(w, false);
        task->display = DrawDoubleDoor;
        task->destructor = EmptyFunction;
        w->mode = w->scale.x < 0.0f ? kDoubleDoorLocked : kDoubleDoorClosed;
        return;
    case kDoubleDoorClosed:
        // At a distance of exactly 50 neither this test nor the one for shutting holds, so the
        // door keeps its state.
        if (w->userByte == kKindProximity ? DistanceToPlayer1(w) < kProximity : SwitchesOn()) {
            w->mode = kDoubleDoorOpen;
            SetDoorway(w, true);
        }
        break;
    case kDoubleDoorOpen:
        target = kOpenAngle;
        // A switch door fails the first half of this test, so it stays open even if the switches
        // go off again.
        if (w->userByte == kKindProximity && DistanceToPlayer1(w) > kProximity) {
            w->mode = kDoubleDoorClosed;
            SetDoorway(w, false);
        }
        break;
    default:
        break;
    }
    // Closed and locked leave the target at 0. A mode change above does not alter this frame's
    // target, so the wings start to turn one frame after the boxes swap.
    angle = AdjustAngle(angle, target, kWingStep);
    RegisterCollision(w);
    DrawDoubleDoor(task);
}

void DrawDoubleDoor(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    // Level 3 with act 2 makes 0x302.
    const bool hall = (gs.level << 8 | gs.act) == kHallLevelAct;
    const OBJECT* frame = GetPompellDoubleDoor();
    const int32_t angle = w->user0.i;
    if (hall) MarkHallMaterials(true);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(frame->model);
    // The wings turn by opposite angles: at 0xC000 one stands a quarter turn one way and the other
    // a quarter turn the other way.
    DrawWing(frame->child, -angle);
    DrawWing(frame->child->sibling, angle);
    hxPopMatrix1();
    if (hall) MarkHallMaterials(false);
}

int32_t GetDoubleDoorAngle(const Task* task) {
    return task->work->user0.i;
}
