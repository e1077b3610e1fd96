// The per-player tables.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;

// Each player's TaskWork; entry 0 is player 1, entry 1 player 2 (non-null while a second player
// exists); null when absent. Player 1's position is the listener of positional sounds.
extern TaskWork* PlayerTaskWorks[8];
// The same players' tasks and MotionWorks.
extern Task* PlayerTasks[8];
extern MotionWork* PlayerMotionWorks[8];

// Clears the eight slots of the three tables.
void ClearPlayerTables();

// The second player's character id, -1 when there is none.
extern int32_t PartnerCharacter;
