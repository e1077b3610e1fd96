/*
 * Turns the placed objects of a level act into tasks as a reference point comes near them. A
 * manager task binds the object list and layout, builds one status entry per placement, then runs
 * a spawn pass on each call. A spawned task points back at its entry, and through that link the
 * later calls mark it done, kept or not to respawn, and read its despawn distance. An act change
 * is requested by a flag and carried out over several calls: bind and mark, wait, compact,
 * rebuild. The table, the manager state and the act layouts are shared, so a layout must outlive
 * the entries that point into it.
 */
#include "setmanager.h"

#include "content/objectlists.h"
#include "editmode.h"
#include "gameheap.h"
#include "gamestate.h"
#include "gameview.h"
#include "host/debuglog.h"
#include "leveltables.h"
#include "stageload.h"
#include "task.h"

#include <cstring>

// One row per character (masked to 0..7) and one word per box. BuildSetStatusTable ORs the word
// into a new entry's flags, so the words hold status flags.
int16_t ItemBoxMemory[8][7] = {};

namespace {

constexpr float kDefaultSpawnDistanceSq = 160000.0f; // 400 units
// Negative on purpose: adding kDespawnMargin gives exactly 0, which CheckRangeOutDist and
// IsFarFromCamera take as "never out of range".
constexpr float kSpawnAnywhereDistanceSq = -100.0f;
// Added to a squared distance, so the default 160000 becomes 160100, about 400.12 units.
constexpr float kDespawnMargin = 100.0f;
constexpr float kRangeOutDefaultSq = 168100.0f;    // 410 units
constexpr float kPlayer2SpawnDistanceSq = 1600.0f; // 40 units
constexpr int kItemBoxLevel = 29;
constexpr int kItemBoxAct = 5;
constexpr int kItemBoxType = 5;
constexpr int kItemBoxWords = 7;

SetStatusTable Table;

struct ManagerState {
    const ObjectList* list;
    SetFile* layout;       // the act's layout, or null
    const SetEntry* first; // its first entry, or null
    int8_t level;
    int8_t act;
    // Set to request an act change. It is read only in kModeRun, so a request made during a change
    // starts another one afterwards; the start step clears it.
    uint8_t rebuild;
    // Cleared only by the start step, so kObjectSpawnFirstPass types do not get their free spawn
    // again after an act change.
    uint8_t firstPassDone;
};
ManagerState Manager;
uint8_t SpawnFromCamera = 0;
LureCastQuery LureCast = nullptr;

// Manager task modes (TaskWork mode byte) and the act-change step (sub-mode byte).
enum : uint8_t { kModeStart = 0, kModeRun = 1, kModeActChange = 2 };

// The low 12 bits index the object list and the next three hold the clip class: 0x2005 is type 5,
// clip 2. Bit 15 is ignored by both helpers.
int ObjectType(const SetEntry* e) {
    return e->typeAndClip & 0x0FFF;
}
int ClipOf(const SetEntry* e) {
    return (e->typeAndClip >> 12) & 0x7;
}

// Squared distance test with the early exit per axis: true when within limit (inclusive).
bool WithinSq(const VECTOR& a, const VECTOR& b, float limit) {
    float dx = a.x - b.x;
    float sum = dx * dx;
    if (sum > limit) return false;
    float dy = a.y - b.y;
    sum += dy * dy;
    if (sum > limit) return false;
    float dz = a.z - b.z;
    sum += dz * dz;
    return sum <= limit;
}

float DistanceSq(const VECTOR& a, const VECTOR& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

int PlayerCharacter(const TaskWork* work) {
    return static_cast<int>((work->value >> 8) & 0xFF);
}

// Frees nothing and leaves any task's back pointer alone; where those are still live, DropEntry
// deals with them first.
void ClearEntry(SetStatus& s) {
    s.spawnCount = 0;
    s.id = 0;
    s.flags = 0;
    s.task = nullptr;
    s.entry = nullptr;
    s.slot.saved = nullptr;
}

// Binds the object list and layout of the manager's level and act.
void BindListAndLayout() {
    // An act without a list falls back to the list of act 0, while the layout below still follows
    // the act itself. The list can remain null, which ProcessStatusTable checks.
    const ObjectList* list = GetObjectListFor(Manager.level, Manager.act);
    if (list == nullptr) {
        host::OutputDebugText("\nBad STAGE-ACT Number!\n\n");
        list = GetObjectListFor(Manager.level, 0);
    }
    Manager.list = list;
    SetFile* layout = Manager.act >= 0 && Manager.act < 6 ? ActSetLayouts[Manager.act] : nullptr;
    Manager.layout = layout;
    // An empty layout leaves this null, and BuildSetStatusTable then adds no entries.
    Manager.first = layout != nullptr && layout->count > 0 ? layout->entries : nullptr;
}

void InitSetManager() {
    const GameStateWords& gs = GetGameState();
    Manager.level = static_cast<int8_t>(gs.level);
    Manager.act = static_cast<int8_t>(gs.act);
    for (SetStatus& s : Table.entries)
        ClearEntry(s);
    // The build appends at Table.count, so the count must be zero, and the layout bound, before it
    // runs.
    Table.count = 0;
    BindListAndLayout();
    BuildSetStatusTable();
}

// First half of dropping the old act. Entries flagged Keep are passed over; the other spawned
// tasks get FreeTask as their exec and go when they next run, which is why compaction waits a
// step.
void MarkStatusForActChange() {
    for (int i = 0; i < Table.count; ++i) {
        SetStatus& s = Table.entries[i];
        if (s.flags & kSetStatusKeep) continue;
        s.flags = static_cast<int16_t>(s.flags & ~(kSetStatusCanSpawn | kSetStatusPersist | kSetStatusDone));
        if ((s.flags & kSetStatusSpawned) && s.task != nullptr) s.task->exec = FreeTask;
    }
}

void DropEntry(SetStatus& s) {
    // The flag says whether the slot holds a saved state or a despawn distance, so it must be
    // tested before the pointer is used.
    if ((s.flags & kSetStatusSavedState) && s.slot.saved != nullptr) GameFree(s.slot.saved);
    // A task that outlived its entry must not write into the slot's next occupant.
    if (s.task != nullptr && s.task->setStatus == &s) s.task->setStatus = nullptr;
    ClearEntry(s);
}

// Moves kept entries to the front in their old order and drops the rest. With entries 0 and 3
// kept, 3 moves to 1 and the count becomes 2. A Keep flag without a task does not save an entry.
void CompactStatusTable() {
    int write = 0;
    for (int i = 0; i < Table.count; ++i) {
        SetStatus& s = Table.entries[i];
        if ((s.flags & kSetStatusKeep) && s.task != nullptr) {
            // Keep is used up here, so an object that should survive the next act change as well
            // must be flagged again.
            s.flags = static_cast<int16_t>(s.flags & ~kSetStatusKeep);
            if (write != i) {
                Table.entries[write] = s;
                // The task holds a raw pointer to its entry and must follow the move.
                s.task->setStatus = &Table.entries[write];
                s.flags = 0;
                s.entry = nullptr;
                s.task = nullptr;
                s.slot.saved = nullptr;
            }
            ++write;
        } else {
            DropEntry(s);
        }
    }
    Table.count = static_cast<int16_t>(write);
}

void SpawnEntry(SetStatus& s, float d) {
    Task* task = SpawnSetStatusObject(s, Manager.list->entries[ObjectType(s.entry)]);
    if (task == nullptr) return; // the pool is full: tried again next pass
    // Must come after the spawn, which still reads and frees a saved state held in the same slot.
    s.slot.despawnDistanceSq = d + kDespawnMargin;
    s.task = task;
}

// The shared spawn pass; player2 is the second reference point of the two-player pass, or null.
void ProcessStatusTable(const VECTOR* reference, const VECTOR* player2) {
    if (reference == nullptr) return;
    if (Manager.list == nullptr) {
        host::OutputDebugText(player2 != nullptr ? "\nERROR:ProcessStatusTable2P()!\n\n"
                                                 : "\nERROR:ProcessStatusTable1P()!\n\n");
        return;
    }
    for (int i = 0; i < Table.count; ++i) {
        SetStatus& s = Table.entries[i];
        if (!(s.flags & kSetStatusCanSpawn) || (s.flags & kSetStatusSpawned) || s.entry == nullptr) continue;
        // A type number beyond the bound list is skipped, which keeps the lookups here and in
        // SpawnEntry in range.
        if (ObjectType(s.entry) >= Manager.list->count) continue;
        int clip = ClipOf(s.entry);
        // Clip level 1 leaves out class 1 alone; level 2 and up leaves out class 1 and every
        // higher class. Class 0 is never left out.
        if ((clip == 1 && ClipLevel >= 1) || (clip >= 2 && ClipLevel >= 2)) continue;
        const ObjectListEntry& type = Manager.list->entries[ObjectType(s.entry)];
        float d;
        bool spawn = false;
        // Own distance wins when a type carries both this flag and kObjectSpawnAnywhere.
        if (type.spawnFlags & kObjectSpawnOwnDistance) {
            d = type.distanceSq;
        } else if (type.spawnFlags & kObjectSpawnAnywhere) {
            d = kSpawnAnywhereDistanceSq;
            spawn = true;
        } else {
            d = kDefaultSpawnDistanceSq;
        }
        if (!spawn) {
            if ((type.spawnFlags & kObjectSpawnFirstPass) && !Manager.firstPassDone) {
                spawn = true;
            } else {
                // An object that left a saved state is judged by where it last was, since it will
                // reappear there and not at its layout position.
                const VECTOR& at = (s.flags & kSetStatusSavedState) && s.slot.saved != nullptr
                                       ? s.slot.saved->position
                                       : s.entry->position;
                spawn = WithinSq(*reference, at, d);
                // The second player reaches just 40 units, whatever distance the type has.
                if (!spawn && player2 != nullptr) spawn = DistanceSq(*player2, at) < kPlayer2SpawnDistanceSq;
            }
        }
        if (spawn) SpawnEntry(s, d);
    }
}

void SetManagerRun(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kModeStart:
        Manager.list = nullptr;
        Manager.layout = nullptr;
        Manager.first = nullptr;
        Manager.level = 0;
        Manager.act = 0;
        Manager.rebuild = 0;
        InitSetManager();
        w->mode = kModeRun;
        Manager.firstPassDone = 0;
        break;
    case kModeRun:
        // The pass runs before the rebuild flag is looked at, so the old entries are used once
        // more after a change is requested.
        SpawnSetObjects();
        Manager.firstPassDone = 1;
        if (Manager.rebuild) {
            w->mode = kModeActChange;
            w->subMode = kActChangeBind;
            Manager.rebuild = 0;
        }
        break;
    case kModeActChange:
        switch (w->subMode) {
        case kActChangeBind:
            BindListAndLayout();
            MarkStatusForActChange();
            break;
        case kActChangeFree:
            break; // the marked tasks free themselves in this frame's exec pass
        case kActChangeCompact:
            CompactStatusTable();
            break;
        default:
            w->mode = kModeRun;
            // Runs after compaction so that the new act's entries land behind the kept ones.
            BuildSetStatusTable();
            break;
        }
        ++w->subMode;
        break;
    default:
        break;
    }
}

} // namespace

