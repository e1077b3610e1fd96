/*
 * Runs the garden level as one task whose mode steps from start through loading and entering to
 * staying in a place, and at last to saving and leaving. PomiMainProlog and PomiMainEpilog bracket
 * the visit: the first saves the control flags and hooks the level release, the second puts the
 * flags back and frees what the task built. Moving between places restarts the stage, so the task
 * starts over; g_constructed and g_entered outlive it and let it skip building and loading. State
 * is stored under the current stage number before a restart, and al_enterstage then commits the
 * next one.
 */
#include "garden/garden.h"

#include "collision/landcollision.h"
#include "collision/landtable.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenflags.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/palettes.h"
#include "garden/places.h"
#include "garden/population.h"
#include "garden/texgroups.h"
#include "garden/trees.h"
#include "host/clock.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "pad.h"
#include "render/Renderer.h"
#include "render/stagedisplay.h"
#include "render/texreplace.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"

#include <cstdio>

namespace {

// -1 means no target level: kPomiMainGo then ends the stage instead of going to a level. Level 0
// is a real target.
int32_t g_leaveLevel = -1;
uint32_t g_leaveEntrance = 0;
// Raised by al_requeststage and consumed only in mode kPomiMainInPlace, so a request made during
// loading waits until the place is entered.
int32_t g_stageChangeFlag = 0;
uint32_t g_savedControlFlags = 0;
uint32_t g_gameControlFlags = 0;
int32_t g_constructed = 0;
Task* g_mainTask = nullptr;
int32_t g_entered = 0;
int32_t g_logicRunning = 0;
// The level release routine that was pending when the prolog installed the epilog (the mission data).
ReleaseRoutine g_chainedRelease = nullptr;

// The garden mode's own texture lists (group 0).
constexpr const char* kGardenTexLists[] = {"AL_ZR_PARTS_TEX", "AL_BODY",  "AL_jewel",      "AL_ICON",
                                           "AL_EYE",          "AL_MOUTH", "AL_SPRITE_FONT"};
constexpr int32_t kGardenTexListCount = 7;
constexpr int32_t kIconList = kGardenListIcon;
// Ties the count to the last list constant (6 = 7 - 1). Lists are picked by these constants, so
// the name table must keep their order.
static_assert(kGardenListSpriteFont == kGardenTexListCount - 1);
constexpr uint32_t kGardenListEntries = 64;
TEXNAME g_gardenTextures[kGardenTexListCount][kGardenListEntries];
// Each list has its room from the start (the garden start loads them, checks may load one of them).
TEXLIST g_gardenLists[kGardenTexListCount] = {
    {g_gardenTextures[0], kGardenListEntries}, {g_gardenTextures[1], kGardenListEntries},
    {g_gardenTextures[2], kGardenListEntries}, {g_gardenTextures[3], kGardenListEntries},
    {g_gardenTextures[4], kGardenListEntries}, {g_gardenTextures[5], kGardenListEntries},
    {g_gardenTextures[6], kGardenListEntries},
};

constexpr int32_t kDebugTextSize = 12;
constexpr int32_t kLeaveEndCode = kStageEndLeave; // the stage end of a garden left to nowhere (code 6)

struct PlaceHooks {
    void (*prolog)();
    void (*epilog)();
};
// Indexed by stage number, so the rows must stay in the order of the kGardenStage values. Row 0
// has no hooks to call.
constexpr PlaceHooks kPlaces[] = {
    {nullptr, nullptr},
    {PomiStgRaceProlog, PomiStgRaceEpilog},
    {PomiStgEntranceProlog, PomiStgEntranceEpilog},
    {PomiStgOdekakeProlog, PomiStgOdekakeEpilog},
    {PomiStgGarden00QMProlog, PomiStgGarden00QMEpilog},
    {PomiStgGarden01FKProlog, PomiStgGarden01FKEpilog},
    {PomiStgGarden02JDProlog, PomiStgGarden02JDEpilog},
    {PomiStgMarketProlog, PomiStgMarketEpilog},
};

// Levels 40, 41 and 42 have their own first stage; every other number starts in kGardenStageQM.
int32_t FirstStageOf(int32_t level) {
    switch (level) {
    case 40:
        return kGardenStageFK;
    case 41:
        return kGardenStageJD;
    case 42:
        return kGardenStageRace;
    default:
        return kGardenStageQM;
    }
}

void PomiMainConstructor() {
    SetRendererLoadingFlag(true);
    DebugPrintf("PomiMain Constructor\n");
    SetNoiseSeed(static_cast<int32_t>(TimerGetCount()));
    al_cleartexgroups();
    al_clearmoduleslots();
    for (int32_t i = 0; i < kGardenTexListCount; ++i) {
        // Gives the loader a list with its full 64 entries each time, whatever an earlier visit
        // left in it.
        g_gardenLists[i] = TEXLIST{g_gardenTextures[i], kGardenListEntries};
        al_loadtexlist(kGardenTexLists[i], &g_gardenLists[i], 0);
    }
    // Has to follow the load, since it works on the filled icon list; the destructor takes it back
    // before the lists are released.
    ApplyTexListReplacements(&g_gardenLists[kIconList], "texlist_al_icon");
    al_loadpalettes();
    DebugPrintSetFontSize(kDebugTextSize);
    al_setnextstage(FirstStageOf(GetGameState().level));
    al_clearcarrieditem();
    HandheldLinkManagerCreate();
    al_cardinit();
    SetRendererLoadingFlag(false);
    ShowLoadingScreen();
}

void PomiMainDestructor() {
    RestoreReplacedTexList(&g_gardenLists[kIconList]);
    DebugPrintf("PomiMain Destructor\n");
    al_cardexit();
    al_freelinktask();
    al_releasealltexlists();
    al_unloadmodule(2);
    al_unloadmodule(1);
    al_removeopentask(g_mainTask);
    g_mainTask = nullptr;
}

// The first run builds and then loads. After a stage restart g_entered is 1, so the task goes
// straight to kPomiMainEnter with the garden data still in memory.
void MainStart(Task* task) {
    TaskWork* work = task->work;
    if (g_constructed == 0) {
        PomiMainConstructor();
        g_constructed = 1;
    }
    DisablePause();
    al_placeplayer();
    if (g_entered == 1) {
        // The frames of play, not the clock, seed a restart, so a scripted run plays the same way again.
        host::srand(GetGameState().playTime);
        // Both values are thrown away, but they advance the sequence: dropping one call would
        // shift every later random number of a replayed run.
        host::rand();
        host::rand();
        work->mode = kPomiMainEnter;
    } else {
        work->mode = kPomiMainLoad;
    }
    work->subMode = 0;
    work->id = 0;
    al_clearopentasks();
    al_addopentask(task);
    // On a move to another place, slot 1 still holds the old place's epilog; it has to go before
    // al_enterstage registers the new one.
    if (al_isstagechanging() != 0) al_unloadmodule(1);
}

} // namespace

