/*
 * Runs three barriers as small state machines, with the state held in the task's work: a mode plus
 * words that mean something different for each barrier. The elevator's exec does its own set-up in
 * mode 0 and then dispatches on the mode, while the gate and the shutter begin in an init routine
 * that swaps task->exec once the range test passes. A step changes the work first, then the land
 * record or the collision shapes follow it, and RegisterCollision comes last. The elevator's land
 * record stays in user0 until the destructor shared with the gears releases it.
 */
#include "stages/cobbrithgates.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrith.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kLandAttr = 0x28000000u;
constexpr float kRangeSq = 250000.0f;
constexpr int32_t kArrivedSound = 307, kMovingSound = 306, kGateSound = 313;
constexpr int32_t kMoveY = 5;

// The rows of acts 0 to 2.
constexpr ElevatorRow kElevatorRows[3] = {
    {{0.0f, 235.5f, 51.5f}, 5.5f}, {{-20.0f, 255.5f, 73.0f}, 255.5f}, {{-20.0f, 485.5f, 73.0f}, 255.5f}};
// The same point as the centre of kDoorShape's box; move both together or the door blocks where it
// is not drawn.
constexpr float kDoorZ = -45.0f, kDoorY = 15.0f;
// Must equal 12k - 25 at k = 1 in ShipElevatorOpenDoor, or the panel jumps on the first opening
// step.
constexpr float kPanelBShut = -13.0f;
const CollisionShape kDoorShape[] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 15.0f, -45.0f}, 17.0f, 40.0f, 1.0f, 0.0f, {}}};

// Elevator words: userByte the act, user0 the land record, user1 the door opening k, scale x and y the
// two panels' offsets.

void ElevatorLandFollows(Task* task) {
    // The record lies at the work position plus the car node's own offset, so this has to follow
    // every change of position. Without a record it does nothing.
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        const OBJECT* car = GetCobbrithArt().elevatorCar;
        land->pos = {w->position.x + car->pos.x, w->position.y + car->pos.y, w->position.z + car->pos.z};
    }
}

void SetRiderDrop(Task* task, float dy) {
    // The displacement stays in the blocks until it is overwritten, so arrival has to write 0.
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block)
        b.words[kMoveY].f = dy;
}

// Gate words: user1 the opening o, scale x and z the side vector.
constexpr float kGateRadius = 22.4f, kGateHalfHeight = 30.0f, kGateStep = 0.1f;

// Each box reaches 22.4 to either side of its centre. At o = 0 the two meet in the middle; at o =
// 35 their centres are at 57.4 and -57.4, leaving a gap from -35 to 35.
void GateShapes(TaskWork* w) {
    CollisionShape* a = GetCollisionShape(w, 0);
    CollisionShape* b = GetCollisionShape(w, 1);
    if (a != nullptr) a->offset.z = kGateRadius + w->user1.f;
    if (b != nullptr) b->offset.z = -(kGateRadius + w->user1.f);
}

void DrawGate(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxTranslate(nullptr, 0.0f, 0.0f, w->user1.f);
    DrawObjectSortedClip(art.gateHalves[0], 1, 1.0f);
    // This translation starts from the first half's place, so -2o lands at -o.
    hxTranslate(nullptr, 0.0f, 0.0f, -2.0f * w->user1.f);
    DrawObjectSortedClip(art.gateHalves[1], 1, 1.0f);
    hxPopMatrix1();
}

bool OnOpenSide(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    // Dot product with the side vector from Gate1Init. At angle.y 0 that vector is (-1, 0), so a
    // player at a smaller x is on the open side; one exactly on the gate's plane is not.
    return (p->position.x - w->position.x) * w->scale.x + (p->position.z - w->position.z) * w->scale.z > 0.0f;
}

// Shutter words: userByte the switch, user1 the open height, scale as placed (sx, sy).
float ShutterHalf(const TaskWork* w) {
    // Placed scales are offsets from 1: a placed y of 0 gives a half height of 31.
    return (w->scale.y + 1.0f) * 31.0f;
}

void DrawShutter(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const float sx = w->scale.x + 1.0f, sy = w->scale.y + 1.0f;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, sx, sy, 1.0f);
    DrawObjectClip(GetCobbrithArt().shutter, std::max({sx, sy, 1.0f}));
    hxPopMatrix1();
}

} // namespace

