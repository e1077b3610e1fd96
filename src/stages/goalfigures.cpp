/*
 * Runs two placed goal objects as small state machines on the work's mode: a start frame, a
 * waiting mode that tests for player 0 and draws, and a done mode that tests no more, so an exec
 * begins the stage clear once. Each exec draws directly and also installs its draw function as the
 * task's display. Some state advances while drawing: DrawGoalFigure wraps the motion frame and
 * times the smoke. The frog's bob and its barrier's spin both come from the frame counter that
 * BobScaleYBySine raises.
 */
#include "stages/goalfigures.h"

#include "content/tolvisk.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/releasebox.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stageclear.h"
#include "task.h"

namespace {

// "O BZ" modes.
enum : uint8_t { kFigureStart = 0, kFigureWaiting = 2, kFigureReplace = 3, kFigureIdle = 4, kFigureDone = 5 };
// "O FROG" modes.
enum : uint8_t { kFrogStart = 0, kFrogWaiting = 2, kFrogDone = 3 };

constexpr int32_t kFigureGoneFlag = 166; // the figure has given way to the release object
constexpr int32_t kFrogVariantFlag = 411;
constexpr float kTouchUnit = 14.0f;
constexpr int32_t kPlayerZeroHit = 1; // IsPlayerInSphere's answer for player 0
constexpr float kFrameStep = 0.5f;
constexpr float kFigureRaise = 5.0f;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr VECTOR kSidePoint{50.0f, 0.0f, 0.0f};
constexpr int32_t kSmokeEvery = 10;
constexpr int32_t kReleaseTaskLevel = 2;
constexpr float kBobHeight = 2.5f;
constexpr int32_t kFullTurn = 65536, kDegreesPerTurn = 360;

// The figure's TaskWork: userWord the frame counter, user1 the motion frame; the frog's: userWord the
// frame counter, scale y its bob.
float TouchRadius(const TaskWork* w) {
    // A scale x of 0 gives a radius of 14 and 0.5 gives 21, so a zero field means the normal size.
    return (w->scale.x + 1.0f) * kTouchUnit;
}

// Multiplies before dividing to keep precision: 90 x 65536 / 360 = 16384. Degrees up to 32767
// still fit an int32_t product.
int32_t DegreesToAngle(int32_t degrees) {
    return degrees * kFullTurn / kDegreesPerTurn;
}

// One block shared by all figures. DrawGoalFigure refills it from SmokeDefaults before each use,
// so nothing carries over from one figure to the next.
SpriteEffectParams g_figureSmoke = {};

} // namespace

void GoalFigureExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFigureStart:
        w->mode = kFigureWaiting;
        break;
    case kFigureWaiting:
        // Tested before the display is installed, so a figure whose flag is already set on its
        // first waiting frame is replaced without being drawn.
        if (GetEventFlag(kFigureGoneFlag) != 0) {
            w->mode = kFigureReplace;
            break;
        }
        task->display = DrawGoalFigure;
        // Done mode goes on drawing but no longer adds kFrameStep, so the figure holds its pose
        // while the smoke continues.
        if (CheckGoalFigureTouch(task) != 0) w->mode = kFigureDone;
        w->user1.f += kFrameStep;
        DrawGoalFigure(task);
        break;
    case kFigureReplace:
        if (Task* release = CreateTask(kTaskFlagTaskWork, kReleaseTaskLevel, ObjectRelease)) {
            release->work->position = w->position;
            release->work->angle = w->angle;
        }
        w->mode = kFigureIdle;
        break;
    case kFigureDone:
        DrawGoalFigure(task);
        break;
    default:
        break;
    }
}

int32_t CheckGoalFigureTouch(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, TouchRadius(w)) != kPlayerZeroHit) return 0;
    BeginStageClear();
    return 1;
}

