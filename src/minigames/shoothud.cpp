/*
 * Runs two tasks that meet only in ShootState. Each running frame ShootHudExec copies the hit
 * points into gaugeTarget, ShootGaugeExec moves gaugeFill toward that target, and ShootGaugeDraw
 * turns the fill and the frame length into rows of rectangles. ShootGaugeCreate sets the full
 * value before the gauge task first runs, since both the filling and the frame length are measured
 * against it.
 */
#include "minigames/shoothud.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/results.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "minigames/shootstate.h"
#include "render/rendererstate.h"
#include "task.h"

#include <cmath>

namespace {

// Points per frame, so a gauge of 3 points takes about 180 frames to fill.
constexpr float kFillStep = 1.0f / 60.0f;
constexpr float kPixelsPerPoint = 32.0f;
constexpr float kDefaultX = 323.0f, kDefaultY = 410.0f;

// The score number and its frame.
constexpr int32_t kScoreMaximum = 99999;
constexpr float kScoreX = 139.0f, kScoreY = 48.0f;
constexpr uint8_t kScoreFlags = 0x49, kScoreLayout = 0x90;
constexpr float kFrameX = 59.0f, kFrameY = 52.0f, kFrameHalfW = 56.0f, kFrameHalfH = 18.0f;
constexpr float kFrameDepth = 22047.0f;
constexpr uint32_t kFrameColour = 0xA0203040u;

// The gauge: its right end at x 311, the frame row at y 410 and the fill row at y 417.
constexpr float kRightX = 311.0f, kFrameRowY = 410.0f, kFillRowY = 417.0f, kLeftEndY = 378.0f;
constexpr float kPieceWidth = 16.0f, kEndWidth = 12.0f, kFrameHeight = 22.0f, kFillHeight = 8.0f;
constexpr uint32_t kEndColour = 0xFFD0D0D8u, kBodyColour = 0xFF606878u, kFillColour = 0xFF40E060u,
                   kLeftCapColour = 0xFFB0B0B8u;

int32_t Clamped(float v, int32_t hi) {
    const int32_t n = static_cast<int32_t>(v);
    return n < 0 ? 0 : n > hi ? hi : n;
}

void Rect(float x, float y, float w, float h, float depth, uint32_t argb) {
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    LateDrawRect2D(x * sx, y * sy, (x + w) * sx, (y + h) * sy, depth, argb, 0);
}

// A row of pieces leftward from `right`: whole pieces of 16 pixels, then one of the remainder.
float PieceRow(float right, int32_t pixels, float y, float h, float depth, uint32_t argb) {
    float x = right;
    // 70 pixels from x 311 give four pieces of 16 and one of 6, and the row ends at x 241. Zero or
    // negative lengths draw nothing and return `right` unchanged.
    for (int32_t n = pixels; n >= static_cast<int32_t>(kPieceWidth); n -= static_cast<int32_t>(kPieceWidth)) {
        x -= kPieceWidth;
        Rect(x, y, kPieceWidth, h, depth, argb);
    }
    const int32_t r = pixels % static_cast<int32_t>(kPieceWidth);
    if (r > 0) {
        x -= static_cast<float>(r);
        Rect(x, y, static_cast<float>(r), h, depth, argb);
    }
    return x;
}

} // namespace

void ShootHudDraw(Task*) {
    if (DrawsSkipped() || HudVisibility < 0) return;
    Rect(kFrameX - kFrameHalfW, kFrameY - kFrameHalfH, 2.0f * kFrameHalfW, 2.0f * kFrameHalfH, kFrameDepth,
         kFrameColour);
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    HudNumber n{
        kScoreFlags,  kScoreLayout, kScoreMaximum, static_cast<uint32_t>(ShootState.score), kScoreX * sx,
        kScoreY * sy, sx,           0xFFFFFFFFu};
    DrawHudNumber(&n);
}

void ShootHudExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kShootHudStart:
        task->destructor = nullptr;
        task->display = ShootHudDraw;
        ShootHudInit();
        w->mode = kShootHudRunning;
        break;
    case kShootHudRunning:
        // The chain falls back to 1, not 0, when its time runs out. Holding the timer at 0 keeps
        // it from counting ever further below zero while no chain is running.
        if (--ShootState.chainTimer <= 0) {
            ShootState.chainTimer = 0;
            ShootState.chain = 1;
        }
        ShootState.gaugeTarget = ShootState.hitPoints;
        ShootHudDraw(task);
        // Avoids a division by zero; until there is a total, the percentage keeps its earlier
        // value. 30 destroyed of 40 gives 75.
        if (ShootState.destroyTotal > 0.0f)
            ResultPercentValue = ShootState.destroyed / ShootState.destroyTotal * 100.0f;
        break;
    default:
        break;
    }
}

Task* ShootGaugeCreate(float x, float y, int32_t value) {
    Task* task = CreateTask(kTaskFlagTaskWork, 6, ShootGaugeExec);
    // On failure the gauge fields of ShootState stay as they were.
    if (task == nullptr) return nullptr;
    const auto v = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    ShootState.gaugeMax = v;
    ShootState.gaugeHp = v;
    ShootState.gaugeTarget = static_cast<float>(v);
    // A small x replaces y as well, so a caller's y counts only together with an x of at least 1.
    if (x < 1.0f) {
        x = kDefaultX;
        y = kDefaultY;
    }
    task->work->position = {x, y, 0.0f};
    return task;
}

void ShootGaugeExec(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    const float full = static_cast<float>(s.gaugeMax);
    switch (w->mode) {
    case kShootGaugeStart:
        s.gaugeFill = 0.0f;
        task->display = ShootGaugeDraw;
        s.gaugeFrameLength = full;
        w->mode = kShootGaugeFilling;
        break;
    case kShootGaugeFilling:
        s.gaugeFill += kFillStep;
        // Cutting the fill off at full makes the comparison below certain to match, whatever the
        // rounding of the summed steps. A full value of 0 passes on the first filling frame.
        if (s.gaugeFill > full) s.gaugeFill = full;
        if (static_cast<int32_t>(s.gaugeFill) == s.gaugeMax) w->mode = kShootGaugeFollowing;
        break;
    case kShootGaugeFollowing:
        s.gaugeHp = static_cast<uint8_t>(Clamped(s.gaugeTarget, 255));
        // Losses drain gradually and stop exactly at the target: from 3 to 2.5 takes about 30
        // frames. A target above the fill is taken over at once.
        s.gaugeFill = std::fmax(s.gaugeTarget, s.gaugeFill - kFillStep);
        if (s.gaugeTarget <= 0.0f) {
            if (s.gaugeFill < 0.0f) s.gaugeFill = 0.0f;
            // With no hit points left the frame shrinks along with the fill: full 3 and fill 0.5
            // give a length of 1.5 points, or 48 pixels.
            s.gaugeFrameLength = full * s.gaugeFill;
            if (s.gaugeFill <= 0.0f) {
                // Draws the last state before the task goes; the return keeps the common draw
                // below from running on a destroyed task.
                ShootGaugeDraw(task);
                DestroyTask(task);
                return;
            }
        }
        break;
    default:
        break;
    }
    ShootGaugeDraw(task);
}

void ShootGaugeDraw(Task*) {
    if (DrawsSkipped() || HudVisibility < 0) return;
    const ShootStateRecord& s = ShootState;
    // Left cap, right end, the frame body and its far end.
    Rect(kDefaultX - kPixelsPerPoint * static_cast<float>(s.gaugeMax) - 24.0f, kLeftEndY, kEndWidth,
         kFrameHeight, -1.1f, kLeftCapColour);
    Rect(kRightX, kFrameRowY, kEndWidth, kFrameHeight, -1.0f, kEndColour);
    const int32_t body = static_cast<int32_t>(s.gaugeFrameLength * kPixelsPerPoint);
    float x = PieceRow(kRightX, body, kFrameRowY, kFrameHeight, -1.0f, kBodyColour);
    // The far end sits where the body row stopped, so it moves right as the frame shrinks, while
    // the left cap is placed from gaugeMax and stays. At 3 full points both are at x 203.
    x -= kEndWidth;
    Rect(x, kFrameRowY, kEndWidth, kFrameHeight, -1.1f, kEndColour);
    const int32_t fill = static_cast<int32_t>(s.gaugeFill * kPixelsPerPoint);
    PieceRow(kRightX, fill, kFillRowY, kFillHeight, -1.2f, kFillColour);
}
