// What other subsystems read of character 5 (Lirra).
#pragma once
#include <cstdint>

// Player n's action class: 0 when player n does not exist or is not character 5; 9 while dizzy; else 3
// hurt, 4 working a device, 6 balancing, 1 starting to hide, 2 leaving the hiding place, 5 spinning, 7
// running attack, 8 jump attack, 0 any other action.
int32_t GetLirraActionClass(int32_t n);
// Player n's state byte (while it is 1 her bird stays on her, undrawn), 0 when player n is not character 5.
int32_t GetLirraStateByte(int32_t n);
// Sets bit 0 of player 0's request byte (a stage handle is at hand); 1 when done, 0 without a player 0
// of character 5.
int32_t MarkLirraHandleRequest();
