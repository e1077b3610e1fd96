#include "collision/landtable.h"

#include "collision/dynamicland.h"
#include "collision/landcollision.h"
#include "collision/landdraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "render/Renderer.h"
#include "render/quads.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "stageload.h"
#include "task.h"
#include "vy/vy_meshcache.h"

uint32_t LandGroupMask = 0;

namespace {

constexpr int kLandTaskLevel = 1;
constexpr int32_t kLoadingFrames = 6;
constexpr int32_t kFullDetailBelow = 2; // animated entries take part below this detail setting
constexpr uint32_t kPreparedMask = kLandDrawn | kLandNoBuffers;
constexpr int16_t kLoadCountMask = 3;

enum : uint8_t { LandTaskStart = 0, LandTaskDraw = 1, LandTaskReselect = 2 };

LANDTABLE* CurrentTable = nullptr;
int8_t LandLevel = 0;
int8_t LandAct = 0;
TaskWork* LandTaskWork = nullptr;
Task* LandTask = nullptr;
int32_t LandDrawOn = 1;
int32_t LandCollisionOn = 1;

LANDTABLE*& Slot(int32_t level, int32_t act) {
    return LevelLandTables[level * kLandTableActs + act];
}

LANDTABLE* SlotOrNull(int32_t level, int32_t act) {
    if (level < 0 || level >= kLandTableLevels || act < 0 || act >= kLandTableActs) return nullptr;
    return Slot(level, act);
}

bool Prepared(const LANDENTRY& e) {
    return (e.attributes & kPreparedMask) == kLandDrawn && e.object != nullptr;
}

bool CountedLoad(const LANDTABLE* t) {
    return (t->flags & kLandLoadTexList) || ((t->flags & kLandLoadArchive) && t->archiveName);
}

void LandTableDestroy(Task*) {
    ReleaseLandTable(LandLevel, LandAct);
    ResetLandState();
    LandTask = nullptr;
}

void LandTableExec(Task* task) {
    TaskWork* work = task->work;
    switch (work->mode) {
    case LandTaskStart:
        ResetLandState();
        LandTaskWork = work;
        LandTask = task;
        ClearDynamicLandPool();
        task->display = LandTableDisplay;
        task->destructor = LandTableDestroy;
        SetLandGatherRange(400.0f);
        [[fallthrough]];
    case LandTaskReselect:
        SelectLandTable();
        work->mode = LandTaskDraw;
        [[fallthrough]];
    case LandTaskDraw:
        LandTableDraw(task);
        break;
    default:
        work->mode = LandTaskStart;
        break;
    }
}

} // namespace

LANDTABLE* GetCurrentLandTable() {
    return CurrentTable;
}

int32_t IsLandCollisionOn() {
    return LandCollisionOn;
}

int32_t IsLandDrawOn() {
    return LandDrawOn;
}

Task* GetLandTableTask() {
    return LandTask;
}

void LoadLandTable(int32_t level, int32_t act) {
    LANDTABLE* t = SlotOrNull(level, act);
    if (t == nullptr) return;
    for (int16_t i = 0; i < t->entryCount; ++i)
        if (Prepared(t->entries[i])) hxPrepareObjectBuffers(t->entries[i].object);
    if (ClipLevel < kFullDetailBelow)
        for (int16_t i = 0; i < t->animCount; ++i)
            if (t->animEntries[i].object) hxPrepareObjectBuffers(t->animEntries[i].object);
    if (t->flags & kLandLoadTexList) {
        if ((t->loadCount & kLoadCountMask) == 0) LoadTexList(t->texList);
        ++t->loadCount;
    } else if (t->flags & kLandLoadArchive) {
        if (t->archiveName == nullptr) return;
        if ((t->loadCount & kLoadCountMask) == 0) LoadPvm(t->archiveName, t->texList);
        ++t->loadCount;
    } else if (t->flags & kLandLoadAnimatedLists) {
        for (int16_t i = 0; i < t->animCount; ++i)
            if (t->animEntries[i].texList) LoadTexList(t->animEntries[i].texList);
    }
}

void ReleaseLandTable(int32_t level, int32_t act) {
    LANDTABLE* t = SlotOrNull(level, act);
    if (t != nullptr) {
        for (int16_t i = 0; i < t->entryCount; ++i)
            if (Prepared(t->entries[i])) hxReleaseObjectBuffers(t->entries[i].object);
        if (ClipLevel < kFullDetailBelow)
            for (int16_t i = 0; i < t->animCount; ++i)
                if (t->animEntries[i].object) hxReleaseObjectBuffers(t->animEntries[i].object);
        if (t->flags & (kLandLoadTexList | kLandLoadArchive)) {
            if (CountedLoad(t) && (t->loadCount & kLoadCountMask) != 0) {
                --t->loadCount;
                if ((t->loadCount & kLoadCountMask) == 0 && t->texList) ReleaseTexList(t->texList);
            }
        } else if (t->flags & kLandLoadAnimatedLists) {
            for (int16_t i = 0; i < t->animCount; ++i)
                if (t->animEntries[i].texList) ReleaseTexList(t->animEntries[i].texList);
        }
    }
    BlackOutFrame();
}

void SelectLandTable() {
    if (LandTaskWork == nullptr || LandTaskWork->mode != LandTaskStart) {
        // The state byte is 0 only on the task's first frame: the game's level and act decide then.
    } else {
        const GameStateWords& gs = GetGameState();
        LandLevel = static_cast<int8_t>(gs.level);
        LandAct = static_cast<int8_t>(gs.act);
    }
    LandDrawOn = 1;
    LandCollisionOn = 1;
    CurrentTable = SlotOrNull(LandLevel, LandAct);
    if (CurrentTable == nullptr) {
        LandDrawOn = 0;
        LandCollisionOn = 0;
        return;
    }
    SetRendererLoadingFlag(true);
    LoadLandTable(LandLevel, LandAct);
    ShowLoadingScreen(kLoadingFrames);
    SetRendererLoadingFlag(false);
}

void SetCurrentLandTable(LANDTABLE* table) {
    if (LandLevel >= 0 && LandLevel < kLandTableLevels && LandAct >= 0 && LandAct < kLandTableActs)
        Slot(LandLevel, LandAct) = table;
    if (LandTaskWork) LandTaskWork->mode = LandTaskReselect;
    ClearGatheredLand();
}

void ChangeLandTableAct(int32_t n) {
    if (!CanChangeAct()) return;
    ReleaseLandTable(LandLevel, LandAct);
    if (LandTaskWork) LandTaskWork->mode = LandTaskReselect;
    LandAct = static_cast<int8_t>(LandAct + n);
}

void ClearLandTableSlot(int32_t level, int32_t act) {
    if (level < 0 || level >= kLandTableLevels || act < 0 || act >= kLandTableActs) return;
    Slot(level, act) = nullptr;
}

void EnableLandDraw() {
    LandDrawOn = 1;
}
void DisableLandDraw() {
    LandDrawOn = 0;
}
void EnableLandCollision() {
    LandCollisionOn = 1;
}
void DisableLandCollision() {
    LandCollisionOn = 0;
}

void ResetLandState() {
    LandCollisionList.count = 0;
    LandLevel = 0;
    LandAct = 0;
    CurrentTable = nullptr;
    LandTaskWork = nullptr;
    LandDrawOn = 1;
    LandCollisionOn = 1;
    ClearDynamicLandList();
    ClearLandDrawList();
    ClearGatheredLand();
}

void CreateLandTableTask() {
    CreateTask(TaskFlagTaskWork, kLandTaskLevel, LandTableExec);
}
