/*
 * Turns the placement and parameter files of an act into live tasks and answers those tasks'
 * questions about their entries. LoadMissionFiles drops the old layout and hands the file bytes to
 * BuildTable, which copies them into one static table. SpawnMissionObjects then walks that table
 * on each pass and creates a task for an entry that is free, whose mission is in the wanted
 * running state and which is near enough. The task's setStatus points back into the table, and
 * that address alone decides whether a task belongs to the layout. Live tasks must be freed before
 * the table is rebuilt, since they share its entries.
 */
#include "Advertise/missionlayout.h"

#include "Advertise/mission.h"
#include "Advertise/savedata.h"
#include "characters/fishing.h"
#include "collision/camera.h"
#include "content/objectlists.h"
#include "fenwold/vz_maloc.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kSetHeader = 32;
constexpr size_t kSetEntrySize = 32;
constexpr size_t kParamHeader = 32;
// 800 units squared, used for object types that name no distance rule of their own.
constexpr float kDefaultDistanceSq = 640000.0f;
// Added to the squared distance, not to the distance: 640000 becomes 640100, a range of about
// 800.06 units.
constexpr float kRangeOutMargin = 100.0f;
constexpr int32_t kMissionSwitchBase = 32;
constexpr int32_t kFirstGardenLevel = 39;
constexpr int32_t kLastGardenLevel = 42;
constexpr uint8_t kAppearSwitch = 5;
constexpr uint8_t kAppearReference = 3;
constexpr uint16_t kMissionTableReference = 0x8000;
constexpr uint16_t kReferenceIndexMask = 0x7FFF;

// One entry of the status table: the core's SET status first, so a task's setStatus points at it.
struct MissionSetEntry {
    SetStatus status = {};
    // Points at the row of g_layout.params with the same index; null while the entry is unused.
    const uint8_t* param = nullptr;
};

// The table points into the two arrays beside it, status.entry into entries and param into params,
// so a copied layout would still refer to the original's rows.
struct MissionLayout {
    MissionSetEntry table[kMissionSetCapacity] = {};
    SetEntry entries[kMissionSetCapacity] = {};
    uint8_t params[kMissionSetCapacity][kMissionParamSize] = {};
    int32_t count = 0;
    const ObjectList* levelList = nullptr;
    // Owned here and released with FreeCamFile; GetMissionCamFile only lends it.
    CamFile* camera = nullptr;
};