void DrawGoalFigure(Task* task) {
    TaskWork* w = task->work;
    const TolviskGoalArt& art = GetTolviskGoalArt();
    // The motion wraps at frameCount - 1: with 31 frames the limit is 30, reached after 60 steps
    // of 0.5.
    const float last = static_cast<float>(art.figure->motion->frameCount) - 1.0f;
    if (w->user1.f >= last) w->user1.f = 0.0f;
    ++w->userWord;
    // Kept in a variable because the smoke between the two draws must keep its timing even when
    // drawing is skipped.
    const bool frozen = DrawsSkipped();
    if (!frozen) {
        SetTexList(art.figureTexList);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + kFigureRaise, w->position.z);
        if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x) hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, w->angle.y - kQuarterTurn);
        DrawActionPolySorted(art.figure, w->user1.f, 0);
        hxPopMatrix1();
    }
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    // The side point turned about Y by the figure's yaw: yaw 0 gives (50, 0, 0), yaw 0x4000 gives
    // (0, 0, -50).
    const VECTOR side{kSidePoint.x * c + kSidePoint.z * s, kSidePoint.y, kSidePoint.z * c - kSidePoint.x * s};
    // The counter is raised before this test and must exceed 10, so a puff comes on every eleventh
    // call.
    if (w->userWord > kSmokeEvery) {
        g_figureSmoke = SmokeDefaults;
        g_figureSmoke.position = {w->position.x + side.x, w->position.y, w->position.z + side.z};
        CreateSmokeEx(&g_figureSmoke);
        w->userWord = 0;
    }
    if (frozen) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + side.x, w->position.y + side.y, w->position.z + side.z);
    RotateAnglesZXY(&w->angle);
    DrawObjectClip(art.sideModel, 1.0f);
    hxPopMatrix1();
}

void GoalFrogExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFrogStart:
        task->display = DrawGoalFrogByFlag;
        w->mode = kFrogWaiting;
        break;
    case kFrogWaiting:
        if (CheckGoalFrogTouch(task) != 0) w->mode = kFrogDone;
        BobScaleYBySine(task);
        DrawGoalFrogByFlag(task);
        break;
    // Once done, the exec neither tests, bobs nor draws. The display set in the start mode stays
    // installed.
    default:
        break;
    }
}

int32_t CheckGoalFrogTouch(Task* task) {
    TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, TouchRadius(w)) != kPlayerZeroHit) return 0;
    BeginStageClear();
    return 1;
}

void FrogTouchClear(Task* task) {
    constexpr uint8_t kCleared = 3;
    if (CheckGoalFrogTouch(task) != 0) task->work->mode = kCleared;
}

void BobScaleYBySine(Task* task) {
    TaskWork* w = task->work;
    ++w->userWord;
    // One bob takes 360 calls, with +2.5 at count 90 and -2.5 at 270. The position itself is
    // untouched, so the touch sphere does not bob.
    w->scale.y = hxSin(DegreesToAngle(w->userWord)) * kBobHeight;
}

void DrawGoalFrogByFlag(Task* task) {
    if (GetEventFlag(kFrogVariantFlag) != 0)
        DrawGoalFrogVariant(task);
    else
        DrawGoalFrog(task);
}

namespace {

// Leaves its matrix pushed for the caller's models. EndFrogDraw must follow, as it holds the
// matching pop.
void BeginFrogDraw(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + w->scale.y, w->position.z);
    RotateAnglesZXY(&w->angle);
}

void EndFrogDraw(const TaskWork* w) {
    const TolviskGoalArt& art = GetTolviskGoalArt();
    SetTexList(art.barrierTexList);
    // Turned only after the frog is drawn, so the spin of one degree per count reaches the barrier
    // alone.
    hxRotateY(nullptr, DegreesToAngle(w->userWord));
    DrawObjectPolySortedClip(art.barrier, 0, 0.0f);
    hxPopMatrix1();
}

} // namespace

void DrawGoalFrogVariant(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TolviskGoalArt& art = GetTolviskGoalArt();
    BeginFrogDraw(w);
    SetTexList(art.frogTexList);
    for (const TolviskGoalPart& p : art.frogParts) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.offset.x, p.offset.y, p.offset.z);
        DrawModelClip(p.model, 1.0f);
        hxPopMatrix1();
    }
    EndFrogDraw(w);
}

void DrawGoalFrog(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TolviskGoalArt& art = GetTolviskGoalArt();
    BeginFrogDraw(w);
    SetTexList(art.frogTexList);
    DrawObjectClip(art.frog, 1.0f);
    EndFrogDraw(w);
}

void DrawFixedObjectScaled(Task* task) {
    const TaskWork* w = task->work;
    const float scale = 1.0f + w->scale.x;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, scale, scale, scale);
    DrawObject(GetTolviskGoalArt().marker);
    hxPopMatrix1();
}
