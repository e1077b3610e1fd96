/*
 * Steps the city's carried objects and key blocks as small state machines. The loaders choose a
 * starting mode and install the exec and display functions; the exec functions then run the
 * physics and watch the held flag, which is only read here. When the flag appears, TakeHold
 * reports the carry type to player 1, and when it goes, CarriedStep withdraws it. The two eggs
 * affect each other through the lost mark and the seat's event flag. A waiting key block owns its
 * key as a child task and is what runs it.
 */
#include "fields/city/citycarried.h"

#include "Advertise/hints.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/cityitems.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
constexpr int32_t kPhysicsType = 4;
constexpr uint16_t kFloorOnly = 0x02;
constexpr uint32_t kPickFlags = 0x2400, kPartFlags = 0x2000;
constexpr uint8_t kPickPush = 0x70;
constexpr float kMannequinRaise = 8.0f, kShadowLift = 0.1f;
constexpr int32_t kCardTurn = 0x400;
constexpr int32_t kLandSound = 533, kKeyInSound = 522;
constexpr float kSeatRadiusSq = 25.0f, kSeatBelow = 10.0f, kSeatLift = 7.0f;
constexpr int32_t kSeatArea = 0;
constexpr float kKeyReachSq = 50.0f, kKeyReachHeight = 2.0f;
constexpr uint32_t kSocketBlend = 0x00100000u;
constexpr uint16_t kKeyTaskFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int32_t kNoCardLast = 7;

// Set when a dropped real egg times out, which makes a lying fake egg destroy itself as well.
// Loading a real egg clears it.
int32_t g_realEggLostMark = 0;

// The first shape of each carried object, with a larger radius than the body shapes that follow
// it: 5.5 against 2 for the card and the eggs.
constexpr CollisionShape Pick(float r, float b, float y) {
    return CollisionShape{0, ShapeCylinder, kPickPush, 0,        kPickFlags, {0.0f, y, 0.0f}, r,
                          b, 0.0f,          0,         {0, 0, 0}};
}
constexpr CollisionShape Part(uint8_t form, float r, float b, float y) {
    return CollisionShape{0, form, 0, 0, kPartFlags, {0.0f, y, 0.0f}, r, b, 0.0f, 0, {0, 0, 0}};
}
const CollisionShape kMannequinShapes[3] = {Pick(5.5f, 10.5f, 1.0f), Part(ShapeCylinder, 5.0f, 10.0f, 1.0f),
                                            Part(ShapeSphere, 5.0f, 0.0f, 14.0f)};
const CollisionShape kCardShapes[2] = {Pick(5.5f, 3.0f, 3.0f), Part(ShapeCylinder, 2.0f, 3.0f, 3.0f)};
const CollisionShape kEggShapes[2] = {Pick(5.5f, 4.0f, 2.0f), Part(ShapeCylinder, 2.0f, 4.0f, 2.0f)};
const CollisionShape kKeyShapes[2] = {Pick(6.5f, 3.0f, 3.0f), Part(ShapeCylinder, 3.5f, 3.0f, 3.0f)};
const CollisionShape kBlockWaiting = {0,    ShapeBox, 0x77, 0xE0, 0,        {0.0f, 1.5f, 0.0f},
                                      5.0f, 1.5f,     5.0f, 0,    {0, 0, 0}};
// Replaces the waiting shape once the key is in; it is narrower and taller, 4, 3, 4 against 5,
// 1.5, 5.
const CollisionShape kBlockComplete = {0,    ShapeBox, 0x77, 0xE0, 0,        {0.0f, 3.0f, 0.0f},
                                       4.0f, 3.0f,     4.0f, 0,    {0, 0, 0}};

const char* const kCardPages[] = {"The pomi card. Hand it in where it is asked for.", nullptr};
const char* const kKeyPages[] = {"A key. It fits the socket of a key block.", nullptr};

bool Held(const TaskWork* w) {
    return (w->flags & kHeldFlag) != 0;
}

int32_t PlayerHeading() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? p->angle.y : 0;
}

// Gives the task its collision and loose-object physics. On failure the task has already been
// deleted, so a caller must return at once without touching it.
bool SetUp(Task* task, const CollisionShape* shapes, int32_t count) {
    TaskWork* w = task->work;
    if (CreateCollision(task, shapes, count, kKind) == 0 ||
        InitMoveObject(w, task->motionWork, kPhysicsType) == 0) {
        DeleteSetObject(task);
        return false;
    }
    CalcCollisionRadius(w);
    w->flags |= kFloorOnly;
    return true;
}

bool IsEgg(const TaskWork* w) {
    return w->value == kCarryRealEgg || w->value == kCarryFakeEgg;
}

int32_t CarryType(const TaskWork* w) {
    return static_cast<int32_t>(w->value);
}

