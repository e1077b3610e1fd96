#include "data/startup.h"

#include "content/itemiconsprite.h"
#include "content/lighttables.h"
#include "content/texlisttables.h"
#include "content/texreplacetable.h"
#include "data/actions.h"
#include "data/chartables.h"
#include "data/fieldtables.h"
#include "data/moduletables.h"
#include "data/stagetables.h"
#include "orv/DataModule.h"
#include "player/lirrasupport.h"
#include "render/colorramp.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "render/texreplace.h"

#include <cstdlib>
#include <string>

void StartupExitList::Register(const char* name, Routine routine) {
    entries_.push_back(Entry{name, routine});
}

void StartupExitList::RunAll() {
    while (!entries_.empty()) {
        const Entry e = entries_.back();
        entries_.pop_back();
        e.routine();
    }
}

namespace {

bool g_startupDone = false;

// The tables fill from the bound exports; a module or export that is missing stops here, by name.
void RequireModules() {
    if (const char* missing = FindMissingModuleExport())
        StopStartup(std::string("the data module table ") + missing + " is missing");
}

StartupExitList& ProcessExits() {
    static auto* list = new StartupExitList();
    return *list;
}

void RunProcessExits() {
    ProcessExits().RunAll();
}

} // namespace

void RunStartupSequence(StartupExitList& exits) {
    if (g_startupDone) return;
    g_startupDone = true;
    // The modules first: every filler below reads their tables.
    LoadModelModulesOnce();
    RequireModules();
    // The characters' animation, weld and node tables.
    FillCharacterTables();
    FillFishingGearNodes();
    // Character select, the levels' land tables, the upgrade items.
    FillCharacterSelectActions();
    FillLevelLandTables();
    InstallTexListTables(GetTexListTables());
    SetPursuerRobotTexListLoader(LoadPursuerRobotTexList);
    int32_t replacements = 0;
    const TextureReplacement* replacementRecords = GetTextureReplacementRecords(&replacements);
    InstallTextureReplacementTable(replacementRecords, replacements);
    InstallLightTables(GetStageLightTable(), GetLightSetTable());
    InitColorRamps();
    FillUpgradeItemModels();
    FillItemIconSprite();
    FillCharacterSelectActionLists();
    // The long run: the movie scene, the hub-field, boss and cutscene tables, the one-pair actions and the
    // robots' motions, with two more module loads that find the modules loaded.
    LoadModelModulesOnce();
    FillMovieSceneRecords();
    FillHubFieldTables();
    FillLateCharacterTables();
    FillBossTables();
    FillCutsceneActions();
    FillExtraCharacterActions();
    LoadModelModulesOnce();
    PatchRobotActionSets();
    SaveCutsceneTreeLinks();
    // The pad defaults; the modules are released at exit, after the registry object is deleted.
    CopyPadManagerDefaults();
    GetLoadedModuleTable();
    exits.Register("ReleaseModelModules", ReleaseModelModules);
    exits.Register("DeleteDataModuleRegistry", DeleteDataModuleRegistry);
}

void RunStartup() {
    RunStartupSequence(ProcessExits());
    std::atexit(RunProcessExits);
}
