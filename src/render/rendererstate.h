// State that the renderer's own files share beside the Renderer object: the frame targets, the quad
// ring and the flags that decide what is sent and presented. Only src/render/Renderer*.cpp,
// shaderconst.cpp, quads.cpp, font.cpp and shaders.cpp include this.
#pragma once
#include <cstdint>

class RenderTexture;
class VertexBuffer;

struct RendererState {
    // Set by every draw through the renderer, cleared by the frame begin; decides the present.
    bool sceneContent = false;
    // Cleared when the sampler-0 texture or its states change; ApplyDrawStates rebinds then.
    bool textureStateSent = false;
    // Cleared by SetLight and EnableLight; ApplyDrawStates sends the light registers then.
    bool lightsSent = false;
    // Last values sent to pixel registers 34 and 101 (-1: never sent).
    float sentTexturePresent34 = -1.0f;
    float sentTexturePresent101 = -1.0f;
    // Flags 36, 38, 39, 42 and the texture flag 39 binds.
    uint8_t flag36 = 0, flag38 = 0, flag39 = 0, flag42 = 0;
    RenderTexture* overrideTexture = nullptr;
    // The frame's targets and the ring of screen-quad vertices (4000 vertices of 28 bytes).
    RenderTexture* sceneTarget = nullptr;
    RenderTexture* antiAliasTarget = nullptr;
    VertexBuffer* quadRing = nullptr;
    uint32_t quadRingOffset = 0;
};

RendererState& GetRendererState();

// Size of the frame the game draws (960 x 720 at start) and the screen scale factors of the 640 x 480
// layout, as the platform keeps them.
int32_t RenderWidth();
int32_t RenderHeight();
float ScreenScaleX();
float ScreenScaleY();

// The device's clear of the whole current target (flags 1 colour, 2 depth, 4 stencil); the renderer's
// own passes clear through it.
void ClearDevice(uint32_t flags, uint32_t argb, float depth, uint32_t stencil);

// Creates the quad ring (triangle strip, 4000 vertices, 28 bytes each); kept empty when refused.
void CreateQuadRing();
// Releases and deletes the quad ring.
void DestroyQuadRing();

// While a screenshot is requested: copies the composed back buffer for it, after a present
// (presented = true) or, until the first present, after every 2D pass.
void KeepScreenshot(bool presented);
