// The renderer object: the frame's scene, the 2D pass, presenting and the window/full-screen switch.
// Exactly one exists once the graphics set-up has made the device; GetRenderer is null before that
// (and while no renderer is built), and callers then skip the renderer's part of their work.
#pragma once
#include <cstdint>

class Renderer {
public:
    // Opens a frame: per-frame caches reset, the scene target bound and cleared.
    void BeginScene();
    // The end-of-frame 2D pass (queued quads, loading and saving indicators); ends the device scene.
    void Draw2DPass();
    // Presents the frame unless the skip count holds it; returns the count after the call.
    int32_t TakePresentSkip();
    // Checks the device for loss and resets it; false while it is lost.
    bool CheckDevice();
    // Performs a requested window/full-screen switch; always false.
    bool ResetIfRequested();
    // Requests the window/full-screen switch at the next present (Alt+Enter).
    void RequestReset();
    // Start-up loads of the fonts, the palette textures, the render targets and the screen pictures.
    void LoadFonts();
    void CreatePaletteTextures();
    void CreateRenderTargets();
    void LoadScreenTextures();
    // The pending screen set-up step run at every scene end.
    void RunPendingScreenSetup();
    // Clears the frame-drawn flag (at every scene begin).
    void ClearFrameDrawnFlag();
    // True when the frame clear also clears the stencil.
    bool StencilInUse() const;
};

// The renderer, or null while none exists.
Renderer* GetRenderer();

class RenderTexture;

// One screen quad: position and size in pixels of the current target, depth, texture (null draws
// untextured), the texture coordinates of the top-left and bottom-right corners and an ARGB colour.
struct ScreenQuadRecord {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    float depth;
    RenderTexture* texture;
    float leftU;
    float topV;
    float rightU;
    float bottomV;
    uint32_t colour;
};

// Draws one screen quad at once (the movie player's frame and fade, the logo screens).
void DrawScreenQuad(const ScreenQuadRecord& quad);

// Clears the whole render target: flags 1 colour, 2 depth, 4 stencil. The first two arguments are unused.
void ClearTargets(int32_t rectCount, const void* rects, uint32_t flags, uint32_t argb, float depth,
                  uint32_t stencil);

// n display refreshes per game frame (1 = 60 Hz, 2 = 30 Hz); forwards to SetFrameTickInterval.
void SetFrameInterval(int32_t n);

// The next n frames are not presented (the screen keeps its picture).
void SkipPresentFrames(int32_t n);

// The renderer's loading flag (raised while a screen or stage loads).
void SetRendererLoadingFlag(bool on);

// The renderer's start flag (set when the main loop starts) and its start state (reset at menu entry).
void SetRendererStartFlag();
void ResetRendererStartState();
