/*
 * Runs the level's moving machinery: conveyor belts, a stopper bar, spinning tubes, a swinging
 * hammer, a swing door and a spiked roller. Each exec first tests the range, sets itself up once
 * while its mode is kTaskSetUp, then steps and draws every tick. The belts and tubes enter land
 * nodes that are active only near a player and carry riders through a rider motion, while the
 * others register collision shapes. State lives in the shared work fields, whose meaning changes
 * from object to object, so a field must be read by the rules of its own object.
 */
#include "stages/drummetbelts.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr float kRangeSq = 250000.0f, kTubeRangeSq = 1000000.0f;
constexpr uint16_t kBeltSideFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint32_t kBeltLandFlags = 0, kTubeLandFlags = 0x800000u;
constexpr float kBeltNear = 128.0f, kBeltNearExtra = 20.0f;
constexpr int32_t kBeltSound = 288, kTubeSound = 286;
constexpr int32_t kScrollMask = 0xFF;
constexpr int32_t kBeltCorners = kDrummetBeltStrips * kDrummetBeltCorners;
constexpr float kStopperStep = 0.4f, kStopperRadius = 150.0f;
constexpr int32_t kStopperNode = 2;
constexpr VECTOR kStopperPoint{0.0f, 19.0f, 5.0f};
constexpr float kTubeNear[3] = {280.0f, 310.0f, 340.0f};
// Turns 65536ths of a turn into radians, as the hammer's speed is given in angle units per tick.
constexpr float kHammerRadius = 100.0f, kHammerSwingScale = 6.283184f / 65536.0f;
constexpr int32_t kHammerSwing = 14848;
constexpr float kDoorRadius = 100.0f, kDoorNear = 50.0f;
constexpr float kDoorOpening = 10649.6f, kDoorClosing = 5734.4f; // 0.65 and 0.35 of the quarter turn
constexpr int32_t kDoorAccel = 40, kDoorBrake = 30, kDoorTop = 768, kDoorLeast = 112;
constexpr float kThornRadius = 200.0f, kThornRise = 15.0f, kThornRoller = -147.0f, kThornArms = -128.5f;
constexpr int32_t kThornPhaseStep = 512, kThornSpin = 1024;

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t push, uint8_t damage,
                     uint32_t flags, ANGLE3 rot = {0, 0, 0}) {
    return CollisionShape{0, form, push, damage, flags, at, a, b, c, 0.0f, rot};
}

// A land node of the object at the work's place, entered with the flags; null when the pool is used up.
OBJECT* EnterLand(Task* task, const OBJECT* from, const ANGLE3& angles, const VECTOR& scale, uint32_t flags) {
    // A missing source object and a used-up pool end the same way: no land, and an object that
    // still runs and draws.
    OBJECT* node = from != nullptr ? AllocDynamicLand() : nullptr;
    if (node == nullptr) return nullptr;
    // The skip bits are cleared because this node has its own place, angles and scale, which would
    // be ignored if the source object had them set.
    node->flags = from->flags & ~(kObjNoTranslate | kObjNoRotate | kObjNoScale);
    node->model = from->model;
    node->scl = scale;
    node->ang = angles;
    node->pos = task->work->position;
    task->work->user0.p = node;
    AddDynamicLand(flags, task, node);
    return node;
}

void SetLandActive(TaskWork* w, float radius) {
    if (IsPlayerInSphere(&w->position, radius) == 1)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// The belt: the scroll offset in user1.

float BeltNear(const TaskWork* w) {
    // The reach grows with the belt's length: a scale of 2 gives 2 x 128 + 20 = 276.
    return w->scale.z * kBeltNear + kBeltNearExtra;
}

// One buffer for all belts, which also share one model. Each display refills it just before
// drawing, and it must outlive the draw because the model keeps pointing at it.
MESHSET_UV g_beltUVs[kBeltCorners];

void ConvBeltDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    MESHSET& set = art.belt->model->meshsets[0];
    ScrollBeltUVs(art.beltSourceUVs, w->user1.i, g_beltUVs);
    set.uvs = g_beltUVs;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f, 1.0f, w->scale.z);
    // The clip scale follows the stretch but is never below 1, so a shortened belt is tested at
    // its full unstretched size.
    DrawObjectClip(art.belt, std::max(1.0f, w->scale.z));
    hxPopMatrix1();
}

void BeltSideExec(Task* task) {
    SetLandActive(task->work, BeltNear(task->work));
}