void DrawModelAt(const TaskWork* w, const OBJECT* model, float raise) {
    if (model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + raise, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
}

void CarriedDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const bool card = CarryType(w) == kCarryPomiCard;
    // The card is drawn even when inert and even when player 1 is not running; the other objects
    // are hidden in both cases.
    if (w->mode == kCarriedInert && !card) return;
    if (!card && !CityPlayerRuns()) return;
    DrawModelAt(w, static_cast<const OBJECT*>(w->user0.p), 0.0f);
}

void MannequinDraw(Task* task) {
    if (DrawsSkipped() || !CityPlayerRuns()) return;
    const TaskWork* w = task->work;
    if (w->mode == kCarriedInert) return;
    SaveControlFlags();
    EnableControlFlags(0x10);
    DrawModelAt(w, GetCityItemArt().mannequin, kMannequinRaise);
    RestoreControlFlags();
    // The shadow is drawn at the object's own height plus a small lift, so it would float in the
    // air if it were not limited to a grounded mannequin.
    if ((w->flags & kTaskWorkOnGround) != 0) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + kShadowLift, w->position.z);
        LateDrawObjectClipBias(&DropShadowObject, 1.0f);
        hxPopMatrix1();
    }
}

void TakeHold(Task* task) {
    TaskWork* w = task->work;
    SetPlayerCarryType(0, CarryType(w));
    w->mode = kCarriedHeld;
    if (CarryType(w) == kCarryPomiCard) ShowMessagePages(kCardPages);
    if (IsEgg(w)) {
        // Only the egg that sits on the seat clears the seat flag. Picking up the other egg must
        // leave the flag of the seated one alone.
        if (w->subMode != kEggOffSeat) {
            w->subMode = kEggOffSeat;
            ClearEventFlag(kEggSeatFlag);
        }
        // Clearing the mark lets the landing sound play again after the next drop.
        w->userByte = 0;
    }
}

// The carried step shared by the mannequin, the card and the eggs.
void CarriedStep(Task* task) {
    TaskWork* w = task->work;
    w->angle.y = -PlayerHeading();
    // Physics runs before the held test, so a release is noticed in the same step.
    UpdateObjectPhysics(task);
    if (Held(w)) {
        // The keep status is renewed on every step the object is held.
        SetObjectStatusKeep(task);
        return;
    }
    SetPlayerCarryType(0, 0);
    w->mode = kCarriedDropped;
    // The dropped time starts from zero with each drop.
    w->userWord = 0;
    // Eggs give up the keep bit at once, whereas the mannequin gives it up when it touches the
    // ground.
    if (IsEgg(w)) CityClearKeep(task);
}

void EggLying(Task* task) {
    TaskWork* w = task->work;
    if (CarryType(w) == kCarryFakeEgg && g_realEggLostMark != 0) {
        DestroyTask(task);
        return;
    }
    UpdateObjectPhysics(task);
    // The mark makes the landing sound play once per fall instead of on every grounded step.
    if ((w->flags & kTaskWorkOnGround) != 0 && w->userByte == 0) {
        PlaySE(kLandSound, w, 0, 0);
        w->userByte = 1;
    }
    // The increment comes last in the condition, so only a dropped egg off the seat ages. It is
    // destroyed when the count reaches 1801; an egg that was never picked up, or one on the seat,
    // stays.
    if (w->mode == kCarriedDropped && w->subMode == kEggOffSeat && ++w->userWord > kDroppedFrames) {
        if (CarryType(w) == kCarryRealEgg) g_realEggLostMark = 1;
        DestroyTask(task);
        return;
    }
    // The event flag also serves as the occupied mark, so a second egg cannot take the seat.
    if (GetEventFlag(kEggSeatFlag) == 0 &&
        IsOnEggSeat(GetGameState().act & 0xFF, w->position.x, w->position.y, w->position.z)) {
        SetEventFlag(kEggSeatFlag);
        // The egg snaps to the middle of the seat horizontally and keeps its height.
        w->position.x = kCityEggSeatX;
        w->position.z = kCityEggSeatZ;
        w->subMode = kEggOnSeat;
    }
    if (Held(w)) TakeHold(task);
}

// Clears the keep bit however the egg's task ends, so that its placed-object entry is not left
// marked.
void EggDestructor(Task* task) {
    CityClearKeep(task);
}

void EggLoad(Task* task, int32_t type, OBJECT* model) {
    if (GetEventFlag(kEggsGoneFlag) != 0) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->value = static_cast<uint32_t>(type);
    w->user0.p = model;
    w->userWord = 0;
    w->subMode = kEggOffSeat;
    // If the player already carries this kind of egg, the newly placed one starts inert: it is
    // neither moved nor drawn, so no second copy shows.
    w->mode = GetPlayerCarryType(0) == type ? kCarriedInert : kCarriedLying;
    if (!SetUp(task, kEggShapes, 2)) return;
    if (type == kCarryRealEgg) g_realEggLostMark = 0;
    // The fake egg starts with the landing mark set, so its sound is first heard after it has been
    // carried and dropped.
    w->userByte = type == kCarryFakeEgg ? 1 : 0;
    task->exec = CarriedExec;
    task->display = CarriedDraw;
    task->destructor = EggDestructor;
}

