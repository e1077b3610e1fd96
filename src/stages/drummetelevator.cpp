/*
 * Drives a lift through a chain of modes that is chosen by the act at set-up. The frame step
 * changes mode, position and door fraction, then moves the floor's land node, registers the door
 * box if it should block, and draws. Travel steps write the same height change into the position
 * and into the carry record, and arrival clears the record. subMode holds the mode that follows
 * the next door cycle or trip, so one set of door routines serves the different routes. Player
 * control and the free camera are cut for a ride and given back on arrival.
 */
#include "stages/drummetelevator.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/drummet.h"
#include "enemies/stagehelpers.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr uint32_t kLiftLandFlags = 0x8000000u;
// Squared distance: 500 * 500.
constexpr float kRangeSq = 250000.0f;
constexpr float kLandNear = 60.0f, kPlayerNear = 80.0f;
// The doors open twice as fast as they close: from 1 to 0.06 takes about 47 frames, the way back
// about 94.
constexpr float kOpenStep = 0.02f, kCloseStep = 0.01f, kDoorSolid = 0.2f;
constexpr int32_t kDoorSound = 291, kRunSound = 300;
constexpr float kFrameMid = 30.0f, kFrameEnd = 60.0f, kFrameLast = 59.0f;
constexpr int32_t kLiftAngle = 0x8000;
constexpr VECTOR kLeafAt[2] = {{10.0f, 20.0f, 16.0f}, {10.0f, 20.0f, 13.0f}};
// The carry record's word of the y displacement.
constexpr int32_t kCarryY = 5;

const CollisionShape kDoorBox{0,     ShapeBox, 0x77, 0,    0,        {0.0f, 20.0f, 16.0f},
                              15.0f, 17.5f,    2.5f, 0.0f, {0, 0, 0}};

struct ActStart {
    VECTOR at;
    uint8_t mode, next;
};
// Act 0 goes from the switch down, opens, waits for a rider, closes and continues with the stored
// rising mode. Act 1 opens for a near player and continues with descending after the doors close.
// Act 2 starts already moving, and its stored resting mode makes the doors stay open on arrival.
constexpr ActStart kStarts[3] = {
    {kDrummetLiftAct0, kActElevatorWaitSwitch, kActElevatorRising},
    {kDrummetLiftAct1, kActElevatorWaitPlayer, kActElevatorDescending},
    {kDrummetLiftAct2, kActElevatorDescending, kActElevatorResting},
};

// Door fraction in scale x, frame counter in scale y; the land node in user0.
float& Door(TaskWork* w) {
    return w->scale.x;
}
float& Frame(TaskWork* w) {
    return w->scale.y;
}

// Writes the frame's height change into each block of work3 and clears the other words it touches.
// It must match the step added to the position, and go back to 0 at a stop, or the record would
// still report movement.
void SetCarry(Task* task, float dy) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[2].i = b.words[3].i = 0;
        b.words[4].f = 0.0f;
        b.words[kCarryY].f = dy;
        b.words[6].f = 0.0f;
    }
}

void Setup(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kDoorBox, 1, kBoxKind);
    Door(w) = kActElevatorDoorClosed;
    Frame(w) = 0.0f;
    const int32_t act = GetGameState().act;
    // Outside acts 0 to 2 the lift keeps the position and angle it was placed with and rests.
    if (act >= 0 && act < 3) {
        w->position = kStarts[act].at;
        w->angle = {0, kLiftAngle, 0};
        w->mode = kStarts[act].mode;
        w->subMode = kStarts[act].next;
        // In act 2 the ride is already under way at set-up, so control is cut here. The other acts
        // lose it when their ride begins.
        if (w->mode == kActElevatorDescending) DisableControl();
    } else {
        w->mode = kActElevatorResting;
    }
    if (OBJECT* node = AllocDynamicLand()) {
        const OBJECT* floor = GetDrummetArt().liftFloor;
        // The flags that suppress translation and rotation are removed, because the node is placed
        // through its own pos and ang, which Land rewrites each frame.
        node->flags = floor->flags & ~(kObjNoTranslate | kObjNoRotate);
        node->model = floor->model;
        node->scl = {1.0f, 1.0f, 1.0f};
        node->ang = {0, w->angle.y, 0};
        node->pos = w->position;
        // Kept in user0 so that Land can find the node again and move it with the lift.
        w->user0.p = node;
        AddDynamicLand(kLiftLandFlags, task, node);
    }
    SetCarry(task, 0.0f);
    task->display = ActElevatorDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