// Creates the task and fills its work from the saved state if there is one, otherwise from the
// layout entry. The saved state is consumed: copied, freed and its flag cleared. On failure the
// entry is unchanged. Setting s.task and the despawn distance is left to the caller.
Task* SpawnSetStatusObject(SetStatus& s, const ObjectListEntry& type) {
    Task* task = CreateTask(type.taskFlags, type.taskLevel, type.loader);
    if (task == nullptr) return nullptr;
    ++s.spawnCount;
    s.flags = static_cast<int16_t>(s.flags | kSetStatusSpawned);
    task->setStatus = &s;
    if (task->work != nullptr) {
        TaskWork* w = task->work;
        if ((s.flags & kSetStatusSavedState) && s.slot.saved != nullptr) {
            SavedObjectState* st = s.slot.saved;
            w->angle = {st->angX, st->angY, st->angZ};
            w->position = st->position;
            w->scale = st->scale;
            GameFree(st);
            s.flags = static_cast<int16_t>(s.flags & ~kSetStatusSavedState);
        } else {
            w->angle = {s.entry->rotX, s.entry->rotY, s.entry->rotZ};
            w->position = s.entry->position;
            w->scale = s.entry->params;
        }
        w->value = type.value;
    } else if ((s.flags & kSetStatusSavedState) && s.slot.saved != nullptr) {
        // Nothing can take the saved state; the slot is about to hold the distance.
        GameFree(s.slot.saved);
        s.flags = static_cast<int16_t>(s.flags & ~kSetStatusSavedState);
    }
    return task;
}

