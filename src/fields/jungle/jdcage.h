// Small story objects of the jungle field: the hanging cage with its monkey that Torvo's attack or
// Q408's shot smashes ("O MONKEY CAGE"), the two places where Brudo digs up a key or the plunger switch
// ("O DIG PLACE1", "O DIG PLACE2") and the stand that shows a spinning item ("O ITEM STAND").
//
// Determinism: game thread only; frames count logic steps; the monkey and the cage's pieces draw from
// the game generator.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders.
void JDMonkeyCageLoad(Task* task);
void JDDigPlace1Load(Task* task);
void JDDigPlace2Load(Task* task);
void JDItemStandLoad(Task* task);
