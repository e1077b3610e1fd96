/*
 * Closes one display frame and opens the next around a single scene-open bit. BeginSceneOnce and
 * EndSceneIfOpen test that bit first, so a repeated call does nothing and nested loops need not
 * know the scene's state. FlipFrame runs the whole sequence in order; the stubs offer the same
 * steps one by one. The renderer is fetched anew by each step that uses it and may be null, and
 * then its part is left out.
 */
#include "orv/SystemTick.h"

#include "fenwold/display.h"
#include "fenwold/sysrecords.h"
#include "host/clock.h"
#include "lib3d/controlflags.h"
#include "lib3d/tickcallbacks.h"
#include "orv/ControllerManager.h"
#include "orv/ORVAudioSystem.h"
#include "orv/SteamStats.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"

namespace {

// Bit 0 of the system flag word: a scene is open.
uint32_t g_systemFlags = 0;
constexpr uint32_t kSceneOpen = 1;

// Default blend factors: source mode 8, destination mode 6.
void SetDefaultBlendFactors() {
    RenderSetBlendFactor(0, 8);
    RenderSetBlendFactor(1, 6);
}

} // namespace

void BeginSceneOnce() {
    if ((g_systemFlags & kSceneOpen) != 0) return;
    // The bit is set without a renderer too, so begin and end keep alternating.
    g_systemFlags |= kSceneOpen;
    Renderer* renderer = GetRenderer();
    if (renderer != nullptr) renderer->BeginScene();
    SetDefaultBlendFactors();
    DrawBackgroundQuad();
    if (renderer != nullptr) renderer->ClearFrameDrawnFlag();
}

void EndSceneIfOpen() {
    if ((g_systemFlags & kSceneOpen) == 0) return;
    g_systemFlags &= ~kSceneOpen;
    Renderer* renderer = GetRenderer();
    if (renderer != nullptr) renderer->RunPendingScreenSetup();
    SetDefaultBlendFactors();
    DebugTextFlush();
    if (renderer != nullptr) renderer->Draw2DPass();
}

void PresentFrame() {
    Renderer* renderer = GetRenderer();
    if (renderer == nullptr) return;
    renderer->TakePresentSkip();
    renderer->CheckDevice();
    renderer->ResetIfRequested();
}

void ClearFrame() {
    Renderer* renderer = GetRenderer();
    const bool stencil = renderer != nullptr && renderer->StencilInUse();
    // Mask 7 adds the stencil to mask 3, which a null renderer also gets.
    ClearTargets(0, nullptr, stencil ? 7u : 3u, 0xFF000000u, 1.0f, 0);
}

void SystemTick() {
    RunTickCallbacks();
    ControllerManager::GetInstance()->Poll();
    ORVAudioSystem::GetInstance()->Update();
    STEAM::SteamManager::GetInstance()->RunCallbacks();
    GetStatsAchievementsManager()->Update();
    RunFrameCallbacks();
}

bool IsSceneOpen() {
    return (g_systemFlags & kSceneOpen) != 0;
}

void SystemTickStub() {
    SystemTick();
}
void EndSceneStub() {
    EndSceneIfOpen();
}
void PresentFrameStub() {
    PresentFrame();
}
void ClearFrameStub() {
    ClearFrame();
}
void BeginSceneStub() {
    BeginSceneOnce();
}
int32_t FramePaceStub() {
    return FramePace();
}

int32_t FlipFrame() {
    SystemTick();
    EndSceneIfOpen();
    PresentFrame();
    // The clear must precede BeginSceneOnce, which draws the background quad; a later clear would
    // wipe it.
    ClearFrame();
    BeginSceneOnce();
    return FramePace();
}
