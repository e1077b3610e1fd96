// A hungry creature: it fetches food it sees, begs from the player who carries food, searches the ground
// when it sees none and cries when it starves. The wish al_wantfood is declared with the choice list's
// wishes (pomiwishes.h). Game thread only.
#pragma once
#include <cstdint>

struct Task;

int32_t al_bhvsearchfood(Task* task);
int32_t al_bhvhungrycry(Task* task);
int32_t al_bhvbegwalk(Task* task);
int32_t al_bhvbeg(Task* task);
// Timer 14, the cool-down after a search or a starving cry: 1200..12000 frames, shorter the hungrier.
void al_sethungertimer(Task* task);
