/*
 * Moves the player between levels by two rides, a cart on a rail and a train, and swings the doors
 * the cart passes. A cart goes from waiting through boarding to riding, carries the player along a
 * motion and changes level when its timer runs out. Its doors learn of it through g_cartRiding,
 * set once the bar is down and cleared by the cart's destructor. The train task steps one state
 * machine, then runs its car tasks, which read its offset and door frame and report the player
 * back through its userByte, to be acted on a frame later.
 */
#include "fields/jungle/jdrides.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdcommon.h"
#include "fields/landdestructors.h"
#include "fields/traincar.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kNearFlag = kTaskWorkLandActive;
constexpr uint32_t kObjectCollisionKind = 4;
constexpr int32_t kTexList = 21;
enum : int32_t { Torvo = 0, Kipo = 2, Brudo = 3, Q408 = 6 };

// ---- Carts ---------------------------------------------------------------------------------------------
// mode: set up or running; subMode the state; userByte the boarded latch; userWord the timer; value the
// rail kind; user0.u the wheel angle; user1.f the bar's frame while waiting and boarding, the distance
// along the rail while riding.

constexpr float kCartRangeSq = 250000.0f;
constexpr float kCartNear = 50.0f;
constexpr int32_t kRailKinds = 3;
constexpr int32_t kCartAction = 37, kRailActions = 38; // rails 38-40
constexpr int32_t kCartBody = 4, kWheelPairs = 5;      // wheel pairs 5 and 6
constexpr float kWheelNodeX[2] = {-6.0f, 6.0f};
constexpr int32_t kRideAction = 12;
// The seat is a circle of radius 6 in the cart's own frame; height plays no part in the test.
constexpr float kSeatX = -1.25203f, kSeatZ = -0.14892f, kSeatRadiusSq = 36.0f;
constexpr float kSeatLift = 5.4f, kBarStep = 0.8f, kRailStep = 0.1f;
// A full turn is 65536, so the wheels turn a sixteenth of it each frame and come round every 16
// frames.
constexpr int32_t kWheelStep = 4096;
// At kRailStep a frame, 120 frames cover at most 12 frames of the rail's motion.
constexpr int32_t kRideFrames = 120;
constexpr int32_t kBoardSound = 589, kRollSound = 590;
constexpr int32_t kQ408CartFlag = 48;
constexpr uint32_t kSeatWalls = 0x10;
enum : uint8_t { kCartSetUp = 0, kCartRunning = 1 };
enum : uint8_t { kCartWaiting = 0, kCartBoarding = 1, kCartRiding = 2 };

struct Destination {
    int32_t level, act, entrance;
};
// Indexed by the rail kind, so kind 1 leads to level 41, act 0, entrance 0. RailKind's clamp keeps
// the index inside the table.
constexpr Destination kDestinations[kRailKinds] = {{33, 2, 0}, {41, 0, 0}, {33, 0, 2}};
constexpr JDCharacterFlags kCartFlags{{155, -1, 216, 276, -1, 335, 405, 463}};

// Box 0 is the body the player has to rest on; boxes 1 to 4 stand round its edge, and StepWaiting
// switches their flags as a group. The order matters to both uses.
const CollisionShape kCartShapes[5] = {
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 4.0f, 0.0f}, 9.0f, 4.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 8.0f, 6.5f}, 9.0f, 4.0f, 0.5f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 8.0f, -6.5f}, 9.0f, 4.0f, 0.5f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {9.5f, 8.0f, 0.0f}, 0.5f, 4.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {-9.5f, 8.0f, 0.0f}, 0.5f, 4.0f, 6.0f, 0.0f, {0, 0, 0}}};

// Shared by the carts and their doors: 1 from the end of boarding until a cart task is destroyed.
int32_t g_cartRiding = 0;
// The player's offset in the cart's frame, taken when boarding ends and carried through the rail
// matrix on each frame of the ride.
VECTOR g_seat = {};

