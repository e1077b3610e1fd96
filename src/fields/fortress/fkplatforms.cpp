/*
 * Runs four platforms as separate tasks: a lift, a rolling seat, a turning mast and a capsule. The
 * first three move or turn themselves, pass the new place or angle to the land object held in
 * user0, switch that land on or off by player 1's distance, and leave a rider's movement in block
 * 0 of the third work record. The capsule has a collision shape instead of land and can switch it
 * off for a launch. Set-up comes first in each, because it makes the land or the shape that the
 * later frames use.
 */
#include "fields/fortress/fkplatforms.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "fields/fieldshape.h"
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
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kRollSound = 560, kArriveSound = 559;
// The rider's record in the third work record (block 0 for player 1): word 0 a callback (none here),
// words 1-3 the frame's turn about x, y and z, words 4-6 the frame's movement.
enum : int { kTurnY = 2, kMoveX = 4 };

// The side lift.
constexpr int32_t kLiftBody = 0, kLiftWheel = 1, kLiftPart = 2, kLiftLand = 3;
constexpr uint32_t kLiftLandFlags = 0x8000000u;
constexpr float kLiftReachBeyond = 20.0f, kCallRadius = 40.0f, kCallHeight = 5.0f, kUpperCallRaise = 10.0f;
constexpr float kDefaultRise = 100.0f, kWheelStepScale = 1000.0f;
constexpr int16_t kLiftBoardFrames = 6, kLiftArriveFrames = 5;
constexpr int32_t kLiftSoundFrames = 2;
enum : uint8_t { kLiftAtLower = 3, kLiftAtUpper = 4 };

// The egg seat.
constexpr VECTOR kSeatEast{0.0f, 98.0f, 0.0f};
constexpr float kSeatWestX = -80.0f;
constexpr int32_t kSeatAction = 2, kSeatLand = 25, kSeatWheels = 21;
constexpr uint32_t kSeatLandFlags = 0x48000001u;
constexpr int16_t kSeatBoardFrames = 30;
constexpr float kSeatAccel = 0.05f, kSeatTopSpeed = 0.4f, kSeatReach = 40.0f;
constexpr float kSeatFirstFrame = 1.0f, kSeatLastFrame = 13.99f;
constexpr int32_t kWheelTurn = -2048;
enum : uint8_t { kSeatSetup = 0 };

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
    return FieldShape(ShapeCylinder, {0.0f, -5.0f, 0.0f}, 25.0f, 5.0f, 0.0f, 0, 0, 0x2000);
}
const CollisionShape kCapShape = CapShape();

// Callers test the result for null, since set-up leaves user0 alone when the land's model is
// missing.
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
    // A negative speed means west. The reference writes straight into the work, from where
    // FKEggSeatExec copies the speed into the rider's record.
    float& speed = w->scale.x;
    PlaySETimed(kRollSound, w, 1, 0, 2);
    const float puff = west ? 0.3f : 1.5f;
    const VECTOR v{puff, 0.0f, 0.0f};
    const VECTOR a{w->position.x + 30.0f, w->position.y + 31.5f, w->position.z - 20.0f};
    const VECTOR b{w->position.x + 30.0f, w->position.y + 31.5f, w->position.z + 20.0f};
    CreateSmoke(&a, &v, 0.5f);
    CreateSmoke(&b, &v, 0.5f);
    w->user1.f += 1.0f;
    // Steps of 1 from frame 1 play frames 1 to 13; 14 is past 13.99 and goes back to 1.
    if (w->user1.f > kSeatLastFrame) w->user1.f = kSeatFirstFrame;
    // Top speed is reached on the eighth frame, after 0.05 + 0.1 + ... + 0.4 = 1.8 units. The max
    // and min hold the speed at -0.4 or 0.4 from then on.
    speed = west ? std::max(speed - kSeatAccel, -kSeatTopSpeed) : std::min(speed + kSeatAccel, kSeatTopSpeed);
    w->position.x += speed;
    const bool arrived = west ? w->position.x <= kSeatWestX : w->position.x >= kSeatEast.x;
    if (!arrived) return;
    speed = 0.0f;
    // The last step can run past the stop, so the position is set to the exact end and no error
    // builds up from roll to roll.
    w->position.x = west ? kSeatWestX : kSeatEast.x;
    w->subMode = west ? 0 : 1;
    // Starting the count afresh means that a rider who stays on is taken back after another full
    // wait; unlike the lift, the seat does not ask the player to step off first.
    w->userWord = 0;
    w->mode = FKSeatWaiting;
}

