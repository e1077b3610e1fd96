/*
 * Keeps the state a garden stage shares: which stage is current, previous and next, whether the
 * player is held, which tasks are open, and a table of slots that registers objects by kind. A
 * stage change is requested first and takes effect at the commit; the place task then reads the
 * current and previous words to position the player. Each registered task points at its slot
 * through its work3 block, and the slot points back, so links, pairs and signals between objects
 * run from task to slot to slot to task. al_initstagecommon has to run before objects enter the
 * table, because it empties every slot.
 */
#include "garden/gardenstage.h"

#include "garden/gardenmath.h"

#include "gamestate.h"
#include "garden/debugpages.h"
#include "garden/garden.h"
#include "garden/genes.h"
#include "garden/population.h"
#include "host/debuglog.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "task.h"

#include <cstring>

namespace {

// Current and next differ only between a request and its commit; that difference is what
// al_isstagechanging reports.
int32_t g_curStage = kGardenStageNone;
int32_t g_prevStage = kGardenStageNone;
int32_t g_nextStage = kGardenStageNone;

int32_t g_playerFrozen = 0;
Task* g_placeTask = nullptr;
Task* g_commonTask = nullptr;
Task* g_openTasks[kOpenTaskMax] = {};
int32_t g_openTaskCount = 0;

// An entry is free exactly when its task is null. Entries are static storage, so pointers between
// them stay valid memory after a task leaves.
GardenSlot g_slots[kGardenSlotKinds][kGardenSlotEntries];
int32_t g_slotCounts[kGardenSlotKinds] = {};
uint16_t g_pairCounter = 0;
// Usable entries per kind, a prefix of each row of g_slots, so no value may exceed
// kGardenSlotEntries. A kind with capacity 0 refuses every entry.
constexpr int32_t kSlotCapacity[kGardenSlotKinds] = {32, 16, 10, 48, 10, 16, 32, 16, 16, 32, 0};

int32_t g_commonStep = 0;
int32_t g_frameParity = 0;

enum : uint8_t {
    kCommonStepInit = 0,
    kCommonStepChoose = 1,
    kCommonStepGarden = 2,
    kCommonStepIdle = 3,
};

constexpr int32_t kPlaceFrames = 3;

// Kind and index are the entry's own place in the table, not the occupant's data, so they survive
// the wipe. al_leaveslot reads the kind again after clearing.
void ClearSlot(GardenSlot& s) {
    const uint16_t kind = s.kind;
    const uint16_t index = s.index;
    s = GardenSlot{};
    s.kind = kind;
    s.index = index;
    s.mark = -1;
    s.pairNumber = -1;
}

bool ValidKind(int32_t kind) {
    return kind >= 0 && kind < kGardenSlotKinds;
}

void SetEntryOf(Task* task, GardenSlot* entry) {
    if (task != nullptr && task->work3 != nullptr) task->work3->block[0].words[0].p = entry;
}

// Hands out 0 to 255 and then starts again at 0, so a number never collides with the -1 that means
// unpaired.
uint16_t NextPairNumber() {
    uint16_t n = g_pairCounter;
    g_pairCounter = g_pairCounter >= 255 ? 0 : static_cast<uint16_t>(g_pairCounter + 1);
    return n;
}

// Rewrites the position on three successive runs, then idles without ending. The run is counted
// before the player is looked up, so a run without a player uses up one of the three.
void PlaceTaskExec(Task* task) {
    if (task->work->mode >= kPlaceFrames) return;
    ++task->work->mode;
    if (PlayerTaskWorks[0] == nullptr) return;
    GardenEntryPoint e = al_entrypoint(g_curStage, g_prevStage);
    PlayerTaskWorks[0]->position = e.position;
    PlayerTaskWorks[0]->angle.y = static_cast<int32_t>(e.heading);
}
void PlaceTaskDestroy(Task*) {
    g_placeTask = nullptr;
}

void CommonExec(Task* task) {
    switch (g_commonStep) {
    case kCommonStepInit:
        g_commonStep = kCommonStepChoose;
        break;
    case kCommonStepChoose:
        // Chosen once, on the task's second run, so the stage must be committed by then. The range
        // test relies on the garden stages having consecutive values from QM to JD.
        g_commonStep = g_curStage >= kGardenStageQM && g_curStage <= kGardenStageJD ? kCommonStepGarden
                                                                                    : kCommonStepIdle;
        break;
    case kCommonStepGarden:
        al_lifetickround();
        break;
    default:
        break;
    }
    (void)task;
    g_frameParity ^= 1;
}
void CommonDestroy(Task*) {
    g_commonTask = nullptr;
    al_resetslots();
}

} // namespace

