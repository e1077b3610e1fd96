// A bored garden creature's play: the activity signals' kinds, the activity tables that map what a
// creature knows to its play routines, the starters of the learned plays, the two garden-wide play
// objects and the points beside them. The wishes that start plays and join them are pomiwishes.h's.
// Game thread only.
#pragma once
#include "garden/pomicourt.h"
#include "garden/pomitask.h"

#include <cstdint>

struct Task;
struct VECTOR;

// Signal kinds (their spheres' keys) of the plays; signals are found as hits of kind kHitKindSignal.
inline constexpr int32_t kSignalMusic = 165;
inline constexpr int32_t kSignalSong = 167;
inline constexpr int32_t kSignalDarkSong = 168;
inline constexpr int32_t kSignalDrawing = 169;
inline constexpr int32_t kSignalAnswer = 173;
inline constexpr int32_t kSignalToy = 175;
inline constexpr int32_t kSignalStink = 151;
// The keys of the shapes around the two play objects.
inline constexpr int32_t kPlayObjectKey0 = 201;
inline constexpr int32_t kPlayObjectKey1 = 202;
// The boredom level above which a creature plays, and how much a started play takes away.
inline constexpr int32_t kPlayThreshold = 2000;
inline constexpr int32_t kPlayCut = 5000;
// The creature timer of the toy cool-down.
inline constexpr int32_t kToyTimer = 8;

// The activity tables' sizes.
inline constexpr int32_t kSongEntries = 8;
inline constexpr int32_t kInstrumentEntries = 8;
inline constexpr int32_t kToyEntries = 12;
inline constexpr int32_t kMimicZrEntries = 15;
inline constexpr int32_t kMimicYzoEntries = 21;

// The tables' routines (null for an empty entry or an index outside).
PomiRoutine al_songroutine(int32_t n);
PomiRoutine al_instrumentroutine(int32_t n);
PomiRoutine al_toyroutine(int32_t n);
PomiRoutine al_mimiczrroutine(int32_t n);
PomiRoutine al_mimicyzoroutine(int32_t n);
PomiRoutine al_danceroutine(int32_t n);

// The boredom score of the joining wishes over the threshold: 0 at or below it; below 7000 the value is
// raised by 3000; jittered.
float al_boredscore(const Task* task, int32_t threshold);

// The play starters: 1 when a play started (it replaces the queue), else 0.
int32_t al_startsong(Task* task);
int32_t al_starttoy(Task* task);
int32_t al_startmimic(Task* task);
int32_t al_startmusic(Task* task);

// The point `ahead` in front of the creature at its height.
VECTOR al_pointahead(const Task* task, float ahead);

// The garden-wide play objects 0 and 1 (null: none) and a point within 40 degrees of the object's back,
// 10 to 13 away at its height (false without the object).
void al_setplayobject(int32_t n, Task* object);
Task* al_getplayobject(int32_t n);
bool al_pointnearobject0(VECTOR* out);
bool al_pointnearobject1(VECTOR* out);
