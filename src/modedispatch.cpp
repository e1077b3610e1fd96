/*
 * Runs the game's top-level state machine, one ModeDispatch call per frame. ModeWord names the
 * current mode; RunMode calls that mode's step, keeps the answer in ModeResult and turns it into
 * the next mode. Entry modes prepare a screen and pass on to its running mode within the same
 * frame, while a running mode ends the frame after one step. Ways back to the menus go through the
 * menu entry mode, which releases the stage, rebuilds the menu side and reads ModeArgument to know
 * where the player came from. Going the other way, menu results mostly free the menu side first
 * and then start a stage, story, mission or screen.
 */
#include "modedispatch.h"

#include "Advertise/debugselect.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/instructions.h"
#include "Advertise/savedata.h"
#include "Advertise/storysummary.h"
#include "Advertise/titlemode.h"
#include "collision/camera.h"
#include "fenwold/display.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/automation.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "objects/storymodules.h"
#include "objects/storysequence.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "sebank.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"
#include "vibration.h"

#include <initializer_list>

int32_t ModeWord = kTopModeStart;
// Tells the menu entry which menu state to come back to. It is also handed to MenuStep each frame,
// which ignores it.
uint8_t ModeArgument = kMenuEntryFresh;
// Spreads the menu entry over frames: 0 does everything at once, 1 asks for the releases alone in
// the first frame, and 2 means they are done and the menus may be built.
uint8_t ReleasePending = 0;
// Remembers a finished story across frames, because the end screen may have to wait for a save.
uint8_t StoryEndPending = 0;
int32_t MovieWord = 0;
int32_t ModeResult = 0;

