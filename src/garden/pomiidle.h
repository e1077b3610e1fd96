// A garden creature's idle routines: the short routines other behaviours queue around their action
// (getting up and down, noticing, one-shot motions, resting, the alignment pose, counting a visit) and
// the six idle moves of the garden's first choice table. Idling itself is al_bhvidle (pomichoice.h).
#pragma once
#include "garden/pomitask.h"

#include <cstdint>

struct Task;

int32_t al_bhvnotice(Task* task);
int32_t al_bhvgetup(Task* task);
int32_t al_bhvgetdown(Task* task);
int32_t al_bhvonce209(Task* task);
int32_t al_bhvonce208(Task* task);
int32_t al_bhvrest(Task* task);
int32_t al_bhvalignpose(Task* task);
int32_t al_bhvcountvisit(Task* task);
int32_t al_bhvidlemove0(Task* task);
int32_t al_bhvidlemove1(Task* task);
int32_t al_bhvidlemove2(Task* task);
int32_t al_bhvidlemove3(Task* task);
int32_t al_bhvidlemove4(Task* task);
int32_t al_bhvidlemove5(Task* task);

inline constexpr int32_t kIdleMoves = 6;
// The six idle moves in table order.
extern const PomiRoutine kIdleMoveTable[kIdleMoves];
