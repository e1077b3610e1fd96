// The renderer object: the frame's scene, the 2D pass, presenting and the window/full-screen switch,
// the shader constants that carry the fixed-function settings, the screen quads and the bitmap text.
//
// Exactly one exists once the graphics set-up has made the device (CreateRenderDevice); GetRenderer is
// null before that, and callers then skip the renderer's part of their work. Every frame is drawn into
// the scene target and composed onto the back buffer, over the border picture, by the 2D pass.
// Game thread only. Nothing here reads the clock except the saving indicator's progress.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "render/quads.h"
#include "vy/vy_direct3d.h"

class RenderTexture;
class VertexBuffer;
class ShaderProgram;
class FontSet;

// The layout of a device light; only diffuse, specular, ambient and direction are read.
struct LightRecord {
    uint32_t type;
    float diffuse[4];
    float specular[4];
    float ambient[4];
    float position[3];
    float direction[3];
    float range, falloff, attenuation0, attenuation1, attenuation2, theta, phi;
};

// Material colours 1 to 4 (red, green, blue, alpha) and the value of pixel register 24.
struct MaterialBlock {
    float colors[4][4];
    float pixelValue24;
};

// A palette bank: slot number, up to 256 colour words (R in the low byte) and their count.
constexpr int32_t kPaletteSlots = 128;
constexpr int32_t kPaletteColours = 256;
struct PaletteSlot {
    int32_t slot;
    uint32_t colours[kPaletteColours];
    int32_t count;
};

struct ViewportRecord {
    uint32_t x, y, width, height;
    float minZ, maxZ;
};

class Renderer {
  public:
    // Loads the shader set, reads the back-buffer description, sends the full-target viewport and
    // creates the quad ring. Run by CreateRenderDevice.
    Renderer();
    // Releases everything the renderer made and shuts the device down (ShutdownRenderer).
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Frame -------------------------------------------------------------------------------------------
    // Opens a frame: queued mip levels built, scene target bound, viewport set, cleared to black.
    void BeginScene();
    // The end-of-frame 2D pass (queued quads, text, loading and saving indicators, anti-aliasing,
    // composition over the border); ends the device scene.
    void Draw2DPass();
    // Presents the frame unless the skip count holds it (then returns the decremented count) or
    // nothing but the 2D pass drew; returns 0 otherwise.
    int32_t TakePresentSkip();
    // Checks the device for loss and resets it through the renderer's callbacks; false without a device.
    bool CheckDevice();
    // Requests the window/full-screen switch at the next present (Alt+Enter).
    void RequestReset();
    // Performs a requested window/full-screen switch; always false.
    bool ResetIfRequested();
    // Device-loss callbacks: default-pool objects released, then re-created with the shaders reloaded.
    void OnLostDevice();
    void OnResetDevice();
    // Creates the scene target of the render size; the anti-aliasing target is made at the first frame
    // that smooths edges.
    void CreateRenderTargets();
    void SetViewport(const ViewportRecord* viewport);
    // Stores the 2D target size and sends the viewport (0, 0, width, height).
    void Set2DViewport(int32_t width, int32_t height);
    // The device's viewport, truncated to whole pixels, depth range 0 to 1.
    void GetViewport(ViewportRecord* out);

