/*
 * Runs the hull's fittings as small mode machines: an object sets itself up on its first frame in
 * range, and later frames move it, draw it and register its collision. Robots and loose objects
 * poll the gravity angles; a tilt makes them drift along GravityVector, and level gravity starts
 * their recovery. Robots need the fourth work record, where set-up leaves the home and target yaw
 * that patrol and recovery read. The escalator runs its steps as child tasks and moves a touching
 * player along its slope. The work's scale carries placement parameters here, not a drawing size.
 */
#include "stages/vorraspinterior.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "content/vorraspfittings.h"
#include "gamedraw.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
// Angles are 16-bit with 0x10000 as the full turn, so 0x4000 is 90 degrees and a step of 0x200 is
// about 2.8 degrees.
constexpr int32_t kQuarter = 0x4000, kHalfTurn = 0x8000;

// Robots.
constexpr CollisionShape kRobotShape{0,    ShapeCapsule, 0x97, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                     4.6f, 4.79f,        0.0f, 0.0f, {0, 0, 0}};
// The same capsule as the first robot's, tipped a quarter turn about x.
constexpr CollisionShape kRobotBShape{
    0, ShapeCapsule, 0x97, 0xE0, 0, {0.0f, 0.0f, 0.0f}, 4.6f, 4.79f, 0.0f, 0.0f, {kQuarter, 0, 0}};
constexpr float kRobotMargin = 10.0f;
// kHomeStep must not exceed kHomeNear, or the walk home could step over the point and swing about
// it instead of arriving.
constexpr float kPatrolStepA = 0.1f, kPatrolStepB = 1.0f, kHomeStep = 1.0f, kHomeNear = 1.0f;
constexpr int32_t kRightTurn = 0x200, kTurnBackA = 0x100, kTurnBackB = 0x200, kRobotBTurn = 0x200;
constexpr uint32_t kLampBit = 0x100000;
enum : int32_t { kHomeX = 0, kHomeY = 1, kHomeZ = 2, kTargetYaw = 3 };
// The machines' and the escalator's modes: set up by their load routine, then running.
enum : uint8_t { kMachineSetUp = 0, kMachineRunning = 1 };

// Loose objects.
struct LooseKind {
    float radius, margin;
    bool tumbles, puffs, settles;
};
// The bucket alone tumbles and leaves puffs; the plant keeps its angles while sliding and so
// returns straight to rest, without a settling phase.
constexpr LooseKind kBucket{5.58f, 5.58f, true, true, true};
constexpr LooseKind kBox{12.31f, 12.313767f, false, false, true};
constexpr LooseKind kPlant{11.57f, 14.5f, false, false, false};
constexpr int32_t kSettleTurn = 0x400;
constexpr float kPuffScale = 1.0f;

// The escalator.
constexpr CollisionShape kEscalatorShape{
    0, ShapeSlope, 0x07, 0xE0, 0, {40.0f, 22.5f, 0.0f}, 51.5f, 5.0f, 50.0f, 0.0f, {0, 0, 0x14A8}};
constexpr int32_t kSteps = 9;
// The ride below moves 0.5 up for 0.9 along, a slope of 0.556 that matches 5.55 over 10 here;
// change both pairs together or riders leave the stairs.
constexpr float kStepX = 10.0f, kStepY = 5.55f;
constexpr float kRideX = 0.9f, kRideY = 0.5f;
constexpr int32_t kActionStop = 12, kActionRelease = 24;
constexpr int32_t kMekaStartFrame = 15;
constexpr float kViewRadius = 60.0f;

// Reads the fourth work record without a check, so callers test work4 first.
VECTOR Home(const Task* task) {
    const TaskWord* h = task->work4->words;
    return {h[kHomeX].f, h[kHomeY].f, h[kHomeZ].f};
}

// Height is left out, so the patrol marks and the arrival test are purely horizontal.
float HomeDistance(const TaskWork* w, const VECTOR& home) {
    return std::hypot(w->position.x - home.x, w->position.z - home.z);
}

