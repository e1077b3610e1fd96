/*
 * Fades the screen from and to black, runs the game-over picture, and resets the view and draw
 * state for the frame. A Start function sets up the shared g_fade, then its update function is
 * called once a frame until it returns -1. Both fade directions and the game-over screen use the
 * same alpha, hold and active fields, so only one can run at a time. The black-screen flag is
 * separate: DrawBlackScreen paints while it is set and ClearBlackScreen drops it.
 */
#include "Advertise/screenfade.h"

#include "Advertise/frontend.h"
#include "Advertise/sprite2d.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "mainloop.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// active marks a running fade. hold counts waiting frames for the two update functions, but for
// GameOverScreen it means that the picture is still to be loaded.
ScreenFade g_fade = {0, 0, 0, 0, 0, 0};

constexpr float kFadeDepth = 22048.0f;
constexpr float kGameOverFadeDepth = 22047.9f;
constexpr uint16_t kOpaque = 255;
constexpr uint16_t kToBlackSnap = 248;
constexpr uint16_t kFromBlackEnd = 7;
constexpr uint16_t kExtraStepFloor = 5;
constexpr int32_t kDepthAlways = 7;
constexpr int32_t kDepthLess = 1;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kFieldOfView = 12743;
constexpr uint32_t kViewControlFlags = 876;
constexpr uint32_t kViewOrMask = 8192;
constexpr float kNearClip = -1.0f;
constexpr float kFarClip = -3000.0f;

// The game-over picture: the backdrop, the title, the cursor, the box frame, the boxes, the labels.
TEXNAME g_gameOverNames[7] = {};
TEXLIST g_gameOverList = {g_gameOverNames, 7};
bool g_gameOverLoaded = false;

// Language 1 and unknown numbers take the _E list.
const char* GameOverListName(int32_t language) {
    switch (language) {
    case 0:
        return "GAMEOVER";
    case 2:
        return "GAMEOVER_F";
    case 3:
        return "GAMEOVER_S";
    case 4:
        return "GAMEOVER_G";
    case 5:
        return "GAMEOVER_I";
    default:
        return "GAMEOVER_E";
    }
}

float ScaleX() {
    return RenderScreenScaleX();
}
float ScaleY() {
    return RenderScreenScaleY();
}

void DrawBlackRect(float depth, uint16_t alpha) {
    // Alpha may have stepped past 255. Unclamped, 258 << 24 would keep only 0x02 and the screen
    // would flash nearly clear.
    const uint32_t byte = std::min<uint32_t>(alpha, kOpaque);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetDepthCompare(kDepthAlways);
    LateDrawRect2D(0.0f, 0.0f, 640.0f * ScaleX(), 480.0f * ScaleY(), depth, byte << 24, 0);
    SetDepthCompare(kDepthLess);
}

// alpha += 6 for each frame step (the step clamped to 6), the extra ones only while below 255.
void RaiseAlpha() {
    // The first step is unconditional, so the result can exceed 255: 246 with three steps gives
    // 252, then 258. Callers or DrawBlackRect limit it.
    const int32_t steps = ClampFrameStep();
    g_fade.alpha = static_cast<uint16_t>(g_fade.alpha + kFadeStep);
    for (int32_t i = 1; i < steps; ++i)
        if (g_fade.alpha < kOpaque) g_fade.alpha = static_cast<uint16_t>(g_fade.alpha + kFadeStep);
}

