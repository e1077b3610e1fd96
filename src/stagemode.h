// Stage play: the state machines that carry a level from its fade-in through play, clear, death, act
// changes, restarts, pause, game over and the results, one frame per call; the per-frame logic steps;
// the stage load and start sequences and the stage-exit bookkeeping.
//
// The in-stage mode word and the level-exit request word live in the game state (gamestate.h).
// Determinism: the number of logic steps of a frame comes from the frame end's count of frames due,
// the only clock-derived input; everything else follows the pads and the game state.
#pragma once
#include <cstdint>

// The in-stage states (the game state's stageMode).
enum : int16_t {
    kStageModeFadeIn = 0,
    kStageModeLoadAndStart = 1,
    kStageModeRestartFade = 2,
    kStageModeRestart = 3,
    kStageModeStartPlay = 4,
    kStageModeClear = 5,
    kStageModeDeath = 6,
    kStageModeDeathPaused = 7,
    kStageModeGameOver = 8,
    kStageModeChangeAct = 9,
    kStageModeActFadeIn = 10,
    kStageModeRestartRequest = 11,
    kStageModeRetry = 12,
    kStageModeLeave = 13,
    kStageModeClear19 = 14,
    kStageModePlay = 15,
    kStageModePause = 16,
    kStageModeNextLevel = 17,
    kStageModeGameOverPrepare = 18,
    kStageModeContinue = 19,
    kStageModeToMenus = 20,
    kStageModeIdle = 21,
    kStageModeTitleCard = 22,
    kStageModeToMenusFromPause = 23,
    kStageModeAfterLeave = 24,
    kStageModeHeld = 25,
    kStageModeFirst = kStageModeFadeIn,
    kStageModeLast = kStageModeHeld,
};

// The level-exit requests (the game state's exitRequest).
enum : int32_t {
    kStageEndNone = 0,
    kStageEndClear = 1, // tries the after-clear cutscene first
    kStageEndLifeLost = 2,
    kStageEndChangeLevel = 3, // another level or act
    kStageEndRestart = 4,
    kStageEndRetry = 5, // retry from the start
    kStageEndLeave = 6,
};

// The results of the stage machines' steps besides the level class of the level just left
// (leveltables.h).
enum : int32_t {
    kStageStepGoOn = 0,
    kStageStepToMenus = -1,
    kStageStepMovieFailed = -2,
    kStageStepStoryComplete = 10, // level 19 cleared
};

// One frame of the machines: StageModeStep for action stages, bosses and mini-games (modes 4 and 9),
// FieldModeStep for hub fields and gardens (mode 5), MissionModeStep for the mission mode (mode 10).
// kStageStepGoOn while the level goes on; on leaving kStageStepToMenus, kStageStepStoryComplete,
// kStageStepMovieFailed or the level class of the level just left. A state outside the table becomes
// kStageModeNextLevel and the step returns kStageStepGoOn.
int32_t StageModeStep();
int32_t FieldModeStep();
int32_t MissionModeStep();

// The in-stage state (the main loop stands its second frame counter still in kStageModePause).
int32_t GetInStageState();

// The level-exit request (StageEnd...).
void RequestStageEnd(int32_t n);
int32_t GetStageEndRequest();
void ClearStageEndRequest();

// One display frame of play: the logic steps, then the HUD (FieldFrameStep: without the score panel;
// MissionFrameStep: the mission's play frame).
void GameFrameStep();
void FieldFrameStep();
void MissionFrameStep();

// Runs 1 to 6 logic steps by the frames due, merging the pads' presses across them.
void RunLogicSteps();
// One logic frame: pads, script threads, (mission step), task exec pass, collision, sprites, dynamic land,
// cutscene and game-over checks.
void LogicStep();

// Loads the current level and act (layouts, texture lists, land table), resets heap and tasks and
// creates the SetManager. StageStart creates the level's tasks and the players.
void StageLoad();
void StageStart();
void StageStartInit();
// Frees all tasks and the level's per-act data (the next level or the menus follow).
void ReleaseStage();
// Stops the stage's activity and, for a clear, counts it and derives the unlocks.
void RecordStageExit();
void StopStageActivity();
// One frame of the pause screen.
enum : int32_t {
    kPauseStepIdle = 0,
    kPauseStepBusy = 1,
    kPauseStepYes = 2,     // the question was answered yes
    kPauseStepMapLeft = 3, // the map screen left
};
int32_t PauseStep();
