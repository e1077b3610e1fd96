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

void RefreshReplacedTextures() {}
void ReleaseAllTextureObjects() {}
void ReleaseTextureReplacements() {}

void SetRendererStartFlag() {}
void ResetRendererStartState() {}

#include "render/stagedisplay.h"

void InstallStageRenderHook() {}
void LoadNamedTexList(const char*) {}
void ReleaseNamedTexList(const char*) {}

#include "render/screenquad.h"

void DrawFullScreenOverlay(uint32_t) {}

#include "render/draw3d.h"

// Stand-in restore and apply calls of the texture-replacement table.
int32_t ApplyTexListReplacements(TEXLIST* list, const char*) {
    return list != nullptr ? static_cast<int32_t>(list->nbTexture) : 0;
}
void RestoreReplacedTexList(TEXLIST*) {}
int32_t RestoreReplacedTexture(RenderTexture**) {
    return 0;
}
