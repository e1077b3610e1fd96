/*
 * Drives a stage from title card to exit as a state machine: a step call runs the case for the
 * shared stageMode word, and that case usually sets the mode for the next call. The stage, field
 * and mission entry points share this one machine and differ only by the Machine value passed
 * down. Gameplay leaves by storing an exitRequest, which the play step turns into a fade mode; the
 * fade modes wait for black and then restart, change act, release the stage or go to the menus.
 * Loading must come before starting, because the load ends by resetting the game heap and the task
 * pool that the start fills.
 */
#include "stagemode.h"

#include "Advertise/demoplayback.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/l_edit.h"
#include "Advertise/mission.h"
#include "Advertise/missioncard.h"
#include "Advertise/pausemap.h"
#include "Advertise/pausemenu.h"
#include "Advertise/pauseoptions.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "characters/hunt.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "host/random.h"
#include "itemicons.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/cartride.h"
#include "objects/characternotice.h"
#include "objects/checkpoint.h"
#include "objects/gameutil.h"
#include "objects/railcamera.h"
#include "objects/rings.h"
#include "objects/sprites.h"
#include "objects/storysequence.h"
#include "objects/timebonus.h"
#include "pad.h"
#include "player/player.h"
#include "render/stagedisplay.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "sebank.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "sysroutines.h"
#include "task.h"

namespace {

// Selects the frame step, the way out after a clear or a lost life, and the quit row. Mode numbers
// are shared by the three, so a change to one case of MachineStep touches them all unless it tests
// this value.
enum class Machine { kStage, kField, kMission };

// Pad bits.
constexpr uint32_t kPadB = 0x2;
constexpr uint32_t kPadA = 0x4;
constexpr uint32_t kPadStart = 0x8;
constexpr uint32_t kPadMoveUp = 0x10;
constexpr uint32_t kPadMoveDown = 0x20;
// Four bits, 0x400, 0x200, 0x4 and 0x2, so it includes kPadA and kPadB. All four must be held and
// at least one newly pressed, so holding the combination toggles once.
constexpr uint32_t kPadHudToggle = 0x606;
// Four bits, 0x20000, 0x10000, 0x80 and 0x40; a new press of one or several of them in a step
// flips the continue choice once.
constexpr uint32_t kPadChoiceToggle = 0x300C0;

// Upper bound of logic steps in one drawn frame: the normal one plus at most five to catch up.
constexpr int kMaxLogicSteps = 6;
// The fade-in's hold frames pass at once when it is stepped until it runs; a fade that never starts must
// not hang the frame.
constexpr int kFadeHoldLimit = 600;
// Start value of the counter that kStageModeContinue lowers by one per step and stops at 0.
constexpr int16_t kGameOverCountdown = 1200;

GameStateWords& State() {
    return GetGameState();
}

// A fresh game heap and task pool; every task pointer kept outside the pool died with it.
void ResetHeapAndTasks() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    State().levelTask = nullptr;
}

// A nonzero saveState holds back the title card's load, and also kStageModeIdle and AfterLeave
// while transition is 1.
bool SaveRunning() {
    return GetMainLoopBlock().saveState != 0;
}
bool IsBoss(int level) {
    return level >= 15 && level <= 25;
}
bool IsActionLevel(int level) {
    return level >= 0 && level <= 14;
}
// Leaves out 26 to 34 and everything above 38. The highest level accepted, 38, stays inside the 43
// columns of clearCounts, which RecordStageExit relies on.
bool CountsClears(int level) {
    return (level >= 0 && level <= 25) || (level >= 35 && level <= 38);
}
bool NoLivesLeft() {
    return GetLives() <= 0;
}
bool InDemoRecordOrReplay() {
    return State().replayMode != 0;
}

void SetMode(int16_t mode) {
    State().stageMode = mode;
}

// UpdateScreenFade gives nonzero during the hold and 0 once the fade runs, so this swallows the
// hold within one frame. The remaining fade is stepped by kStageModeStartPlay until it reports -1.
void StepFadeUntilRunning() {
    for (int i = 0; i < kFadeHoldLimit && UpdateScreenFade() != 0; ++i) {
    }
}

// No stage starts inside a pause screen: the atlases go, the map, the camera dialog and the options close.
void CloseAllPauseScreens() {
    ReleasePauseScreens();
    ResetPauseMapScreen();
    PauseCameraOptionDialog(kCameraDialogClose);
    PauseMenu(kPauseMenuClose);
}

// Control, timer and pausing off (every way out of play).
void StopControlTimerPause() {
    DisableControl();
    StopTimer();
    DisablePause();
}

void FrameStepFor(Machine machine) {
    switch (machine) {
    case Machine::kStage:
        GameFrameStep();
        break;
    case Machine::kField:
        FieldFrameStep();
        break;
    case Machine::kMission:
        MissionFrameStep();
        break;
    }
}

// A frame in which logic stands still: the tasks and the HUD are drawn as they are.
void PausedFrame() {
    // Uses the tasks' display pass instead of RunLogicSteps, so nothing moves and the stage clock
    // does not advance.
    TaskDisplayAll();
    DrawRingsLivesHud();
    DrawScoreTimeHud();
    DrawSpriteTasks();
}

void LoseLife() {
    AddLives(-1);
}

// Both callers reset the game heap and the task pool right after this, so nothing set up here may
// live in either.
void CharacterStageSetup() {
    ResetTimeBonus();
    switch (State().character) {
    case kCharacterBrudo:
        HuntStageSetup();
        break;
    case kCharacterDunmo:
        DunmoFishingSetup();
        break;
    default:
        break;
    }
}

// Needs a fresh or emptied task pool and the level's data already loaded. The mission part follows
// StageStart, so the stage's own tasks exist by then.
void StartLevel(Machine machine) {
    StageStart();
    if (machine == Machine::kMission) {
        MissionStageStart();
        MissionResetTarget();
    } else {
        ShowStageMissionCard();
    }
}