// Runs after the mode step, so the floor takes this frame's height and not the last one's. The
// land counts as active only while a player is within 60 of the lift.
void Land(Task* task) {
    TaskWork* w = task->work;
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->pos = w->position;
        node->ang = {0, w->angle.y, 0};
    }
    if (IsPlayerInSphere(&w->position, kLandNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

bool Player1On(const Task* task) {
    return IsPlayerStandingOn(0, task) != 0;
}

// Ends a descent: movement stops, the doors start to open, and control and the free camera come
// back. The next mode is passed in because it decides what DoorOpen does when the doors are fully
// open.
void Arrive(Task* task, uint8_t next) {
    TaskWork* w = task->work;
    SetCarry(task, 0.0f);
    w->mode = kActElevatorOpening;
    w->subMode = next;
    PlaySE(kDoorSound, nullptr, 0, 0);
    EndPlayerAutoControl(0);
    EnableControl();
    CameraAllowFree(1);
}

void DoorOpen(TaskWork* w) {
    Door(w) -= kOpenStep;
    if (Door(w) < kActElevatorDoorOpen) {
        Door(w) = kActElevatorDoorOpen;
        // With resting stored the lift is finished. Any other stored mode means a trip is still to
        // come, so it waits for a rider.
        w->mode = w->subMode == kActElevatorResting ? kActElevatorResting : kActElevatorWaitRider;
    }
}

void DoorClose(Task* task) {
    TaskWork* w = task->work;
    Door(w) = std::min(Door(w) + kCloseStep, kActElevatorDoorClosed);
    // The rider is checked before the doors' end position, so the lift does not set off empty even
    // if the player steps off on the last closing frame. subMode is left alone, so the reopened
    // doors lead back to waiting for a rider.
    if (!Player1On(task)) {
        w->mode = kActElevatorOpening;
        PlaySE(kDoorSound, nullptr, 0, 0);
    } else if (Door(w) >= kActElevatorDoorClosed) {
        DisableControl();
        w->mode = w->subMode;
        PlaySE(kRunSound, nullptr, 0, 0);
        CameraAllowFree(0);
    }
}

void Rise(Task* task) {
    TaskWork* w = task->work;
    w->position.y += kActElevatorStep;
    SetCarry(task, kActElevatorStep);
    Frame(w) += 1.0f;
    // The counter only ever holds small whole numbers, which a float stores exactly, so the
    // equality test is reliable. The sound plays at 30 and again at the wrap, once every 30
    // frames.
    if (Frame(w) == kFrameMid) PlaySE(kRunSound, nullptr, 0, 0);
    if (Frame(w) >= kFrameEnd) {
        PlaySE(kRunSound, nullptr, 0, 0);
        Frame(w) = 0.0f;
    }
    // From -239 up to 154 is 393 units, about 655 frames at 0.6.
    if (w->position.y >= kActElevatorTopAct0) {
        SetCarry(task, 0.0f);
        w->mode = kActElevatorOpening;
        w->subMode = kActElevatorResting;
        PlaySE(kDoorSound, nullptr, 0, 0);
        EnableControl();
        CameraAllowFree(1);
    }
}

void Descend(Task* task) {
    TaskWork* w = task->work;
    // Act 2 arrives with the player on board: the cut holds through the stage start's hand-over.
    if (IsControlEnabled() != 0) DisableControl();
    w->position.y -= kActElevatorStep;
    SetCarry(task, -kActElevatorStep);
    Frame(w) -= 1.0f;
    if (Frame(w) == kFrameMid) PlaySE(kRunSound, nullptr, 0, 0);
    // Counting down runs the lift's animation backwards. The first step from 0 gives -1, which
    // wraps to 59, and the next sound follows 29 frames later at 30.
    if (Frame(w) < 0.0f) {
        PlaySE(kRunSound, nullptr, 0, 0);
        Frame(w) = kFrameLast;
    }
    // The bottom depends on the act. Act 1 has no stop: the lift keeps sinking until the scene
    // change takes over.
    switch (GetGameState().act) {
    case 0:
        if (w->position.y <= kActElevatorBottomAct0) Arrive(task, w->subMode);
        break;
    case 1:
        if (w->position.y <= kActElevatorSceneChangeY) ChangeScene(kActElevatorSceneCode);
        break;
    case 2:
        if (w->position.y <= kActElevatorBottomAct2) Arrive(task, w->subMode);
        break;
    default:
        break;
    }
}

} // namespace

// Replaces the task's exec and runs the first step at once, so set-up happens in this same call.
void ActElevatorInit(Task* task) {
    task->exec = ActElevatorExec;
    ActElevatorExec(task);
}

void ActElevatorExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    bool solid = false;
    switch (w->mode) {
    case kActElevatorSetUp:
        Setup(task);
        // Set-up uses up the whole frame: the first movement, registration and draw from this
        // routine come on the next one.
        return;
    case kActElevatorWaitPlayer:
        if (IsPlayerInSphere(&w->position, kPlayerNear) != 0) w->mode = kActElevatorOpening;
        solid = true;
        break;
    case kActElevatorOpening:
        DoorOpen(w);
        break;
    case kActElevatorWaitRider:
        if (Player1On(task)) {
            w->mode = kActElevatorClosing;
            PlaySE(kDoorSound, nullptr, 0, 0);
        }
        break;
    case kActElevatorClosing:
        DoorClose(task);
        // Tested after the door has moved. The box blocks only above 0.2, so for about the first
        // 14 closing frames the player can still walk through the gap.
        solid = Door(w) > kDoorSolid;
        break;
    case kActElevatorRising:
        Rise(task);
        solid = true;
        break;
    case kActElevatorDescending:
        Descend(task);
        solid = true;
        break;
    case kActElevatorWaitSwitch:
        if (GetSwitchState(kActElevatorSwitch) != 0) w->mode = kActElevatorDescending;
        break;
    default:
        break;
    }
    Land(task);
    // The box blocks only on frames where it is registered, so leaving it out is what opens the
    // doorway.
    if (solid) RegisterCollision(w);
    ActElevatorDisplay(task);
}

void ActElevatorDisplay(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    if (art.lift != nullptr) DrawActionEx(art.lift, Frame(w), 1);
    // The leaves differ only in depth. Each is squeezed along x by the door fraction, so an open
    // leaf is a strip 0.06 of its width.
    for (const VECTOR& at : kLeafAt) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &at);
        hxScale(nullptr, Door(w), 1.0f, 1.0f);
        // The last argument is held at 1 or more, so the squeeze in x does not reduce it.
        LateDrawObjectClip(art.liftLeaf, 1, std::max(1.0f, Door(w)));
        hxPopMatrix1();
    }
    hxPopMatrix1();
}
