/*
 * Drives the game from start-up to quit: GameLoop sets the systems up, repeats MainLoopPass until
 * QuitFlag is set, then releases what was loaded. A pass either handles one window message or runs
 * a frame, in which the mode code does its work, late drawing is flushed and FrameEnd paces the
 * result. FrameEnd turns elapsed time into logicFramesDue, which ComputeLogicSteps converts into a
 * number of logic steps. The blocks g_block and g_frameEnd carry this state between passes and are
 * open to other code through their getters.
 */
#include "mainloop.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/msgwindow.h"
#include "collection/tobject.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "frametrace.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "host/automation.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/tickcallbacks.h"
#include "lib3d/vertexjoin.h"
#include "modedispatch.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "orv/GameWindow.h"
#include "orv/SystemTick.h"
#include "pad.h"
#include "player/player.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/pictureslots.h"
#include "render/screentextures.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "render/texture.h"
#include "render/tippictures.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"
#include "vy/vy_meshcache.h"

int32_t QuitFlag = 0;

namespace {

constexpr int32_t kFrameRateVariable = 2;
constexpr int32_t kMaxLogicSteps = 6;

MainLoopBlock g_block{};
FrameEndState g_frameEnd{};
// The main-loop frames run so far, counted as the frame trace counts them.
uint32_t g_mainLoopFrames = 0;

// The in-stage state during which the second frame counter stands still.
constexpr int32_t kStageStatePaused = 16;

// Keyboard usage code of F4 and the two Alt bits of the modifier byte.
constexpr int32_t kUsageF4 = 61;
constexpr uint8_t kAltBits = 0x44;

// The rate at which logic frames fall due: 60.5 per second, not 60.
constexpr float kLogicRate = 60.5f;

void FrameEndFramesDue() {
    if (g_frameEnd.loadResync != 0) {
        g_frameEnd.logicFramesDue = GetConfiguredFrameInterval() - 1;
        g_frameEnd.loadResync = 0;
        return;
    }
    // Keeping the low 32 bits is enough: the unsigned subtraction below still gives the right
    // elapsed time when the counter wraps between two frame ends.
    const uint32_t now = static_cast<uint32_t>(TimerGetCount());
    // A scripted run counts every pass as one paced frame, as on a machine that always keeps up, so the
    // same script plays the same game on every machine and in every build.
    const uint32_t elapsed =
        host::PadScriptInstalled() ? FrameIntervalMicroseconds() : now - g_frameEnd.previousCount;
    g_frameEnd.previousCount = now;
    // Adds the logic frames this pass's time was worth, less the one the pass itself stands for.
    // At 16,667 microseconds that is about 1.008 - 1, so a whole extra frame falls due after some
    // 120 passes; at 33,333 it is about 1.017, which makes one frame due and carries 0.017.
    g_frameEnd.accumulator += static_cast<float>(elapsed) * kLogicRate / 1000000.0f - 1.0f;
    // A pass shorter than a logic frame must leave no debt, or it would swallow the surplus of a
    // later slow pass.
    if (g_frameEnd.accumulator < 0.0f) g_frameEnd.accumulator = 0.0f;
    const int32_t whole = static_cast<int32_t>(g_frameEnd.accumulator);
    g_frameEnd.logicFramesDue = whole;
    g_frameEnd.accumulator -= static_cast<float>(whole);
}

// The automation limit (BRAKMOOR_FRAMES): after that many paced passes the window gets the destroy
// message Alt+F4 would send.
void CountPacedPass(int64_t limit, int64_t* passes) {
    if (limit <= 0) return;
    ++*passes;
    // Equality rather than a threshold, so the message is sent once even if more passes run before
    // the loop ends.
    if (*passes == limit) {
        host::Message destroy;
        destroy.kind = host::MessageKind::kDestroy;
        SendGameWindowMessage(destroy);
    }
}

// The end of every main-loop frame: its listed screenshot and its trace line.
void EndMainLoopFrame() {
    // Incremented before use, so the first frame is number 1 and the number matches the one
    // MainLoopPass gave to HoldDrawingUnlessPictured.
    WriteFrameScreenshotIfListed(++g_mainLoopFrames);
    TraceFrame();
}

bool ScreenTransitionRunning() {
    return GetGameState().transition != 0;
}

} // namespace

