// The fortress outside's backdrop: the background task (cloud sky and drifting cloud layer while the
// fortress flies, clear sky over an animated sea once it is down), the act tasks of the flying deck (the
// animated effect on the fortress and the cloud particles streaming past), the sea grid and the
// "O LIGHTNING" object's distant thunderstorm.
//
// Determinism: game thread only; the particles and the lightning draw from the game generator
// (host::rand), never the clock.
#pragma once
#include <cstdint>

struct Task;

// The background task's exec (entry 29 of the background-task table) and its display.
void FKFieldBackgroundExec(Task* task);
void FKFieldBackdropDisplay(Task* task);
// The cloud layer's scroll value (254, 252 ... 0, 253 ...), as the background task last stepped it.
int32_t FKFieldCloudScroll();

// The act tasks while flying (acts 0 to 2): the effect on the fortress, and the cloud particles with two
// fields (detail settings 0 and 1) or one (detail 2).
void FKFieldEffectExec(Task* task);
void FKFieldCloudParticlesExec(Task* task);
void FKFieldCloudParticleExec(Task* task);

// The sea grid set-up of acts 0 to 2 while the fortress is down (node strip 0), and its late draw, which
// draws nothing outside level 29 or above act 2.
void FKFieldSeaSetup();
void FKFieldSeaDraw(void* header);

// "O LIGHTNING": bolts and flashes drawn from two pools (50 segments, 15 flashes) in a game-heap buffer;
// an object whose buffer cannot be allocated stays inert.
void FKLightningExec(Task* task);
void FKLightningDisplay(Task* task);
// A live object's pools, for the tests: the used segments and flashes, and its strike state.
int32_t FKLightningSegments(const Task* task);
int32_t FKLightningFlashes(const Task* task);
// Starts a strike now (what state 0 does with probability 0.016).
void FKLightningStrike(Task* task);