void DrawSeat(TaskWork* w) {
    ACTION* seat = FKAction(kSeatAction);
    if (seat == nullptr || DrawsSkipped()) return;
    // The wheel angle comes from the position instead of being summed up, so it always fits the
    // place of the seat and unwinds on the way back. At x = -40 it is -40 * -2048 = 81920.
    for (int32_t n = 0; n < 4; ++n)
        if (OBJECT* wheel = FKObject(kSeatWheels + n))
            wheel->ang.z = static_cast<int32_t>(w->position.x * static_cast<float>(kWheelTurn));
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawActionEx(seat, w->user1.f, 0);
    hxPopMatrix1();
}

// Side lift work: mode; subMode the place; userWord the counter; user0 the land. Second work record:
// speed the lower landing, push the velocity, words 0 and 1 the wheel angle and step, words 2-4 the upper
// landing. Third work record block 0: the rider's record.
VECTOR& Lower(Task* t) {
    return t->motionWork->speed;
}
VECTOR& Velocity(Task* t) {
    return t->motionWork->push;
}
// This builds a copy from three separate words, while Lower and Velocity return references that
// can be written through. A change to the upper landing has to go to the words themselves.
VECTOR Upper(const Task* t) {
    const TaskWord* u = &t->motionWork->words[2];
    return {u[0].f, u[1].f, u[2].f};
}

// The record keeps its value until the next call, so one write at boarding carries the rider
// through the whole trip, up to the last step.
void SetMovement(Task* t, VECTOR v) {
    TaskWord* m = &t->work3->block[0].words[kMoveX];
    m[0].f = v.x;
    m[1].f = v.y;
    m[2].f = v.z;
}

// The land follows the lift: its node offset plus the lift's position.
void PlaceLiftLand(Task* t) {
    OBJECT* land = Land(t);
    const OBJECT* model = FKObject(kLiftLand);
    if (land == nullptr || model == nullptr) return;
    const VECTOR& p = t->work->position;
    land->pos = {p.x + model->pos.x, p.y + model->pos.y, p.z + model->pos.z};
}

// The stored velocity points from the lower landing to the upper one, and a sign of -1 runs it
// backwards, wheel included. Position, land and wheel change together here so that they cannot
// drift apart.
void MoveLift(Task* t, float sign) {
    TaskWork* w = t->work;
    const VECTOR& v = Velocity(t);
    w->position = {w->position.x + sign * v.x, w->position.y + sign * v.y, w->position.z + sign * v.z};
    PlaceLiftLand(t);
    t->motionWork->words[0].i += static_cast<int32_t>(sign) * t->motionWork->words[1].i;
    PlaySETimed(kRollSound, w, 1, 0, kLiftSoundFrames);
}

void ArriveLift(Task* t, VECTOR at, uint8_t place) {
    TaskWork* w = t->work;
    // The movement has to be cleared on arrival, or the record would go on carrying a player who
    // stands on the stopped lift.
    SetMovement(t, {0.0f, 0.0f, 0.0f});
    w->position = at;
    PlaceLiftLand(t);
    w->subMode = place;
    w->userWord = 0;
    w->mode = FKSideLiftArrived;
    PlaySE(kArriveSound, w, 0, 0);
}

