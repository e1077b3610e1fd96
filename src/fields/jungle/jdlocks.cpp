/*
 * Runs the jungle's openable objects as tasks: a loader at the end of the file fills the task's
 * work and installs its callbacks, and the exec function then steps a small state machine each
 * frame and draws the object. Event flags connect the objects: a key that has sunk into its lock
 * sets a flag through SetLockOpen, and the Yorrel sliding door polls IsLockOpen(0) to learn of it.
 * Locks also share one registered task per kind, so a duplicate does nothing.
 * JDSetupFieldLockState must run before the locks load, because JDLockLoad reads FieldLockState to
 * choose the kind.
 */
#include "fields/jungle/jdlocks.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/fieldlock.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdkeys.h"
#include "fields/jungle/jdpeople.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

enum : uint8_t { ObjectSetup = 0, ObjectRun = 1, kObjectInert = 2 };

constexpr float kRangeSq = 250000.0f;
constexpr uint16_t kNearFlag = 0x100;
constexpr uint32_t kDoorCollisionKind = 4;
constexpr uint32_t kPlayerCollisionKind = 0;
constexpr int32_t kTexList = 21;

enum : int32_t { Torvo = 0, Kipo = 2, Brudo = 3, Lirra = 5, Q408 = 6, Dunmo = 7 };

// A land piece of field object `object` at the work's position (plus the model's offset) and Y angle,
// kept in user0; nothing when the object or a pool record is missing.
void AddLandPiece(Task* task, int32_t object, uint32_t attribute) {
    TaskWork* w = task->work;
    const OBJECT* o = JDObject(object);
    // The record is requested after the object has been found, so a missing object does not use
    // one up.
    OBJECT* land = o != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return;
    land->flags = 16;
    land->model = o->model;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->ang = {0, w->angle.y, 0};
    land->pos = {w->position.x + o->pos.x, w->position.y + o->pos.y, w->position.z + o->pos.z};
    AddDynamicLand(attribute, task, land);
    // The work holds the pointer to the record; ReleaseLandPiece needs it to unregister and free
    // the piece when the task ends.
    w->user0.p = land;
}

// Unregisters the piece before its record goes back to the pool, then clears user0, so a second
// call does nothing. It relies on user0 being null where AddLandPiece added nothing. Two door
// types install it directly as their destructor; locks reach it through LockDestroy.
void ReleaseLandPiece(Task* task) {
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        RemoveDynamicLand(task, land);
        FreeDynamicLand(land);
        w->user0.p = nullptr;
    }
}

// Leaves one matrix pushed, so each caller must finish with hxPopMatrix1. The parts drawn in
// between are placed relative to the object's position and Y angle.
void PushAt(const TaskWork* w) {
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
}

// Draws field object n's model at its own offset moved by dx on x.
void DrawPart(int32_t n, float dx, float dy) {
    const OBJECT* o = JDObject(n);
    if (o == nullptr || o->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, o->pos.x + dx, o->pos.y + dy, o->pos.z);
    DrawModel(o->model);
    hxPopMatrix1();
}

// Moves value by at most one step and lands exactly on the target instead of passing it. With
// target 10 and step 0.14, 9.5 becomes 9.64, while 9.95 is within a step and becomes 10 with
// arrived set.
float Toward(float value, float target, float step, bool* arrived) {
    const float d = target - value;
    *arrived = std::fabs(d) <= step;
    return *arrived ? target : value + (d > 0.0f ? step : -step);
}

// ---- Locks -------------------------------------------------------------------------------------------

// Three field objects per kind: the drawn block, its land model and the drawn keyhole plate.
constexpr int32_t kLockObjects = kJDLockObjects;
constexpr int32_t kLockObjectsPerKind = kJDLockObjectsPerKind;
// Offsets inside a kind's group of three objects. Kind 2 starts at 128 + 2 x 3 = 134, so its block
// is 134, its land model 135 and its plate 136.
constexpr int32_t kLockLandModel = 1, kLockPlate = 2;
constexpr uint32_t kLockLand = 0x60000000u;
constexpr float kLockNear = 50.0f;
constexpr int32_t kKeyTaskLevel = 3;
constexpr float kKeyKeepsPlace = 1000.0f;
constexpr float kKeyRiseSpeed = 0.5f;
constexpr float kKeyLift = 10.0f, kRiseStep = 0.14f, kApproachStep = 0.12f, kDescentStep = 0.1f;
// Height above the lock below which the descending key stops spinning freely and turns only as far
// as the lock's own angle.
constexpr float kTurnHeight = 7.0f;
// Angles here use 65536 units a turn, so the key needs 65536 / 512 = 128 frames for a full turn.
// One spin phase of 20 frames turns it 10240 units, or 56.25 degrees.
constexpr int32_t kSpinStep = 512;
constexpr int16_t kSpinFrames = 20;
constexpr int32_t kTurnedSound = 582;
// The states run in numeric order and StepKey never steps back. A lock that is already open when
// it loads starts directly in kKeyHeld.
enum : uint8_t {
    kKeyWait = 0,
    kKeyRise = 1,
    kKeySpin1 = 2,
    kKeyApproach = 3,
    kKeySpin2 = 4,
    kKeyDescend = 5,
    kKeyHeld = 6
};

