// The form-2 boss as a ball of water and as a flood: the puddle a hit left gathering into the ball, the
// body turning into the ball and back (a 661-point copy of the body blended toward a sphere), the ball
// bouncing after player 1, and the flood that spreads across the floor in waves. Also their effects:
// rising drops, landing rings, the flood ring and the flood flash (which the blob rain starts too).
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Sub-states of the handlers (the boss TaskWork's subMode byte; each starts at 0).
enum Nyru2GatherSub : uint8_t { kNyru2GatherStart = 0, kNyru2GatherGrowing = 2 };
enum Nyru2MorphSub : uint8_t { kNyru2MorphStart = 0, kNyru2MorphBlend = 1, kNyru2MorphHold = 2 };
enum Nyru2BounceSub : uint8_t {
    kNyru2BounceStart = 0,
    kNyru2BounceAim = 1,
    kNyru2BounceFlight = 2,
    kNyru2BounceDrop = 3,
    kNyru2BounceLanded = 4
};
enum Nyru2FloodSub : uint8_t {
    kNyru2FloodStart = 0,
    kNyru2FloodMelt = 1,
    kNyru2FloodWave = 2,
    kNyru2FloodSpread = 3,
    kNyru2FloodHold = 4,
    kNyru2FloodRecede = 5,
    kNyru2FloodRepeat = 6,
    kNyru2FloodRise = 7,
};
// Modes of the effect tasks: a rising drop and the two rings.
enum Nyru2DropMode : uint8_t { kNyru2DropSetUp = 0, kNyru2DropRising = 1, kNyru2DropFading = 2 };
enum Nyru2RingMode : uint8_t { kNyru2RingSetUp = 0, kNyru2RingShown = 1 };

struct NyruBody;
struct Task;
struct TaskWork;

void Nyru2GatherState(TaskWork* work, NyruBody* body);
void Nyru2BallMorphState(TaskWork* work, NyruBody* body);
void Nyru2BounceState(Task* task, TaskWork* work, NyruBody* body);
void Nyru2FloodState(Task* task, TaskWork* work, NyruBody* body);

// Morph state 0 captures (the starting points once per level, the sphere targets), 1 blends every point
// to ratio x weight of the way to its target. Nothing when the morph's records could not be made.
void Nyru2MorphToSphere(OBJECT* morph, float ratio, float weight);
// Puts the morph model's points back and frees its records (the boss's destructor).
void Nyru2ReleaseMorph();

// About (0.5 to 1) x n rising drops of the size around the ball, children of the task.
void Nyru2SpawnRisingDrops(Task* parent, int32_t n, float size);
void Nyru2RisingDropExec(Task* task);
void Nyru2LandingRingExec(Task* task);
void Nyru2FloodRingExec(Task* task);
void Nyru2FlashExec(Task* task);
void Nyru2FlashDraw(Task* task);
// A flood flash, a child of the parent at its position, with its scale and depth bias.
Task* Nyru2StartFlash(Task* parent, const VECTOR& scale, float bias);