MissionLayout g_layout;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
int16_t S16(const uint8_t* p) {
    return static_cast<int16_t>(U16(p));
}
float F32(const uint8_t* p) {
    // The bytes are joined low byte first and then copied as bits, so neither the buffer's
    // alignment nor the machine's byte order matters: 00 00 80 3F reads as 1.0.
    uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

SetEntry ReadEntry(const uint8_t* p) {
    SetEntry e{};
    e.typeAndClip = U16(p);
    e.rotX = S16(p + 2);
    e.rotY = S16(p + 4);
    e.rotZ = S16(p + 6);
    e.position = {F32(p + 8), F32(p + 12), F32(p + 16)};
    e.params = {F32(p + 20), F32(p + 24), F32(p + 28)};
    return e;
}

// The test for membership. A status of the stage's table lies outside the address range and gives
// null, and an address inside it counts only at the exact start of an entry.
MissionSetEntry* EntryOf(const SetStatus* status) {
    if (status == nullptr) return nullptr;
    const auto* base = reinterpret_cast<const uint8_t*>(&g_layout.table[0]);
    const auto* at = reinterpret_cast<const uint8_t*>(status);
    if (at < base || at >= base + sizeof g_layout.table) return nullptr;
    const size_t offset = static_cast<size_t>(at - base);
    if (offset % sizeof(MissionSetEntry) != 0) return nullptr;
    return &g_layout.table[offset / sizeof(MissionSetEntry)];
}

const uint8_t* ParamsOf(const SetStatus* status) {
    const MissionSetEntry* e = EntryOf(status);
    return e != nullptr ? e->param : nullptr;
}

bool RunningBitMatches(const uint8_t* p) {
    const uint8_t mission = p[MissionParamMission];
    if (mission >= kMissionCount) return false;
    // Compared without a shift, which relies on the running flag being bit 0. Appear kinds 1, 3
    // and 5 want the mission running, kinds 0, 2 and 4 want it idle. A mission number past the
    // last one matches neither.
    return (MissionProgressBytes[mission] & kMissionRunning) == (p[MissionParamAppear] & 1);
}

const ObjectList* ListOf(const uint8_t* p) {
    switch (p[MissionParamList]) {
    case 0:
        return g_layout.levelList;
    case 1:
        return GetMissionObjectList();
    default:
        return nullptr;
    }
}

uint16_t ReferenceOf(const uint8_t* p) {
    // High byte first, unlike the 16-bit values of the placement file: bytes 80 05 give 0x8005,
    // entry 5 of this table.
    return static_cast<uint16_t>(p[MissionParamByte8] << 8 | p[MissionParamRefLow]);
}

// The status entry a reference names, or null for none and for an index outside its table.
SetStatus* ReferencedStatus(uint16_t reference) {
    // Tested before bit 15 is looked at, because the value for no reference has that bit set as
    // well.
    if (reference == kNoMissionReference) return nullptr;
    const int32_t index = reference & kReferenceIndexMask;
    if (reference & kMissionTableReference)
        return index < g_layout.count ? &g_layout.table[index].status : nullptr;
    SetStatusTable& stage = GetSetStatusTable();
    return index < stage.count ? &stage.entries[index] : nullptr;
}

// The level of the mission files: the garden's place on the garden levels (-1 none to load).
int32_t FileLevel() {
    const int32_t level = GetGameState().level;
    if (level < kFirstGardenLevel || level > kLastGardenLevel) return level;
    // Places 4, 5 and 6 name levels 39, 40 and 41 whatever the level number says. With no place
    // set, -1, the level is kept; another place has no mission files.
    switch (al_getplace()) {
    case 4:
        return 39;
    case 5:
        return 40;
    case 6:
        return 41;
    case -1:
        return level;
    default:
        return -1;
    }
}

// Only wipes the fields and frees no task, so FreeMissionObjects has to come first.
void ClearTable() {
    g_layout.count = 0;
    for (MissionSetEntry& e : g_layout.table) {
        e.status = {};
        e.param = nullptr;
    }
}

void BuildTable(const uint8_t* set, size_t setSize, const uint8_t* prm, size_t prmSize) {
    // Emptying comes before the checks, so missing or short files leave an empty layout instead of
    // the previous one.
    FreeMissionObjects();
    g_layout.levelList = GetObjectListFor(GetGameState().level, GetGameState().act);
    if (set == nullptr || prm == nullptr || setSize < kSetHeader || prmSize < kParamHeader) return;
    int32_t n = S16(set);
    // Whole entries only; a cut-off last entry is dropped by the division. A count of 10 with room
    // for 10 placements but only 8 parameter rows gives 8.
    const auto bySet = static_cast<int32_t>((setSize - kSetHeader) / kSetEntrySize);
    const auto byParam = static_cast<int32_t>((prmSize - kParamHeader) / kMissionParamSize);
    n = std::min({n, kMissionSetCapacity, bySet, byParam});
    // The count is signed, so a value such as 0xFFFF reads as -1 and ends here.
    if (n <= 0) return;
    for (int32_t i = 0; i < n; ++i) {
        g_layout.entries[i] = ReadEntry(set + kSetHeader + kSetEntrySize * static_cast<size_t>(i));
        std::memcpy(g_layout.params[i], prm + kParamHeader + kMissionParamSize * static_cast<size_t>(i),
                    kMissionParamSize);
        MissionSetEntry& e = g_layout.table[i];
        e.status.spawnCount = 0;
        // MissionObjectCanAppear counts this field down as the respawn delay; 0 lets the first
        // appearance through without waiting.
        e.status.id = 0;
        e.status.flags = kSetStatusCanSpawn;
        e.status.entry = &g_layout.entries[i];
        e.param = g_layout.params[i];
    }
    // Set last, so the entries come into use only when they are filled.
    g_layout.count = n;
}

void SpawnEntry(MissionSetEntry& e, const ObjectListEntry& type, float rangeOut) {
    SetStatus& s = e.status;
    Task* task = SpawnSetStatusObject(s, type);
    if (task == nullptr) return; // tried again on the next step
    s.task = task;
    KeepTaskPointer(&s.task);
    // Reached only with a live task. SpawnMissionObjects passes 0 for objects that spawn at any
    // distance.
    s.slot.despawnDistanceSq = rangeOut;
}

// Distances are measured from player 1, but from the camera when there is no player, on the last
// garden level, and while the fishing character has the lure out, when the action may be far from
// the player.
const VECTOR* ReferencePoint() {
    const TaskWork* p1 = PlayerTaskWorks[0];
    const GameStateWords& gs = GetGameState();
    const bool camera = p1 == nullptr || gs.level == kLastGardenLevel ||
                        (gs.character == kCharacterDunmo && (FishingWork.fishingFlags & LURE_FISHING) != 0);
    const TaskWork* ref = camera ? CameraTaskWork : p1;
    return ref != nullptr ? &ref->position : nullptr;
}

} // namespace

