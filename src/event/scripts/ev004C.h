// Event 0x04C on the flying fortress's deck: Kipo and Torvo face Q408, and Kipo flies off carrying Lirra.
// The carry task holds Lirra (character slot 2) under the flying Kipo. Event thread only.
#pragma once
#include <cstdint>

struct Task;

void ev004C_main(int32_t phase);
// Makes the carry task (offset (0, 3, 0), frame counter 0) and keeps it in its slot.
void ev004C_CarryStart();
// Each frame: slot 2 at the player's x and z plus the offset, 5 below the player for its first six
// frames, from then on at the offset height with the player's heading.
void ev004C_CarryExec(Task* task);
// Deletes the carry task when its slot holds one and clears the slot.
void ev004C_CarryEnd();
// The carry task while it lives, or null.
Task* ev004C_GetCarry();
