/*
 * Runs the front end from one root task: it starts the listed screens, moves between them on
 * request and, on leaving, turns the player's choice into game state. A request is only written
 * into the root's record; the root's per-frame function counts down, switches, and on the way out
 * passes through the leaving, reporting and done states. The record can be reached only while the
 * root task is recorded, so the setters do nothing without it. Music and voices go through short
 * delay tasks that wait for the menu textures. Freeing the root takes its screens, textures and
 * dialog window with it.
 */
#include "Advertise/menuroot.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menutextures.h"
#include "Advertise/msgwindow.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "collection/helpoptions.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "render/shaderconst.h"
#include "render/texlist.h"
#include "sebank.h"
#include "soundqueue.h"
#include "task.h"

#include <iterator>

uint8_t MenuChosenLevel = 0;
uint8_t MenuChosenAct = 0;
uint8_t FrontEndActive = 0;
// An alias, not a copy: a write through either name changes both.
uint8_t& SubGameTrialFlag = MiniGameFlag;
EmblemScreen EmblemScreenState = {};
int32_t CharSelectArgument = 0;

namespace {

constexpr int32_t kNoController = -1;
// The controller that drove play when a hub field quit to the menus; the next menu entry makes it active
// again (kNoController: nothing to restore).
int32_t g_keptController = kNoController;
// The level of the last clear, for the menus (-1 before any).
int32_t g_lastClearedLevel = -1;

constexpr int kRootTaskLevel = 3;
constexpr int kStarterTaskLevel = 3;
constexpr int kDelayTaskLevel = 4;
constexpr int32_t kCharSelectScreen = 1;
constexpr int32_t kMenuSEBankRow = 42;
constexpr int32_t kSEMove = 1;
constexpr int32_t kSEDecide = 2;
constexpr int32_t kSECancel = 3;
constexpr int32_t kChoiceAttractDemo = 107;
constexpr int32_t kChoiceTitle = -1;
// The choices handed on unchanged as the root's result; any other, including the initial -1, is
// reported as kChoiceTitle.
constexpr int32_t kReportedChoices[] = {1, 100, 101, 102, 103, 104, 106, 107, 109};

// Start lists by start kind (0: list 0; 1 and 2: list 1; 3: list 2).
constexpr ScreenListEntry kList0[] = {
    {5, 0, 2, 2},   {2, 5, 14, 14}, {14, 2, 6, 6}, {18, 14, 4, 4}, {19, 14, 4, 4},
    {21, 19, 4, 4}, {22, 14, 4, 4}, {6, 2, 1, 10}, {10, 6, 6, 6},  {11, 6, 6, 6},
    {7, 19, 4, 4},  {4, 7, 0, 0},   {1, 6, 3, 3},  {3, 1, 0, 0},   {8, 1, 1, 1},
    {9, 1, 0, 0},   {12, 7, 7, 7},  {13, 1, 0, 0}, {0, 0, 0, 0},
};
// A list's first row names the opening screen, its row order is the creation order, and slot 0
// ends it. This list opens at slot 1, where list 0 opens at slot 5 and list 2 at slot 21.
constexpr ScreenListEntry kList1[] = {
    {1, 6, 8, 8},   {6, 14, 1, 10}, {14, 2, 6, 6},  {2, 5, 6, 6},   {5, 0, 2, 2},
    {19, 14, 4, 4}, {18, 14, 4, 4}, {21, 19, 4, 4}, {22, 14, 4, 4}, {10, 6, 6, 6},
    {11, 6, 6, 6},  {7, 19, 4, 4},  {4, 7, 0, 0},   {3, 1, 0, 0},   {8, 1, 1, 1},
    {9, 1, 0, 0},   {12, 7, 7, 7},  {13, 1, 0, 0},  {0, 0, 0, 0},
};
constexpr ScreenListEntry kList2[] = {
    {21, 19, 8, 8}, {19, 14, 4, 4}, {19, 14, 4, 4}, {14, 2, 6, 6}, {18, 14, 4, 4},
    {22, 14, 4, 4}, {1, 6, 8, 8},   {5, 0, 2, 2},   {2, 5, 6, 6},  {6, 2, 1, 10},
    {10, 6, 6, 6},  {11, 6, 6, 6},  {7, 19, 4, 4},  {4, 7, 0, 0},  {3, 1, 0, 0},
    {8, 1, 1, 1},   {9, 1, 0, 0},   {12, 7, 7, 7},  {13, 1, 0, 0}, {0, 0, 0, 0},
};

// Slots 1 to 13 are the front end's screens; 14 and 18 to 22 the collection's; 15 to 17 are empty.
constexpr ScreenTableEntry kFrontEndScreens[13] = {
    {CreateCharSelectScreen, FreeCharSelectScreen},
    {CreateFileSelScreen, FreeFileSelScreen},
    {CreateStageTrialSelectScreen, FreeStageTrialSelectScreen},
    {CreateSoundTestScreen, FreeSoundTestScreen},
    {CreatePressStartScreen, FreePressStartScreen},
    {CreateMainMenuScreen, FreeMainMenuScreen},
    {CreateOptionsScreen, FreeOptionsScreen},
    {CreateGameBugScreen, FreeGameBugScreen},
    {CreateSubGameTrialSelectScreen, FreeSubGameTrialSelectScreen},
    {CreateEmblemViewScreen, FreeEmblemViewScreen},
    {CreatePresentationScreen, FreePresentationScreen},
    {CreateFrequencyScreen, FreeFrequencyScreen},
    {CreateTopMenuScreen, FreeTopMenuScreen},
};

// Menu music rows: press-start, top and main menu, file select and options, character select, trials.
constexpr int32_t kMenuMusicTable[] = {102, 101, 72, 24, 103};
// Character-select clips by menu character 0 to 8.
constexpr int32_t kCharacterVoices[9] = {1837, 1800, 1787, 1730, 1744, 1767, 396, 2047, 0};
// Greeting clips: row r holds b + these offsets, b by row.
constexpr int32_t kGreetingBase[9] = {0, 36, 54, 72, 90, 108, 126, 144, 18};
// Offsets stay below 18, the spacing of the bases, so two rows never share a clip.
constexpr int32_t kGreetingOffset[9] = {0, 1, 4, 12, 13, 14, 15, 16, 17};

// A boss level chosen from the sub-game trials and the trial level it becomes, by menu character.
struct TrialBoss {
    int32_t menuCharacter, boss, trial;
};
// Menu characters 3 and 4 have no row here, so their boss levels 23 and 18 stay as chosen. Index 6
// repeats the row of index 0 because both play character 0.
constexpr TrialBoss kTrialBosses[] = {{0, 22, 15}, {6, 22, 15}, {1, 21, 20}, {2, 18, 16}, {5, 25, 24}};

// The fade colours are white; only the alpha changes.
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr float kFadeOutEnd = 0.75f;

Task* g_root = nullptr;
Task* g_starter = nullptr;
Task* g_musicDelay = nullptr;
Task* g_voiceDelay = nullptr;
MenuRootRecord* g_record = nullptr;
// The menus' snapshot of the live record, taken on every return to the menus and by the reverts.
SaveData g_menuSnapshot = {};
int32_t g_texturesReady = 0;
// Makes the release run once per load, although both the reporting state and the root's destructor
// call it.
bool g_baseTexturesLoaded = false;

void KeepPointers() {
    KeepTaskPointer(&g_root);
    KeepTaskPointer(&g_starter);
    KeepTaskPointer(&g_musicDelay);
    KeepTaskPointer(&g_voiceDelay);
}

// The record belongs to the root task: it goes when the pool is reset under it.
MenuRootRecord* Record() {
    return g_root != nullptr ? g_record : nullptr;
}

// Stops only at the slot 0 row, so every list needs one. The visitor is a plain function pointer,
// which means the lambdas passed in cannot capture anything.
void ForEachRow(const ScreenListEntry* list, void (*visit)(const ScreenListEntry& row)) {
    if (list == nullptr) return;
    for (const ScreenListEntry* row = list; row->slot != 0; ++row)
        visit(*row);
}

void CreateListedScreens(const ScreenListEntry* list) {
    // The screens' first frames count from here: nothing is left over from the build.
    SetPendingLogicSteps(0);
    // A screen receives the address of its row's second field, so it sees the row's values without
    // the slot. Slots with no table entry are skipped.
    ForEachRow(list, [](const ScreenListEntry& row) {
        const ScreenTableEntry* entry = GetScreenTableEntry(row.slot);
        if (entry != nullptr && entry->create != nullptr) entry->create(&row.a);
    });
}

void FreeListedScreens(const ScreenListEntry* list) {
    ForEachRow(list, [](const ScreenListEntry& row) {
        const ScreenTableEntry* entry = GetScreenTableEntry(row.slot);
        if (entry != nullptr && entry->release != nullptr) entry->release(&row.a);
    });
}

enum StarterWord { kStarterList = 0, kStarterCount = 1 };

void ScreenStarterExec(Task* task) {
    TaskWord* words = task->work4->words;
    // The count starts at 1, so the screens are built on the starter's first run and not inside
    // InitMenuRoot.
    if (--words[kStarterCount].i > 0) return;
    CreateListedScreens(static_cast<const ScreenListEntry*>(words[kStarterList].p));
    // Cleared before the task is freed, so the root's destructor cannot free the same task again.
    g_starter = nullptr;
    FreeTask(task);
}

void CreateScreenStarter(const ScreenListEntry* list) {
    Task* task = CreateTask(kTaskFlagWork4, kStarterTaskLevel, ScreenStarterExec);
    if (task == nullptr) return;
    // The cast is needed only to fit the list into a task word; ScreenStarterExec reads it back as
    // const and nothing writes through it.
    task->work4->words[kStarterList].p = const_cast<ScreenListEntry*>(list);
    task->work4->words[kStarterCount].i = 1;
    g_starter = task;
}

const ScreenListEntry* ListOfStartKind(int32_t startKind) {
    if (startKind == 1 || startKind == 2) return kList1;
    if (startKind == 3) return kList2;
    return kList0;
}

void MenuSwitchScreen(MenuRootRecord& r, int32_t screen) {
    // Asking for the screen already shown changes nothing, so previousScreen is not overwritten
    // with the current one.
    if (screen == r.currentScreen) return;
    r.previousScreen = r.currentScreen;
    r.currentScreen = screen;
}

int32_t ReportedResult(int32_t choice) {
    for (int32_t c : kReportedChoices)
        if (c == choice) return choice;
    return kChoiceTitle;
}

void MenuRootExec(Task*) {
    MenuRootRecord* r = Record();
    if (r == nullptr) return;
    FrontEndActive = 1;
    // A new request restarts a running countdown, and the latest requestedScreen wins. The
    // decrement below happens in the same run, so the switch falls on run number
    // kMenuSwitchFrames, counting this one as the first.
    if (r->changeFlag != 0) {
        r->changeCountdown = kMenuSwitchFrames;
        r->changeFlag = 0;
    }
    if (r->changeCountdown != 0 && --r->changeCountdown == 0)
        MenuSwitchScreen(*r, r->requestedScreen != kMenuScreenLeave ? r->requestedScreen : kMenuStateLeaving);
    switch (r->currentScreen) {
    case kMenuStateLeaving:
        // The wait ends when MenuSetFadeDone(1) or MenuSetTransitionDone is called.
        if (r->leaveDone == 1) r->currentScreen = kMenuStateReporting;
        break;
    case kMenuStateReporting:
        // This state lasts a single run, so the choice is applied once. The result is filled in
        // here and reads 0 until then.
        r->result = ReportedResult(r->choice);
        if (r->choice == kChoiceAttractDemo) SetEntrance(0);
        ReleaseMenuTextures();
        MenuApplyChoice();
        r->currentScreen = kMenuStateDone;
        break;
    case kMenuStateDone:
        break;
    default:
        // Wipes a done mark that arrives while an ordinary screen is up; left standing, it could
        // cut short the wait in the leaving state later.
        r->leaveDone = 0;
        break;
    }
}

void MenuRootDestructor(Task*) {
    FrontEndActive = 0;
    // Does nothing if the reporting state has already released the textures; it matters when the
    // root is freed before that.
    ReleaseMenuTextures();
    // The list of screens is read from the record, so g_record must not be cleared before this.
    if (g_record != nullptr) FreeListedScreens(g_record->screenList);
    // A starter that has not run yet must go too, or it would create the screens after their root
    // is gone.
    if (g_starter != nullptr) {
        Task* starter = g_starter;
        g_starter = nullptr;
        FreeTask(starter);
    }
    FreeDialogWindow();
    g_root = nullptr;
    g_record = nullptr;
}

void InitMenuRoot(MenuRootRecord& r, int32_t startKind) {
    InitMenuTextures();
    ClearMenuStageChoice();
    r.previousScreen = 0;
    // Until MenuSetResultCode is called the choice stays -1, so leaving without one reports
    // kChoiceTitle.
    r.choice = -1;
    r.result = 0;
    r.leaveDone = 0;
    r.visibleA = 1;
    r.visibleB = 1;
    r.screenList = ListOfStartKind(startKind);
    r.currentScreen = r.screenList[0].slot;
    r.activeScreen = r.screenList[0].slot;
    // Must come after screenList is set, since the starter keeps that pointer for its own run.
    CreateScreenStarter(r.screenList);
    r.changeCountdown = 0;
    r.changeFlag = 0;
    CreateDialogWindow();
}

enum DelayWord { kDelayWhat = 0, kDelayRuns = 1 };

// Both delays wait at least one frame and never while archives are still coming in.
bool DelayDue(Task* task) {
    TaskWord* words = task->work4->words;
    // The old count is tested: the first run sees 0 and declines, the second sees 1 and may act.
    // The count also rises while the textures are missing, so the clip or track starts on the
    // first run after they are ready.
    const int32_t earlierRuns = words[kDelayRuns].i++;
    return earlierRuns >= 1 && g_texturesReady != 0;
}

void MenuMusicDelayExec(Task* task) {
    if (!DelayDue(task)) return;
    // The track number lives in the task's own words, so it is used before the task is freed.
    // Emptying the slot lets the next request queue a new delay.
    SetBGM(task->work4->words[kDelayWhat].i);
    g_musicDelay = nullptr;
    FreeTask(task);
}

void MenuVoiceDelayExec(Task* task) {
    if (!DelayDue(task)) return;
    PlayVoice(task->work4->words[kDelayWhat].i);
    g_voiceDelay = nullptr;
    FreeTask(task);
}

Task* CreateDelayTask(TaskFunc exec, int32_t what) {
    Task* task = CreateTask(kTaskFlagWork4, kDelayTaskLevel, exec);
    // The callers store this null in their slot, so a failed creation leaves the slot empty and a
    // later request can try again.
    if (task == nullptr) return nullptr;
    task->work4->words[kDelayWhat].i = what;
    task->work4->words[kDelayRuns].i = 0;
    return task;
}

void FreeDelay(Task*& slot) {
    if (slot == nullptr) return;
    Task* task = slot;
    // The slot is emptied through the reference before the free, so it never points at a freed
    // task.
    slot = nullptr;
    FreeTask(task);
}

} // namespace

