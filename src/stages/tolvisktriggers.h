// The invisible sea-creature triggers of level 1's act 0, each a sphere of radius 45 about its place:
// "O AO SUMMON" summons the chasing creature once player 0 reaches it, "O AO KILL" tells the creature to
// leave while any player is inside, "O PO SUMMON" starts the path creature once a player reaches it.
// Game thread only.
#pragma once

struct Task;

// The loaders (set mode 0, install the exec) and the execs; each exec first runs the range-out test.
void ChaserSummonInit(Task* task);
void ChaserSummonExec(Task* task);
void ChaserLeaveInit(Task* task);
void ChaserLeaveExec(Task* task);
void PathCreatureSummonInit(Task* task);
void PathCreatureSummonExec(Task* task);
