// The console-style layer between the game and the renderer for whole-screen concerns: the view from a
// camera record, the display mode with its virtual screen size, the background quad drawn at every scene
// begin, the draw-list and work buffers, the 3D library's current texture list and palettes, the default
// depth compare and the small 2D routines (sprite placement, 2D polygons). Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/types.h"
#include "render/draw3d.h"

// What the display mode set up.
struct DisplayModeState {
    uint32_t flags;
    int32_t value;
    int32_t frameInterval;
    int32_t virtualWidth;  // 320 or 640 (doubled by flag 0x10000)
    int32_t virtualHeight; // 240 or 480
    int32_t backBufferWidth;
    int32_t backBufferHeight;
    int32_t halfWidth; // the screen centre
    int32_t halfHeight;
    int32_t clip[4]; // 0, 0, virtual width - 1, virtual height - 1
};

// View -----------------------------------------------------------------------------------------------

// Builds the view from the camera and makes it the 3D library's base and current matrix (also kept as
// the saved view); sets the projection scale from the field of view and the near and far distances.
void hxSetViewFromCamera(const ViewCamera* camera);

// The view the last hxSetViewFromCamera built.
const MATRIX* hxGetSavedView();

// Display -------------------------------------------------------------------------------------------

// Stores flags, value and frame interval (the frame ticks follow), the virtual and back-buffer sizes,
// the screen centre and the clip rectangle; runs the renderer's pending screen set-up, sets the default
// blend factors (8, 6), resets the material masks and the tick callbacks, blacks the background quad and
// frees the draw-list buffer. Returns 0.
int32_t hxSetDisplayMode(uint32_t flags, int32_t value, int32_t frameInterval);

const DisplayModeState& GetDisplayModeState();

// The 3D library's pixel aspect and screen aspect.
void hxSetAspect(float pixelAspect, float screenAspect);

// The background quad's corner colours (ARGB): top left, top right, both bottom corners.
void hxSetBackgroundColors(uint32_t topLeft, uint32_t topRight, uint32_t bottom);
// The corner colours as last set (top left, top right, bottom).
void hxGetBackgroundColors(uint32_t* topLeft, uint32_t* topRight, uint32_t* bottom);

// Draws the background quad over the whole back buffer with depth writing off and compare always (the
// two states put back afterwards); nothing before the display mode is set. Run at every scene begin.
void DrawBackgroundQuad();

// The draw-list buffer: 4 x the sum of the five sizes (negative sizes count 0) bytes, none for 0; the
// previous one is freed first. hxFreeDrawBuffer frees it at shut-down.
void hxAllocDrawBuffer(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5);
void hxFreeDrawBuffer();
size_t hxGetDrawBufferSize();

// The 3D library's work buffer and its size with the low 11 bits cleared.
void hxSetWorkBuffer(void* buffer, size_t size);

// Texture lists and palettes --------------------------------------------------------------------------

// Makes the list current and binds its texture 0; null only clears the current list. Returns 1.
int32_t hxSetCurrentTexList(TEXLIST* list);

// Binds texture n of the current list: 1, or -1 when no list is current.
int32_t hxSelectTexture(int32_t n);

// The current list of the library (null: none).
TEXLIST* hxGetCurrentTexList();

// Palette entry format: 6 four-byte entries, anything else two-byte entries.
void hxSetPaletteMode(int32_t format);

// Loads byte count / entry size entries from data starting at bank offset / 16: 256 entries in one call,
// other counts in banks of 16 entries.
void hxLoadPalette(int32_t byteOffset, int32_t byteCount, const void* data);

// Depth compare -------------------------------------------------------------------------------------

// The default depth-compare code (1 less, 3 less-or-equal, 7 always) and applying it.
void SetDefaultDepthCompare(int32_t code);
void ResetDepthCompare();

// 2D routines ---------------------------------------------------------------------------------------

// The shared 2D sprite record the placement routines fill.
SpriteRecord* GetShared2DSprite();

// Copies a placement record into the shared 2D sprite with x and y times the screen scales.
void SetSprite2DPosScaled(const SpriteRecord* record);

// The same copy keeping positions relative to the 640 by 480 centre relative to the real centre.
void CopySpriteRecentred(const SpriteRecord* record);

// Sign bit of flags clear: the n points as a strip of n - 2 triangles at depth z (flags reduced to
// 0x40, 0x20 and 0x2, 0x2 always set). Sign bit set: one textured rectangle over the bounding box of the
// first four points and of their texture coordinates (0 to 255), in the polygon's colour, with the
// current texture of the draw state; flag 0x40 switches the depth test on.
void hxDrawTexturedPolygon2D(const PolygonRecord* polygon, int32_t n, float z, int32_t flags);

// Draws the model at once; returns 0.
int32_t hxDrawModelAlt(MODEL* model);

// Debug text ------------------------------------------------------------------------------------------

// The debug character size in pixels.
void DebugPrintSetFontSize(int32_t size);

// Draws and empties the frame's debug text (at every scene end).
void DebugTextFlush();
