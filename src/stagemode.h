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
    StageModeFadeIn = 0,
    StageModeLoadAndStart = 1,
    StageModeRestartFade = 2,
    StageModeRestart = 3,
    StageModeStartPlay = 4,
    StageModeClear = 5,
    StageModeDeath = 6,
    StageModeDeathPaused = 7,
    StageModeGameOver = 8,
    StageModeChangeAct = 9,
    StageModeActFadeIn = 10,
    StageModeRestartRequest = 11,
    StageModeRetry = 12,
    StageModeLeave = 13,
    StageModeClear19 = 14,
    StageModePlay = 15,
    StageModePause = 16,
    StageModeNextLevel = 17,
    StageModeGameOverPrepare = 18,
    StageModeContinue = 19,
    StageModeToMenus = 20,
    StageModeIdle = 21,
    StageModeTitleCard = 22,
    StageModeToMenusFromPause = 23,
    StageModeAfterLeave = 24,
    StageModeHeld = 25,
    StageModeFirst = StageModeFadeIn,
    StageModeLast = StageModeHeld,
};

// The level-exit requests (the game state's exitRequest).
enum : int32_t {
    StageEndNone = 0,
    StageEndClear = 1, // tries the after-clear cutscene first
    StageEndLifeLost = 2,
    StageEndChangeLevel = 3, // another level or act
    StageEndRestart = 4,
    StageEndRetry = 5, // retry from the start
    StageEndLeave = 6,
};

// The results of the stage machines' steps besides the level class of the level just left
// (leveltables.h).
enum : int32_t {
    StageStepGoOn = 0,
    StageStepToMenus = -1,
    StageStepMovieFailed = -2,
    StageStepStoryComplete = 10, // level 19 cleared
};

// One frame of the machines: StageModeStep for action stages, bosses and mini-games (modes 4 and 9),
// FieldModeStep for hub fields and gardens (mode 5), MissionModeStep for the mission mode (mode 10).
// StageStepGoOn while the level goes on; on leaving StageStepToMenus, StageStepStoryComplete,
// StageStepMovieFailed or the level class of the level just left. A state outside the table becomes
// StageModeNextLevel and the step returns StageStepGoOn.
int32_t StageModeStep();
int32_t FieldModeStep();
int32_t MissionModeStep();

// The in-stage state (the main loop stands its second frame counter still in StageModePause).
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
    PauseStepIdle = 0,
    PauseStepBusy = 1,
    PauseStepYes = 2,     // the question was answered yes
    PauseStepMapLeft = 3, // the map screen left
};
int32_t PauseStep();