void DrawGameOver(int32_t choice) {
    const float sx = ScaleX();
    const float sy = ScaleY();
    // Steps of 4 wrap after 64 calls. Read as signed, the byte runs 0 to 124, then -128 to -4, so
    // f rises from 0 to 1 and falls back.
    g_fade.pulse = static_cast<uint8_t>((g_fade.pulse + 4) & 0xFC);
    const float f =
        static_cast<float>(std::abs(static_cast<int32_t>(static_cast<int8_t>(g_fade.pulse)))) / 128.0f;
    const uint32_t a = static_cast<uint32_t>(g_fade.alpha & 0xFF) << 24;
    ResetSprite2DState();
    SetNormalBlend();
    SetSprite2DTint(0xFFFFFFFFu);
    SetTexList(&g_gameOverList);
    SetSprite2DColor(0xFFFFFFFFu);
    DrawSprite2DSized(SpriteId(0, 0), 0.0f, 0.0f, 10.0f, 640.0f * sx, 480.0f * sy);
    DrawSprite2D(SpriteId(1, 0), 192.0f * sx, 160.0f * sy, 1.04f, sx, sy);
    const float boxX[2] = {160.0f, 352.0f};
    // Swings from 0xFF0000 at f = 0 to 0x0000FF at f = 1, the colour of the box not chosen.
    const uint32_t pulse =
        a | static_cast<uint32_t>(255.0f - 255.0f * f) << 16 | static_cast<uint32_t>(255.0f * f);
    for (int32_t i = 0; i < 2; ++i) {
        SetSprite2DColor(i == choice ? pulse : (a | 0xFFu));
        DrawSprite2D(SpriteId(4, 0), boxX[i] * sx, 352.0f * sy, 2.0f, sx, sy);
    }
    SetSprite2DColor(0xFFFFFFFFu);
    for (float x : boxX)
        DrawSprite2D(SpriteId(3, 0), x * sx, 352.0f * sy, 1.1f, sx, sy);
    const uint32_t cursor =
        a | static_cast<uint32_t>(236.0f + 19.0f * f) << 16 | static_cast<uint32_t>(152.0f + 83.0f * f) << 8;
    SetSprite2DColor(cursor);
    // Choice 0 gives x 160 and choice 1 gives 352, matching boxX; other values put the cursor off
    // the boxes.
    DrawSprite2D(SpriteId(2, 0), (160.0f + 192.0f * static_cast<float>(choice)) * sx, 352.0f * sy, 1.05f, sx,
                 sy);
    SetSprite2DColor(0xFFFFFFFFu);
    DrawSprite2D(SpriteId(5, 0), 160.0f * sx, 368.0f * sy, 1.0f, 0.5f * sx, 0.5f * sy);
    DrawSprite2D(SpriteId(6, 0), 352.0f * sx, 368.0f * sy, 1.0f, 0.5f * sx, 0.5f * sy);
}

} // namespace

const ScreenFade& GetScreenFade() {
    return g_fade;
}

void StartFadeFromBlack() {
    g_fade.active = 1;
    g_fade.hold = kFadeFromBlackHold;
    g_fade.alpha = kFadeFromBlackAlpha;
    DrawScreenFade();
}

// Takes up the alpha that a finished UpdateFadeToBlack left in the fade colour, 255, so the
// picture continues without a jump.
void StartFadeFromCurrentColor() {
    g_fade.active = 1;
    g_fade.hold = 1;
    g_fade.alpha = static_cast<uint16_t>(GetFadeColor(nullptr) >> 24);
    DrawScreenFade();
}

// Hold frames come first and are drawn at full starting alpha. The call that ends the fade still
// returns 0; -1 follows on the next one.
int32_t UpdateScreenFade() {
    if (g_fade.hold != 0) {
        DrawScreenFade();
        --g_fade.hold;
        return 0;
    }
    if (g_fade.active == 0) return -1;
    SetFadeColorAlpha(0);
    if (g_fade.alpha < kFromBlackEnd) {
        g_fade.active = 0;
        return 0;
    }
    DrawScreenFade();
    g_fade.alpha = static_cast<uint16_t>(g_fade.alpha - kFadeStep);
    const int32_t steps = ClampFrameStep();
    // Alpha is unsigned, so extra steps stop at 5 or below to keep it from wrapping: 13 with three
    // steps goes 7, 1 and stays there.
    for (int32_t i = 1; i < steps; ++i)
        if (g_fade.alpha > kExtraStepFloor) g_fade.alpha = static_cast<uint16_t>(g_fade.alpha - kFadeStep);
    return 0;
}

void StartFadeToBlack() {
    g_fade.active = 1;
    g_fade.alpha = 0;
    g_fade.hold = 1;
}

// The first call only uses up the hold and draws nothing. At one step per frame alpha climbs to
// 252, snaps to 255, is drawn opaque while active is cleared, and is drawn once more by the call
// that returns -1.
int32_t UpdateFadeToBlack() {
    if (g_fade.hold != 0) {
        --g_fade.hold;
        return 0;
    }
    DrawScreenFade();
    if (g_fade.active == 0) {
        SetFadeColorAlpha(kOpaque);
        SetBackgroundColor(0, 0, 0);
        return -1;
    }
    if (g_fade.alpha == kOpaque)
        g_fade.active = 0;
    else if (g_fade.alpha > kToBlackSnap)
        g_fade.alpha = kOpaque;
    else
        RaiseAlpha();
    return 0;
}

void DrawScreenFade() {
    DrawBlackRect(kFadeDepth, g_fade.alpha);
}

