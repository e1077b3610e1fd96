// The lake boss's four attacks, run by its mode dispatch (each switches on the boss's sub-mode and ends
// by requesting the swim): the leap with its waves, the tail slam with its shockwaves (two, 45 frames
// apart, at the last hit point), the tail whip on a sprung chain of five segments (only the first whip of
// a battle sends the kick down the chain) and the split into four leaping blobs and 32 droplets. Also
// the tail chain's drawing and the two tail nodes shapes 4 and 5 follow while it is out.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

// Sub-modes of the attack modes (the boss TaskWork's subMode byte; each starts at 0).
enum Nyru4LeapSub : uint8_t {
    kNyru4LeapStart = 0,
    kNyru4LeapTakeOff = 1,
    kNyru4LeapFlight = 2,
    kNyru4LeapLanded = 3
};
enum Nyru4SlamSub : uint8_t {
    kNyru4SlamStart = 0,
    kNyru4SlamStrike = 1,
    kNyru4SlamStruck = 2,
    kNyru4SlamRecover = 3
};
enum Nyru4WhipSub : uint8_t {
    kNyru4WhipStart = 0,
    kNyru4WhipRise = 1,
    kNyru4WhipWindUp = 2,
    kNyru4WhipSwing = 3,
    kNyru4WhipExtend = 4,
    kNyru4WhipRetract = 5,
    kNyru4WhipRecover = 6,
};
// The split: the blobs leave (out), the last one's dive ends it (done), a wait, the body grows back.
enum Nyru4SplitSub : uint8_t {
    kNyru4SplitStart = 0,
    kNyru4SplitHold = 1,
    kNyru4SplitBlobsOut = 3,
    kNyru4SplitBlobsDone = 10,
    kNyru4SplitWait = 11,
    kNyru4SplitGrow = 12,
};
// Modes of a blob: thrown out, waiting its turn, bouncing after player 1, diving, waiting under water.
enum Nyru4BlobMode : uint8_t {
    kNyru4BlobSetUp = 0,
    kNyru4BlobThrown = 1,
    kNyru4BlobWait = 2,
    kNyru4BlobBounce = 3,
    kNyru4BlobDive = 4,
    kNyru4BlobUnder = 5,
};
// Modes of a shockwave and of a droplet.
enum Nyru4EffectMode : uint8_t { kNyru4EffectSetUp = 0, kNyru4EffectRun = 1 };

struct Task;

void Nyru4LeapState(Task* task);
void Nyru4SlamState(Task* task);
void Nyru4TailWhipState(Task* task);
void Nyru4SplitState(Task* task);
// The sprung chain's step and draw (drawn frames, while the tail is out).
void Nyru4DrawTail(Task* task);
// Shapes 4 and 5 at tail nodes 4 and 5 (every frame, while the tail is out).
void Nyru4TailPoints(Task* task);
// The tail-slam object at the point (height 24.859).
Task* Nyru4SpawnSlam(const float point[3]);
Task* Nyru4SpawnShockwave(const float point[3]);
// A blob's exec: mode 2 while it waits under the water, 3 while it leaps toward player 1.
void Nyru4BlobExec(Task* task);
// Shockwaves made since the level started (the slam benchmarks and tests read it).
int32_t Nyru4ShockwavesMade();
// Clears the battle's attack globals (level start).
void Nyru4ResetAttacks();
