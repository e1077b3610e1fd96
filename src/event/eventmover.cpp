// Event movers: per-kind set-up, the per-frame step and the ten slots.
#include "event/eventmover.h"

#include "collision/camerastate.h"
#include "gameheap.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"
#include "taskhandle.h"

#include <initializer_list>

namespace {

constexpr int32_t kMoverLevel = 5;
// Half a turn in angle units of 65536 to the turn; PlacedByPlayer subtracts the player's heading
// from it.
constexpr int32_t kHalfTurn = 0x8000;
constexpr float kUnitsPerDegree = 65536.0f / 360.0f;
constexpr int32_t kPlayerCount = 8;

// The mode byte: each kind's starter value; the first run moves it on to the running value, the last
// running frame to the finished value.
enum : uint8_t {
    // Each kind owns three values in a row, its starter value plus kRunning and kFinished: kMove
    // covers 1 to 3, kMoveTurn 4 to 6. A new kind needs three unused values and an entry in
    // KindOf's list.
    kMove = 1,
    kMoveTurn = 4,
    kCarry = 7,
    kCarryTurn = 10,
    kCarryFollow = 13,
    kCarryByPlayer = 19,
};
constexpr uint8_t kRunning = 1;
constexpr uint8_t kFinished = 2;

struct MoverRecord {
    TaskHandle carried;
    TaskHandle reference;
    VECTOR start;
    VECTOR end;
    VECTOR velocity;
    VECTOR offset;
    ANGLE3 held; // the angles kept, or the angle offsets from the reference
    ANGLE3 endAngle;
    ANGLE3 angleSpeed;
    uint8_t player;
    // Never 0 once Start has run, because FramesOf turns 0 into 1.
    int32_t frames; // negative: until stopped
    // Running frames done so far; the arming run is not counted.
    int32_t counter;
    int32_t slot;
};

// Start treats a slot as free when its handle no longer resolves to a task, so the table needs no
// other in-use flag.
TaskHandle g_slots[kEventMoverSlots] = {};

MoverRecord* RecordOf(Task* task) {
    return static_cast<MoverRecord*>(task->work->user0.p);
}

// Maps any of a kind's three values back to its starter value: 8 lies in 7 to 9 and gives kCarry.
// A value outside every range, such as 0 or 17, gives 0, which MoverExec takes as nothing to do.
uint8_t KindOf(uint8_t mode) {
    for (uint8_t kind : {kMove, kMoveTurn, kCarry, kCarryTurn, kCarryFollow, kCarryByPlayer})
        if (mode >= kind && mode <= kind + kFinished) return kind;
    return 0;
}

void Add(VECTOR& a, const VECTOR& b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
}

void Add(ANGLE3& a, const ANGLE3& b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
}

VECTOR Sum(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Keeps the divisions by the frame count defined. Negative counts pass unchanged, since they mark
// a mover without an end.
int32_t FramesOf(int32_t frames) {
    return frames == 0 ? 1 : frames;
}

// Integer division drops the remainder toward zero: from 0 to 100 over 7 frames gives 14 a frame,
// so the turn stops at 98.
ANGLE3 Speeds(const ANGLE3& from, const ANGLE3& to, int32_t frames) {
    const int32_t n = FramesOf(frames);
    return {(to.x - from.x) / n, (to.y - from.y) / n, (to.z - from.z) / n};
}

// Adding a half before the cast rounds positive angles to the nearest unit: 90 degrees become
// 16384.5 and are cut to 16384.
int32_t FromDegrees(float degrees) {
    return static_cast<int32_t>(degrees * kUnitsPerDegree + 0.5f);
}

// Resolved anew on every running frame, because the entity behind the handle may die between two
// frames. Null covers both a dead task and one without work.
TaskWork* LiveWork(const TaskHandle& handle) {
    Task* task = TaskFromHandle(handle);
    return task != nullptr ? task->work : nullptr;
}

void ClearSlotOf(Task* task) {
    for (TaskHandle& slot : g_slots)
        if (TaskFromHandle(slot) == task) slot = TaskHandle{};
}

// Frees the record together with the task. After End the slot search finds nothing more; it
// matters when the task goes by another way than End.
void MoverDestructor(Task* task) {
    ClearSlotOf(task);
    if (task->work != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

// The slot is emptied before the task is destroyed, so the slot can be taken again from this
// moment.
void End(Task* task) {
    ClearSlotOf(task);
    DestroyTask(task);
}

// The entity's place at player n's held-item point: the offset from the hand point turned with the
// player, raised to the player's collision centre.
bool PlacedByPlayer(const MoverRecord& r, VECTOR* out) {
    // Both player tables are read again each frame, so a player who leaves makes this false and
    // thereby ends the mover.
    const TaskWork* pw = r.player < kPlayerCount ? PlayerTaskWorks[r.player] : nullptr;
    const PlayerWork* player = r.player < kPlayerCount ? PlayerWorks[r.player] : nullptr;
    if (pw == nullptr || player == nullptr) return false;
    const VECTOR& hand = player->nodePos[0];
    // The hand's x is subtracted while its y and z are added. With an offset of (1, 0, 0) and a
    // hand at (2, 30, 4) the vector to turn is (-1, 30, 4).
    VECTOR v{r.offset.x - hand.x, r.offset.y + hand.y, r.offset.z + hand.z};
    // The angles follow the letters of the order string, z, x, y. The heading goes in as half a
    // turn minus the player's own: 0x3000 becomes 0x5000.
    CameraTurn(&v, "ZXY", pw->angle.z, pw->angle.x, kHalfTurn - pw->angle.y);
    *out = Sum(pw->position, v);
    out->y += player->params.centreHeight;
    return true;
}

// One running frame; false when an entity it needs is gone.
bool Step(TaskWork* w, MoverRecord& r, TaskWork* carried) {
    const uint8_t kind = KindOf(w->mode);
    TaskWork* reference = nullptr;
    if (kind == kCarry || kind == kCarryTurn || kind == kCarryFollow) {
        reference = LiveWork(r.reference);
        // Checked before anything is written, so a lost reference leaves the carried entity where
        // the last frame put it.
        if (reference == nullptr) return false;
    }
    switch (kind) {
    case kMove:
        // The path is summed in the mover's own work and then copied over, so whatever else moves
        // the carried entity between frames is overwritten and does not bend the path.
        Add(w->position, r.velocity);
        carried->position = w->position;
        carried->angle = r.held;
        break;
    case kMoveTurn:
        Add(w->position, r.velocity);
        Add(w->angle, r.angleSpeed);
        carried->position = w->position;
        carried->angle = w->angle;
        break;
    case kCarry:
        // Built from the reference's present position each frame rather than summed, so the offset
        // cannot drift however far the reference moves.
        carried->position = Sum(reference->position, r.offset);
        carried->angle = r.held;
        break;
    case kCarryTurn:
        carried->position = Sum(reference->position, r.offset);
        Add(w->angle, r.angleSpeed);
        carried->angle = w->angle;
        break;
    case kCarryFollow:
        carried->position = Sum(reference->position, r.offset);
        // Copied first and then offset, because adding to the carried angles directly would pile
        // up the offset frame after frame.
        carried->angle = reference->angle;
        Add(carried->angle, r.held);
        break;
    case kCarryByPlayer:
        // Writes the position alone; the entity's angles stay free for other code to set.
        if (!PlacedByPlayer(r, &carried->position)) return false;
        break;
    default:
        return false;
    }
    return true;
}

// Runs once per logic step. For 3 frames the task runs four times: the first run arms it, the next
// three each take a step, and the last of these brings the counter to 3 and ends it.
void MoverExec(Task* task) {
    TaskWork* w = task->work;
    MoverRecord* r = RecordOf(task);
    const uint8_t kind = KindOf(w->mode);
    // A finished mover that is still run takes no further step.
    if (r == nullptr || kind == 0 || w->mode == kind + kFinished) return;
    if (w->mode == kind) {
        w->mode = static_cast<uint8_t>(kind + kRunning); // armed: the movement starts next frame
        return;
    }
    TaskWork* carried = LiveWork(r->carried);
    // The mover ends without the finished mode when the carried entity, its reference or its
    // player is gone.
    if (carried == nullptr || !Step(w, *r, carried)) {
        End(task);
        return;
    }
    ++r->counter;
    // The test for a negative count must stay in front, or an endless mover would end after its
    // first step.
    if (r->frames >= 0 && r->counter >= r->frames) {
        w->mode = static_cast<uint8_t>(kind + kFinished);
        End(task);
    }
}

// A mover of the kind in the lowest free slot, carrying the entity; null (and -1 in *slot) when no slot is
// free or nothing could be had.
MoverRecord* Start(uint8_t kind, Task* entity, Task* reference, int32_t frames, TaskWork** work,
                   int32_t* slot) {
    *slot = -1;
    if (entity == nullptr || entity->work == nullptr) return nullptr;
    // Doubles as the loop's stop condition: the search ends with the first index stored, which is
    // the lowest free one.
    int32_t free = -1;
    for (int32_t i = 0; i < kEventMoverSlots && free < 0; ++i)
        if (TaskFromHandle(g_slots[i]) == nullptr) free = i;
    if (free < 0) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kMoverLevel, MoverExec);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<MoverRecord*>(GameCalloc(1, sizeof(MoverRecord)));
    if (r == nullptr) {
        // The destructor is not set yet at this point, so the task is given back without a record
        // to free.
        FreeTask(task);
        return nullptr;
    }
    task->destructor = MoverDestructor;
    task->work->mode = kind;
    task->work->user0.p = r;
    r->carried = MakeTaskHandle(entity);
    r->reference = MakeTaskHandle(reference);
    r->frames = FramesOf(frames);
    r->slot = free;
    // Filled in last, so every mover found through a slot already has its record; the stop calls
    // read it without a null test.
    g_slots[free] = MakeTaskHandle(task);
    *work = task->work;
    *slot = free;
    return r;
}

} // namespace

int32_t EV_MoveEntity(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                      float endZ, int32_t frames) {
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kMove, entity, nullptr, frames, &w, &slot);
    if (r == nullptr) return slot;
    const float n = static_cast<float>(r->frames);
    r->start = {startX, startY, startZ};
    r->end = {endX, endY, endZ};
    // Divides by the stored count, in which 0 has already become 1. From x 0 to 30 over 10 frames
    // gives 3 a frame.
    r->velocity = {(endX - startX) / n, (endY - startY) / n, (endZ - startZ) / n};
    // Taken once at the call and written back every frame, so the entity cannot turn while it
    // moves.
    r->held = entity->work->angle;
    w->position = r->start;
    return slot;
}

int32_t EV_MoveTurnEntity(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                          float endZ, int32_t startAX, int32_t startAY, int32_t startAZ, int32_t endAX,
                          int32_t endAY, int32_t endAZ, int32_t frames) {
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kMoveTurn, entity, nullptr, frames, &w, &slot);
    if (r == nullptr) return slot;
    const float n = static_cast<float>(r->frames);
    r->start = {startX, startY, startZ};
    r->end = {endX, endY, endZ};
    r->velocity = {(endX - startX) / n, (endY - startY) / n, (endZ - startZ) / n};
    r->endAngle = {endAX, endAY, endAZ};
    w->position = r->start;
    w->angle = {startAX, startAY, startAZ};
    r->angleSpeed = Speeds(w->angle, r->endAngle, r->frames);
    return slot;
}

