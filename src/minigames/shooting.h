// The aerial shooting game.
#pragma once

struct Task;

// Player 1's main routine in levels 36 and 37 for characters 0 and 2.
void ShootingPlayerMain(Task* task);
