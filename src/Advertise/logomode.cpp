// The studio logo of top-level mode 1, the attract demos that play while the game is left alone, and the
// demo words the stage modes read. Counters advance once per frame of the mode machine; nothing reads a
// clock.
#include "Advertise/logomode.h"

#include "Advertise/demoplayback.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "Advertise/screenfade.h"
#include "Advertise/sprite2d.h"
#include "Advertise/stageui.h"
#include "Advertise/titlemode.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/sprites.h"
#include "objects/storysequence.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "stagemode.h"
#include "task.h"

namespace {

constexpr int32_t kLogoHoldFrames = 150;   // state 16 ends once its counter has passed this
constexpr int32_t kLogoFadeOutFrames = 40; // state 17 counts down from here
constexpr int32_t kLogoFadeSteps = 32;     // the counter values over which the picture fades
constexpr uint32_t kLogoBaseSprite = 12;   // the studio logo's six tiles are sprites 12 to 17
constexpr float kLogoTile = 256.0f;
constexpr float kLogoLeft = -64.0f;
constexpr float kLogoTop = -16.0f;
constexpr float kLogoDepth = 1.1f;
constexpr float kLogoCoverDepth = -11.0f;
constexpr uint32_t kWhite = 0x00FFFFFFu;

constexpr DemoRow kDemoTable[kDemoCount] = {
    {29, 2, 0, 27}, {33, 0, 0, 13}, {33, 0, 0, 40}, {26, 1, 0, 18}, {32, 1, 6, 183}, {1, 2, 7, 212},
};
constexpr int32_t kAttractDemoFlag = 2;
constexpr int8_t kHudHidden = -1; // 255 as a byte: the display and the emblem award stay hidden
constexpr int32_t kDemoStoryFlags[] = {166, 281, 464};
constexpr int32_t kDemoNoEventFlag = 393;
constexpr int32_t kOpeningPlaylist = 0;
constexpr int kDemoWatchLevel = 0;

LogoState g_logo = {};
int32_t g_nextDemo = 0;
int32_t g_demoRow = 0; // the row of the demo that plays
int32_t g_demoActive = 0;
int32_t g_demoEventFinished = 0;

TEXNAME g_logoNames[kLogoTextures] = {};
TEXLIST g_logoList = {g_logoNames, kLogoTextures};

void DrawLogo(uint32_t base) {
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    SetTexList(&g_logoList);
    SetSprite2DColor(0xFFFFFFFFu);
    SetNormalBlend();
    const uint32_t alpha = g_logo.counter <= kLogoFadeSteps
                               ? static_cast<uint32_t>(static_cast<float>(g_logo.counter) /
                                                       static_cast<float>(kLogoFadeSteps) * 255.0f)
                               : 255u;
    SetSprite2DTint(alpha << 24 | kWhite);
    for (uint32_t i = 0; i < 2; ++i)
        for (uint32_t j = 0; j < 3; ++j)
            DrawSprite2D(base + 3 * i + j, (kLogoTile * static_cast<float>(j) + kLogoLeft) * sx,
                         (kLogoTile * static_cast<float>(i) + kLogoTop) * sy, kLogoDepth, sx, sy);
    DrawRect2D(0.0f, 0.0f, 640.0f * sx, 480.0f * sy, kLogoCoverDepth, GetSprite2DColors(nullptr));
}

void SetDemoStoryFlags() {
    for (int32_t flag : kDemoStoryFlags)
        SetEventFlag(flag);
    if (GetGameState().demoNumber < 0) SetEventFlag(kDemoNoEventFlag);
    GetStoryProgress().lastStory = 0;
}

void DemoEventWatch(Task* task) {
    if (EV_IsPlaying() != 0) return;
    DestroyTask(task);
    g_demoEventFinished = -1;
    // The stage machine leaves the level the way it ends a demo.
    RequestStageEnd(kStageEndLeave);
}

void DemoEventExec(Task* task) {
    // An attract demo whose event is not in the program replays its row's recording instead; the recording
    // ends the demo. (The title's demos run without an event number.)
    const int32_t event = GetGameState().demoNumber;
    // A demo without an event plays the recording the stage start began; it ends the demo.
    if (event < 0) {
        DestroyTask(task);
        return;
    }
    const bool eventMissing = event >= 0 && (event >= kEventCount || EventTable[event] == nullptr);
    if (eventMissing && StartDemoRecording(g_demoRow)) {
        DestroyTask(task);
        return;
    }
    task->exec = DemoEventWatch;
    FreeBGMTask();
    EV_Load(GetGameState().demoNumber);
    EV_Start();
    // Starting an event may take the task's exec over; a task of its own then watches the event.
    if (task->exec != DemoEventWatch) CreateTask(0, kDemoWatchLevel, DemoEventWatch);
}

} // namespace