int32_t EV_MoveTurnEntityDeg(Task* entity, float startX, float startY, float startZ, float endX, float endY,
                             float endZ, float startAX, float startAY, float startAZ, float endAX,
                             float endAY, float endAZ, int32_t frames) {
    const int32_t slot = EV_MoveTurnEntity(
        entity, startX, startY, startZ, endX, endY, endZ, FromDegrees(startAX), FromDegrees(startAY),
        FromDegrees(startAZ), FromDegrees(endAX), FromDegrees(endAY), FromDegrees(endAZ), frames);
    if (slot < 0) return slot;
    // The per-frame steps from the degrees themselves, each rounded.
    Task* task = TaskFromHandle(g_slots[slot]);
    MoverRecord* r = RecordOf(task);
    const float n = static_cast<float>(r->frames);
    // Replaces the truncated speeds. For 0 to 90 degrees over 7 frames those were 2340 units a
    // frame, ending at 16380; rounding gives 2341 and ends at 16387.
    r->angleSpeed = {FromDegrees((endAX - startAX) / n), FromDegrees((endAY - startAY) / n),
                     FromDegrees((endAZ - startAZ) / n)};
    return slot;
}

int32_t EV_CarryEntity(Task* entity, float x, float y, float z, int32_t frames, Task* reference) {
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kCarry, entity, reference, frames, &w, &slot);
    if (r == nullptr) return slot;
    r->offset = {x, y, z};
    r->held = entity->work->angle;
    return slot;
}

