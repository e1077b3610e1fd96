// The display frame's bracket and the platform's per-frame service point.
//
// A frame ends with SystemTick (tick callbacks, controllers, audio, Steam, the per-frame callbacks
// with the window's message pump), the scene's end, the present, the clear, the next scene's begin
// and the pacing. The main loop's FrameEnd adds the frames due and the present hold; nested loops
// (movies, logos, loading screens, waits) call FlipFrame instead. Game thread only.
#pragma once
#include <cstdint>

// Opens the drawing scene unless it is open (the renderer's scene, default blend factors, background quad).
void BeginSceneOnce();

// Closes the scene when it is open (pending screen set-up, debug text, the renderer's 2D pass).
void EndSceneIfOpen();

// The renderer's present step: present unless skipped, device check, requested mode switch.
void PresentFrame();

// Clears the frame to opaque black, depth 1.0, stencil 0 (stencil only when the renderer uses it).
void ClearFrame();

// The per-frame service of the platform, also run while the window is inactive.
void SystemTick();

// True between BeginSceneOnce and EndSceneIfOpen.
bool IsSceneOpen();

// Forwarders used by the main loop's frame end.
void SystemTickStub();
void EndSceneStub();
void PresentFrameStub();
void ClearFrameStub();
void BeginSceneStub();
int32_t FramePaceStub();

// SystemTick, scene end, present, clear, scene begin, pacing: one frame for nested loops. It always
// presents. Returns the pacing result.
int32_t FlipFrame();