// The sides are a child task with a land node and near test of their own. No rider motion is set
// on this task; only the belt's own task gets one.
void BeltSideInit(Task* task, const TaskWork* belt) {
    TaskWork* w = task->work;
    w->position = belt->position;
    w->angle = belt->angle;
    w->scale = belt->scale;
    task->destructor = ReleaseWorkDynamicLand;
    EnterLand(task, GetDrummetArt().beltSideLand, {0, belt->angle.y, 0}, {1.0f, 1.0f, belt->scale.z},
              kBeltLandFlags);
    task->exec = BeltSideExec;
}

void ConvBeltFree(Task* task) {
    StopOwnerSE(task);
    ReleaseWorkDynamicLand(task);
    FreeChildTasks(task);
}

void ConvBeltSetup(Task* task) {
    TaskWork* w = task->work;
    // The set's x angle holds the belt's speed and not a tilt, which is why the land nodes get an
    // x angle of 0. A negative speed reverses the belt.
    const float v = BeltVelocity(w->angle.x, w->scale.z);
    SetRiderMotion(task, {v * hxSin(w->angle.y), 0.0f, v * hxCos(w->angle.y)});
    EnterLand(task, GetDrummetArt().beltLand, {0, w->angle.y, 0}, {1.0f, 1.0f, w->scale.z}, kBeltLandFlags);
    // If the child can't be created, the belt still runs, just without its side land.
    if (Task* side = CreateChildTask(kBeltSideFlags, BeltSideExec, task)) {
        BeltSideInit(side, w);
        BeltSideExec(side);
    }
    w->user1.i = 0;
}

void ConvBeltInit(Task* task) {
    TaskWork* w = task->work;
    // Clamped first, because the velocity, the land's length and the child's copy are all derived
    // from this scale.
    w->scale.z = ClampBeltScale(w->scale.z);
    task->display = ConvBeltDisplay;
    task->destructor = ConvBeltFree;
    ConvBeltSetup(task);
    w->mode = kTaskRunning;
}

void ConvBeltStep(Task* task) {
    TaskWork* w = task->work;
    SetLandActive(w, BeltNear(w));
    // The mask keeps the offset within 0 to 255 for either sign of speed: at speed 3 it runs 0,
    // 253, 250. The wrap stays unseen as long as the texture repeats every 256 units of v.
    w->user1.i = (w->user1.i - w->angle.x) & kScrollMask;
    PlaySE3DTimed(kBeltSound, task, 1, 0, 2, w->position.x, w->position.y, w->position.z);
}

// The stopper: its frame in user1.

void ConvStopDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawActionEx(GetDrummetArt().beltStopper, w->user1.f, 1);
    hxPopMatrix1();
}

void ConvStopInit(Task* task) {
    TaskWork* w = task->work;
    const CollisionShape bar =
        Shape(ShapeBox, kStopperPoint, 45.0f, 44.5f, 10.0f, 0, 0xEA, 0x420, {0, w->angle.y, 0});
    if (CreateCollision(task, &bar, 1, kBoxKind) != 0) SetCollisionRadius(w->collision, kStopperRadius);
    task->display = ConvStopDisplay;
    w->user1.f = 0.0f;
    w->mode = kTaskRunning;
}

void ConvStopStep(Task* task) {
    TaskWork* w = task->work;
    const ACTION* action = GetDrummetArt().beltStopper;
    const float frames = float(action->motion->frameCount);
    w->user1.f += kStopperStep;
    // Subtracting the length keeps the fraction past the end, so the loop doesn't lose time as a
    // reset to 0 would.
    if (w->user1.f >= frames) w->user1.f -= frames;
    MATRIX base;
    hxUnitMatrix(&base);
    MATRIX node;
    CalcMotionMatrices(&base, action, w->user1.f, kStopperNode, &node);
    VECTOR centre;
    hxTransformPoint(&node, &kStopperPoint, &centre);
    // Creating the collision can fail without stopping the object, so the shape is checked on each
    // tick.
    if (w->collision != nullptr && w->collision->shapeCount > 0) w->collision->shapes[0].offset = centre;
    RegisterCollision(w);
}

// The tubes: the spin in user1, the size in userByte.

void SpinTubeFree(Task* task) {
    StopOwnerSE(task);
    ReleaseWorkDynamicLand(task);
}

void SpinTubeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    const int32_t size = w->userByte;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // The order z, y, x is the same as in SpinTubeDisplacement; the drawn axis and the axis riders
    // are carried around agree only while both match.
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(art.tubes[size]->model, 1.0f);
    // The turn is added after the fixed body has been drawn, so only the turner parts spin, about
    // the tube's own z axis.
    hxRotateZ(nullptr, w->user1.i);
    for (const OBJECT* part : art.tubeTurners[size])
        DrawObjectClip(part, 1.0f);
    hxPopMatrix1();
}

