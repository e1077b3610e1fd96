// The levels' and stories' placement tables: start positions, field returns, after-clear destinations,
// menu-stage successors and clear flags, per character.
#pragma once
#include <cstdint>

struct StartPosition;
struct AfterClearRow;
struct LevelActPair;
struct ClearFlagRow;

// Each returns the character's table (ended by its sentinel row), or null for a character without one.
const StartPosition* GetStartPositionTable(int32_t character); // ends with level 43
const StartPosition* GetFieldReturnTable(int32_t character);   // ends with level 43
const AfterClearRow* GetAfterClearTable(int32_t character);    // ends with level 255
const LevelActPair* GetMenuStageSuccessors(int32_t character); // ends with level 43
const ClearFlagRow* GetClearFlagTable(int32_t character);      // ends with level -1

struct LevelActPaths;
// The level/act path table (ends with key 0xFFFF).
const LevelActPaths* GetLevelActPathTable();