    // Shader constants and textures ------------------------------------------------------------------
    void SetPaletteMode(int32_t mode);
    void SetPixelColor9(uint32_t argb);
    void SetMaterialColor1(uint32_t argb);
    void SetMaterialColor2(uint32_t argb);
    void SetMaterialColor3(uint32_t argb);
    void SetMaterialBlock(const MaterialBlock* block);
    // Stored; reaches the shader at the next shaded draw.
    void SetPixelValue24(float value);
    void SetWorldMatrix(const float* m16);
    // The identity as the world matrix, sent only before the next draw unless another world matrix
    // comes first (most model draws end with it and the next one sets its own); and the send itself.
    void SetIdentityWorldMatrixLate();
    void SendLateWorldMatrix();
    void SetProjectionMatrix(const float* m16);
    // Also sends the current view camera's position.
    void SetViewMatrix(const float* m16);
    void GetProjectionMatrix(float* out16) const;
    // Sent without being stored.
    void SetTextureMatrix(const float* m16);
    // Fog values are stored only; SetFogEnable sends them.
    void SetFogMode(int32_t mode);
    void SetFogColor(uint32_t argb);
    void SetFogStart(float start);
    void SetFogEnd(float end);
    void SetFogDensity(float density);
    void SetFogEnable(bool on);
    void SetLight(int32_t number, const LightRecord* light);
    void EnableLight(int32_t number, bool on);
    // type 1-3 address U/V/W, 4 the extra word, 5 mag, 6 min, 7 mip filter.
    void SetSamplerState(uint32_t type, uint32_t value);
    void SetTexture(RenderTexture* texture);
    // Uploads `count` (at most 256) colours to the slot's palette texture unless they are cached.
    void SetPaletteBank(int32_t slot, const uint32_t* colours, int32_t count);
    // Binds the slot's palette texture to pixel sampler 1.
    void BindPaletteTexture(int32_t slot);
    // Creates the 128 palette textures (display set-up).
    void CreatePaletteTextures();
    // The flush before every shaded draw: texture, lights, pixel value 24.
    void ApplyDrawStates();
    // The flush before every screen-space draw: texture and the 2D projection of the 2D target size.
    void Setup2DProjection();

    // Shader programs --------------------------------------------------------------------------------
    // (Re)loads the eight shader files and rebuilds the five programs.
    void LoadShaders();
    // Binds the UI program, or the one the override, the level and the shading features choose.
    void SelectProgram(bool ui);
    // -1 normal; 0 full, 1 simple, 2 unlit, 4 anti-aliasing; other values behave like -1.
    void SetProgramOverride(int32_t override);

    // Screen pictures and fonts ----------------------------------------------------------------------
    void LoadScreenTextures();
    void LoadFonts();

    // Frame bookkeeping the platform's frame bracket uses --------------------------------------------
    // The pending screen set-up step run at every scene end.
    void RunPendingScreenSetup();
    // Forgets what was drawn so far this frame (after the frame's background), so that a frame with
    // nothing else in it is not presented.
    void ClearFrameDrawnFlag();
    // True when the frame clear also clears the stencil; the renderer draws nothing with it.
    bool StencilInUse() const;

    // Fields, in the order the renderer keeps them -----------------------------------------------------
    uint8_t flag35 = 0;
    uint8_t switchBytes[4] = {};
    uint8_t flag19 = 0;
    uint8_t flag18 = 0;
    uint8_t fogEnabled = 0;
    uint32_t fogColor = 0;
    float fogDensity = 0.0f;
    float fogEnd = 0.0f;
    float fogStart = 0.0f;
    int32_t fogMode = 0;
    std::map<int32_t, LightRecord> lights;
    std::map<int32_t, bool> lightEnabled;
    float materialColors[3][4] = {};
    float materialColor4[4] = {}; // kept from SetMaterialBlock, never sent
    float pixelValue24 = 0.0f;
    uint32_t colorWords[3] = {};
    float worldMatrix[16] = {};
    bool worldMatrixLate = false; // worldMatrix is not sent yet
    float projectionMatrix[16] = {};
    float viewMatrix[16] = {};
    SamplerStates samplerStates{2, 2, 2, 2, 2, 2};
    uint32_t samplerExtra = 0;
    RenderTexture* currentTexture = nullptr;
    int32_t targetWidth2D = 0;
    int32_t targetHeight2D = 0;
    ViewportRecord viewport{};
    PaletteSlot paletteSlots[kPaletteSlots] = {};
    RenderTexture* paletteTextures[kPaletteSlots] = {};
    uint32_t paletteMode = 0;
    int32_t presentSkipCount = 1;
    int32_t loadingFrames = 0;
    int32_t programOverride = -1;
};