// Truncates, then clamps: 1.9 gives 1, -3 gives 0 and 7 gives 2.
int32_t RailKind(float parameter) {
    const int32_t k = static_cast<int32_t>(parameter);
    return std::clamp(k, 0, kRailKinds - 1);
}

ACTION* Rail(const TaskWork* w) {
    return JDAction(kRailActions + static_cast<int32_t>(w->value));
}

// Kind 1 needs no flag. The other kinds are asked again every frame, so a cart can appear or
// vanish while its task runs.
bool CartExists(const TaskWork* w) {
    return w->value == 1 || JDFlagSet(kCartFlags);
}

// The first position key and the first rotation key's Y of the rail's first track.
void RailStart(const ACTION* rail, VECTOR* at, int32_t* angleY) {
    // Whatever the motion lacks is left as the caller set it, so a cart without a usable rail
    // keeps its placement.
    const MOTION* m = rail != nullptr ? rail->motion : nullptr;
    if (m == nullptr || m->tracks == nullptr) return;
    const MOTION_KEYS* t = m->tracks;
    int32_t slot = 0;
    if ((m->kinds & kMotionPosition) != 0) {
        if (t[slot].keys != nullptr && t[slot].count > 0) {
            const auto* k = static_cast<const KEY_VECTOR*>(t[slot].keys);
            *at = {k->x, k->y, k->z};
        }
        // The kinds bit alone decides whether a position track takes up a slot. The index moves on
        // even if that track has no keys, and a motion with angles but no positions has them in
        // slot 0.
        ++slot;
    }
    if ((m->kinds & kMotionAngles) != 0 && t[slot].keys != nullptr && t[slot].count > 0)
        *angleY = static_cast<const KEY_ANGLE*>(t[slot].keys)->y;
}

// Node 0 of the rail at the distance, in world space.
bool RailMatrix(const TaskWork* w, MATRIX* out) {
    const ACTION* rail = Rail(w);
    // On false the callers skip drawing the cart and leave the player where he is.
    if (rail == nullptr) return false;
    MATRIX base;
    hxUnitMatrix(&base);
    CalcMotionMatrices(&base, rail, w->user1.f, 0, nullptr);
    return GetMotionNodeMatrix(0, out) != 0;
}

// The frame of the parked cart, from the work's position and Y angle. During the ride these stay
// at the rail's start, and RailMatrix takes over.
MATRIX CartFrame(const TaskWork* w) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    hxRotateY(&m, w->angle.y);
    return m;
}

// Undoes the cart's turn and position, so the seat test needs no regard for which way the cart
// faces. Should the matrix not invert, the world position comes back unchanged.
VECTOR PlayerInCartFrame(const TaskWork* w, const VECTOR& p) {
    MATRIX m = CartFrame(w);
    VECTOR local = p;
    if (hxInvertMatrix(&m) != 0) hxTransformPoint(&m, &p, &local);
    return local;
}

// Expects the cart's matrix to be current and draws both pairs relative to it. The places come
// from kWheelNodeX and a height of 2, not from the objects' own positions.
void DrawWheels(int32_t angle) {
    for (int32_t i = 0; i < 2; ++i) {
        const OBJECT* o = JDObject(kWheelPairs + i);
        if (o == nullptr || o->model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, kWheelNodeX[i], 2.0f, 0.0f);
        if (angle != 0) hxRotateZ(nullptr, angle);
        DrawModel(o->model);
        hxPopMatrix1();
    }
}

void CartDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!CartExists(w)) return;
    JDSetTexList(kTexList);
    if (w->subMode == kCartRiding) {
        MATRIX m;
        if (!RailMatrix(w, &m)) return;
        hxPushMatrix(&m);
        JDDrawObjectModel(kCartBody);
        DrawWheels(static_cast<int32_t>(w->user0.u & 0xFFFF));
        hxPopMatrix1();
        return;
    }
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // The action supplies the body and the bar, with user1.f as its frame: the last frame while
    // waiting, counted down towards 0 in boarding.
    if (ACTION* a = JDAction(kCartAction)) DrawAction(a, w->user1.f);
    DrawWheels(0);
    hxPopMatrix1();
}

