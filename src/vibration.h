// Rumble requests of the game, and the menus' remembered state.
//
// A request is one small task that keeps port 0's vibration request alive for its number of frames
// and then stops it; a request made while another runs waits (its task retries every frame). The
// task and its request record live in the game heap and die with every task-pool reset. Counts are in
// frames; nothing here reads a clock.
#pragma once

#include <cstdint>

struct Task;
struct VibrationParams;

// The vibration option (1 on, 0 off), kept in the save data and changed by the options screen.
extern uint8_t VibrationEnabled;
// Starts a rumble of `length` frames x 4 (length clamped to 1..255) for player 0. Answers 0 while a
// demo plays; the vibration option for other players or with the option off (nothing started);
// otherwise what StartVibrationTask answered, as a truth value. Called by the game objects.
int32_t StartVibration(int32_t player, int32_t length);
// As StartVibration, with n = (b x c) / (a x 4) frames x 4 (a clamped to -4..4, 1 and -1 made 2 and -2;
// b clamped to 7..59; n at least 1).
int32_t StartVibrationEx(int32_t player, int32_t a, int32_t b, int32_t c);
// Creates the request task for n x 4 frames; its request record, or null when the task pool or the
// game heap is full.
VibrationParams* StartVibrationTask(int32_t n);
// The request task's exec: keeps the port request alive while frames are left, then stops it and frees
// itself.
void VibrationTaskExec(Task* task);

// The menus' remembered state: five slots of three values, filled and read by the front end.
extern int32_t MenuStateSlots[5][3];
// Sets all fifteen values to 0. Called by the top-level mode machine at its start (mode 0).
void ClearMenuStateSlots();
