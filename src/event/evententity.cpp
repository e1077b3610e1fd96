// The scene's entities: character slots, event object slots, placement and the queued controls.
#include "event/evententity.h"

#include "collision/collision.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

// Carries out a cutscene script's calls on characters and objects: making and removing them,
// placing them and telling them what to do. Characters live in the player tables, while an
// object's slot is a task handle that the caller keeps. Look and move calls write into the
// entity's CharExtWork, the queue calls go through it, and all of these return at once; the wait
// calls then poll that same record a frame at a time. An entity without this extension is passed
// over.
constexpr int32_t kCharacterSlots = 8;
constexpr int32_t kCharacterLevel = 1;
constexpr uint16_t kCharacterTaskFlags = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int32_t kHeadingBase = 0x4000;
constexpr uint32_t kPlayerCollisionKind = 0;
constexpr int32_t kControlBackRequest = PREQ_RELEASE;
// This flag sits on the player's work and the next one on the object's; EV_ResetCharacter clears
// them as a pair.
constexpr uint16_t kHeldByObject = 0x0800;
constexpr uint16_t kHoldsPlayer = 0x1000;
constexpr uint16_t kPlayerZeroFlag = 0x0200;

enum : uint8_t { kLookOff = 0, kLookAngles = 1, kLookPoint = 2, kLookEntity = 3 };

// Folds three cases into one null: no entity, no work, or a work without the extension.
CharExtWork* ExtOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->extension : nullptr;
}

bool ValidSlot(int32_t n) {
    return n >= 0 && n < kCharacterSlots;
}

// The player number of a player task, else -1.
int32_t PlayerSlotOf(const Task* entity) {
    // Without this test a null entity would match the first empty slot and pass for a player.
    if (entity == nullptr) return -1;
    for (int32_t n = 0; n < kCharacterSlots; ++n)
        if (PlayerTasks[n] == entity) return n;
    return -1;
}

// A character task freed before its first exec built it: the tables must not keep it.
void ForgetUnbuiltCharacter(Task* task) {
    const int32_t n = PlayerSlotOf(task);
    if (n < 0) return;
    // EV_CreateCharacter fills the three tables together, so they are emptied together; a leftover
    // entry would point at freed memory.
    PlayerTasks[n] = nullptr;
    PlayerTaskWorks[n] = nullptr;
    PlayerMotionWorks[n] = nullptr;
}

// Gives the slot's task up and places the new one there.
TaskWork* PlaceObject(TaskHandle* slot, Task* task, float x, float y, float z, int32_t ax, int32_t ay,
                      int32_t az) {
    if (task == nullptr || task->work == nullptr) {
        // The slot has not taken this task, so it is freed here or nothing would hold it.
        if (task != nullptr) FreeTask(task);
        return nullptr;
    }
    *slot = MakeTaskHandle(task);
    TaskWork* w = task->work;
    w->position = {x, y, z};
    // Object angles are stored as given, unlike a character's heading, which is turned round
    // against kHeadingBase.
    w->angle = {ax, ay, az};
    return w;
}

// Waits a frame at a time while the entity lives and `busy` holds for its extension.
template <typename Busy> void WaitWhile(Task* entity, Busy busy) {
    // The entity may be freed while the script waits, so the handle is looked up afresh each round
    // instead of keeping the pointer. The test comes before the wait, so an idle entity costs no
    // frame.
    const TaskHandle handle = MakeTaskHandle(entity);
    for (;;) {
        Task* live = TaskFromHandle(handle);
        CharExtWork* ext = ExtOf(live);
        if (ext == nullptr || !busy(ext)) return;
        EV_Wait(1);
    }
}

// There is no queue for moves: a new command overwrites the one in force, a turn included. The
// velocity is reset first so that earlier speed does not carry into the scripted move.
void SetMove(Task* entity, uint8_t command, float x, float y, float z, float speed, float accel) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    EV_ResetVelocity(entity);
    ext->autoMode = command;
    ext->autoParam.f[0] = x;
    ext->autoParam.f[1] = y;
    ext->autoParam.f[2] = z;
    ext->autoSpeed = speed;
    ext->autoAccel = accel;
}

} // namespace

Task* EV_GetCharacter(int32_t n) {
    return ValidSlot(n) ? GetPlayerTask(n) : nullptr;
}

Task* EV_CreateCharacter(int32_t n, TaskFunc main, float x, float y, float z, int32_t ax, int32_t ay,
                         int32_t az) {
    // A taken slot is refused, not replaced. EV_DeleteCharacter does not empty the table itself,
    // so the number can be used again only once its entry has been cleared.
    if (!ValidSlot(n) || PlayerTasks[n] != nullptr) return nullptr;
    Task* task = CreateTask(kCharacterTaskFlags, kCharacterLevel, main);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    // The extension first, so the script can queue on the character before its first exec builds it.
    if (AllocCharExtWork(w) == 0) {
        // No table names the task yet, so freeing it is all the clean-up needed.
        FreeTask(task);
        return nullptr;
    }
    w->value = static_cast<uint32_t>(n); // the character's main adds its id
    w->position = {x, y, z};
    // The heading is stored as a quarter turn minus the script's angle: 0x1000 becomes 0x3000.
    w->angle = {ax, kHeadingBase - ay, az};
    task->destructor = ForgetUnbuiltCharacter; // the built character puts its own in
    PlayerTasks[n] = task;
    KeepTaskPointer(&PlayerTasks[n]);
    PlayerTaskWorks[n] = w;
    PlayerMotionWorks[n] = task->motionWork;
    return task;
}

