// The fight controllers: one task per fight (level 0, before the players) that plays the opponent,
// player 1, by writing its pad record and its stick heading and strength every frame, the way a person
// would: it turns toward the player, presses and holds jump and action and leaves the moves to the
// opponent's own character code. A fight lasts until the opponent has been hurt three times (won) or
// player 0 dies (lost). Nothing reads the clock; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The three controllers' execs (Torvo: types 0 and 1, Brudo: 2 and 3, Q408: 4 and 5).
void TorvoFightExec(Task* task);
void BrudoFightExec(Task* task);
void Q408FightExec(Task* task);

// A lock-on target ahead of the player (a child of the fight task), for Q408 to lock on and shoot.
Task* SpawnQ408FightTarget(Task* fight);
void Q408FightTargetExec(Task* task);
// Its modes: set-up, waiting for a lock-on, locked on.
enum Q408FightTargetMode : uint8_t { kFightTargetSetUp = 0, kFightTargetWaiting = 1, kFightTargetLocked = 2 };
// The opponent's action 45 with a small forward speed.
void SetQ408Action45(Task* opponent);
