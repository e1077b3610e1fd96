// The view camera record, the display mode, the background quad, the draw-list buffer, the default
// depth compare and the debug text's frame flush.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Builds the view from the camera and makes it the 3D library's base and current matrix.
void hxSetViewFromCamera(const ViewCamera* camera);

// Display mode from the set-up record's flags, value and frame interval (sets the frame ticks).
int32_t hxSetDisplayMode(uint32_t flags, int32_t value, int32_t frameInterval);

// The 3D library's pixel aspect and screen aspect.
void hxSetAspect(float pixelAspect, float screenAspect);

// The draw-list buffer: allocated from five sizes (negative sizes count 0), freed at shut-down.
void hxAllocDrawBuffer(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5);
void hxFreeDrawBuffer();

// The texture-info table of the 3D library (2048 entries at the game library set-up).
void hxInitTextureInfoTable(int32_t entries);

// The debug character size in pixels.
void DebugPrintSetFontSize(int32_t size);

// Draws and empties the frame's debug text (at every scene end).
void DebugTextFlush();

// Draws the background quad when the renderer's vertex streams exist (at every scene begin).
void DrawBackgroundQuad();

// The default depth compare code (1 less, 3 less-or-equal, 7 always).
void SetDefaultDepthCompare(int32_t code);