// Without this the flag would outlast the cart, and doors loaded later would open for a player
// merely walking up to them.
void CartRelease(Task*) {
    g_cartRiding = 0;
}

void EndRide(const TaskWork* w) {
    const Destination& d = kDestinations[w->value];
    if (w->value == 0 && JDCharacter() == Q408) ClearEventFlag(kQ408CartFlag);
    SetEntrance(d.entrance);
    StoryGoToLevelAct(d.level, d.act);
    CameraEnableCollision();
}

// Boarding needs the player inside the seat circle and resting on box 0 of the cart. The seat test
// comes first because the side boxes follow it even when there is no contact.
void StepWaiting(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    CollisionInfo* c = w->collision;
    if (p == nullptr || c == nullptr) return;
    const VECTOR local = PlayerInCartFrame(w, p->position);
    const float dx = local.x - kSeatX, dz = local.z - kSeatZ;
    const bool seated = dx * dx + dz * dz < kSeatRadiusSq;
    // Starts at 1 to leave the body box alone, and stops at shapeCount in case fewer shapes were
    // created.
    for (int32_t i = 1; i < c->shapeCount && i < 5; ++i) {
        if (seated)
            c->shapes[i].flags |= kSeatWalls;
        else
            c->shapes[i].flags &= ~kSeatWalls;
    }
    const bool contact = (c->flags & CollisionRestedOn) != 0 && c->lastPartner != nullptr &&
                         c->lastPartner == p->collision && c->lastOwnShape == 0 && c->lastPartnerShape == 0;
    if (!contact) {
        w->userByte = 0;
        return;
    }
    if (!seated) return;
    if (w->userByte != 0) {
        w->userWord = 0;
        return;
    }
    // The first frame that passes raises the count to 1 and returns; the second starts the
    // boarding.
    if (++w->userWord < 2) return;
    ForcePlayerAction(0, kRideAction);
    // The cart travels along its local X axis, so the player's heading is its Y angle plus a
    // quarter turn, 0x4000.
    SetPlayerHeading(0, w->angle.y + 0x4000);
    w->userByte = 1;
    // StepRiding counts its frames in the same word and relies on finding it at 0.
    w->userWord = 0;
    w->subMode = kCartBoarding;
}