namespace {

// The story event flag that marks character 3's introduction movie as seen.
constexpr int32_t kEventFlagCharacter3Intro = 74;
// Start modes of the automation (BRAKMOOR_START_MODE) besides the logo.
constexpr int32_t kStartModeTitle = 2;
constexpr int32_t kStartModeMissionSelect = 10;

// The start mode is taken the first time the machine would enter the logo; a mission select's choice
// enters mission play.
bool g_startModeTaken = false;
// Decides what a finished stage select starts. It is cleared when the select is opened from the
// title, so that a choice made there enters a stage.
bool g_selectEntersMission = false;

void SetPresentHold(int32_t value) {
    GetFrameEndState().presentHold = value;
}

void ClearSaveRequest() {
    GetMainLoopBlock().saveRequest = 0;
}

bool SaveRunning() {
    return GetMainLoopBlock().saveState != 0;
}

// Only names the next mode and its argument; the releases and the rebuilding happen when the menu
// entry runs.
void ToMenus(uint8_t argument) {
    ModeWord = kTopModeMenuEntry;
    ModeArgument = argument;
}

// The full way back for failures and aborted screens: textures are released and the system reset
// before the menus are prepared.
void GoToMenus() {
    ReleaseAllTextures();
    ResetGameSystem();
    MenuPrepare();
    ToMenus(kMenuEntryFresh);
}

void EnterStage() {
    LoadObjectTexLists(0);
    // StageStateReset returns the class of the level it has set up, and that alone chooses between
    // the field and the story stage mode.
    ModeWord = StageStateReset() == kLevelClassField ? kTopModeField : kTopModeStoryStage;
}

void EnterMission() {
    SetEntrance(0);
    SetTimeOfDay(0);
    LoadObjectTexLists(0);
    SetCurrentCharacter(GetCurrentCharacter());
    // The level class is ignored here: a mission runs in its own mode whatever the level is.
    StageStateReset();
    ResetRingsAndTimes();
    ModeWord = kTopModeMission;
}

void StartStoryFor(int32_t character) {
    SetStoryMode();
    SetCurrentCharacter(character);
    StartStory(character);
    GetStoryEntryPosition();
}

// The debug select plays a hub field in story mode when the chosen character's story has not begun and
// its first step begins at the chosen level and act (so that step's scenes run); any other choice plays
// free, as before.
void EnterStageFromSelect() {
    const GameStateWords& g = GetGameState();
    const int32_t character = GetCurrentCharacter();
    // The range test comes before the lookup, so an unknown character gives no module and the
    // story test below fails.
    const StoryModule* module =
        character >= 0 && character < kStorySlots ? GetStoryModule(character) : nullptr;
    // Index 0 only gives the reference something valid to bind to; with a character out of range
    // the null module stops the test before the record is read.
    const StoryRecord& record =
        GetStoryProgress().records[character >= 0 && character < kStorySlots ? character : 0];
    if (module != nullptr && module->rowCount > 0 && record.step == 0 && record.scene == 0 &&
        GetStoryProgress().lastStory == 0 && GetLevelClass() == kLevelClassField &&
        module->rows[0].scenario != nullptr && module->rows[0].level == g.level &&
        module->rows[0].act == g.act) {
        StartStoryFor(character);
        PrepareStoryScene();
    }
    EnterStage();
}

// The unpack takes the save record's character; a story entered from the menus plays the character chosen
// there, with that character's lives. The Metal Torvo mode's unpack keeps the character and its own lives.
void UnpackKeepingCharacter() {
    // Read before the unpack, which puts the save's character in its place.
    const int32_t character = GetCurrentCharacter();
    UnpackSaveData();
    if (MetalTorvoMode != 0) return;
    GetGameState().character = static_cast<uint16_t>(character);
    GetGameStatus().lives = GetSaveData().lives[SaveLivesSlotOf(character)];
}

void StartStoryFromSave() {
    StartFadeFromCurrentColor();
    SetPresentHold(1);
    // Taken before the unpack and passed on, so the later steps work with the character chosen in
    // the menus.
    const int32_t character = GetCurrentCharacter();
    UnpackKeepingCharacter();
    StartStoryFor(character);
    // The level is set last, after the story start, so it is the one that stands: level 33 act 0
    // for these three characters, level 26 act 3 for the others.
    if (character == kCharacterKipo || character == kCharacterLirra || character == kCharacterQ408) {
        SetLevelAct(33, 0);
    } else {
        SetLevelAct(26, 3);
    }
}

void ContinueStory() {
    StartStoryFor(GetCurrentCharacter());
    SetPresentHold(1);
    LoadObjectTexLists(0);
}

// The saved mode of the pause menu's tutorial, when the pause-return flag was set (the flag is cleared).
bool ReturnToSavedMode() {
    int32_t saved = 0;
    // On false ModeWord is left alone, so each caller can supply its own fallback.
    if (!TakePauseReturn(&saved)) return false;
    ModeWord = saved;
    return true;
}

void ReleaseAndReset() {
    ReleaseAllTextures();
    ResetGameSystem();
}

// The menu entry's first step: releases of the stage; false when the frame ends here (release-pending 1).
bool MenuEntryReleases() {
    // With 2 the releases were done in the previous frame and are not repeated.
    if (ReleasePending != 2) {
        // These releases also clear every pointer a stage bound (the act layouts, the camera files and the
        // level's release routine), so nothing of the stage is left pointing into freed data.
        for (int32_t n : {4, 0, 5, 7, 6, 8, 9})
            RunPendingRelease(n);
        FreeStageFileBuffer();
        ReleaseObjectTexLists();
        ReleaseAllCharacterTexLists();
        ShutdownDraw();
        // A request of 1 ends the frame here and leaves 2 behind, so the next call goes straight
        // on to build the menus.
        if (ReleasePending == 1) {
            ReleasePending = 2;
            return false;
        }
    }
    return true;
}

// The menu entry; true when the menus run in the same frame.
bool MenuEntry() {
    if (!MenuEntryReleases()) return false;
    MenuEnter(ModeArgument, ReleasePending);
    SetFrameInterval(1);
    ModeWord = kTopModeMenus;
    ClearLevelChangeByte();
    LoadStageSEBanks();
    if (ReleasePending == 2) {
        // The mode is already the menus, but this frame ends after the building. After a request
        // of 1 the frames are: releases, building, first menu step.
        ReleasePending = 0;
        return false;
    }
    return true;
}

// Cases that leave the menus for good call FreeGameSide before anything is loaded for the next
// mode. The menu tutorial does not, so the menu's tasks are still there when it opens. A result
// without a case changes nothing and the menus run on.
void MenuResult(int32_t result) {
    switch (result) {
    case kMenuResultStage:
        FreeGameSide();
        SetPresentHold(1);
        LoadObjectTexLists(0);
        StageStateReset();
        ModeWord = kTopModeMenuStage;
        break;
    case kMenuResultTrial:
        FreeGameSide();
        StartFadeFromCurrentColor();
        SetPresentHold(1);
        LoadObjectTexLists(0);
        SetCurrentCharacter(GetCurrentCharacter());
        StageStateReset();
        ResetRingsAndTimes();
        ClearResultRecords();
        ModeWord = kTopModeMenuStage;
        break;
    case kMenuResultStory:
        FreeGameSide();
        ModeWord = kTopModeStoryIntroEntry;
        break;
    case kMenuResultMission:
        FreeGameSide();
        StartStoryFromSave();
        // Follows the story start because it sets the entrance and the time of day to 0 and
        // chooses the mission mode.
        EnterMission();
        break;
    case kMenuResultStoryEnd:
        FreeGameSide();
        ModeWord = kTopModeStoryEndEntry;
        break;
    case kMenuResultMenuTutorial:
        ModeWord = kTopModeMenuTutorialEntry;
        break;
    case kMenuResultAttractDemo:
        // The demo is set up first, since EnterStage then resets the stage state and picks the
        // mode from the level in force.
        StartAttractDemo();
        EnterStage();
        break;
    case kMenuResultTutorial:
        FreeGameSide();
        ModeWord = kTopModeTutorialEntry;
        break;
    case kMenuResultRestart:
        GoToMenus();
        break;
    case kMenuResultTitle:
        FreeGameSide();
        ModeWord = kTopModeTitle;
        TitleModeInit();
        break;
    default:
        break;
    }
}

// Leaves ModeWord to the caller, which reads the level class once the story has been started.
void StoryIntroductionDone() {
    ResetRingsAndTimes();
    UnpackKeepingCharacter();
    ContinueStory();
}

// Mode 24's stand-in when a start mode is set: true when the machine goes on in that mode.
bool EnterStartMode() {
    if (g_startModeTaken) return false;
    // Marked as taken even when no start mode is set, so the automation is asked once per run and
    // a later logo entry goes on normally.
    g_startModeTaken = true;
    const int32_t mode = host::AutomationStartMode();
    if (mode == 0) return false;
    if (mode == kStartModeTitle) {
        TitleModeInit();
        ModeWord = kTopModeTitle;
        return true;
    }
    // Any start mode other than 0 and the title opens the stage select; only 10 makes its choice
    // enter a mission.
    g_selectEntersMission = mode == kStartModeMissionSelect;
    DebugStageSelectInit();
    ModeWord = kTopModeStageSelect;
    return true;
}

void TutorialEntry(int32_t next) {
    InstructionScreenInit();
    ModeWord = next;
}

// One pass over the mode table; modes that run the next mode in the same frame loop again.
void RunMode() {
    // A return ends the frame and a continue runs the new mode at once. Each path that continues
    // has changed ModeWord first; one that did not would loop forever.
    for (;;) {
        switch (ModeWord) {
        case kTopModeStart:
            ResetGameState();
            ForgetTitleCharacter();
            ClearMissionResults();
            ClearMenuStateSlots();
            ModeWord = kTopModeLogoEntry;
            return;
        case kTopModeLogoEntry:
            // Asked before the logo is initialised, so a start mode skips the logo's preparation
            // altogether.
            if (EnterStartMode()) continue;
            LogoModeInit();
            ClearAttractState();
            ModeWord = kTopModeLogo;
            continue;
        case kTopModeLogo:
            ModeResult = LogoStep();
            if (ModeResult == kScreenResultDone) {
                SetFrameRateMode(1, 1);
                MenuPrepare();
                // The menus are prepared first and entered next frame, as this case returns
                // instead of continuing.
                ToMenus(kMenuEntryFresh);
            } else if (ModeResult == kScreenResultLogoMovie && AttractAllowsMovie()) {
                SetFrameRateMode(1, 1);
                // The logo leads to movie sequence 0. When the attract state does not allow a
                // movie, the mode stays and the logo steps again next frame.
                MovieWord = 0;
                ModeWord = kTopModeMovie;
            }
            return;
        case kTopModeMovie:
            ModeResult = PlayMovieSequence(MovieWord);
            // A nonzero result goes to the menus; zero goes on into a stage. Both release the
            // movie's side first.
            if (ModeResult != 0) {
                ReleaseAndReset();
                MenuPrepare();
                ToMenus(kMenuEntryFresh);
            } else {
                ReleaseAndReset();
                SetPresentHold(1);
                EnterStage();
            }
            return;
        case kTopModeTitle:
            SetPresentHold(0);
            ModeResult = TitleModeStep();
            UpdatePadInput();
            EnableControl();
            if (ModeResult == kScreenResultDone) {
                SetPresentHold(1);
                EnterStage();
            } else if (ModeResult == kScreenResultBack) {
                ModeWord = kTopModeStageSelect;
                g_selectEntersMission = false;
                DebugStageSelectInit();
            }
            return;
        case kTopModeStageSelect:
            UpdatePadInput();
            TaskExecAll();
            ModeResult = DebugStageSelectStep();
            if (ModeResult == kScreenResultDone) {
                if (g_selectEntersMission)
                    EnterMission();
                else
                    EnterStageFromSelect();
            }
            return;
        case kTopModeStoryStage:
            ModeResult = StageModeStep();
            // The result mixes two sets of values, step results and level classes. A field class
            // hands the running stage to the field mode without a new reset, and the field mode
            // hands it back for an action class.
            if (ModeResult == kStageStepMovieFailed) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == kLevelClassField) {
                ModeWord = kTopModeField;
            } else if (ModeResult == kStageStepToMenus) {
                ReleaseAndReset();
                AttractInputRelease();
                AttractDemoEnd();
                MenuPrepare();
                ToMenus(kMenuEntryFresh);
            } else if (ModeResult == kStageStepStoryComplete) {
                // Only noted here. The stage keeps stepping each frame until no save is running,
                // and the mode test below lets an exit taken in the same step win over the story
                // end.
                StoryEndPending = 1;
            }
            // The story end waits for a running save to finish.
            if (ModeWord == kTopModeStoryStage && StoryEndPending != 0 && !SaveRunning()) {
                ReleaseAndReset();
                ModeWord = kTopModeStoryEndEntry;
                StoryEndPending = 0;
            }
            return;
        case kTopModeField:
            ModeResult = FieldModeStep();
            if (ModeResult == kStageStepMovieFailed) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == kLevelClassAction) {
                ModeWord = kTopModeStoryStage;
            } else if (ModeResult == kStageStepToMenus) {
                ReleaseAndReset();
                AttractDemoEnd();
                MenuPrepare();
                ToMenus(kMenuEntryFresh);
                RememberActiveController(ControllerManager::GetInstance()->GetActiveIndex());
            } else if (ModeResult == kStageStepStoryComplete) {
                ReleaseAndReset();
                ModeWord = kTopModeStoryEndEntry;
            }
            return;
        case kTopModeMenuStage:
            ModeResult = StageModeStep();
            if (ModeResult == kStageStepMovieFailed) {
                ClearSaveRequest();
                ReleaseAndReset();
                EnablePlayerControl(2);
                MenuPrepare();
                ToMenus(kMenuEntryFresh);
            } else if (ModeResult == kLevelClassField || ModeResult == kStageStepToMenus) {
                // A stage started from the menus ends when it reaches a field level, just as when
                // it asks for the menus. Nothing is released here, because the menu entry does
                // that before it rebuilds.
                EnablePlayerControl(2);
                ToMenus(kMenuEntryAfterStage);
            }
            return;
        case kTopModeMission:
            ModeResult = MissionModeStep();
            if (ModeResult == kStageStepMovieFailed) {
                ClearSaveRequest();
                GoToMenus();
            } else if (ModeResult == kStageStepToMenus) {
                ReleaseAndReset();
                ToMenus(kMenuEntryAfterScreen);
                EnablePlayerControl(2);
            }
            return;
        case kTopModeMenuEntry:
            // True means the menus were built and no frame break was asked for, so their first
            // step runs in this frame.
            if (MenuEntry()) continue;
            return;
        case kTopModeMenus:
            ModeResult = MenuStep(ModeArgument);
            MenuResult(ModeResult);
            return;
        case kTopModeStoryIntroEntry:
            // With -1 there is no summary to show, so the story starts at once in the field mode
            // and the introduction screen is skipped.
            if (StorySummaryInit() == -1) {
                ModeWord = kTopModeField;
                ResetRingsAndTimes();
                UnpackKeepingCharacter();
                // Tested after the unpack, so the character and the event flag are the ones in
                // force for the story about to start. The movie plays before the story is
                // continued.
                if (GetCurrentCharacter() == kCharacterBrudo &&
                    GetEventFlag(kEventFlagCharacter3Intro) == 0) {
                    PlayMovieSequence(5);
                }
                ContinueStory();
                return;
            }
            ModeWord = kTopModeStoryIntro;
            continue;
        case kTopModeStoryIntro:
            ModeResult = StorySummaryStep();
            if (ModeResult == kScreenResultDone) {
                StoryIntroductionDone();
                // Comes after the story start, so it sees the class of the level the story goes on
                // in.
                ModeWord = GetLevelClass() == kLevelClassAction ? kTopModeStoryStage : kTopModeField;
            } else if (ModeResult == kScreenResultBack) {
                ToMenus(kMenuEntryAfterScreen);
            } else if (ModeResult == kScreenResultToMenus) {
                GoToMenus();
            }
            return;
        case kTopModeMenuTutorialEntry:
            TutorialEntry(kTopModeMenuTutorial);
            continue;
        case kTopModeMenuTutorial:
            ModeResult = InstructionScreenStep(2);
            if (ModeResult == kScreenResultDone) {
                // A front end mode byte of 2 means the mission route; any other value goes on to
                // the story introduction.
                if (GetFrontEndModeByte() == 2) {
                    StartStoryFromSave();
                    EnterMission();
                } else {
                    ModeWord = kTopModeStoryIntroEntry;
                }
            } else if (ModeResult == kScreenResultBack) {
                // Without a saved mode the menu entry takes over, and the argument set next brings
                // back the menu that opened the tutorial. The argument is set in both cases.
                if (!ReturnToSavedMode()) ModeWord = kTopModeMenuEntry;
                ModeArgument = kMenuEntryAfterTutorial;
            } else if (ModeResult == kScreenResultToMenus) {
                GoToMenus();
            }
            return;
        case kTopModeTutorialEntry:
            TutorialEntry(kTopModeTutorial);
            continue;
        case kTopModeTutorial:
            ModeResult = InstructionScreenStep(1);
            if (ModeResult == kScreenResultDone) {
                if (GetFrontEndModeByte() != 2) {
                    if (!ReturnToSavedMode()) ModeWord = kTopModeStoryIntroEntry;
                } else {
                    StartStoryFromSave();
                    EnterMission();
                    // Called last so that a saved mode, if there is one, replaces the mission mode
                    // just set; otherwise the mission starts.
                    ReturnToSavedMode();
                }
            } else if (ModeResult == kScreenResultBack) {
                if (!ReturnToSavedMode()) ModeWord = kTopModeMenuEntry;
                ModeArgument = kMenuEntryAfterScreen;
                // Asks the menu entry to spend a frame on releases before it builds the menus.
                ReleasePending = 1;
            } else if (ModeResult == kScreenResultToMenus) {
                ReturnToSavedMode();
                // Still in a tutorial mode means that no other mode was restored, so the full way
                // back to the menus is taken.
                if (ModeWord == kTopModeTutorial || ModeWord == kTopModeMenuTutorial) GoToMenus();
            }
            return;
        case kTopModeStoryEndEntry:
            StoryEndScreenInit();
            SetPresentHold(0);
            SetFrameRateMode(1, 1);
            SetFrameInterval(1);
            ModeWord = kTopModeStoryEnd;
            continue;
        case kTopModeStoryEnd:
            ModeResult = StoryEndScreenStep();
            if (ModeResult == kScreenResultToMenus) {
                SetFrameRateMode(1, 1);
                GoToMenus();
            } else if (ModeResult == kScreenResultBack) {
                SetFrameRateMode(1, 1);
                ToMenus(kMenuEntryAfterScreen);
            } else if (ModeResult == kScreenResultDone) {
                // Goes to the logo directly and not through its entry mode, so neither the start
                // mode nor the attract state is handled again.
                LogoModeInit();
                ModeWord = kTopModeLogo;
            }
            return;
        default:
            return;
        }
    }
}

} // namespace

