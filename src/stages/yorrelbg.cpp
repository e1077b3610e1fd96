/*
 * Draws level 8's background from one mode value that encodes act and phase together. YorrelBgExec
 * moves that value when the act changes and then calls YorrelBgDisplay, where loading, drawing and
 * the step from set-up to running happen. The set-up cases load the act's row into LevelFog and
 * StageViewSettings, which the sky and clip calls read from then on. The work's userWord carries
 * the result of the sky archive load to DrawSkies. An act change takes two passes, one that leaves
 * and one that sets up, and the leaving pass draws nothing.
 */
#include "stages/yorrelbg.h"

#include "collision/camera.h"
#include "content/yorrel.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "task.h"

namespace {

constexpr int32_t kDetailLevels = 3;
constexpr uint8_t kPhases = 3;
constexpr uint8_t kSetupPhase = 0, kRunningPhase = 1;
constexpr uint32_t kControlSet = 2, kControlClear = 64;
constexpr float kBackgroundFarMargin = 1000.0f;
constexpr int32_t kSkyCTurn = 0xC000;
constexpr float kSlopeSkyHigh = -4000.0f, kSlopeSkyLow = -18500.0f;

// The background word: 1 once "bg_yorrel" has loaded (a missing archive leaves the skies undrawn).
constexpr int16_t kSkyLoaded = 1;

struct Colours {
    int32_t a, b, c;
};
constexpr Colours kOpenColours{0xCCCCCC, 0xDDDDDD, 0xEEEEEE};
constexpr Colours kCaveColours{0x001040, 0x401074, 0x807474};
constexpr Colours kLakeColours{0, 0, 0};

struct DrawRow {
    LevelFogRecord fog;
    float clipNear, clipFar;
    float backgroundNear, backgroundFar; // as stored
    VECTOR backgroundScale;
};
constexpr uint32_t kFogField = 0xFFB8CCE9u, kFogCave = 0xFF87AABBu, kFogSlope = 0xFFC7E1FFu;
constexpr VECTOR kUnit{1.0f, 1.0f, 1.0f}, kSlopeScale{1.28f, 1.17f, 1.28f};
// Within an act the detail levels differ only in the far clip, for example -1650, -1200 and -800
// in act 1. Clip distances are negative, so a higher detail index draws less far.
constexpr DrawRow kDrawRows[kYorrelActs][kDetailLevels] = {
    {{{1.0f, 2660.0f, kFogField, 1}, -1.0f, -2317.0f, -1.0f, -3000.0f, kUnit},
     {{1.0f, 2660.0f, kFogField, 1}, -1.0f, -1500.0f, -1.0f, -3000.0f, kUnit},
     {{1.0f, 2660.0f, kFogField, 1}, -1.0f, -1300.0f, -1.0f, -3000.0f, kUnit}},
    {{{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -1650.0f, -1.0f, -3000.0f, kUnit},
     {{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -1200.0f, -1.0f, -3000.0f, kUnit},
     {{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -800.0f, -1.0f, -3000.0f, kUnit}},
    {{{1.0f, 6700.0f, kFogSlope, 1}, -1.0f, -5650.0f, -1.0f, -5700.0f, kSlopeScale},
     {{1.0f, 6700.0f, kFogSlope, 1}, -1.0f, -4300.0f, -1.0f, -5700.0f, kSlopeScale},
     {{1.0f, 6700.0f, kFogSlope, 1}, -1.0f, -3000.0f, -1.0f, -5700.0f, kSlopeScale}},
    {{{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -1600.0f, -1.0f, -6000.0f, kUnit},
     {{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -1200.0f, -1.0f, -6000.0f, kUnit},
     {{1.0f, 1854.0f, kFogCave, 1}, -1.0f, -800.0f, -1.0f, -6000.0f, kUnit}},
};

// The stage light of acts 0, 1 and 3 (slot 3; no direction is applied).
constexpr LightOverride kStageLight{0x25, 1.0f, 0.5f, 0.1f, 0, {1.0f, 0.8f, 1.0f}, {}, {}};

void SetColours(const Colours& c) {
    SetBackgroundColor(c.a, c.b, c.c);
}

void LoadSkies(TaskWork* w) {
    w->userWord = LoadPvm(kYorrelSkyArchive, GetYorrelArt().skyTexList) < 0 ? 0 : kSkyLoaded;
}

void StartStageLight(Task* task) {
    CreateLightOverrideTask(task, 0, &kStageLight);
}

void BackgroundClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}

// Pushes a matrix even when there is no camera, so the caller can pop exactly once in both cases.
void PushAtCamera() {
    hxPushCurrentMatrix();
    if (CameraTaskWork != nullptr) hxTranslateV(nullptr, &CameraTaskWork->position);
}

// Sky A and B, and sky C (turned in act 2) when asked.
void DrawSkies(const TaskWork* w, bool withC, int32_t turnC) {
    if (w->userWord != kSkyLoaded || DrawsSkipped()) return;
    const YorrelArt& art = GetYorrelArt();
    SetTexList(art.skyTexList);
    DrawObject(art.skies[0]);
    DrawObject(art.skies[1]);
    if (!withC) return;
    if (turnC != 0) hxRotateY(nullptr, turnC);
    DrawObject(art.skies[2]);
}

void FieldSky(const TaskWork* w) {
    BackgroundClip();
    SetColours(kOpenColours);
    SuspendFog();
    PushAtCamera();
    DrawSkies(w, true, 0);
    hxPopMatrix1();
    RestoreFog();
}

void SlopeSky(const TaskWork* w) {
    BackgroundClip();
    SetColours(kOpenColours);
    SuspendFog();
    const TaskWork* p = PlayerTaskWorks[0];
    const float y = p != nullptr ? p->position.y : 0.0f;
    // From -4000 down to -18500, both included, no sky is drawn. At -3000 all three show, at
    // -20000 just A and B. Without a player y is 0, which counts as high on the slope.
    if (y > kSlopeSkyHigh || y < kSlopeSkyLow) {
        PushAtCamera();
        hxScaleV(nullptr, &StageViewSettings.skyScale);
        DrawSkies(w, y > kSlopeSkyHigh, kSkyCTurn);
        hxPopMatrix1();
    }
    RestoreFog();
}

} // namespace

void YorrelBgTask(Task* task) {
    task->exec = YorrelBgExec;
    task->display = YorrelBgDisplay;
    task->destructor = YorrelBgDestructor;
}

void YorrelBgExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kYorrelLevel) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    const int32_t act = gs.act;
    // Going from act 1 to act 2, mode 4 gives 4 / 3 = 1, not 2, and its running phase steps it to
    // 5. The display turns 5 into 0 in the same pass. On the next pass 0 is a set-up phase of the
    // wrong act, so it becomes 2 x 3 = 6, act 2's set-up.
    if (w->mode / kPhases != act) {
        if (w->mode % kPhases == kRunningPhase)
            ++w->mode;
        else if (w->mode % kPhases == kSetupPhase)
            w->mode = static_cast<uint8_t>(act * kPhases);
    }
    YorrelBgDisplay(task);
}

void YorrelBgDisplay(Task* task) {
    TaskWork* w = task->work;
    // The cases must leave the switch by break rather than return, or the saved control flags
    // would not be restored at the end.
    SaveControlFlags();
    EnableControlFlags(kControlSet);
    DisableControlFlags(kControlClear);
    bool leaving = false;
    switch (w->mode) {
    case kBgAct0SetUp:
        SetColours(kOpenColours);
        LoadSkies(w);
        YorrelLoadDrawSettings();
        RestoreFog();
        StartStageLight(task);
        w->mode = kBgAct0Draw;
        [[fallthrough]];
    case kBgAct0Draw:
        RunChildTasks(task);
        FieldSky(w);
        break;
    case kBgAct1SetUp:
        YorrelLoadDrawSettings();
        RestoreFog();
        SetColours(kCaveColours);
        StartStageLight(task);
        w->mode = kBgAct1Draw;
        RunChildTasks(task);
        break;
    case kBgAct1Draw:
    case kBgAct3Draw:
        RunChildTasks(task);
        break;
    case kBgAct2SetUp:
        SetColours(kOpenColours);
        LoadSkies(w);
        YorrelLoadDrawSettings();
        RestoreFog();
        w->mode = kBgAct2Draw;
        [[fallthrough]];
    case kBgAct2Draw:
        SlopeSky(w);
        break;
    case kBgAct3SetUp:
        SetColours(kLakeColours);
        YorrelLoadDrawSettings();
        RestoreFog();
        StartStageLight(task);
        w->mode = kBgAct3Draw;
        RunChildTasks(task);
        break;
    case kBgAct0Leave:
    case kBgAct1Leave:
    case kBgAct2Leave:
    case kBgAct3Leave:
        if (w->mode == kBgAct2Leave) SuspendFog();
        // Mode 0 serves as a neutral start: if the new act is 0 its set-up runs on the next pass,
        // otherwise YorrelBgExec first rewrites it.
        w->mode = kBgAct0SetUp;
        leaving = true;
        break;
    default:
        break;
    }
    // The sky functions leave the sky's clip pair set, so the act's own pair is put back here. On
    // a leaving pass StageViewSettings still holds the old act's row, so nothing is set.
    if (!leaving) SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    RestoreControlFlags();
}

void YorrelBgDestructor(Task* task) {
    const uint8_t mode = task->work != nullptr ? task->work->mode : 0;
    if (mode == 7 || mode == 8) SuspendFog();
}

void YorrelLoadDrawSettings() {
    const int32_t act = GetGameState().act;
    if (act < 0 || act >= kYorrelActs) return;
    // Clamped to the three rows: a ClipLevel of -1 reads row 0 and one of 7 reads row 2.
    const int32_t detail = ClipLevel < 0 ? 0 : ClipLevel >= kDetailLevels ? kDetailLevels - 1 : ClipLevel;
    const DrawRow& row = kDrawRows[act][detail];
    LevelFog = row.fog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.backgroundNear;
    // The stored distance is negative, so subtracting moves the plane away: act 0's -3000 becomes
    // -4000.
    StageViewSettings.skyClipFar = row.backgroundFar - kBackgroundFarMargin;
    StageViewSettings.skyScale = row.backgroundScale;
}
