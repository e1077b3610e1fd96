/*
 * Moves the garden camera as a task of its own and hands the result to the camera system.
 * TargetExec follows player 1 each run: it works out a goal for the eye, pulls the eye towards it
 * with a spring, lets the object physics push it off walls, and stores eye, look-at point and
 * angles in a GardenCameraWork record. al_gardencamera, installed by al_initgardencamera, merely
 * copies that record into CamWork. The task is found through the shared place state, whose notice
 * board and machine fields also change where the camera looks and stands.
 */
#include "garden/gardencamera.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/placestate.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

// Of 65536 units to a turn, so 2.8 degrees a run and 128 runs for a full circle.
constexpr int32_t kTurnStep = 512;
constexpr uint32_t kTurnLeft = 0x20000;
constexpr uint32_t kTurnRight = 0x10000;
constexpr float kCarriedLean = 0.04f;
constexpr VECTOR kBoardLook = {70.0f, 95.0f, -150.0f};
constexpr float kLookXZ = 0.4f;
constexpr float kLookY = 0.2f;
constexpr float kMachineReach = 37.0f;
constexpr float kMachineLift = 12.0f;
constexpr int32_t kMachineTurn = 0x5800;
constexpr float kWaterClearance = 2.5f;
constexpr float kSpringWall = 0.02f;
constexpr float kSpringMachine = 0.05f;
constexpr float kSpringGrowth = 0.01f;
constexpr float kHeightFactor = 0.1f;
constexpr float kGroundHeightFactor = 0.01f;
constexpr float kGroundHeightLimit = 30.0f;
constexpr float kSettleStep = 0.005f;
constexpr float kWakeStep = 0.01f;
constexpr float kStartBack = 10.0f;
constexpr int32_t kCameraKind = 5;