int32_t Side(const TaskWork* w) {
    return w->scale.z > 0.0f ? 1 : 0;
}

// Yaw 0 walks toward +z and 0x4000 toward +x, the same convention as the atan2 in TurnTowardHome.
void Walk(TaskWork* w, int32_t angle, float step) {
    w->position.x += hxSin(angle) * step;
    w->position.z += hxCos(angle) * step;
}

// The cast keeps the result signed, in the form the tumbling code stores: 0xFF00 comes back as
// -0x100.
int32_t ToZero(int32_t angle, int32_t step) {
    return static_cast<int16_t>(AdjustAngle(angle, 0, step) & 0xFFFF);
}

// Draws the action held in user0 at the frame in user1 (turned by Y, or by Z, X and Y).
void DrawActionAt(Task* task, bool allTurns, bool ex) {
    const TaskWork* w = task->work;
    auto* action = static_cast<ACTION*>(w->user0.p);
    // Leaving here skips the drawing alone; callers advance the frame separately, so an object out
    // of view keeps its place in the motion.
    if (DrawsSkipped() || action == nullptr || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (allTurns) {
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    }
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (ex)
        DrawActionEx(action, w->user1.f, 0);
    else
        DrawAction(action, w->user1.f);
    hxPopMatrix1();
}

// The frame equal to frameCount is still shown: with a count of 30 the frame runs from 0 to 30 and
// the next step returns it to 0.
void AdvanceFrame(TaskWork* w) {
    const auto* action = static_cast<const ACTION*>(w->user0.p);
    if (action == nullptr || action->motion == nullptr) return;
    w->user1.f += 1.0f;
    if (w->user1.f > float(action->motion->frameCount)) w->user1.f = 0.0f;
}

void SetUpRobot(Task* task, ACTION* action, const CollisionShape& shape) {
    TaskWork* w = task->work;
    w->user0.p = action;
    w->user1.f = 0.0f;
    CreateCollision(task, &shape, 1, kObjectKind);
    // scale.x and scale.y are the far and near marks of the patrol, as distances from home. The
    // minimum matters because the inward legs end when the distance falls below a mark, which
    // could not happen with a mark of 0.
    w->scale.x = std::fmax(w->scale.x, kPatrolLeast);
    w->scale.y = std::fmax(w->scale.y, kPatrolLeast);
    w->userByte = static_cast<uint8_t>(Side(w));
    TaskWord* h = task->work4->words;
    // Home is the placed position, recorded before the clamp below; it should lie on the strip
    // inside the margin so that the walk home can reach it.
    h[kHomeX].f = w->position.x;
    h[kHomeY].f = w->position.y;
    h[kHomeZ].f = w->position.z;
    task->work4->words[kTargetYaw].i = w->angle.y;
    // Kept apart from the target yaw, which the second robot flips during its patrol; recovery
    // restores the facing from this copy.
    w->value = static_cast<uint32_t>(w->angle.y & 0xFFFF); // the starting yaw
    w->subMode = kPatrolOut;                               // the first leg or step of either robot
    w->angle.x = w->angle.z = 0;
    ClampToFloorStrip(&w->position, w->userByte, kRobotMargin);
    w->mode = kRobotPatrol;
}

// The shared recovery of both robots (modes 2 to 5); the tilted tumble divides by `shift`.
void RobotRecover(Task* task, int32_t shift, int32_t turnBack) {
    TaskWork* w = task->work;
    const VECTOR home = Home(task);
    // Recovery runs in one direction: tilted, righting, walking home, turning back, then patrol. A
    // new tilt at any point sends the robot back to tilted through RobotFrameEnd.
    switch (w->mode) {
    case kRobotTilted:
        w->position.x += GravityVector.x;
        w->position.z += GravityVector.z;
        // The shift is 3 for the first robot and 0 for the second, so a gravity angle of 0x400
        // turns the first by 0x80 a frame and the second by the full 0x400.
        w->angle.x = static_cast<int16_t>((w->angle.x - (GravityAngleX >> shift)) & 0xFFFF);
        w->angle.z = static_cast<int16_t>((w->angle.z - (GravityAngleZ >> shift)) & 0xFFFF);
        if (!IsGravityTilted()) w->mode = kRobotRighting;
        break;
    case kRobotRighting: {
        w->angle.x = ToZero(w->angle.x, kRightTurn);
        w->angle.z = ToZero(w->angle.z, kRightTurn);
        // Uprighting and turning run side by side, and the mode waits for whichever takes longer.
        // The heading must be finished here because the walk home does not steer.
        const int32_t left = TurnTowardHome(w, home);
        if (left == 0 && w->angle.x == 0 && w->angle.z == 0) w->mode = kRobotWalkingHome;
        break;
    }
    case kRobotWalkingHome:
        // From 3.4 away the steps leave 2.4, 1.4 and 0.4; the next frame then snaps to the exact
        // home, which removes the rounding of the heading and stops drift from building up over
        // repeated tilts.
        if (HomeDistance(w, home) > kHomeNear) {
            Walk(w, w->angle.y, kHomeStep);
        } else {
            w->position.x = home.x;
            w->position.z = home.z;
            w->mode = kRobotTurningBack;
        }
        break;
    case kRobotTurningBack: {
        const int32_t start = static_cast<int32_t>(w->value);
        w->angle.y = AdjustAngle(w->angle.y, start, turnBack) & 0xFFFF;
        if (DiffAngleAbs(w->angle.y, start) == 0) {
            // The tilt may have struck in the middle of a leg or turn, so leg, target yaw and
            // facing are put back together; the second robot's turn test relies on their agreeing.
            w->subMode = kPatrolOut;
            task->work4->words[kTargetYaw].i = start;
            w->mode = kRobotPatrol;
        }
        break;
    }
    default:
        break;
    }
}

void RobotFrameEnd(Task* task, TaskFunc display) {
    TaskWork* w = task->work;
    // The tilt is checked after the mode's own step, so the drift begins on the next frame, and it
    // overrides patrol and recovery alike.
    if (w->mode != kRobotTilted && IsGravityTilted()) w->mode = kRobotTilted;
    display(task);
    if (w->collision != nullptr) RegisterCollision(w);
    // Clamping each frame keeps a drifting robot on its strip, and the height is put back to the
    // home's because gravity is applied to x and z alone.
    ClampToFloorStrip(&w->position, w->userByte, kRobotMargin);
    w->position.y = Home(task).y;
}

// Shared by the bucket, box and plant, which differ only in their LooseKind and model. Set-up
// falls through into the mode switch, so an object also runs, draws and registers on its first
// frame.
void LooseExec(Task* task, const LooseKind& k, OBJECT* model) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kInteriorRangeSq) != 0) return;
    if (w->mode == kLooseSetUp) {
        const CollisionShape sphere{0,        ShapeSphere, 0x97, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                    k.radius, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
        CreateCollision(task, &sphere, 1, kObjectKind);
        task->display = DrawHeldObjectClip;
        w->user0.p = model;
        w->userByte = static_cast<uint8_t>(Side(w));
        // This overwrites the y parameter; the end of the function puts the object back at this
        // height every frame.
        w->scale.y = w->position.y; // the start height
        w->mode = kLooseResting;
    }
    switch (w->mode) {
    case kLooseSliding:
        w->position.x += GravityVector.x;
        w->position.z += GravityVector.z;
        if (k.tumbles) {
            w->angle.x = static_cast<int16_t>((w->angle.x - GravityAngleX) & 0xFFFF);
            w->angle.z = static_cast<int16_t>((w->angle.z - GravityAngleZ) & 0xFFFF);
        }
        if (k.puffs) CreatePuff(&w->position, &GravityVector, kPuffScale);
        // An object whose angles are already 0 passes through settling in a single frame.
        if (!IsGravityTilted()) w->mode = k.settles ? kLooseSettling : kLooseResting;
        break;
    case kLooseSettling:
        w->angle.x = ToZero(w->angle.x, kSettleTurn);
        w->angle.z = ToZero(w->angle.z, kSettleTurn);
        if (w->angle.x == 0 && w->angle.z == 0) w->mode = kLooseResting;
        break;
    default:
        break;
    }
    // Sliding starts from rest alone, so a tilt that returns during settling is taken up once the
    // object is upright.
    if (w->mode == kLooseResting && IsGravityTilted()) w->mode = kLooseSliding;
    DrawHeldObjectClip(task);
    if (w->collision != nullptr) RegisterCollision(w);
    ClampToFloorStrip(&w->position, w->userByte, k.margin);
    w->position.y = w->scale.y;
}