// --- logo mode -----------------------------------------------------------------------------------------

void LogoModeInit() {
    GameHeapInit();
    TaskPoolInit();
    SetBackgroundColor(0, 0, 0);
    LoadPvm("VALDRINLOGO_E", &g_logoList);
    g_logo.state = kLogoFadingIn;
    g_logo.counter = 0;
    SetTitleFade(0);
    SetFrameRateMode(1, 1);
    SetFrameInterval(1);
    SetFadeColor(0);
    ResetSprite2DState();
}

void ClearAttractState() {
    g_nextDemo = 0;
    g_demoActive = 0;
    GetGameState().demoNumber = 0;
    InitSaveData();
}

int32_t LogoStep() {
    TaskExecAll();
    switch (g_logo.state) {
    case kLogoFadingIn:
        if (g_logo.counter++ > kLogoHoldFrames) {
            g_logo.counter = kLogoFadeOutFrames;
            g_logo.state = kLogoFadingOut;
        }
        DrawLogo(kLogoBaseSprite);
        return 0;
    case kLogoFadingOut:
        if (g_logo.counter-- < 1) {
            g_logo.counter = 0;
            g_logo.state = kLogoFinished;
        }
        DrawLogo(kLogoBaseSprite);
        return 0;
    case kLogoFinished:
        g_logo.state = kLogoIdle;
        ReleaseTexList(&g_logoList);
        FrontEndActive = 0;
        return g_nextDemo != 0 && g_nextDemo != kDemoCount ? kScreenResultDone : kScreenResultLogoMovie;
    default:
        return 0;
    }
}

const LogoState& GetLogoState() {
    return g_logo;
}

TEXLIST* GetLogoTexList() {
    return &g_logoList;
}

// --- attract demo --------------------------------------------------------------------------------------

bool AttractAllowsMovie() {
    return g_nextDemo == 0 || g_nextDemo == kDemoCount;
}

void StartAttractDemo() {
    g_demoRow = g_nextDemo >= 0 && g_nextDemo < kDemoCount ? g_nextDemo : 0;
    const DemoRow& row = kDemoTable[g_demoRow];
    GameStateWords& gs = GetGameState();
    gs.demoNumber = row.event;
    g_demoActive = 1;
    ResetRingsAndTimes();
    ResetStoryProgress();
    SetDemoStoryFlags();
    gs.demoPlaying = kAttractDemoFlag;
    g_nextDemo = (g_nextDemo + 1) % kDemoCount;
    SetLevelAct(row.level, row.act);
    SetCurrentCharacter(row.character);
    HudVisibility = kHudHidden;
}

void StartDemoWithoutEvent(int32_t demoFlag) {
    GameStateWords& gs = GetGameState();
    gs.demoPlaying = demoFlag;
    gs.demoNumber = -1;
    g_demoActive = 1;
    ResetRingsAndTimes();
    ResetStoryProgress();
    SetDemoStoryFlags();
}

int32_t AttractDemoEnd() {
    if (GetGameState().demoPlaying == kAttractDemoFlag && g_nextDemo == 0)
        PlayMovieSequence(kOpeningPlaylist);
    return 0;
}

void CreateDemoPlaybackTask() {
    g_demoEventFinished = 0;
    CreateTask(0, kDemoWatchLevel, DemoEventExec);
}

int32_t NextDemoIndex() {
    return g_nextDemo;
}

int32_t DemoActive() {
    return g_demoActive;
}

int32_t DemoEventFinished() {
    return g_demoEventFinished;
}

const DemoRow& GetDemoRow(int32_t index) {
    return kDemoTable[index >= 0 && index < kDemoCount ? index : 0];
}

void MenuPrepare() {
    GameHeapInit();
    TaskPoolInit();
    GameStateWords& gs = GetGameState();
    g_demoActive = 0;
    gs.demoNumber = 0;
    g_demoEventFinished = 0;
    StopDemoRecording();
    gs.demoPlaying = 0;
    ResetSpriteTasks();
    HudVisibility = 0;
    GetFrameEndState().presentHold = 0;
    ClearStoryMode();
    GetMenuSecondSaveImage() = GetSaveData();
    UnpackSaveData();
    SetFadeColor(0);
    SetLevelAct(0, 0);
}
