// Temporary bodies until the renderer is built: draws nothing.
#include "render/modeldraw.h"
#include "render/shaderconst.h"

void RenderSetWorldMatrix(const MATRIX*) {}
void RenderChunkModel(int32_t*, int16_t*) {}
void CustomModelDraw(CNK_MODEL*) {}
void CustomTreeDrawBegin() {}
void CustomTreeDrawEnd() {}
void SetShaderSwitch25(int32_t, uint8_t) {}

// Temporary bodies until the renderer is built: no renderer exists, so nothing is drawn or presented.
#include "render/GraphicsSetup.h"
#include "render/LogoSequence.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/devicesetup.h"
#include "render/texture.h"

#include "host/clock.h"

void Renderer::BeginScene() {}
void Renderer::Draw2DPass() {}
int32_t Renderer::TakePresentSkip() { return 0; }
bool Renderer::CheckDevice() { return false; }
bool Renderer::ResetIfRequested() { return false; }
void Renderer::RequestReset() {}
void Renderer::LoadFonts() {}
void Renderer::CreatePaletteTextures() {}
void Renderer::CreateRenderTargets() {}
void Renderer::LoadScreenTextures() {}
void Renderer::RunPendingScreenSetup() {}
void Renderer::ClearFrameDrawnFlag() {}
bool Renderer::StencilInUse() const { return false; }

Renderer* GetRenderer() { return nullptr; }

void DrawScreenQuad(const ScreenQuadRecord&) {}

void SetFrameInterval(int32_t n) { SetFrameTickInterval(n); }

void SkipPresentFrames(int32_t) {}

void SetShaderFlag35(bool) {}

void ShowLogoSequence() {}

void LoadObjectTexLists(int32_t) {}
void ReleaseObjectTexLists() {}
void ReleaseAllCharacterTexLists() {}
void ReleaseTextureRefs() {}
void RefreshReplacedTextures() {}
void ReleaseAllTextureObjects() {}
void ReleaseDebugFont() {}
void ReleaseTextureReplacements() {}

void GraphicsInit() {
    CreateRenderDevice();
    SetFrameTickInterval(1);
}
void ShutdownVertexStreams() {}
void ShutdownRenderer() { DestroyRenderDevice(); }

void SetRendererLoadingFlag(bool) {}
void SetRendererStartFlag() {}
void ResetRendererStartState() {}
void ResetDebugFontTexList() {}
void CreateDebugFontTexture() {}
TEXLIST* GetDebugFontTexList() { return nullptr; }

#include "render/stagedisplay.h"
#include "render/texture.h"

void SetStageLights() {}
void SetStageLight(const VECTOR*, int32_t, int32_t, int32_t, float, float, float) {}
void ShowLoadingScreen() {}
void InstallStageRenderHook() {}
void CreateLightTask() {}
void LoadCharacterTexLists(int32_t) {}
void ReleaseCharacterTexLists(int32_t) {}
void LoadKeyedTexLists(int32_t) {}
int32_t KeepKeyedTexLists(int32_t) { return 0; }
void ReleaseLevelExtraTexLists() {}
void LoadNamedTexList(const char*) {}
void ReleaseNamedTexList(const char*) {}

#include "render/screenquad.h"

void DrawFullScreenOverlay(uint32_t) {}
int32_t hxLoadTexList(TEXLIST*) { return 0; }
int32_t TexListFirstTextureIndex(const TEXLIST*) { return -1; }
int32_t SetCommonTexList() { return 0; }

#include "render/draw3d.h"

// The renderer's texture table is not built: nothing to release.
int32_t hxReleaseTexList(TEXLIST* list) { return list != nullptr ? 1 : -1; }
