// Game-side pads. The game never talks to devices: it reads console-style pad records (PadRecord,
// orv/ControllerManager.h), one per port rebuilt once per display frame from the console's port
// records (port 0's is the one the controller manager fills), and one per player refreshed at every
// logic step. On top of them: the menu words (stick directions as d-pad bits, confirm/cancel swap,
// direction auto-repeat), each player's stick as a direction and a strength, a 256-key table by USB
// usage code, and the switches that cut control off from the game, a player or the pause button.
//
// In every record `held` is the buttons held now, `pressed` those that went down since the previous
// build, `released` those that went up, `heldComplement` the complement of `held`. Bits: 0x2 B, 0x4 A,
// 0x8 START, 0x10 up, 0x20 down, 0x40 left, 0x80 right, 0x100 Back/Select, 0x200 Y, 0x400 X, 0x10000 and
// 0x20000 the shoulders.
//
// Determinism: the records change only in ReadKeyboardToPads and UpdatePadInput, from the port records
// and the key table; nothing here reads a clock. Game thread only.
#pragma once

#include "orv/ControllerManager.h"

#include <cstdint>

// The four port records and the pointers much of the game reads them through.
extern PadRecord PortPads[4];
extern PadRecord* PortPadPointers[4];
// The eight player records (players 0 and 1 follow ports 0 and 1; the others stay neutral).
extern PadRecord PlayerPads[8];
// Menu words per port, as published (0 while control is off).
extern uint32_t PublishedMenuHeld[4];
extern uint32_t PublishedMenuPressed[4];
// Stick direction (16-bit angle, camera-relative) and strength 0..1 per player, as published (0 while
// that player's control is off).
extern uint32_t PublishedPadAngle[8];
extern float PublishedPadMagnitude[8];
// Button masks read by the player and mode code: [0] jump-cancel (0x402, 0x2 in the garden), [1] 0x4,
// [2] 0xC, [3] 0x2, [4] 0x402, [5] 0x200, [6] 0x200.
extern uint32_t PadButtonMasks[7];
// 1 while the pause button may pause the game.
extern int16_t PauseAllowed;

// Builds the port records from the console records (once per display frame from the main loop, again
// between the extra logic steps of a frame, and from the movie player's loop); during stage play (in-stage
// state 15) the demo hook then replaces port 0's record.
void ReadKeyboardToPads();
// The routine that plays a recorded demo into port 0's record; the demo player registers its own when a
// demo starts. Null: none.
void SetDemoPadHook(void (*hook)());
// Builds the player records, the analog values and the menu words (every logic step, menu and pause frame).
void UpdatePadInput();
// Clears the four port records, points PortPadPointers at them and clears the mouse stick (game reset).
void ResetPadRecords();
// Clears the whole key table and the mouse stick (the save writer and the front end).
void ClearKeyboardState();

// The key table by USB usage code: pressed on this build, held now; and the held modifier byte
// (0x01 left Control, 0x02 left Shift, 0x04 left Alt, 0x40 right Alt ...).
uint8_t IsKeyPressed(int32_t code);
uint8_t GetKeyState(int32_t code);
uint8_t GetKeyModifiers();
// 0 saves the pressed bytes, 1 ORs the live ones into the saved copy, 2 ORs the saved copy into the live
// ones (between logic steps, so no press is lost).
void MergeKeyPresses(int32_t mode);

// The master control switch; EnableControlAfter(n) enables after n port builds (at once for 0).
void EnableControl();
void DisableControl();
int32_t IsControlEnabled();
void EnableControlAfter(int32_t frames);
// The scripts' name for it: pad input comes back n frames from now (at once for 0).
void EnableControlDelayed(int32_t frames);
// Per-player switches for players 0 and 1; any other value means both.
void EnablePlayerControl(int32_t player);
void DisablePlayerControl(int32_t player);
int32_t IsPlayerControlEnabled(int32_t player);
void EnablePause();
void DisablePause();

// A or START newly pressed on port 0's menu word; B or X for cancel.
uint32_t IsDecidePressed();
uint32_t IsCancelPressed();
// mask & the newly pressed buttons of port n's record.
uint32_t CheckPadPressed(int32_t port, uint32_t mask);

// The game's tick hook: the F2-with-Alt flag of the input block's status byte.
void UpdateAltKeyFlags();
// Clears the input block's status byte (game start-up).
void ClearStartupPadWord();
// Keeps (1) or lets go (0) the mouse-drag stick while the console mouse button is up (front end).
void SetMouseStickHold(int32_t hold);
// Draws the mouse-drag stick as a triangle at the screen centre while its strength is at least 1 (main loop).
void DrawMouseStick();
