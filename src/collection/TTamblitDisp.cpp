/*
 * Draws a unit's picture, the blinking link banner and the pause menu, and lets that menu hold and
 * release the units. The screen part follows the unit's current buffer and uploads it to the
 * matching texture when its texture is selected. The pause menu works from PauseFlag: while closed
 * it resumes the units on each update, while open it pauses them, and its restart and quit items
 * go through the mode controller's fade.
 */
#include "collection/TTamblitDisp.h"

#include "collection/FrameworkPads.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TModeCtrl.h"
#include "collection/TTamblitCtrl.h"
#include "collection/framework.h"
#include "emulator/yjunit.h"
#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "render/draw3d.h"
#include "render/texture.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kLayoutWidth = 640.0f;

// The screen part: its depth and the part of a 256 x 256 texture the 160 x 144 picture covers.
constexpr float kScreenDepth = 0.42f;
constexpr float kScreenU1 = 159.0f / 255.0f;
constexpr float kScreenV1 = 144.0f / 255.0f;
constexpr uint32_t kScreenFirstIndex = 1500000;
constexpr size_t kScreenBufferBytes = 0x20000;
constexpr float kBarHeight = 2.0f;
constexpr float kBarDepth = 1.0f;
constexpr uint32_t kBarColour = 0xFF000000;

// The banner and the pause menu, from the pause menu's texture list.
enum : int32_t {
    kSprHighlight = 1,
    kSprLabel = 2,
    kSprCursor = 3,
    kSprWindow = 4, // the window picture above, the banner in its last sixteenth
    kSprCorner = 5,
};
constexpr float kBannerDepth = 0.92f;
constexpr float kFrameDepth = 0.78f;
constexpr uint32_t kFrameColour = 0xB20050FF;
constexpr float kLabelDepth = 0.775f;
constexpr float kHighlightDepth = 0.8f;
constexpr float kWindowDepth = 0.85f;
constexpr float kCursorDepth = 0.95f;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kHighlightIdle = 0xFF0000FF;
constexpr uint32_t kHighlightSelected = 0xFFFF0000;
constexpr float kItemX = 216, kItemTop = 160, kItemStep = 46, kItemW = 184, kItemH = 32;
constexpr float kItemU1 = 0.71875f, kItemV = 0.125f;
constexpr int32_t kItems = 3;
constexpr int32_t kItemContinue = 0, kItemRestart = 1, kItemQuit = 2;

constexpr int32_t kEscapeKey = 41; // USB usage code
constexpr int32_t kModeRestart = 1, kModeQuit = 0;

// Absent units are skipped, so this and ResumeUnits also serve one-unit play. The menu repeats
// these calls on each update, so a pause set elsewhere is undone as soon as the menu is closed and
// no fade exists.
void PauseUnits() {
    for (uint32_t n = 0; n < 2; ++n)
        if (YJUnitRecord* u = GetYJUnitRecord(n)) u->Pause();
}

void ResumeUnits() {
    for (uint32_t n = 0; n < 2; ++n)
        if (YJUnitRecord* u = GetYJUnitRecord(n)) u->Resume();
}

TAdvertiseBase* MenuPart(TObject* parent, TEXLIST* list, int32_t sprite, float x, float y, float w, float h,
                         float depth, uint32_t colour, float u0, float v0, float u1, float v1) {
    auto* p = new TAdvertiseBase(parent, list, sprite, x, y, w, h, depth, colour, u0, v0, u1, v1);
    p->depthTest = 1;
    return p;
}

} // namespace

// --- screen --------------------------------------------------------------------------------------------

TTamblitDisp::TTamblitDisp(TObject* parentObject, int32_t unit)
    : TAdvertiseBase(parentObject, nullptr, -1, kTamblitLargeLayout.x, kTamblitLargeLayout.y,
                     kTamblitLargeLayout.w, kTamblitLargeLayout.h, kScreenDepth, kWhite, 0, 0, kScreenU1,
                     kScreenV1),
      unitIndex(unit) {
    name = "TTamblitDisp";
    SetTexList(GetScreenTexList());
}

void TTamblitDisp::Update() {
    TAdvertiseBase::Update();
    // Compares pointers to learn which of the unit's two buffers is current; without a unit record
    // the last answer stands.
    if (const YJUnitRecord* u = GetYJUnitRecord(static_cast<uint32_t>(unitIndex)))
        showFirst = GetScreenBuffer(2 * unitIndex) == u->CurrentBuffer() ? 1u : 0u;
}