int32_t MenuEnter(uint8_t argument, uint8_t releasePending) {
    (void)releasePending;
    // The flag covers the whole rebuilding and must be cleared on every way out; the function has
    // a single exit for that.
    SetRendererLoadingFlag(true);
    // Must come before the loads and the root task below, because it starts the heap and the task
    // pool afresh.
    MenuReinit();
    CameraSetViewAngle(12743);
    SetNearFarClip(-1.0f, -65535.0f);
    hxSetViewFromCamera(&GetDefaultViewCamera());
    LoadObjectTexLists(0);
    LoadCharacterMotions(kCharacterTorvo);
    // An argument outside these three is treated as a fresh entry: the kept menu entry state is
    // cleared and the root task gets the fresh value.
    const bool known = argument == kMenuEntryAfterScreen || argument == kMenuEntryAfterStage ||
                       argument == kMenuEntryAfterTutorial;
    ClearMenuEntryState(!known);
    CreateMenuRootTask(known ? argument : static_cast<uint8_t>(kMenuEntryFresh));
    SetRendererLoadingFlag(false);
    return 0;
}

void MenuReinit() {
    // Freed while the task pool is still the old one, before the pool is started again below.
    FreeBGMTask();
    ResetMenuScreenState();
    SetFrameRateMode(1, 1);
    SetFrameInterval(1);
    GameHeapInit();
    TaskPoolInit();
    SetBackgroundColor(0, 0, 0);
    SetFadeColor(0);
    ReleaseLoadingPicture();
    ReleaseAllCharacterTexLists();
    ShutdownDraw();
    SetLevelAct(0, 1);
    ResetStageLights();
    ResetRendererStartState();
    SetShaderFlag35(false);
}