void SpinTubeLand(Task* task) {
    TaskWork* w = task->work;
    SetRiderMotion(task, {0.0f, 0.0f, 0.0f});
    EnterLand(task, GetDrummetArt().tubes[w->userByte], w->angle, {1.0f, 1.0f, 1.0f}, kTubeLandFlags);
    w->user1.i = 0;
}

void SpinTubeInit(Task* task, int32_t size) {
    TaskWork* w = task->work;
    // The size must be stored before SpinTubeLand, which uses it to choose the land object.
    w->userByte = static_cast<uint8_t>(size);
    task->display = SpinTubeDisplay;
    task->destructor = SpinTubeFree;
    PlaySEHeld(kTubeSound, task, 3, 0);
    SpinTubeLand(task);
    w->mode = kTaskRunning;
}

void SpinTubeStep(Task* task) {
    TaskWork* w = task->work;
    SetLandActive(w, kTubeNear[w->userByte]);
    w->user1.i = (w->user1.i + kSpinTubeTurn) & 0xFFFF;
    const TaskWork* p = PlayerTaskWorks[0];
    // The land node itself never turns. Riders are moved by the displacement worked out for player
    // 1's position this tick, or by nothing when there is no player 1.
    SetRiderMotion(task, p != nullptr
                             ? SpinTubeDisplacement(w->position, w->angle, p->position, kSpinTubeTurn)
                             : VECTOR{0.0f, 0.0f, 0.0f});
}

void SpinTubeExec(Task* task, int32_t size) {
    if (CheckRangeOutDist(task, kTubeRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) SpinTubeInit(task, size);
    SpinTubeStep(task);
    SpinTubeDisplay(task);
}

// The hammer: the phase in user1, the swing angle in angle.x, the cooldown in userWord, the swing
// speed in scale.x.

void HammerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectPolySortedClip(art.hammerSupport, 1, 1.0f);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(art.hammerHead->model, 1.0f);
    hxPopMatrix1();
}

void HammerInit(Task* task) {
    TaskWork* w = task->work;
    // Shape 0 is the head and shape 1 the shaft; HammerStep pushes players for the head alone, by
    // this index.
    const CollisionShape shapes[2] = {
        Shape(ShapeCapsule, {0.0f, -69.0f, 0.0f}, 17.0f, 16.5f, 0.0f, 0, 0xE2, 0x600, {0x4000, 0, 0}),
        Shape(ShapeCapsule, {0.0f, -26.5f, 0.0f}, 4.8f, 21.7f, 0.0f, 0, 0, 0x200),
    };
    if (CreateCollision(task, shapes, 2, kBoxKind) != 0) SetCollisionRadius(w->collision, kHammerRadius);
    task->display = HammerDisplay;
    w->user1.i = 0;
    w->angle.x = 0;
    w->userWord = 0;
    w->mode = kTaskRunning;
}

void HammerStep(Task* task) {
    TaskWork* w = task->work;
    const CollisionInfo* info = w->collision;
    const int32_t swingSpeed = static_cast<int32_t>(w->scale.x);
    // Only the first recorded hit is looked at. During the cooldown this test fails even in
    // contact, so the counter keeps falling; a value of N set now allows the next push N + 1 ticks
    // later.
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && info->hitCount > 0 &&
        info->hits[0].ownShape == 0 && w->userWord == 0) {
        w->userWord = kHammerCooldown;
        // Worked out before the phase advances, so the push belongs to the pose that was
        // registered when the hit was found.
        const float push = HammerPushSpeed(w->user1.i, swingSpeed);
        // (0, 0, push) turned by x, then by y.
        const float y = -push * hxSin(w->angle.x), z = push * hxCos(w->angle.x);
        const float vx = z * hxSin(w->angle.y), vz = z * hxCos(w->angle.y);
        // The partner is matched against the player works, so something that isn't a player gets
        // no velocity, though it still starts the cooldown.
        for (int32_t n = 0; n < 8; ++n)
            if (PlayerTaskWorks[n] != nullptr && PlayerTaskWorks[n] == info->hits[0].partner)
                SetPlayerVelocity(n, vx, y, vz);
    } else if (w->userWord > 0) {
        --w->userWord;
    }
    w->user1.i = (w->user1.i + swingSpeed) & 0xFFFF;
    // The swing follows a sine of the phase and reaches 14848 either way, about 81.6 degrees.
    w->angle.x = static_cast<int32_t>(hxSin(w->user1.i) * float(kHammerSwing));
    RegisterCollision(w);
}

// The door: its closed angle in user0, the opening in user1, the speed in value.

void RotDoorDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetDrummetArt().rotDoor->model, 1.0f);
    hxPopMatrix1();
}

void RotDoorInit(Task* task) {
    TaskWork* w = task->work;
    const CollisionShape leaf = Shape(ShapeBox, {-15.0f, 15.0f, -1.6f}, 15.0f, 15.0f, 3.0f, 0x77, 0, 0);
    if (CreateCollision(task, &leaf, 1, kBoxKind) != 0) SetCollisionRadius(w->collision, kDoorRadius);
    task->display = RotDoorDisplay;
    // The placed angle is kept because angle.y turns with the leaf from now on.
    w->user0.i = w->angle.y;
    w->user1.i = 0;
    w->value = 0;
    w->mode = kTaskRunning;
}

void RotDoorStep(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[GetNearestPlayer(&w->position)];
    bool near = false;
    if (p != nullptr) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        // Signed distance from the plane of the closed door. It uses the closed angle, so the near
        // zone stays still while the leaf swings, and it covers both sides of the door.
        const float across = dz * hxCos(w->user0.i) + dx * hxSin(w->user0.i);
        near = across >= -kDoorNear && across < kDoorNear;
    }
    auto speed = static_cast<int32_t>(w->value);
    // Speeds up for the first 65 percent of the way, then brakes, but never below 112, so the leaf
    // always reaches its stop. Closing mirrors this with negative speeds. A settled closed door
    // holds -112, so when a player arrives the speed goes -72, -32, 8 and the leaf first moves on
    // the third tick.
    if (near)
        speed = float(w->user1.i) < kDoorOpening ? std::min(speed + kDoorAccel, kDoorTop)
                                                 : std::max(speed - kDoorBrake, kDoorLeast);
    else
        speed = float(w->user1.i) > kDoorClosing ? std::max(speed - kDoorAccel, -kDoorTop)
                                                 : std::min(speed + kDoorBrake, -kDoorLeast);
    // A closing speed is negative; it goes through the unsigned field and comes back unchanged by
    // the cast at the top of the next step.
    w->value = static_cast<uint32_t>(speed);
    // The clamp holds the leaf at either end while the speed keeps its least value.
    w->user1.i = std::clamp(w->user1.i + speed, 0, kRotDoorOpen);
    w->angle.y = w->user0.i + w->user1.i;
    RegisterCollision(w);
}

// The roller: the phase in user0, the spin in user1, the height in scale.y.

void ThornDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.thornBase->model, 1.0f);
    // The base is drawn before this lift and stays put. The carriage and roller inherit it, and
    // the roller's spin comes last so that it turns about its own centre.
    hxTranslate(nullptr, 0.0f, w->scale.y, 0.0f);
    DrawModelClip(art.thornCarriage->model, 1.0f);
    hxTranslate(nullptr, 0.0f, kThornRoller, 0.0f);
    hxRotateX(nullptr, w->user1.i);
    DrawModelClip(art.thornRoller->model, 1.0f);
    hxPopMatrix1();
}

void ThornInit(Task* task) {
    TaskWork* w = task->work;
    const CollisionShape shapes[4] = {
        Shape(ShapeCylinder, {0.0f, -35.0f, 0.0f}, 15.2f, 38.0f, 0.0f, 0x77, 0, 0),
        Shape(ShapeTube, {0.0f, kThornRoller, 0.0f}, 12.3f, 18.0f, 0.0f, 0x77, 0xE2, 0x400, {0, 0, 0x4000}),
        Shape(ShapeCylinder, {23.0f, kThornArms, 0.0f}, 8.0f, 22.0f, 0.0f, 0x77, 0, 0),
        Shape(ShapeCylinder, {-23.0f, kThornArms, 0.0f}, 8.0f, 22.0f, 0.0f, 0x77, 0, 0),
    };
    if (CreateCollision(task, shapes, 4, kBoxKind) != 0) SetCollisionRadius(w->collision, kThornRadius);
    task->display = ThornDisplay;
    w->scale.y = 0.0f;
    w->user0.i = w->user1.i = 0;
    w->mode = kTaskRunning;
}