void SetFadeColor(uint32_t argb) {
    g_fade.colour = argb;
}

uint32_t GetFadeColor(uint32_t* out) {
    if (out != nullptr) *out = g_fade.colour;
    return g_fade.colour;
}

// Replaces the whole colour, leaving red, green and blue at 0.
void SetFadeColorAlpha(uint32_t alpha) {
    g_fade.colour = alpha << 24;
}

// Needs StartFadeToBlack first. The hold it sets is not counted down during the fade, so it
// survives to trigger the load; calling UpdateFadeToBlack in between would use it up and the
// picture would not load. Returns -1 once, when black is reached, and 0 otherwise.
int32_t GameOverScreen(int32_t choice) {
    if (g_fade.hold != 0 && g_fade.active != 0) {
        RaiseAlpha();
        if (g_fade.alpha > kOpaque) g_fade.alpha = kOpaque;
        if (g_fade.alpha > kToBlackSnap) {
            g_fade.alpha = kOpaque;
            g_fade.active = 0;
            DrawBlackRect(kGameOverFadeDepth, g_fade.alpha);
            return -1;
        }
        DrawBlackRect(kGameOverFadeDepth, g_fade.alpha);
        return 0;
    }
    // Runs once, on the call after the fade ended. If the load fails, hold is still cleared, so
    // nothing is drawn and no retry follows.
    if (g_fade.hold != 0) {
        FreeBGMTask();
        g_gameOverLoaded = LoadPvm(GameOverListName(GetScreenSettings().language), &g_gameOverList) >= 0;
        SetBackgroundColor(0, 0, 0);
        g_fade.hold = 0;
    }
    if (g_gameOverLoaded) DrawGameOver(choice);
    return 0;
}

// The loaded flag keeps a second call from releasing the list twice. Alpha stays opaque for
// whatever fade is drawn next.
void FreeGameOver() {
    if (g_gameOverLoaded) ReleaseTexList(&g_gameOverList);
    g_gameOverLoaded = false;
    g_fade.alpha = kOpaque;
    g_fade.hold = 0;
}

// Drops the result, so the caller does not see when the fade ends.
void DrawContinuePrompt(int32_t choice) {
    GameOverScreen(choice);
}

void SetBlackScreen() {
    g_fade.blackScreen = 1;
}

// Restores depth, z-write and material state even when the flag was not set.
void ClearBlackScreen() {
    g_fade.blackScreen = 0;
    SetDepthCompare(kDepthLessEqual);
    SetZWrite(true);
    ResetMaterialColor();
}

void DrawBlackScreen() {
    if (g_fade.blackScreen == 0) return;
    BlackOutFrame();
    SetBackgroundColor(0, 0, 0);
    SetNormalBlend();
    ResetMaterialColor();
    DrawRect2D(0.0f, 0.0f, 640.0f * ScaleX(), 480.0f * ScaleY(), -1.0f, 0xFF000000u);
    GetFrameEndState().presentHold = 0;
}

// The projection scale is read before it is recalculated from the field of view. The centre
// follows the back buffer: at scale 2 it is (640, 480) with an extent of 1280.
void ResetScreenView() {
    ResetDrawStateForFrame();
    DrawBlackScreen();
    SetDrawPreset(0);
    const float width = 640.0f * ScaleX();
    const float height = 480.0f * ScaleY();
    const float screen[5] = {hxGetProjectionScale(), 0.0f, 0.0f, width / 2.0f, height / 2.0f};
    hxSetProjection(screen);
    hxSetScreenExtent(width);
    hxCalcProjectionScale(kFieldOfView);
    hxSetPerspective(kFieldOfView);
    SetBackgroundColor(0, 0, 0);
    hxSetControlFlags(kViewControlFlags);
    hxSetMaterialAttrMask(0xFFFFFFFFu, kViewOrMask);
    ResetMaterialColor();
    SetNearFarClip(kNearClip, kFarClip);
    SetCullMode(1);
}

void ResetLateDrawAndKeys() {
    ResetLateDrawArena();
    ClearKeyboardState();
}

// The main loop's names for the black screen and the view reset.
void FrameDrawOpen() {
    DrawBlackScreen();
}

// Clears the flag too, so a longer black screen needs SetBlackScreen again.
void FrameDrawClose() {
    ClearBlackScreen();
}

void Reset2DLayout() {
    ResetScreenView();
}

void DrawFadeRect() {
    DrawScreenOverlay(1.0f);
}