void SetUpMachine(Task* task, ACTION* action, float frame) {
    TaskWork* w = task->work;
    w->user0.p = action;
    w->user1.f = frame;
    task->display = DrawLoopingAction;
    // Replacing exec makes the load routine a one-time step; until the machine comes into range
    // the load routine stays in place and tries again.
    task->exec = MachineExec;
    w->mode = kMachineRunning;
}

// The partner player of a hit this frame (its number), or -1.
int32_t HitPlayer(const TaskWork* w) {
    if (w->collision == nullptr || (w->collision->flags & CollisionHitNow) == 0) return -1;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = w->collision->hits[i];
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        // Kind 0 marks a player's collision here, and the low byte of its work value is the player
        // number. The first such hit in slot order wins.
        if (h.partner->collision->kind == 0) return static_cast<int32_t>(h.partner->value & 0xFF);
    }
    return -1;
}

} // namespace

// With a margin of 10, x is held to 10..590 and z to 380..430 on side 1 or -430..-380 on side 0.
// The strips are 70 wide, so the margin must stay below 35 for the bounds to keep their order.
void ClampToFloorStrip(VECTOR* position, int32_t side, float margin) {
    position->x = std::fmin(std::fmax(position->x, margin), kStripX - margin);
    const float lo = side != 0 ? kStripNear + margin : margin - kStripFar;
    const float hi = side != 0 ? kStripFar - margin : -kStripNear - margin;
    position->z = std::fmin(std::fmax(position->z, lo), hi);
}

