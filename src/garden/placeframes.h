// The frame rectangles of the city garden's notice board and hint book, cut from the 2D sheets of the
// city garden's 2D texture list: the board's 18 (its framed panel and the paper under its text), and the
// book's groups: the 14 of the topic list, the two arrows, the three of a row, the 22 of a page and the
// three of the page cursor. Each group is laid out on the 640 x 480 screen and fitted to the screen
// scales once per process: the board is moved so that it stays centred, the book is scaled. Game thread
// only.
#pragma once
#include "garden/draw2d.h"

#include <cstdint>

inline constexpr int32_t kBoardFrameRects = 18;
inline constexpr int32_t kBookListRects = 14;
inline constexpr int32_t kBookRowRects = 3;
inline constexpr int32_t kBookPageRects = 22;
inline constexpr int32_t kBookCursorRects = 3;

// Where the board's frame and the book's page frame are drawn from.
inline constexpr float kFrameLeft = 84.0f, kFrameTop = 56.0f;

// The scales the layouts are fitted with. The garden's 2D drawing maps the 640 x 480 layout onto the
// screen itself, so the layouts stay in its units: scaling them by the screen's scales as well would
// put them off the screen on any screen but 640 x 480.
inline constexpr float kLayoutScaleX = 1.0f, kLayoutScaleY = 1.0f;

// Moves the board's rectangles by 320 (sx - 1) across and 240 (sy - 1) down, once.
void al_layoutboardframe(float sx, float sy);
// Scales the book's groups by sx across and sy down, once.
void al_layoutbookframes(float sx, float sy);

const SpriteRect* al_boardframe();
const SpriteRect* al_booklistframe();
const SpriteRect* al_bookuparrow();
const SpriteRect* al_bookdownarrow();
const SpriteRect* al_bookrowframe();
const SpriteRect* al_bookpageframe();
const SpriteRect* al_bookcursorframe();

// The two fittings on any rectangles (values stored back as integers).
void al_shiftrects(SpriteRect* rects, int32_t n, float sx, float sy);
void al_scalerects(SpriteRect* rects, int32_t n, float sx, float sy);
