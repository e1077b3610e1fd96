/*
 * Plays the winning show from a countdown in the task's userByte, which Step turns into flash,
 * brightness and scale changes. Partway through, Step creates one sparkle child per piece, and
 * each child raises the parent's subMode when its piece should appear. Each frame steps the show,
 * places it before the camera, runs the children and then draws. Frames whose draws are skipped
 * advance nothing, so the show pauses with its sparkles.
 */
#include "stages/pinballslotresult.h"

#include "collision/camera.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/draw3d.h"
#include "render/rendererstate.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kShowAct = 2;
constexpr int32_t kShowLevel = 3;
constexpr float kLift = 50.0f;
// In units of 8 pixels: 80 by 60 covers a 640 by 480 screen before screen scaling.
constexpr float kFlashWidth = 80.0f, kFlashHeight = 60.0f;
constexpr float kFlashDepth = -5.0f;
constexpr int32_t kFlashAttr = 0x22;
constexpr float kShowScale = 0.03f;
constexpr float kCameraDistance = 4.0f;
constexpr float kTurnRadians = 6.283184f;
constexpr float kSparkleScreen = 2.8f, kScreenCentreX = 320.0f, kScreenCentreY = 240.0f;
constexpr float kSparkleDepth = -4.0f;
constexpr uint8_t kSparkleFrames = 8, kSparkleReveal = 3;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kSymbols = 6;

// Show work: symbol in mode, pieces shown in subMode, countdown in userByte, flash alpha in user0,
// brightness in user1, the grow scale in scale x and y.
float& Alpha(TaskWork* w) {
    return w->user0.f;
}
float& Brightness(TaskWork* w) {
    return w->user1.f;
}
int32_t Symbol(const TaskWork* w) {
    // The cap keeps the piece tables in range even if mode was set by something other than
    // StartSlotResult.
    return std::min<int32_t>(w->mode, kSymbols - 1);
}

bool OnShowAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kLumbrioLevel && gs.act == kShowAct;
}

void Grow(TaskWork* w, float x, float y) {
    w->scale.x += x;
    w->scale.y += y;
}

// One frame of the show by the countdown's value before the step.
void Step(Task* t, int32_t c) {
    // Counts 75-70 raise alpha to 0.6, and 69-13 leave the flash alone while the pieces appear.
    // Counts 12-9 grow the model to 1.0 by 0.1, 8-5 stretch it and whiten the flash, and 4-1 fade
    // alpha from 1.1 down to 0.3, after which the task ends.
    TaskWork* w = t->work;
    if (c >= 71) {
        Alpha(w) += 0.1f;
    } else if (c == 70) {
        w->flags |= SlotResultPieces;
        const int32_t n = kSlotResultPieceCounts[Symbol(w)];
        for (int32_t i = 0; i < n; ++i) {
            Task* s = CreateChildTask(kTaskFlagTaskWork, SlotResultSparkle, t);
            // Stopping at the first failure leaves the sparkles numbered from 0 without a gap,
            // which suits a draw that shows the first subMode pieces.
            if (s == nullptr) break;
            s->work->mode = static_cast<uint8_t>(i);
            s->work->subMode = static_cast<uint8_t>(n);
            // Piece i starts 2 * i frames late, and its sparkle needs three more frames to reveal
            // it: piece 0 appears at count 67, piece 1 at 65.
            s->work->userWord = static_cast<int16_t>(2 * i);
            s->work->userByte = 0;
        }
        Alpha(w) += 0.1f;
    } else if (c >= 13) {
    } else if (c >= 9) {
        if (c == 12) w->flags |= SlotResultGrow;
        Grow(w, 0.25f, 0.025f);
    } else if (c >= 5) {
        // Pieces and model vanish on the very frame the flash reaches full alpha and full white,
        // so the model's last drawn size is 1.15 by 2.5, from count 6.
        if (c == 5) w->flags &= static_cast<uint16_t>(~(SlotResultPieces | SlotResultGrow));
        if (c <= 6) Alpha(w) += 0.25f;
        Brightness(w) += 0.25f;
        Grow(w, 0.05f, 0.8f);
    } else {
        Alpha(w) -= 0.2f;
    }
}

// Faces the camera, 4 units ahead of it.
void PlaceBeforeCamera(TaskWork* w) {
    // Without a camera the show stays where SlotResultStart lifted it.
    if (CameraTaskWork == nullptr) return;
    const ANGLE3& a = CameraTaskWork->angle;
    w->angle.x = 0x8000 - a.x;
    const float ax = float(a.x) * kTurnRadians / 65536.0f, ay = float(a.y) * kTurnRadians / 65536.0f;
    const VECTOR& eye = CameraTaskWork->position;
    // Steps 4 units along the view direction: with both camera angles 0 the show lands at eye.z -
    // 4.
    w->position = {eye.x - kCameraDistance * std::sin(ay) * std::cos(ax),
                   eye.y + kCameraDistance * std::sin(ax),
                   eye.z - kCameraDistance * std::cos(ay) * std::cos(ax)};
}

} // namespace