// ---- Key blocks ----

void KeyDraw(Task* task) {
    if (DrawsSkipped()) return;
    DrawModelAt(task->work, GetCityItemArt().key, 0.0f);
}

void KeyBlockDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const CityItemArt& art = GetCityItemArt();
    if (w->mode == KeyBlockWaiting) {
        DrawModelAt(w, art.block, 0.0f);
        DrawModelAt(w, art.socket, 0.0f);
    } else {
        DrawModelAt(w, art.blockWithKey, 0.0f);
    }
}

} // namespace

bool IsOnEggSeat(int32_t area, float x, float y, float z) {
    if (area != kSeatArea) return false;
    const float dx = x - kCityEggSeatX, dz = z - kCityEggSeatZ;
    // Both limits are strict. An offset of 3 and 4 gives 9 + 16 = 25 and misses the seat. A height
    // of 16 passes because 16 - 7 = 9, while 17 gives 10 and fails. There is no lower height
    // limit.
    return dx * dx + dz * dz < kSeatRadiusSq && y - kSeatLift < kSeatBelow;
}

int32_t RealEggLost() {
    return g_realEggLostMark;
}

void MannequinLoad(Task* task) {
    // Collision and physics are left to the first exec run, which recognises itself by the display
    // function still being null.
    task->work->value = kCarryMannequin;
    task->exec = MannequinExec;
}

void MannequinExec(Task* task) {
    TaskWork* w = task->work;
    if (task->display == nullptr) { // the first frame sets itself up
        w->angle.x = 0;
        w->angle.z = 0;
        // Only a mannequin with a placed-object entry can start inert; one without an entry is
        // live even if the player carries that type.
        const bool carried = GetPlayerCarryType(0) == kCarryMannequin && task->setStatus != nullptr;
        if (!SetUp(task, kMannequinShapes, 3)) return;
        task->display = MannequinDraw;
        w->mode = carried ? kCarriedInert : kCarriedDropped;
    }
    if (CheckRangeOut(task) != 0) return;
    w->angle.x = 0;
    w->angle.z = 0;
    switch (w->mode) {
    // Lying and dropped are treated alike and no time is counted, so a dropped mannequin does not
    // vanish as the card and eggs do.
    case kCarriedLying:
    case kCarriedDropped: {
        const VECTOR before = w->position;
        UpdateObjectPhysics(task);
        if ((w->flags & kTaskWorkOnGround) != 0) {
            // The position from before the physics step is restored whole, height included.
            w->position = before; // it never slides
            CityClearKeep(task);
        }
        if (Held(w)) TakeHold(task);
        break;
    }
    case kCarriedHeld:
        CarriedStep(task);
        break;
    default:
        break;
    }
    MannequinDraw(task);
}

void PomiCardLoad(Task* task) {
    const int32_t character = GetPlayerCharacter(0);
    // The card loads for characters 0, 2, 3, 5, 6 and 7; the range test also turns away a negative
    // number.
    if (character == 1 || character == 4 || character < 0 || character > kNoCardLast) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    w->value = kCarryPomiCard;
    w->user0.p = GetCityItemArt().pomiCard;
    w->userWord = 0;
    // As with the eggs, a card that loads while one is being carried starts inert.
    w->mode = GetPlayerCarryType(0) == kCarryPomiCard ? kCarriedInert : kCarriedLying;
    if (!SetUp(task, kCardShapes, 2)) return;
    task->exec = CarriedExec;
    task->display = CarriedDraw;
}

void RealEggLoad(Task* task) {
    task->work->angle.x = 0;
    task->work->angle.z = 0;
    EggLoad(task, kCarryRealEgg, GetCityItemArt().realEgg);
}

void FakeEggLoad(Task* task) {
    task->work->angle.x = 0;
    task->work->angle.z = 0;
    EggLoad(task, kCarryFakeEgg, GetCityItemArt().fakeEgg);
}

void CarriedExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kCarriedLying:
    case kCarriedDropped:
        if (IsEgg(w)) {
            EggLying(task);
            // EggLying returns nothing, so a changed exec is the sign that the task was destroyed;
            // going on would draw a dead task.
            if (task->exec != CarriedExec) return; // deleted itself
            break;
        }
        UpdateObjectPhysics(task);
        w->angle.y += kCardTurn;
        // Only a dropped card ages. One still lying where it was placed waits without limit.
        if (w->mode == kCarriedDropped && ++w->userWord > kDroppedFrames) {
            DestroyTask(task);
            return;
        }
        if (Held(w)) TakeHold(task);
        break;
    case kCarriedHeld:
        CarriedStep(task);
        break;
    case kCarriedRemove:
        DeleteSetObject(task);
        return;
    default:
        break;
    }
    CarriedDraw(task);
}