void LoadMissionFiles() {
    // Done first, so live objects and the old camera are gone even when the new level has no
    // files.
    ReleaseMissionLayout();
    const int32_t level = FileLevel();
    const int32_t act = GetGameState().act;
    if (level < 0) {
        BuildTable(nullptr, 0, nullptr, 0);
        return;
    }
    const char* suffix = GetSetFileSuffix();
    char name[64];
    // Level 5, act 2 gives 502, printed as 0502, the same digits the other two names build from
    // separate numbers.
    std::snprintf(name, sizeof name, "CamMi%04d%s.bin", level * 100 + act, suffix);
    uint32_t camSize = 0;
    if (uint8_t* cam = LoadSystemFileAlloc(name, &camSize)) {
        g_layout.camera = ParseCamFile(cam, camSize);
        SysFree(cam);
    }
    uint32_t setSize = 0, prmSize = 0;
    std::snprintf(name, sizeof name, "SetMi%02d%02d%s.bin", level, act, suffix);
    uint8_t* set = LoadSystemFileAlloc(name, &setSize);
    std::snprintf(name, sizeof name, "PrmMi%02d%02d%s.bin", level, act, suffix);
    // Placements without parameters are useless, so the second file is read only when the first
    // was found, and BuildTable rejects a null for either.
    uint8_t* prm = set != nullptr ? LoadSystemFileAlloc(name, &prmSize) : nullptr;
    BuildTable(set, setSize, prm, prmSize);
    if (set != nullptr) SysFree(set);
    if (prm != nullptr) SysFree(prm);
}

void LoadMissionFileImages(const uint8_t* set, size_t setSize, const uint8_t* prm, size_t prmSize) {
    // Drops the camera as well, so a layout built from images has none.
    ReleaseMissionLayout();
    BuildTable(set, setSize, prm, prmSize);
}

void FreeMissionObjects() {
    g_layout.count = 0;
    for (MissionSetEntry& e : g_layout.table) {
        if (e.status.task != nullptr) {
            Task* task = e.status.task;
            // Both links are cut before the task is freed, so code run by FreeTask cannot reach
            // the entry through the task.
            e.status.task = nullptr;
            task->setStatus = nullptr;
            FreeTask(task);
        }
        e.status.task = nullptr;
        e.status.entry = nullptr;
        e.status.slot.saved = nullptr;
        e.param = nullptr;
    }
}

void ReleaseMissionLayout() {
    FreeMissionObjects();
    ClearTable();
    if (g_layout.camera != nullptr) FreeCamFile(g_layout.camera);
    g_layout.camera = nullptr;
}

void SpawnMissionObjects() {
    const VECTOR* reference = ReferencePoint();
    if (reference == nullptr) return;
    for (int32_t i = 0; i < g_layout.count; ++i) {
        MissionSetEntry& e = g_layout.table[i];
        const SetStatus& s = e.status;
        if (!(s.flags & kSetStatusCanSpawn) || (s.flags & kSetStatusSpawned) || s.entry == nullptr) continue;
        if (!RunningBitMatches(e.param)) continue;
        const ObjectList* list = ListOf(e.param);
        // The full 16-bit value is the index here, with no clip bits masked off, and is checked
        // against the list's count.
        const uint16_t index = s.entry->typeAndClip;
        if (list == nullptr || index >= list->count || list->entries[index].loader == nullptr) continue;
        const ObjectListEntry& type = list->entries[index];
        // A type's own distance wins over the anywhere flag. Anywhere gives distance 0 and no
        // test, while the first-pass flag drops the test but keeps d for the later despawn
        // distance.
        float d = kDefaultDistanceSq;
        bool test = true;
        if (type.spawnFlags & kObjectSpawnOwnDistance) {
            d = type.distanceSq;
        } else if (type.spawnFlags & kObjectSpawnAnywhere) {
            d = 0.0f;
            test = false;
        }
        if (type.spawnFlags & kObjectSpawnFirstPass) test = false;
        if (test) {
            // An object that left saved state is judged where it was left, not where the file
            // placed it.
            const VECTOR& at = (s.flags & kSetStatusSavedState) && s.slot.saved != nullptr
                                   ? s.slot.saved->position
                                   : s.entry->position;
            if (!IsWithinSquaredDistance(*reference, at, d)) continue;
        }
        // Zero has to stay zero; with the margin added it would turn into a real range of 10
        // units.
        SpawnEntry(e, type, d == 0.0f ? 0.0f : d + kRangeOutMargin);
    }
}