void TTamblitDisp::GetTexList() {
    hxSetCurrentTexList(GetScreenTexList());
    // Unit 1 with showFirst 0 shows 2 x 1 + 1 = 3, global index 1500003. The reload hands the
    // buffer's pixels to the texture before it is selected, and is skipped when there is no
    // buffer.
    const int32_t shown = 2 * unitIndex + (showFirst != 0 ? 0 : 1);
    if (const uint16_t* buffer = GetScreenBuffer(shown))
        hxReloadTextureByGlobalIndex(static_cast<int32_t>(kScreenFirstIndex) + shown, buffer,
                                     kScreenBufferBytes);
    hxSelectTexture(shown);
    sprite = shown;
}

void TTamblitDisp::SetTexture(const TexturedVertex2D* vertices, int32_t count, int32_t globalIndex, int32_t) {
    DrawTexturedPolygon2DByIndex(vertices, count, globalIndex, 0);
    // Vertex 1 must be a bottom corner: its y places a black bar over the picture's lower edge, as
    // wide as the whole layout. The vertices are already in screen units, so the layout width is
    // scaled here but `bottom` is not.
    const float bottom = vertices[1].y;
    DrawRect2D(0, bottom - kBarHeight, kLayoutWidth * FrameworkScaleX(), bottom, kBarDepth, kBarColour);
}

void TTamblitDisp::Place(const TamblitScreenLayout& layout) {
    PlaceInLayout(layout.x, layout.y, layout.w, layout.h);
}

void TTamblitDisp::SetTwoUnitLayout() {
    Place(kTamblitTwoUnitLayouts[unitIndex & 1]);
}

void TTamblitDisp::SetSmallLayout() {
    Place(kTamblitSmallLayout);
}

void TTamblitDisp::SetLargeLayout() {
    Place(kTamblitLargeLayout);
}

// --- link banner ---------------------------------------------------------------------------------------

uint32_t TamblitBannerAlpha(int32_t frameCount) {
    // Two degrees per frame, with 65536 units to a turn. Frame 45 gives 45 x 2 x 65536 / 360 =
    // 16384, a quarter turn, so alpha 255; frame 90 is a half turn and alpha 0. The absolute value
    // makes the blink repeat every 90 frames.
    const int32_t angle = frameCount * 2 * 65536 / 360;
    return static_cast<uint32_t>(std::fabs(hxSin(angle)) * 255.0f);
}

// Shows the window sheet from v 0.9375 down, which is 16 of 256 rows and lies just below the part
// the pause window uses. It starts fully transparent.
TTamblitInstrusion::TTamblitInstrusion(TObject* task)
    : TAdvertiseBase(task, GetPauseMenuTexList(), kSprWindow, 472, 40, 256, 16, kBannerDepth, 0x00000000, 0,
                     0.9375f, 1, 1) {
    name = "TTamblitInstrusion";
}

void TTamblitInstrusion::Update() {
    colour = TamblitBannerAlpha(frameCount) << 24 | 0xFFFFFFu;
    TAdvertiseBase::Update();
    // When a link title goes to two units, the new host gives unit 0 a new banner, which goes at
    // its first update because unit 1 exists by then.
    if (GetYJUnitRecord(1) != nullptr) Kill();
}

void TTamblitInstrusion::Draw() {
    TAdvertiseBase::Draw();
}

// --- pause menu ----------------------------------------------------------------------------------------