// Returns the stage that was current before the call. Asking for the current stage changes
// nothing, not even a request already pending.
int32_t al_setnextstage(int32_t stage) {
    const int32_t current = g_curStage;
    if (stage != g_curStage) {
        g_prevStage = g_curStage;
        g_nextStage = stage;
    }
    return current;
}
void al_commitstage() {
    g_curStage = g_nextStage;
}
int32_t al_getstage() {
    return g_curStage;
}
int32_t al_getprevstage() {
    return g_prevStage;
}
int32_t al_getnextstage() {
    return g_nextStage;
}
int32_t al_isstagechanging() {
    return g_curStage != g_nextStage ? 1 : 0;
}
void al_resetstagewords() {
    g_curStage = g_prevStage = g_nextStage = kGardenStageNone;
}

GardenEntryPoint al_entrypoint(int32_t current, int32_t previous) {
    if (current == kGardenStageFK) {
        if (previous == kGardenStageOdekake) return {{111.3f, 0.0f, -200.0f}, 0x9800};
        if (previous == kGardenStageQM || previous == kGardenStageJD)
            return {{100.0f, 16.0f, -34.5f}, 0xD511};
        return {{-270.3f, 4.5f, -110.0f}, 0x0250};
    }
    if (current == kGardenStageJD) {
        if (previous == kGardenStageOdekake) return {{247.5f, 15.5f, -47.0f}, 0x6000};
        if (previous == kGardenStageQM || previous == kGardenStageFK)
            return {{200.2f, 15.4f, -80.9f}, 0x6000};
        return {{161.0f, 15.5f, -132.6f}, 0x6000};
    }
    // The race: behind start A, looking down the lanes.
    if (current == kGardenStageRace) return {{110.0f, 61.0f, -84.0f}, 0x8000};
    // Reached by every current stage not handled above, so here only the place the player came
    // from decides.
    switch (previous) {
    case kGardenStageEntrance:
        return {{-2.2f, 0.0f, -120.0f}, 0x4000};
    case kGardenStageOdekake:
        return {{145.0f, 10.0f, -100.0f}, 0x5DA3};
    case kGardenStageFK:
    case kGardenStageJD:
        return {{151.2f, 1.8f, 106.0f}, 0xA000};
    case kGardenStageMarket:
        return {{2.38f, 0.0f, 119.0f}, 0xC354};
    default:
        return {{0.0f, 0.0f, 120.0f}, 0xC000};
    }
}

void al_placeplayer() {
    if (g_placeTask != nullptr) {
        // A finished place task still exists with its count at 3; setting it to 0 gives three more
        // placing runs without a second task.
        g_placeTask->work->mode = 0; // re-armed
        return;
    }
    g_placeTask = CreateTask(kTaskFlagTaskWork, 0, PlaceTaskExec);
    if (g_placeTask == nullptr) return;
    KeepTaskPointer(&g_placeTask);
    g_placeTask->destructor = PlaceTaskDestroy;
}

// Turns one of three carried types into a held egg, once per event flag. Carry type 5, for
// example, checks flag 79 and makes an egg of colour 54. If the flag is already set, the player's
// hands are left as they are.
void al_takestageegg() {
    int32_t flag = 0;
    int32_t colour = 0;
    switch (GetPlayerCarryType(0)) {
    case 5:
        flag = 79;
        colour = 54;
        break;
    case 10:
        flag = 80;
        colour = 55;
        break;
    case 11:
        flag = 81;
        colour = 13;
        break;
    default:
        return;
    }
    if (GetEventFlag(flag) != 0) return;
    SetPlayerCarryType(0, 0);
    // The flag is set only when an egg was really made, so a failed creation does not count as
    // taken.
    if (al_newheldegg(colour) != nullptr) SetEventFlag(flag);
}

// Returns 1 only when this call did the freezing, so a caller can tell whether the hold is its
// own. Refused during a pending stage change, except while no stage is current yet.
int32_t al_freezeplayer() {
    if (g_playerFrozen != 0) return 0;
    if (al_isstagechanging() != 0 && g_curStage != kGardenStageNone) return 0;
    SuspendPlayerTask(0);
    g_playerFrozen = 1;
    return 1;
}

void al_resumeplayer() {
    if (g_playerFrozen == 0) return;
    ResumePlayerTask(0);
    g_playerFrozen = 0;
}

void al_addopentask(Task* task) {
    if (g_openTaskCount >= kOpenTaskMax) {
        host::OutputDebugText("al_addopentask: the open-task list is full; the task is not entered\n");
        return;
    }
    g_openTasks[g_openTaskCount++] = task;
}