int32_t al_requeststage(int32_t n) {
    if (al_isstagechanging() != 0) return 1;
    int32_t old = al_setnextstage(n);
    g_stageChangeFlag = 1;
    return old;
}

// What the player holds is settled before the state is stored: handed over in the gardens from QM
// to JD, left alone in the race, entrance and market, cleared anywhere else.
void al_changestage(int32_t n) {
    StopVoice();
    const int32_t stage = al_getstage();
    if (stage >= kGardenStageQM && stage <= kGardenStageJD)
        al_handoverheld();
    else if (stage != kGardenStageRace && stage != kGardenStageEntrance && stage != kGardenStageMarket)
        al_clearheldpomi();
    al_storegardenstate();
    // The block was just sealed: a crash in the next place loses at most that place's play.
    al_savegardennow();
    al_setnextstage(n);
    RequestStageRestart();
    al_resumeplayer();
}

void al_returntostage() {
    al_changestage(al_getprevstage());
}

void al_leavegarden(int32_t level, int32_t entrance) {
    // The first request wins: once a change or a leave is pending, later calls do nothing.
    if (al_isstagechanging() != 0) return;
    al_setnextstage(kGardenStageLeave);
    g_leaveLevel = level;
    // Only the low 8 bits are kept, so 258 would arrive as 2.
    g_leaveEntrance = static_cast<uint8_t>(entrance);
    al_storegardenstate();
    if (g_mainTask != nullptr) g_mainTask->work->mode = kPomiMainLeave;
}

void al_leavegardennow() {
    al_leavegarden(-1, 0);
}

// Gathers each part into the garden data and seals it last, so the seal covers everything written
// before it. Trees are stored only in the three gardens, race state only in the race. Writing the
// file is left to the caller.
void al_storegardenstate() {
    const int32_t stage = al_getstage();
    if (stage >= kGardenStageQM && stage <= kGardenStageJD) al_storetrees();
    al_recordallobjects();
    al_storemarketstate();
    if (stage == kGardenStageRace) al_storeracestate();
    al_sealgardendata();
}

void al_enterstage() {
    // Comes first, because the stage number read below must already be that of the new place.
    al_commitstage();
    StopBGM();
    StopVoice();
    al_buildareagrids();
    const int32_t stage = al_getstage();
    // Also keeps the index inside kPlaces: a stage outside this range gets neither prolog nor
    // epilog.
    if (stage < kGardenStageRace || stage > kGardenStageMarket) return;
    kPlaces[stage].prolog();
    al_setmodulerelease(1, kPlaces[stage].epilog);
}

void al_resumelogic() {
    g_logicRunning = 1;
}
void al_pauselogic() {
    g_logicRunning = 0;
}
int32_t al_islogicrunning() {
    return g_logicRunning;
}

TEXLIST* al_gardentexlist(int32_t n) {
    return n >= 0 && n < kGardenTexListCount ? &g_gardenLists[n] : nullptr;
}

Task* al_getmaintask() {
    return g_mainTask;
}