// Returns without touching anything while a cutscene plays, so control, timer and pausing stay as
// they are. Level 19 runs without the timer, and a replay cannot be paused.
void GiveControlBack() {
    if (EV_IsPlaying()) return;
    EnableControl();
    if (State().level != 19) StartTimer();
    if (!InDemoRecordOrReplay()) EnablePause();
}

// The end of a clear once the screen is black (kStageModeClear), or at once after an after-clear cutscene.
void FinishClear(Machine machine) {
    GameStateWords& gs = State();
    // A field only moves on: no clear is recorded, no level marked and no save requested here.
    if (machine == Machine::kField) {
        ClearStageEndRequest();
        SetMode(kStageModeNextLevel);
        return;
    }
    // Must run before the SetMode calls below: it counts a clear only while stageMode is still
    // kStageModeClear or kStageModeClear19.
    RecordStageExit();
    ClearStageEndRequest();
    MarkLevelCleared(gs.level);
    // Level 35 in act 1 or later ends at the menus; in act 0 it takes the same choice as other
    // levels.
    if (gs.level == 35 && gs.act > 0) {
        SetMode(kStageModeToMenus);
    } else if (ModeWord == kTopModeMenuStage) {
        SetMode(SetNextLevelForMenuStage() ? kStageModeNextLevel : kStageModeToMenusFromPause);
    } else {
        SetNextLevelAfterClear();
        SetMode(kStageModeNextLevel);
    }
    // Comes last, after the clear count, the cleared mark and the next level have been updated.
    SaveGameOrDefer();
}

void FinishAfterClearEvent(Machine machine) {
    // Dropped before finishing so that a later clear is not taken for one whose cutscene has
    // already played.
    State().afterClearEvent = 0;
    FinishClear(machine);
}

// The act change of kStageModeChangeAct once the screen is black.
void ChangeActInStage(Machine machine) {
    GameStateWords& gs = State();
    // A different level cannot be reached by moving acts, so it goes through kStageModeNextLevel,
    // which releases the stage and loads anew. The code below handles only acts of the level
    // already loaded.
    if (gs.nextLevel != gs.level) {
        RecordStageExit();
        ClearStageEndRequest();
        SetMode(kStageModeNextLevel);
        return;
    }
    if (machine != Machine::kStage) {
        gs.previousLevel = gs.level;
        gs.previousAct = gs.act;
    }
    FreeBGMTask();
    SetMode(kStageModeStartPlay); // the act-change operations act only in CanChangeAct's modes
    // A signed step, taken before ChangeActNow updates the act. Going from act 0 to act 2 gives 2,
    // going back from 2 to 1 gives -1. Land, object layout, camera and act must all move by the
    // same amount or they would describe different acts.
    int32_t delta = gs.nextAct - gs.act;
    ChangeLandTableAct(delta);
    AdvanceSetLayoutAct(delta);
    CameraChangeAct(delta);
    ChangeActNow(delta);
    // Runs after the act change so that the start position is looked up for the new act. The null
    // test covers a stage without a first player.
    if (PlayerTaskWorks[0] != nullptr) SetPlayerStartPosition(PlayerTaskWorks[0]);
    ForcePlayerAction(0, 24);
    ClearStageEndRequest();
    // The picture was faded out, so a new fade-in starts here. Control comes back later, when
    // kStageModeStartPlay sees the fade end.
    StartFadeFromBlack();
    StepFadeUntilRunning();
}

void LeaveLevel(Machine machine) {
    if (machine == Machine::kMission) MissionLeave();
}

