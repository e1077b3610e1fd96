// Full-screen quads of the renderer.
#pragma once
#include <cstdint>

// Draws a quad of the ARGB colour over the whole 640 x 480 virtual screen, scaled to the back buffer,
// with the translucent blend modes.
void DrawFullScreenOverlay(uint32_t argb);
