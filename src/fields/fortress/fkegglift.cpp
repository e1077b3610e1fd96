/*
 * Moves the egg lift and the deck gate, two mode machines that take orders through command bytes
 * in the event flags. The lift's height follows from a level between 0 and 0.99 plus a bob, and is
 * written into its land object, from which the display takes the position to draw. Waiting at the
 * top, the lift takes control from the players, walks the rider to its centre, rides down and
 * changes the level. The lift also writes the gate's byte, so the gate reacts to the lift without
 * either task knowing the other.
 */
#include "fields/fortress/fkegglift.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "event/event.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

// Sub-mode of the lift: 1 while a rider is walked to its centre.
enum RiderMode : uint8_t { kRiderFree = 0, kRiderWalkedIn = 1 };

constexpr int32_t kLiftModel = 19, kLiftLand = 20, kGateAction = 0;
constexpr uint32_t kLiftLandFlags = 0x48000001u;
constexpr uint32_t kLiftLandNodeFlags = 0x14;
constexpr uint16_t kRiderMustLeave = 0x400;
// At 0.01 a frame a full trip takes about 99 frames.
constexpr float kTop = 0.99f, kCollidesAbove = 0.98f, kLevelStep = 0.01f;
constexpr float kLowOffset = -40.0f, kHighOffset = 10.0f;
constexpr int32_t kBobStep = 1024;
constexpr float kAmplitudeStep = 0.05f;
constexpr float kLiftReach = 40.0f, kRiderRadius = 10.0f, kRiderHeight = 20.0f, kCentredSq = 10.0f;
constexpr uint8_t kStandingActions = 2;
constexpr int32_t kHallLevel = 32, kHallAct = 1, kHallEntrance = 8;
constexpr uint32_t kCollisionKind = 4;
constexpr float kGateOpen = 19.99f, kGateStep = 0.4f, kGateBlocks = 0.1f;

const CollisionShape kLiftShape =
    FieldShape(ShapeCylinder, {}, 20.0f, 10.0f, 0.0f, 0, 0, ShapeOffsetUnturned);
const CollisionShape kGateShape =
    FieldShape(ShapeCylinder, {0.0f, -20.0f, 0.0f}, 60.0f, 20.5f, 0.0f, 0, 0, 0x2000);

// Lift work: user0 the land object, user1 the level, work3 block 0 the movement of the frame, block 1
// word 0 the bob angle and word 1 the bob amplitude; subMode 1 while a rider is walked to the centre.
float& Level(TaskWork* w) {
    return w->user1.f;
}
int32_t& Bob(Task* t) {
    return t->work3->block[1].words[0].i;
}
float& Amplitude(Task* t) {
    return t->work3->block[1].words[1].f;
}
float& MovementY(Task* t) {
    return t->work3->block[0].words[1].f;
}

// Control is switched for both players together, although the lift carries only player index 0.
void BothPlayers(void (*control)(int32_t)) {
    control(0);
    control(1);
}

// Level 0 gives an offset of -40, 0.5 gives -15 and the top, 0.99, gives 9.5. The bob adds at most
// 1 either way, and 64 steps of 1024 make one full swing.
float HeightOf(Task* t) {
    TaskWork* w = t->work;
    const float blend = kLowOffset + (kHighOffset - kLowOffset) * Level(w);
    return hxSin(Bob(t)) * Amplitude(t) + w->position.y + blend;
}

// Records how far the land moved this frame. A command passes still, because it may jump the
// level: from bottom to top the difference would be 49.5 units, which must not be recorded as
// movement.
void PlaceLift(Task* t, bool still) {
    auto* land = static_cast<OBJECT*>(t->work->user0.p);
    const float y = HeightOf(t);
    MovementY(t) = still || land == nullptr ? 0.0f : y - land->pos.y;
    if (land != nullptr) land->pos.y = y;
}

// A command sets level and mode together, so it works from whatever state the lift is in. Commands
// 5 and 6 also demand that the rider step off first. An unknown value changes no state but is
// still cleared.
void ApplyLiftCommand(Task* t) {
    const int32_t command = FKGetFlagByte(kFKFlagLiftCommand);
    if (command == 0) return;
    TaskWork* w = t->work;
    switch (command) {
    case 1:
        Level(w) = kTop;
        w->mode = FKLiftHovering;
        break;
    case 2:
        Level(w) = 0.0f;
        w->mode = FKLiftResting;
        break;
    case 3:
        Level(w) = 0.0f;
        w->mode = FKLiftRising;
        break;
    case 4:
        Level(w) = kTop;
        w->mode = FKLiftSinking;
        break;
    case 5:
        Level(w) = kTop;
        w->flags |= kRiderMustLeave;
        w->mode = FKLiftWaiting;
        break;
    case 6:
        Level(w) = 0.0f;
        w->flags |= kRiderMustLeave;
        w->mode = FKLiftFetching;
        break;
    default:
        break;
    }
    PlaceLift(t, true);
    FKSetFlagByte(kFKFlagLiftCommand, 0);
}