// The renderer, or null while none exists.
Renderer* GetRenderer();

// Creates the renderer on a current device wrapper (GraphicsInit passes the device set-up's); nothing
// without a device. The renderer owns the device from then on.
void CreateRenderer(RenderDevice_DX9* device);

// Deletes the renderer, which releases the device with it; ShutdownRenderer's last step.
void DestroyRenderer();

// True when the window is wider than 4:3 (taken when the renderer was made).
bool IsWidescreen();

// The device wrapper the renderer draws through, or null while there is no renderer.
RenderDevice_DX9* GetRenderDeviceWrapper();

// The back-buffer description taken when the renderer was made (width and height used by the 2D pass).
const DeviceSettings& GetBackBufferSettings();

// Clears the whole render target: flags 1 colour, 2 depth, 4 stencil. The first two arguments are unused.
void ClearTargets(int32_t rectCount, const void* rects, uint32_t flags, uint32_t argb, float depth,
                  uint32_t stencil);

// n display refreshes per game frame (1 = 60 Hz, 2 = 30 Hz); forwards to SetFrameTickInterval.
void SetFrameInterval(int32_t n);

// The next n frames are not presented (the screen keeps its picture): on the given renderer, or on
// the global one.
void SkipPresentFrames(Renderer* renderer, int32_t n);
void SetPresentSkipCount(int32_t n);
void SkipPresentFrames(int32_t n);

// Set by every draw through the renderer; a frame is presented only when it is set.
void MarkSceneContent();
bool HasSceneContent();

// Byte offset of the next free quad in the quad ring (0 at every frame begin).
uint32_t QuadRingOffset();

// The renderer's loading flag (raised while a screen or stage loads).
void SetRendererLoadingFlag(bool on);

// The full-screen 2D flag: raised while a 2D screen covers the whole picture (the going-out menu's
// background).
void SetRendererFullScreen2DFlag(bool on);
bool RendererFullScreen2DFlag();

// The renderer's start flag (set when the main loop starts) and its start state (reset at menu entry).
void SetRendererStartFlag();
void ResetRendererStartState();

// BRAKMOOR_SCREENSHOT: when set, the last presented frame is written there as a PNG at shut-down.
void WriteScreenshotIfRequested();

// BRAKMOOR_SCREENSHOT_FRAMES=N1,N2,...: beside the shut-down picture, the picture presented last by the
// end of main-loop frame N (counted from 1, as the frame trace and the pad script count them, so the
// same input gives the same pictures) is written for each N listed, named after BRAKMOOR_SCREENSHOT
// with "-N" before its extension (shot.png: shot-600.png). Read once at start-up: unset or empty lists
// none and returns true; a value that is not a comma-separated list of whole numbers from 1, or a list
// without BRAKMOOR_SCREENSHOT, returns false with `error` naming it. A listed frame the run never reaches
// is reported at shut-down.
bool LoadScreenshotFramesFromEnvironment(std::string* error);
// Called by the main loop at the end of every frame it runs, with the frame's number.
void WriteFrameScreenshotIfListed(uint32_t frame);

// Called by the main loop before main-loop frame `frame` draws anything. With BRAKMOOR_DRAW_ONLY_SHOTS
// (host/automation.h) the device draws the frame only when a picture written later can show it: a frame
// listed in BRAKMOOR_SCREENSHOT_FRAMES or one of the few before it, and, for the shut-down picture, the
// last few frames before the BRAKMOOR_FRAMES limit and any after it (every frame without a limit).
// Without that setting every frame is drawn.
void HoldDrawingUnlessPictured(uint32_t frame);
// Lets the device draw again (the main loop's end: what shut-down draws is drawn).
void ReleaseDrawingHold();

// The texture that holds the frame kept for the screenshot (null while none is kept). It is the
// renderer's own: the game's release of all texture objects leaves it, so the picture survives until the
// renderer writes it at shut-down.
const RenderTexture* ScreenshotTexture();