// Pins the player above the cart's origin on each frame while the bar comes down. With a last
// frame of 10, the bar needs 13 steps of 0.8 to reach 0 or less.
void StepBoarding(Task* task) {
    TaskWork* w = task->work;
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    p->position = {w->position.x, w->position.y + kSeatLift, w->position.z};
    ForcePlayerAction(0, kRideAction);
    SetPlayerHeading(0, w->angle.y + 0x4000);
    w->user1.f -= kBarStep;
    if (w->user1.f > 0.0f) return;
    // Must be taken while the cart still stands at its placement. As the player has just been
    // pinned there, the offset comes to about (0, 5.4, 0).
    g_seat = PlayerInCartFrame(w, p->position);
    g_cartRiding = 1;
    // From here on user1.f is the distance along the rail, so it has to start from 0 and not from
    // the bar's slight overshoot.
    w->user1.f = 0.0f;
    PlaySE3D(kBoardSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
    w->subMode = kCartRiding;
}

// Places the player at the distance CartDisplay has just drawn in this exec, and only then
// advances it, so that player and cart agree within the frame.
void StepRiding(Task* task) {
    TaskWork* w = task->work;
    MATRIX m;
    if (TaskWork* p = PlayerTaskWorks[0]; p != nullptr && RailMatrix(w, &m)) {
        hxTransformPoint(&m, &g_seat, &p->position);
        const VECTOR x = {1.0f, 0.0f, 0.0f};
        VECTOR dir;
        hxTransformVector(&m, &x, &dir);
        // Turns the cart's X axis in the world into a heading. A direction of (1, 0, 0) gives 0 +
        // 0x4000; (0, 0, -1) gives a quarter turn more, 0x8000.
        SetPlayerHeading(0, 0x4000 + hxRadiansToAngle(std::atan2(-dir.z, dir.x)));
    }
    w->user0.u = (w->user0.u + kWheelStep) & 0xFFFF;
    // A rail shorter than the ride holds the cart at its last frame until the timer ends.
    w->user1.f = std::fmin(w->user1.f + kRailStep, JDLastFrame(Rail(w)));
    PlaySETimed(kRollSound, task, 1, 0, 2);
    // The test for equality makes EndRide run once, even if the task lives on for some frames
    // after the level change is asked for.
    if (++w->userWord == kRideFrames) EndRide(w);
}

void CartExec(Task* task) {
    if (CheckRangeOutDist(task, kCartRangeSq)) return;
    TaskWork* w = task->work;
    if (!CartExists(w)) {
        // Keeps the near flag from staying set on a cart that is no longer there.
        w->flags &= static_cast<uint16_t>(~kNearFlag);
        return;
    }
    CartDisplay(task);
    // Noted before the step, so the frame that starts the boarding still registers the shapes.
    // After it the cart has no collision of its own.
    const bool waiting = w->subMode == kCartWaiting;
    switch (w->subMode) {
    case kCartWaiting:
        StepWaiting(task);
        break;
    case kCartBoarding:
        StepBoarding(task);
        break;
    default:
        StepRiding(task);
        break;
    }
    JDMarkPlayerNear(w, kCartNear, kNearFlag);
    if (waiting) RegisterCollision(w);
}

// ---- Cart doors ----------------------------------------------------------------------------------------
// mode the state, user1.f the opening angle, scale.y the angular speed.

constexpr float kDoorRangeSq = 250000.0f;
constexpr float kDoorRadius = 150.0f, kDoorNear = 150.0f, kDoorReach = 30.0f;
// Fully open is a quarter turn, 16384. The two thresholds are 60% and 40% of it, so in either
// direction a leaf speeds up over the first 60% of its way and brakes over the rest.
constexpr float kDoorOpen = 16384.0f, kDoorFastBelow = 9830.4f, kDoorSlowBelow = 6553.6f;
constexpr float kDoorAccel = 40.0f, kDoorBrake = 22.0f, kDoorFast = 4096.0f, kDoorSlow = 50.0f;
constexpr uint32_t kDoorLand = 0x40000000u;
constexpr int32_t kDoorFrameObject = 65, kLeafA = 66, kLeafB = 73;
constexpr float kHingeX = 12.0f;
enum : uint8_t { kDoorOpening = 0, DoorOpen = 1, kDoorClosing = 2, kDoorClosed = 3 };

// Each leaf is 12 wide and reaches from its hinge at -12 or 12 to the middle, closing the doorway
// between them.
const CollisionShape kDoorShapes[2] = {
    {0, ShapeBox, 0x77, 0x00, 0, {-6.0f, 10.0f, 0.0f}, 6.0f, 10.0f, 1.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {6.0f, 10.0f, 0.0f}, 6.0f, 10.0f, 1.0f, 0.0f, {0, 0, 0}}};

// The order of the transforms matters: the turn comes after the move to the hinge and before the
// model's own offset, so the leaf swings about its hinge and not about its centre.
void DrawLeaf(int32_t object, float hinge, int32_t angle) {
    const OBJECT* o = JDObject(object);
    if (o == nullptr || o->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, hinge, 0.0f, 0.0f);
    hxRotateY(nullptr, angle);
    hxTranslate(nullptr, o->pos.x, o->pos.y, o->pos.z);
    DrawModel(o->model);
    hxPopMatrix1();
}

void CartDoorDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t a = static_cast<int32_t>(w->user1.f);
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    JDDrawObjectModel(kDoorFrameObject);
    DrawLeaf(kLeafA, -kHingeX, -a);
    DrawLeaf(kLeafB, kHingeX, a);
    hxPopMatrix1();
}