// Closes the gaps in place and keeps the order, dropping every occurrence. Removing A from A, B, A
// leaves B at index 0 with the two freed places nulled.
void al_removeopentask(Task* task) {
    int32_t kept = 0;
    for (int32_t i = 0; i < g_openTaskCount; ++i)
        if (g_openTasks[i] != task) g_openTasks[kept++] = g_openTasks[i];
    for (int32_t i = kept; i < g_openTaskCount; ++i)
        g_openTasks[i] = nullptr;
    g_openTaskCount = kept;
}

void al_clearopentasks() {
    for (Task*& t : g_openTasks)
        t = nullptr;
    g_openTaskCount = 0;
    // The pool was reset since the last place: the player is no longer held either.
    g_playerFrozen = 0;
}

int32_t al_getopentaskcount() {
    return g_openTaskCount;
}

GardenSlot* al_getslotentry(const Task* task) {
    if (task == nullptr || task->work3 == nullptr) return nullptr;
    return static_cast<GardenSlot*>(task->work3->block[0].words[0].p);
}

void al_resetslots() {
    for (int32_t k = 0; k < kGardenSlotKinds; ++k) {
        g_slotCounts[k] = 0;
        for (int32_t i = 0; i < kGardenSlotEntries; ++i) {
            // Written before ClearSlot, which carries these two values over.
            g_slots[k][i].kind = static_cast<uint16_t>(k);
            g_slots[k][i].index = static_cast<uint16_t>(i);
            ClearSlot(g_slots[k][i]);
        }
    }
}

// Takes the lowest free index and returns 0 when the kind is full. Fields not set here rely on the
// entry having been cleared when it was last released or reset.
int32_t al_enterslot(int32_t kind, Task* task, int32_t value, void* data) {
    if (!ValidKind(kind) || task == nullptr || task->work3 == nullptr) return 0;
    for (int32_t i = 0; i < kSlotCapacity[kind]; ++i) {
        GardenSlot& s = g_slots[kind][i];
        if (s.task != nullptr) continue;
        ++g_slotCounts[kind];
        s.value = static_cast<uint16_t>(value);
        s.data = data;
        s.task = task;
        SetEntryOf(task, &s);
        // Tasks of kinds 0 and 1 also carry their slot index themselves; the capacities of 32 and
        // 16 fit the byte.
        if ((kind == 0 || kind == 1) && task->work != nullptr) task->work->userByte = static_cast<uint8_t>(i);
        return 1;
    }
    return 0;
}

int32_t al_enterslotplain(int32_t kind, Task* task, int32_t value) {
    return al_enterslot(kind, task, value, nullptr);
}

int32_t al_leaveslot(Task* task) {
    // Must come before the clear, which would wipe the partner pointer needed to release the other
    // side.
    al_unpair(task);
    GardenSlot* s = al_getslotentry(task);
    // After a table reset a task can still point at an entry it no longer holds; this check keeps
    // the clear and the count to the real occupant.
    if (s != nullptr && s->task == task) {
        ClearSlot(*s);
        --g_slotCounts[s->kind];
    }
    SetEntryOf(task, nullptr);
    return 1;
}

Task* al_getslottask(int32_t kind, int32_t n) {
    if (!ValidKind(kind) || n < 0 || n >= kSlotCapacity[kind]) return nullptr;
    return g_slots[kind][n].task;
}

// Counts occupied entries only, unlike al_getslottask, which takes the raw index. With indices 0,
// 3 and 5 in use, n = 1 gives index 3 here but null there.
GardenSlot* al_getobjectentry(int32_t kind, int32_t n) {
    if (!ValidKind(kind) || n < 0 || n >= kSlotCapacity[kind]) return nullptr;
    int32_t seen = 0;
    for (int32_t i = 0; i < kSlotCapacity[kind]; ++i) {
        if (g_slots[kind][i].task == nullptr) continue;
        if (seen++ == n) return &g_slots[kind][i];
    }
    return nullptr;
}

Task* al_getobject(int32_t kind, int32_t n) {
    GardenSlot* s = al_getobjectentry(kind, n);
    return s != nullptr ? s->task : nullptr;
}

int32_t al_getobjectcount(int32_t kind) {
    return ValidKind(kind) ? g_slotCounts[kind] : 0;
}

int32_t al_getobjectkind(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    return s != nullptr ? s->kind : -1;
}

void* al_getobjectdata(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    return s != nullptr ? s->data : nullptr;
}

// Busy is bit 1 of the word; the other bits are left alone.
int32_t al_setslotbusy(GardenSlot* entry) {
    if (entry == nullptr) return 0;
    entry->busy |= 2;
    return 1;
}

int32_t al_clearslotbusy(GardenSlot* entry) {
    if (entry == nullptr) return 0;
    entry->busy &= static_cast<uint16_t>(~2u);
    return 1;
}

int32_t al_isslotbusy(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    return s != nullptr && (s->busy & 2) != 0 ? 1 : 0;
}

int32_t al_setslotvalueA(Task* task, float f) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr) return 0;
    s->slotValueA = f;
    return 1;
}

