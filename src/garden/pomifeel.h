// A creature's joy, pain, sorrow and fear: dances of joy, fits of pain, crying, cowering and fleeing from
// the player. Each routine works its feeling down while it plays. The wishes (al_wantjoy, al_wantpain,
// al_wantsorrow, al_wantfear) are declared with the choice list's wishes (pomiwishes.h). Game thread only.
#pragma once
#include <cstdint>

struct Task;

int32_t al_bhvjoy(Task* task);
// The pain routine's steps (the behaviour's mode word): the first cry, then cycles of pain motions.
enum BhvPainStep : uint16_t { kBhvPainStart = 0, kBhvPainCry = 1, kBhvPainCycle = 2, kBhvPainCycling = 3 };
int32_t al_bhvpain(Task* task);
int32_t al_bhvsorrow(Task* task);
int32_t al_bhvcry0(Task* task);
int32_t al_bhvcry1(Task* task);
int32_t al_bhvcry2(Task* task);
int32_t al_bhvcower(Task* task);
int32_t al_bhvflee(Task* task);
// The flee target: away from player 1 on the creature's own kind of ground.
void al_pickfleetarget(Task* task);