// Play: the frame, then the exit request.
int32_t PlayStep(Machine machine) {
    GameStateWords& gs = State();
    StoryProgress& story = GetStoryProgress();
    if (machine == Machine::kField) {
        FieldStoryStep();
        // A finished story becomes a clear request before the frame step, so the frame below is
        // skipped and the clear is handled in this same call.
        if (story.storyComplete) gs.exitRequest = kStageEndClear;
    }
    // The request is read again by the switch below, so one raised by this frame's logic is served
    // at once, without another frame of play.
    if (gs.exitRequest == kStageEndNone) FrameStepFor(machine);
    switch (gs.exitRequest) {
    case kStageEndClear:
        if (machine == Machine::kField) {
            if (story.storyComplete) {
                // With transition at 1, kStageModeIdle waits for a running save to end before the
                // next title card. The request stays set here because kStageModeClear19 clears it.
                gs.transition = 1;
                SetMode(kStageModeClear19);
            } else if (gs.afterClearEvent) {
                ClearStageEndRequest();
                StopStageActivity();
                SetMode(kStageModeNextLevel);
            } else {
                ClearStageEndRequest();
                SetMode(kStageModeClear);
                StartFadeFromCurrentColor();
                StopControlTimerPause();
            }
            break;
        }
        if (gs.level == 19) {
            // Level 19 has its own exit: kStageModeClear19 reports the story as complete to the
            // caller instead of choosing a next level. Transition 1 makes the following
            // kStageModeIdle wait for the save requested below.
            gs.transition = 1;
            SetMode(kStageModeClear19);
            StartFadeFromCurrentColor();
            StopControlTimerPause();
            if (story.current != nullptr) {
                SetEventFlag(78);
                SaveGameOrDefer();
            }
        } else {
            ClearStageEndRequest();
            // Set before the cutscene test because FinishAfterClearEvent goes on to
            // RecordStageExit, which counts the clear only in this mode.
            SetMode(kStageModeClear);
            StopVibrationPort0();
            // The cutscene has already been shown, so the clear is finished in this call without a
            // fade. Otherwise kStageModeClear keeps the world running until the screen is black.
            if (gs.afterClearEvent) {
                FinishAfterClearEvent(machine);
            } else {
                StartFadeFromCurrentColor();
                StopControlTimerPause();
            }
        }
        break;
    case kStageEndLifeLost:
        ClearStageEndRequest();
        // Refilled before the tests below, so level 35 from the menus is not treated as out of
        // lives.
        if (machine == Machine::kStage && gs.level == 35 && ModeWord == kTopModeMenuStage) ResetLives();
        // Zero lives lead to game over only outside the menu stage mode of the stage machine. With
        // 1 life left the death is accepted and kStageModeDeath lowers it to 0, so the level
        // restarts on the last life; the next loss finds 0 and goes to kStageModeGameOver. In the
        // menu stage mode kStageModeDeath itself decides between a restart and the menus.
        if (machine == Machine::kStage && ModeWord == kTopModeMenuStage && IsBoss(gs.level)) {
            SetMode(kStageModeDeath);
            StartFadeFromCurrentColor();
        } else if (!NoLivesLeft() || (machine == Machine::kStage && ModeWord == kTopModeMenuStage)) {
            SetMode(kStageModeDeath);
            StartFadeFromCurrentColor();
        } else {
            SetMode(kStageModeGameOver);
            StartFadeToBlack();
        }
        StopVibrationPort0();
        StopControlTimerPause();
        break;
    case kStageEndChangeLevel:
        ClearStageEndRequest();
        SetMode(kStageModeChangeAct);
        // After a cutscene, fields and missions change act at once, with no fade to black.
        // ChangeActInStage replaces the mode set above, so nothing more may be done to it here.
        if (machine != Machine::kStage && gs.afterClearEvent) {
            ChangeActInStage(machine);
            break;
        }
        StartFadeFromCurrentColor();
        StopControlTimerPause();
        SkipPresentFrames(1);
        break;
    case kStageEndRestart:
        SetMode(kStageModeRestartRequest);
        StartFadeFromCurrentColor();
        StopControlTimerPause();
        break;
    case kStageEndRetry:
        ClearStageEndRequest();
        // Checked before the life is taken, which happens in kStageModeRetry once the screen is
        // black. One remaining life therefore still buys a retry.
        if (NoLivesLeft()) {
            SetMode(kStageModeGameOver);
            StartFadeToBlack();
        } else {
            SetMode(kStageModeRetry);
            StartFadeFromCurrentColor();
        }
        StopControlTimerPause();
        break;
    case kStageEndLeave:
        ClearStageEndRequest();
        // Fields, demos and levels above 14 other than 35 and 38 leave the stage altogether. Level
        // 7, for example, instead goes back to the field: the destination is set first, and
        // kStageModeChangeAct then sees another level and hands over to kStageModeNextLevel.
        if (machine == Machine::kField || (gs.level > 14 && gs.level != 35 && gs.level != 38) ||
            gs.demoPlaying) {
            SetMode(kStageModeLeave);
        } else {
            SetReturnToField();
            SetMode(kStageModeChangeAct);
        }
        StartFadeFromCurrentColor();
        StopControlTimerPause();
        break;
    case kStageEndNone: {
        const PadRecord& pad = PortPads[0];
        // Start pauses only on a fresh press, with pausing enabled, no cutscene playing and no
        // transition under way.
        if ((pad.pressed & kPadStart) && PauseAllowed != 0 && !EV_IsPlaying() && gs.transition == 0) {
            if (gs.demoPlaying) {
                // In a demo, Start ends the demo instead of pausing. A nonzero number goes
                // straight to the menus; number 0 files a leave request, which the next play step
                // serves with a fade.
                if (gs.demoNumber != 0)
                    SetMode(kStageModeToMenus);
                else
                    RequestStageEnd(kStageEndLeave);
            } else {
                PlaySE(3, nullptr, 1, 0);
                gs.pauseSelection = 0;
                SetMode(kStageModePause);
                StopVibrationPort0();
                // The ways from the pause screen back to kStageModePlay call RestoreSEChannels to
                // undo this; a new way back must do so too, or the effects stay muted.
                MuteSEChannels();
            }
        }
        if ((pad.held & kPadHudToggle) == kPadHudToggle && (pad.pressed & kPadHudToggle) != 0)
            ToggleHudVisibility();
        break;
    }
    default:
        break;
    }
    return kStageStepGoOn;
}

// The are-you-sure row of the quit item.
int32_t QuitRow(Machine machine) {
    // Picks only the wording of the question. What a yes does is decided separately at the end of
    // PauseModeStep, so a change of destination there needs a look here as well.
    const int32_t level = State().level;
    switch (machine) {
    case Machine::kField:
        return kConfirmRowQuitToTitle;
    case Machine::kMission:
        // In a mission, level 30 asks about the character select, while level 5 asks about going
        // back to the field.
        return (level >= 26 && level <= 34) || (level >= 39 && level <= 41) ? kConfirmRowCharacterSelect
                                                                            : kConfirmRowBackToField;
    case Machine::kStage:
    default:
        if (ModeWord == kTopModeMenuStage) return kConfirmRowCharacterSelect;
        if (IsActionLevel(level) || level == 35 || level == 38) return kConfirmRowBackToField;
        return kConfirmRowQuitToTitle;
    }
}