// The angle eases between 0 and 16384, and the direction can change on any frame. The speed
// carries over a change, so a leaf first slows down before it turns back. The shapes are
// registered in the closing and closed states, leaving the doorway free while the doors open or
// stand open.
void CartDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kDoorRangeSq)) return;
    TaskWork* w = task->work;
    const bool open = CartDoorShouldOpen(task) != 0;
    float& a = w->user1.f;
    float& v = w->scale.y;
    bool collide = false;
    switch (w->mode) {
    case kDoorOpening:
        // From closed and at rest, the speed climbs by 40 a frame to 880 at frame 22, where the
        // angle is 10120. It then loses 22 a frame, and the leaf passes 16384 on frame 31.
        v = a < kDoorFastBelow ? std::fmin(v + kDoorAccel, kDoorFast) : std::fmax(v - kDoorBrake, kDoorSlow);
        // The speed may still be negative from an earlier closing; the floor at 0 holds the leaf
        // shut until it turns positive.
        a = std::fmax(a + v, 0.0f);
        if (a > kDoorOpen) {
            a = kDoorOpen;
            w->mode = DoorOpen;
        }
        // Written after the arrival test, so a cart that has gone wins over having just reached
        // the open state.
        if (!open) w->mode = kDoorClosing;
        break;
    case DoorOpen:
        a = kDoorOpen;
        if (!open) w->mode = kDoorClosing;
        break;
    case kDoorClosing:
        v = a > kDoorSlowBelow ? std::fmax(v - kDoorAccel, -kDoorFast)
                               : std::fmin(v + kDoorBrake, -kDoorSlow);
        a += v;
        if (a < 0.0f) {
            a = 0.0f;
            w->mode = kDoorClosed;
        }
        // The counterpart of the floor in opening: speed left over from opening could carry the
        // leaf beyond fully open.
        if (a > kDoorOpen) a = kDoorOpen;
        if (open) w->mode = kDoorOpening;
        collide = true;
        break;
    default:
        a = 0.0f;
        if (open) w->mode = kDoorOpening;
        collide = true;
        break;
    }
    if (collide) RegisterCollision(w);
    JDMarkPlayerNear(w, kDoorNear, kNearFlag);
    CartDoorDisplay(task);
}

// ---- Train ---------------------------------------------------------------------------------------------
// mode the state; userByte the aboard byte; userWord the timer; user1.f the offset; scale.y the door
// frame (the placement parameters are not read).

constexpr uint16_t kCarTaskFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kCarLand = 0x48000001u;
constexpr int32_t kCarAction = 41, kCarObject = 7;
constexpr float kCarViewRadius = 65.0f, kCarReach = 20.0f, kInsideHeight = 26.5f;
constexpr uint32_t kInsideAttribute = 0x800000u;
constexpr float kLeafSlide = 1.8f * 7.0f;
constexpr int32_t kCloseCount = 15;
constexpr int32_t kCloseSound = 586;
constexpr int32_t kCityLevel = 26, kCityAct = 1, kCityEntrance = 3;
constexpr float kQuietRadius = 200.0f;
constexpr int32_t kAnnounceFrame = 62;
constexpr int32_t kVoiceOpen = 1655, kVoiceShut = 1657;
// Bits the cars set in the train's userByte: the player is inside a car, or is touching one.
enum : uint8_t { kAboardInDoorway = 1, kAboardTouching = 2 };
enum : uint8_t {
    kTrainWaiting = 1,
    kTrainNoService = 2,
    kTrainClosing = 3,
    kTrainReopening = 4,
    kTrainDeparting = 5,
    kTrainArriving = 6,
    kTrainOpening = 7,
    kTrainOpened = 8,
};

