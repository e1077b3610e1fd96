/*
 * Runs the top menu, the main menu and a small placeholder screen, each as a task with a heap
 * record held in a slot. A screen's exec function starts a fade-in when the menu system makes it
 * the current screen, runs the screen's body while it is fully shown, and fades out once it has
 * become the previous screen. The bodies are small state machines that poll a dialog or the pad
 * and request the next screen. MainMenuMode carries the main menu's last choice between them. A
 * screen must be created before its exec or display does anything.
 */
#include "Advertise/mainmenu.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/sprite2d.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "render/tippictures.h"
#include "task.h"

namespace {

constexpr int32_t kTopMenuLevel = 4;
constexpr int32_t kMainMenuLevel = 4;
constexpr int32_t kGameBugLevel = 3;
constexpr float kTopMenuDepth = 5300.0f;
constexpr float kMainMenuDepth = 5300.0f;
constexpr float kGameBugDepth = 5200.0f;

constexpr int32_t kMenuTips = 6;       // the top menu uses the main menu's lists
constexpr int32_t kMenuMusicTitle = 1; // "title"
constexpr int32_t kActiveScreenMenu = 6;
constexpr int32_t kTopDialog = 24;
constexpr int32_t kQuitDialog = 30;
constexpr int32_t kMainDialog = 3;
constexpr int32_t kTrialDialog = 4;
constexpr int32_t kQuitCursor = 1; // on "no"

constexpr int32_t kIdleLimit = 480;
constexpr int16_t kCloseWait = 20;
constexpr int32_t kMusicFinished = 5;
constexpr int32_t kPromptRise = 30;
constexpr int32_t kHelpStripShown = 3;
constexpr int32_t kHelpStripQuit = 1;
constexpr int16_t kGameBugWait = 10;
// Two 16-bit halves in one word: 12 in the high half, 9 in the low half.
constexpr int32_t kGameBugTextPosition = 12 << 16 | 9;
constexpr uint8_t kListEnd = 0xFF;
constexpr uint32_t kNoAnswer = 0x80; // bit 7: the dialog has not answered

constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;

// Sub-states of the top menu and the main menu.
enum : int32_t {
    // Both menus use the same numbers, which lets IdleTimeout and IdleLeave drive either menu's
    // record.
    kMenuOpen = 0,
    kMenuChoose = 1,
    kMenuTrials = 2, // main menu
    kMenuIdleClose = 3,
    kMenuIdleWait = 4,
    kMenuReopen = 5, // main menu
    kMenuDone = 6,
    kMenuQuit = 8, // top menu
};

// These values are compared directly with the dialog's answer, so they must follow the order of
// the dialog's entries.
enum : uint32_t { kTopPlay = 0, kTopHelp = 1, kTopQuit = 2, kTopCancel = 3 };
// The answer is also stored in MainMenuMode and used as a cursor position, so renumbering affects
// more than the switch in MainMenuAnswer.
enum : uint32_t { kMainStory = 0, kMainTrial = 1, kMainMission = 2, kMainTop = 3, kMainCancel = 4 };
enum : uint32_t { kTrialStages = 0, kTrialSubGames = 1, kTrialEmblems = 2, kTrialCollection = 3 };
enum : uint32_t { kQuitYes = 0, kQuitNo = 1 };

// Sub-states of the placeholder.
enum : int32_t { kBugChoose = 0, kBugCount = 1, kBugDone = 2 };

// Task and record are set together and cleared together; a slot with a task therefore has a
// record.
struct ScreenSlot {
    Task* task = nullptr;
    MenuScreenRecord* record = nullptr;
};
ScreenSlot g_top;
ScreenSlot g_main;
ScreenSlot g_bug;
uint8_t g_entryCount = 0;
// Entry numbers that cannot be chosen, ended by kListEnd. Three bytes hold the two entries that
// can be disabled and the end mark.
uint8_t g_mainDisabled[3] = {kListEnd, kListEnd, kListEnd};
uint8_t g_trialDisabled[3] = {kListEnd, kListEnd, kListEnd};

// The help strip's rows of the help picture by cursor; the quit strip's rows by language.
struct Rows {
    float top, bottom;
};
// One row per top menu entry. The bands are equally high, 0.05078125, and start 0.1640625 apart.
constexpr Rows kHelpRows[3] = {{0.2734375f, 0.32421875f}, {0.4375f, 0.48828125f}, {0.6015625f, 0.65234375f}};
constexpr uint32_t kHelpStripColour = 0x97008740u;
// Equal to 920 / 1024; 920 is also the layout width DrawQuitStrip scales from.
constexpr float kStripRight = 0.8984375f;

// Each band is 0.08984375 high. Languages 4 and 5 share one, and language 1 takes the default
// together with numbers not listed.
Rows QuitStripRows(int32_t language) {
    switch (language) {
    case 0:
        return {0.48828125f, 0.578125f};
    case 2:
        return {0.0f, 0.08984375f};
    case 3:
        return {0.29296875f, 0.3828125f};
    case 4:
    case 5:
        return {0.1953125f, 0.28515625f};
    default:
        return {0.390625f, 0.48046875f};
    }
}

// Gives null for a task the slot does not hold, which makes the exec and display functions return
// before they touch a record.
MenuScreenRecord* RecordOf(const ScreenSlot& slot, const Task* task) {
    return slot.task != nullptr && slot.task == task ? slot.record : nullptr;
}

// Shared by the three screens: it finds the slot by its task pointer, frees the record and empties
// the slot, so a task ended from elsewhere leaves no stale record behind.
void ScreenDestructor(Task* task) {
    for (ScreenSlot* slot : {&g_top, &g_main, &g_bug}) {
        if (slot->task != task) continue;
        GameFree(slot->record);
        slot->task = nullptr;
        slot->record = nullptr;
    }
}

// Creates the task, then a zeroed record, and fills the slot only when both exist. On failure it
// returns null and leaves the slot as it was.
Task* CreateScreen(ScreenSlot& slot, int32_t level, TaskFunc exec, TaskFunc display, const int32_t* args,
                   float depth) {
    Task* task = CreateTask(0, level, exec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<MenuScreenRecord*>(GameCalloc(1, sizeof(MenuScreenRecord)));
    if (record == nullptr) {
        // The destructor is not attached yet at this point, and there is no record to free.
        FreeTask(task);
        return nullptr;
    }
    slot.task = task;
    slot.record = record;
    KeepTaskPointer(&slot.task);
    // Non-null args must point to at least three words: the screen to go back to and two more
    // whose meaning depends on the screen.
    record->backScreen = args != nullptr ? args[0] : 0;
    record->argument2 = args != nullptr ? args[1] : 0;
    record->argument3 = args != nullptr ? args[2] : 0;
    record->panelDepth = depth;
    // Idle is the state from which the exec function can start the fade-in.
    record->fadeState = kScreenIdle;
    task->display = display;
    task->destructor = ScreenDestructor;
    return task;
}

// Does nothing to an empty slot, so freeing a screen twice is harmless.
void FreeScreen(ScreenSlot& slot) {
    if (slot.task != nullptr) FreeTask(slot.task); // the destructor clears the slot
    slot.task = nullptr;
    slot.record = nullptr;
}

// Scales the step by the frame step, so a fade covers more per call when a frame counts for more.
// The placeholder passes kMenuFadeStep unscaled.
float FrameScaledFadeStep() {
    return kMenuFadeStep * static_cast<float>(GetFrameStep());
}

// The answer of the dialog once it has one and the menu textures are in.
bool TakeAnswer(uint32_t& answer) {
    // The raw result is stored even when the function returns false, so callers may use it only
    // after a true result.
    answer = GetDialogResult();
    // An answer of 3 passes the mask, 0x83 does not. Requiring the textures too keeps a menu from
    // being left while they are still loading.
    return (answer & kNoAnswer) == 0 && MenuTexturesReady() == 1;
}

// The idle timeout while no answer is taken: the count stays 0 while the menu music plays; 480 idle
// frames after it ended the menu (optionally reverted) closes its dialog.
void IdleTimeout(MenuScreenRecord& r, bool revert) {
    if (GetMusicState() != kMusicFinished) {
        SetDialogIdleFrames(0);
        return;
    }
    // The count is only read here, not raised.
    if (GetDialogIdleFrames() < kIdleLimit) return;
    // The main menu's trial list passes false and so leaves the live data as it is.
    if (revert) RevertFromSaveRecord();
    r.logicState = kMenuIdleClose;
}

// Sub-states 3 and 4: close the dialog, wait 20 frames, leave for the attract demo.
void IdleLeave(MenuScreenRecord& r) {
    if (r.logicState == kMenuIdleClose) {
        // Called again each frame until it reports that the dialog is closed; the wait starts from
        // 0 only then.
        if (CloseDialog() != 0) {
            r.frameCounter = 0;
            r.logicState = kMenuIdleWait;
        }
        return;
    }
    // Tested before the increment: twenty calls raise the counter from 0 to 20, and the next one
    // leaves.
    if (r.frameCounter >= kCloseWait) {
        MenuSetResultCode(kMenuChoiceAttractDemo);
        MenuRequestScreen(kMenuScreenLeave);
        r.logicState = kMenuDone;
        return;
    }
    ++r.frameCounter;
}

// A cursor outside 0 to 2 draws nothing. That happens after cancel, which stores answer 3 as the
// cursor.
void DrawMenuHelpStrip(int32_t cursor) {
    RenderTexture* picture = GetTipPicture(kTipPictureHelp);
    if (picture == nullptr || cursor < 0 || cursor > 2) return;
    const ScreenSettings& s = GetScreenSettings();
    const Rows& rows = kHelpRows[cursor];
    // The height is 52/690 of the back buffer, cut to whole pixels: 1080 lines give 81. The top
    // edge follows scaleY, less 4 pixels.
    QueueScreenQuad(0, static_cast<int32_t>(393.0f * s.scaleY - 4.0f), s.backBufferWidth,
                    static_cast<int32_t>(52.0f / 690.0f * static_cast<float>(s.backBufferHeight)), 0.01f,
                    picture, 0.0f, rows.top, kStripRight, rows.bottom, kHelpStripColour);
}

void DrawQuitStrip() {
    RenderTexture* picture = GetTipPicture(kTipPictureBack);
    if (picture == nullptr) return;
    const ScreenSettings& s = GetScreenSettings();
    // The strip is laid out on a 920 x 690 frame. On an 1840 x 1380 back buffer both factors are
    // 2, which puts it at y 626 with a height of 184.
    const float fx = static_cast<float>(s.backBufferWidth) / 920.0f;
    const float fy = static_cast<float>(s.backBufferHeight) / 690.0f;
    const Rows rows = QuitStripRows(s.language);
    QueueScreenQuad(0, static_cast<int32_t>(313.0f * fy), static_cast<int32_t>(920.0f * fx),
                    static_cast<int32_t>(92.0f * fy), 0.01f, picture, 0.0f, rows.top, kStripRight,
                    rows.bottom, kMenuShownTint);
}

void LoadQuitLists() {
    // Both language variants are loaded under the same list name, so ReleaseQuitLists need not
    // know which one was used.
    LoadMenuTexList("ava_dlg", GetScreenSettings().language == 0 ? "ava_dlg" : "ava_dlg_e");
    LoadPvm("ava_csr", GetCursorTexList());
}

void ReleaseQuitLists() {
    ReleaseMenuTexList("ava_dlg");
    hxReleaseTexList(GetCursorTexList());
}

// Top menu ------------------------------------------------------------------------------------------

void TopMenuEnter(MenuScreenRecord& r) {
    // The title list is loaded again only when the sync reports a change and the text language is
    // now 0.
    if (SyncMenuLanguages() && MenuTextLanguage() == 0) LoadMenuTexList("ava_gtitle0", "ava_gtitle0");
    LoadTips(kMenuTips);
    MenuPlayBGM(kMenuMusicTitle);
    // This also sets logicState to kMenuOpen, so the body shows the dialog again on its first
    // running frame.
    MenuRestoreModeCursor(&r);
    MenuCountScreenEntry();
    MenuSetPendingScreen14();
    SetTopMenuBackToTitle();
    r.frameCounter = 0;
    // Each entry starts on the first item, whatever position the mode byte gave.
    r.cursor = 0;
}

// Play, help and cancel request a screen and end in kMenuDone, where the body takes no more input
// while the screen fades out. Quit stays on this screen and asks first.
void TopMenuAnswer(MenuScreenRecord& r, uint32_t answer) {
    r.cursor = static_cast<int32_t>(answer);
    MainMenuMode = 0;
    switch (answer) {
    case kTopPlay:
        MenuRequestScreen(kMenuScreenMainMenu);
        break;
    case kTopHelp:
        MenuRequestScreen(kMenuScreenHelpOptions);
        break;
    case kTopQuit:
        LoadQuitLists();
        // Opens with the cursor on "no", so an accidental confirm does not end the program.
        OpenMenuDialogByIndex(kQuitDialog, kQuitCursor, nullptr);
        // A value below kHelpStripShown makes the display function leave out the help strip while
        // the quit question is up.
        MenuHelpStripWord = kHelpStripQuit;
        r.logicState = kMenuQuit;
        return;
    case kTopCancel:
        MenuRequestScreen(r.backScreen);
        // Backing out discards changes by restoring from the save record.
        RevertFromSaveRecord();
        // Hides the prompt bar during the way out; kMenuOpen shows it again.
        MenuPromptsHidden = 1;
        break;
    default:
        return; // other answers are ignored
    }
    r.logicState = kMenuDone;
}

void TopMenuBody(MenuScreenRecord& r) {
    switch (r.logicState) {
    case kMenuOpen: {
        // Static, so the list outlives this call.
        static const uint8_t kNoneDisabled[1] = {kListEnd};
        ShowMenuDialogByIndex(kTopDialog, r.cursor, kNoneDisabled);
        MenuPromptsHidden = 0;
        r.logicState = kMenuChoose;
        // The first input check runs in the same frame that shows the dialog.
        [[fallthrough]];
    }
    case kMenuChoose: {
        // The record's cursor follows the pad to choose the help strip row. It stops at 0 and 2
        // and does not wrap.
        if (CheckPadPressed(0, kPadUp) != 0 && r.cursor > 0) --r.cursor;
        if (CheckPadPressed(0, kPadDown) != 0 && r.cursor < 2) ++r.cursor;
        uint32_t answer = 0;
        if (TakeAnswer(answer))
            TopMenuAnswer(r, answer);
        else
            IdleTimeout(r, true);
        break;
    }
    case kMenuIdleClose:
    case kMenuIdleWait:
        IdleLeave(r);
        break;
    case kMenuQuit: {
        DrawQuitStrip();
        // Read without TakeAnswer: a pending result has bit 7 set and so matches neither yes nor
        // no, and the question stays open.
        const uint32_t answer = GetDialogResult();
        if (answer == kQuitYes) {
            ReleaseQuitLists();
            QuitFlag = 1;
        } else if (answer == kQuitNo) {
            ReleaseQuitLists();
            // The cursor still holds kTopQuit, so the menu reopens on the quit entry.
            r.logicState = kMenuOpen;
        }
        if (answer == kQuitYes || answer == kQuitNo) MenuHelpStripWord = kHelpStripShown;
        break;
    }
    default:
        break;
    }
    // Drawn from the body, so the top menu's prompt bar appears only while the screen is fully
    // shown. The main menu draws its bar in the display function and has it during fades too.
    if (MenuPromptsHidden == 0) DrawMenuPromptBar(kPromptRise);
}

// Main menu -----------------------------------------------------------------------------------------

void BuildMainDisabled() {
    // With no trial character open and no story cleared the list becomes 1, 2, 0xFF; with only the
    // story condition unmet it is 2, 0xFF.
    int32_t n = 0;
    if (!AnyTrialCharacterOpen()) g_mainDisabled[n++] = kMainTrial;
    if (!AnyStoryCleared()) g_mainDisabled[n++] = kMainMission;
    g_mainDisabled[n] = kListEnd;
}

// Closes a trial entry when its total is 0. The emblem and collection entries are never listed
// here.
void BuildTrialDisabled() {
    int32_t n = 0;
    if (TotalOpenTrialStages() == 0) g_trialDisabled[n++] = kTrialStages;
    if (TotalOpenSubGames() == 0) g_trialDisabled[n++] = kTrialSubGames;
    g_trialDisabled[n] = kListEnd;
}

void MainMenuEnter(MenuScreenRecord& r) {
    SyncMenuLanguages();
    LoadTips(kMenuTips);
    MenuPlayBGM(kMenuMusicTitle);
    MenuRestoreModeCursor(&r);
    MenuCountScreenEntry();
    MenuSetPendingScreen14();
    SetMainMenuBackToTopMenu();
    r.frameCounter = 0;
    r.cursor = 0;
}

// Stores the choice for later screens, then requests the next one. The trial entry instead opens a
// second dialog on the same screen.
void MainMenuAnswer(MenuScreenRecord& r, uint32_t answer) {
    // Unknown answers return before the cursor or the mode byte changes.
    if (answer > kMainCancel) return;
    r.cursor = static_cast<int32_t>(answer);
    // Cancel stores 4, which MenuRestoreModeCursor treats as no choice and turns into cursor 0.
    MainMenuMode = static_cast<uint8_t>(answer);
    // Set again by the sub-game trial list; every other road plays without it.
    SubGameTrialFlag = 0;
    switch (answer) {
    case kMainStory:
        // The story road passes through the placeholder screen, which sets the story result code
        // as it starts to fade out.
        MenuRequestScreenWithArg(kMenuScreenGameBug);
        break;
    case kMainTrial:
        MetalTorvoLatch = 0;
        BuildTrialDisabled();
        OpenMenuDialogByIndex(kTrialDialog, 0, g_trialDisabled);
        r.logicState = kMenuTrials;
        // Returning here skips kMenuDone; the trial dialog still needs the body to run.
        return;
    case kMainMission:
        MenuRequestScreen(kMenuScreenCharSelect);
        break;
    case kMainTop:
        MenuRequestScreen(kMenuScreenTopMenu);
        break;
    default: // cancel
        MenuRequestScreen(r.backScreen);
        RevertFromSaveRecord();
        break;
    }
    r.logicState = kMenuDone;
}

// MainMenuMode is still kMainTrial here, so the trial kind is recorded separately in
// TrialKindByte, and in SubGameTrialFlag for sub-games.
void TrialSubmenuAnswer(MenuScreenRecord& r, uint32_t answer) {
    switch (answer) {
    case kTrialStages:
        TrialKindByte = 0;
        MenuRequestScreenWithArg(kMenuScreenStageTrial);
        break;
    case kTrialSubGames:
        TrialKindByte = 1;
        SubGameTrialFlag = 1;
        MenuRequestScreenWithArg(kMenuScreenSubGameTrial);
        break;
    case kTrialEmblems:
        // The target is the third creation argument, not a fixed screen number.
        MenuRequestScreen(r.argument3);
        break;
    case kTrialCollection:
        MenuRequestScreen(kMenuScreenCollection);
        break;
    default:
        // Any other answer, cancel included, goes back to the main dialog instead of leaving the
        // screen.
        r.logicState = kMenuReopen;
        return;
    }
    r.logicState = kMenuDone;
}

void MainMenuBody(MenuScreenRecord& r) {
    // Rebuilt on each running frame, so the list is current whenever the dialog is shown or
    // reopened below.
    BuildMainDisabled();
    uint32_t answer = 0;
    switch (r.logicState) {
    case kMenuOpen:
        ShowMenuDialogByIndex(kMainDialog, r.cursor, g_mainDisabled);
        // Unlike the top menu, this one waits until the next frame before it takes an answer.
        r.logicState = kMenuChoose;
        break;
    case kMenuChoose:
        SetTexList(GetMenuTexList("ava_title"));
        SetSprite2DColor(kMenuShownTint);
        if (TakeAnswer(answer))
            MainMenuAnswer(r, answer);
        else
            IdleTimeout(r, true);
        break;
    case kMenuTrials:
        if (TakeAnswer(answer))
            TrialSubmenuAnswer(r, answer);
        else
            IdleTimeout(r, false);
        break;
    case kMenuIdleClose:
    case kMenuIdleWait:
        IdleLeave(r);
        break;
    case kMenuReopen:
        // The cursor still holds kMainTrial, so the dialog returns to the entry the player came
        // from.
        OpenMenuDialogByIndex(kMainDialog, r.cursor, g_mainDisabled);
        r.logicState = kMenuChoose;
        break;
    default:
        break;
    }
}

// Placeholder ---------------------------------------------------------------------------------------

void GameBugBody(MenuScreenRecord& r) {
    switch (r.logicState) {
    case kBugChoose:
        // Decide is ignored until the textures are ready, but cancel works at any time.
        if (IsDecidePressed() != 0 && MenuTexturesReady() == 1) {
            r.logicState = kBugCount;
        } else if (IsCancelPressed() != 0) {
            MenuRequestScreen(r.backScreen);
            r.logicState = kBugDone;
        }
        break;
    case kBugCount:
        // Incremented before the test, so the screen is requested on the tenth counted frame.
        // Cancel has no such wait.
        if (++r.frameCounter >= kGameBugWait) {
            // Decide goes on to the second creation argument, cancel to the first.
            MenuRequestScreen(r.argument2);
            r.logicState = kBugDone;
        }
        break;
    default:
        break;
    }
}

} // namespace

// Keeps the last choice unless the menus are entered afresh.
void ClearMenuEntryState(bool freshEntry) {
    if (!freshEntry) return;
    MainMenuMode = 0;
    SubGameTrialFlag = 0;
}

// The main-menu mode byte under the name the mode machine reads it by.
uint8_t GetFrontEndModeByte() {
    return MainMenuMode;
}

void MenuRestoreModeCursor(MenuScreenRecord* record) {
    // Mode 2 gives cursor 2; 0 and values above 3 give cursor 0.
    record->cursor = MainMenuMode >= 1 && MainMenuMode <= 3 ? MainMenuMode : 0;
    record->logicState = 0;
}

void MenuCountScreenEntry() {
    // An eight-bit count shared by both menus; it wraps from 255 to 0.
    ++g_entryCount;
}

uint8_t GetMenuEntryCount() {
    return g_entryCount;
}

void SetTopMenuBackToTitle() {
    // Replaces the back screen given at creation, and does nothing while the screen does not
    // exist.
    if (g_top.task != nullptr) g_top.record->backScreen = kMenuScreenPressStart;
}

void SetMainMenuBackToTopMenu() {
    if (g_main.task != nullptr) g_main.record->backScreen = kMenuScreenTopMenu;
}

const MenuScreenRecord* GetTopMenuRecord() {
    return g_top.task != nullptr ? g_top.record : nullptr;
}

const MenuScreenRecord* GetMainMenuRecord() {
    return g_main.task != nullptr ? g_main.record : nullptr;
}

Task* CreateTopMenuScreen(const int32_t* args) {
    Task* task =
        CreateScreen(g_top, kTopMenuLevel, TopMenuScreenExec, TopMenuScreenDisplay, args, kTopMenuDepth);
    // The record is valid here because CreateScreen returns a task only after filling the slot.
    if (task != nullptr) MenuRestoreModeCursor(g_top.record);
    return task;
}

void FreeTopMenuScreen(const int32_t*) {
    FreeScreen(g_top);
}

Task* CreateMainMenuScreen(const int32_t* args) {
    Task* task =
        CreateScreen(g_main, kMainMenuLevel, MainMenuScreenExec, MainMenuScreenDisplay, args, kMainMenuDepth);
    if (task != nullptr) MenuRestoreModeCursor(g_main.record);
    return task;
}

void FreeMainMenuScreen(const int32_t*) {
    FreeScreen(g_main);
}

Task* CreateGameBugScreen(const int32_t* args) {
    // No cursor is restored: the zeroed record already starts in kBugChoose.
    return CreateScreen(g_bug, kGameBugLevel, GameBugScreenExec, GameBugScreenDisplay, args, kGameBugDepth);
}

void FreeGameBugScreen(const int32_t*) {
    FreeScreen(g_bug);
}

void TopMenuScreenExec(Task* task) {
    MenuScreenRecord* r = RecordOf(g_top, task);
    if (r == nullptr) return;
    // The idle test lets the entry work run once per visit and not on each frame the screen is
    // current.
    if (MenuCurrentScreen() == kMenuScreenTopMenu && r->fadeState == kScreenIdle) {
        TopMenuEnter(*r);
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingIn;
    }
    if (MenuPreviousScreen() == kMenuScreenTopMenu && r->fadeState == kScreenRunning) {
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingOut;
    }
    // Taken before the fade advances, since that call can change fadeState. The body therefore
    // first runs on the frame after the fade-in ends.
    const int32_t state = r->fadeState;
    if (AdvanceScreenFade(r->fadeState, r->fadeProgress, r->tint, FrameScaledFadeStep())) {
        // Once the fade reports its end, the menu system is told and the record returns to idle,
        // ready for another visit without being created again.
        MenuSetScreenIdle(1);
        MenuSetFadeDone(1);
        r->fadeState = kScreenIdle;
    } else if (state == kScreenRunning) {
        // Both menus register the same re-entry number, 6.
        MenuSetReentryScreen(kActiveScreenMenu);
        MenuSetScreenIdle(0);
        TopMenuBody(*r);
    }
}

void TopMenuScreenDisplay(Task* task) {
    MenuScreenRecord* r = RecordOf(g_top, task);
    // A tint of 0 means there is nothing to show, so the display skips all drawing.
    if (r == nullptr || r->tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r->tint);
    // The background tiles lie at 5300 - 14 = 5286.
    DrawTitleBackTiles(r->panelDepth - 14.0f);
    if (MenuHelpStripWord >= kHelpStripShown) DrawMenuHelpStrip(r->cursor);
    DialogCallbackFirst = 1;
}

void MainMenuScreenExec(Task* task) {
    MenuScreenRecord* r = RecordOf(g_main, task);
    if (r == nullptr) return;
    if (MenuCurrentScreen() == kMenuScreenMainMenu && r->fadeState == kScreenIdle) {
        MainMenuEnter(*r);
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingIn;
    }
    if (MenuPreviousScreen() == kMenuScreenMainMenu && r->fadeState == kScreenRunning) {
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingOut;
    }
    const int32_t state = r->fadeState;
    if (AdvanceScreenFade(r->fadeState, r->fadeProgress, r->tint, FrameScaledFadeStep())) {
        // Done when the fade reports its end, after the body has made its choice.
        LoadTipsForMenuChoice();
        MenuSetScreenIdle(1);
        MenuSetFadeDone(1);
        r->fadeState = kScreenIdle;
    } else if (state == kScreenRunning) {
        MenuSetReentryScreen(kActiveScreenMenu);
        MenuSetScreenIdle(0);
        MainMenuBody(*r);
    }
}

void MainMenuScreenDisplay(Task* task) {
    MenuScreenRecord* r = RecordOf(g_main, task);
    if (r == nullptr || r->tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r->tint);
    // Only 4 below the panel depth here, which gives 5296.
    DrawTitleBackTiles(r->panelDepth - 4.0f);
    SetTexList(GetMenuTexList("ava_title"));
    DrawMenuPromptBar(kPromptRise);
    DialogCallbackFirst = 1;
}

void GameBugScreenExec(Task* task) {
    MenuScreenRecord* r = RecordOf(g_bug, task);
    if (r == nullptr) return;
    if (MenuCurrentScreen() == kMenuScreenGameBug && r->fadeState == kScreenIdle) {
        LoadTips(kMenuScreenGameBug);
        r->logicState = kBugChoose;
        r->frameCounter = 0;
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingIn;
    }
    if (MenuPreviousScreen() == kMenuScreenGameBug && r->fadeState == kScreenRunning) {
        // Set when the fade-out starts, whether decide or cancel led there.
        MenuSetResultCode(kMenuChoiceStory);
        r->fadeProgress = 0.0f;
        r->fadeState = kScreenFadingOut;
    }
    const int32_t state = r->fadeState;
    if (AdvanceScreenFade(r->fadeState, r->fadeProgress, r->tint, kMenuFadeStep)) {
        LoadTipsForMenuChoice();
        // Unlike the two menus, this screen does not call MenuSetScreenIdle.
        MenuSetFadeDone(1);
        r->fadeState = kScreenIdle;
    } else if (state == kScreenRunning) {
        MenuSetReentryScreen(kMenuScreenGameBug);
        GameBugBody(*r);
    }
}

void GameBugScreenDisplay(Task* task) {
    MenuScreenRecord* r = RecordOf(g_bug, task);
    // The text is printed without a fade: it appears at full strength as soon as the tint is not
    // 0.
    if (r == nullptr || r->tint == 0) return;
    DebugPrintString(kGameBugTextPosition, "GAME BUG");
}