// The pause screen.
void PauseModeStep(Machine machine) {
    GameStateWords& gs = State();
    int32_t r = PauseStep();
    const PadRecord& pad = PortPads[0];
    // Idle means that no menu, dialog, map or card took the step, so the buttons belong to the
    // item list. B is tested first and resumes play even when Start or A is pressed in the same
    // step.
    if (r == kPauseStepIdle) {
        if (pad.pressed & kPadB) {
            RestoreSEChannels();
            PlaySE(3, nullptr, 1, 0);
            SetMode(kStageModePlay);
            return;
        }
        if (pad.pressed & (kPadStart | kPadA)) {
            PlaySE(3, nullptr, 1, 0);
            switch (gs.pauseSelection) {
            case PauseItemContinue:
                RestoreSEChannels();
                SetMode(kStageModePlay);
                break;
            case PauseItemRestart:
                // A field restarts without asking: play is resumed first because exit requests are
                // served only by the play step.
                if (machine == Machine::kField) {
                    RestoreSEChannels();
                    SetMode(kStageModePlay);
                    RequestStageRestart();
                } else {
                    ConfirmDialog(1, kConfirmRowRestart);
                }
                break;
            case PauseItemMap:
                RequestPauseMap();
                break;
            case PauseItemMissionCard:
                OpenMissionCardViewer();
                break;
            case PauseItemOptions:
                PauseMenu(kPauseMenuOpen);
                break;
            default:
                ConfirmDialog(1, QuitRow(machine));
                break;
            }
            // Whatever item was chosen, a replay is ended through the lost-life exit. The added
            // life makes up for the one kStageModeDeath takes, 3 to 4 and back to 3, and with 0
            // left it keeps the exit from becoming a game over.
            if (InDemoRecordOrReplay()) {
                AddLives(1);
                RequestStageEnd(kStageEndLifeLost);
            }
        }
        return;
    }
    // Leaving the map closes the whole pause screen in fields and missions. In a stage this result
    // falls through to the return below and the item list stays open.
    if (r == kPauseStepMapLeft && machine != Machine::kStage) {
        RestoreSEChannels();
        SetMode(kStageModePlay);
        return;
    }
    // From here on the player has answered yes. Only restart and quit open the question, so a
    // pauseSelection other than PauseItemRestart means quit.
    if (r != kPauseStepYes) return;
    if (gs.level == 35) {
        SetTrialLives();
        SaveGameOrDefer();
    }
    if (gs.pauseSelection == PauseItemRestart) {
        // Level 35 restarts without losing a life, since kStageModeRestartRequest skips the loss
        // for it. Elsewhere a restart counts as a death, shown over the frozen pause picture by
        // kStageModeDeathPaused, or becomes a game over when no life is left.
        if (gs.level == 35) {
            SetMode(kStageModeRestartRequest);
            StartFadeFromCurrentColor();
        } else if (NoLivesLeft() && ModeWord != kTopModeMenuStage) {
            SetMode(kStageModeGameOver);
            StartFadeToBlack();
        } else {
            SetMode(kStageModeDeathPaused);
            StartFadeFromCurrentColor();
        }
        StopControlTimerPause();
        SkipPresentFrames(1);
        return;
    }
    if (machine == Machine::kField && IsGardenLevel()) {
        RestoreSEChannels();
        SetMode(kStageModePlay);
        al_leavegardennow();
        return;
    }
    if (ModeWord == kTopModeMenuStage) {
        // Called while the mode is still the pause mode, so leaving this way never counts as a
        // clear.
        RecordStageExit();
        ReleasePauseScreens();
        SetTrialLives();
        SaveGameOrDefer();
        SetMode(kStageModeToMenusFromPause);
    } else if (IsActionLevel(gs.level) || gs.level == 35 || gs.level == 38) {
        RestoreSEChannels();
        SetMode(kStageModePlay);
        // Must come before GoToLevelAct, which is given the destination from nextLevel and
        // nextAct.
        SetReturnToField();
        GoToLevelAct(gs.nextLevel, gs.nextAct);
        ResetSpriteTasks();
        ResetRings();
    } else {
        RestoreSEChannels();
        RecordStageExit();
        SetMode(kStageModeToMenus);
    }
}

// kStageModeAfterLeave, and the field's kStageModeNextLevel after its release: the optional movie, then the
// next start.
int32_t AfterLeave() {
    GameStateWords& gs = State();
    if (SaveRunning() && gs.transition == 1) return kStageStepGoOn;
    if (gs.movieRequest != 0) {
        int32_t movie = gs.movieRequest;
        // Played once: the machine would otherwise play it again at every later level change.
        gs.movieRequest = 0;
        // On failure the caller is told by a result of its own, and the machine is left in
        // kStageModeIdle so that the next step starts the level normally.
        if (PlayMovieSequence(movie) < 0) {
            SetMode(kStageModeIdle);
            return kStageStepMovieFailed;
        }
        SetMode(kStageModeFadeIn);
    } else if (gs.previousLevel == 34 || (gs.level == 33 && gs.act == 3) || IsBoss(gs.previousLevel)) {
        // These departures skip the title card by going to kStageModeFadeIn. The level words have
        // already been advanced by EnterNextLevelAct, so previousLevel is the one just left and
        // level the one being entered.
        SetMode(kStageModeFadeIn);
    } else {
        SetMode(kStageModeIdle);
    }
    return GetLevelClass();
}

