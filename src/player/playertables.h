// The per-player tables: through them the rest of the game reaches a player by its number (0 to 7).
// A slot is occupied exactly when PlayerTasks holds a task; the tables do not own what they point to.
#pragma once
#include "gameview.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

using TaskFunc = void (*)(Task*);

// Each player's task, TaskWork (gameview.h), MotionWork and PlayerWork; null when absent. Player 0's
// position is the listener of positional sounds.
extern Task* PlayerTasks[8];
extern MotionWork* PlayerMotionWorks[8];
extern PlayerWork* PlayerWorks[8];

// Empties the four pointer tables. Called by CreatePlayerTasks at the level's start.
void ClearPlayerTables();

// The history ring: one entry per player frame holding, for all eight players, a position and angles.
// The entry k frames back is at (PlayerHistoryIndex[n] - k) mod 256.
inline constexpr int kPlayerHistoryLength = 256;
extern uint8_t PlayerHistoryIndex[8];
extern VECTOR PlayerPosHistory[kPlayerHistoryLength][8];
extern ANGLE3 PlayerAngHistory[kPlayerHistoryLength][8];

// The exec and display taken away from a suspended player.
extern TaskFunc SavedPlayerExec[8];
extern TaskFunc SavedPlayerDisplay[8];
// The action prompt shown for each player.
extern int32_t PlayerActionPrompt[8];
// The carry type of each character id.
extern uint8_t CharCarryType[8];
// 1 when the object contact moved a player back toward the object this frame; cleared by PlayerFrameBegin.
extern int32_t PlayerPushedOutFlag;

// PlayerTaskWorks and PartnerCharacter are declared in gameview.h, which this header brings in.