// Mode 4: takes player 1 when it stands on the lift; true once it has been walked to the centre.
bool TakeRider(Task* t) {
    TaskWork* w = t->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const bool on = p != nullptr && IsPlayerStandingOn(0, t) != 0 &&
                    IsPlayerInCylinder(&w->position, kRiderRadius, kRiderHeight) != 0 &&
                    p->mode <= kStandingActions;
    if (!on && w->subMode == kRiderFree) {
        // Stepping off is what clears the must-leave flag. Without the flag a player who has just
        // been brought up, and still stands on the lift, would be taken straight down again.
        w->flags &= static_cast<uint16_t>(~kRiderMustLeave);
        if (EV_IsActive() == 0 && IsPlayerInSphere(&w->position, kLiftReach) != 0) {
            BothPlayers(EnablePlayerControl);
            EndPlayerAutoControl(0);
        }
        return false;
    }
    // Once the walk has begun, the standing test no longer matters: the auto move is renewed each
    // frame until the player is within a squared distance of 10, about 3.2 units, of the centre.
    if (w->subMode == kRiderFree) {
        if ((w->flags & kRiderMustLeave) != 0) return false;
        BothPlayers(DisablePlayerControl);
        HoldPlayer(0);
        w->subMode = kRiderWalkedIn;
    }
    SetPlayerAutoMove(0, w->position.x, w->position.z);
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    if (dx * dx + dz * dz > kCentredSq) return false;
    // Control is not given back here; it stays off until the ride down ends.
    w->subMode = kRiderFree;
    return true;
}

void LiftModeStep(Task* t) {
    TaskWork* w = t->work;
    switch (w->mode) {
    case FKLiftHovering:
        Bob(t) += kBobStep;
        break;
    case FKLiftSinking:
        Level(w) -= kLevelStep;
        if (Level(w) <= 0.0f) {
            Level(w) = 0.0f;
            w->mode = FKLiftResting;
        }
        break;
    case FKLiftRising:
        Level(w) += kLevelStep;
        if (Level(w) >= kTop) {
            Level(w) = kTop;
            w->mode = FKLiftHovering;
        }
        break;
    case FKLiftWaiting:
        Bob(t) += kBobStep;
        if (TakeRider(t)) w->mode = FKLiftRidingDown;
        break;
    case FKLiftFetching:
        // Fetching lasts a single frame: it orders the gate to open, takes control from the
        // players and hands over to the rise, which returns control at the top.
        FKSetFlagByte(kFKFlagGateCommand, 4);
        Bob(t) += kBobStep;
        w->mode = FKLiftBringingUp;
        BothPlayers(DisablePlayerControl);
        break;
    case FKLiftBringingUp:
        Level(w) += kLevelStep;
        if (Level(w) >= kTop) {
            w->flags |= kRiderMustLeave;
            Level(w) = kTop;
            w->mode = FKLiftWaiting;
            BothPlayers(EnablePlayerControl);
        }
        break;
    case FKLiftRidingDown:
        Level(w) -= kLevelStep;
        // The level change is requested once, because the mode moves on to finished and the next
        // exec that gets past its early returns deletes the object.
        if (Level(w) <= 0.0f) {
            FKSetFlagByte(kFKFlagGateCommand, 0);
            Level(w) = 0.0f;
            BothPlayers(EnablePlayerControl);
            SetEntrance(kHallEntrance);
            GoToLevelAct(kHallLevel, kHallAct);
            w->mode = FKLiftFinished;
        }
        break;
    default:
        break;
    }
}

} // namespace