constexpr JDCharacterFlags kServiceFlags{{161, -1, 220, 283, -1, 339, 407, 466}};

// 1 while an announcement task waits for the player to leave the act; a further one then frees
// itself.
int32_t g_announcing = 0;

ACTION* CarAction() {
    return JDAction(kCarAction);
}

TaskWork* TrainOf(const Task* car) {
    return car->parent != nullptr ? car->parent->work : nullptr;
}

void CarDisplay(Task* car) {
    if (DrawsSkipped()) return;
    const TaskWork* w = car->work;
    const TaskWork* train = TrainOf(car);
    ACTION* a = CarAction();
    if (train == nullptr || a == nullptr || IsSphereVisible(&w->position, kCarViewRadius) == 0) return;
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawAction(a, train->scale.y);
    hxPopMatrix1();
}

// Turns the train's door frame into a sideways slide of the door shapes, up to 12.6. With a last
// frame of 30, frame 15 gives 6.3. The lower limit of 1 avoids dividing by zero when the action
// has no length.
void CarShapes(TaskWork* w, const TaskWork* train) {
    const float last = std::max(JDLastFrame(CarAction()), 1.0f);
    SetTrainCarDoorShapes(w, train->mode == kTrainNoService, kLeafSlide * train->scale.y / last);
}

// Follows the train's offset, then reports the player. The bits are ORed in, so one car's report
// survives the other cars' turns.
void CarExec(Task* car) {
    TaskWork* train = TrainOf(car);
    if (train == nullptr) return;
    TaskWork* w = car->work;
    CarDisplay(car);
    PlaceTrainCar(car, train, train->user1.f);
    if (IsPlayerInTrainCar(car) != 0) train->userByte |= kAboardInDoorway;
    if (w->collision != nullptr && (w->flags & CollisionWorkTouched) != 0 && GetHitPlayerTask(w) != nullptr)
        train->userByte |= kAboardTouching;
    auto* land = static_cast<OBJECT*>(w->user0.p);
    const float radius = land != nullptr && land->model != nullptr ? land->model->radius : 0.0f;
    JDMarkPlayerNear(w, radius + kCarReach, kNearFlag);
    if (land != nullptr) {
        // The land is a separate object and has to be moved along with the car, or the ground
        // would stay behind.
        land->pos = w->position;
        land->ang = w->angle;
        if (MODEL* m = land->model; m != nullptr && m->materialCount > 0) {
            const TaskWork* p = PlayerTaskWorks[0];
            // With the car at height 100, the attribute is on for a player up to 126.5, which
            // includes one below the car, and off above that or without a player.
            if (p != nullptr && p->position.y - w->position.y <= kInsideHeight)
                m->materials[0].attrFlags |= kInsideAttribute;
            else
                m->materials[0].attrFlags &= ~kInsideAttribute;
        }
    }
    if (w->collision != nullptr) CarShapes(w, train);
}

void CarSetUp(Task* car, int32_t index, Task* train) {
    TaskWork* w = car->work;
    // The id is an unsigned byte, so index -1 is stored as 255; a reader has to cast it back to a
    // signed byte.
    w->id = static_cast<uint8_t>(static_cast<int8_t>(index));
    PlaceTrainCar(car, train->work, train->work->user1.f);
    if (const OBJECT* o = JDObject(kCarObject)) {
        OBJECT* land = AddObjectDynamicLand(o, car, kCarLand);
        if (land != nullptr) {
            land->flags = 16;
            land->scl = {1.0f, 1.0f, 1.0f};
            land->pos = w->position;
            land->ang = w->angle;
        }
        w->user0.p = land;
    }
    CreateCollision(car, TrainCarShapes(), kTrainCarShapes, kObjectCollisionKind);
    car->display = CarDisplay;
    car->destructor = FreeObjectLandNoCheck;
}

void AnnouncementEnd(Task*) {
    g_announcing = 0;
}