constexpr ANGLE3 kNoTurn = {0, 0, 0};
const CollisionShape kShapes[2] = {
    {0, ShapeSphere, 0x0E, 0, 0, {0.0f, 0.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeSphere, 0, 0, 0x6C0000, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, kNoTurn},
};

// Null for a missing task, a task without work4 or one whose record has been freed, so callers
// need only this one test.
GardenCameraWork* Record(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<GardenCameraWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

// The carrying mode of a character, -1 for none.
int32_t CarryMode(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
    case kCharacterKipo:
        return 34;
    case kCharacterBrudo:
        return 40;
    case kCharacterLirra:
        return 36;
    case kCharacterQ408:
    case kCharacterDunmo:
        return 28;
    default:
        return -1;
    }
}

float WaterLevel() {
    switch (al_getstage()) {
    case kGardenStageQM:
        return -0.6f;
    case kGardenStageFK:
    case kGardenStageJD:
        return 0.0f;
    default:
        // Far below the ground, so the water clamp on the eye has no effect in the other stages.
        return -10000.0f;
    }
}

// Covers a fixed share of the remaining distance per call: from 0 towards 10 with 0.4 it reaches
// 4, then 6.4.
void Ease(float& v, float to, float f) {
    v += (to - v) * f;
}

// Called once when the target is created, so the heights belong to the character current at that
// moment.
void SetHeights(GardenCameraWork* c) {
    const int32_t ch = GetCurrentCharacter();
    const bool tall = ch == kCharacterQ408 || ch == kCharacterDunmo;
    c->lookHeight = tall ? 10.0f : 4.5f;
    c->carriedLookHeight = tall ? 84.0f : 82.0f;
    c->eyeHeight = tall ? 11.5f : 5.0f;
}

void TargetExec(Task* task) {
    GardenCameraWork* c = Record(task);
    const TaskWork* p = PlayerTaskWorks[0];
    if (c == nullptr || p == nullptr) return;
    TaskWork* w = task->work;
    const VECTOR pp = p->position;
    // The first run puts the eye 10 behind the player. The goal is set to the same point because
    // the direction below is taken from it.
    if (c->mode == 0) {
        const int32_t a = 0x4000 - p->angle.y;
        c->eye = VECTOR{pp.x - kStartBack * hxSin(a), pp.y + c->eyeHeight, pp.z - kStartBack * hxCos(a)};
        c->goal = c->eye;
        w->position = c->eye;
        c->mode = 1;
    }
    // The work's position is the master copy between runs, so whatever moved it since the last run
    // is taken up here.
    c->eye = w->position;
    // The direction from the player to the goal, 25 long, turned by the two buttons.
    float ux = c->goal.x - pp.x, uz = c->goal.z - pp.z;
    // The direction comes from the last goal and not from the eye, so a wall that pushes the eye
    // aside does not swing the camera round. With the goal right above the player there is no
    // direction, and -z is used.
    const float len = std::sqrt(ux * ux + uz * uz);
    if (len > 0.0f) {
        ux = ux / len * kGardenCameraDistance;
        uz = uz / len * kGardenCameraDistance;
    } else {
        ux = 0.0f;
        uz = -kGardenCameraDistance;
    }
    const uint32_t held = PlayerPads[0].held;
    // Turns the offset about the vertical axis by adding to its heading. Holding both buttons
    // turns it back and forth by the same amount, so they cancel out.
    const auto turn = [&](int32_t by) {
        const float s = hxSin(by), co = hxCos(by);
        const float x = ux * co + uz * s, z = -ux * s + uz * co;
        ux = x;
        uz = z;
    };
    if ((held & kTurnLeft) != 0) turn(-kTurnStep);
    if ((held & kTurnRight) != 0) turn(kTurnStep);
    // Look-at.
    const PomiPlaceState& s = GetPomiPlaceState();
    // Holding something comes before the notice board. The held object's position is used when it
    // has one, else the player's.
    if (al_isplayerholding() != 0) {
        const PlayerWork* pw = PlayerWorks[0];
        const Task* held_ = pw != nullptr ? pw->heldObject : nullptr;
        const VECTOR at = held_ != nullptr && held_->work != nullptr ? held_->work->position : pp;
        Ease(c->lookAt.x, at.x, kCarriedLean);
        Ease(c->lookAt.y, at.y + c->carriedLookHeight, kCarriedLean);
        Ease(c->lookAt.z, at.z, kCarriedLean);
    } else if (s.nearNoticeBoard != 0) {
        Ease(c->lookAt.x, kBoardLook.x, kCarriedLean);
        Ease(c->lookAt.y, kBoardLook.y, kCarriedLean);
        Ease(c->lookAt.z, kBoardLook.z, kCarriedLean);
    }
    // This stronger pull to the player follows the weak one above, so the two settle at a mix.
    // With an object held at the player's height and heights of 82 and 4.5, the look-at point
    // comes to rest about 15.2 above the player.
    Ease(c->lookAt.x, pp.x, kLookXZ);
    Ease(c->lookAt.y, pp.y + c->lookHeight, kLookY);
    Ease(c->lookAt.z, pp.z, kLookXZ);
    // Eye goal.
    const Task* machine = s.machineTask;
    // While the machine is busy the goal stands 37 from it and 12 above, at an angle fixed to the
    // machine, and the player's offset is not used.
    if (s.machineBusy != 0 && machine != nullptr && machine->work != nullptr) {
        const int32_t g = machine->work->angle.y + kMachineTurn;
        const VECTOR& m = machine->work->position;
        c->goal = VECTOR{m.x + kMachineReach * hxSin(g), m.y + kMachineLift, m.z + kMachineReach * hxCos(g)};
    } else {
        c->goal = VECTOR{pp.x + ux, pp.y + c->eyeHeight, pp.z + uz};
    }
    const float water = WaterLevel();
    // Keeps the goal 2.5 above the water: at a level of -0.6 it goes no lower than 1.9.
    if (c->goal.y < water + kWaterClearance) c->goal.y = water + kWaterClearance;
    // Spring.
    GardenMoveWork* m = al_getmovework(task);
    // These flags date from the last physics step, since this run's step comes further down.
    const bool atWall = m != nullptr && (m->flags & kMoveAtWall) != 0;
    const bool onGround = m != nullptr && (m->flags & kMoveOnGround) != 0;
    // A wall makes the spring weak at once so that the eye does not press against it; afterwards
    // it regains strength by 0.01 a run up to its maximum.
    if (atWall)
        c->spring = kSpringWall;
    else if (s.machineBusy != 0)
        c->spring = kSpringMachine;
    else
        c->spring = std::fmin(c->spring + kSpringGrowth, kGardenCameraSpringMax);
    const float dyGoal = c->goal.y - c->eye.y;
    // An eye resting on the ground within 30 of the goal height closes only a hundredth of the gap
    // a run, instead of a tenth.
    const float hf = onGround && std::fabs(dyGoal) < kGroundHeightLimit ? kGroundHeightFactor : kHeightFactor;
    VECTOR k{(c->goal.x - c->eye.x) * c->spring, dyGoal * hf, (c->goal.z - c->eye.z) * c->spring};
    float step = std::sqrt(k.x * k.x + k.y * k.y + k.z * k.z);
    // All three parts are scaled together, so a limited step keeps its direction. The limited
    // length is also what the settling test uses.
    if (step > kGardenCameraMaxStep) {
        const float f = kGardenCameraMaxStep / step;
        k = VECTOR{k.x * f, k.y * f, k.z * f};
        step = kGardenCameraMaxStep;
    }
    c->eye = VECTOR{c->eye.x + k.x, c->eye.y + k.y, c->eye.z + k.z};
    // At least 15 from the player across the ground.
    const float ex = c->eye.x - pp.x, ez = c->eye.z - pp.z;
    const float d = std::sqrt(ex * ex + ez * ez);
    // Comes after the step limit, so a player running into the camera can push it further than one
    // step allows. Directly above the player, the eye is put on the -z side.
    if (d < kGardenCameraMinDistance) {
        if (d > 0.0f) {
            c->eye.x = pp.x + ex / d * kGardenCameraMinDistance;
            c->eye.z = pp.z + ez / d * kGardenCameraMinDistance;
        } else {
            c->eye.z = pp.z - kGardenCameraMinDistance;
        }
    }
    // The physics works on the task's position, so the new eye goes there first and is read back
    // after the move.
    w->position = c->eye;
    // Settling.
    if (c->settled == 0) {
        al_moveobjectstep(task);
        c->eye = w->position;
        const bool wall = m != nullptr && (m->flags & kMoveAtWall) != 0;
        // Settling needs a step under 0.005 and waking one over 0.01; a step of 0.007 changes
        // neither state, which stops flicker. While settled, the physics step is left out.
        if (step < kSettleStep && !wall) c->settled = 1;
    } else if (step > kWakeStep || atWall) {
        c->settled = 0;
    }
    // The angles the camera record takes: the heading and pitch from the eye to the look-at point.
    const float lx = c->lookAt.x - c->eye.x, ly = c->lookAt.y - c->eye.y, lz = c->lookAt.z - c->eye.z;
    // The negated parts make heading 0 look along -z; the pitch is positive when the look-at point
    // is above the eye.
    c->angle.y = hxRadiansToAngle(std::atan2(-lx, -lz));
    c->angle.x = hxRadiansToAngle(std::atan2(ly, std::sqrt(lx * lx + lz * lz)));
    c->angle.z = 0;
    RegisterTaskCollision(task);
}

// The shared pointer is cleared only if it still names this task, and the record's own pointer
// after it is freed, so Record returns null from then on.
void TargetDestroy(Task* task) {
    PomiPlaceState& s = GetPomiPlaceState();
    if (s.cameraTargetTask == task) s.cameraTargetTask = nullptr;
    if (GardenCameraWork* c = Record(task)) GameFree(c);
    if (task->work4 != nullptr) task->work4->words[0].p = nullptr;
}

} // namespace