bool GetElevatorRow(int32_t act, ElevatorRow* out) {
    // On false, out is left untouched.
    if (act < 0 || act > 2) return false;
    *out = kElevatorRows[act];
    return true;
}

void ShipElevatorInit(Task* task) {
    TaskWork* w = task->work;
    const int32_t act = GetGameState().act;
    ElevatorRow row{};
    // An act without a row (the hold of act 3) has no elevator.
    if (!GetElevatorRow(act, &row)) {
        DeleteSetObject(task);
        return;
    }
    w->userByte = static_cast<uint8_t>(act);
    // The row's start replaces the placed position and must be set before the land record is
    // placed from it.
    w->position = row.start;
    // Control stays off from here until ShipElevatorOpenDoor finishes.
    if (act == 2) DisableControl();
    const OBJECT* car = GetCobbrithArt().elevatorCar;
    if (OBJECT* land = AllocDynamicLand()) {
        land->flags = car->flags;
        land->model = car->model;
        land->ang = {0, 0, 0};
        land->scl = {1.0f, 1.0f, 1.0f};
        w->user0.p = land;
        ElevatorLandFollows(task);
        AddDynamicLand(kLandAttr, task, land);
    }
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
    CreateCollision(task, kDoorShape, 1, kCollisionKind);
    w->user1.f = 1.0f;
    w->scale = {0.0f, kPanelBShut, 0.0f};
    w->angle = {0, 0, 0};
    w->mode = act == 1 ? kShipElevatorShut : kShipElevatorTop;
    task->display = ShipElevatorDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
}

// The height is tested before the step and is not clamped. From 235.5 down to 5.5 takes 384 steps
// of 0.6, which leaves the car near 5.1, and the next call reports the arrival. The row lookup
// cannot fail, since userByte was set from an act that has a row.
void ShipElevatorDescend(Task* task) {
    TaskWork* w = task->work;
    ElevatorRow row{};
    GetElevatorRow(w->userByte, &row);
    if (row.bottomY >= w->position.y) {
        SetRiderDrop(task, 0.0f);
        w->mode = kShipElevatorDoor;
        PlaySE(kArrivedSound, nullptr, 0, 0);
    } else {
        w->position.y -= kShipElevatorStep;
        SetRiderDrop(task, -kShipElevatorStep);
        PlaySETimed(kMovingSound, task, 1, 0, 2);
    }
}

// k falls from 1 to 0 in about 50 calls. Panel A slides from 0 to -24 and panel B from -13 to -25,
// so both reach the side together; at k = 0.5 they are at -12 and -19.
void ShipElevatorOpenDoor(Task* task) {
    TaskWork* w = task->work;
    float& k = w->user1.f;
    k -= kShipElevatorDoorStep;
    if (k <= 0.0f) {
        k = 0.0f;
        w->mode = kShipElevatorOpen;
        EnableControl();
    }
    w->scale.x = 24.0f * k - 24.0f;
    w->scale.y = 12.0f * k - 25.0f;
}

void ShipElevatorDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObjectClip(art.elevatorCar, 1.0f);
    for (int32_t i = 0; i < 2; ++i) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, i == 0 ? w->scale.x : w->scale.y, kDoorY, kDoorZ);
        DrawObjectClip(art.elevatorDoors[i], 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void ShipElevatorExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kShipElevatorInit:
        ShipElevatorInit(task);
        return;
    // Returns without RegisterCollision, which is what frees the doorway. The land stays where the
    // last door step put it.
    case kShipElevatorOpen:
        ShipElevatorDisplay(task);
        return;
    case kShipElevatorTop:
        ShipElevatorDisplay(task);
        if (IsPlayerStandingOn(0, task) != 0 || IsPlayerStandingOn(1, task) != 0) w->mode = kShipElevatorDown;
        break;
    case kShipElevatorDown:
        ShipElevatorDisplay(task);
        // The order matters: land and collision are updated after the step, so they match the new
        // height.
        ShipElevatorDescend(task);
        ElevatorLandFollows(task);
        RegisterCollision(w);
        // Covers Dunmo in act 0, whom set-up did not hold. The step that reaches the bottom also
        // passes here; the end of the door mode gives control back.
        if (w->userByte == 2 || (w->userByte == 0 && GetCurrentCharacter() == kCharacterDunmo))
            DisableControl();
        return;
    case kShipElevatorDoor:
        ShipElevatorDisplay(task);
        ShipElevatorOpenDoor(task);
        break;
    case kShipElevatorShut:
        ShipElevatorDisplay(task);
        break;
    default:
        return;
    }
    ElevatorLandFollows(task);
    RegisterCollision(w);
}

