// The mission-card viewer of the pause: a board of the 60 cards (ten by six) with a cursor and, below
// it, the description of the selected card (or the text of a card not yet found). The pad moves the
// cursor without wrapping; cancel closes it. The field of view is set for the board and restored after.
#include "Advertise/mission.h"

#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "lib3d/drawstate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "soundqueue.h"

namespace {

// Open only asks; UpdateMissionCardViewer loads in the requested state, draws in the open state
// and tears down in the closing state, so textures are loaded and the ordinary close runs on the
// updating step. CloseMissionCardViewer is the direct way out.
enum : int32_t { kCardsClosed = 0, kCardsRequested = 1, kCardsOpen = 2, kCardsClosing = 3 };

constexpr int32_t kColumns = 10;
// The first card of the bottom row: with ten columns and 60 cards, a cursor of 50 or more has no
// row below it.
constexpr int32_t kLastRowStart = 50;
// Angles count 65536 to a turn: 12743 * 360 / 65536 is about 70.
constexpr int32_t kBoardFieldOfView = 12743; // 70 degrees
constexpr int32_t kSoundMove = 1;
constexpr int32_t kSoundClose = 3;
constexpr uint32_t kPadUp = 0x10;
constexpr uint32_t kPadDown = 0x20;
constexpr uint32_t kPadLeft = 0x40;
constexpr uint32_t kPadRight = 0x80;
constexpr uint32_t kPadCancel = 0x02;
constexpr int32_t kDepthAlways = 7;
constexpr int32_t kDepthLessEqual = 3;
constexpr float kDepth = 1.1f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// White with alpha 0, so the sprite leaves no trace under normal blending; kUnfound keeps alpha
// 0x6F, 111 of 255, which dims a number instead of hiding it.
constexpr uint32_t kHidden = 0x00FFFFFFu;
constexpr uint32_t kUnfound = 0x6FFFFFFFu;
constexpr const char* kReplacementKey = "mis_c_en";

// The card list: 0 the cleared mark, 1-8 the board, 9-18 the digits, 19 the cursor, 20-25 the markers.
constexpr uint32_t kClearedMark = 0;
constexpr uint32_t kFirstDigit = 9;
constexpr uint32_t kCursor = 19;
constexpr uint32_t kFirstMarker = 20;

TEXNAME g_cardNames[26] = {};
TEXLIST g_cardList = {g_cardNames, 26};

int32_t g_cardState = kCardsClosed;
int32_t g_cardCursor = 0;
int32_t g_savedFieldOfView = 0;

// The cards not yet found share one text, so their descriptions stay secret while the cursor can
// still rest on them.
int32_t CardText(int32_t card) {
    return (MissionProgressBytes[card] & kMissionCardFound) != 0 ? card : kMissionUnknownText;
}

// A 640 x 480 layout position and size, scaled by the screen's width and centred vertically.
void Put(uint32_t texture, float x, float y, float w, float h) {
    // Offsets and sizes both use the width scale, which keeps the board's proportions; the height
    // scale only places the centre. With sx 3 and sy 2.25, y 90 becomes 540 - 150 * 3 = 90.
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    DrawSprite2DSized(SpriteId(texture, 0), x * sx, 240.0f * sy + (y - 240.0f) * sx, kDepth, w * sx, h * sx);
}

// The same with the texture's v running from 0 to `v` (the board's bottom tiles).
void PutCropped(uint32_t texture, float x, float y, float w, float h, float v) {
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    // Corner order is top left, bottom left, top right, bottom right. The callers match v to the
    // drawn height, 224 / 256 = 0.875 and 96 / 128 = 0.75, so the cropped tiles keep the scale of
    // the full ones.
    const TexturedVertex2D uv[4] = {{0, 0, 0, 0.0f, 0.0f, kWhite},
                                    {0, 0, 0, 0.0f, v, kWhite},
                                    {0, 0, 0, 1.0f, 0.0f, kWhite},
                                    {0, 0, 0, 1.0f, v, kWhite}};
    DrawSprite2DSizedUV(SpriteId(texture, 0), x * sx, 240.0f * sy + (y - 240.0f) * sx, kDepth, w * sx, h * sx,
                        uv);
}

// The depth test passes everything here, so the order of the calls decides what covers what:
// board, cursor, then the marks and numbers.
void DrawMissionCardViewer() {
    SetDepthCompare(kDepthAlways);
    SetNormalBlend();
    SetTexList(&g_cardList);
    SetSprite2DTint(kWhite);
    SetSprite2DColor(kWhite);
    Put(1, 0, 0, 256, 256);
    Put(2, 256, 0, 256, 256);
    PutCropped(3, 0, 256, 256, 224, 0.875f);
    PutCropped(4, 256, 256, 256, 224, 0.875f);
    Put(5, 512, 0, 128, 128);
    Put(6, 512, 128, 128, 128);
    Put(7, 512, 256, 128, 128);
    PutCropped(8, 512, 384, 128, 96, 0.75f);
    // Card 37 is column 7, row 3, so its cursor is drawn at x 43 + 392 = 435 and y 90 + 132 = 222.
    const auto cx = static_cast<float>(g_cardCursor % kColumns);
    const auto cy = static_cast<float>(g_cardCursor / kColumns);
    Put(kCursor, 43 + 56 * cx, 90 + 44 * cy, 64, 64);
    for (int32_t i = 0; i < kMissionCount; ++i) {
        const auto c = static_cast<float>(i % kColumns);
        const auto r = static_cast<float>(i / kColumns);
        const uint8_t progress = MissionProgressBytes[i];
        SetSprite2DColor(kWhite);
        Put(kFirstMarker + static_cast<uint32_t>(GetMissionCharacterMarker(i)), 40 + 56 * c, 88 + 44 * r, 16,
            16);
        SetSprite2DColor((progress & kMissionCleared) != 0 ? kWhite : kHidden);
        Put(kClearedMark, 44 + 56 * c, 92 + 44 * r, 64, 32);
        SetSprite2DColor((progress & kMissionCardFound) != 0 ? kWhite : kUnfound);
        // Cards count from 0 but show from 1. Card 41 shows 42: textures 9 + 4 and 9 + 2, set 17
        // apart.
        const int32_t number = i + 1;
        if (number < 10) {
            Put(kFirstDigit + static_cast<uint32_t>(number), 48 + 56 * c, 92 + 44 * r, 38, 32);
        } else {
            Put(kFirstDigit + static_cast<uint32_t>(number / 10), 42 + 56 * c, 92 + 44 * r, 38, 32);
            Put(kFirstDigit + static_cast<uint32_t>(number % 10), 59 + 56 * c, 92 + 44 * r, 38, 32);
        }
    }
    // The colour and the depth comparison are shared drawing state; left as they are, they would
    // tint or misorder what is drawn next.
    SetSprite2DColor(kWhite);
    SetDepthCompare(kDepthLessEqual);
}

// The cursor's move for the new presses: the first of up, down, left and right that can move it.
int32_t MovedCursor(uint32_t pressed, int32_t cursor) {
    // A pressed direction ends the search even at the edge: up and left together on card 5 leave
    // the cursor on 5. A move is therefore one row or one column, never a diagonal.
    if (pressed & kPadUp) return cursor >= kColumns ? cursor - kColumns : cursor;
    if (pressed & kPadDown) return cursor < kLastRowStart ? cursor + kColumns : cursor;
    if (pressed & kPadLeft) return cursor % kColumns != 0 ? cursor - 1 : cursor;
    if (pressed & kPadRight) return cursor % kColumns != kColumns - 1 ? cursor + 1 : cursor;
    return cursor;
}

void ReleaseCards() {
    // The replacements are undone before the list is released, the reverse of the order in which
    // they were loaded.
    RestoreReplacedTexList(&g_cardList);
    ReleaseTexList(&g_cardList);
}

} // namespace