void EV_DeleteCharacter(int32_t n) {
    Task* task = EV_GetCharacter(n);
    if (task != nullptr) DestroyTask(task);
}

// Clears the queued controls, asks for normal control back, stops the player and unties him from
// an object that holds him. Returns 0 when the slot has no task and 1 otherwise, whether or not
// anything was held.
int32_t EV_ResetCharacter(int32_t n) {
    Task* task = EV_GetCharacter(n);
    if (task == nullptr) return 0;
    EV_ClearAllControls(task);
    ForcePlayerAction(n, kControlBackRequest);
    SetPlayerVelocity(n, 0.0f, 0.0f, 0.0f);
    TaskWork* w = PlayerTaskWorks[n];
    if (w != nullptr && (w->flags & kHeldByObject) != 0) {
        w->flags = static_cast<uint16_t>(w->flags & ~kHeldByObject);
        PlayerWork* player = GetPlayerWork(n);
        if (player != nullptr) {
            // The object may have lost its work already, so its flag is cleared only when it can
            // be reached; the player's pointer is dropped either way.
            if (player->heldObject != nullptr && player->heldObject->work != nullptr)
                player->heldObject->work->flags =
                    static_cast<uint16_t>(player->heldObject->work->flags & ~kHoldsPlayer);
            player->heldObject = nullptr;
        }
    }
    // Only player number 0 has this flag cleared, and the number is read from the work, not from
    // n.
    if (w != nullptr && task->work != nullptr && PlayerNumberOf(task->work) == 0)
        w->flags = static_cast<uint16_t>(w->flags & ~kPlayerZeroFlag);
    return 1;
}

TaskWork* EV_CreateObject(TaskHandle* slot, float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    if (slot == nullptr) return nullptr;
    // The old object is given up before the new one is made, so a failed creation leaves the slot
    // empty.
    EV_FreeObject(slot);
    return PlaceObject(slot, CreateEventObjectTask(), x, y, z, ax, ay, az);
}

TaskWork* EV_CreateObjectFunc(TaskHandle* slot, EventObjectCreateFunc create, float x, float y, float z,
                              int32_t ax, int32_t ay, int32_t az) {
    if (slot == nullptr) return nullptr;
    EV_FreeObject(slot);
    // By now the slot is already empty, so a null function still removes the old object.
    if (create == nullptr) {
        DebugPrintf("\nERROR : EV_CreateObjectFunc() func=NULL\n\n");
        return nullptr;
    }
    return PlaceObject(slot, create(), x, y, z, ax, ay, az);
}

void EV_FreeObject(TaskHandle* slot) {
    if (slot == nullptr) return;
    // Looking the handle up first means an object that has already gone is not destroyed again.
    if (Task* task = TaskFromHandle(*slot)) DestroyTask(task);
    *slot = TaskHandle{};
}

Task* EV_ObjectOf(const TaskHandle* slot) {
    return slot != nullptr ? TaskFromHandle(*slot) : nullptr;
}

void EV_ResetVelocity(Task* entity) {
    // Only a player whose second work is of the motion kind goes on to the reset; other entities
    // are left unchanged.
    if (PlayerSlotOf(entity) < 0 || entity->motionWork == nullptr ||
        entity->secondWorkKind != kSecondWorkMotion)
        return;
    if (entity->motionWork->playerWork != nullptr)
        ResetPlayerVelocity(entity->motionWork, entity->motionWork->playerWork);
}

void EV_SetPosition(Task* entity, float x, float y, float z) {
    if (entity == nullptr || entity->work == nullptr) return;
    EV_ResetVelocity(entity);
    TaskWork* w = entity->work;
    w->position = {x, y, z};
    // For a player the position history is given the new place too, as it would otherwise still
    // hold the one he was moved from.
    if (w->collision != nullptr && w->collision->kind == kPlayerCollisionKind)
        SetPlayerHistory(PlayerNumberOf(w), 0, &w->position, nullptr);
}

void EV_SetAngle(Task* entity, int32_t x, int32_t y, int32_t z) {
    if (entity == nullptr || entity->work == nullptr) return;
    EV_ResetVelocity(entity);
    // Uses the same turned heading as EV_CreateCharacter, so a script angle means the same in both
    // calls.
    entity->work->angle = {x, kHeadingBase - y, z};
    // A player's own control turns him to its wanted heading: it must be the one he is set to, or he
    // turns back to where his last walk pointed once the scene hands him back.
    if (PlayerSlotOf(entity) >= 0 && entity->motionWork != nullptr &&
        entity->secondWorkKind == kSecondWorkMotion)
        entity->motionWork->words[kMotionWordWantedHeading].i = entity->work->angle.y;
}