// --- the root ------------------------------------------------------------------------------------------

Task* CreateMenuRoot(int32_t startKind) {
    KeepPointers();
    // There is one root at a time: an older one is torn down, screens and textures included,
    // before the new one loads its own.
    if (g_root != nullptr) FreeMenuRoot();
    Task* task = CreateTask(0, kRootTaskLevel, MenuRootExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<MenuRootRecord*>(GameCalloc(1, sizeof(MenuRootRecord)));
    if (record == nullptr) {
        // The destructor is not attached yet, so this failure frees a bare task without running
        // the teardown for things that were never set up.
        FreeTask(task);
        return nullptr;
    }
    *record = MenuRootRecord{};
    task->destructor = MenuRootDestructor;
    g_root = task;
    g_record = record;
    InitMenuRoot(*record, startKind);
    return task;
}

void FreeMenuRoot() {
    if (g_root == nullptr) return;
    FreeTask(g_root); // the destructor forgets it
    g_root = nullptr;
    g_record = nullptr;
}

MenuRootRecord* GetMenuRoot() {
    return Record();
}

void CreateMenuRootTask(int32_t kind) {
    // The pool was just reset: whatever was recorded is gone.
    g_root = nullptr;
    // Forgetting both pointers keeps CreateMenuRoot from freeing a root that the pool reset has
    // already removed.
    g_record = nullptr;
    if (g_keptController != kNoController) {
        ControllerManager::GetInstance()->SetActiveIndex(g_keptController);
        // Used once: a later menu entry leaves the active controller alone unless
        // RememberActiveController is called again.
        g_keptController = kNoController;
    }
    LoadMenuSEBank();
    CreateMenuRoot(kind);
}

void RememberActiveController(int32_t controller) {
    g_keptController = controller;
}

void SetLastClearedLevel(int32_t level) {
    g_lastClearedLevel = level;
}

int32_t LastClearedLevel() {
    return g_lastClearedLevel;
}

int32_t MenuSpecialStartFlag() {
    return SubGameTrialFlag;
}

void FreeMenuRootTask() {
    FreeMenuRoot();
}

int32_t GetMenuRootResult() {
    const MenuRootRecord* r = Record();
    // -2 means there is no root and 0 that nothing has been reported yet; otherwise this is a kept
    // choice or -1.
    return r != nullptr ? r->result : -2;
}

void MenuRequestScreen(int32_t screen) {
    // Music and waiting clips stop at once, even without a root, while the switch itself comes
    // later from MenuRootExec.
    MenuStopMusic();
    MenuRootRecord* r = Record();
    if (r == nullptr) return;
    r->requestedScreen = screen;
    r->changeFlag = 1;
}

void MenuRequestScreenWithArg(int32_t argument) {
    // Stored before the request, so the argument is in place by the time the character select is
    // switched to.
    CharSelectArgument = argument;
    MenuRequestScreen(kCharSelectScreen);
}

int32_t MenuCurrentScreen() {
    const MenuRootRecord* r = Record();
    return r != nullptr ? r->currentScreen : 0;
}

int32_t MenuPreviousScreen() {
    const MenuRootRecord* r = Record();
    return r != nullptr ? r->previousScreen : 0;
}

void MenuSetScreenIdle(uint8_t value) {
    if (MenuRootRecord* r = Record()) r->visibleA = value;
}

void MenuSetCharSelectVisible(uint8_t value) {
    if (MenuRootRecord* r = Record()) r->visibleB = value;
}

void MenuSetFadeDone(uint8_t value) {
    if (MenuRootRecord* r = Record()) r->leaveDone = value;
}

void MenuSetTransitionDone() {
    MenuSetFadeDone(1);
}

void MenuSetReentryScreen(int32_t screen) {
    // Changes activeScreen only; the screen on show is currentScreen, which this leaves alone.
    if (MenuRootRecord* r = Record()) r->activeScreen = screen;
}

void MenuSetResultCode(int32_t code) {
    // Sets the choice, not the result. MenuRootExec filters it through ReportedResult when the
    // menus are left.
    if (MenuRootRecord* r = Record()) r->choice = code;
}

const ScreenTableEntry* GetScreenTableEntry(int32_t slot) {
    if (slot >= 1 && slot <= 13) return &kFrontEndScreens[slot - 1];
    if (slot == 14 || (slot >= 18 && slot <= kScreenSlots)) {
        // The collection's entries have a type of their own, so they are copied into a static
        // array with one cell per slot. The returned pointer therefore stays valid after the call,
        // and each lookup fills its cell again.
        static ScreenTableEntry collection[kScreenSlots + 1] = {};
        const MenuScreenEntry* entry = CollectionMenuScreenEntry(slot);
        if (entry == nullptr) return nullptr;
        collection[slot] = {entry->create, entry->release};
        return &collection[slot];
    }
    return nullptr;
}

// --- the choice ----------------------------------------------------------------------------------------

void MenuApplyChoice() {
    // The save stores message text off while the option means text on, hence the inversion.
    SubtitleOption = GetMessageTextOff() ? 0 : 1;
    StoryProgress& story = GetStoryProgress();
    // Both modes are cleared before the test, so at most one ends up set and neither carries over
    // from an earlier choice.
    story.lastStory = 0;
    MetalTorvoMode = 0;
    if (MenuCharacterIndex == kMenuCharacterLast) {
        if (MainMenuMode == kMainMenuTrials)
            MetalTorvoMode = 1;
        else
            story.lastStory = 1;
    }
    // Character 0's alternate form is the Metal Torvo mode.
    AlternateFormFlag = MetalTorvoMode;
    SetCurrentCharacter(MenuCharacterId(MenuCharacterIndex));
    int32_t level = MenuChosenLevel;
    int32_t act = MenuChosenAct;
    if (SubGameTrialFlag != 0) {
        for (const TrialBoss& b : kTrialBosses) {
            // Only the sub-game trials swap levels: menu character 5 with boss level 25 goes to
            // level 24, act 0. No menu character has two rows, so the first match ends the search.
            if (b.menuCharacter == MenuCharacterIndex && b.boss == level) {
                level = b.trial;
                act = 0;
                break;
            }
        }
    }
    SetLevelAct(level, act);
    ReleaseAllCharacterTexLists();
}

void ClearMenuStageChoice() {
    MenuChosenLevel = 0;
    MenuChosenAct = 0;
}

// --- music, voices and sounds --------------------------------------------------------------------------

void MenuStopMusic() {
    // The delays go first, because a waiting music delay would otherwise start its track after the
    // BGM task is freed. A queued voice is dropped as well, so a clip meant to go with new music
    // has to be queued after the music call.
    FreeDelay(g_voiceDelay);
    FreeDelay(g_musicDelay);
    FreeBGMTask();
}

Task* MenuPlayMusicById(int32_t track) {
    MenuStopMusic();
    CreateBGMTask();
    // A negative track stops the old music and queues nothing. Null is returned for that and also
    // when no delay task could be created.
    if (track < 0 || g_musicDelay != nullptr) return nullptr;
    KeepPointers();
    g_musicDelay = CreateDelayTask(MenuMusicDelayExec, track);
    return g_musicDelay;
}

void MenuPlayMusic(int32_t track) {
    MenuPlayMusicById(track);
}

void MenuPlayBGM(int32_t row) {
    // A row outside the table returns before the current music is touched. Row 2 plays track 72.
    if (row < 0 || row >= static_cast<int32_t>(std::size(kMenuMusicTable))) return;
    MenuPlayMusicById(kMenuMusicTable[row]);
}

int32_t MenuPlayVoiceDelayed(int32_t clip) {
    // The first request wins: while one clip waits, a later one is refused with 0.
    if (g_voiceDelay != nullptr) return 0;
    KeepPointers();
    g_voiceDelay = CreateDelayTask(MenuVoiceDelayExec, clip);
    return g_voiceDelay != nullptr ? 1 : 0;
}

int32_t MenuPlayGreetingVoice(int32_t clip) {
    if (clip < 0 || clip > 8) return 0;
    // A greeting row outside 0 to 8 falls back to row 0. Row 2 with clip 3 plays 54 + 12 = 66.
    const int32_t row = MenuGreetingRow >= 0 && MenuGreetingRow <= 8 ? MenuGreetingRow : 0;
    return MenuPlayVoiceDelayed(kGreetingBase[row] + kGreetingOffset[clip]);
}

int32_t MenuPlayCharacterVoice(int32_t clip) {
    if (clip < 0 || clip > 8) return 0;
    return MenuPlayVoiceDelayed(kCharacterVoices[clip]);
}

void LoadMenuSEBank() {
    LoadSEBank(kMenuSEBankRow);
    // The delays are forgotten, not freed, because CreateMenuRootTask calls this just after a pool
    // reset. Called while delays are still waiting, it would leave them running with nothing able
    // to cancel them.
    g_musicDelay = nullptr;
    g_voiceDelay = nullptr;
}

int32_t GetMusicState() {
    return GetBGMStatus();
}

void StopBGMStub() {
    StopBGM();
}

void MenuPlaySEMove() {
    PlaySE(kSEMove, nullptr, 0, 0);
}

void MenuPlaySEDecide() {
    PlaySE(kSEDecide, nullptr, 0, 0);
}

void MenuPlaySECancel() {
    PlaySE(kSECancel, nullptr, 0, 0);
}

// --- dialogs and fades ---------------------------------------------------------------------------------

void OpenMenuDialogByIndex(int32_t n, int32_t cursor, const uint8_t* items) {
    // An index outside the table is ignored, so the caller gets neither a dialog nor an error.
    if (n < 0 || n >= kMenuDialogCount) return;
    OpenDialog(&MenuDialogTable[n], cursor, items);
}

void ShowMenuDialogByIndex(int32_t n, int32_t cursor, const uint8_t* items) {
    if (n < 0 || n >= kMenuDialogCount) return;
    ShowDialog(&MenuDialogTable[n], cursor, items);
}

void OpenMenuDialogByIndexPlain(int32_t n, int32_t cursor) {
    if (n < 0 || n >= kMenuDialogCount) return;
    OpenDialog(&MenuDialogTable[n], cursor, nullptr);
}

uint32_t MenuFadeInColor(float t) {
    // Both fade functions also clear this shader flag, so calling one just for its colour still
    // changes the draw state.
    SetShaderFlag18(false);
    return LerpColor(kWhite, 0xFF000000u | kWhite, t);
}

uint32_t MenuFadeOutColor(float t) {
    SetShaderFlag18(false);
    // Past this point the difference would turn negative, which has no defined conversion to an
    // unsigned integer. At t = 0 the alpha is 0.75 x 255, cut to 191, giving 0xBFFFFFFF; at t =
    // 0.25 it is 127.
    if (t >= kFadeOutEnd) return 0;
    return static_cast<uint32_t>((kFadeOutEnd - t) * 255.0f) << 24 | kWhite;
}

// --- menu textures -------------------------------------------------------------------------------------

void InitMenuTextures() {
    g_baseTexturesLoaded = true;
    // Language 0 has its own dialog textures and the other languages share one set. Both load
    // under the same list name, so users of the list need not know which it was.
    LoadMenuTexList("ava_dlg", GetScreenSettings().language == 0 ? "ava_dlg" : "ava_dlg_e");
    LoadMenuSpriteTexLists();
    // Set after the load calls, since the waiting music and voice delays act as soon as they see
    // it.
    g_texturesReady = 1;
}

void ReleaseMenuTextures() {
    if (!g_baseTexturesLoaded) return;
    g_baseTexturesLoaded = false;
    ReleaseMenuScreenTexLists();
    ReleaseAllMenuTexLists();
    ReleaseMenuSpriteTexLists();
    g_texturesReady = 0;
}

void SetMenuTexturesReady(int32_t ready) {
    // Writes the same flag the delay tasks test, so 0 holds queued music and voices back without
    // releasing a texture.
    g_texturesReady = ready;
}

int32_t MenuTexturesReady() {
    return g_texturesReady;
}

int32_t MenuLogicFramesDue() {
    return GetFrameStep();
}

void MenuSetDialogDrawOrder() {
    DialogCallbackFirst = 1;
}

void SetMenuLanguages(int32_t text, int32_t voice) {
    // This is also the language the saved-language queries fall back on while the record stores
    // none.
    GetScreenSettings().language = text;
    SetVoiceLanguage(voice);
}

int32_t MenuTextLanguage() {
    return GetScreenSettings().language;
}

SaveData& GetLoadedSaveImage() {
    // The live record itself, not a copy, so a write through the reference changes it.
    return GetSaveData();
}

SaveData& GetMenuSecondSaveImage() {
    // Nothing here fills the snapshot; outside code reaches it only through this reference.
    return g_menuSnapshot;
}