void FKEggLiftLoader(Task* task) {
    TaskWork* w = task->work;
    // Without the record the exec is never installed, since the bob and the movement live there.
    if (task->work3 == nullptr) return; // the object list gives it its third work record
    CreateCollision(task, &kLiftShape, 1, kCollisionKind);
    if (OBJECT* model = FKObject(kLiftLand)) {
        // With the pool used up, user0 is not set here; PlaceLift and the display both test for a
        // null land.
        auto* land = AllocDynamicLand();
        if (land != nullptr) {
            land->flags = model->flags | kLiftLandNodeFlags;
            land->model = model->model;
            land->scl = {1.0f, 1.0f, 1.0f};
            land->pos = w->position;
            land->ang = {0, w->angle.y, 0};
            AddDynamicLand(kLiftLandFlags, task, land);
            w->user0.p = land;
        }
    }
    task->work3->block[0] = TaskWork3Block{};
    task->destructor = FreeObjectLand;
    task->display = FKEggLiftDisplay;
    task->exec = FKEggLiftExec;
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void FKEggLiftExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Cleared on each frame and set again further down only with the player within 40 units, so
    // the early returns leave the land inactive.
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    // While an event is pending the lift stands still and the close order is repeated, which holds
    // the gate shut.
    if (GetStoryProgress().pendingEventCount != 0) {
        FKSetFlagByte(kFKFlagGateCommand, 1);
        return;
    }
    if (FKGetStoryFlag(FKStoryFlag::kEggLiftOpen) == 0 || task->work3 == nullptr) return;
    ApplyLiftCommand(task);
    if (w->mode == FKLiftFinished) {
        DeleteSetObject(task); // gone for the rest of the act
        return;
    }
    LiftModeStep(task);
    // The swing grows over 20 frames at the top and fades over 20 once the lift leaves it. The bob
    // angle stands still during the trip, so the height has no jump when the swing ends.
    if (Level(w) > kCollidesAbove)
        Amplitude(task) = std::fmin(Amplitude(task) + kAmplitudeStep, 1.0f);
    else
        Amplitude(task) = std::fmax(Amplitude(task) - kAmplitudeStep, 0.0f);
    if (IsPlayerInSphere(&w->position, kLiftReach) == 1) w->flags |= kTaskWorkLandActive;
    PlaceLift(task, false);
    FKEggLiftDisplay(task);
    if (Level(w) > kCollidesAbove) RegisterCollision(w);
}

void FKEggLiftDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const auto* land = static_cast<const OBJECT*>(task->work->user0.p);
    OBJECT* model = FKObject(kLiftModel);
    if (land == nullptr || model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, land->pos.x, land->pos.y, land->pos.z);
    if (land->ang.y != 0) hxRotateY(nullptr, land->ang.y);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

float FKEggLiftLevel(const Task* lift) {
    return lift != nullptr ? lift->work->user1.f : 0.0f;
}

bool FKEggLiftCollides(const Task* lift) {
    return lift != nullptr && lift->work->user1.f > kCollidesAbove;
}

void FKGateExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& opening = w->user1.f;
    // Before set-up the byte is neither read nor cleared, so an early command waits for the next
    // frame.
    if (w->mode != FKGateSetup) {
        switch (FKGetFlagByte(kFKFlagGateCommand)) {
        case 1:
            w->mode = FKGateClosed;
            opening = 0.0f;
            break;
        case 2:
            w->mode = FKGateOpen;
            opening = kGateOpen;
            break;
        case 3:
            // Commands 3 and 4 restart from the far end, whatever the current opening is.
            w->mode = FKGateClosing;
            opening = kGateOpen;
            break;
        case 4:
            w->mode = FKGateOpening;
            opening = 0.0f;
            break;
        default:
            break;
        }
        FKSetFlagByte(kFKFlagGateCommand, 0);
    }
    switch (w->mode) {
    case FKGateSetup:
        CreateCollision(task, &kGateShape, 1, kCollisionKind);
        task->destructor = nullptr;
        w->mode = FKGateClosed;
        break;
    case FKGateOpening:
        // At 0.4 a frame the gate takes 50 frames either way.
        opening += kGateStep;
        if (opening >= kGateOpen) {
            opening = kGateOpen;
            w->mode = FKGateOpen;
        }
        break;
    case FKGateClosing:
        opening -= kGateStep;
        if (opening <= 0.0f) {
            opening = 0.0f;
            w->mode = FKGateClosed;
        }
        break;
    default:
        break;
    }
    if (ACTION* gate = FKAction(kGateAction); gate != nullptr && !DrawsSkipped()) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawActionEx(gate, opening, 0);
        hxPopMatrix1();
    }
    // The gate blocks only when practically shut: the first opening step, 0.4, already frees the
    // way, and a closing gate blocks again once it reaches 0.
    if (opening < kGateBlocks) RegisterCollision(w);
}

float FKGateOpeningOf(const Task* gate) {
    return gate != nullptr ? gate->work->user1.f : 0.0f;
}
