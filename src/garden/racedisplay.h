// The race's screen: the clock, the board and the focus marker, the fade, the prize, the crackers and the
// confetti of the celebration.
#pragma once
#include <cstdint>

struct PomiRaceWork;

void al_racedisplay(PomiRaceWork* work);
void al_racecreatefade();
void al_racefadein(int32_t frames);
void al_racefadeout(int32_t frames);
// The prize over the podium: the course's jewel.
void al_raceshowprize(int32_t course);
void al_racecreatecrackers();
void al_racecreateconfetti();
// Phase 9: 1 while an unlock notice is showing.
int32_t al_racenoticeshowing();