int32_t GetMissionSetCount() {
    return g_layout.count;
}

SetStatus* GetMissionSetStatus(int32_t i) {
    return i >= 0 && i < g_layout.count ? &g_layout.table[i].status : nullptr;
}

bool IsMissionObjectActive(const Task* task) {
    const uint8_t* p = GetMissionParams(task);
    return p == nullptr || RunningBitMatches(p);
}

// Not a pure question: a call can count the respawn delay down, so an object should ask once per
// step. The delay runs only after the switch and reference tests have passed.
bool MissionObjectCanAppear(Task* task) {
    MissionSetEntry* e = task != nullptr ? EntryOf(task->setStatus) : nullptr;
    if (e == nullptr || e->param == nullptr) return true;
    const uint8_t* p = e->param;
    if (p[MissionParamAppear] == kAppearSwitch &&
        GetSwitchState(p[MissionParamSwitch] + kMissionSwitchBase) == 0)
        return false;
    if (p[MissionParamAppear] == kAppearReference && ReferenceOf(p) != kNoMissionReference) {
        const SetStatus* r = ReferencedStatus(ReferenceOf(p));
        // A reference that leads nowhere keeps the object waiting instead of letting it through.
        if (r == nullptr) return false;
        if (!(r->flags & kSetStatusCanSpawn) || !(r->flags & kMissionStatusTriggered)) return false;
    }
    if (p[MissionParamDelay] != 0) {
        // The parameter byte only says that a delay applies; the steps left are in status.id.
        if (e->status.id == 0) return true;
        --e->status.id;
        return false;
    }
    return true;
}

void ResetMissionSet(int32_t mission, bool deleteLive) {
    for (int32_t i = 0; i < g_layout.count; ++i) {
        MissionSetEntry& e = g_layout.table[i];
        if (e.param == nullptr || e.param[MissionParamMission] != mission) continue;
        // Swapping the exec defers the freeing to each task's own turn, which matters because the
        // caller may be one of them, as the mission timer is. The spawned bit is left alone, so no
        // second copy appears while the old one lives.
        if (deleteLive && e.status.task != nullptr) e.status.task->exec = FreeTask;
        e.status.flags = static_cast<int16_t>((e.status.flags & ~(kSetStatusDone | kMissionStatusTriggered)) |
                                              kSetStatusCanSpawn);
    }
}

Task* GetReferencedTask(uint16_t reference) {
    const SetStatus* s = ReferencedStatus(reference);
    return s != nullptr ? s->task : nullptr;
}

const uint8_t* GetMissionParams(const Task* task) {
    return task != nullptr ? ParamsOf(task->setStatus) : nullptr;
}

// The limit is a squared distance and counts as inside: with d 1600, a point exactly 40 units away
// passes.
bool IsWithinSquaredDistance(const VECTOR& a, const VECTOR& b, float d) {
    float sum = (a.x - b.x) * (a.x - b.x);
    if (sum > d) return false;
    sum += (a.y - b.y) * (a.y - b.y);
    if (sum > d) return false;
    sum += (a.z - b.z) * (a.z - b.z);
    return sum <= d;
}

const CamFile* GetMissionCamFile() {
    return g_layout.camera;
}

int32_t IsMissionSetEntry(const SetStatus* entry) {
    return EntryOf(entry) != nullptr ? 1 : 0;
}

const uint8_t* GetMissionEntryParams(const SetStatus* entry) {
    return ParamsOf(entry);
}