// A new mode normally takes effect on the next call. Two cases go on within the same call:
// kStageModeHeld runs a play step when the buttons are released, and kStageModeNextLevel runs
// AfterLeave for fields and missions.
int32_t MachineStep(Machine machine) {
    GameStateWords& gs = State();
    // An out-of-range mode is replaced by kStageModeNextLevel, so the next call releases the stage
    // and enters the level held in the next-level words.
    if (gs.stageMode < kStageModeFirst || gs.stageMode > kStageModeLast) {
        SetMode(kStageModeNextLevel);
        return kStageStepGoOn;
    }
    switch (gs.stageMode) {
    case kStageModeIdle:
        // Waits only when both hold: a save running alone does not stop a start.
        if (SaveRunning() && gs.transition == 1) return kStageStepGoOn;
        DisableControl();
        if (gs.demoPlaying) {
            SetMode(kStageModeFadeIn);
            return kStageStepGoOn;
        }
        SetFadeColor(0);
        // A result of -1 means no card to show, so the level starts through the plain fade-in.
        // Otherwise transition stays 1 while the card is up.
        if (StartStageTitleCard(1) == -1) {
            SetMode(kStageModeFadeIn);
        } else {
            gs.transition = 1;
            SetMode(kStageModeTitleCard);
        }
        return kStageStepGoOn;
    case kStageModeTitleCard:
        // The card is stepped first, so it keeps being updated while a save is still running. The
        // load starts once the card is done and the save has ended.
        if (UpdateStageTitleCard(0) == 0 || SaveRunning()) return kStageStepGoOn;
        gs.transition = 0;
        // StageLoad ends with a new heap and task pool, so the level's tasks and the music task
        // can only be created after it.
        StageLoad();
        StartLevel(machine);
        StartFadeFromBlack();
        CreateBGMTask();
        StepFadeUntilRunning();
        StartEntryEvent();
        SetMode(kStageModeStartPlay);
        return kStageStepGoOn;
    case kStageModeFadeIn:
        DisableControl();
        gs.transition = 0;
        StartFadeFromBlack();
        SetMode(kStageModeLoadAndStart);
        return kStageStepGoOn;
    case kStageModeLoadAndStart:
        // A nonzero result is the fade's hold: it passes one step at a time here, and the blocking
        // load begins when the hold is over.
        if (UpdateScreenFade() != 0) return kStageStepGoOn;
        StageLoad();
        StartLevel(machine);
        CreateBGMTask();
        StartEntryEvent();
        SetMode(kStageModeStartPlay);
        return kStageStepGoOn;
    // The restart path does not call StageLoad: it reuses the loaded layouts, textures and land,
    // and keeps the score.
    case kStageModeRestartFade:
        DisableControl();
        StartFadeFromBlack();
        SetMode(kStageModeRestart);
        return kStageStepGoOn;
    case kStageModeRestart:
        CreateBGMTask();
        if (UpdateScreenFade() != 0) return kStageStepGoOn;
        if (machine == Machine::kMission) ReleaseMissionData();
        StartLevel(machine);
        SetMode(kStageModeStartPlay);
        return kStageStepGoOn;
    case kStageModeStartPlay: {
        if (machine == Machine::kField) FieldStoryStep();
        // The fade is stepped before the frame, but its end is acted on afterwards. The mode is
        // tested again because the frame's logic may have changed it. An exit request raised
        // during the fade stays pending until the first play step.
        int32_t fade = UpdateScreenFade();
        FrameStepFor(machine);
        if (fade == -1 && gs.stageMode == kStageModeStartPlay) {
            SetMode(kStageModePlay);
            GiveControlBack();
        }
        return kStageStepGoOn;
    }
    case kStageModePlay:
        return PlayStep(machine);
    case kStageModePause:
        PauseModeStep(machine);
        return kStageStepGoOn;
    case kStageModeClear:
        if (machine == Machine::kField) FieldStoryStep();
        FrameStepFor(machine);
        // The world keeps running behind the fade; the clear is finished in the step that reports
        // black.
        if (UpdateFadeToBlack() != 0) FinishClear(machine);
        return kStageStepGoOn;
    case kStageModeDeath:
    case kStageModeDeathPaused:
        // A death in play goes on moving while the screen darkens; one chosen from the pause
        // screen keeps the frozen picture.
        if (gs.stageMode == kStageModeDeath)
            FrameStepFor(machine);
        else
            PausedFrame();
        if (UpdateFadeToBlack() == 0) return kStageStepGoOn;
        RecordStageExit();
        ClearStageEndRequest();
        // A field always takes the life. In the menu stage mode a boss restarts without a loss,
        // other levels go to the menus when no life is left, and in the remaining cases one life
        // is taken before the restart.
        if (machine == Machine::kField) {
            LoseLife();
            SetMode(kStageModeRestartFade);
        } else if (ModeWord == kTopModeMenuStage && IsBoss(gs.level)) {
            SetMode(kStageModeRestartFade);
        } else if (ModeWord == kTopModeMenuStage && NoLivesLeft()) {
            SetMode(kStageModeToMenusFromPause);
        } else {
            LoseLife();
            SetMode(kStageModeRestartFade);
        }
        if (machine == Machine::kMission) MissionResetTarget();
        ++gs.retryCount;
        ResetRings();
        return kStageStepGoOn;
    case kStageModeGameOver:
        FrameStepFor(machine);
        if (GameOverScreen(gs.gameOverChoice) == 0) return kStageStepGoOn;
        RecordStageExit();
        ClearStageEndRequest();
        SetMode(kStageModeGameOverPrepare);
        ResetRings();
        return kStageStepGoOn;
    case kStageModeChangeAct:
        if (machine == Machine::kField) FieldStoryStep();
        if (UpdateFadeToBlack() != 0) ChangeActInStage(machine);
        return kStageStepGoOn;
    case kStageModeActFadeIn:
        if (UpdateScreenFade() == 0) SetMode(kStageModeStartPlay);
        return kStageStepGoOn;
    case kStageModeRestartRequest:
        if (UpdateFadeToBlack() == 0) return kStageStepGoOn;
        RecordStageExit();
        ClearStageEndRequest();
        if (machine == Machine::kField) {
            // A field restarts in the act it was entered in.
            SetMode(kStageModeRestartFade);
            // A garden place change starts the next place on a fresh heap and task pool; the garden block
            // lives outside the heap.
            if (IsGardenLevel()) {
                // Tasks are ended while their pool is still valid, then the pool is renewed, then
                // the set manager is created in it.
                TaskKillAll();
                ResetHeapAndTasks();
                CreateSetManager();
            }
            // The way back to the act of the last load: entered in act 0 and now in act 2 gives
            // -2. The object layout and the act move together, and no life is taken.
            int32_t back = gs.loadAct - gs.act;
            AdvanceSetLayoutAct(back);
            ChangeActNow(back);
            return kStageStepGoOn;
        }
        // Other levels pay a life and count a retry for a restart.
        if (gs.level != 35) {
            LoseLife();
            ++gs.retryCount;
        }
        ResetRings();
        if (gs.level == 9) ClearLevel9TableState();
        if (machine == Machine::kMission) MissionResetTarget();
        SetMode(kStageModeRestartFade);
        return kStageStepGoOn;
    case kStageModeRetry:
        if (UpdateFadeToBlack() == 0) return kStageStepGoOn;
        RecordStageExit();
        ClearStageEndRequest();
        LoseLife();
        // Chosen before the level is set up again below. In the menu stage mode the next step goes
        // to the menus; otherwise the new fade-in is played out by kStageModeStartPlay.
        SetMode(ModeWord == kTopModeMenuStage ? kStageModeToMenusFromPause : kStageModeStartPlay);
        ++gs.retryCount;
        // Rebuilds the stage in one step without loading files. Tasks must be ended before
        // ResetHeapAndTasks drops their pool, and everything that creates tasks has to follow it.
        TaskKillAll();
        ClearCheckpointFlags();
        ResetGravity();
        ResetTimer();
        StopTimer();
        CharacterStageSetup();
        ResetHeapAndTasks();
        CreateSetManager();
        CreateLevelBgTask();
        CreateLevelTask();
        ResetRings();
        StartLevel(machine);
        StartFadeFromBlack();
        StepFadeUntilRunning();
        return kStageStepGoOn;
    case kStageModeLeave:
        FrameStepFor(machine);
        if (UpdateFadeToBlack() == 0) return kStageStepGoOn;
        RecordStageExit();
        BlackOutFrame();
        ClearStageEndRequest();
        // Fields and demos go to the menus; other levels that leave this way pass through the
        // continue screen.
        SetMode(machine == Machine::kField || gs.demoPlaying ? kStageModeToMenus : kStageModeGameOverPrepare);
        return kStageStepGoOn;
    case kStageModeClear19:
        // Needs the mode to be kStageModeClear19 still, as that is one of the two modes in which a
        // clear is counted.
        RecordStageExit();
        ClearStageEndRequest();
        ReleaseStage();
        LeaveLevel(machine);
        SetMode(kStageModeIdle);
        return kStageStepStoryComplete;
    case kStageModeNextLevel:
        ReleasePauseScreens();
        // Released before EnterNextLevelAct changes level and act, because ReleaseStage uses both
        // to find the land table and the keyed textures it has to let go.
        ReleaseStage();
        EnterNextLevelAct();
        // The stage machine takes the optional movie and the next start in a step of its own;
        // fields and missions do it in this call.
        if (machine == Machine::kStage) {
            SetMode(kStageModeAfterLeave);
            return kStageStepGoOn;
        }
        LeaveLevel(machine);
        return AfterLeave();
    case kStageModeGameOverPrepare:
        ReleaseStage();
        ResetRingsAndTimes();
        SetMode(kStageModeContinue);
        gs.gameOverChoice = 0;
        gs.gameOverCountdown = kGameOverCountdown;
        // The stage's heap and pool are dropped once the stage is released, so the music task for
        // the continue screen is created in a clean pool.
        ResetHeapAndTasks();
        CreateBGMTask();
        PlayBGMOnce(26);
        return kStageStepGoOn;
    case kStageModeContinue: {
        const PadRecord& pad = PortPads[0];
        if (gs.gameOverCountdown > 0) --gs.gameOverCountdown;
        if (IsDecidePressed() != 0) {
            StopAllSE();
            TaskKillAll();
            FreeGameOver();
            // Choice 0 continues, the other one leaves for the menus.
            if (gs.gameOverChoice == 0) {
                ContinueCharacter = static_cast<uint8_t>(gs.character);
                ResetLives();
                // Continuing goes back to the act of the last load, not the one reached since. A
                // level loaded in act 0 and lost in act 2 starts again in act 0 through
                // kStageModeIdle and a full load.
                gs.level = gs.loadLevel;
                gs.act = gs.loadAct;
                if (machine == Machine::kField) {
                    ResetRingsAndTimes();
                    ResetStoryProgress();
                    // The save is unpacked only when it could be read; otherwise the progress just
                    // reset stands. Lives below 4 are then raised by a reset, so a saved 3 is
                    // replaced and a saved 5 is kept.
                    if (ReadSaveFile() == 0) UnpackSaveData();
                    if (GetLives() < 4) ResetLives();
                    SetStoryMode();
                    StartStory(gs.character);
                    GetStoryEntryPosition();
                    PrepareStoryScene();
                }
                SetMode(kStageModeIdle);
                return kStageStepGoOn;
            }
            LeaveLevel(machine);
            SetMode(kStageModeIdle);
            return kStageStepToMenus;
        }
        if (pad.pressed & kPadChoiceToggle) gs.gameOverChoice = static_cast<int16_t>(gs.gameOverChoice ^ 1);
        DrawContinuePrompt(gs.gameOverChoice);
        return kStageStepGoOn;
    }
    case kStageModeToMenus:
        ReleaseStage();
        LeaveLevel(machine);
        SetMode(kStageModeIdle);
        gs.gameOverChoice = 0;
        return kStageStepToMenus;
    case kStageModeToMenusFromPause:
        ReleasePauseScreens();
        ReleaseStage();
        LeaveLevel(machine);
        SetMode(kStageModeIdle);
        return kStageStepToMenus;
    case kStageModeAfterLeave:
        return AfterLeave();
    case kStageModeHeld:
        // Play resumes only once A, B and Start are all up, so the press that closed a screen does
        // not carry into the game. Frames owed are dropped meanwhile, so the wait is not caught up
        // afterwards.
        if (PortPads[0].held & (kPadB | kPadA | kPadStart)) {
            UpdatePadInput();
            GetFrameEndState().logicFramesDue = 0;
            PausedFrame();
            return kStageStepGoOn;
        }
        SetMode(kStageModePlay);
        return PlayStep(machine);
    default:
        return kStageStepGoOn;
    }
}

} // namespace

