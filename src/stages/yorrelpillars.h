// Level 8's pillars: the breakable one ("O_Hashra1B", mode 0), whose top breaks into eight pieces that
// tumble down and shrink away when anything strikes it, leaving the base; the plain one ("O_Hashra_C",
// mode 1); and the great one players stand on ("O_Hashra10C", mode 2, dynamic land from its template).
// No random numbers, no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The loaders, by the list value (0, 1, 2). The great pillar without a free land node ends itself.
void PillarLoad(Task* task);
// Every frame after the range-out test. Mode 0, only while no logic steps are pending: the base drawn;
// intact, the top drawn and a collision report breaks it (flag 0x100); broken, the pieces drawn and
// sinking faster each frame until, below -10, only the base stays (flag 0x200). Mode 1: collision and
// draw; mode 2: land switched on while a player is near, collision and draw.
void BreakPillarExec(Task* task);