Task* StartSlotResult(int32_t symbol) {
    Task* t = CreateTask(kTaskFlagTaskWork, kShowLevel, SlotResultStart);
    if (t != nullptr) t->work->mode = static_cast<uint8_t>(std::clamp(symbol, 0, kSymbols - 1));
    return t;
}

void SlotResultStart(Task* task) {
    TaskWork* w = task->work;
    w->userByte = kSlotResultFrames;
    w->subMode = 0;
    w->position.y += kLift;
    Alpha(w) = 0.0f;
    Brightness(w) = 0.0f;
    w->scale.x = w->scale.y = 0.0f;
    w->flags = static_cast<uint16_t>((w->flags & ~(SlotResultPieces | SlotResultGrow)) | SlotResultFlash);
    task->exec = SlotResultExec;
    task->display = DrawSlotResult;
    // Runs the first step at once, so count 75 is spent on the starting frame.
    SlotResultExec(task);
}

void SlotResultExec(Task* task) {
    // Tested before the skipped-draw return, so leaving the act ends the show even on a frame that
    // draws nothing.
    if (!OnShowAct()) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const int32_t c = w->userByte;
    if (c == 0) {
        DestroyTask(task);
        return;
    }
    w->userByte = static_cast<uint8_t>(c - 1);
    Step(task, c);
    PlaceBeforeCamera(w);
    // Runs after Step, so new sparkles start in the frame that makes them, and before the draw, so
    // a piece revealed now is visible now.
    RunChildTasks(task);
    DrawSlotResult(task);
}

void DrawSlotResult(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const SlotResultArt& art = GetSlotResultArt();
    if ((w->flags & SlotResultFlash) != 0) {
        const float sx = ScreenScaleX(), sy = ScreenScaleY();
        // The clamp matters because Alpha peaks at 1.1: unclamped that gives 280, and shifting it
        // by 24 would lose the top bit and leave an almost clear flash.
        auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
        const uint32_t b = channel(Brightness(w));
        const uint32_t argb = channel(Alpha(w)) << 24 | b << 16 | b << 8 | b;
        LateDrawRect2D(0.0f, 0.0f, kFlashWidth * 8.0f * sx, kFlashHeight * 8.0f * sy, kFlashDepth, argb,
                       kFlashAttr);
    }
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, kShowScale, kShowScale, kShowScale);
    const int32_t symbol = Symbol(w);
    if ((w->flags & SlotResultPieces) != 0) {
        const int32_t shown = std::min<int32_t>(w->subMode, kSlotResultPieceCounts[symbol]);
        for (int32_t i = 0; i < shown; ++i) {
            const SlotResultPiece& p = art.pieces[symbol][i];
            hxPushCurrentMatrix();
            // Piece offsets are in the space already scaled by 0.03, as is the growing model's own
            // scale below.
            hxTranslate(nullptr, p.x, p.y, 0.0f);
            DrawModel(p.model);
            hxPopMatrix1();
        }
    }
    if ((w->flags & SlotResultGrow) != 0) {
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
        DrawModel(art.grow);
    }
    hxPopMatrix1();
}

void SlotResultSparkle(Task* task) {
    TaskWork* w = task->work;
    if (w->userWord > 0) {
        --w->userWord;
        return;
    }
    Task* parent = task->parent;
    const int32_t symbol = parent != nullptr ? Symbol(parent->work) : 0;
    const int32_t piece = std::min<int32_t>(w->mode, kSlotResultMaxPieces - 1);
    const SlotResultPiece& p = GetSlotResultArt().pieces[symbol][piece];
    if (!DrawsSkipped()) {
        const float sx = ScreenScaleX(), sy = ScreenScaleY();
        // A copy, because position and size change per piece while the art record is shared by all
        // sparkles.
        SpriteRecord sparkle = *GetSlotResultArt().sparkle;
        // Screen y runs downward, hence the minus: a piece at (10, 10) puts its sparkle at (348,
        // 212) before screen scaling.
        sparkle.pos = {(kScreenCentreX + kSparkleScreen * p.x) * sx,
                       (kScreenCentreY - kSparkleScreen * p.y) * sy, 0.0f};
        sparkle.sx = p.sparkleSize / 16.0f * sx;
        sparkle.sy = p.sparkleSize / 16.0f * sy;
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendAdd);
        LateDrawSprite(&sparkle, w->userByte, kSparkleDepth, 0, 0);
        // Puts the second blend setting back after the additive draw, so that it does not carry
        // over to later drawing.
        SetBlendMode(1, kBlendNormal);
    }
    const uint8_t shown = w->userByte++;
    // The fourth frame shown reveals the piece; the sparkle then plays four more over it.
    if (shown == kSparkleReveal && parent != nullptr)
        parent->work->subMode = static_cast<uint8_t>(parent->work->subMode + 1);
    if (w->userByte >= kSparkleFrames) DestroyTask(task);
}
