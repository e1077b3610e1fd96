// Event 0x06D in the city: Kipo flies Lirra and the bird in; she talks to the bird, finds its pendant and
// sets off for the jungle field.
#pragma once
#include <cstdint>

struct Task;

void ev006D_Main(int32_t phase);
// The rider task: each frame it holds Lirra (slot 0) 5.0 above Kipo (slot 3), facing his way. Nothing
// while either slot is empty.
void ev006D_CreateRider();
void ev006D_RiderExec(Task* task);
void ev006D_DeleteRider();
// The rider while the event holds it, or null.
Task* ev006D_GetRider();