TTamblitPauseTask::TTamblitPauseTask(TObject* parentObject, int32_t openingPad)
    : TObject(parentObject), pad(openingPad) {
    name = "TTamblitPauseTask";
    TEXLIST* list = GetPauseMenuTexList();
    // Four mirrored corners, then the top, body and bottom of the frame.
    const float corners[4][2] = {{191, 132}, {419, 132}, {191, 307}, {419, 307}};
    // One corner picture serves all four places by swapping u0 with u1 and v0 with v1: {1, 0, 0,
    // 1} mirrors it for the top right.
    const float cornerUv[4][4] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}};
    for (int32_t i = 0; i < 4; ++i)
        frame[i] = MenuPart(this, list, kSprCorner, corners[i][0], corners[i][1], 8, 8, kFrameDepth,
                            kFrameColour, cornerUv[i][0], cornerUv[i][1], cornerUv[i][2], cornerUv[i][3]);
    // The strips fit between the 8-unit corners: 199 + 220 = 419, where the right corners begin,
    // and 140 + 167 = 307, where the bottom row begins.
    frame[4] = MenuPart(this, nullptr, -1, 199, 132, 220, 8, kFrameDepth, kFrameColour, 0, 0, 1, 1);
    frame[5] = MenuPart(this, nullptr, -1, 191, 140, 236, 167, kFrameDepth, kFrameColour, 0, 0, 1, 1);
    frame[6] = MenuPart(this, nullptr, -1, 199, 307, 220, 8, kFrameDepth, kFrameColour, 0, 0, 1, 1);
    // Each item's words are one eighth of the label sheets, one below the other.
    for (int32_t i = 0; i < kItems; ++i) {
        const float y = kItemTop + kItemStep * static_cast<float>(i);
        const float v0 = kItemV * static_cast<float>(i);
        labels[i] = MenuPart(this, list, kSprLabel, kItemX, y, kItemW, kItemH, kLabelDepth, kWhite, 0, v0,
                             kItemU1, v0 + kItemV);
    }
    // Same rectangles and texture parts as the labels: item 2 sits at y 160 + 2 x 46 = 252, with v
    // from 0.25 to 0.375.
    for (int32_t i = 0; i < kItems; ++i) {
        const float y = kItemTop + kItemStep * static_cast<float>(i);
        const float v0 = kItemV * static_cast<float>(i);
        highlights[i] = MenuPart(this, list, kSprHighlight, kItemX, y, kItemW, kItemH, kHighlightDepth,
                                 kHighlightIdle, 0, v0, kItemU1, v0 + kItemV);
    }
    window = MenuPart(this, list, kSprWindow, 204, 96, 256, 240, kWindowDepth, kWhite, 0, 0, 1, 0.9375f);
    cursor = MenuPart(this, list, kSprCursor, kItemX, kItemTop, kItemW, kItemH, kCursorDepth, kWhite, 0, 0,
                      kItemU1, kItemV);
    // A new menu starts closed even when a restart or quit left the flag at 1.
    PauseFlag = 0;
    flags |= kTObjHidden;
    selected = 0;
}

void TTamblitPauseTask::Update() {
    // During a fade nothing changes here: an open menu stays visible and paused units stay paused.
    if (!FadeIdle()) return;
    flags |= kTObjHidden;
    for (TAdvertiseBase* h : highlights)
        h->SetColour(kHighlightIdle);
    const bool escape = IsKeyPressed(kEscapeKey) != 0;
    if (PauseFlag == 0) {
        if (PadPressed(0, kFwBtnBack) || escape) {
            // The pad that opens the menu also steers it; Escape counts as pad 0. The units are
            // still resumed in this update, and the menu appears and pauses them from the next one
            // without a fade.
            pad = 0;
            PauseFlag = 1;
        } else if (PadPressed(1, kFwBtnBack)) {
            pad = 1;
            PauseFlag = 1;
        }
        ResumeUnits();
        selected = 0;
        return;
    }
    // The rest of this update still treats the menu as open; hiding it and resuming the units is
    // left to the next one.
    if (PadPressed(pad, kFwBtnBack) || escape) PauseFlag = 0;
    flags &= static_cast<uint16_t>(~kTObjHidden);
    PauseUnits();
    if (PadPressed(pad, kFwBtnDown)) {
        PlayCollectionSE1();
        ++selected;
    }
    if (PadPressed(pad, kFwBtnUp)) {
        PlayCollectionSE1();
        --selected;
    }
    // Wraps before `selected` is used as an index into highlights: -1 becomes 2 and 3 becomes 0.
    if (selected < 0) selected = kItems - 1;
    if (selected >= kItems) selected = 0;
    cursor->offsetX = 0;
    cursor->offsetY = kItemStep * static_cast<float>(selected);
    highlights[selected]->SetColour(kHighlightSelected);
    if (PadPressed(pad, kFwBtnConfirm) || PadPressed(pad, kFwBtnStart)) {
        PlayModeChangeSE();
        if (selected == kItemContinue)
            TogglePauseOpen();
        else if (selected == kItemRestart)
            Restart();
        else if (selected == kItemQuit)
            Quit();
    }
    if (PadPressed(pad, kFwBtnCancel)) {
        PlayModeChangeSE();
        TogglePauseOpen();
    }
}

// RequestMode accepts mode 1 even while it is current, which is what makes a restart possible.
// PauseFlag stays 1, so the units remain paused and silent during the fade.
void TTamblitPauseTask::Restart() {
    if (TModeCtrl* ctrl = GetModeCtrl()) ctrl->RequestMode(kModeRestart);
}

// At the fade's midpoint ExitPlay deletes the host, and unit 0's task kills this menu as it goes.
void TTamblitPauseTask::Quit() {
    if (TModeCtrl* ctrl = GetModeCtrl()) ctrl->RequestMode(kModeQuit);
}