void PomiMainProlog() {
    DebugPrintf("PomiMain Prolog begin\n");
    SaveControlFlags();
    g_savedControlFlags = hxGetControlFlags();
    g_gameControlFlags = g_savedControlFlags;
    al_clearheldpomi();
    g_constructed = 0;
    g_entered = 0;
    const GameStateWords& gs = GetGameState();
    ClearLandTableSlot(gs.level, gs.act);
    // If the prolog runs twice without an epilog, the hook is already PomiMainEpilog; chaining
    // that would make the epilog call itself.
    if (LevelReleaseHook != PomiMainEpilog) g_chainedRelease = LevelReleaseHook;
    LevelReleaseHook = PomiMainEpilog;
    DebugPrintf("PomiMain Prolog end\n");
}

void PomiMainEpilog() {
    DebugPrintf("PomiMain Epilog begin\n");
    // A level released before the task's first run has built nothing, so there is nothing to tear
    // down.
    if (g_constructed != 0) {
        PomiMainDestructor();
        g_constructed = 0;
    }
    al_resetstagewords();
    g_leaveLevel = -1;
    g_stageChangeFlag = 0;
    g_leaveEntrance = 0;
    hxSetControlFlags(g_savedControlFlags);
    g_gameControlFlags = g_savedControlFlags;
    g_mainTask = nullptr;
    DebugPrintf("PomiMain Epilog end\n");
    ReleaseRoutine chained = g_chainedRelease;
    // Cleared before the call, so a second epilog without a new prolog cannot run the chained
    // routine again.
    g_chainedRelease = nullptr;
    if (chained != nullptr) chained();
}

// Handles one mode per call; a mode set here takes effect on the next call.
void PomiMainExec(Task* task) {
    TaskWork* work = task->work;
    switch (work->mode) {
    case kPomiMainStart:
        MainStart(task);
        break;
    case kPomiMainLoad:
        DisablePause();
        al_freezeplayer();
        g_entered = 1;
        al_startgardenload();
        work->mode = kPomiMainWaitLoad;
        break;
    case kPomiMainWaitLoad:
        DisablePause();
        if (al_isgardenloading() != 0) break;
        al_resumeplayer();
        work->mode = kPomiMainEnter;
        // The race and market states are taken up only after the load has ended, and once per
        // visit, since restarts skip this mode.
        al_loadracestate();
        al_loadmarketstate();
        al_takestageegg();
        BlackOutFrame();
        break;
    case kPomiMainEnter:
        EnablePause();
        if (al_iscardslotmounted(al_iscardmounted()) != 0) al_cardunmount(al_iscardmounted());
        g_mainTask = task;
        KeepTaskPointer(&g_mainTask);
        al_enterstage();
        al_placeplayer();
        work->mode = kPomiMainInPlace;
        work->subMode = 0;
        work->id = 0;
        BlackOutFrame();
        break;
    case kPomiMainInPlace:
        if (g_stageChangeFlag != 0) {
            // Lowered before the change, so one request causes one restart.
            g_stageChangeFlag = 0;
            al_changestage(al_getnextstage());
        }
        break;
    case kPomiMainLeave:
        StopBGM();
        StopVoice();
        DisablePause();
        DisableControl();
        al_setgardenflag(0);
        // Without a ready garden file there is nothing to write, so the wait for the save is
        // skipped.
        if (al_gardenfileready() != 0) {
            al_startgardensave();
            work->mode = kPomiMainWaitSave;
        } else {
            work->mode = kPomiMainGo;
        }
        break;
    case kPomiMainWaitSave:
        DisablePause();
        DisableControl();
        if (al_isgardensaving() == 0) work->mode = kPomiMainGo;
        break;
    case kPomiMainGo:
        if (al_iscardslotmounted(al_iscardmounted()) != 0) al_cardunmount(al_iscardmounted());
        al_resumeplayer();
        if (g_leaveLevel < 0)
            RequestStageEnd(kLeaveEndCode);
        else
            GoToLevelAct(g_leaveLevel, static_cast<int32_t>(g_leaveEntrance));
        // This mode has no case of its own, so the request to leave is made just once.
        work->mode = kPomiMainGone;
        break;
    default:
        break;
    }
    ForceLandListRebuild();
}

void FreeGardenFileBuffer() {
    // The garden reads its file into static storage; no loaded buffer outlives the load task.
}

// Gives the stage number only in the three gardens; the race, entrance or market yield -1.
int32_t al_getplace() {
    const int32_t stage = al_getstage();
    return stage >= kGardenStageQM && stage <= kGardenStageJD ? stage : -1;
}

std::string FormatGardenTraceField() {
    const Task* task = GetGameState().levelTask;
    // The exec check matters because the work's mode has the garden's meaning only when the level
    // task is this one.
    if (task == nullptr || task->exec != PomiMainExec || task->work == nullptr) return "garden=-";
    char text[48];
    std::snprintf(text, sizeof text, "garden=%d,%d,%d", al_getstage(), task->work->mode,
                  al_gardenfileready());
    return text;
}

void SaveGardenOnQuit() {
    // Before construction there is no garden state to store, so quitting then leaves the file
    // alone.
    if (IsGardenLevel() == 0 || g_constructed == 0) return;
    al_storegardenstate();
    al_savegardennow();
}