// A home 10 away along +x gives the goal 0x4000. The caller repeats the call each frame until the
// result is 0; an about-turn takes 64 frames.
int32_t TurnTowardHome(TaskWork* work, const VECTOR& home) {
    const int32_t goal =
        hxRadiansToAngle(std::atan2(home.x - work->position.x, home.z - work->position.z)) & 0xFFFF;
    work->angle.y = AdjustAngle(work->angle.y, goal, kRightTurn) & 0xFFFF;
    return DiffAngleAbs(work->angle.y, goal);
}

bool IsGravityTilted() {
    return GravityAngleX != 0 || GravityAngleZ != 0;
}

void RobotAExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kInteriorRangeSq) != 0 || task->work4 == nullptr) return;
    if (w->mode == kRobotSetUp) {
        SetUpRobot(task, GetVorraspFittingsArt().robotA, kRobotShape);
        task->display = DrawRobot;
    }
    const VECTOR home = Home(task);
    if (w->mode == kRobotPatrol) {
        // On patrol the robot moves a quarter turn off its yaw and does not turn round: the inward
        // legs use a negative step. With marks 40 and 20 it ranges from 40 on one side of home to
        // 20 on the other, and the last leg ends at once because 20 is already below 40.
        const int32_t a = w->angle.y - kQuarter;
        const float d = HomeDistance(w, home);
        switch (w->subMode) {
        case kPatrolOut:
            Walk(w, a, kPatrolStepA);
            if (d > w->scale.x) w->subMode = kPatrolBack;
            break;
        case kPatrolBack:
            Walk(w, a, -kPatrolStepA);
            if (d < w->scale.y) w->subMode = kPatrolPast;
            break;
        case kPatrolPast:
            Walk(w, a, -kPatrolStepA);
            if (d > w->scale.y) w->subMode = kPatrolReturn;
            break;
        default:
            Walk(w, a, kPatrolStepA);
            if (d < w->scale.x) w->subMode = kPatrolOut;
            break;
        }
    } else {
        RobotRecover(task, 3, kTurnBackA);
    }
    RobotFrameEnd(task, DrawRobot);
}

void RobotBExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kInteriorRangeSq) != 0 || task->work4 == nullptr) return;
    if (w->mode == kRobotSetUp) {
        SetUpRobot(task, GetVorraspFittingsArt().robotB, kRobotBShape);
        task->display = DrawRobotB;
    }
    const VECTOR home = Home(task);
    int32_t& target = task->work4->words[kTargetYaw].i;
    if (w->mode == kRobotPatrol) {
        const float d = HomeDistance(w, home);
        const bool turning = w->subMode == kRobotBTurnAtFar || w->subMode == kRobotBTurnAtNear;
        if (turning) {
            // The equality test works because the target is exactly a half turn from the old yaw,
            // and 0x8000 is 64 steps of 0x200. A turn step that does not divide 0x8000 would miss
            // the target and spin on.
            w->angle.y = (w->angle.y + kRobotBTurn) & 0xFFFF;
            if (DiffAngleAbs(w->angle.y, target) == 0) ++w->subMode;
        } else {
            Walk(w, w->angle.y - kQuarter, kPatrolStepB);
            const bool outward = w->subMode == kRobotBOut || w->subMode == kRobotBPast;
            // Outward steps end beyond a mark and inward ones below it: out and return use the far
            // mark, back and past the near one.
            const bool next = outward ? d > (w->subMode == kRobotBOut ? w->scale.x : w->scale.y)
                                      : d < (w->subMode == kRobotBBack ? w->scale.y : w->scale.x);
            if (next) {
                // Only outward steps end in a turn, so the target flips there; from back to past
                // the robot walks straight on through home.
                if (outward) target = (target + kHalfTurn) & 0xFFFF;
                w->subMode = static_cast<uint8_t>(w->subMode == kRobotBReturn ? kRobotBOut : w->subMode + 1);
            }
        }
    } else {
        RobotRecover(task, 0, kTurnBackB);
    }
    RobotFrameEnd(task, DrawRobotB);
}

void VorraspBucketExec(Task* task) {
    LooseExec(task, kBucket, GetVorraspFittingsArt().bucket);
}
void BoxExec(Task* task) {
    LooseExec(task, kBox, GetVorraspFittingsArt().box);
}
void PlantExec(Task* task) {
    LooseExec(task, kPlant, GetVorraspFittingsArt().plant);
}

void LoadMeka(Task* task) {
    if (CheckRangeOutDist(task, kMachineRangeSq) != 0) return;
    // A negative first parameter starts the motion at frame 15, so two machines sharing the action
    // can run out of step.
    SetUpMachine(task, GetVorraspFittingsArt().meka,
                 task->work->scale.x < 0.0f ? float(kMekaStartFrame) : 0.0f);
}

void LoadTutu(Task* task) {
    if (CheckRangeOutDist(task, kMachineRangeSq) != 0) return;
    SetUpMachine(task, GetVorraspFittingsArt().tutu, 0.0f);
}

void MachineExec(Task* task) {
    if (CheckRangeOutDist(task, kMachineRangeSq) != 0) return;
    DrawLoopingAction(task);
}

