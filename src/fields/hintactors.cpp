/*
 * Makes a field's hint actors as tasks, runs their talk and frees them, while a watch task swaps
 * the set when the act changes. MakeHintActors gives each actor a hint record in user0 and lists
 * its task in the kit's slots. The actor then alternates between HintActorIdle, which opens the
 * hint, and HintActorTalk, which waits for the work's mode byte to return to zero.
 * ReleaseHintActor takes back the record, the talk point and the slot, so the kit's destructor has
 * to call it.
 */
#include "fields/hintactors.h"

#include "Advertise/hints.h"
#include "collision/collisionpass.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/talkpoints.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "task.h"

namespace {

constexpr int32_t kWatchTaskLevel = 1;

// The watch task's record (its work's user0).
struct WatchRecord {
    int32_t active;
    int32_t act;
};

int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

void WatchDestructor(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

constexpr uint8_t kTalkingAction = 2;       // player actions above this one are on the move
constexpr uint16_t kPlayerTalkHeld = 0x800; // the player's talk bit

// Actor work: mode the message-busy byte, userByte the talk request, subMode the kind, id the hint
// number, user0 the owned hint record.
HintRecord* Record(const TaskWork* w) {
    return static_cast<HintRecord*>(w->user0.p);
}

} // namespace

// The slot is cleared before the task goes, so the list holds no pointer to a task being torn
// down. A task that has already died is only dropped from the list.
void EndHintActors(const HintActorKit& kit) {
    for (int32_t i = kit.slotCount - 1; i >= 0; --i) {
        Task* t = kit.slots[i];
        kit.slots[i] = nullptr;
        if (t == nullptr || IsTaskLive(t) == 0) continue;
        if (kit.end == HintActorEnd::kDestroy)
            DestroyTask(t);
        else
            FreeTask(t);
    }
}

void MakeHintActors(const HintActorKit& kit, const HintActorPlace* places, int32_t count) {
    // A second start without an end between would otherwise lose the listed actors.
    EndHintActors(kit);
    // One record is allocated ahead and kept for the next place when a hint does not apply. With
    // three slots and hints that apply at places 0, 2, 3 and 4, places 0, 2 and 3 fill the slots
    // and place 4 is not looked at.
    HintRecord* spare = nullptr;
    int32_t made = 0;
    for (int32_t i = 0; places != nullptr && i < count && made < kit.slotCount; ++i) {
        if (spare == nullptr) spare = static_cast<HintRecord*>(GameMalloc(sizeof(HintRecord)));
        if (spare == nullptr) break;
        const HintActorPlace& e = places[i];
        *spare = HintRecord{};
        if (FindStageHint(e.hint, spare) == 0) continue;
        Task* t = CreateTask(kTaskFlagTaskWork, kit.taskLevel, kit.firstExec);
        if (t == nullptr) break;
        TaskWork* w = t->work;
        w->user0.p = spare;
        // The actor owns the record now; without this the next place would overwrite it and the
        // GameFree after the loop would release it.
        spare = nullptr;
        w->id = static_cast<uint8_t>(e.hint);
        w->subMode = e.kind;
        w->position = e.position;
        w->angle = e.angle;
        // Until its first run the actor owns only its record.
        t->destructor = kit.destructor;
        kit.slots[made] = t;
        KeepTaskPointer(&kit.slots[made]);
        ++made;
    }
    GameFree(spare);
}

int32_t CountHintActors(const HintActorKit& kit) {
    int32_t n = 0;
    for (int32_t i = 0; i < kit.slotCount; ++i)
        n += kit.slots[i] != nullptr ? 1 : 0;
    return n;
}

Task* HintActorAt(const HintActorKit& kit, int32_t n) {
    return n >= 0 && n < kit.slotCount ? kit.slots[n] : nullptr;
}

void HintActorIdle(Task* task, const HintActorKit& kit) {
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    RegisterCollision(w);
    const TaskWork* player = PlayerTaskWorks[0];
    if (player != nullptr && player->mode > kTalkingAction && (player->flags & kPlayerTalkHeld) == 0) {
        EndCurrentTalk();
    } else if (w->userByte != 0) {
        // Reading into a local record keeps the old hint when the lookup fails.
        HintRecord fresh{};
        if (FindStageHint(static_cast<int8_t>(w->id), &fresh) != 0 && Record(w) != nullptr)
            *Record(w) = fresh;
        // The byte has to be set before the talking exec runs, because HintActorTalk takes zero as
        // the sign that the message has closed.
        SetMessageBusyFlag(&w->mode);
        ShowHint(Record(w));
        const VECTOR look{w->position.x, w->position.y + kit.lookHeight(w), w->position.z};
        SetPlayerLookAtPoint(0, &look);
        w->userByte = 0;
        task->exec = kit.talkExec;
    }
    kit.step(task);
}

void HintActorTalk(Task* task, const HintActorKit& kit) {
    if (task->work->mode == 0) {
        EndCurrentTalk();
        ClearPlayerLookAt(0);
        task->exec = kit.idleExec;
    }
    kit.step(task);
}

void ReleaseHintActor(Task* task, const HintActorKit& kit) {
    TaskWork* w = task->work;
    ClearMessageBusyFlag(&w->mode);
    GameFree(Record(w));
    w->user0.p = nullptr;
    UnregisterTalkPoint(task);
    for (int32_t i = 0; i < kit.slotCount; ++i)
        if (kit.slots[i] == task) kit.slots[i] = nullptr;
}

void StartHintActorWatch(TaskFunc watchExec) {
    Task* watch = CreateTask(kTaskFlagTaskWork, kWatchTaskLevel, watchExec);
    if (watch == nullptr) return;
    auto* record = static_cast<WatchRecord*>(GameCalloc(1, sizeof(WatchRecord)));
    if (record == nullptr) {
        FreeTask(watch);
        return;
    }
    watch->work->user0.p = record;
    watch->destructor = WatchDestructor;
    watchExec(watch);
}

// Start and end run on different frames: going from act 0 to 2, one frame calls end and clears
// active, and the next calls start and records 2.
void HintActorWatchStep(Task* task, void (*start)(), void (*end)()) {
    auto* record = static_cast<WatchRecord*>(task->work->user0.p);
    if (record == nullptr) return;
    if (record->active == 0) {
        start();
        record->act = CurrentAct();
        record->active = 1;
    } else if (record->act != CurrentAct()) {
        end();
        record->active = 0;
    }
}
