/*
 * Runs the title screen: a scrolling backdrop, a logo and title that fly in, and a blinking
 * prompt. The exec handler follows the current and previous menu screen through hidden, fading in,
 * shown and fading out; only while shown does PressStartBody watch for START or for the idle time
 * to run out. The display handler draws from the same record and advances frameCounter, which
 * times the fly-ins, so these progress only while the screen is drawn. One static g_screen holds
 * the task, its record and the values that outlive a visit. The screen must be created before the
 * menu can enter it, and the destructor releases the record and any camera.
 */
#include "Advertise/pressstart.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menucamera.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menutextures.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "render/LogoSequence.h"
#include "render/RenderStates.h"
#include "render/colorramp.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "sysroutines.h"
#include "task.h"

namespace {

constexpr int kScreenLevel = 3;
constexpr int32_t kThisScreen = 5;
constexpr int32_t kTopMenuScreen = 14;
constexpr float kScreenDepth = 5400.0f;
constexpr float kPressFadeStep = 0.1f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
// Upper bound for the frame step, which SmoothFrameStep keeps between 1 and this whenever it
// changes it.
constexpr int32_t kMaxFrameStep = 6;
constexpr int32_t kBlinkStep = 8;
constexpr int32_t kStartButton = 0;
constexpr int32_t kAnyPad = -1;
constexpr int32_t kTitleMusic = 0; // "title2"
constexpr int32_t kLoadingFrames = 6;
constexpr int32_t kIdleFrames = 300;   // while tracks do not play
constexpr int32_t kIdleClockMs = 5000; // while they do: and the title track has ended
constexpr int32_t kMusicEnded = 5;
constexpr int32_t kChoiceAttractDemo = 107;
constexpr uint32_t kFadeInFrames = 60;
constexpr float kTileSide = 256.0f;
constexpr int32_t kJapanese = 0;

// Frame counter marks of the logo and the title.
constexpr uint32_t kLogoStart = 50, kLogoEnd = 54;
// Read as ranges and not as exact hits, since frameCounter grows by the frame step and can jump
// over a mark.
constexpr uint32_t kTitleStart = 70, kTitleBounce = 78, kTitleRest = 80;

struct ScreenState {
    Task* task = nullptr;
    PressStartRecord* record = nullptr;
    int32_t idleFrames = 0; // of the menu block: kept across visits
    // Refreshed by SmoothFrameStep on every exec and put back by PressStartBody while waiting.
    int32_t savedFrameStep = 1;
    int32_t openedMs = 0; // the game clock when the screen opened
};
ScreenState g_screen;

int32_t TextLanguage() {
    return GetScreenSettings().language;
}

// 0 up to 255 and back over 512 counts.
uint32_t TriangleAlpha(int32_t counter) {
    // 255 is reached at both 255 and 256, then the value falls: 300 gives 511 - 300 = 211. With 8
    // added per step, a full blink takes 64 steps.
    const int32_t v = counter & 511;
    return static_cast<uint32_t>(v < 256 ? v : 511 - v);
}

void SetFrameStep(int32_t step) {
    GetFrameEndState().frameRateValue = step;
}

// The frame step follows the frames due by one step a frame when they are more than one apart.
void SmoothFrameStep() {
    int32_t step = GetFrameStep();
    const int32_t due = GetFrameEndState().logicFramesDue;
    // A difference of one is left alone so the step does not flicker between two values. With step
    // 2 and 4 frames due it becomes 3 and stays there.
    if (step - due > 1 || due - step > 1) {
        step += due > step ? 1 : -1;
        if (step < 1) step = 1;
        if (step > kMaxFrameStep) step = kMaxFrameStep;
        SetFrameStep(step);
    }
    g_screen.savedFrameStep = step;
}

void PressStartEnter(PressStartRecord& r) {
    FrameEndState& frame = GetFrameEndState();
    // The old flag is kept and restored at the end, so a value set by someone else survives the
    // loading done here.
    const uint8_t stall = frame.loadResync;
    frame.loadResync = 1;
    ControllerManager::GetInstance()->SetActiveIndex(kAnyPad);
    SetLevelAct(0, 0);
    SetStageLights();
    InitColorRamps();
    r.idleTimer = 0;
    g_screen.openedMs = GetGameClockMs();
    // Restarts the fly-in of the logo and title on each visit.
    r.frameCounter = 0;
    r.scrollOffset = 0.0f;
    r.scrollColumn = 0;
    // PressStartLeave frees the camera and clears the pointer, so each visit makes a new one; the
    // test prevents a second camera beside a live one.
    if (r.camera == nullptr) r.camera = CreateMenuCamera();
    LoadTips(kThisScreen);
    ShowLoadingScreen(kLoadingFrames);
    // Only the Japanese prompt uses this list. The end of the fade-out releases it under the same
    // language test.
    if (TextLanguage() == kJapanese) LoadMenuTexList("ava_gtitle0", "ava_gtitle0");
    // Back from the top menu: start goes to the top menu again and the first-entry set-up is skipped.
    if (r.nextScreen == kTopMenuScreen) {
        SetGreetingRowFromSave();
        r.subState = kPressStartWaiting;
    } else {
        r.subState = kPressStartFirstEntry;
    }
    // Makes PressStartBody start the title music once per visit, on its first waiting frame.
    r.musicStarted = 0;
    frame.loadResync = stall;
}

void PressStartLeave(PressStartRecord& r) {
    if (r.camera != nullptr) FreeTask(r.camera);
    r.camera = nullptr;
}

// The idle timer holds the game time since the screen opened.
bool IdleFires(PressStartRecord& r) {
    // Subtracting as unsigned gives the right span even if the clock passes its signed limit in
    // between; the next line caps it to fit idleTimer.
    const uint32_t shown = static_cast<uint32_t>(GetGameClockMs()) - static_cast<uint32_t>(g_screen.openedMs);
    r.idleTimer = shown > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(shown);
    // Where tracks do end, both conditions must hold: more than 5000 ms since the screen opened
    // and the track finished. The frame count below is then not used.
    if (MusicTracksEnd()) return r.idleTimer > kIdleClockMs && GetMusicState() == kMusicEnded;
    // Counts frame steps, so at a step of 2 the limit of 300 is reached after 150 calls. Leaving
    // with START does not clear the count; ResetMenuScreenState does.
    g_screen.idleFrames += GetFrameStep();
    if (g_screen.idleFrames < kIdleFrames) return false;
    g_screen.idleFrames = 0;
    return true;
}

void PressStartBody(PressStartRecord& r) {
    if (r.subState == kPressStartFirstEntry) {
        r.subState = kPressStartWaiting;
        g_screen.savedFrameStep = GetFrameStep();
        r.idleTimer = 0;
        r.blinkCounter = 0;
        SaveLayerState& save = GetSaveLayerState();
        save.saveBlocked = 1; // no save file is read or written until the file select clears it
        save.selectedSave = 0;
        // Waiting begins on the next frame, so a START press seen on this one is not looked at.
        return;
    }
    if (r.subState != kPressStartWaiting) return;
    SetFrameStep(g_screen.savedFrameStep);
    if (r.musicStarted == 0) {
        r.musicStarted = 1;
        MenuPlayBGM(kTitleMusic);
    }
    ControllerManager* pads = ControllerManager::GetInstance();
    // Listen to all pads again on each waiting frame; the pad that presses START is made the
    // active one below.
    pads->SetActiveIndex(kAnyPad);
    const int32_t c = pads->FindPressed(kStartButton);
    // A press before the menu textures are ready is dropped, not remembered, and the idle check
    // still runs on that frame.
    if (c >= 0 && MenuTexturesReady() == 1) {
        pads->SetActiveIndex(c);
        MenuRequestScreen(r.nextScreen);
        MenuPlaySEDecide();
        // The menu may take some frames to switch, during which this body is still called; this
        // sub-state keeps it from sending a second request.
        r.subState = kPressStartLeaving;
        return;
    }
    if (IdleFires(r)) {
        MenuSetResultCode(kChoiceAttractDemo);
        MenuRequestScreen(0);
        r.subState = kPressStartLeaving;
    }
}

void Draw(TEXLIST* list, uint32_t sprite, float x, float y, float depth, float scaleX, float scaleY) {
    // The list is set on every call, so callers can mix sprites from different lists freely.
    SetTexList(list);
    DrawSprite2D(sprite, x, y, depth, scaleX, scaleY);
}

void DrawWideBackdrop(PressStartRecord& r, float sx, float sy) {
    TEXLIST* list = GetMenuScreenTexList("ava_title_cmn");
    // A 256-unit tile becomes 128 wide and 256 x 15 / 32 = 120 high, so four rows fill the
    // 480-unit height.
    const float scaleX = sx / 2.0f, scaleY = sy * 15.0f / 32.0f;
    for (int i = 0; i <= 8; ++i) {
        // Ten columns repeat endlessly. Each of the four rows has its own run of ten sprites,
        // starting at 27, 37, 47 and 57.
        const uint32_t e = static_cast<uint32_t>((r.scrollColumn + i) % 10);
        const float x = (kTileSide * static_cast<float>(i) - 64.0f - r.scrollOffset) * sx / 2.0f;
        Draw(list, 27 + e, x, -16.0f, 2.0f, scaleX, scaleY);
        Draw(list, 37 + e, x, 120.0f * sy - 16.0f, 2.0f, scaleX, scaleY);
        Draw(list, 47 + e, x, 240.0f * sy - 16.0f, 2.0f, scaleX, scaleY);
        Draw(list, 57 + e, x, 360.0f * sy - 16.0f, 2.0f, scaleX, scaleY);
    }
    // The offset is in unhalved units, so the picture moves 2.105 screen units for each frame
    // counted. It is changed while drawing, so the backdrop stands still when the screen is not
    // drawn.
    r.scrollOffset += static_cast<float>(GetFrameEndState().logicFramesDue + 1) * 4.21f;
    // One tile has gone past: the offset returns to 0 and the column index moves on by one, so the
    // same tiles keep their places. What exceeds 256 is dropped.
    if (r.scrollOffset >= kTileSide) {
        r.scrollOffset = 0.0f;
        r.scrollColumn = static_cast<uint8_t>(r.scrollColumn == 9 ? 0 : r.scrollColumn + 1);
    }
    for (uint32_t k = 0; k < 5; ++k) {
        Draw(list, k, 128.0f * static_cast<float>(k) * sx, 0.0f, 1.3f, scaleX, scaleY);
        Draw(list, 9 + k, 128.0f * static_cast<float>(k) * sx, 360.0f * sy, 1.3f, scaleX, scaleY);
    }
    for (uint32_t k = 0; k < 2; ++k) {
        const float x = (256.0f + 128.0f * static_cast<float>(k)) * sx;
        Draw(list, 5 + k, x, 120.0f * sy, 1.3f, scaleX, scaleY);
        Draw(list, 7 + k, x, 240.0f * sy, 1.3f, scaleX, scaleY);
    }
}

void DrawSmallBackdrop(PressStartRecord& r, float sx, float sy) {
    TEXLIST* list = GetMenuScreenTexList("ava_title_cmn_small");
    // Four columns are enough: just before the offset wraps at 256, the right edge is at 4 x 256 -
    // 64 - 256 = 704, still beyond 640.
    for (int i = 0; i <= 3; ++i) {
        const uint32_t h = static_cast<uint32_t>((r.scrollColumn + i) % 5);
        const float x = (kTileSide * static_cast<float>(i) - 64.0f - r.scrollOffset) * sx;
        Draw(list, 11 + h, x, -16.0f * sy, 2.0f, sx, sy);
        Draw(list, 16 + h, x, 240.0f * sy, 2.0f, sx, sy);
    }
    // Half the wide layout's rate because the tiles are not halved here, so both layouts scroll at
    // the same speed on screen.
    r.scrollOffset += static_cast<float>(GetFrameEndState().logicFramesDue + 1) * 2.105f * sx;
    if (r.scrollOffset >= kTileSide) {
        r.scrollOffset = 0.0f;
        r.scrollColumn = static_cast<uint8_t>(r.scrollColumn == 4 ? 0 : r.scrollColumn + 1);
    }
    // Two rows of three tiles start at (-64, -16) and reach (704, 496), overlapping the 640 x 480
    // frame evenly on all sides.
    for (uint32_t i = 0; i < 2; ++i)
        for (uint32_t j = 0; j < 3; ++j)
            Draw(list, 3 * i + j, (kTileSide * static_cast<float>(j) - 64.0f) * sx,
                 (kTileSide * static_cast<float>(i) - 16.0f) * sy, 1.3f, sx, sy);
    SetDeviceRenderState(kRsDepthTest, 1);
}

// The logo's pieces as offsets from its origin (wide layout, sprites 14 to 26).
struct LogoPiece {
    float u, v;
};
// The spacing comes from the piece size in DrawLogo: 128 x 0.935 = 119.68 across and 120 x 1.025 =
// 123 down. Changing those scales without these offsets would open gaps or overlaps.
constexpr LogoPiece kLogoPieces[13] = {
    {0.0f, 0.0f},      {119.68f, 0.0f},   {239.36f, 0.0f},   {119.68f, 123.0f}, {239.36f, 123.0f},
    {0.0f, 246.0f},    {119.68f, 246.0f}, {239.36f, 246.0f}, {359.04f, 246.0f}, {0.0f, 369.0f},
    {119.68f, 369.0f}, {239.36f, 369.0f}, {359.04f, 369.0f}};
// The small layout's four quarters meet at one point: their anchors.
constexpr uint32_t kSmallLogoAnchors[4] = {8, 6, 2, 0};

void DrawLogo(const PressStartRecord& r, bool wide, float sx, float sy) {
    const uint32_t t = r.frameCounter;
    if (t < kLogoStart) return;
    float x = wide ? -110.0f : 160.0f;
    // Flies in from the right and would reach its rest on count 55: 863 - 5 x 194.6 = -110 in the
    // wide layout and 863 - 5 x 140.6 = 160 in the small one. From that count on the rest position
    // above is used.
    if (t <= kLogoEnd) x = 863.0f - static_cast<float>(t - kLogoStart) * (wide ? 194.6f : 140.6f);
    if (wide) {
        TEXLIST* list = GetMenuScreenTexList("ava_title_cmn");
        for (uint32_t i = 0; i < 13; ++i)
            Draw(list, 14 + i, (x + kLogoPieces[i].u) * sx, kLogoPieces[i].v * sy, 1.2f, 0.935f * sx / 2.0f,
                 1.025f * 15.0f / 32.0f * sy);
        return;
    }
    TEXLIST* list = GetMenuScreenTexList("ava_title_cmn_small");
    for (uint32_t i = 0; i < 4; ++i)
        Draw(list, SpriteId(7 + i, kSmallLogoAnchors[i]), x * sx, 240.0f * sy, 1.2f, 0.935f * sx,
             1.025f * sy);
}

void DrawTitle(const PressStartRecord& r, float sx, float sy) {
    const uint32_t t = r.frameCounter;
    if (t < kTitleStart) return;
    // The title overshoots and comes back: g runs from -416 at count 70 to 424 at 77, then 304 at
    // 78 and 184 at 79, and rests at 149 from 80.
    float g = 149.0f;
    if (t < kTitleBounce)
        g = static_cast<float>(t - kTitleStart) * 120.0f - 416.0f;
    else if (t < kTitleRest)
        g = static_cast<float>(84 - static_cast<int32_t>(t)) * 120.0f - 416.0f;
    TEXLIST* list = GetMenuScreenTexList("ava_gtitle0_e");
    for (uint32_t k = 0; k < 4; ++k) {
        const float x = (g + 128.0f * static_cast<float>(k)) * sx;
        Draw(list, k, x, 107.0f * sy, 1.1f, sx / 2.0f, sy * 15.0f / 32.0f);
        Draw(list, 4 + k, x, 227.0f * sy, 1.1f, sx / 2.0f, sy * 15.0f / 32.0f);
    }
}

void DrawPrompt(const PressStartRecord& r, float sx, float sy) {
    // Only alpha blinks. This colour stays set after the prompt, which is why DrawPressStartScreen
    // sets white before it draws anything.
    SetSprite2DColor(TriangleAlpha(r.blinkCounter) << 24 | 0xFFFFFFu);
    SetDepthCompare(7);
    const float scaleX = sx / 2.0f, scaleY = sy * 15.0f / 32.0f;
    if (TextLanguage() == kJapanese) {
        TEXLIST* list = GetMenuTexList("ava_gtitle0");
        for (uint32_t k = 0; k < 3; ++k)
            Draw(list, 8 + k, (260.0f + 128.0f * static_cast<float>(k)) * sx - 40.0f, 333.0f * sy, 1.1f,
                 scaleX, scaleY);
    } else {
        TEXLIST* list = GetMenuScreenTexList("ava_gtitle0_e");
        for (uint32_t k = 0; k < 2; ++k)
            Draw(list, 8 + k, (278.0f + 128.0f * static_cast<float>(k)) * sx, 342.0f * sy, 1.1f, scaleX,
                 scaleY);
    }
    // Puts the compare mode back so that later draws do not inherit the prompt's.
    SetDepthCompare(1);
}

void DrawPressStartScreen(PressStartRecord& r) {
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const bool wide = !PressStartUsesSmallLayout();
    // Rises over the first 60 counts in whole numbers: count 30 gives 30 x 255 / 60 = 127.
    const uint32_t alpha = r.frameCounter < kFadeInFrames ? r.frameCounter * 255 / kFadeInFrames : 255;
    SetSprite2DTint(alpha << 24 | 0xFFFFFFu);
    SetSprite2DColor(kOpaqueWhite);
    if (wide)
        DrawWideBackdrop(r, sx, sy);
    else
        DrawSmallBackdrop(r, sx, sy);
    DrawLogo(r, wide, sx, sy);
    DrawTitle(r, sx, sy);
    DrawPrompt(r, sx, sy);
    // Advanced after drawing, so the first draw of a visit sees 0. Using the frame step keeps the
    // animation's pace when frames are skipped.
    r.frameCounter += static_cast<uint32_t>(GetFrameStep());
}

void PressStartDestructor(Task* task) {
    // A task that is not the current one must not free the record, which belongs to the task held
    // in g_screen.
    if (task != g_screen.task) return;
    if (g_screen.record != nullptr) {
        if (g_screen.record->camera != nullptr) FreeTask(g_screen.record->camera);
        GameFree(g_screen.record);
    }
    g_screen.record = nullptr;
    g_screen.task = nullptr;
}

} // namespace