SetStatusTable& GetSetStatusTable() {
    return Table;
}

Task* CreateSetManager() {
    return CreateTask(kTaskFlagTaskWork, 8, SetManagerExec);
}

void SetManagerExec(Task* task) {
    if (task->work == nullptr) return;
    SetManagerRun(task);
}

void BuildSetStatusTable() {
    if (Manager.layout == nullptr || Manager.first == nullptr) return;
    // Appends behind existing entries: 10 kept plus a layout of 300 fills indexes 10 to 309,
    // capacity permitting. Placements past the capacity are left out.
    int end = Table.count + static_cast<int>(Manager.layout->count > 0x7FFF ? 0x7FFF : Manager.layout->count);
    if (end > kSetStatusCapacity) end = kSetStatusCapacity;
    bool boxes = Manager.level == kItemBoxLevel && Manager.act == kItemBoxAct;
    int character = GetGameState().character & 7;
    int boxNumber = 0;
    const SetEntry* e = Manager.first;
    for (int i = Table.count; i < end; ++i, ++e) {
        SetStatus& s = Table.entries[i];
        s.flags = kSetStatusCanSpawn;
        s.id = 0;
        s.spawnCount = 0;
        s.task = nullptr;
        s.slot.saved = nullptr;
        s.entry = e;
        if (boxes && ObjectType(e) == kItemBoxType) {
            // The memory has seven words per character; later boxes share the last.
            if (boxNumber < kItemBoxWords) ++boxNumber;
            s.id = static_cast<uint8_t>(boxNumber);
            s.flags = static_cast<int16_t>(s.flags | ItemBoxMemory[character][boxNumber - 1]);
        }
    }
    Table.count = static_cast<int16_t>(end);
}

