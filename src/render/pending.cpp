// Temporary bodies of the logo sequence, the texture lists and replacement, and the stage lights.
#include "render/GraphicsSetup.h"
#include "render/LogoSequence.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/devicesetup.h"
#include "render/screentextures.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "render/texture.h"

#include "host/clock.h"

void Renderer::RunPendingScreenSetup() {}

void ReleaseAllTextureObjects() {}

void SetRendererStartFlag() {}
void ResetRendererStartState() {}

#include "render/stagedisplay.h"

void InstallStageRenderHook() {}
void LoadNamedTexList(const char*) {}
void ReleaseNamedTexList(const char*) {}

#include "render/screenquad.h"

void DrawFullScreenOverlay(uint32_t) {}

#include "render/draw3d.h"