// The numbers 152, 215 and 462 are the same door flags that SetLockOpen sets as flag + 1 for 151,
// 214 and 461. A change to one place has to be matched in the other.
constexpr JDCharacterFlags kDoorFlags{{152, -1, 215, -1, -1, -1, -1, 462}};

// The cast truncates toward zero, so 2.9 gives 2 and -0.5 gives 0 without a message. A parameter
// of 7 is reported and becomes 3, and -2 is reported and becomes 0.
int32_t LockKind(float parameter) {
    const int32_t k = static_cast<int32_t>(parameter);
    if (k >= 0 && k < kJDKeyKinds) return k;
    DebugPrintf("O LOCK: kind %d outside 0-3; clamped\n", static_cast<int>(k));
    return k < 0 ? 0 : kJDKeyKinds - 1;
}

// The remainder keeps the result a valid kind index whatever the work's value holds.
int32_t Kind(const TaskWork* w) {
    return static_cast<int32_t>(w->value % kJDKeyKinds);
}

// True for the one lock that owns its kind's slot. Display, exec and destructor all test it, which
// is how a duplicate lock can keep its callbacks and still do nothing.
bool IsRegistered(const Task* task) {
    return JDLockTask(Kind(task->work)) == task;
}

void LockDisplay(Task* task) {
    if (DrawsSkipped() || !IsRegistered(task)) return;
    const TaskWork* w = task->work;
    PushAt(w);
    const int32_t first = kLockObjects + Kind(w) * kLockObjectsPerKind;
    DrawPart(first, 0.0f, 0.0f);
    DrawPart(first + kLockPlate, 0.0f, 0.0f);
    hxPopMatrix1();
}

// A duplicate must return here, or its removal would clear the slot of the lock that works. It has
// no land piece to release either, because JDLockLoad returns before adding one.
void LockDestroy(Task* task) {
    if (!IsRegistered(task)) return;
    JDSetLockTask(Kind(task->work), nullptr);
    ReleaseLandPiece(task);
}

// The mask keeps the angle in 0 to 65535: 65024 + 512 wraps to 0.
void Spin(TaskWork* key) {
    key->angle.y = (key->angle.y + kSpinStep) & 0xFFFF;
}

// Moves the key's own work, not the lock's: the key rises, spins, glides over the lock, spins
// again and sinks in. The lock keeps the progress, with the state in userByte and the spin
// countdown in userWord.
void StepKey(TaskWork* w, TaskWork* key) {
    const VECTOR& at = w->position;
    bool arrived = false;
    switch (w->userByte) {
    case kKeyWait:
        // The sequence waits until the holder's slot is marked as placed; merely having a key for
        // this kind is not enough.
        if (const JDKeySlot* slot = JDKeyHolder(Kind(w)); slot != nullptr && slot->placed != 0)
            w->userByte = kKeyRise;
        break;
    case kKeyRise:
        key->position.y = Toward(key->position.y, at.y + kKeyLift, kRiseStep, &arrived);
        if (arrived) {
            w->userWord = kSpinFrames;
            w->userByte = kKeySpin1;
        }
        break;
    case kKeySpin1:
    case kKeySpin2:
        Spin(key);
        // The counter was loaded with 20 on entry and drops before the test, so each phase lasts
        // 20 frames. Both spins share this code, and the current state decides whether the key
        // approaches or descends next.
        if (--w->userWord <= 0) w->userByte = w->userByte == kKeySpin1 ? kKeyApproach : kKeyDescend;
        break;
    case kKeyApproach: {
        Spin(key);
        const float dx = at.x - key->position.x, dz = at.z - key->position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        // Within one step the key snaps to the lock's centre. This also covers a distance of 0,
        // which would otherwise divide by zero below.
        if (d <= kApproachStep) {
            key->position.x = at.x;
            key->position.z = at.z;
            w->userWord = kSpinFrames;
            w->userByte = kKeySpin2;
        } else {
            // Dividing by the distance makes the speed 0.12 a frame in any direction. With dx 3
            // and dz 4 the distance is 5, so the key moves 0.072 on x and 0.096 on z.
            key->position.x += dx / d * kApproachStep;
            key->position.z += dz / d * kApproachStep;
        }
        break;
    }
    case kKeyDescend:
        if (key->position.y - at.y > kTurnHeight) {
            Spin(key);
        } else {
            // The forward turn still to go, modulo a full turn, because Spin only adds. With the
            // lock at 256 and the key at 65280 it is 512, so the key takes the lock's angle
            // exactly; with 600 left it spins once and 88 remain for the next frame.
            const uint32_t left = static_cast<uint32_t>(w->angle.y - key->angle.y) & 0xFFFFu;
            if (left > static_cast<uint32_t>(kSpinStep))
                Spin(key);
            else
                key->angle.y = w->angle.y;
        }
        key->position.y = Toward(key->position.y, at.y, kDescentStep, &arrived);
        if (arrived) {
            // The flag is set when the key reaches the bottom, not when it is placed, so a door
            // polling this lock stays shut during the whole animation.
            SetLockOpen(Kind(w), 1);
            PlaySE3D(kTurnedSound, w, 0, 0, at.x, at.y, at.z);
            w->userByte = kKeyHeld;
        }
        break;
    default:
        // Pins the key to the lock every frame from now on. The same branch holds a key that
        // JDLockLoad created for a lock opened earlier.
        key->position = at;
        key->angle.y = w->angle.y;
        break;
    }
}

void LockExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    // While an event plays the key's sequence stands still, and it resumes from the same state
    // afterwards.
    if (w->mode != ObjectRun || EV_IsPlaying() != 0 || !IsRegistered(task)) return;
    // Drawn before the key checks below, so a lock whose key is not held by anyone is still
    // visible.
    LockDisplay(task);
    JDMarkPlayerNear(w, kLockNear, kNearFlag);
    const JDKeySlot* slot = JDKeyHolder(Kind(w));
    if (slot == nullptr || slot->key == nullptr || slot->key->work == nullptr) return;
    StepKey(w, slot->key->work);
}

// ---- Sliding doors -----------------------------------------------------------------------------------

constexpr uint32_t kSlidingLand = 0x40000000u;
constexpr float kSlidingNear = 150.0f;
constexpr float kSlidingRadius = 150.0f;
// Speeds are in units a frame. The slow value is a floor: without it the braking would bring the
// leaves to a stop, or turn them round, before they reach the end.
constexpr float kSlideAccel = 0.05f, kSlideBrake = 0.08f, kSlideFast = 1.5f, kSlideSlow = 0.1f;
enum : uint8_t { kDoorOpening = 0, kDoorOpen = 1, kDoorClosing = 2, kDoorClosed = 3 };
// Indices into a door's shape table. Shape 2 spans the whole doorway and is enabled only in the
// closed state, while the two leaf shapes are enabled in the other states.
enum : int32_t { kLeafA = 0, kLeafB = 1, Closing = 2 };

struct SlidingDoor {
    float travel;        // full slide
    float accelBelow;    // the opening speeds up while the slide is below this
    float closeBrakeAt;  // the closing slows down from this slide
    float leafGap;       // the leaves' shapes sit at -gap - s and gap + s
    int32_t frameObject; // frame, then leaf A and leaf B
    const CollisionShape* shapes;
};

// The x offsets of the first two shapes are starting values, rewritten by SlidingExec every frame
// from leafGap and the slide.
const CollisionShape kYorrelShapes[3] = {
    {0, ShapeBox, 0x77, 0x00, 0, {-21.0f, 20.0f, 0.0f}, 10.5f, 20.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {21.0f, 20.0f, 0.0f}, 10.5f, 20.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 20.0f, 0.0f}, 21.0f, 20.0f, 3.0f, 0.0f, {0, 0, 0}}};
const CollisionShape kIslandShapes[3] = {
    {0, ShapeBox, 0x77, 0x00, 0, {-13.0f, 18.0f, 0.0f}, 9.5f, 18.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {13.0f, 18.0f, 0.0f}, 9.5f, 18.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 18.0f, 0.0f}, 19.0f, 18.0f, 3.0f, 0.0f, {0, 0, 0}}};
// Both doors switch from speeding up to braking at the same share of their travel: 60 percent when
// opening (21 x 0.6 = 12.6, 19 x 0.6 = 11.4) and the last 40 percent when closing (8.4 and 7.6).
constexpr SlidingDoor kYorrel{21.0f, 12.6f, 8.4f, 21.0f, 32, kYorrelShapes};
constexpr SlidingDoor kIsland{19.0f, 11.4f, 7.6f, 13.0f, 35, kIslandShapes};

constexpr JDCharacterFlags kIslandFlags{{154, -1, -1, 274, -1, 334, 404, -1}};

// user1.f the slide, scale.x the speed (the parameters are read at set-up only), mode the state.
const SlidingDoor& DoorOf(const TaskWork* w) {
    return w->value == 1 ? kIsland : kYorrel;
}

