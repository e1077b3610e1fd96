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
// Sets the hide bit of player 0's pursuer flags (the pursuing robot cannot see her); 1 when player 0
// exists. The robot's hide volume calls it every frame she is inside.
int32_t SetPlayerHiddenFromPursuer();

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Fixes the hammer's scale of player n at x (x > 0), or gives it back to the automatic control (x <= 0);
// 0 without such a player.
int32_t SetLirraHammerScale(int32_t n, float x);
// A stage device offers itself to player 0, or an enemy marks her, this frame: 1 when player 0 exists.
int32_t LirraSetDeviceNear();
int32_t LirraSetContactBit4();
// Her putting-down (24), heavy-push (36) and garden-action (52) states.
bool IsModeByte24(const TaskWork* work);
bool IsModeByte36(const TaskWork* work);
bool IsModeByte52(const TaskWork* work);
// The free move of the debug state, for any player task: button 0x2 on pad 0 puts the player back at the
// start; the player's stick moves 5 units a frame (vertically while pad 0 holds 0x400).
void PlayerDebugMove(TaskWork* work, MotionWork* motion, PlayerWork* player);