void DrawLiftPart(OBJECT* node, bool scaledClip) {
    if (node == nullptr || node->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &node->pos);
    if (node->ang.x != 0 || node->ang.y != 0 || node->ang.z != 0)
        hxRotateXYZ(nullptr, node->ang.x, node->ang.y, node->ang.z);
    float clip = 1.0f;
    // The clip scale follows the largest of the three axis scales, because the model is drawn
    // enlarged by them; an unscaled part keeps 1.
    if (scaledClip) {
        hxScale(nullptr, node->scl.x, node->scl.y, node->scl.z);
        clip = GetMaxScale(node->scl.x, node->scl.y, node->scl.z);
    }
    DrawModelClip(node->model, clip);
    hxPopMatrix1();
}

} // namespace

// Runs once, as its last lines hand the task over to FKSideLiftExec. The placed position becomes
// the lower landing, and the upper landing and the velocity are worked out from it, so these stay
// fixed while the position moves.
void FKSideLiftLoader(Task* task) {
    TaskWork* w = task->work;
    if (task->motionWork == nullptr || task->work3 == nullptr) return; // the list gives it both records
    w->mode = FKSideLiftWaiting;
    w->subMode = kLiftAtLower;
    w->userWord = 0;
    w->angle.x = w->angle.z = 0;
    MotionWork* m = task->motionWork;
    const float speed = w->scale.x != 0.0f ? w->scale.x : 1.0f;
    m->words[0].i = 0;
    // The wheel turns in proportion to the speed: 1.5 units a frame give a step of 1500. The cast
    // drops any fraction.
    m->words[1].i = static_cast<int32_t>(speed * kWheelStepScale);
    Lower(task) = w->position;
    VECTOR offset{0.0f, w->scale.y, w->scale.z};
    float length = std::sqrt(offset.y * offset.y + offset.z * offset.z);
    // Besides giving a default rise, this keeps the division by length below from dividing by
    // zero.
    if (length == 0.0f) {
        offset = {0.0f, kDefaultRise, 0.0f};
        length = kDefaultRise;
    }
    // The offset turned by the heading.
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    // Only the forward part is affected by the heading. At heading 0 the sine is 0 and the cosine
    // 1, so it stays on z.
    const VECTOR turned{offset.z * s, offset.y, offset.z * c};
    m->words[2].f = w->position.x + turned.x;
    m->words[3].f = w->position.y + turned.y;
    m->words[4].f = w->position.z + turned.z;
    // Dividing by the length leaves a step of exactly the chosen speed along the track. An offset
    // of (0, 30, 40) has length 50, so at heading 0 and speed 2 the step is (0, 1.2, 1.6).
    Velocity(task) = {turned.x / length * speed, turned.y / length * speed, turned.z / length * speed};
    // The rider's record starts at zero because a call from a landing can move the lift before
    // anyone has boarded, and such a trip does not write the record until its last step.
    task->work3->block[0] = TaskWork3Block{};
    if (OBJECT* model = FKObject(kLiftLand)) {
        w->user0.p = FKAddLand(model, task, kLiftLandFlags);
        PlaceLiftLand(task);
    }
    w->flags |= kTaskWorkLandActive;
    task->exec = FKSideLiftExec;
    task->display = FKSideLiftDisplay;
    task->destructor = FreeObjectLand;
}