// Asked again every frame, so clearing the flag of an open door makes it close. The Yorrel door
// follows lock kind 0, the island door a flag chosen by character.
bool SlidingOpen(const TaskWork* w) {
    return w->value == 1 ? JDFlagSet(kIslandFlags) : IsLockOpen(0) != 0;
}

void SlidingDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const SlidingDoor& d = DoorOf(w);
    PushAt(w);
    DrawPart(d.frameObject, 0.0f, 0.0f);
    DrawPart(d.frameObject + 1, -w->user1.f, 0.0f);
    DrawPart(d.frameObject + 2, w->user1.f, 0.0f);
    hxPopMatrix1();
}

// Changes just the disabled bit, so any other flags of the shape are kept.
void SetShapeOff(CollisionInfo* c, int32_t n, bool off) {
    if (off)
        c->shapes[n].flags |= ShapeDisabled;
    else
        c->shapes[n].flags &= ~static_cast<uint32_t>(ShapeDisabled);
}

// Slide and speed carry over when the direction changes, so a door that is reversed midway first
// loses its old speed and then gains the new one.
void StepSliding(TaskWork* w) {
    const SlidingDoor& d = DoorOf(w);
    const bool open = SlidingOpen(w);
    float& s = w->user1.f;
    float& v = w->scale.x;
    switch (w->mode) {
    case kDoorOpening:
        // Starting at rest, the Yorrel door gains 0.05 a frame and passes 12.6 after 22 frames, at
        // slide 12.65 and speed 1.1. From there it loses 0.08 a frame down to 0.1 and creeps to
        // 21, without having reached the 1.5 cap.
        v = s < d.accelBelow ? std::fmin(v + kSlideAccel, kSlideFast)
                             : std::fmax(v - kSlideBrake, kSlideSlow);
        // The speed can still be negative just after a closing door is reversed; the clamp keeps
        // the leaves from sliding past each other.
        s = std::fmax(s + v, 0.0f);
        if (s > d.travel) {
            s = d.travel;
            w->mode = kDoorOpen;
            // Reaching the full slide also records the door flag for characters that have one, and
            // only for the Yorrel door. A negative result means the character has none.
            if (w->value == 0) {
                const int32_t flag = JDFlagFor(kDoorFlags);
                if (flag >= 0) SetEventFlag(flag);
            }
        }
        // Tested after the movement, so it overrides a change to kDoorOpen made in the same frame.
        if (!open) w->mode = kDoorClosing;
        break;
    case kDoorOpen:
        s = d.travel;
        if (!open) w->mode = kDoorClosing;
        break;
    case kDoorClosing:
        // The mirror image of the opening, with negative speeds: it gains speed above closeBrakeAt
        // and brakes to -0.1 below it.
        v = s > d.closeBrakeAt ? std::fmax(v - kSlideAccel, -kSlideFast)
                               : std::fmin(v + kSlideBrake, -kSlideSlow);
        s += v;
        if (s < 0.0f) {
            s = 0.0f;
            w->mode = kDoorClosed;
        }
        // Needed after a reversal, when the remaining positive speed can still push the slide
        // beyond the travel.
        if (s > d.travel) s = d.travel;
        if (open) w->mode = kDoorOpening;
        break;
    default:
        s = 0.0f;
        if (open) w->mode = kDoorOpening;
        break;
    }
}

void SlidingExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    // The step comes first so that the shapes registered below match the slide that is drawn in
    // this frame.
    StepSliding(w);
    JDMarkPlayerNear(w, kSlidingNear, kNearFlag);
    if (CollisionInfo* c = w->collision; c != nullptr && c->shapeCount >= 3) {
        const bool closed = w->mode == kDoorClosed;
        SetShapeOff(c, kLeafA, closed);
        SetShapeOff(c, kLeafB, closed);
        SetShapeOff(c, Closing, !closed);
        const float gap = DoorOf(w).leafGap;
        // For the Yorrel door the shapes move from -21 and 21 when closed to -42 and 42 when fully
        // open, keeping them with the drawn leaves.
        c->shapes[kLeafA].offset.x = -gap - w->user1.f;
        c->shapes[kLeafB].offset.x = gap + w->user1.f;
        RegisterCollision(w);
    }
    SlidingDisplay(task);
}

