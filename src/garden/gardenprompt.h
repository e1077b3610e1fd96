// The garden flag word and the run-time race state with its accessors.
//
// The race state block is 16688 bytes of static storage; its first 294 bytes are the garden block's
// race state. Game thread only.
#pragma once
#include "garden/gardenflags.h"

#include <cstdint>

// GardenFlags &= ~(1 << (n & 31)); returns the inverted mask.
uint32_t al_cleargardenflag(int32_t n);
uint32_t al_getgardenflags();

int32_t al_opencoursegroup(int32_t n);
int32_t al_clearcoursegroup(int32_t n);
int32_t al_getcoursegroupstate(int32_t n);
void al_setbestlevel(int32_t n, int32_t level);
int32_t al_getracecleared(int32_t n);
void al_raiseracecleared(int32_t n);
void al_getcourserecord(int32_t n, uint8_t* dst);
void al_setcourserecord(int32_t n, const uint8_t* src);
// Race modes: an ordinary race, the jewel race, several of the player's creatures.
enum RaceModeKind : int32_t { kRaceModeOrdinary = 0, kRaceModeJewel = 1, kRaceModeTeam = 2 };
void al_setracemode(int32_t v);
int32_t al_getracemode();
void al_setracecourse(int32_t v);
int32_t al_getracecourse();
void al_setracelevel(int32_t v);
int32_t al_getracelevel();
int32_t al_resetracecounter();
int32_t al_nextracecounter();
int32_t al_getracecounter();

struct Task;

// The action prompt in the upper right of a garden: what the action button and the second button do
// now. It fades out while any garden flag is set.
Task* al_createactionprompt();
// The action prompt for player 1: 0 none, 1 pick up, 2 and 3 the held actions, 4 and 5 the others.
int32_t al_getplayeraction();
// The prompt's current alpha (0..255), 0 without a prompt.
int32_t al_getpromptalpha(const Task* prompt);
