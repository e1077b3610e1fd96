// Stage play: the state machines that carry a level from its fade-in through play, clear, death, act
// changes, restarts, pause, game over and the results, one frame per call; the per-frame logic steps;
// the stage load and start sequences and the stage-exit bookkeeping.
//
// The in-stage mode word and the level-exit request word live in the game state (gamestate.h).
// Determinism: the number of logic steps of a frame comes from the frame end's count of frames due,
// the only clock-derived input; everything else follows the pads and the game state.
#pragma once
#include <cstdint>

// One frame of the machines: StageModeStep for action stages, bosses and mini-games (modes 4 and 9),
// FieldModeStep for hub fields and gardens (mode 5), MissionModeStep for the mission mode (mode 10).
// 0 while the level goes on; on leaving -1 (back to the menus), 10 (level 19 cleared), -2 (a requested
// movie failed) or the level class of the level just left (2 action stage, 1 field). A state above 25
// becomes 17 and the step returns 0.
int32_t StageModeStep();
int32_t FieldModeStep();
int32_t MissionModeStep();

// The in-stage state (the main loop stands its second frame counter still in state 16).
int32_t GetInStageState();

// The level-exit request: 1 clear (tries the after-clear cutscene first), 2 life lost, 3 other level or
// act, 4 restart, 5 retry from the start, 6 leave.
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
// One frame of the pause screen: 1 busy, 2 the question was answered yes, 3 the map screen left,
// 0 otherwise.
int32_t PauseStep();
