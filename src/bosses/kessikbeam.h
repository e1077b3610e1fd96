// KESSIK's eye beam: swept from the eye toward player 1 with a wandering aim, traced against the land
// (scorch lines between consecutive deck hits), drawn as a line with a fading ribbon of its last eight
// positions; a touch on the player raises the target mark, which follows the player, locks, and
// guides the leap or the hand shot. Game thread only; random numbers from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : int32_t {
    KessikBeamIdle = 0,
    KessikBeamStart = 1,
    KessikBeamStop = 2,
    KessikBeamOff = 3,
    KessikBeamOn = 4,
};
enum : int32_t { KessikMarkOpen = 0, KessikMarkDone = 1, KessikMarkLocked = 2 };

// Clears the beam and keeps the boss's eye point, eye step and heading (read every frame).
void InitKessikBeam(const VECTOR* origin, const VECTOR* originStep, const int32_t* heading);
// The boss is gone: the beam reads its eye no more.
void KessikBeamDetach();
void KessikSetBeamState(int32_t state);
int32_t KessikGetBeamState();
// 1 once the beam has touched player 1 since its start (tested on each call until then).
int32_t KessikBeamCheckHit();
void KessikBeamUpdate();
void KessikBeamDisplay();
int32_t KessikBeamTrailCount();

// The mark task's modes (its work's mode byte): it shrinks onto player 1 and follows him, turns faster
// once locked, then fades and swells away.
enum : uint8_t {
    kKessikMarkAppear = 0,
    kKessikMarkFollow = 1,
    kKessikMarkHeld = 2,
    kKessikMarkFade = 3,
    kKessikMarkSwell = 4,
};

// The mark task (level 4) at player 1; null when no task was free.
Task* CreateKessikMark();
void KessikGetMarkPoint(VECTOR* out);
void KessikMarkHit();
void KessikMarkMiss();
int32_t KessikMarkResult();
// A fading scorch line between two deck hits (level 4), gone after 45 frames; null when no task was free.
Task* CreateKessikScorch(const VECTOR& newer, const VECTOR& older);
