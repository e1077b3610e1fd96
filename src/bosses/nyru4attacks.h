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