int32_t GameStep() {
    UpdatePadInput();
    EnableControl();
    // Every task runs before any is displayed, so the picture shows one finished logic step.
    TaskExecAll();
    SuspendFog();
    TaskDisplayAll();
    // Lifts the hold that stage entries set, now that a frame has been drawn.
    SetPresentHold(0);
    return 0;
}

int32_t MenuStep(uint8_t argument) {
    (void)argument;
    SetDefaultDepthCompare(3);
    const int32_t stepResult = GameStep();
    // GameStep returns 0, so in practice the menu root's own result reaches MenuResult.
    if (stepResult != 0) return stepResult;
    return GetMenuRootResult();
}

int32_t FreeGameSide() {
    // Puts back the default depth compare that MenuStep changes to 3 on each menu frame.
    SetDefaultDepthCompare(1);
    ReleaseObjectTexLists();
    FreeMenuRootTask();
    // Last, after the menu root has been freed by its own routine, to clear whatever tasks remain.
    TaskKillAll();
    return 0;
}

int32_t ModeDispatch() {
    // The clock moves before the mode runs, by this frame plus the logic frames still due: with 1
    // due it moves by 2.
    AdvanceGameClock(1 + GetFrameEndState().logicFramesDue);
    RunMode();
    // Drawn after the mode's own output so that the fade covers it.
    DrawFadeRect();
    // Read after the mode has run, so a frame rate changed during this frame is the one counted.
    AddPlayTime(GetFrameEndState().frameRateValue);
    return 0;
}
