// The race's screen: the clock, the board and the focus marker, the fade, the prize, the crackers and the
// confetti of the celebration.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct PomiRaceWork;
struct Task;

void al_racedisplay(PomiRaceWork* work);
void al_racecreatefade();
void al_racefadein(int32_t frames);
void al_racefadeout(int32_t frames);
// The prize over the podium: the course's jewel.
void al_raceshowprize(int32_t course);
void al_racecreatecrackers();
// The loader of a cracker placed by a course layout: it fires as the stadium's four do.
void al_loadcracker(Task* task);
void al_racecreateconfetti();
// A burst of `count` pieces from the position along the direction; one piece. Nothing while 1024 live.
void al_raceconfettiburst(const VECTOR* position, const VECTOR* direction, int32_t count);
void al_raceaddconfetti(const VECTOR* position, const VECTOR* velocity);
// Live confetti pieces.
int32_t al_raceconfetticount();
// Phase 9: 1 while an unlock notice is showing.
int32_t al_racenoticeshowing();
