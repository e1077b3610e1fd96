// Level tables and level control: the per-level master and background tasks and colours, the player
// tasks, the setting of character, level, act and entrance, the act change inside a level, a player's
// start position and where the story continues after a level is cleared. The words live in the game
// state (gamestate.h). Game thread only; the only random draw is the seed ResetGameState sets.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// A start or return position: level, act, position and angle Y. Tables end with level 43.
struct StartPosition {
    int16_t level;
    int16_t act;
    VECTOR position;
    int32_t angleY;
};

// Where the story continues after a level (ends with level 255).
struct AfterClearRow {
    uint8_t movie;
    uint8_t level;
    uint8_t nextLevel, nextAct, entrance;
    uint8_t altLevel, altAct, altEntrance;
};

// A menu-stage successor pair (lists end with level 43).
struct LevelActPair {
    int16_t level;
    int16_t act;
};

// Level tasks: the level's master task (stored in the game state; null when the level has none, which
// then presents every frame as a master's set-up does), the background colours and task, and player 1's
// task with the second-player set-up.
Task* CreateLevelTask();
Task* CreateLevelBgTask();
void CreatePlayerTasks();

// Character, level and act.
void SetCurrentCharacter(int32_t character);
int32_t GetCurrentCharacter();
void SetCharacterRaw(int32_t character);
int32_t SetLevelAct(int32_t level, int32_t act);
void SetNextLevelAct(int32_t level, int32_t act);
void GoToLevelAct(int32_t level, int32_t act);
void RequestStageRestart();
void EnterNextLevelAct();
void SetReturnToField();
int32_t GetLevelAct();
int32_t GetPreviousLevelAct();
int32_t GetNextLevelAct();
int32_t GetRetryCount();
void SetEntrance(int32_t entrance);
int32_t GetEntrance(int32_t x);

// The level classes.
enum : int32_t {
    kLevelClassField = 1,  // hub fields and gardens
    kLevelClassAction = 2, // action stages, bosses, mini-games
};

// kLevelClassAction for levels 0-25 and 35-38, else kLevelClassField.
int32_t GetLevelClass();
int32_t IsGardenLevel();
// 1 while the stage mode is kStageModePause or kStageModeHeld.
int32_t IsGamePaused();
// 1 while the stage mode is kStageModeRestartFade, kStageModeStartPlay or kStageModePlay.
int32_t CanChangeAct();
void ChangeAct(int32_t n);
void ChangeActNow(int32_t n);

// Places a player being created (checkpoint, pending entry, field entrance or the start table).
void SetPlayerStartPosition(TaskWork* work);

// The after-clear destination of the current level, or of the given one.
void SetNextLevelAfterClear();
void SetNextLevelAfterClearFor(int32_t level, int32_t act);
// The successor of a boss in the menu mode; 1 when one was found.
int32_t SetNextLevelForMenuStage();

// The in-stage state at entry (kStageModeIdle, no exit request); returns GetLevelClass.
int32_t StageStateReset();
void ResetStageCounters();
// A new game: save state, character 0, times, rings, story, the seed 0xdead0cab.
void ResetGameState();