// Holds g_announcing for as long as the player stays in level 33 act 0. Freeing the task then
// clears it through AnnouncementEnd.
void AnnouncementWait(Task* task) {
    const GameStateWords& g = GetGameState();
    if (!(g.level == 33 && (g.act & 0xFF) == 0)) FreeTask(task);
}

// True between a certain event and a certain flag of the current character: the event has been
// seen and the flag is not yet set.
bool AnnouncementHeld() {
    switch (JDCharacter()) {
    case Torvo:
        return EV_CheckSeen(40) != 0 && GetEventFlag(165) == 0;
    case Kipo:
        return EV_CheckSeen(56) != 0 && GetEventFlag(224) == 0;
    case Brudo:
        return EV_CheckSeen(138) != 0 && GetEventFlag(286) == 0;
    default:
        return false;
    }
}

// The conditions are tested on every frame up to the 62nd, so coming within 200 of the train, or
// an event starting, cancels the voice for good.
void AnnouncementExec(Task* task) {
    TaskWork* w = task->work;
    if (g_announcing != 0 || JDPlayerNear(w->position, kQuietRadius) || EV_IsPlaying() != 0) {
        FreeTask(task);
        return;
    }
    if (++w->userWord != kAnnounceFrame) return;
    // A held announcement stays silent but still takes g_announcing below, and so uses up its turn
    // for this visit.
    if (!AnnouncementHeld()) PlayVoice(TrainServiceOpen() != 0 ? kVoiceOpen : kVoiceShut);
    task->exec = AnnouncementWait;
    // Set only now, because a task that gives up earlier must not clear a g_announcing that
    // belongs to another.
    task->destructor = AnnouncementEnd;
    g_announcing = 1;
}

void TrainInert(Task*) {}

// The door frame runs from 0, shut, to the car action's last frame, open. A trip goes from waiting
// through closing, departing, arriving and opening to opened; stepping out of the doorway while
// the doors close leads through reopening back to waiting.
void TrainExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // What the cars reported in the previous frame.
    const uint8_t aboard = w->userByte;
    float& door = w->scale.y;
    const float last = JDLastFrame(CarAction());
    switch (w->mode) {
    case kTrainWaiting:
        if (TrainServiceOpen() == 0) {
            door = 0.0f;
            w->mode = kTrainNoService;
        } else if (aboard == kAboardInDoorway) {
            // Starting takes the doorway bit alone: a player who also touches a car gives 3, and
            // the doors stay open. Once they are closing, the touching bit no longer matters.
            w->userWord = kCloseCount;
            PlaySE3D(kCloseSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = kTrainClosing;
        }
        break;
    case kTrainNoService:
        if (TrainServiceOpen() != 0) {
            door = 0.0f;
            w->mode = kTrainOpening;
        }
        break;
    case kTrainClosing:
        if ((aboard & kAboardInDoorway) == 0)
            w->mode = kTrainReopening;
        else if (StepTrainDoorsClosing(w, &door, JDCharacter()) != 0)
            w->mode = kTrainDeparting;
        break;
    // Both states run the doors the same way and differ in what follows: after reopening the train
    // is ready to leave again, after opening it first waits for the player to get clear.
    case kTrainReopening:
    case kTrainOpening:
        if (StepTrainDoorsOpening(&door, last) != 0)
            w->mode = w->mode == kTrainReopening ? kTrainWaiting : kTrainOpened;
        break;
    case kTrainDeparting:
        if (StepTrainDeparture(w, &w->user1.f, kCityLevel, kCityAct, kCityEntrance) != 0)
            w->mode = kTrainArriving;
        break;
    case kTrainArriving:
        if (StepTrainArrival(w, &w->user1.f) != 0) w->mode = kTrainOpening;
        break;
    default:
        // Without this wait, a player who has just arrived and still stands in the doorway would
        // set the doors closing again at once.
        if (aboard == 0) w->mode = kTrainWaiting;
        break;
    }
    // Cleared just before the cars run, so that the byte holds nothing but this frame's reports
    // when the next step reads it.
    w->userByte = 0;
    RunChildTasks(task);
}

} // namespace

