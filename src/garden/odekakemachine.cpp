/*
 * Runs the machine as a task whose mode is advanced once per frame, after plate and hatch have
 * moved and before the collision is registered and the body drawn. Going out, stepping onto the
 * raised plate stores what the player holds, a creature's record with the link manager or an item
 * as the carried item, and requests the menu stage. Coming back, a waiting record opens the hatch,
 * the creature is created from it and the record is dropped, and the machine returns to idle. The
 * place state carries the flags shared with the menu stage and the garden.
 */
#include "garden/odekakemachine.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/gardenplacemodels.h"
#include "gameheap.h"
#include "garden/garden.h"
#include "garden/gardenmove.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/placestate.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr float kPlateBottom = -0.49f;
constexpr float kPlateDown = 0.04f;
constexpr float kPlateUp = 0.08f;
constexpr float kHatchStep = 0.024f;
constexpr float kPlayerLift = 5.0f;
constexpr int32_t kReturnWait = 31;
constexpr int32_t kNextWait = 31;
constexpr int32_t kSettleWait = 91;
constexpr float kReleaseReach = 13.3f;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr uint32_t kMachineDrawFlags = 0x2400;
// A full turn is 65536 units, so this is -70 degrees, about -12743. Draw scales it by
// hatchOpening: 0.5 gives -6371.
constexpr float kHatchTurn = -70.0f * 65536.0f / 360.0f;
constexpr int32_t kPlateShape = 0;
constexpr int32_t kCoverShape = 1;
constexpr int32_t kHandOutQuestions = 3;

constexpr ANGLE3 kNoTurn = {0, 0, 0};
// The body's parts hold the player and are never pushed.
constexpr uint8_t kSolid = 0x71;
// The order matters: kPlateShape takes entry 0 for the touch test and kCoverShape entry 1 for
// switching off. MachineSetUp passes the count 9 as a plain number, so it must follow a change of
// length. The body lies toward negative x from the plate, which Release relies on.
const CollisionShape kShapes[9] = {
    {0, ShapeCylinder, 0x70, 0, 0x4, {-0.4f, 2.0f, 0.0f}, 1.3f, 4.0f, 0.0f, 0.0f, kNoTurn},
    {1, ShapeSphere, kSolid, 0, 0, {-12.0f, 6.0f, -3.0f}, 15.5f, 0.0f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeBox, kSolid, 0, 0, {-11.0f, 1.0f, 0.0f}, 11.0f, 1.0f, 9.0f, 0.0f, kNoTurn},
    {0, ShapeCylinder, kSolid, 0, 0, {-0.5f, 1.0f, 0.0f}, 9.0f, 1.0f, 0.0f, 0.0f, kNoTurn},
    {0, ShapeBox, kSolid, 0, 0, {-13.3f, 4.0f, 0.0f}, 8.0f, 2.0f, 7.5f, 0.0f, kNoTurn},
    {0, ShapeTube, kSolid, 0, 0, {-13.3f, 6.0f, 0.0f}, 8.0f, 7.2f, 0.0f, 0.0f, {16384, 0, 0}},
    {0, ShapeBox, kSolid, 0, 0, {-17.7f, 8.5f, 0.0f}, 4.0f, 7.5f, 4.0f, 0.0f, kNoTurn},
    {0, ShapeTube, kSolid, 0, 0, {-17.7f, 16.0f, 0.0f}, 4.4f, 4.0f, 0.0f, 0.0f, {16384, 0, 0}},
    {0, ShapeSphere, 0x74, 0, 0, {-11.0f, 2.0f, 0.0f}, 15.0f, 0.0f, 0.0f, 0.0f, kNoTurn},
};

OdekakeMachineWork* Record(const Task* task) {
    return task != nullptr && task->work4 != nullptr
               ? static_cast<OdekakeMachineWork*>(task->work4->words[0].p)
               : nullptr;
}

void SetShapeOff(Task* task, int32_t n, bool off) {
    CollisionInfo* c = task->work->collision;
    // A task without collision, or a shape number past the end, is left as it is.
    if (c == nullptr || n >= c->shapeCount) return;
    if (off)
        c->shapes[n].flags |= ShapeDisabled;
    else
        c->shapes[n].flags &= ~static_cast<uint32_t>(ShapeDisabled);
}

bool PlayerOnPlate(Task* task) {
    return GetHitPlayerOwnerByShape(task->work, kPlateShape) != nullptr;
}

void Draw(Task* task) {
    const OdekakeMachineWork* r = Record(task);
    if (r == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(al_getcommonobjtexlist());
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved | kMachineDrawFlags);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModel(GardenMachineBody());
    // Plate and hatch each get a matrix of their own on top of the body's, so sinking the plate
    // does not move the hatch. The two pops at the end undo the hatch's matrix and then the
    // body's.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, r->plateDepth, 0.0f);
    DrawModel(GardenMachinePlate());
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, -12.0f, 6.22f, 0.0f);
    hxRotateZ(nullptr, static_cast<int32_t>(kHatchTurn * r->hatchOpening));
    DrawModel(GardenMachineHatch());
    hxPopMatrix1();
    hxPopMatrix1();
    hxSetControlFlags(hxGetControlFlags() & ~kMachineDrawFlags);
}

