// Event 0x04D in the city: Kipo flies in carrying Lirra, crash-lands by the harbour, and Grauvik's egg
// missile takes off from the sea and strikes far away. The sky tasks widen the city's sky model while the
// scene plays; the carry task holds Lirra (character slot 2) at the flying Kipo. Event thread only.
#pragma once
#include <cstdint>

struct Task;

void ev004D_main(int32_t phase);
// The city sky model's three scale values to 1.0690, 1.3100, 1.3090 / back from the city's table for the
// current area and display entry.
void ev004D_SkyScaleOn();
void ev004D_SkyScaleOff();
// Makes the carry task (offset (0, 5, 0)) and keeps it in its slot; its exec puts slot 2 at the player's
// position plus the offset plus (0, -2, -3.5) with the player's heading; the end deletes it when the slot
// holds one and clears the slot.
void ev004D_CarryStart();
void ev004D_CarryExec(Task* task);
void ev004D_CarryEnd();
// The carry task while it lives, or null (for checks).
Task* ev004D_GetCarry();
// The wing and the missile while the scene holds them, or null (for checks).
Task* ev004D_GetWing();
Task* ev004D_GetMissile();