void Gate1Init(Task* task) {
    // Out of range nothing is set and this routine stays the exec, so set-up is tried again on the
    // next call.
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    w->user1.f = 0.0f;
    // Overwrites the placed scale, which from here on holds the side vector OnOpenSide reads.
    w->scale.x = -hxCos(w->angle.y);
    w->scale.z = hxSin(w->angle.y);
    const CollisionShape shapes[2] = {
        {0, ShapeBox, kPush, 0, 0, {0.0f, 54.0f, kGateRadius}, 4.0f, 54.0f, kGateRadius, 0.0f, {}},
        {0, ShapeBox, kPush, 0, 0, {0.0f, 54.0f, -kGateRadius}, 4.0f, 54.0f, kGateRadius, 0.0f, {}}};
    CreateCollision(task, shapes, 2, kCollisionKind);
    w->mode = kGate1Shut;
    task->exec = Gate1Exec;
    task->display = DrawGate;
}

void Gate1Exec(Task* task) {
    TaskWork* w = task->work;
    float& o = w->user1.f;
    const bool inside = IsPlayerInCylinder(&w->position, kGateRadius, kGateHalfHeight) != 0;
    switch (w->mode) {
    case kGate1Shut:
        // The side counts only for starting to open. After that the cylinder alone decides, so the
        // player can walk through to the other side.
        if (inside && OnOpenSide(w)) {
            o = 0.0f;
            w->mode = kGate1Opening;
        }
        break;
    case kGate1Opening:
        // Full opening takes about 350 steps and runs to its end even if the player leaves.
        o += kGateStep;
        if (o >= kGate1FullOpening) {
            o = kGate1FullOpening;
            w->mode = kGate1Open;
        }
        GateShapes(w);
        PlaySETimed(kGateSound, task, 1, 0, 2);
        break;
    case kGate1Open:
        if (!inside) w->mode = kGate1Closing;
        break;
    case kGate1Closing:
        // Stepping back in does not reverse the closing; the gate has to reach Shut, where the
        // side test applies again.
        o -= kGateStep;
        if (o <= 0.0f) {
            o = 0.0f;
            w->mode = kGate1Shut;
        }
        GateShapes(w);
        PlaySETimed(kGateSound, task, 1, 0, 2);
        break;
    default:
        break;
    }
    RegisterCollision(w);
    DrawGate(task);
}

void GateSwInit(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    const float h = ShutterHalf(w);
    const float half = (w->scale.x + 1.0f) * 41.0f;
    // The sign and the fraction are dropped: -18.7 names switch 18.
    w->userByte = static_cast<uint8_t>(static_cast<int32_t>(std::fabs(w->scale.z)) & 0xFF);
    // Computed once from the placed height, before the shutter moves: a default one rises by 62.
    w->user1.f = w->position.y + 2.0f * h;
    // With placed scales of 0 the box is 41 to either side and 33.5 up and down around y = 31, so
    // it spans -2.5 to 64.5.
    const CollisionShape shape[1] = {
        {0, ShapeBox, kPush, 0, 0, {0.0f, h, 0.0f}, half, h + 2.5f, 1.2f, 0.0f, {}}};
    CreateCollision(task, shape, 1, kCollisionKind);
    // For the default size this is about 51.4 + 20 = 71.4, enough to enclose the box.
    SetCollisionRadius(w->collision, std::sqrt(half * half + h * h) + 20.0f);
    w->mode = kGateSwShut;
    task->exec = GateSwExec;
    task->display = DrawShutter;
}

void GateSwExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kGateSwShut) {
        // The switch is read only while shut, so turning it off later does not bring the shutter
        // down.
        if (GetSwitchState(w->userByte) != 0) w->mode = kGateSwRising;
    } else if (w->mode == kGateSwRising) {
        w->position.y += 0.2f;
        if (w->position.y >= w->user1.f) {
            w->position.y = w->user1.f;
            w->mode = kGateSwOpen;
        }
    }
    RegisterCollision(w);
    DrawShutter(task);
}
