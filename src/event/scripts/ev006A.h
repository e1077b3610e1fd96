// Event 0x06A on the fortress deck: Lirra stands up for Q408 against Torvo, the fortress starts to fall,
// Torvo runs off after the antagonist, Q408 flies away and Kipo carries Lirra off.
#pragma once
#include <cstdint>

struct Task;

void ev006A_Main(int32_t phase);
// The rider task: each frame it holds Lirra (slot 0) on Kipo (slot 3), 5.0 below him for its first two
// frames and 3.0 above him after, facing his way. Nothing while either slot is empty.
void ev006A_CreateRider();
void ev006A_RiderExec(Task* task);
void ev006A_DeleteRider();
// The rider while the event holds it, or null.
Task* ev006A_GetRider();