void FKSideLiftExec(Task* task) {
    TaskWork* w = task->work;
    if (task->motionWork == nullptr || task->work3 == nullptr) return;
    const OBJECT* land = FKObject(kLiftLand);
    // The reach grows with the size of the land's model. When there is no model the radius counts
    // as 0, which leaves a reach of 20.
    const float reach =
        (land != nullptr && land->model != nullptr ? land->model->radius : 0.0f) + kLiftReachBeyond;
    SetLandActive(w, IsPlayerInSphere(&w->position, reach) == 1);
    const VECTOR lower = Lower(task), upper = Upper(task);
    // Calls count only while the lift waits. The height tests keep a lift that is already at the
    // landing from being sent there again. A mode changed here is picked up by the switch below,
    // so a called lift makes its first step in the same frame.
    if (w->mode == FKSideLiftWaiting) {
        const VECTOR above{upper.x, upper.y + kUpperCallRaise, upper.z};
        if (IsPlayerInCylinder(&above, kCallRadius, kCallHeight) != 0) {
            if (upper.y > w->position.y) w->mode = FKSideLiftRising;
        } else if (IsPlayerInCylinder(&lower, kCallRadius, kCallHeight) != 0) {
            if (w->position.y > lower.y) w->mode = FKSideLiftSinking;
        }
    }
    const VECTOR& v = Velocity(task);
    switch (w->mode) {
    case FKSideLiftWaiting:
        // The count must be unbroken, as stepping off sets it back to 0. The boarding frame only
        // chooses the mode and records the movement; the lift itself first moves on the next
        // frame, so the rider's record runs one frame ahead of it.
        if (IsPlayerStandingOn(0, task) != 0) {
            if (++w->userWord >= kLiftBoardFrames) {
                w->userWord = 0;
                if (w->subMode == kLiftAtLower) {
                    w->mode = FKSideLiftRising;
                    SetMovement(task, v);
                } else {
                    w->mode = FKSideLiftSinking;
                    SetMovement(task, {-v.x, -v.y, -v.z});
                }
            }
        } else {
            w->userWord = 0;
        }
        break;
    case FKSideLiftRising:
        MoveLift(task, 1.0f);
        // This looks one step ahead. With landings at 0 and 100 and a step of 1, the lift stands
        // at 99 when 100 <= 99 + 1 holds, and the remaining 1 is recorded as the rider's last
        // movement. Only heights are compared, so the upper landing has to lie above the lower
        // one.
        if (upper.y <= w->position.y + v.y) {
            SetMovement(task, {upper.x - w->position.x, upper.y - w->position.y, upper.z - w->position.z});
            w->mode = FKSideLiftAtTop;
        }
        break;
    case FKSideLiftSinking:
        MoveLift(task, -1.0f);
        // The same look ahead downwards: at height 1 with a step of 1 and the lower landing at 0,
        // 0 >= 1 - 1 holds and the last movement is -1.
        if (lower.y >= w->position.y - v.y) {
            SetMovement(task, {lower.x - w->position.x, lower.y - w->position.y, lower.z - w->position.z});
            w->mode = FKSideLiftAtBottom;
        }
        break;
    // The lift makes its last step here, one frame after the movement for it was recorded, by
    // being set onto the landing.
    case FKSideLiftAtTop:
        ArriveLift(task, upper, kLiftAtUpper);
        break;
    case FKSideLiftAtBottom:
        ArriveLift(task, lower, kLiftAtLower);
        break;
    case FKSideLiftArrived:
        if (++w->userWord > kLiftArriveFrames) {
            w->userWord = 0;
            w->mode = FKSideLiftWaitLeave;
        }
        break;
    case FKSideLiftWaitLeave:
        // Without this mode a player who stays aboard would count as boarding again and be carried
        // straight back.
        if (IsPlayerStandingOn(0, task) == 0) {
            w->userWord = 0;
            w->mode = FKSideLiftWaiting;
        }
        break;
    default:
        break;
    }
    FKSideLiftDisplay(task);
}

void FKSideLiftDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || task->motionWork == nullptr) return;
    OBJECT* body = FKObject(kLiftBody);
    OBJECT* wheel = FKObject(kLiftWheel);
    OBJECT* part = FKObject(kLiftPart);
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (body != nullptr && body->model != nullptr) DrawModelClip(body->model, 1.0f);
    if (wheel != nullptr && wheel->model != nullptr) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &wheel->pos);
        // The stored angle grows while the lift rises and shrinks while it sinks, and it is
        // applied with its sign turned round.
        hxRotateX(nullptr, -task->motionWork->words[0].i);
        DrawModelClip(wheel->model, 1.0f);
        hxPopMatrix1();
    }
    // The part and its sibling are drawn one by one, both relative to the lift, and only the first
    // has its scale applied.
    if (part != nullptr) {
        DrawLiftPart(part, true);
        DrawLiftPart(part->sibling, false);
    }
    hxPopMatrix1();
}

void FKEggSeatExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work3 == nullptr) return; // the object list gives it its third work record
    if (w->mode == kSeatSetup) {
        w->position = kSeatEast;
        w->angle = {0, 0, 0};
        if (OBJECT* land = FKObject(kSeatLand)) w->user0.p = FKAddLand(land, task, kSeatLandFlags);
        // A low byte of 0 in the entrance number starts the seat at the west stop, any other value
        // at x = 0. The place and the position have to agree, because subMode alone decides which
        // way the next roll goes.
        w->subMode = (GetEntrance(0) & 0xFF) != 0 ? 1 : 0;
        if (w->subMode == 0) w->position.x = kSeatWestX;
        w->user1.f = kSeatFirstFrame;
        w->scale = {0.0f, 0.0f, 0.0f};
        task->destructor = FreeObjectLand;
        // The switch below runs in this same frame, so a player already on the seat is counted
        // from the set-up frame on.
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
    // Written after the switch, so it holds the speed of this frame: 0 while waiting and again on
    // the frame of arrival.
    task->work3->block[0].words[kMoveX].f = w->scale.x; // a rider rolls along
    // Copying x is enough, since the roll never changes y or z.
    if (OBJECT* land = Land(task)) land->pos.x = w->position.x;
    SetLandActive(w, IsPlayerInSphere(&w->position, kSeatReach) == 1);
    DrawSeat(w);
}

void FKMastExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work3 == nullptr) return;
    if (w->mode == kTaskSetUp) {
        if (OBJECT* land = FKObject(kMastLand)) w->user0.p = FKAddLand(land, task, kMastLandFlags);
        task->destructor = FreeObjectLand;
        w->mode = kTaskRunning;
    }
    w->userWord = 0;
    w->user1.i += kMastTurn;
    const int32_t angle = w->user1.i;
    if (OBJECT* land = Land(task)) land->ang.y = angle;
    // The step of a point at player 1's distance on the turning mast.
    float distance = 0.0f;
    // Without player 1 the distance stays 0, and only the constant drift is left in the movement.
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        distance = std::sqrt(dx * dx + dz * dz);
    }
    // A point at distance d on something that turns by an angle t moves about d * tan(t) along the
    // tangent, so a rider further out gets a longer step.
    const float sx = distance * hxTan(kMastTurn), sz = kMastDrift;
    // The step begins where the mast stood before this frame's turn, so the previous angle is used
    // to bring it from the mast's frame into the world. At turn 0 the result is simply (sx, 0,
    // 0.05).
    const int32_t turn = angle - kMastTurn;
    TaskWork3Block& move = task->work3->block[0];
    // The rider is turned by the same amount as the mast, in addition to being moved.
    move.words[kTurnY].i = kMastTurn;
    move.words[kMoveX].f = sx * hxCos(turn) + sz * hxSin(turn);
    move.words[kMoveX + 1].f = 0.0f;
    move.words[kMoveX + 2].f = -sx * hxSin(turn) + sz * hxCos(turn);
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
    case FKCapSetUp:
        // The shape has to be created before the launch branch can disable it.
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
        // The comparison sees the value before the increment, so counting from 0 the eleventh
        // launching frame is the one that moves on. The shape itself comes back one frame later,
        // in the next mode.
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
        // The side offset is added along the world's x before the heading is applied, so turning
        // the capsule does not swing it round its placed position.
        hxTranslate(nullptr, w->position.x + kCapSide, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(cap, 1.0f);
        hxPopMatrix1();
    }
    // Registration does not depend on the drawing above and takes place in every mode; during a
    // launch it is the disabled shape that keeps the capsule from blocking the player.
    RegisterCollision(w);
}
