/*
 * Runs the task that loads, draws and releases the land table of the current level and act. The
 * task's mode byte drives it: the start state resets everything and falls through to selection,
 * which loads the table, and then to drawing, which repeats each frame. Functions that change the
 * table or act do not load anything themselves; they set the mode to reselect and the task does
 * the work on its next run. The current slot, table and switches are shared by all of these
 * functions.
 */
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
// Only the low two bits of the load count are looked at, so up to three outstanding loads can be
// told apart.
constexpr int16_t kLoadCountMask = 3;

enum : uint8_t { kLandTaskStart = 0, kLandTaskDraw = 1, kLandTaskReselect = 2 };

LANDTABLE* g_currentTable = nullptr;
int8_t g_landLevel = 0;
int8_t g_landAct = 0;
TaskWork* g_landTaskWork = nullptr;
Task* g_landTask = nullptr;
int32_t g_landDrawOn = 1;
int32_t g_landCollisionOn = 1;

LANDTABLE*& Slot(int32_t level, int32_t act) {
    // Eight acts per level: level 3, act 2 is index 26. There is no range check here, so callers
    // must check both numbers first.
    return LevelLandTables[level * kLandTableActs + act];
}

LANDTABLE* SlotOrNull(int32_t level, int32_t act) {
    if (level < 0 || level >= kLandTableLevels || act < 0 || act >= kLandTableActs) return nullptr;
    return Slot(level, act);
}

bool Prepared(const LANDENTRY& e) {
    // Comparing the two masked bits with one of them demands in a single test that the drawn bit
    // is set and the no-buffers bit is clear.
    return (e.attributes & kPreparedMask) == kLandDrawn && e.object != nullptr;
}

bool CountedLoad(const LANDTABLE* t) {
    // Matches the cases in which LoadLandTable raises the count. An archive table without a name
    // returns early there, so it must not be counted down on release.
    return (t->flags & kLandLoadTexList) || ((t->flags & kLandLoadArchive) && t->archiveName);
}

void LandTableDestroy(Task*) {
    // The release has to come before the reset, which sets level and act to 0 and would lose track
    // of the slot to release.
    ReleaseLandTable(g_landLevel, g_landAct);
    ResetLandState();
    g_landTask = nullptr;
}

void LandTableExec(Task* task) {
    TaskWork* work = task->work;
    switch (work->mode) {
    case kLandTaskStart:
        ResetLandState();
        // Stored after ResetLandState, because that clears the work pointer.
        g_landTaskWork = work;
        g_landTask = task;
        ClearDynamicLandPool();
        task->display = LandTableDisplay;
        task->destructor = LandTableDestroy;
        SetLandGatherRange(400.0f);
        [[fallthrough]];
    case kLandTaskReselect:
        SelectLandTable();
        // Changed only after SelectLandTable has run, since it reads the mode: start takes level
        // and act from the game state, reselect keeps the current slot.
        work->mode = kLandTaskDraw;
        [[fallthrough]];
    case kLandTaskDraw:
        LandTableDraw(task);
        break;
    default:
        // An unknown mode draws nothing this frame and starts over on the next.
        work->mode = kLandTaskStart;
        break;
    }
}

} // namespace

LANDTABLE* GetCurrentLandTable() {
    return g_currentTable;
}

int32_t IsLandCollisionOn() {
    return g_landCollisionOn;
}

int32_t IsLandDrawOn() {
    return g_landDrawOn;
}

Task* GetLandTableTask() {
    return g_landTask;
}

void LoadLandTable(int32_t level, int32_t act) {
    LANDTABLE* t = SlotOrNull(level, act);
    if (t == nullptr) return;
    for (int16_t i = 0; i < t->entryCount; ++i)
        if (Prepared(t->entries[i])) hxPrepareObjectBuffers(t->entries[i].object);
    // ReleaseLandTable tests the same setting again, so the animated entries' buffers pair up only
    // while it stays on the same side of 2.
    if (ClipLevel < kFullDetailBelow)
        for (int16_t i = 0; i < t->animCount; ++i)
            if (t->animEntries[i].object) hxPrepareObjectBuffers(t->animEntries[i].object);
    if (t->flags & kLandLoadTexList) {
        // The textures are loaded on the first load only; later ones just count. Two loads and two
        // releases take the count through 1, 2, 1 and 0, and the last step frees the list.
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
            // The test for a non-zero count keeps a release without a matching load from taking
            // the count below 0.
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
    if (g_landTaskWork == nullptr || g_landTaskWork->mode != kLandTaskStart) {
        // The state byte is 0 only on the task's first frame: the game's level and act decide then.
    } else {
        const GameStateWords& gs = GetGameState();
        g_landLevel = static_cast<int8_t>(gs.level);
        g_landAct = static_cast<int8_t>(gs.act);
    }
    g_landDrawOn = 1;
    g_landCollisionOn = 1;
    g_currentTable = SlotOrNull(g_landLevel, g_landAct);
    // An empty slot is a valid state: both switches go off and nothing is loaded.
    if (g_currentTable == nullptr) {
        g_landDrawOn = 0;
        g_landCollisionOn = 0;
        return;
    }
    SetRendererLoadingFlag(true);
    LoadLandTable(g_landLevel, g_landAct);
    ShowLoadingScreen(kLoadingFrames);
    SetRendererLoadingFlag(false);
}

void SetCurrentLandTable(LANDTABLE* table) {
    // Only the slot pointer changes here. g_currentTable follows when the task runs
    // SelectLandTable, which also loads the new table.
    if (g_landLevel >= 0 && g_landLevel < kLandTableLevels && g_landAct >= 0 && g_landAct < kLandTableActs)
        Slot(g_landLevel, g_landAct) = table;
    if (g_landTaskWork) g_landTaskWork->mode = kLandTaskReselect;
    ClearGatheredLand();
}

void ChangeLandTableAct(int32_t n) {
    if (!CanChangeAct()) return;
    // Released while g_landAct still names the old slot. If the new act falls outside the table,
    // the reselect finds no table and switches drawing and collision off.
    ReleaseLandTable(g_landLevel, g_landAct);
    if (g_landTaskWork) g_landTaskWork->mode = kLandTaskReselect;
    g_landAct = static_cast<int8_t>(g_landAct + n);
}

void ClearLandTableSlot(int32_t level, int32_t act) {
    if (level < 0 || level >= kLandTableLevels || act < 0 || act >= kLandTableActs) return;
    Slot(level, act) = nullptr;
}

void EnableLandDraw() {
    g_landDrawOn = 1;
}
void DisableLandDraw() {
    g_landDrawOn = 0;
}
void EnableLandCollision() {
    g_landCollisionOn = 1;
}
void DisableLandCollision() {
    g_landCollisionOn = 0;
}

void ResetLandState() {
    LandCollisionList.count = 0;
    g_landLevel = 0;
    g_landAct = 0;
    // Only forgets the table without releasing it, so a loaded one must be released first, as
    // LandTableDestroy does. g_landTask is left alone too.
    g_currentTable = nullptr;
    g_landTaskWork = nullptr;
    g_landDrawOn = 1;
    g_landCollisionOn = 1;
    ClearDynamicLandList();
    ClearLandDrawList();
    ClearGatheredLand();
}

void CreateLandTableTask() {
    CreateTask(kTaskFlagTaskWork, kLandTaskLevel, LandTableExec);
}
