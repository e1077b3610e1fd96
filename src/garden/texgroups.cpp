/*
 * Keeps three fixed tables for the garden: texture lists by group, data modules by slot, and for
 * each area code the grid cells that carry it. The first two pair loading with a later release by
 * number. The cell lists are a snapshot of the current stage's grid, so al_buildareagrids has to
 * run after a stage change before al_randompointinarea can give points of the new garden, while
 * al_getareacode reads the grid directly.
 */
#include "garden/texgroups.h"

#include "content/gardenlands.h"
#include "garden/gardenstage.h"
#include "host/debuglog.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "orv/DataModule.h"
#include "render/texlist.h"

#include <string>

namespace {

struct TexGroupEntry {
    const char* name;
    TEXLIST* list;
};
TexGroupEntry g_groups[kTexGroupCount][kTexGroupEntries];

struct ModuleSlot {
    IModule* module;
    GardenModuleRelease release;
    std::string name;
};
ModuleSlot g_modules[kModuleSlotCount];

struct AreaCell {
    int32_t column, row;
};
struct AreaCellList {
    int32_t count;
    AreaCell cells[kAreaCellMax];
};
AreaCellList g_areaCells[kAreaCodeCount];

bool IsGarden(int32_t stage) {
    return stage >= kGardenStageQM && stage <= kGardenStageJD;
}
float CellSize(int32_t stage) {
    return stage == kGardenStageFK ? 20.0f : 10.0f;
}
// Dividing a 15-bit draw by 32768 gives 0 up to but not including 1.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

} // namespace

int32_t al_loadtexlist(const char* name, TEXLIST* texlist, int32_t g) {
    if (g < 0 || g >= kTexGroupCount) return g;
    host::OutputDebugFormat("Loading %s.gvm\n", name);
    int32_t r = LoadPvm(name, texlist);
    for (TexGroupEntry& e : g_groups[g]) {
        if (e.list != nullptr) continue;
        // Only the pointer is kept, and the release log reads it again, so the name has to live
        // that long. The entry is recorded whatever LoadPvm returned.
        e.name = name;
        e.list = texlist;
        break;
    }
    return r;
}

void al_releasetexlists(int32_t g) {
    if (g < 0 || g >= kTexGroupCount) return;
    for (TexGroupEntry& e : g_groups[g]) {
        // Entries fill from the front and are cleared as a whole group, so the first free one ends
        // the list.
        if (e.list == nullptr) break;
        ReleaseTexList(e.list);
        host::OutputDebugFormat("Release TEXLIST_%s\n", e.name);
        e = TexGroupEntry{};
    }
}

void al_releasealltexlists() {
    for (int32_t g = 0; g < kTexGroupCount; ++g)
        al_releasetexlists(g);
}

void al_cleartexgroups() {
    for (auto& group : g_groups)
        for (TexGroupEntry& e : group)
            e = TexGroupEntry{};
}

void al_clearmoduleslots() {
    for (ModuleSlot& s : g_modules) {
        s.module = nullptr;
        s.release = nullptr;
    }
}

void al_loadmodule(const char* name, int32_t n) {
    if (n < 0 || n >= kModuleSlotCount) return;
    g_modules[n].name = name != nullptr ? name : "";
    al_unloadmodule(n);
    GetDataModuleRegistry();
    g_modules[n].module = CreateDataModule(g_modules[n].name);
}

void al_unloadmodule(int32_t n) {
    if (n <= 0 || n >= kModuleSlotCount) return;
    ModuleSlot& s = g_modules[n];
    if (s.release != nullptr) {
        // Cleared before the call, so an unload made from inside the callback cannot run it a
        // second time. The callback runs while the module still exists.
        GardenModuleRelease release = s.release;
        s.release = nullptr;
        release();
    }
    if (s.module != nullptr) DestroyDataModule(s.module);
    s.module = nullptr;
}

// Belongs after al_loadmodule: loading into slots 1 to 3 first runs and clears whatever callback
// the slot holds.
void al_setmodulerelease(int32_t n, GardenModuleRelease release) {
    if (n >= 0 && n < kModuleSlotCount) g_modules[n].release = release;
}

IModule* al_getmodule(int32_t n) {
    return n >= 0 && n < kModuleSlotCount ? g_modules[n].module : nullptr;
}

const int32_t* al_areagrid(int32_t stage) {
    return IsGarden(stage) ? GardenAreaGrid(stage) : nullptr;
}

void al_buildareagrids() {
    for (AreaCellList& l : g_areaCells)
        l.count = 0;
    const int32_t* grid = al_areagrid(al_getstage());
    if (grid == nullptr) return;
    bool refused[kAreaCodeCount] = {};
    for (int32_t r = 0; r < kAreaGridSize; ++r) {
        for (int32_t c = 0; c < kAreaGridSize; ++c) {
            int32_t k = grid[r * kAreaGridSize + c];
            // Code 0 and codes of 16 or more get no list, so al_areacellcount(0) is always 0.
            if (k < 1 || k >= kAreaCodeCount) continue;
            AreaCellList& l = g_areaCells[k];
            if (l.count >= kAreaCellMax) {
                if (!refused[k])
                    host::OutputDebugFormat("al_buildareagrids: area %d holds more than %d cells; the rest "
                                            "is left out\n",
                                            k, kAreaCellMax);
                refused[k] = true;
                continue;
            }
            l.cells[l.count++] = AreaCell{c, r};
        }
    }
}

int32_t al_areacellcount(int32_t code) {
    return code >= 0 && code < kAreaCodeCount ? g_areaCells[code].count : 0;
}

int32_t al_randompointinarea(int32_t k, VECTOR* out) {
    if (k < 0 || k >= kAreaCodeCount || g_areaCells[k].count == 0) return 0;
    const AreaCellList& l = g_areaCells[k];
    auto i = static_cast<int32_t>(RandomUnit() * (static_cast<float>(l.count) - 0.00001f));
    if (i >= l.count) i = l.count - 1;
    const float s = CellSize(al_getstage());
    const float u1 = RandomUnit();
    const float u2 = RandomUnit();
    // The draw places the point within its cell, and 20 cells lie on either side of the origin:
    // column 25 with a draw of 0.5 and cells of 10 gives (0.5 + 25 - 20) * 10 = 55.
    out->x = (u1 + static_cast<float>(l.cells[i].column) - 20.0f) * s;
    out->z = (u2 + static_cast<float>(l.cells[i].row) - 20.0f) * s;
    return 1;
}

int32_t al_getareacode(const VECTOR* pos) {
    const int32_t stage = al_getstage();
    const int32_t* grid = al_areagrid(stage);
    if (grid == nullptr) return 0;
    const float limit = stage == kGardenStageFK ? 400.0f : 200.0f;
    if (pos->x < -limit || pos->x > limit || pos->z < -limit || pos->z > limit) return 0;
    const float s = CellSize(stage);
    const int32_t base = stage == kGardenStageJD ? 15 : 20;
    // The division is cut toward zero: x 55 with cells of 10 gives -5.5, then -5, so column 25. A
    // position within the limits can still miss the grid, as x 200 gives column 40 and z -160 in
    // stage JD gives row -1; the check below returns 0 for those.
    const int32_t row = base - static_cast<int32_t>(-pos->z / s);
    const int32_t column = 20 - static_cast<int32_t>(-pos->x / s);
    if (row < 0 || row >= kAreaGridSize || column < 0 || column >= kAreaGridSize) return 0;
    return grid[row * kAreaGridSize + column];
}
