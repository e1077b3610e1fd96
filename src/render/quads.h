// Screen quads: four pre-transformed vertices in a ring buffer, drawn as a strip with the UI program;
// the queue of quads the menus and screens fill during the frame; the loading screen and the saving
// indicator; the screen pictures. The renderer's 2D pass draws the queue at the end of every frame.
#pragma once
#include <cstdint>

class RenderTexture;
class PerfClock;

// A screen quad in pixels of the current render target; a null texture draws untextured.
struct ScreenQuadRecord {
    int32_t x, y;
    int32_t width, height;
    float depth;
    RenderTexture* texture;
    float leftU, topV;
    float rightU, bottomV;
    uint32_t colour; // ARGB
};

// Appends a quad to the queue the next 2D pass draws.
void QueueScreenQuad(int32_t x, int32_t y, int32_t width, int32_t height, float depth, RenderTexture* texture,
                     float leftU, float topV, float rightU, float bottomV, uint32_t colour);

// Every queued quad holding `texture` is drawn untextured instead (called before a texture is released).
void UnbindQueuedQuadTexture(RenderTexture* texture);

// Draws one quad at once with the UI program.
void DrawScreenQuad(int32_t x, int32_t y, int32_t width, int32_t height, float depth, RenderTexture* texture,
                    float leftU, float topV, float rightU, float bottomV, uint32_t colour);
void DrawScreenQuad(const ScreenQuadRecord& quad);

// The anti-aliasing variant: half-pixel shifted, with the filter's registers, through SelectProgram.
void DrawScreenQuadAA(int32_t x, int32_t y, int32_t width, int32_t height, float depth,
                      RenderTexture* texture, float leftU, float topV, float rightU, float bottomV,
                      uint32_t colour);

// The loading screen for the next n 2D passes.
void ShowLoadingScreen(int32_t frames);

// The saving indicator for `milliseconds` from now (by the indicator clock).
void ShowSavingIndicator(int32_t milliseconds);

// The indicator clock, created on first use.
PerfClock* GetIndicatorClock();
// Milliseconds on the indicator clock, which times the screens' own effects (the saving indicator, the
// staff roll, the pause menu's options): in a scripted run the paced time of its frames instead
// (PacedMicroseconds, host/clock.h), so a script shows them the same at any speed and on any machine.
int32_t IndicatorClockMs();

// Releases the border, loading and saving pictures (renderer destruction).
void ReleaseScreenTextures();

// Queued quads (tests and the 2D pass read them).
uint32_t QueuedQuadCount();
const ScreenQuadRecord* QueuedQuad(uint32_t index);