int32_t StageModeStep() {
    return MachineStep(Machine::kStage);
}
int32_t FieldModeStep() {
    return MachineStep(Machine::kField);
}
int32_t MissionModeStep() {
    return MachineStep(Machine::kMission);
}

int32_t GetInStageState() {
    return State().stageMode;
}

// There is a single pending request and a later one replaces an earlier one. Request 1 is dropped
// when a cutscene starts in its place. The request is acted on by PlayStep, so it waits while
// another mode is running.
void RequestStageEnd(int32_t n) {
    if (n == 1 && StartAfterClearEvent() != 0) return; // the cutscene's end requests the clear again
    State().exitRequest = static_cast<int16_t>(n);
}

int32_t GetStageEndRequest() {
    return State().exitRequest;
}
void ClearStageEndRequest() {
    State().exitRequest = 0;
}

void GameFrameStep() {
    RunLogicSteps();
    DrawRingsLivesHud();
    DrawScoreTimeHud();
}

// Fields show no score or time, unlike stages and missions.
void FieldFrameStep() {
    RunLogicSteps();
    DrawRingsLivesHud();
}

void MissionFrameStep() {
    RunLogicSteps();
    DrawRingsLivesHud();
    DrawScoreTimeHud();
}

// Runs the logic that one drawn frame owes. Types 1 and 2 catch up on late frames; with other
// types exactly one step runs and the debt is dropped.
void RunLogicSteps() {
    FrameEndState& frame = GetFrameEndState();
    bool catchUp = frame.frameRateType == 1 || frame.frameRateType == 2;
    if (!catchUp) {
        frame.logicFramesDue = 0;
        LogicStep();
    } else {
        // One step for this frame plus those owed: 3 due gives 4 steps, 0 or a negative count
        // gives 1, and 9 due gives 10, cut to 6. The excess is forgotten, because logicFramesDue
        // is zeroed at the end, so the game slows down instead of falling further behind.
        int steps = 1 + (frame.logicFramesDue > 0 ? frame.logicFramesDue : 0);
        if (steps > kMaxLogicSteps) steps = kMaxLogicSteps;
        // Collects the presses seen by the steps, one word per port.
        uint32_t merged[4] = {};
        frame.skipping = steps > 1 ? 1 : 0;
        for (int i = 0; i < steps; ++i) {
            if (i > 0) {
                // Later steps read the keyboard anew, so a key that goes down during a long
                // catch-up is not missed until the next frame.
                ReadKeyboardToPads();
                MergeKeyPresses(1);
                // A press seen by an earlier step stays visible to the later ones.
                for (int p = 0; p < 4; ++p)
                    PortPads[p].pressed |= merged[p];
            }
            // The draw calls of the library hold back while steps are still pending after this one.
            frame.logicFramesDue = steps - 1 - i;
            // With 3 steps this counts 2, 1, 0, so only the last step runs with nothing pending.
            SetPendingLogicSteps(steps - 1 - i);
            LogicStep();
            for (int p = 0; p < 4; ++p)
                merged[p] |= PortPads[p].pressed;
        }
        // Code that reads the pads after the steps sees the presses of the whole frame. Without
        // this, a Start press seen only by the first of three steps would not open the pause
        // screen in PlayStep.
        for (int p = 0; p < 4; ++p)
            PortPads[p].pressed = merged[p];
        frame.skipping = 0;
    }
    frame.logicFramesDue = 0;
    SetPendingLogicSteps(0);
    if (frame.frameRateType == 2) SetFrameRateMode(1, 1);
}

