// The renderer's services of stage play (with SetRendererLoadingFlag and SkipPresentFrames of Renderer.h).
#pragma once
#include "render/Renderer.h"

#include <cstdint>

#include "lib3d/types.h"

// Makes the end-of-frame pass draw the loading screen.
void ShowLoadingScreen();
// Installs the renderer's hook of the stage state (StageStateReset).
void InstallStageRenderHook();
