// Button-prompt images drawn at start-up when the key-cap settings did not supply them.
#pragma once

// Starts and stops the font service that draws the prompt images (brackets BuildKeyCaps only).
void KeyCapFontsStartup();
void KeyCapFontsShutdown();

// Draws every prompt image of the key-cap table.
void BuildKeyCaps();

// Frees every image of the key-cap table (shut-down).
void FreeKeyCapImages();