// Makes entries without Persist spawnable again, including those stopped by DisableObjectRespawn.
// Only flags and id change; task and slot are not touched.
void ResetStatusTable() {
    if (Manager.layout == nullptr) return;
    for (int i = 0; i < Table.count; ++i) {
        SetStatus& s = Table.entries[i];
        if (s.flags & kSetStatusPersist) continue;
        s.flags = kSetStatusCanSpawn;
        s.id = 0;
    }
}

// The step is relative to the manager's own act. A refused request is dropped, not remembered.
void AdvanceSetLayoutAct(int32_t n) {
    if (!CanChangeAct()) return;
    Manager.act = static_cast<int8_t>(Manager.act + n);
    Manager.rebuild = 1;
}

// The old layout must stay valid until its entries are dropped; kept entries point into it even
// after the change.
void ReplaceActSetLayout(SetFile* layout) {
    if (Manager.act >= 0 && Manager.act < 6) ActSetLayouts[Manager.act] = layout;
    Manager.rebuild = 1;
}

void SetSpawnFromCamera(int32_t on) {
    SpawnFromCamera = on != 0 ? 1 : 0;
}

void SetLureCastQuery(LureCastQuery query) {
    LureCast = query;
}

void SetManagerUnbindLayout() {
    Manager.layout = nullptr;
    Manager.first = nullptr;
    // The entries point into the layout being released. The heap and the pool may already have been
    // reset at this point, so nothing they reference is touched.
    for (int i = 0; i < Table.count; ++i)
        ClearEntry(Table.entries[i]);
    Table.count = 0;
}

void SpawnSetObjects() {
    TaskWork* p2 = PlayerTaskWorks[1];
    if (p2 != nullptr && IsEditMode() == 0 && PlayerCharacter(p2) != 2) {
        ProcessStatusTable2P();
    } else {
        ProcessStatusTable1P();
    }
    Manager.firstPassDone = 1;
}

void ProcessStatusTable1P() {
    TaskWork* p1 = PlayerTaskWorks[0];
    const GameStateWords& gs = GetGameState();
    // The lure query is called only for that one character, and only when none of the earlier
    // conditions has already chosen the camera.
    bool camera = p1 == nullptr || gs.level == 42 || SpawnFromCamera != 0 ||
                  (gs.character == kCharacterDunmo && LureCast != nullptr && LureCast());
    const TaskWork* ref = camera ? CameraTaskWork : p1;
    ProcessStatusTable(ref != nullptr ? &ref->position : nullptr, nullptr);
}