int32_t EV_CarryTurnEntity(Task* entity, float x, float y, float z, int32_t endAX, int32_t endAY,
                           int32_t endAZ, int32_t frames, Task* reference) {
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kCarryTurn, entity, reference, frames, &w, &slot);
    if (r == nullptr) return slot;
    r->offset = {x, y, z};
    r->endAngle = {endAX, endAY, endAZ};
    w->angle = entity->work->angle;
    r->angleSpeed = Speeds(w->angle, r->endAngle, r->frames);
    return slot;
}

int32_t EV_CarryFollowAngles(Task* entity, float x, float y, float z, int32_t frames, Task* reference) {
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kCarryFollow, entity, reference, frames, &w, &slot);
    if (r == nullptr) return slot;
    r->offset = {x, y, z};
    const ANGLE3 present =
        reference != nullptr && reference->work != nullptr ? reference->work->angle : ANGLE3{};
    // Taking off the reference's angles here and adding its current ones in Step leaves the
    // offset's direction plus whatever the reference has turned since. With a direction of 0x4000
    // and a reference at 0x1000, 0x3000 is held; once the reference reaches 0x2000, the entity
    // stands at 0x5000.
    r->held = {CameraAtan2(y, z) - present.x, CameraAtan2(z, x) - present.y, CameraAtan2(y, x) - present.z};
    return slot;
}