Task* CreatePressStartScreen(const int32_t* arguments) {
    Task* task = CreateTask(0, kScreenLevel, PressStartExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<PressStartRecord*>(GameCalloc(1, sizeof(PressStartRecord)));
    if (record == nullptr) {
        // At this point g_screen is still untouched and the task has no destructor set, so a
        // failed creation leaves no trace of itself there.
        FreeTask(task);
        return nullptr;
    }
    *record = PressStartRecord{};
    // The arguments are the back screen and the next screen, in that order; a null pointer gives 0
    // for both.
    record->backScreen = arguments != nullptr ? arguments[0] : 0;
    record->nextScreen = arguments != nullptr ? arguments[1] : 0;
    record->depth = kScreenDepth;
    g_screen.task = task;
    g_screen.record = record;
    task->display = PressStartDisplay;
    task->destructor = PressStartDestructor;
    return task;
}

void FreePressStartScreen(const int32_t*) {
    // The pointers are cleared after the call, not before: the destructor compares its task with
    // g_screen.task and would return without freeing the record if that were already null.
    if (g_screen.task != nullptr) FreeTask(g_screen.task);
    g_screen.task = nullptr;
    g_screen.record = nullptr;
}

Task* GetPressStartTask() {
    return g_screen.task;
}

PressStartRecord* GetPressStartRecord() {
    return g_screen.record;
}

int32_t GetPressStartIdleFrames() {
    return g_screen.idleFrames;
}

void SetPressStartIdleFrames(int32_t frames) {
    g_screen.idleFrames = frames;
}

// Each entry into the menus waits the whole idle time again before the attract demo.
void ResetMenuScreenState() {
    g_screen.idleFrames = 0;
}

void MenuSetPendingScreen14() {
    // Takes effect in two places: START leads to screen 14, and the next PressStartEnter skips the
    // first-entry step. Without a record the call does nothing.
    if (g_screen.record != nullptr) g_screen.record->nextScreen = kTopMenuScreen;
}

void PressStartExec(Task* task) {
    if (task != g_screen.task || g_screen.record == nullptr) return;
    PressStartRecord& r = *g_screen.record;
    // Runs even while this screen is hidden, so the frame step is smoothed for as long as the task
    // lives.
    SmoothFrameStep();
    if (MenuCurrentScreen() == kThisScreen && r.state == kPressStartHidden) {
        PressStartEnter(r);
        r.fade = 0.0f;
        r.state = kPressStartFadingIn;
    }
    // Needs the shown state, so a change of screen that comes during the fade-in has to wait until
    // the fade is complete.
    if (MenuPreviousScreen() == kThisScreen && r.state == kPressStartShown) {
        PressStartLeave(r);
        r.fade = 0.0f;
        r.state = kPressStartFadingOut;
    }
    const float step = static_cast<float>(GetFrameStep());
    switch (r.state) {
    case kPressStartHidden:
        r.tint = 0;
        break;
    case kPressStartFadingIn:
        // The colour is taken before the fade moves on, so the first frame uses 0. At a frame step
        // of 1 the fade lasts about ten frames, at 2 about five.
        r.tint = MenuFadeInColor(r.fade);
        r.fade += kPressFadeStep * step;
        if (r.fade >= 1.0f) r.state = kPressStartShown;
        break;
    case kPressStartShown:
        r.tint = kOpaqueWhite;
        MenuSetReentryScreen(kThisScreen);
        PressStartBody(r);
        r.blinkCounter += kBlinkStep * GetFrameStep();
        break;
    case kPressStartFadingOut:
        r.blinkCounter = 0;
        r.tint = MenuFadeOutColor(r.fade);
        r.fade += kPressFadeStep * step;
        if (r.fade >= 1.0f) {
            LoadTipsForMenuChoice();
            if (TextLanguage() == kJapanese) ReleaseMenuTexList("ava_gtitle0");
            // Reported only after the last fade step and the releases above, and just before the
            // screen becomes hidden and can be entered again.
            MenuSetFadeDone(1);
            r.state = kPressStartHidden;
        }
        break;
    default:
        break;
    }
}

void PressStartDisplay(Task* task) {
    // Exec sets the tint to 0 while hidden, which stops both the drawing and the advance of
    // frameCounter.
    if (task != g_screen.task || g_screen.record == nullptr || g_screen.record->tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(g_screen.record->tint);
    DrawPressStartScreen(*g_screen.record);
}

bool PressStartUsesSmallLayout() {
    // An exact comparison: only a horizontal scale of 1, the plain 640-unit width, takes the small
    // layout, and every other scale takes the wide one.
    return RenderScreenScaleX() == 1.0f;
}