int32_t al_setslotvalueB(Task* task, float f) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr) return 0;
    s->slotValueB = f;
    return 1;
}

// One-way and separate from pairing: the other entry is not told. The link names the entry, so its
// task reads as null once the other has left and the entry stands empty.
int32_t al_linkobject(Task* task, Task* other) {
    GardenSlot* s = al_getslotentry(task);
    GardenSlot* o = al_getslotentry(other);
    if (s == nullptr || o == nullptr) return 0;
    s->link = o;
    return 1;
}

Task* al_getlinkedtask(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    return s != nullptr && s->link != nullptr ? s->link->task : nullptr;
}

float al_getlinkeddist(const Task* task) {
    const Task* other = al_getlinkedtask(task);
    return other != nullptr ? al_distto(task, other) : -1.0f;
}

int32_t al_turntolinked(Task* task, int32_t step) {
    const Task* other = al_getlinkedtask(task);
    return other != nullptr ? al_turnto(task, other, step) : -1;
}

// Sets only this side. Until the other entry points back, al_getpartner returns null, while
// al_getpartnerentry already returns the entry.
int32_t al_linkwithnumber(Task* task, Task* other) {
    GardenSlot* s = al_getslotentry(task);
    GardenSlot* o = al_getslotentry(other);
    if (s == nullptr || o == nullptr) return 0;
    s->partner = o;
    s->pairNumber = static_cast<int16_t>(NextPairNumber());
    return 1;
}

GardenSlot* al_getpartnerentry(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    return s != nullptr ? s->partner : nullptr;
}

// Both sides share one number. An earlier partner is not told: if A was paired with B and now
// pairs with C, B still names A, but al_getpartner(B) gives null because A names C.
void al_pair(Task* task, Task* other) {
    GardenSlot* s = al_getslotentry(task);
    GardenSlot* o = al_getslotentry(other);
    if (s == nullptr || o == nullptr) return;
    const auto n = static_cast<int16_t>(NextPairNumber());
    s->partner = o;
    o->partner = s;
    s->pairNumber = n;
    o->pairNumber = n;
}

int32_t al_unpair(Task* task) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr) return 1;
    GardenSlot* p = s->partner;
    s->busy &= static_cast<uint16_t>(~2u);
    s->partner = nullptr;
    s->pairNumber = -1;
    if (p != nullptr) {
        // The other side is released only if it still points back; otherwise its newer partner
        // must survive.
        if (p->partner == s) {
            p->busy &= static_cast<uint16_t>(~2u);
            p->partner = nullptr;
        }
        p->pairNumber = -1;
    }
    return 1;
}

// Clears this side alone and the whole busy word, where al_unpair clears one bit and also releases
// the partner.
void al_clearlink(Task* task) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr) return;
    s->busy = 0;
    s->partner = nullptr;
    s->pairNumber = -1;
}

Task* al_getpartner(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    if (s == nullptr || s->partner == nullptr || s->partner->partner != s) return nullptr;
    return s->partner->task;
}

Task* al_getpartnerkind(const Task* task, int32_t kind) {
    Task* p = al_getpartner(task);
    return p != nullptr && al_getobjectkind(p) == kind ? p : nullptr;
}

// Counts a one-way partner too. If the first task has no slot, any partner of the other counts as
// elsewhere.
int32_t al_islinkedelsewhere(const Task* task, const Task* other) {
    const GardenSlot* o = al_getslotentry(other);
    if (o == nullptr || o->partner == nullptr) return 0;
    return o->partner != al_getslotentry(task) ? 1 : 0;
}

// Needs a mutual pair. The partner holds a single code, so a second signal sent before
// al_takesignal replaces the first.
int32_t al_sendsignal(Task* task, uint16_t code) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr || s->partner == nullptr || s->partner->partner != s) return 0;
    s->partner->signal = code;
    return 1;
}

// Reading consumes the code; 0 means nothing was waiting.
uint16_t al_takesignal(Task* task) {
    GardenSlot* s = al_getslotentry(task);
    if (s == nullptr) return 0;
    uint16_t code = s->signal;
    s->signal = 0;
    return code;
}

int32_t al_initstagecommon() {
    if (g_commonTask != nullptr) FreeTask(g_commonTask);
    g_commonTask = CreateTask(kTaskFlagTaskWork, 1, CommonExec);
    if (g_commonTask != nullptr) {
        KeepTaskPointer(&g_commonTask);
        g_commonTask->destructor = CommonDestroy;
    }
    // Restarts the sequence so the new task chooses its step again for the stage now current.
    g_commonStep = kCommonStepInit;
    al_resetslots();
    al_resetlifetick();
    al_initdebugpages();
    al_resumelogic();
    return 1;
}