// plateDown changes only at the two ends and keeps its value between them. From 0 the plate sinks
// 0.04 a frame: 12 frames reach -0.48, and the 13th passes -0.49, is clamped and sets the flag.
// Rising 0.08 a frame from the bottom, the 7th frame clears it.
void StepPlate(bool onPlate, OdekakeMachineWork* r) {
    if (onPlate) {
        r->plateDepth -= kPlateDown;
        if (r->plateDepth < kPlateBottom) {
            r->plateDepth = kPlateBottom;
            r->plateDown = 1;
        }
    } else {
        r->plateDepth += kPlateUp;
        if (r->plateDepth > 0.0f) {
            r->plateDepth = 0.0f;
            r->plateDown = 0;
        }
    }
}

// A full opening or closing takes 42 frames, as 41 steps of 0.024 make 0.984 and the 42nd passes
// 1. The value is clamped there and the state becomes open or closed, which holds until StepMode
// sets another.
void StepHatch(OdekakeMachineWork* r) {
    if (r->hatchState == kHatchClosing) {
        r->hatchOpening -= kHatchStep;
        if (r->hatchOpening < 0.0f) {
            r->hatchOpening = 0.0f;
            r->hatchState = kHatchClosed;
        }
    } else if (r->hatchState == kHatchOpening) {
        r->hatchOpening += kHatchStep;
        if (r->hatchOpening > 1.0f) {
            r->hatchOpening = 1.0f;
            r->hatchState = kHatchOpen;
        }
    }
}

// The flag is used up on the first call, even when player 0 has no work. Sideways speed and push
// are cleared so that earlier motion does not carry the player off the plate. A machine heading of
// 0x2000 turns the player to 0x6000.
void PlacePlayerOnMachine(const TaskWork* w) {
    PomiPlaceState& s = GetPomiPlaceState();
    if (s.placePlayerOnMachine == 0) return;
    if (MotionWork* m = PlayerMotionWorks[0]) {
        m->speed.x = 0.0f;
        m->speed.z = 0.0f;
        m->push = VECTOR{0.0f, 0.0f, 0.0f};
    }
    if (TaskWork* p = PlayerTaskWorks[0]) {
        p->position = VECTOR{w->position.x, w->position.y + kPlayerLift, w->position.z};
        p->angle.y = 0x8000 - w->angle.y;
    }
    s.placePlayerOnMachine = 0;
}

// Kind 0 is a creature and goes out as its record; another kind goes to the carried item with its
// kind and data. With empty hands nothing is stored and the trip still goes on.
void TakeHeld() {
    const PlayerWork* p = PlayerWorks[0];
    Task* held = p != nullptr ? p->heldObject : nullptr;
    if (held == nullptr) return;
    if (al_getobjectkind(held) == 0) {
        const PomiWork* pw = al_getpomiwork(held);
        if (pw != nullptr && pw->record != nullptr)
            HandheldLinkManagerSetPomiRecord(reinterpret_cast<uint8_t*>(pw->record));
    } else {
        al_setcarrieditem(al_getobjectkind(held), static_cast<ObjectRecord*>(al_getobjectdata(held)));
    }
}

// With heading 0, facing is 0x4000, where the sine is 1 and the cosine 0: the creature appears
// 13.3 units toward negative x, within the body, and flies out toward the plate at 0.5 a frame,
// with 1.5 upward.
void Release(const TaskWork* w) {
    const int32_t h = w->angle.y;
    const int32_t facing = h + kQuarterTurn;
    const VECTOR at{w->position.x - kReleaseReach * hxSin(facing), w->position.y,
                    w->position.z - kReleaseReach * hxCos(facing)};
    auto* record = reinterpret_cast<PomiRecord*>(HandheldLinkManagerGetPomiRecord());
    Task* t = CreatePomi(record, 0, &at, facing & 0xFFFF);
    // Dropped before the null test, so a failed creation leaves no record for kMachineRelease to
    // try again.
    HandheldLinkManagerClearPomiRecord();
    if (t == nullptr) return;
    al_setbehavior(t, al_bhvpause);
    const VECTOR speed{0.5f * hxSin(facing), 1.5f, 0.5f * hxCos(facing)};
    al_setvelocity(t, &speed);
}