int32_t JDCartRiding() {
    return g_cartRiding;
}

// The player's position stands in for the cart's, since the ride moves him with it: open while a
// ride is on and the nearest player is within 30. The index check covers the case of no player
// found.
int32_t CartDoorShouldOpen(const Task* door) {
    if (g_cartRiding == 0 || door == nullptr || door->work == nullptr) return 0;
    const TaskWork* w = door->work;
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = n >= 0 && n < 2 ? PlayerTaskWorks[n] : nullptr;
    return p != nullptr && JDDistanceSq(p->position, w->position) <= kDoorReach * kDoorReach ? 1 : 0;
}

int32_t TrainServiceOpen() {
    return JDFlagSet(kServiceFlags) ? 1 : 0;
}

void JDCartLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kCartShapes, 5, kObjectCollisionKind);
    task->display = CartDisplay;
    task->destructor = CartRelease;
    w->value = static_cast<uint32_t>(RailKind(w->scale.x));
    // Needs value to be set, as Rail picks the action by it. The parked cart takes over the rail's
    // first key, so it does not jump when the ride begins.
    RailStart(Rail(w), &w->position, &w->angle.y);
    w->user0.u = 0;
    w->user1.f = JDLastFrame(JDAction(kCartAction));
    w->userWord = 0;
    w->userByte = 0;
    w->subMode = kCartWaiting;
    w->mode = kCartRunning;
    task->exec = CartExec;
}

void JDCartDoorLoad(Task* task) {
    TaskWork* w = task->work;
    task->display = CartDoorDisplay;
    task->destructor = FreeObjectLandNoCheck;
    CreateCollision(task, kDoorShapes, 2, kObjectCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kDoorRadius;
    const bool open = CartDoorShouldOpen(task) != 0;
    w->user1.f = open ? kDoorOpen : 0.0f;
    w->mode = open ? DoorOpen : kDoorClosed;
    // scale.y serves as the angular speed from here on, so the placement's value must not remain
    // in it.
    w->scale.y = 0.0f;
    // Only the frame becomes land; the leaves block through the shapes that CartDoorExec
    // registers.
    if (const OBJECT* o = JDObject(kDoorFrameObject); o != nullptr && o->model != nullptr) {
        if (OBJECT* land = AllocDynamicLand()) {
            land->flags = 16;
            land->model = o->model;
            land->scl = {1.0f, 1.0f, 1.0f};
            land->ang = {0, w->angle.y, 0};
            land->pos = w->position;
            AddDynamicLand(kDoorLand, task, land);
            w->user0.p = land;
        }
    }
    task->exec = CartDoorExec;
}

void JDTrainLoad(Task* task) {
    TaskWork* w = task->work;
    // In odd acts the train gets no cars, no collision and no announcement.
    if ((JDAct() & 1) != 0) {
        task->exec = TrainInert;
        return;
    }
    // Has to come before the loop, because CarSetUp places each car by this offset.
    w->user1.f = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    for (int32_t index = -1; index <= 1; ++index) {
        Task* car = CreateChildTask(kCarTaskFlags, CarExec, task);
        if (car != nullptr && car->work != nullptr) CarSetUp(car, index, task);
    }
    if (TrainServiceOpen() != 0) {
        w->mode = kTrainWaiting;
        w->scale.y = JDLastFrame(CarAction());
    } else {
        w->mode = kTrainNoService;
        w->scale.y = 0.0f;
    }
    // Not a child of the train, so it keeps its own copy of the position for the distance test. If
    // no task is free, the train runs without an announcement.
    if (Task* a = CreateTask(kTaskFlagTaskWork, 0, AnnouncementExec); a != nullptr && a->work != nullptr) {
        a->work->position = w->position;
        a->work->userWord = 0;
    }
    task->exec = TrainExec;
    task->destructor = FreeChildTasks;
}