int32_t EV_CarryByPlayer(Task* entity, int32_t player, float x, float y, float z, int32_t frames) {
    // Tested before the number is narrowed to eight bits, where 256 would turn into player 0.
    if (player < 0 || player >= kPlayerCount) return -1;
    TaskWork* w = nullptr;
    int32_t slot = -1;
    MoverRecord* r = Start(kCarryByPlayer, entity, nullptr, frames, &w, &slot);
    if (r == nullptr) return slot;
    r->player = static_cast<uint8_t>(player);
    r->offset = {x, y, z};
    w->position = entity->work->position;
    return slot;
}

int32_t EV_HoldEntity(Task* entity, int32_t slot, float x, float y, float z, int32_t frames) {
    return EV_CarryByPlayer(entity, slot, x, y, z, frames);
}

// An entity may be carried by several movers at once, so the search goes through all slots instead
// of stopping at the first match.
void EV_StopEntityMovers(Task* entity) {
    if (entity == nullptr) return;
    for (TaskHandle& slot : g_slots) {
        Task* task = TaskFromHandle(slot);
        if (task != nullptr && TaskFromHandle(RecordOf(task)->carried) == entity) FreeTask(task);
    }
}

void EV_StopMovers() {
    for (TaskHandle& slot : g_slots)
        if (Task* task = TaskFromHandle(slot)) FreeTask(task);
}