// Idle leads through 5 and 6 to the menu stage. With a record waiting, the return runs 0, 8, 9,
// 10, 9, 11, 19, 20, 0 and then 1; the second visit to 9 finds the record gone. Player control
// stays off on that way until the last reset. userWord is the counter of the waiting modes and is
// zeroed before the next one uses it.
void StepMode(Task* task, OdekakeMachineWork* r, bool onPlate) {
    TaskWork* w = task->work;
    PomiPlaceState& s = GetPomiPlaceState();
    switch (w->mode) {
    case kMachineReset:
        SetShapeOff(task, kCoverShape, true);
        EnableControl();
        EnablePause();
        r->hatchState = kHatchClosing;
        r->spare[0] = 0;
        r->spare[1] = 0;
        if (HandheldLinkManagerHasPomiRecord() != 0) {
            w->mode = kMachineReturning;
            w->userWord = 0;
            s.machineBusy = 1;
            r->plateDown = 0;
            r->hatchState = kHatchOpening;
            DisableControl();
        } else {
            w->mode = kMachineIdle;
        }
        break;
    case kMachineIdle:
        // A plate that is already down does not count: it has to rise fully, which clears
        // plateDown, before a new step onto it starts a trip.
        if (onPlate && r->plateDown == 0) {
            DisableControl();
            DisablePause();
            al_clearcarrieditem();
            TakeHeld();
            w->mode = kMachineGoing;
        }
        break;
    case kMachineGoing:
        w->mode = kMachineRequest;
        break;
    case kMachineRequest:
        // No mode follows from here, so the request is repeated each frame until the task ends.
        al_requeststage(kGardenStageOdekake);
        break;
    case kMachineReturning:
        // The wait begins only when the hatch is fully open, so the creature does not come out
        // through a moving one.
        if (r->hatchState != kHatchOpen) break;
        if (++w->userWord >= kReturnWait) {
            w->userWord = 0;
            w->mode = kMachineRelease;
        }
        break;
    case kMachineRelease:
        if (HandheldLinkManagerHasPomiRecord() != 0) {
            Release(w);
            w->userWord = 0;
            w->mode = kMachineReleased;
        } else {
            w->userWord = 0;
            w->mode = kMachineHandOut;
        }
        break;
    case kMachineReleased:
        if (++w->userWord >= kNextWait) w->mode = kMachineRelease;
        break;
    case kMachineHandOut:
        // The link layer is asked for eggs, items and fruit in turn; it hands out none.
        if (++w->userWord >= kHandOutQuestions) {
            w->userWord = 0;
            w->mode = kMachineSettle;
        }
        break;
    case kMachineSettle:
        if (++w->userWord >= kSettleWait) w->mode = kMachineDone;
        break;
    case kMachineDone:
        s.machineBusy = 0;
        w->mode = kMachineReset;
        break;
    default:
        break;
    }
}

void MachineExec(Task* task) {
    OdekakeMachineWork* r = Record(task);
    if (r == nullptr) return;
    // One touch query a frame: the hit queries iterate, so a second one would read the next contact.
    const bool onPlate = PlayerOnPlate(task);
    StepPlate(onPlate, r);
    // Runs before StepMode, so a hatch state set there starts to move in the next frame.
    StepHatch(r);
    PlacePlayerOnMachine(task->work);
    StepMode(task, r, onPlate);
    RegisterTaskCollision(task);
    Draw(task);
}

void MachineDestroy(Task* task) {
    PomiPlaceState& s = GetPomiPlaceState();
    // Only this machine's own entry is cleared; another machine registered since then keeps its
    // place.
    if (s.machineTask == task) s.machineTask = nullptr;
    if (OdekakeMachineWork* r = Record(task)) GameFree(r);
    if (task->work4 != nullptr) task->work4->words[0].p = nullptr;
}

void MachineSetUp(Task* task) {
    CreateCollision(task, kShapes, 9, 4);
    auto* r = static_cast<OdekakeMachineWork*>(GameCalloc(1, sizeof(OdekakeMachineWork)));
    // The destructor and the work slot are not set yet, so there is no record to free on this way
    // out.
    if (r == nullptr) {
        DestroyTask(task);
        return;
    }
    task->work4->words[0].p = r;
    task->exec = MachineExec;
    task->display = Draw;
    task->destructor = MachineDestroy;
    PomiPlaceState& s = GetPomiPlaceState();
    s.machineTask = task;
    KeepTaskPointer(&s.machineTask);
    s.machineBusy = 0;
    // Starts sunk with plateDown set, so a player placed on the plate does not set off again at
    // once.
    r->plateDepth = kPlateBottom;
    r->plateDown = 1;
}

} // namespace

// Position and heading are written before the task's first run, and MachineSetUp leaves them
// alone.
Task* al_createodekakemachine(float x, float y, float z, int32_t heading) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 2, MachineSetUp);
    if (t == nullptr) return nullptr;
    t->work->position = VECTOR{x, y, z};
    t->work->angle.y = heading;
    return t;
}

// Null until MachineSetUp has stored the record, and again after MachineDestroy.
OdekakeMachineWork* al_getmachinework(const Task* task) {
    return Record(task);
}