MainLoopBlock& GetMainLoopBlock() {
    return g_block;
}

FrameEndState& GetFrameEndState() {
    return g_frameEnd;
}

int32_t GetConfiguredFrameInterval() {
    return GetSystemSetupRecord().frameInterval;
}

void SetFrameRateMode(int32_t type, int32_t value) {
    g_frameEnd.frameRateType = type;
    g_frameEnd.frameRateValue = value;
    g_frameEnd.skipping = 0;
    g_frameEnd.variableRate = type == kFrameRateVariable ? 1 : 0;
    g_frameEnd.stepMultiplier = value;
    const int32_t configured = GetConfiguredFrameInterval();
    // Type 2 with a configured interval other than 1 takes neither branch: the pacing interval and
    // displayInterval stay as they were.
    if (type == 1) {
        SetFrameInterval(configured);
        g_frameEnd.displayInterval = configured;
    } else if (type == kFrameRateVariable && configured == 1) {
        SetFrameInterval(2);
        g_frameEnd.displayInterval = 2;
    }
    SetTickHook(UpdateAltKeyFlags);
}

void ComputeLogicSteps() {
    FrameEndState& f = g_frameEnd;
    if (f.variableRate == 0) {
        SetPendingLogicSteps(0);
        f.frameRateValue = 1;
        return;
    }
    const int32_t interval = f.displayInterval > 0 ? f.displayInterval : 1;
    // The division counts whole display intervals and the 1 is the displayed frame itself. With
    // multiplier 1, two frames due at interval 1 give 3 steps, while one frame due at interval 2
    // gives 1 step.
    int32_t n = (f.logicFramesDue / interval + 1) * f.stepMultiplier;
    if (n > kMaxLogicSteps && f.uncapped == 0) n = kMaxLogicSteps;
    SetPendingLogicSteps(n);
    f.frameRateValue = n;
}

void ResetGameSystem() {
    RestoreVoiceLevel();
    SetDefaultDepthCompare(1);
    pdVibMxStop(0);
    g_block.overlayFlag = 0;
    ClearCurrentSubtitle();
    BlackOutFrame();
    ResetProgressWords();
    StopAllSE();
    StopSEChannel(-1);
    StopStream(0);
    StopStream(1);
    Reset2DLayout();
    MSGC_Display(nullptr);
    GameHeapInit();
    TaskPoolInit();
    for (int32_t n = 0; n <= 9; ++n)
        RunPendingRelease(n);
    ResetSaveState();
    FreeLoadedFileBuffers();
    RestoreFog();
    // The fixed seed restarts the random sequence at the same point after a reset, which
    // repeatable runs depend on.
    host::srand(0xDEAD0CABu);
}

void InitGameSystem() {
    SetVertexJoinSource({GetPlayerJoinRecord, GetPlayerAttachSlots, ScreenTransitionRunning});
    SetDrawShutdownHook([] { MSGC_Close(nullptr); });
    ResetLateDrawArena();
    ClearKeyboardState();
    // Type 1 clears variableRate, so ComputeLogicSteps asks for no pending steps until a mode
    // selects type 2.
    SetFrameRateMode(1, 1);
    ResetSoundRequests();
    ResetGameSystem();
    ResetPadRecords();
}

void GameLoopInit() {
    InitGameSystem();
    ModeWord = kTopModeStart;
    CreateStreamHolders();
    SetRendererStartFlag();
    LoadSideBarPictures();
}

void ReleaseAllTextures() {
    ReleaseObjectTexLists();
    ReleaseAllCharacterTexLists();
    ReleaseTextureRefs();
}

void GameLoopExit() {
    ReleaseStreamHolders();
    ReleaseAllTextures();
}

