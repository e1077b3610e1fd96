// Level tables and level control: the current level and act, the in-stage state reset and the level classes.
#pragma once
#include <cstdint>

// The game state at start (level, act, character, counters).
void ResetGameState();

// Resets the in-stage state for the current level; 1 for a hub-field or garden level, else 0.
int32_t StageStateReset();

// The entrance used when the next level starts.
void SetEntrance(int32_t entrance);

// Sets the current level and act.
void SetLevelAct(int32_t level, int32_t act);

// The class of the current level (2 action stage).
int32_t GetLevelClass();

// 1 while the current level is a garden level (39 to 42).
int32_t IsGardenLevel();
