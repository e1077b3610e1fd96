// The front end's 2D sprite drawing: one global draw state (a screen-aligned quad with a colour per
// corner, a tint and a full-screen overlay) and draw calls that place a texture of the current texture
// list by a packed sprite id (texture index, anchor, flips). On top: the colour functions, the rounded
// window frame and the gradient bar of the menus, the menu cursor and item drawers and the cursor pulse.
// Also the frame step, sprite groups and two colour helpers.
//
// Positions are back-buffer pixels unless a call says 640 x 480. Every draw returns at once, drawing
// nothing and leaving the state as it was, while logic steps are pending. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "render/draw3d.h"

struct TEXLIST;

// The draw state. vertex[] in strip order top-left, bottom-left, top-right, bottom-right.
struct Sprite2DState {
    TexturedVertex2D vertex[4]; // x, y, rhw (1 / depth), u, v, ARGB
    uint32_t translucent;       // the last colour set had an alpha below 255
    uint32_t overlayColour;     // alpha always 255
    uint32_t tint;              // multiplied into every colour set afterwards
    uint32_t overlayOn;
};

// The one state (tests and the window drawers read it).
const Sprite2DState& GetSprite2DState();

// Sprite id bits.
inline constexpr uint32_t kSpriteIndexMask = 0x30FFFFFF;
inline constexpr int32_t kSpriteAnchorShift = 24;
inline constexpr uint32_t kSpriteFlipV = 0x40000000;
inline constexpr uint32_t kSpriteFlipH = 0x80000000;
// A sprite id of texture `index` with `anchor` (0 top-left ... 4 centre ... 8 bottom-right).
constexpr uint32_t SpriteId(uint32_t index, uint32_t anchor) {
    return index | anchor << kSpriteAnchorShift;
}

// All colours white, plain texture coordinates, opaque, no overlay colour, white tint, overlay off.
// Screens and the menus call it when they start.
void ResetSprite2DState();

// Colours: argb x tint (per channel a x b / 255, truncated) into all four corners, or per corner; read
// back (out[4], or the first colour as the result when out is null). The translucent flag follows the
// resulting alphas.
void SetSprite2DColor(uint32_t argb);
void SetSprite2DColors(uint32_t topLeft, uint32_t bottomLeft, uint32_t topRight, uint32_t bottomRight);
uint32_t GetSprite2DColors(uint32_t* out);
// The tint; setting it also multiplies the four current colours by it.
void SetSprite2DTint(uint32_t argb);
uint32_t GetSprite2DTint();
// The standard alpha blend (source mode 8, destination mode 6).
void SetNormalBlend();

// Sprite draws: the texture's size times the scale, its own size, an explicit size, and an explicit size
// with the texture coordinates of a caller's four vertices (flips ignored).
void DrawSprite2D(uint32_t id, float x, float y, float depth, float scaleX, float scaleY);
void DrawSprite2DUnscaled(uint32_t id, float x, float y, float depth);
void DrawSprite2DSized(uint32_t id, float x, float y, float depth, float width, float height);
void DrawSprite2DSizedUV(uint32_t id, float x, float y, float depth, float width, float height,
                         const TexturedVertex2D* uvSource);

// Texture queries of a list (null: the current one); outputs may be null. 0 x 0 and null for an entry
// the list does not have or has not loaded.
void GetTextureSize(const TEXLIST* list, uint32_t index, int32_t* width, int32_t* height);
void* GetTextureHandle(const TEXLIST* list, uint32_t index);

// The full-screen overlay: its colour (made opaque), on or off, and the draw (alpha 0..1 times 255,
// anything outside 0..255 drawing at 255) while it is on.
void SetScreenOverlayColor(uint32_t rgb);
void EnableScreenOverlay(uint32_t on);
void DrawScreenOverlay(float alpha);

// Colour interpolation per channel, t = 0 giving a: in integers, and through four float channels.
uint32_t LerpColor(uint32_t a, uint32_t b, float t);
uint32_t BlendColorARGB(uint32_t a, uint32_t b, float t);

// The menus' rounded window (back-buffer pixels; 640 x 480 units for the centred form) with the current
// top-left and bottom-left colours as its gradient, and the green gradient bar.
void DrawWindowFrame(float x, float y, float depth, float width, float height);
void DrawWindowCentered(float cx, float cy, float depth, float width, float height);
void DrawGradientBar(float x, float y, float depth, float width, float height);

// Menu cursors and items ("ava_csr", "ava_square"); the glow and square take 640 x 480 units.
void DrawCursorGlow(uint32_t alpha, float x, float y, float depth, float width, float height);
void DrawCursorSquare(uint32_t alpha, float x, float y, float depth, float width, float height);
void DrawItemHighlight(uint32_t colour, float x, float y, float depth, float scaleX, float scaleY);
void DrawItemPanel(uint32_t colour, float x, float y, float depth, float scaleX, float scaleY);
// The cursor's pulse: the phase advances, a pop scale above 1 falls back to 1, and the glow's alpha
// byte grows from 0 to 255 as it does.
void UpdateCursorPulse(uint8_t* alphaByte, int32_t* phase, float* popScale);

// The window and cursor texture lists ("kuv_window" 2 textures, "ava_csr" 4, "ava_square" 3). The menus
// load them; the drawers above make them current.
TEXLIST* GetWindowTexList();
TEXLIST* GetCursorTexList();
TEXLIST* GetSquareTexList();
// Loads the three lists (menu entry); releases them. A list that fails to load leaves its draws empty.
void LoadMenuSpriteTexLists();
void ReleaseMenuSpriteTexLists();

// Frame step and sprite groups ---------------------------------------------------------------------

// The frame step: the 1/60 s logic steps the displayed frame stands for (the frame-rate mode's value),
// read as 1 when it is 0; and the same clamped to at most 6, written back (the fades' clamp).
int32_t GetFrameStep();
int32_t ClampFrameStep();

// A stored arrangement: count, then {sprite, x, y} in 640 x 480 units from the group's origin.
struct SpriteGroupEntry {
    int16_t sprite, x, y;
};
struct SpriteGroup {
    uint16_t count;
    const SpriteGroupEntry* entries;
};
void DrawSpriteGroup(const SpriteGroup* group, float x, float y, float depth, float scaleX, float scaleY);

// a x b per channel / 255, truncated; four 0..1 channels times 255, truncated.
uint32_t ModulateARGB(uint32_t a, uint32_t b);
uint32_t ColorFromFloats(float alpha, float red, float green, float blue);
