// Game-side pads: the keyboard folded into the port records, the per-player pad words, the menu words.
#pragma once
#include <cstdint>

// Clears the keyboard state table and the mouse stick.
void ClearKeyboardState();

// Clears the four port records and points the port pointers at them.
void ResetPadRecords();

// Folds the keyboard state into the port records (once per display frame).
void ReadKeyboardToPads();

// Builds the player pads, the analog values and the menu words (every logic step and menu frame).
void UpdatePadInput();

// Game control and per-player control on.
void EnableControl();
void EnablePlayerControl(int32_t players);

// The keyboard's modifier byte and the state of a key by its usage code.
uint8_t GetKeyModifiers();
int32_t GetKeyState(int32_t usage);

// The game's tick hook: the Alt-key flags, every system tick.
void UpdateAltKeyFlags();

// Draws the on-screen stick indicator of the mouse stick.
void DrawMouseStickIndicator();

// Clears the pad word the start-up clears.
void ClearStartupPadWord();
