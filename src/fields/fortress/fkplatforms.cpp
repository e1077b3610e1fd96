#include "fields/fortress/fkplatforms.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fields/fortress/fkdata.h"
#include "fields/landdestructors.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kRollSound = 560;

// The egg seat.
constexpr VECTOR kSeatEast{0.0f, 98.0f, 0.0f};
constexpr float kSeatWestX = -80.0f;
constexpr int32_t kSeatAction = 2, kSeatLand = 25, kSeatWheels = 21;
constexpr uint32_t kSeatLandFlags = 0x48000001u;
constexpr int16_t kSeatBoardFrames = 30;
constexpr float kSeatAccel = 0.05f, kSeatTopSpeed = 0.4f, kSeatReach = 40.0f;
constexpr float kSeatFirstFrame = 1.0f, kSeatLastFrame = 13.99f;
constexpr int32_t kWheelTurn = -2048;
enum : uint8_t { SeatSetup = 0 };

// The mast.
constexpr int32_t kMastModel = 34, kMastLand = 35;
constexpr uint32_t kMastLandFlags = 0x8000001u;
constexpr int32_t kMastTurn = 128;
constexpr float kMastReach = 200.0f, kMastDrift = 0.05f;

// The egg capsule.
constexpr int32_t kCapModel = 18;
constexpr float kCapSide = 18.883198f, kCapLaunch = 5.0f;
constexpr int16_t kCapShapeOffFrames = 10;

CollisionShape CapShape() {
    CollisionShape s{};
    s.form = ShapeCylinder;
    s.offset = {0.0f, -5.0f, 0.0f};
    s.a = 25.0f;
    s.b = 5.0f;
    s.flags = 0x2000;
    return s;
}
const CollisionShape kCapShape = CapShape();

OBJECT* Land(const Task* t) {
    return static_cast<OBJECT*>(t->work->user0.p);
}

void SetLandActive(TaskWork* w, bool on) {
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Seat work: mode; subMode the place (1 at x = 0, 0 at x = -80); userWord the counter; user0 the land;
// user1 the animation frame; scale.x the speed; work3 block 0 the movement of the frame.
void SeatRoll(Task* task, bool west) {
    TaskWork* w = task->work;
    float& speed = w->scale.x;
    PlaySETimed(kRollSound, w, 1, 0, 2);
    const float puff = west ? 0.3f : 1.5f;
    const VECTOR v{puff, 0.0f, 0.0f};
    const VECTOR a{w->position.x + 30.0f, w->position.y + 31.5f, w->position.z - 20.0f};
    const VECTOR b{w->position.x + 30.0f, w->position.y + 31.5f, w->position.z + 20.0f};
    CreateSmoke(&a, &v, 0.5f);
    CreateSmoke(&b, &v, 0.5f);
    w->user1.f += 1.0f;
    if (w->user1.f > kSeatLastFrame) w->user1.f = kSeatFirstFrame;
    speed = west ? std::max(speed - kSeatAccel, -kSeatTopSpeed) : std::min(speed + kSeatAccel, kSeatTopSpeed);
    w->position.x += speed;
    const bool arrived = west ? w->position.x <= kSeatWestX : w->position.x >= kSeatEast.x;
    if (!arrived) return;
    speed = 0.0f;
    w->position.x = west ? kSeatWestX : kSeatEast.x;
    w->subMode = west ? 0 : 1;
    w->userWord = 0;
    w->mode = FKSeatWaiting;
}

void DrawSeat(TaskWork* w) {
    ACTION* seat = FKAction(kSeatAction);
    if (seat == nullptr || DrawsSkipped()) return;
    for (int32_t n = 0; n < 4; ++n)
        if (OBJECT* wheel = FKObject(kSeatWheels + n))
            wheel->ang.z = static_cast<int32_t>(w->position.x * static_cast<float>(kWheelTurn));
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawActionEx(seat, w->user1.f, 0);
    hxPopMatrix1();
}

} // namespace

void FKEggSeatExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work3 == nullptr) return; // the object list gives it its third work record
    if (w->mode == SeatSetup) {
        w->position = kSeatEast;
        w->angle = {0, 0, 0};
        if (OBJECT* land = FKObject(kSeatLand)) w->user0.p = FKAddLand(land, task, kSeatLandFlags);
        w->subMode = (GetEntrance(0) & 0xFF) != 0 ? 1 : 0;
        if (w->subMode == 0) w->position.x = kSeatWestX;
        w->user1.f = kSeatFirstFrame;
        w->scale = {0.0f, 0.0f, 0.0f};
        task->destructor = FreeObjectLand;
        w->mode = FKSeatWaiting;
    }
    switch (w->mode) {
    case FKSeatWaiting:
        if (IsPlayerStandingOn(0, task) != 0) {
            if (++w->userWord > kSeatBoardFrames) w->mode = w->subMode == 1 ? FKSeatToWest : FKSeatToEast;
        } else {
            w->userWord = 0;
        }
        break;
    case FKSeatToWest:
        SeatRoll(task, true);
        break;
    case FKSeatToEast:
        SeatRoll(task, false);
        break;
    default:
        break;
    }
    task->work3->block[0].words[0].f = w->scale.x; // a rider rolls along
    if (OBJECT* land = Land(task)) land->pos.x = w->position.x;
    SetLandActive(w, IsPlayerInSphere(&w->position, kSeatReach) == 1);
    DrawSeat(w);
}

void FKMastExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work3 == nullptr) return;
    if (w->mode == 0) {
        if (OBJECT* land = FKObject(kMastLand)) w->user0.p = FKAddLand(land, task, kMastLandFlags);
        task->destructor = FreeObjectLand;
        w->mode = 1;
    }
    w->userWord = 0;
    w->user1.i += kMastTurn;
    const int32_t angle = w->user1.i;
    if (OBJECT* land = Land(task)) land->ang.y = angle;
    // The step of a point at player 1's distance on the turning mast.
    float distance = 0.0f;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        distance = std::sqrt(dx * dx + dz * dz);
    }
    const float sx = distance * hxTan(kMastTurn), sz = kMastDrift;
    const int32_t turn = angle - kMastTurn;
    TaskWork3Block& move = task->work3->block[0];
    move.words[3].i = kMastTurn;
    move.words[0].f = sx * hxCos(turn) + sz * hxSin(turn);
    move.words[1].f = 0.0f;
    move.words[2].f = -sx * hxSin(turn) + sz * hxCos(turn);
    SetLandActive(w, IsPlayerInSphere(&w->position, kMastReach) == 1);
    if (OBJECT* mast = FKObject(kMastModel); mast != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, angle);
        DrawObjectClip(mast, 1.0f);
        hxPopMatrix1();
    }
}

void FKEggCapExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case 0:
        CreateCollision(task, &kCapShape, 1, kCollisionKind);
        if ((GetEntrance(0) & 0xFF) == 1) {
            SetPlayerVelocity(0, 0.0f, kCapLaunch, 0.0f);
            DisableCollisionShape(w, 0);
            w->mode = FKCapLaunching;
        } else {
            w->mode = FKCapStill;
        }
        break;
    case FKCapLaunching:
        if (w->userWord++ >= kCapShapeOffFrames) w->mode = FKCapShapeBack;
        break;
    case FKCapShapeBack:
        EnableCollisionShape(w, 0);
        w->mode = FKCapStill;
        break;
    default:
        break;
    }
    if (OBJECT* cap = FKObject(kCapModel); cap != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + kCapSide, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(cap, 1.0f);
        hxPopMatrix1();
    }
    RegisterCollision(w);
}