void LoadEscalator(Task* task) {
    if (CheckRangeOutDist(task, kInteriorRangeSq) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, &kEscalatorShape, 1, kObjectKind);
    // The sign of the first parameter picks the direction, 0 counting as up; the exec reads it
    // back from userByte.
    const bool up = w->scale.x >= 0.0f;
    w->userByte = up ? 1 : 0;
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    for (int32_t i = 0; i < kSteps; ++i) {
        Task* step = CreateChildTask(kTaskFlagTaskWork, EscalatorStepExec, task);
        if (step == nullptr) break;
        // Step 8, the last, lies at (80, 44.4), which puts the middle of the row close to the
        // slope shape's centre at (40, 22.5).
        const VECTOR local{kStepX * float(i), kStepY * float(i), 0.0f};
        VECTOR o{};
        hxTransformVector(&m, &local, &o);
        TaskWork* s = step->work;
        s->position = {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
        s->angle = {0, (w->angle.y + (up ? 0 : kHalfTurn)) & 0xFFFF, 0};
        s->user0.p = GetVorraspFittingsArt().escalatorStep;
        // Each step starts one frame further into the shared motion than the one below it.
        s->user1.f = float(i);
        step->display = DrawEscalatorStep;
    }
    task->exec = VorraspEscalatorExec;
    // The children go with the escalator (FreeTask frees them).
    w->mode = kMachineRunning;
}

void VorraspEscalatorExec(Task* task) {
    if (CheckRangeOutDist(task, kInteriorRangeSq) != 0) return;
    TaskWork* w = task->work;
    const int32_t n = HitPlayer(w);
    // The number comes from a byte, so it is bounded to the two players before it indexes the
    // tables.
    if (n >= 0 && n < 2 && PlayerTaskWorks[n] != nullptr) {
        // Stopping the action and clearing push, drive and speed come first, so the player's own
        // motion does not add to the ride; the release action follows once the position is set.
        ForcePlayerAction(n, kActionStop);
        if (MotionWork* m = PlayerMotionWorks[n]) {
            m->push = {0.0f, 0.0f, 0.0f};
            m->words[kMotionWordDrive].f = 0.0f;
        }
        if (PlayerWork* pw = GetPlayerWork(n)) pw->localSpeed = {0.0f, 0.0f, 0.0f};
        const float s = w->userByte != 0 ? 1.0f : -1.0f;
        const VECTOR& p = PlayerTaskWorks[n]->position;
        SetPlayerPosition(n, p.x + s * kRideX, p.y + s * kRideY, p.z);
        ForcePlayerAction(n, kActionRelease);
    }
    RunChildTasks(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void EscalatorStepExec(Task* task) {
    DrawEscalatorStep(task);
}

void DrawLoopingAction(Task* task) {
    DrawActionAt(task, false, true);
    // Advancing after the draw lets the starting frame be seen.
    if (IsGamePaused() == 0) AdvanceFrame(task->work);
}

void DrawRobot(Task* task) {
    DrawActionAt(task, true, true);
    AdvanceFrame(task->work);
}

void DrawRobotB(Task* task) {
    TaskWork* w = task->work;
    MATERIAL* lamp = GetVorraspFittingsArt().robotBLamp;
    const bool moving =
        w->mode == kRobotPatrol && w->subMode != kRobotBTurnAtFar && w->subMode != kRobotBTurnAtNear;
    // The lamp material belongs to the shared art, so the bit is set for this draw alone and
    // cleared again below; otherwise another robot of this kind would inherit it while turning.
    if (lamp != nullptr && moving) lamp->attrFlags |= kLampBit;
    SetMaterialARGB(-1.0f, 0.0f, 0.0f, 0.0f);
    DrawRobot(task);
    ResetMaterialColor();
    if (lamp != nullptr) lamp->attrFlags &= ~kLampBit;
}

void DrawEscalatorStep(Task* task) {
    DrawActionAt(task, false, false);
    AdvanceFrame(task->work);
}

int32_t GetRobotHome(const Task* task, VECTOR* home) {
    if (task == nullptr || task->work4 == nullptr) return 0;
    // The exec routine identifies a robot. Its home is filled in on its first frame in range, so
    // the result means something only after that.
    if (task->exec != RobotAExec && task->exec != RobotBExec) return 0;
    *home = Home(task);
    return 1;
}