void EV_SetGroundMode(Task* entity, int32_t mode) {
    // Only the low 8 bits of the mode are kept.
    if (CharExtWork* ext = ExtOf(entity)) ext->groundFlags = static_cast<uint8_t>(mode);
}

void EV_SetShadowSize(Task* entity, float size) {
    if (CharExtWork* ext = ExtOf(entity)) ext->shadowSize = size;
}

void EV_SetCollisionRadius(Task* entity, float radius) {
    if (entity == nullptr || entity->work == nullptr) return;
    CollisionInfo* c = entity->work->collision;
    // Resizes the first shape only; further shapes keep their size.
    if (c != nullptr && c->shapes != nullptr && c->shapeCount != 0) c->shapes[0].a = radius;
}

void EV_ClearAllControls(Task* entity) {
    EV_ClearActions(entity);
    EV_ClearPaths(entity);
    EV_LookOff(entity);
    EV_ClearMove(entity);
    EV_StopMouth(entity);
}

void EV_QueueAction(Task* entity, ACTION* action, TEXLIST* texList, float speed, uint32_t flags,
                    int32_t linkFrames) {
    if (ExtOf(entity) == nullptr) return;
    // ExtOf has already shown that the work exists. Flags and link frames are cut to 8 bits, so a
    // link of 300 frames would arrive as 44.
    CharExtQueueAction(entity->work, action, texList, speed, static_cast<uint8_t>(flags),
                       static_cast<uint8_t>(linkFrames));
}

void EV_QueueMotion(Task* entity, OBJECT* object, MOTION* motion, TEXLIST* texList, float speed,
                    uint32_t flags, int32_t linkFrames) {
    if (ExtOf(entity) == nullptr) return;
    CharExtQueueMotion(entity->work, object, motion, texList, speed, static_cast<uint8_t>(flags),
                       static_cast<uint8_t>(linkFrames));
}

void EV_ClearActions(Task* entity) {
    if (ExtOf(entity) != nullptr) CharExtClearActions(entity->work);
}

void EV_WaitActions(Task* entity) {
    // A null queue is the sign that the actions are done, so the script waits for as long as
    // anything stays queued.
    WaitWhile(entity, [](const CharExtWork* ext) { return ext->actionQueue != nullptr; });
}

void EV_QueuePath(Task* entity, const ScriptMovePath* path, float speed, uint32_t flags) {
    if (ExtOf(entity) != nullptr) CharExtQueuePath(entity->work, path, speed, flags);
}

void EV_ClearPaths(Task* entity) {
    if (ExtOf(entity) != nullptr) CharExtClearPaths(entity->work);
}

void EV_WaitPaths(Task* entity) {
    // Works like the action wait, but on the path queue, so the two can be waited for separately.
    WaitWhile(entity, [](const CharExtWork* ext) { return ext->pathQueue != nullptr; });
}

void EV_LookOff(Task* entity) {
    if (CharExtWork* ext = ExtOf(entity)) ext->lookMode = kLookOff;
}

void EV_LookAtAngles(Task* entity, int32_t a, int32_t b, int32_t c) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    ext->lookMode = kLookAngles;
    ext->lookAngles = {a, b, c};
}

void EV_LookAtPoint(Task* entity, float x, float y, float z) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    ext->lookMode = kLookPoint;
    ext->lookPoint = {x, y, z};
}

void EV_LookAtEntity(Task* entity, Task* target, float x, float y, float z) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    ext->lookMode = kLookEntity;
    ext->lookTarget = target;
    // Shares its field with EV_LookAtPoint, so the point of an earlier look is overwritten.
    ext->lookPoint = {x, y, z};
}

void EV_ClearMove(Task* entity) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    // Going back to kAutoNone is also what lets a script out of EV_WaitMove.
    ext->autoMode = kAutoNone;
    ext->autoSpeed = 0.0f;
    ext->autoAccel = 0.0f;
}

void EV_MoveToPoint(Task* entity, float x, float y, float z) {
    SetMove(entity, kAutoGoToPoint, x, y, z, 0.0f, 0.0f);
}

void EV_MoveToPointEx(Task* entity, float x, float y, float z, float speed, float accel) {
    SetMove(entity, kAutoGoToPoint, x, y, z, speed, accel);
}

void EV_TurnBy(Task* entity, int32_t x, int32_t y, int32_t z) {
    CharExtWork* ext = ExtOf(entity);
    if (ext == nullptr) return;
    // Takes the same mode field as the moves, so it replaces a running one. Unlike SetMove, it
    // leaves the velocity and the stored speed and acceleration as they were.
    ext->autoMode = kAutoTurnBy;
    ext->autoParam.i[0] = x;
    ext->autoParam.i[1] = y;
    ext->autoParam.i[2] = z;
}

void EV_WaitMove(Task* entity) {
    // Covers moves and turns alike, as both use autoMode, and returns at once when neither is set.
    WaitWhile(entity, [](const CharExtWork* ext) { return ext->autoMode != kAutoNone; });
}