void LogicStep() {
    GameStateWords& gs = State();
    // Input is refreshed before the tasks read it, and the collision pass follows once the tasks
    // have run for this step.
    UpdatePadInput();
    CoopThreadSwitch();
    if (ModeWord == 10) MissionStep();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    UpdateLandLists();
    // The stage clock stands while a cutscene plays.
    if (!EV_IsPlaying()) TickStageClock();
    // Written again in every logic step, so a value stored elsewhere lasts only until the next
    // one.
    if (EV_IsPlaying()) {
        HudVisibility = -1;
    } else {
        HudVisibility = 0;
    }
    if (ModeWord == kTopModeMenuStage && IsBoss(gs.level)) LivesDisplayFlag = -1;
}

// Loads everything a level needs and leaves an empty heap and pool with only the set manager
// created; StartLevel does the rest. It works from the level and act already stored in the game
// state.
void StageLoad() {
    GameStateWords& gs = State();
    SetRendererLoadingFlag(true);
    // Remembered for a field's restart and for the continue screen, which go back to the act that
    // was loaded even after later act changes.
    gs.loadLevel = gs.level;
    gs.loadAct = gs.act;
    for (int n = 0; n <= 9; ++n)
        RunPendingRelease(n);
    // The old data is let go before the new is loaded, so the two levels' data need not fit in
    // memory together.
    FreeStageFileBuffer();
    // These two levels use another set of object textures, which ReleaseStage swaps back for set
    // 0, and they skip the extra last-story character textures.
    bool shooting = gs.level == 36 || gs.level == 37;
    ReleaseObjectTexLists();
    ReleaseCharacterTexLists(gs.character);
    LoadStageSEBanks();
    LoadLevelModules();
    LoadCharacterMotions(gs.character);
    LoadCharacterTexLists(gs.character);
    if (GetStoryProgress().lastStory && !shooting) LoadCharacterTexLists(8);
    LoadObjectTexLists(shooting ? 2 : 0);
    LoadLevelTexLists();
    LoadHudTexLists();
    LoadPauseSprites();
    // The key holds the level in the high byte and the act in the low one, so level 5 act 1 gives
    // 0x0501. ReleaseStage builds its key the same way, and the two have to match.
    LoadKeyedTexLists((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    LoadLandTable(gs.level, gs.act);
    ResetStageCounters();
    // Act changes and restarts do not pass here, so a stage's score adds up across them.
    ResetStageScore();
    ResetTimer();
    StopTimer();
    if (ModeWord == kTopModeMenuStage) ResetLives();
    CharacterStageSetup();
    // Comes after all the loads, so nothing loaded above may live in the game heap. The set
    // manager has to be created after it, or it would be lost with the old pool.
    ResetHeapAndTasks();
    CreateSetManager();
    StopVibrationPort0();
    ShowLoadingScreen();
    SetRendererLoadingFlag(false);
}

void StageStart() {
    GameStateWords& gs = State();
    SetFrameRateMode(1, 1);
    StageStartInit();
    InitLandPolyCache();
    CoopThreadInit();
    CreateCameraTask();
    CreateLightTask();
    // The same three tasks are created either way; in act 0 of levels 5 and 12 the background task
    // comes before the level task instead of last.
    if ((gs.level == 5 || gs.level == 12) && gs.act == 0) {
        CreateLevelBgTask();
        CreateLevelTask();
        CreateLandTableTask();
    } else {
        CreateLevelTask();
        CreateLandTableTask();
        CreateLevelBgTask();
    }
    CreatePlayerTasks();
    CreatePlayerSupportTask();
    InitLandSceneryChain();
    CreateTalkPointManager();
    InitCollisionLists();
    CreateSpritePools();
    ItemIconRowCreateTask();
    CreatePathTasks();
    // A flag left from an earlier try would make the next clear finish without its fade.
    gs.afterClearEvent = 0;
    if (gs.demoPlaying) {
        LoadPressStartTexList();
        CreatePressStartTask();
    }
}

void StageStartInit() {
    GameStateWords& gs = State();
    ResetRingGroundPhase();
    // A fixed seed gives a demo the same random numbers at each showing, so its recorded input
    // keeps matching the stage. When a replay mode is set too, the seed 0 below replaces this one.
    if (gs.demoPlaying) host::srand(0xdead0cab);
    // A demo without a cutscene event plays its place's recording.
    if (gs.demoPlaying && gs.demoNumber < 0) StartPlaceRecording(gs.level, gs.act);
    ClearHintState();
    ResetRailCameraTables();
    ResetCartRide();
    ResetCharacterNotice();
    if (gs.replayMode != 0) {
        host::srand(0);
        SetReplayFlags(gs.replayMode);
    }
    EnablePlayerControl(0);
    EnablePlayerControl(1);
}

// Must be called while level and act still name the loaded stage. The tasks are ended first, so
// none is left to use the textures and the land table released after them.
void ReleaseStage() {
    GameStateWords& gs = State();
    SetRendererLoadingFlag(true);
    TaskKillAll();
    ClearPlayerTables();
    gs.levelTask = nullptr;
    SetTrialLives();
    ReleaseLevelTexLists();
    ReleaseHudTexLists();
    ReleasePauseSprites();
    CloseAllPauseScreens();
    ReleaseKeyedTexLists((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    ReleaseLandTable(gs.level, gs.act);
    ReleaseSpritePools();
    // Puts back the object textures that other levels expect, undoing the choice StageLoad made
    // for these two.
    if (gs.level == 36 || gs.level == 37) {
        ReleaseObjectTexLists();
        LoadObjectTexLists(0);
    }
    EV_SetCurrentEvent(-1);
    StopVibrationPort0();
    SetRendererLoadingFlag(false);
}

// Stops what is running but frees no loaded data, so a restart can follow without a load.
void StopStageActivity() {
    StopAllSE();
    CoopThreadDeleteAll();
    TaskKillLevels();
    ResetSpriteTasks();
    StopVibrationPort0();
}

void RecordStageExit() {
    GameStateWords& gs = State();
    StopStageActivity();
    // Read from the current mode, so callers must record the exit before they set the next mode.
    bool clear = gs.stageMode == kStageModeClear || gs.stageMode == kStageModeClear19;
    // The bounds keep the indexing below inside the table of 8 characters by 43 levels.
    if (clear && CountsClears(gs.level) && gs.character < 8) {
        uint8_t(&counts)[8][43] = GetStoryProgress().clearCounts;
        // Counts stop at 255 rather than wrap back to "never cleared".
        if (counts[gs.character][gs.level] < 255) ++counts[gs.character][gs.level];
        // A clear of level 3 also gives the same character at least one clear of level 35; a
        // higher count is kept.
        if (gs.level == 3 && counts[gs.character][35] < 1) counts[gs.character][35] = 1;
        // Once characters 0, 5 and 7 all have a clear of level 3, characters 2, 3 and 6 are given
        // one of level 35 as well. Counts already above 0 are left alone, so repeating this
        // changes nothing.
        if (counts[0][3] && counts[5][3] && counts[7][3]) {
            for (int c : {2, 3, 6})
                if (counts[c][35] < 1) counts[c][35] = 1;
        }
        // After a clear of level 38, character 0 is given one too, but only while character 2's
        // count is exactly 1 and character 0 has none.
        if (gs.level == 38 && counts[2][38] == 1 && counts[0][38] == 0) counts[0][38] = 1;
        SetLastClearedLevel(gs.level);
    }
    if (ModeWord == kTopModeMenuStage) SetTrialLives();
}

// The pause screen is layered: the options menu, the camera dialog, the yes/no question, the map
// and the mission card are tried in that order. The first that is open takes the step and returns,
// so its buttons never move the item list beneath.
int32_t PauseStep() {
    GameStateWords& gs = State();
    UpdatePadInput();
    StopVibrationPort0();
    if (PauseMenu(kPauseMenuRun) == 1) return kPauseStepBusy;
    if (PauseCameraOptionDialog(kCameraDialogRun) == 1) return kPauseStepBusy;
    int32_t dialog = ConfirmDialog(0, 0);
    // The answer is passed on unchanged; PauseModeStep acts on a yes and ignores the other dialog
    // results.
    if (dialog != 0) return dialog;
    int32_t map = PauseMapStep();
    if (map != 0) {
        TaskDisplayAll();
        // 1 means the map is still open, another nonzero value that it was just left.
        return map == 1 ? kPauseStepBusy : kPauseStepMapLeft;
    }
    if (ModeWord == kTopModeMission && UpdateMissionCardViewer() == 1) {
        TaskDisplayAll();
        return kPauseStepBusy;
    }
    // Time spent paused must not be owed as logic steps when play resumes.
    GetFrameEndState().logicFramesDue = 0;
    TaskDisplayAll();
    DrawRingsLivesHud();
    const uint32_t pressed = PortPads[0].pressed;
    if (pressed & kPadMoveDown) gs.pauseSelection = NextPauseItem(gs.pauseSelection);
    if (pressed & kPadMoveUp) gs.pauseSelection = PrevPauseItem(gs.pauseSelection);
    DrawPauseList(gs.pauseSelection);
    DrawScoreTimeHud();
    DrawSpriteTasks();
    if (((pressed | CheckPadPressed(0, kPadMoveUp | kPadMoveDown)) & (kPadMoveUp | kPadMoveDown)) != 0)
        PlaySE(1, nullptr, 1, 0);
    return kPauseStepIdle;
}