void SlidingLoad(Task* task, uint32_t door) {
    TaskWork* w = task->work;
    // Has to be stored first, since DoorOf and SlidingOpen both choose by it.
    w->value = door;
    const SlidingDoor& d = DoorOf(w);
    task->display = SlidingDisplay;
    task->destructor = ReleaseLandPiece;
    CreateCollision(task, d.shapes, 3, kDoorCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kSlidingRadius;
    AddLandPiece(task, d.frameObject, kSlidingLand);
    const bool open = SlidingOpen(w);
    // A door whose condition already holds starts fully open, without the slide. The speed is set
    // to 0 below because scale.x still holds a value from the object's placement.
    w->user1.f = open ? d.travel : 0.0f;
    w->mode = open ? kDoorOpen : kDoorClosed;
    w->scale.x = 0.0f;
    task->exec = SlidingExec;
    SlidingExec(task);
}

// ---- Motion doors ------------------------------------------------------------------------------------

constexpr uint32_t kKaldrethLand = 0x40001001u;
constexpr float kKaldrethRadius = 60.0f, kKaldrethNear = 80.0f;
constexpr float kKaldrethStep = 0.8f;
constexpr int32_t kKaldrethAction = 25; // and 26 for id 1; the land models are field objects 40 and 41
constexpr int32_t kKaldrethLandObject = 40;
constexpr int32_t kDoorSound = 589;
constexpr float kEnterReach = 70.0f, kEnterDepth = -30.0f;
constexpr int32_t kEnteredFlag = 298, kBrudoCage0 = 299;
// In these states user1.f is the motion frame that is drawn, running from 0 at KShut to the
// action's last frame at KOpen.
enum : uint8_t { KClosing = 0, KShut = 1, KOpening = 2, KOpen = 3 };

const CollisionShape kKaldrethShapes[3] = {
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 20.0f, 0.0f}, 20.0f, 20.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {-24.0f, 20.0f, 0.0f}, 4.0f, 20.0f, 4.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {24.0f, 20.0f, 0.0f}, 4.0f, 20.0f, 4.0f, 0.0f, {0, 0, 0}}};

// Id 1 per character: the flag that says a later story step holds, the flag that then shuts the door,
// and the flag set when it has opened.
struct Id1Flags {
    int32_t character, later, shutLater, opened;
};
constexpr Id1Flags kId1[] = {{Torvo, 171, 173, 153}, {Brudo, 289, 290, 272}, {Q408, 413, 414, 403}};

ACTION* KaldrethAction(const TaskWork* w) {
    return JDAction(kKaldrethAction + w->id);
}

// Transforms the player's position into the door's own space, so the test works for any door
// angle. A player at local (0, 0, -40) counts: the distance 40 is within 70 and -40 is below -30.
// At (0, 0, -20) he does not. Without a player, or if the matrix cannot be inverted, the answer is
// false.
bool PlayerEnters(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    hxRotateY(&m, w->angle.y);
    if (hxInvertMatrix(&m) == 0) return false;
    VECTOR local;
    hxTransformPoint(&m, &p->position, &local);
    const float d = std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
    return d <= kEnterReach && local.z < kEnterDepth;
}

// Not a pure query: for id 0 and Brudo it sets the entered flag the first time the player is found
// inside. Both the loader and the exec call it, so either can trigger this.
bool KaldrethShut(const TaskWork* w) {
    const int32_t c = JDCharacter();
    if (w->id == 0) {
        if (c != Brudo) return true;
        // Once he has entered, the position no longer matters and this flag alone decides.
        if (GetEventFlag(kEnteredFlag) != 0) return GetEventFlag(kBrudoCage0) != 0;
        if (PlayerEnters(w)) {
            SetEventFlag(kEnteredFlag);
            return false;
        }
        return true;
    }
    // For Torvo, while 171 is clear the door counts as shut as soon as 153 is set; with 171 set,
    // 173 decides instead. KaldrethExec sets 153 on reaching full opening, so before the later
    // step the door begins to close again on the next frame.
    for (const Id1Flags& f : kId1)
        if (f.character == c)
            return GetEventFlag(f.later) != 0 ? GetEventFlag(f.shutLater) != 0 : GetEventFlag(f.opened) != 0;
    return IsCageFlagSet(1) != 0;
}

void KaldrethDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    if (ACTION* a = KaldrethAction(w)) DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

void KaldrethExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    const float last = JDLastFrame(KaldrethAction(w));
    float& f = w->user1.f;
    const bool shut = KaldrethShut(w);
    bool collide = true;
    switch (w->mode) {
    case KClosing:
        f -= kKaldrethStep;
        if (f < 0.0f) {
            f = 0.0f;
            w->mode = KShut;
        }
        // Runs after the movement and so has the last word, letting the door reverse from its
        // current frame.
        if (!shut) w->mode = KOpening;
        break;
    case KShut:
        collide = false;
        if (!shut) {
            // The sound belongs to leaving a fully shut or fully open position; a reversal midway
            // is silent.
            PlaySE3D(kDoorSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = KOpening;
        }
        break;
    case KOpening:
        f += kKaldrethStep;
        if (f >= last) {
            f = last;
            w->mode = KOpen;
            // Characters without a row in kId1 reach this point without setting a flag.
            if (w->id == 1)
                for (const Id1Flags& flags : kId1)
                    if (flags.character == JDCharacter()) SetEventFlag(flags.opened);
        }
        if (shut) w->mode = KClosing;
        break;
    default:
        if (shut) {
            w->mode = KClosing;
            PlaySE3D(kDoorSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
        }
        break;
    }
    if (collide) RegisterCollision(w);
    JDMarkPlayerNear(w, kKaldrethNear, kNearFlag);
    KaldrethDisplay(task);
}

constexpr uint32_t kGrauvikPresent = 0x7; // ids 0-2 always
constexpr float kGrauvikNear = 50.0f;
// Just below 14, so the opening takes 14 frames: the thirteenth reaches 13 and the fourteenth is
// cut to 13.99. Closing also takes 14, the last step being clamped from 0.99 to 0.
constexpr float kGrauvikLast = 13.99f;
constexpr int32_t kGrauvikAction = 27; // 28 for id 3
constexpr int32_t kGrauvikSound = 586;
constexpr float kGrauvikNearClip = -1.0f, kGrauvikFarClip = -100000.0f;
enum : uint8_t { GOpening = 1, GClosing = 2, GClosed = 3, GOpen = 4, GAbsent = 5 };

constexpr JDCharacterFlags kGrauvikPresence{{157, -1, -1, 280, -1, 336, 406, -1}};

const CollisionShape kGrauvikShapes[7] = {
    {0, ShapeBox, 0x77, 0x00, 0, {0.0f, 20.0f, 0.0f}, 20.0f, 20.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, ShapeDisabled, {-24.0f, 20.0f, 6.0f}, 4.0f, 20.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, ShapeDisabled, {24.0f, 20.0f, 6.0f}, 4.0f, 20.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {-26.0f, 20.0f, 0.0f}, 6.0f, 20.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {26.0f, 20.0f, 0.0f}, 6.0f, 20.0f, 6.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {-26.0f, 20.0f, 20.0f}, 6.0f, 20.0f, 14.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0x00, 0, {26.0f, 20.0f, 20.0f}, 6.0f, 20.0f, 14.0f, 0.0f, {0, 0, 0}}};

// Bits 0 to 2 of the mask cover ids 0 to 2, and id 3 depends on a flag. The loader has already
// limited the id to 0-3.
bool GrauvikPresent(int32_t id) {
    return ((kGrauvikPresent >> id) & 1) != 0 || (id == 3 && JDFlagSet(kGrauvikPresence));
}

// Decides whether the door may start to open for the current character. Id 2 falls to the default
// and stays closed. At id 3, Torvo is held back only while 175 is set and 72 is not, and Lirra
// likewise by 344 and 75.
bool GrauvikOpens(int32_t id) {
    const int32_t c = JDCharacter();
    switch (id) {
    case 0:
        return c == Torvo || c == Lirra || (c == Q408 && GetEventFlag(399) != 0);
    case 1:
        if (c != Q408) return false;
        return GetEventFlag(415) != 0 ? GetEventFlag(411) != 0 : EV_CheckSeen(177) != 0;
    case 3:
        if (c == Torvo) return GetEventFlag(175) == 0 || GetEventFlag(72) != 0;
        if (c == Lirra) return GetEventFlag(344) == 0 || GetEventFlag(75) != 0;
        return c == Q408;
    default:
        return false;
    }
}

void GrauvikDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* a = JDAction(kGrauvikAction + (w->id == 3 ? 1 : 0));
    if (a == nullptr) return;
    const DrawState& ds = GetDrawState();
    // Clip planes and fog are shared drawing state, so they are saved here and put back after the
    // model. The return for a missing action comes before any of it changes, and fog is restored
    // only if it was applied.
    const float nearClip = ds.nearClip, farClip = ds.farClip;
    const bool fog = FogApplied != 0;
    SetNearFarClip(kGrauvikNearClip, kGrauvikFarClip);
    if (fog) SuspendFog();
    PushAt(w);
    DrawAction(a, w->user1.f);
    hxPopMatrix1();
    if (fog) RestoreFog();
    SetNearFarClip(nearClip, farClip);
}

void GrauvikExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == GAbsent) return;
    float& f = w->user1.f;
    CollisionInfo* c = w->collision;
    switch (w->mode) {
    case GClosed:
        // Distance is tested first, so the flags are read only while the player stands close.
        if (JDPlayerNear(w->position, kGrauvikNear) && GrauvikOpens(w->id)) {
            if (c != nullptr) {
                // The shapes are swapped as the opening starts and swapped back once the closing
                // has finished, so the middle box is off for the whole of both motions.
                SetShapeOff(c, 0, true);
                SetShapeOff(c, 1, false);
                SetShapeOff(c, 2, false);
            }
            PlaySE3D(kGrauvikSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = GOpening;
        }
        break;
    case GOpening:
        f = std::fmin(f + 1.0f, kGrauvikLast);
        if (f >= kGrauvikLast) w->mode = GOpen;
        break;
    case GOpen:
        // An open door depends on distance alone; the story conditions are not asked again. If the
        // player comes back during the closing, it runs to its end and GClosed then opens the door
        // anew.
        if (!JDPlayerNear(w->position, kGrauvikNear)) {
            PlaySE3D(kGrauvikSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = GClosing;
        }
        break;
    default:
        f = std::fmax(f - 1.0f, 0.0f);
        if (f <= 0.0f) {
            if (c != nullptr) {
                SetShapeOff(c, 0, false);
                SetShapeOff(c, 1, true);
                SetShapeOff(c, 2, true);
            }
            w->mode = GClosed;
        }
        break;
    }
    GrauvikDisplay(task);
    RegisterCollision(w);
}

// ---- Sand switch -------------------------------------------------------------------------------------

constexpr JDCharacterFlags kSandFlags{{158, -1, 218, -1, -1, -1, -1, -1}};
// The plate needs 22 frames to sink: 21 steps of 0.4 reach -8.4, and the next gives -8.8, which is
// clamped to -8.5.
constexpr float kPlateDown = -8.5f, kPlateStep = 0.4f, kPlateCentre = 5.0f;
constexpr float kPlateShown = 500.0f;
constexpr float kPlateRadius = 10.0f;
constexpr int32_t kPlateBase = 38, kPlate = 39;
enum : uint8_t { kPlateUp = 0, kPlateSinking = 1, PlateDown = 2 };
constexpr uint16_t kTouchedAbove = CollisionWorkTouchedAbove;

const CollisionShape kPlateShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, kPlateCentre, 0.0f}, 10.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}}};

// userByte the state, user1.f the depth.
void PlateDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!JDPlayerNear(w->position, kPlateShown)) return;
    PushAt(w);
    DrawPart(kPlateBase, 0.0f, 0.0f);
    DrawPart(kPlate, 0.0f, w->user1.f);
    hxPopMatrix1();
}

void PlateExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    if (w->mode == kObjectInert) return;
    CollisionInfo* c = w->collision;
    if (w->userByte == kPlateUp) {
        const bool player =
            c != nullptr && c->lastPartner != nullptr && c->lastPartner->kind == kPlayerCollisionKind;
        // Both conditions are needed: something touched the plate from above, and the last
        // collision partner was of the player's kind. Other objects resting on it do not start it.
        if ((w->flags & kTouchedAbove) != 0 && player) w->userByte = kPlateSinking;
    } else if (w->userByte == kPlateSinking) {
        w->user1.f -= kPlateStep;
        if (w->user1.f < kPlateDown) {
            w->user1.f = kPlateDown;
            w->userByte = PlateDown;
            // The flag is set when the plate reaches the bottom, not at the touch. No state leads
            // back up, so this happens once per loaded plate.
            const int32_t flag = JDFlagFor(kSandFlags);
            if (flag >= 0) SetEventFlag(flag);
        }
    }
    if (c != nullptr && c->shapeCount > 0) {
        // The shape sinks with the drawn plate, its centre going from 5 to 5 - 8.5 = -3.5.
        c->shapes[0].offset.y = w->user1.f + kPlateCentre;
        RegisterCollision(w);
    }
    PlateDisplay(task);
}

// The shared lock state's values that set a kind.
constexpr uint8_t kLockStateOwnKind = 0, kLockStateKindZero = 3;
constexpr int32_t kLeadCharacter = Torvo;
constexpr int32_t kClearingScene = 0x0F3;

} // namespace

int32_t JDLockKindFor(uint8_t lockState, float parameter) {
    // Tested first because 3 is itself below the number of kinds and would otherwise be returned
    // as kind 3. State 2 gives 2 whatever the parameter; state 0 with 1.7 gives 1.
    if (lockState == kLockStateKindZero) return 0;
    if (lockState != kLockStateOwnKind && lockState < kJDKeyKinds) return lockState;
    return LockKind(parameter);
}

uint8_t JDFieldLockStateFor(int32_t character, bool lastStory, bool clearingSeen) {
    return character == kLeadCharacter && lastStory && clearingSeen ? kLockStateKindZero : kLockStateOwnKind;
}

void JDSetupFieldLockState() {
    FieldLockState = JDFieldLockStateFor(JDCharacter(), GetEventFlag(kJDStoryFlagLastStory) != 0,
                                         EV_CheckSeen(kClearingScene) != 0);
}

void SetLockOpen(int32_t kind, int32_t value) {
    const int32_t flag = JDLockFlag(JDCharacter(), kind);
    if (flag < 0) return;
    // Closing clears the lock's own flag only; a door flag set along with it stays set.
    if (value == 0) {
        ClearEventFlag(flag);
        return;
    }
    SetEventFlag(flag);
    if (flag == 151 || flag == 214 || flag == 461) SetEventFlag(flag + 1);
}

