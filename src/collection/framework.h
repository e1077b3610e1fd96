// The collection framework's run: what the game core's CollectionStart, CollectionFrame and
// CollectionStop (tobject.h) call, and the game services the framework's screens use (menu music,
// sound effects, unlock counts, the framework's 2D draw lists).
// Determinism: no clock is read here. Game thread only.
#pragma once
#include <cstdint>

// The start routines of the start/stop table in order, the pads, the pool with the eleven layers, then
// the menu music.
void FrameworkInit();
// Every object of the tree deleted and the pool destroyed, the pads shut down, then the stop routines of
// the start/stop table from last to first.
void FrameworkShutdown();
// The one-entry start table from last to first: the title texture list.
void RunStartTable();

// The framework's 2D draw lists: made at start (a 512-byte bucket table and a 0xE000-byte node pool over
// depths 5000 to -5000), flushed every framework frame, freed at stop.
void CreateFrameworkDrawLists();
void FlushFrameworkDrawLists();
void FreeFrameworkDrawLists();

// The menu music named "option"; stopping it.
void CollectionPlayMusic();
void CollectionStopMusic();
// Sound effect 1 (menu move); 2 and 22 (mode change); 3 and 21 (back).
void PlayCollectionSE1();
void PlayModeChangeSE();
void PlayCollectionSE3And21();
// Emblems won in the live save record (0-130).
int32_t CollectionCountEmblems();
// How many of the live save record's 60 missions are done (bit 7 of their state byte).
int32_t CountMissionsDone();