void ProcessStatusTable2P() {
    TaskWork* p1 = PlayerTaskWorks[0];
    TaskWork* p2 = PlayerTaskWorks[1];
    const TaskWork* ref = p1 == nullptr || IsEditMode() != 0 ? CameraTaskWork : p1;
    ProcessStatusTable(ref != nullptr ? &ref->position : nullptr, p2 != nullptr ? &p2->position : nullptr);
}

Task* SetObjectStatusDone(Task* task) {
    if (task->setStatus != nullptr)
        task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags | kSetStatusDone);
    return task;
}

int32_t IsObjectStatusDone(Task* task) {
    // Returns the masked flag bit, so test for nonzero rather than for 1.
    return task->setStatus != nullptr ? task->setStatus->flags & kSetStatusDone : 0;
}

Task* SetObjectStatusPersist(Task* task) {
    if (task->setStatus != nullptr)
        task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags | kSetStatusPersist);
    return task;
}

void SetObjectStatusKeep(Task* task) {
    if (task->setStatus != nullptr)
        task->setStatus->flags = static_cast<int16_t>(task->setStatus->flags | kSetStatusKeep);
}

// With Spawned cleared too, an act change no longer frees the task; it runs on, and DropEntry cuts
// its link to the entry.
void DisableObjectRespawn(Task* task) {
    if (task->setStatus != nullptr)
        task->setStatus->flags =
            static_cast<int16_t>(task->setStatus->flags & ~(kSetStatusCanSpawn | kSetStatusSpawned));
}

void DeleteSetObject(Task* task) {
    DisableObjectRespawn(task);
    task->exec = FreeTask;
}

void SetSetStatusId(Task* task, int32_t id) {
    if (task->setStatus != nullptr) task->setStatus->id = static_cast<uint8_t>(id);
}

int32_t GetSetStatusId(Task* task) {
    return task->setStatus != nullptr ? task->setStatus->id : 0;
}

// Frees the task and returns 1 only when the camera, the first player and a second player of
// character 0 are all out of reach. A distance of 0 keeps the object.
int32_t CheckRangeOutDist(Task* task, float distanceSq) {
    if (task->setStatus != nullptr && (task->setStatus->flags & kSetStatusNoRangeOut)) return 0;
    if (distanceSq == 0.0f) return 0;
    if (task->work == nullptr) return 0;
    const VECTOR& at = task->work->position;
    if (CameraTaskWork != nullptr && WithinSq(CameraTaskWork->position, at, distanceSq)) return 0;
    if (PlayerTaskWorks[0] != nullptr && WithinSq(PlayerTaskWorks[0]->position, at, distanceSq)) return 0;
    TaskWork* p2 = PlayerTaskWorks[1];
    if (p2 != nullptr && PlayerCharacter(p2) == 0 && WithinSq(p2->position, at, kPlayer2SpawnDistanceSq))
        return 0;
    task->exec = FreeTask;
    return 1;
}

int32_t CheckRangeOut(Task* task) {
    float d = task->setStatus != nullptr ? task->setStatus->slot.despawnDistanceSq : kRangeOutDefaultSq;
    return CheckRangeOutDist(task, d);
}

// Raises smaller distances to 168100. A spawn-anywhere object, stored as 0, can therefore range
// out here though CheckRangeOut would keep it.
int32_t CheckRangeOutMin(Task* task) {
    float d = kRangeOutDefaultSq;
    if (task->setStatus != nullptr && task->setStatus->slot.despawnDistanceSq > d)
        d = task->setStatus->slot.despawnDistanceSq;
    return CheckRangeOutDist(task, d);
}

int32_t IsFarFromCamera(Task* task, float distanceSq) {
    if (task->setStatus != nullptr && (task->setStatus->flags & kSetStatusNoRangeOut)) return 0;
    if (distanceSq == 0.0f) return 0;
    if (CameraTaskWork == nullptr || task->work == nullptr) return 0;
    return DistanceSq(task->work->position, CameraTaskWork->position) > distanceSq ? 1 : 0;
}

// Only reports the result; unlike CheckRangeOut it leaves the task running, and the caller decides
// what to do.
int32_t CheckRangeOutCamera(Task* task) {
    float d = task->setStatus != nullptr ? task->setStatus->slot.despawnDistanceSq : kRangeOutDefaultSq;
    return IsFarFromCamera(task, d);
}

// Affects later spawn passes; objects already spawned stay.
void SetModelDetailLevel(int32_t level) {
    ClipLevel = level;
}