void ThornStep(Task* task) {
    TaskWork* w = task->work;
    // A full rise and fall takes 65536 / 512 = 128 ticks, while the roller turns once in 64.
    w->user0.i = (w->user0.i + kThornPhaseStep) & 0xFFFF;
    w->user1.i = (w->user1.i + kThornSpin) & 0xFFFF;
    // The sine is shifted to 0 to 2, so the height runs from 0 to 30 and never drops below the
    // rest position.
    w->scale.y = (hxSin(w->user0.i) + 1.0f) * kThornRise;
    // The offsets are rebuilt from the height each tick rather than added to, so they can't drift.
    // At the top the roller's shape is at 30 - 147 = -117 and the arms at -98.5. Shape 0 belongs
    // to the fixed base and isn't moved.
    if (CollisionInfo* c = w->collision; c != nullptr && c->shapeCount == 4) {
        c->shapes[1].offset.y = w->scale.y + kThornRoller;
        c->shapes[2].offset.y = c->shapes[3].offset.y = w->scale.y + kThornArms;
    }
    RegisterCollision(w);
}

} // namespace

void ScrollBeltUVs(const MESHSET_UV* source, int32_t scroll, MESHSET_UV* out) {
    // Always works from the untouched source, so scrolling never builds up rounding or overflow in
    // the coordinates; u is copied as it is.
    for (int32_t i = 0; i < kBeltCorners; ++i)
        out[i] = MESHSET_UV{source[i].u, static_cast<int16_t>(source[i].v + static_cast<int16_t>(scroll))};
}

float ClampBeltScale(float scale) {
    // NaN needs its own test, because the comparisons in std::clamp are false for it and would let
    // it through.
    if (std::isnan(scale)) return 1.0f;
    return std::clamp(scale, kBeltMinScale, kBeltMaxScale);
}

float BeltVelocity(int32_t speed, float scale) {
    // The scale multiplies the speed, so of two belts with the same speed setting the longer one
    // carries riders faster.
    return float(speed) * (scale * kBeltUnitSpeed);
}

int32_t GetBeltScroll(const Task* task) {
    // The exec is checked because user1 has another meaning in other tasks; anything that isn't a
    // belt reads as 0.
    return task != nullptr && task->exec == ConvBeltExec && task->work != nullptr ? task->work->user1.i : 0;
}

float HammerPushSpeed(int32_t phase, int32_t swingSpeed) {
    // Greatest at phase 0, where the hammer hangs straight down, and zero at phase 16384, the end
    // of the swing. The sign flips for the return half. At speed 512 and phase 0 it is about
    // -0.0491 times the arm length.
    return hxCos(phase) * (float(swingSpeed) * kHammerSwingScale) * -kHammerArm;
}

int32_t GetRotDoorOpening(const Task* task) {
    return task != nullptr && task->exec == RotDoorExec && task->work != nullptr ? task->work->user1.i : 0;
}

// How far a point moves when the tube turns by the given angle: into the tube's space, round its z
// axis, and back. With no tilt, a quarter turn takes a point 10 along x to 10 along y, a
// displacement of (-10, 10, 0). A point on the axis doesn't move.
VECTOR SpinTubeDisplacement(const VECTOR& at, const ANGLE3& angles, const VECTOR& p, int32_t turn) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &at);
    hxRotateZ(&m, angles.z);
    hxRotateY(&m, angles.y);
    hxRotateX(&m, angles.x);
    MATRIX inverse = m;
    // With no inverse the point can't be brought into the tube's space, so the rider is simply not
    // carried.
    if (hxInvertMatrix(&inverse) == 0) return {0.0f, 0.0f, 0.0f};
    VECTOR local;
    hxTransformPoint(&inverse, &p, &local);
    const float c = hxCos(turn), s = hxSin(turn);
    const VECTOR turned{local.x * c - local.y * s, local.x * s + local.y * c, local.z};
    VECTOR back;
    hxTransformPoint(&m, &turned, &back);
    return {back.x - p.x, back.y - p.y, back.z - p.z};
}

void ConvBeltExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) ConvBeltInit(task);
    ConvBeltStep(task);
    RunChildTasks(task);
    ConvBeltDisplay(task);
}

void ConvStopExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) ConvStopInit(task);
    ConvStopStep(task);
    ConvStopDisplay(task);
}

void SpinTubeSExec(Task* task) {
    // The index picks the tube's model, its turning parts and its near distance together, so it
    // must stay within 0 to 2.
    SpinTubeExec(task, 0);
}
void SpinTubeMExec(Task* task) {
    SpinTubeExec(task, 1);
}
void SpinTubeBExec(Task* task) {
    SpinTubeExec(task, 2);
}

void DrummetHammerExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) HammerInit(task);
    // Drawn before the step, unlike the other objects here, so the picture shows the pose that was
    // registered on the tick before.
    HammerDisplay(task);
    HammerStep(task);
}

void RotDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) RotDoorInit(task);
    RotDoorStep(task);
    RotDoorDisplay(task);
}

void ThornExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) ThornInit(task);
    ThornStep(task);
    ThornDisplay(task);
}