void FrameEnd() {
    FrameEndFramesDue();
    // Copied before the flag is cleared, otherwise previousFrameFlag would read 0 after a frame
    // that did start.
    g_frameEnd.previousFrameFlag = g_block.frameStarted;
    g_block.frameStarted = 0;
    // A hold of 3 shows this picture and drops to 2, and MainLoopPass lowers 2 to 1 once saveState
    // is 0. Holds 1 and 2 take the other branch, which differs only in not presenting, so the
    // scene is still closed and reopened correctly.
    if (g_frameEnd.presentHold == 0 || g_frameEnd.presentHold == 3) {
        SystemTickStub();
        EndSceneStub();
        PresentFrameStub();
        ClearFrameStub();
        BeginSceneStub();
        if (g_frameEnd.presentHold == 3) g_frameEnd.presentHold = 2;
    } else {
        SystemTickStub();
        EndSceneStub();
        ClearFrameStub();
        BeginSceneStub();
    }
    FramePaceStub();
}

bool MainLoopPass() {
    HoldDrawingUnlessPictured(g_mainLoopFrames + 1);
    // Waiting messages are taken one per pass before a frame may run. Such a pass returns false,
    // so it advances neither the pad script nor the frame number, and GameLoop does not count it
    // towards the automation limit.
    if (DispatchOneMessage()) return false;
    const DisplayState& display = GetDisplayState();
    if (display.windowActive == 0 && display.deviceResetting != 0) return false;
    host::AdvancePadScript();
    RefreshReplacedTextures();
    g_block.frameStarted = 1;
    ReadKeyboardToPads();
    // With the window inactive the frame is still paced, numbered and traced, but the mode, sound
    // queue, drawing and FrameEnd are skipped. Neither frameCounter moves.
    if (display.windowActive == 0) {
        SystemTickStub();
        FramePaceStub();
        EndMainLoopFrame();
        return true;
    }
    FrameDrawOpen();
    ResetDrawStateForFrame();
    SetDepthCompare(3);
    ModeDispatch();
    UpdateSoundQueue();
    const bool layeredFog = LayeredFogActive();
    float nearClip = 0.0f;
    float farClip = 0.0f;
    if (layeredFog) {
        DrawFogLayers(0);
        GetFogPassClip(&nearClip, &farClip);
        // The late drawing uses the fog pass's clip range; the scene's own range is put back right
        // after FlushLateDraw so that the overlay and message windows are not drawn with it.
        SetNearFarClip(nearClip, farClip);
    }
    FlushLateDraw();
    if (layeredFog) {
        GetSceneClip(&nearClip, &farClip);
        SetNearFarClip(nearClip, farClip);
    }
    // The request only marks the save here. The file is written after FrameEnd, and a request that
    // stays set schedules another write on the next pass.
    if (g_block.saveRequest != 0) {
        ++g_block.saveCounter;
        g_block.saveState = 1;
        g_block.saveAfterFrame = 1;
    }
    if (g_block.overlayFlag != 0) DrawFrontEndOverlay();
    DrawMessageWindows();
    DrawMouseStick();
    ReleaseQueuedEventTexLists();
    MSGC_ReleaseTextures();
    FrameDrawClose();
    FrameEnd();
    if (g_block.saveAfterFrame != 0) {
        g_block.saveAfterFrame = 0;
        WriteSaveFile();
    }
    if (g_block.saveState == 0 && g_frameEnd.presentHold == 2) g_frameEnd.presentHold = 1;
    ++g_block.frameCounter;
    if (GetInStageState() != kStageStatePaused) ++g_block.frameCounter2;
    // The pass still finishes normally; GameLoop sees the flag before starting another.
    if ((GetKeyModifiers() & kAltBits) != 0 && GetKeyState(kUsageF4) != 0) QuitFlag = 1;
    EndMainLoopFrame();
    return true;
}

void GameLoopEnd() {
    ReleaseDrawingHold();
    // Quitting inside a garden keeps the garden: its file is written before anything is released.
    SaveGardenOnQuit();
    FreeAllMeshsetCaches();
    ReleasePictureSlots();
    FreeTipPictures();
    ReleaseAllTextureObjects();
    if (CollectionRunning()) CollectionStop();
    GameLoopExit();
}

void GameLoop() {
    GameLoopInit();
    SetDefaultDepthCompare(1);
    const int64_t frameLimit = host::AutomationFrameLimit();
    int64_t pacedPasses = 0;
    while (QuitFlag == 0) {
        if (MainLoopPass()) CountPacedPass(frameLimit, &pacedPasses);
    }
    GameLoopEnd();
}
