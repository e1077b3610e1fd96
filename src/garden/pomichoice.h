// The creature's choice of behaviours and its idle routine.
#pragma once
#include <cstdint>

struct Task;

// Idles on the spot and asks for a fresh choice after a while.
int32_t al_bhvidle(Task* task);
// The choice list: picks the next behaviour from what the creature feels and sees.
void al_choosebehavior(Task* task);
// Starts the behaviour of the pending choice code (and clears it).
void al_choosebycode(Task* task);
// The sparkle of a nyru-type creature.
void al_nyrusparkle(Task* task);
// Sleeps until the creature wakes.
int32_t al_bhvsleep(Task* task);
// A newborn's first routines: after a calm hatch (two forms) and after a fall out of a broken egg.
int32_t al_bhvonce209(Task* task);
int32_t al_bhvonce208(Task* task);
int32_t al_bhvfallenhatch(Task* task);
