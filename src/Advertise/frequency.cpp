/*
 * Runs a menu screen that lets the player pick one of two frame rates or try the second one first.
 * FrequencyScreenExec starts the fades when the menu's current or previous screen number is this
 * one, and lets FrequencyBody step the dialog and the test whenever StepMenuScreenFade returns
 * true. A pick is only noted in the record; FrequencyLeave applies and stores it when the screen
 * is left, while the test changes the rate without storing it. FrequencyScreenDisplay draws from
 * the same record, and both task functions do nothing unless they belong to the task in g_screen.
 */
#include "Advertise/frequency.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/latesprite.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/presentation.h"
#include "Advertise/screentask.h"
#include "Advertise/sprite2d.h"
#include "gameheap.h"
#include "host/clock.h"
#include "lib3d/drawstate.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "task.h"

#include <cmath>
#include <new>
#include <numbers>

namespace {

constexpr int32_t kFrequencyScreen = 12;
constexpr int32_t kTaskLevel = 4;
constexpr float kDepth = 5800.0f;
constexpr int32_t kDialogFrequency = 15;
constexpr uint32_t kNoAnswer = 0x80;
constexpr int32_t kRefresh50 = 50, kRefresh60 = 60;

// The test: a step lasts until its counter has passed 60; steps -1 (picture fading in) to 3 (fading out).
constexpr int32_t kStepFrames = 60;
constexpr int32_t kFirstStep = -1, kLastStep = 3, kLastDigitStep = 2;
constexpr int32_t kDigitHoldFrames = 40, kDigitLeaveFrames = 20, kBounceFrames = 14;
constexpr float kDigitScale = 50.0f, kDigitGrowth = 200.0f;
constexpr float kHalfTurn = 32768.0f;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kWindowTop = 0x78002E67u, kWindowBottom = 0x78117BFFu;
constexpr uint32_t kTopLeft = 0;

// The test picture's eight tiles are sprites 5 to 12.
constexpr uint32_t kFirstTile = 5;

// Written only when ApplyDisplayFrequency is told to store, so during a test it still holds the
// setting to go back to.
uint8_t g_fiftyHz = 0;

struct FrequencyRecord {
    int32_t state = 0;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = kDepth;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t subState = FrequencyOpen;
    uint8_t cursor = 0;
    int32_t counter = 0;
    int32_t step = 0;
    uint8_t choice = 0; // 0 none, 1 the first item, 2 the second
};

ScreenTaskSlot<FrequencyRecord> g_screen;
float g_pictureAlpha = 0.0f;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

TEXLIST* List() {
    return GetMenuTexList("tvsetting");
}

// x and y are unscaled layout units; position and size take the screen scale here, so callers pass
// plain numbers.
void Put(uint32_t sprite, float x, float y, float depth, float scale = 1.0f) {
    SetTexList(List());
    DrawSprite2D(SpriteId(sprite, kTopLeft), x * Sx(), y * Sy(), depth, scale * Sx(), scale * Sy());
}

void FrequencyEnter(FrequencyRecord& r) {
    LoadTips(kFrequencyScreen);
    r.choice = 0;
    r.subState = FrequencyOpen;
    r.cursor = 0;
}

void FrequencyLeave(const FrequencyRecord& r) {
    // Without a pick, choice is 0 and the rate and the stored flag stay as they are.
    if (r.choice == kDisplay50Hz || r.choice == kDisplay60Hz) ApplyDisplayFrequency(r.choice, true);
}

void FrequencyBody(FrequencyRecord& r) {
    switch (r.subState) {
    case FrequencyOpen:
        OpenMenuDialogByIndex(kDialogFrequency, r.cursor, nullptr);
        r.subState = FrequencyChoose;
        break;
    case FrequencyChoose: {
        const uint32_t answer = GetDialogResult();
        if ((answer & kNoAnswer) != 0) break;
        // Kept so that the dialog opens on the same item again after a test.
        if (answer < 3) r.cursor = static_cast<uint8_t>(answer);
        if (answer == 2) {
            r.subState = FrequencyStartTest;
            break;
        }
        if (answer == 0 || answer == 1) {
            // Answers 0 and 1 become 1 and 2, the values of kDisplay50Hz and kDisplay60Hz that
            // FrequencyLeave passes on.
            r.choice = static_cast<uint8_t>(answer + 1);
            MenuRequestScreen(r.nextScreen);
        } else {
            MenuRequestScreen(r.backScreen);
        }
        r.subState = FrequencyDone;
        break;
    }
    case FrequencyStartTest:
        // The test shows the second setting without storing it.
        ApplyDisplayFrequency(kDisplay60Hz, false);
        r.counter = 0;
        r.step = kFirstStep;
        r.subState = FrequencyTest;
        break;
    case FrequencyTest:
        // The counter runs through 0 to 60, so a step takes 61 runs and the five steps from -1 to
        // 3 take 305.
        if (++r.counter <= kStepFrames) break;
        r.counter = 0;
        if (++r.step <= kLastStep) break;
        // The test left the stored flag alone, so it tells which rate to return to.
        ApplyDisplayFrequency(g_fiftyHz != 0 ? kDisplay50Hz : kDisplay60Hz, false);
        r.subState = FrequencyOpen;
        break;
    default:
        break;
    }
}

void FrequencyScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    FrequencyRecord& r = *g_screen.record;
    if (MenuCurrentScreen() == kFrequencyScreen && r.state == kScreenIdle) {
        // The record is reset before the fade starts, so a second visit does not keep the earlier
        // pick.
        FrequencyEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    if (MenuPreviousScreen() == kFrequencyScreen && r.state == kScreenRunning) {
        FrequencyLeave(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    if (StepMenuScreenFade(kFrequencyScreen, r.state, r.progress, r.tint)) FrequencyBody(r);
}

// The countdown digit of steps 0 to 2: it bounces in over 14 frames, holds, and from frame 41 on grows,
// turns half round and fades out.
void DrawFrequencyTest(const FrequencyRecord& r) {
    if (r.step < 0 || r.step > kLastDigitStep) return;
    const float counter = static_cast<float>(r.counter);
    float scaleX = kDigitScale, scaleY = kDigitScale, alpha = 1.0f;
    int32_t rotation = 0;
    if (r.counter < kBounceFrames) {
        // The phase runs a little over one full turn in 14 frames, and h swings between 2 and 0
        // with it. At h = 2 the digit is scaled by 90 across and 15 down, at h = 0 by 10 across
        // and 85 down; at counter 0, where h = 1, both are 50.
        const float turn =
            counter / static_cast<float>(kBounceFrames) * 365.0f * std::numbers::pi_v<float> / 180.0f;
        const float h = 1.0f + std::sin(turn);
        scaleX = kDigitScale * (0.2f + 0.8f * h);
        scaleY = kDigitScale * (0.3f + 0.7f * (2.0f - h));
    }
    if (r.counter > kDigitHoldFrames) {
        // l goes from 0.05 at counter 41 to 1 at counter 60. At counter 50 it is 0.5: the scale is
        // 150, the opacity 0.5 and the rotation 16384, a quarter turn.
        const float l =
            (counter - static_cast<float>(kDigitHoldFrames)) / static_cast<float>(kDigitLeaveFrames);
        scaleX += kDigitGrowth * l;
        scaleY += kDigitGrowth * l;
        alpha = std::fmax(0.0f, 1.0f - l);
        rotation = static_cast<int32_t>(kHalfTurn * l);
    }
    const uint32_t colour = static_cast<uint32_t>(alpha * 255.0f) << 24 | 0x00FFFFFFu;
    // Sprites 2, 1 and 0 are shown in steps 0, 1 and 2.
    DrawLateSpriteRotated(130.0f * Sx(), 205.0f * Sy(), r.depth - 12.0f, scaleX * Sx(), scaleY * Sy(),
                          rotation, List(), static_cast<uint32_t>(kLastDigitStep - r.step), colour);
}

// The full-screen test picture: opaque during the countdown, fading in before it and out after it.
void DrawTestPicture(const FrequencyRecord& r) {
    const float share = static_cast<float>(r.counter) / static_cast<float>(kStepFrames);
    // share reaches 1 at counter 60, so the picture is full just as the countdown begins and gone
    // as the last step ends.
    const float alpha = r.step == kFirstStep ? share : r.step == kLastStep ? 1.0f - share : 1.0f;
    g_pictureAlpha = std::fmin(1.0f, std::fmax(0.0f, alpha));
    SetSprite2DColor(static_cast<uint32_t>(g_pictureAlpha * 255.0f) << 24 | 0x00FFFFFFu);
    SetTexList(List());
    DrawEightTiles(kFirstTile, r.depth - 8.0f);
    // The colour still carries the picture's opacity; white goes back for whatever is drawn next.
    SetSprite2DColor(kWhite);
}

void FrequencyScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const FrequencyRecord& r = *g_screen.record;
    if (r.tint == 0) return;
    SetNormalBlend();
    SetSprite2DTint(r.tint);
    const bool testing = r.subState == FrequencyTest;
    if (!testing) {
        g_pictureAlpha = 0.0f;
        DrawMenuBackground(r.depth - 4.0f);
    }
    SetSprite2DColor(kWhite);
    DrawGradientBar(0.0f, 32.0f * Sy(), r.depth - 10.0f, 565.0f * Sx(), 42.0f * Sy());
    Put(22, 32.0f, 42.0f, r.depth - 12.0f);
    if (!testing) return;
    DrawFrequencyTest(r);
    DrawTestPicture(r);
}

} // namespace

uint8_t Display50HzFlag() {
    return g_fiftyHz;
}

void ApplyDisplayFrequency(int32_t setting, bool store) {
    // Only the pacer changes: the device keeps its mode, so no picture is lost and none is reloaded (a
    // reload here would also mark the menu textures ready in the middle of a screen switch), and no
    // task restarts.
    SetFramePacingRate(setting == kDisplay50Hz ? kRefresh50 : kRefresh60);
    if (store) g_fiftyHz = setting == kDisplay50Hz ? 1 : 0;
}

void FrequencyDialogDraw(const DialogDrawInfo* info) {
    if (info == nullptr) return;
    static constexpr uint32_t kFirst[3] = {14, 16, 18};
    static constexpr int32_t kLines[3] = {2, 2, 4};
    // A cursor of 3 or more falls back to row 0, which keeps the lookups within the two tables.
    const int32_t cursor = info->cursor < 3 ? info->cursor : 0;
    SetSprite2DColors(kWindowTop, kWindowBottom, kWindowTop, kWindowBottom);
    DrawWindowFrame(30.0f * Sx(), 270.0f * Sy(), info->depth - 2.0f, 585.0f * Sx(), 130.0f * Sy());
    SetSprite2DColor(kWhite);
    // Cursor 0 draws sprites 14 and 15, cursor 1 draws 16 and 17, cursor 2 draws 18 to 21, one
    // line every 24 units from 280 down.
    for (int32_t k = 0; k < kLines[cursor]; ++k)
        Put(kFirst[cursor] + static_cast<uint32_t>(k), 45.0f, 280.0f + 24.0f * static_cast<float>(k),
            info->depth - 4.0f, 1.1f);
}

FrequencyView GetFrequencyView() {
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const FrequencyRecord& r = *g_screen.record;
    return {true, r.state, r.subState, r.cursor, r.choice, r.counter, r.step, g_pictureAlpha};
}

Task* CreateFrequencyScreen(const int32_t* args) {
    return CreateScreenTask<FrequencyRecord, g_screen>(kTaskLevel, FrequencyScreenExec,
                                                       FrequencyScreenDisplay, args);
}

void FreeFrequencyScreen(const int32_t*) {
    FreeScreenTask<FrequencyRecord, g_screen>();
}
