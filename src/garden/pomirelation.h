// How a creature meets the player character it sees: greeting, running to and cuddling up, snubbing, and
// a dark creature's sulking, chasing and attacks. The wishes al_wantplayer and al_wantanger are declared
// with the choice list's wishes (pomiwishes.h). Game thread only.
#pragma once
#include <cstdint>

struct Task;

int32_t al_bhvgotoplayer(Task* task);
int32_t al_bhvcuddle(Task* task);
int32_t al_bhvsulk(Task* task);
int32_t al_bhvsnub(Task* task);
int32_t al_bhvangrychase(Task* task);
int32_t al_bhvattack0(Task* task);
int32_t al_bhvattack1(Task* task);
int32_t al_bhvattack2(Task* task);
int32_t al_bhvattack3(Task* task);
