// The renderer's services of stage play (with SetRendererLoadingFlag and SkipPresentFrames of Renderer.h).
#pragma once
#include "render/Renderer.h"

#include <cstdint>

#include "lib3d/types.h"

// Loads the lights of the current level and act.
void SetStageLights();
// Sets the stage light's direction, colour (0..255 each) and its three intensities.
void SetStageLight(const VECTOR* direction, int32_t red, int32_t green, int32_t blue, float intensity1,
                   float intensity2, float intensity3);
// Makes the end-of-frame pass draw the loading screen.
void ShowLoadingScreen();
// Installs the renderer's hook of the stage state (StageStateReset).
void InstallStageRenderHook();
// Creates the light task at stage start.
void CreateLightTask();