void KeyBlockLoad(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    // The block waits for a key only for this character and only until the story flag is set.
    // Otherwise it loads already complete, without a key.
    const bool waiting = GetPlayerCharacter(0) == kCharacterDunmo && GetEventFlag(kBlocksDoneFlag) == 0;
    if (CreateCollision(task, waiting ? &kBlockWaiting : &kBlockComplete, 1, kKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    w->mode = waiting ? KeyBlockWaiting : KeyBlockComplete;
    if (waiting) {
        if (Task* key = CreateChildTask(kKeyTaskFlags, BlockKeyExec, task)) {
            // The block's scale is used as the key's offset from the block, along the world axes:
            // a block at x 100 with scale x 20 puts its key at x 120.
            key->work->position = {w->position.x + w->scale.x, w->position.y + w->scale.y,
                                   w->position.z + w->scale.z};
        }
        const OBJECT* socket = GetCityItemArt().socket;
        // This changes the model's own material, which stays changed after the task ends. Setting
        // the bit again on another load has no further effect.
        if (socket != nullptr && socket->model != nullptr && socket->model->materialCount > 0)
            socket->model->materials[0].attrFlags |= kSocketBlend;
        // Each waiting block that loads starts the count of filled blocks again, so a block loaded
        // after the other was filled resets it.
        ClearEventFlag(kFirstBlockFlag);
        task->destructor = FreeChildTasksStub;
    }
    task->exec = KeyBlockExec;
    task->display = KeyBlockDraw;
}

void KeyBlockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == KeyBlockWaiting) {
        const Task* key = task->child;
        // The key counts only when it has finished its setup and has been let go; carrying it past
        // the block does nothing.
        if (key != nullptr && key->work->mode != kKeySetUp && !Held(key->work)) {
            const float dx = key->work->position.x - w->position.x,
                        dz = key->work->position.z - w->position.z;
            // The key must be within 2 in height and about 7.07 horizontally. Offsets of 5 and 4
            // give 41 and fit, while 5 and 5 give 50 and do not.
            if (std::fabs(key->work->position.y - w->position.y) <= kKeyReachHeight &&
                dx * dx + dz * dz < kKeyReachSq) {
                w->mode = KeyBlockComplete;
                // The key's task ends here, so the key pointer must not be used below this line.
                FreeChildTasks(task);
                PlaySE(kKeyInSound, w, 0, 0);
                if (CollisionShape* s = GetCollisionShape(w, 0)) {
                    *s = kBlockComplete;
                    // The radius was worked out from the waiting shape and has to be recomputed
                    // once the shape is overwritten.
                    CalcCollisionRadius(w);
                }
                // The first block filled finds the flag clear and sets it; the second finds it set
                // and raises the story flag instead.
                if (GetEventFlag(kFirstBlockFlag) != 0)
                    SetEventFlag(kBlocksDoneFlag);
                else
                    SetEventFlag(kFirstBlockFlag);
            }
        }
    }
    KeyBlockDraw(task);
    RegisterCollision(w);
    // The key runs after the block's test, so the block judges the position the key reached on the
    // previous run.
    if (w->mode == KeyBlockWaiting) RunChildTasks(task);
}

void BlockKeyExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kKeySetUp: // its first frame
        // On failure the mode stays at setup, so the key is not drawn and the setup is tried again
        // on the next run.
        if (CreateCollision(task, kKeyShapes, 2, kKind) == 0 ||
            InitMoveObject(w, task->motionWork, kPhysicsType) == 0)
            return;
        CalcCollisionRadius(w);
        w->flags |= kFloorOnly;
        w->mode = kKeyLying;
        break;
    case kKeyLying:
        UpdateObjectPhysics(task);
        if (Held(w)) {
            w->mode = KeyHeld;
            ShowMessagePages(kKeyPages);
        }
        break;
    case KeyHeld:
        // The heading follows the player only while the key is held, so a released key keeps the
        // last one. It has no time limit and lies until it is taken again or freed with its block.
        if (Held(w))
            w->angle.y = -PlayerHeading();
        else
            w->mode = kKeyLying;
        UpdateObjectPhysics(task);
        break;
    default:
        break;
    }
    KeyDraw(task);
}

bool CityPlayerRuns() {
    const Task* p = GetPlayerTask(0);
    return p != nullptr && p->exec != nullptr;
}

void CityClearKeep(Task* task) {
    // A task without a placed-object entry has no bit to clear.
    if (task->setStatus != nullptr)
        task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags & ~kSetStatusKeep);
}