void JDLockLoad(Task* task) {
    TaskWork* w = task->work;
    const int32_t kind = JDLockKindFor(FieldLockState, w->scale.x);
    w->value = static_cast<uint32_t>(kind);
    // The callbacks are installed before the check for a duplicate. They all test the
    // registration, so on a duplicate they have no effect.
    task->exec = LockExec;
    task->display = LockDisplay;
    task->destructor = LockDestroy;
    w->mode = ObjectRun;
    Task* holder = JDLockTask(kind);
    if (holder != nullptr && holder != task) return; // a second lock of the kind stays inert
    JDSetLockTask(kind, task);
    AddLandPiece(task, kLockObjects + kind * kLockObjectsPerKind + kLockLandModel, kLockLand);
    w->userByte = kKeyWait;
    // From here on the lock is already open: it goes straight to the held state and, if its slot
    // has no key, creates one that stands in it.
    if (IsLockOpen(kind) == 0) return;
    w->userByte = kKeyHeld;
    const JDKeySlot* slot = JDKeyHolder(kind);
    if (slot == nullptr || slot->key != nullptr) return;
    Task* key = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kKeyTaskLevel, JDHandyKeyLoad);
    if (key == nullptr || key->work == nullptr) return;
    // Position, angle and kind must be in place before JDHandyKeyLoad is called directly below.
    key->work->position = w->position;
    key->work->angle.y = w->angle.y;
    key->work->scale = {static_cast<float>(kind), kKeyKeepsPlace, 0.0f};
    if (key->motionWork != nullptr) key->motionWork->speed = {0.0f, kKeyRiseSpeed, 0.0f};
    JDHandyKeyLoad(key); // set up at once: the kind's key from this frame
}

void JDYorrelDoorLoad(Task* task) {
    SlidingLoad(task, 0);
}

void JDIslandDoorLoad(Task* task) {
    SlidingLoad(task, 1);
}

void JDKaldrethDoorLoad(Task* task) {
    TaskWork* w = task->work;
    // The low byte of angle.x carries the id and anything above 1 becomes 1. It is set first
    // because the action, the land object and the shut test are all chosen by it.
    w->id = static_cast<uint8_t>(std::min<int32_t>(w->angle.x & 0xFF, 1));
    task->display = KaldrethDisplay;
    task->destructor = ReleaseLandPiece;
    CreateCollision(task, kKaldrethShapes, 3, kDoorCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kKaldrethRadius;
    AddLandPiece(task, kKaldrethLandObject + w->id, kKaldrethLand);
    // The door appears in its final position, without motion or sound, according to the flags at
    // load time.
    if (KaldrethShut(w)) {
        w->mode = KShut;
        w->user1.f = 0.0f;
    } else {
        w->mode = KOpen;
        w->user1.f = JDLastFrame(KaldrethAction(w));
    }
    task->exec = KaldrethExec;
}

void JDGrauvikDoorLoad(Task* task) {
    TaskWork* w = task->work;
    w->id = static_cast<uint8_t>(std::min<int32_t>(w->angle.x & 0xFF, 3));
    // Cleared once the id has been taken from it, so the number is not left behind as a tilt.
    w->angle.x = 0;
    task->exec = GrauvikExec;
    // An absent door gets neither shapes nor a display function. Its exec stays installed for the
    // range check and returns on GAbsent.
    if (!GrauvikPresent(w->id)) {
        w->mode = GAbsent;
        return;
    }
    w->user1.f = 0.0f;
    CreateCollision(task, kGrauvikShapes, w->id == 3 ? 7 : 4, kDoorCollisionKind);
    task->destructor = EmptyFunction;
    task->display = GrauvikDisplay;
    w->mode = GClosed;
}

void JDSandSwitchLoad(Task* task) {
    TaskWork* w = task->work;
    task->exec = PlateExec;
    // A character without a flag gets an inert switch: nothing is drawn and no collision is
    // created.
    if (JDFlagFor(kSandFlags) < 0) {
        w->mode = kObjectInert;
        return;
    }
    task->display = PlateDisplay;
    task->destructor = EmptyFunction;
    CreateCollision(task, kPlateShape, 1, kDoorCollisionKind);
    if (w->collision != nullptr) w->collision->radius = kPlateRadius;
    // A plate pressed earlier starts at the bottom in PlateDown, so neither the sinking nor the
    // flag is repeated.
    const bool down = JDFlagSet(kSandFlags);
    w->userByte = down ? PlateDown : kPlateUp;
    w->user1.f = down ? kPlateDown : 0.0f;
    w->mode = ObjectRun;
}
