// The debug text's font: a one-entry texture list holding a 128 x 128 texture in the program's memory, a
// 16 x 16 sheet of 8 x 8 glyph cells where character code c sits in column c & 15, row c >> 4 (white
// glyphs on a clear ground, so the text takes the colour it is drawn in). The glyphs are drawn once from
// the free monospace font; without a font file the sheet stays clear and debug text draws nothing. The
// texture enters the texture table when the list is first asked for, and again after the table dropped
// it (a game reset releases every texture). Game thread only; nothing here reads the clock.
#pragma once

struct TEXLIST;

// Puts the list back to its description, releasing the texture it held (the system set-up, at every
// debug-text buffer change).
void ResetDebugFontTexList();

// Draws the glyph sheet (once; the system set-up's first debug-text buffer).
void CreateDebugFontTexture();

// Releases the list's texture (shut-down).
void ReleaseDebugFont();

// The list with its texture loaded into the texture table; DebugTextFlush makes it current.
TEXLIST* GetDebugFontTexList();