void OpenMissionCardViewer() {
    if (g_cardState == kCardsClosed) g_cardState = kCardsRequested;
}

int32_t UpdateMissionCardViewer() {
    switch (g_cardState) {
    case kCardsRequested:
        // The field of view must be read before the open state sets the board's own, or the
        // closing would restore the wrong one.
        g_savedFieldOfView = GetPerspective();
        ResetSprite2DState();
        LoadPvm(GetScreenSettings().language == 0 ? "mis_c_j" : "mis_c_en", &g_cardList);
        ApplyTexListReplacements(&g_cardList, kReplacementKey);
        g_cardCursor = 0;
        CloseMissionText();
        OpenMissionCardText(CardText(0));
        g_cardState = kCardsOpen;
        break;
    case kCardsOpen: {
        const int32_t moved = MovedCursor(PortPads[0].pressed & 0xFF, g_cardCursor);
        if (moved != g_cardCursor) {
            g_cardCursor = moved;
            PlaySE(kSoundMove, nullptr, 1, 0);
            SetMissionCardText(CardText(g_cardCursor));
        }
        // Set again on each open step, just before the drawing that depends on it.
        hxSetPerspective(kBoardFieldOfView);
        DrawMissionCardViewer();
        break;
    }
    case kCardsClosing:
        // Runs on the update after the cancel press and returns 0, which tells the caller that the
        // viewer is finished.
        hxSetPerspective(g_savedFieldOfView);
        PlaySE(kSoundClose, nullptr, 1, 0);
        CloseMissionText();
        ReleaseCards();
        g_cardState = kCardsClosed;
        return 0;
    default:
        return 0;
    }
    // Reached from the loading step too, so a cancel pressed then is not lost. The viewer still
    // counts as active for this update.
    if (PortPads[0].pressed & kPadCancel) g_cardState = kCardsClosing;
    UpdateMissionText();
    return 1;
}

int32_t IsMissionCardOpen() {
    return g_cardState == kCardsOpen ? 1 : 0;
}

int32_t IsMissionCardActive() {
    return g_cardState != kCardsClosed ? 1 : 0;
}

// Ends the viewer at once, without the closing sound or a further update. The test for closed
// keeps the textures from being released twice.
void CloseMissionCardViewer() {
    if (g_cardState == kCardsClosed) return;
    hxSetPerspective(g_savedFieldOfView);
    CloseMissionText();
    ReleaseCards();
    g_cardState = kCardsClosed;
}

int32_t GetMissionCardCursor() {
    return g_cardCursor;
}
