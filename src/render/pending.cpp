// Temporary bodies until the texture table is built.
#include "render/modeldraw.h"

void GenerateQueuedMipmaps() {}

// Temporary bodies of the logo sequence and the texture lists.
#include "render/GraphicsSetup.h"
#include "render/LogoSequence.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/devicesetup.h"
#include "render/texture.h"

#include "host/clock.h"

void Renderer::RunPendingScreenSetup() {}

void LoadTipsForMenuChoice() {}
void LoadTips(int32_t) {}

void LoadObjectTexLists(int32_t) {}
void ReleaseObjectTexLists() {}
void ReleaseAllCharacterTexLists() {}
void ReleaseTextureRefs() {}
void RefreshReplacedTextures() {}
void ReleaseAllTextureObjects() {}
void ReleaseDebugFont() {}
void ReleaseTextureReplacements() {}

void SetRendererStartFlag() {}
void ResetRendererStartState() {}
void ResetDebugFontTexList() {}
void CreateDebugFontTexture() {}
TEXLIST* GetDebugFontTexList() {
    return nullptr;
}
int32_t SetLevelTexList() {
    return 0;
}

#include "render/stagedisplay.h"
#include "render/texture.h"

void SetStageLights() {}
void SetStageLight(const VECTOR*, int32_t, int32_t, int32_t, float, float, float) {}
void InstallStageRenderHook() {}
void CreateLightTask() {}
void LoadCharacterTexLists(int32_t) {}
void ReleaseCharacterTexLists(int32_t) {}
void LoadKeyedTexLists(int32_t) {}
int32_t KeepKeyedTexLists(int32_t) {
    return 0;
}
void ReleaseLevelExtraTexLists() {}
void LoadNamedTexList(const char*) {}
void ReleaseNamedTexList(const char*) {}

#include "render/screenquad.h"

void DrawFullScreenOverlay(uint32_t) {}
int32_t hxLoadTexList(TEXLIST*) {
    return 0;
}
int32_t TexListFirstTextureIndex(const TEXLIST*) {
    return -1;
}
int32_t SetCommonTexList() {
    return 0;
}

#include "render/draw3d.h"

// The renderer's texture table is not built: nothing to release.
int32_t hxReleaseTexList(TEXLIST* list) {
    return list != nullptr ? 1 : -1;
}

int32_t GetTexListTextureInfo(const TEXLIST*, int32_t, int32_t*, float*, float*) {
    return 0;
}
uint32_t GetTexListTextureFormatClass(const TEXLIST*, int32_t) {
    return 0;
}
int32_t LoadPvm(const char*, TEXLIST*) {
    return -1;
}

#include "fenwold/display.h"

// Until the texture table exists the draws keep the library's list and number as the bound texture.
void hxBindTextureOfList(int32_t n) {
    RenderBindTexture(hxGetCurrentTexList(), n);
}
void SelectPaletteBank(int32_t) {}