void al_initgardencamera() {
    CameraSetFuncLocked(al_gardencamera, 1, kCameraPoseLookAt);
    GetPomiPlaceState().nearNoticeBoard = 0;
}

// Keeps a single target: while one exists it is returned as it is. Null means that the task or its
// record could not be allocated.
Task* al_createcameratarget() {
    PomiPlaceState& s = GetPomiPlaceState();
    if (s.cameraTargetTask != nullptr) return s.cameraTargetTask;
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 2, TargetExec);
    if (t == nullptr) return nullptr;
    auto* c = static_cast<GardenCameraWork*>(GameCalloc(1, sizeof(GardenCameraWork)));
    if (c == nullptr) {
        FreeTask(t);
        return nullptr;
    }
    t->work4->words[0].p = c;
    c->spring = kGardenCameraSpringMax;
    SetHeights(c);
    t->destructor = TargetDestroy;
    // Without a move work the camera still follows, but has no wall or ground flags. Zero gravity
    // keeps the eye from sinking between runs.
    if (GardenMoveWork* m = al_allocmovework(t)) {
        m->size = 5.0f;
        m->probeHeight = 1.0f;
        m->bottomOffset = -3.0f;
        m->gravity = 0.0f;
    }
    CreateCollision(t, kShapes, 2, kCameraKind);
    s.cameraTargetTask = t;
    KeepTaskPointer(&s.cameraTargetTask);
    return t;
}

// Does no following of its own, so the view is the one left by the last TargetExec. Without a
// target the camera sits at the origin with zero angles.
void al_gardencamera(CameraParam*) {
    const GardenCameraWork* c = Record(GetPomiPlaceState().cameraTargetTask);
    if (c == nullptr) {
        CamWork.position = VECTOR{0.0f, 0.0f, 0.0f};
        CamWork.target = VECTOR{0.0f, 0.0f, 0.0f};
        CamWork.angle = ANGLE3{0, 0, 0};
        return;
    }
    CamWork.position = c->eye;
    CamWork.target = c->lookAt;
    CamWork.angle = c->angle;
}

int32_t al_isplayerholding() {
    const TaskWork* p = PlayerTaskWorks[0];
    const int32_t mode = CarryMode(GetCurrentCharacter());
    // The test for a negative mode keeps characters without a carrying mode from matching a player
    // mode of -1.
    return p != nullptr && mode >= 0 && p->mode == mode ? 1 : 0;
}

void al_moveobjectstep(Task* task) {
    // The level is refreshed before the physics runs, as it depends on the current stage.
    if (GardenMoveWork* m = al_getmovework(task)) m->waterLevel = WaterLevel();
    al_objectphysics(task);
}

GardenCameraWork* al_getcamerawork(const Task* task) {
    return Record(task);
}
