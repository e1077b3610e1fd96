// The 3D library's draw state as the main sequence and the mode machine set it.
#pragma once
#include <cstdint>

// Near and far clip (negative values).
void SetNearFarClip(float nearClip, float farClip);

// End of drawing for a stage or the game: texture references, black frame, queue emptied.
void ShutdownDraw();

// The background colour of the frame (the background quad's corners).
void SetBackgroundColor(int32_t red, int32_t green, int32_t blue);

// The library's source and destination blend modes for the draws that follow.
void SetBlendMode(int32_t source, int32_t destination);
