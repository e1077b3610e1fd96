// The front end's message window with a yes/no choice.
#pragma once
#include <cstdint>

// Opens the window at (x, y) with the size and background colour, holding the text and the choice.
void OpenYesNoDialog(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, const char* text);
// Runs the choice for a frame: -1 while open, 0 yes, 1 no.
int32_t RunYesNoDialog();
void CloseYesNoDialog();

// Opens the story message `message` with a yes/no choice (run and closed like the window above).
void OpenMessageChoice(int32_t message);
