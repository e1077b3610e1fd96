// The fortress outside's objects that answer the player's attacks: the searchlight "O S LIGHT", whose
// beam sweeps while the fortress flies and which a strike on its head switches off and on again, and the
// breakable box "O HBOX", which bursts into five tumbling pieces when it takes damage.
//
// Determinism: game thread only; the flicker, the pieces' turn rates and their smoke draw from the game
// generator (host::rand), never the clock.
#pragma once
#include <cstdint>

struct Task;

// Searchlight modes: the beam on or off; each change runs through a 6-frame blink.
enum : uint8_t { FKLightOn = 0, FKLightOff = 1 };

// "O S LIGHT": param 0 the tilt phase step, param 1 the turn step, param 2 the tilt range. The loader
// makes the hit box on the head (a child) and picks the sweeping exec, or the still one once the
// current character's fortress is down (the beam then stays dark).
void FKSearchlightLoader(Task* task);
void FKSearchlightExec(Task* task);
void FKSearchlightStillExec(Task* task);
void FKSearchlightDisplay(Task* task);
// The head's hit box: a damaging contact from a player's collision pushes player 1 away and reports the
// strike to the light; any damaging contact skips the box's registration for that frame.
void FKSearchlightHitBoxExec(Task* task);
// The light's beam scale (0 .. 1) and its hit box (null before the loader ran).
float FKSearchlightBeam(const Task* light);
Task* FKSearchlightHitBox(const Task* light);

// "O HBOX": damaged, it bursts (FKBreakBoxBurst) and is gone for the act. Each piece slows, falls,
// tumbles, blinks after 60 frames and ends after 120.
void FKBreakBoxExec(Task* task);
void FKBreakBoxBurst(Task* box);
void FKBoxPieceExec(Task* task);
