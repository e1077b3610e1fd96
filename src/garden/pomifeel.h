// A creature's joy, pain, sorrow and fear: dances of joy, fits of pain, crying, cowering and fleeing from
// the player. Each routine works its feeling down while it plays. The wishes (al_wantjoy, al_wantpain,
// al_wantsorrow, al_wantfear) are declared with the choice list's wishes (pomiwishes.h). Game thread only.
#pragma once
#include <cstdint>

struct Task;

int32_t al_bhvjoy(Task* task);
int32_t al_bhvpain(Task* task);
int32_t al_bhvsorrow(Task* task);
int32_t al_bhvcry0(Task* task);
int32_t al_bhvcry1(Task* task);
int32_t al_bhvcry2(Task* task);
int32_t al_bhvcower(Task* task);
int32_t al_bhvflee(Task* task);
// The flee target: away from player 1 on the creature's own kind of ground.
void al_pickfleetarget(Task* task);
