/*
 * Launches, steps and draws single flying pieces. StartFadingPiece must run first, since it fills
 * the speed, spin and fade words that StepFadingPiece changes and DrawFadingPiece reads. It leaves
 * the position, angles and frame counter alone, so those start from whatever the task already
 * holds.
 */
#include "stages/fadingpieces.h"

#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr int32_t kPieceSolidFrames = 21;
constexpr float kPieceFade = 0.02f;
constexpr float kPieceGravity = 0.1f;
constexpr uint32_t kFadeAttr = 0x100000;

enum : int32_t { PieceSpinX = 0, PieceSpinY = 1, PieceFade = 2 };

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

} // namespace

void StartFadingPiece(Task* task) {
    MotionWork* m = task->motionWork;
    m->speed.x = (RandomUnit() - 0.5f) * 1.6f;
    m->speed.y = RandomUnit() * 1.5f + 2.0f;
    m->speed.z = (RandomUnit() - 0.5f) * 1.6f;
    m->words[PieceSpinY].i = static_cast<int32_t>((RandomUnit() - 0.5f) * 2000.0f);
    m->words[PieceSpinX].i = static_cast<int32_t>((RandomUnit() - 0.5f) * 3500.0f);
    m->words[PieceFade].f = 0.0f;
}

void StepFadingPiece(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    m->speed.y -= kPieceGravity;
    w->angle.x += m->words[PieceSpinX].i;
    w->angle.y += m->words[PieceSpinY].i;
    // From a counter of 0, 21 steps only count; the 22nd takes the fade to -0.02 and the 71st to
    // about -1.0.
    if (w->userWord < kPieceSolidFrames)
        ++w->userWord;
    else
        m->words[PieceFade].f -= kPieceFade;
}

void DrawFadingPiece(Task* task, MODEL* model, bool directWhenOpaque) {
    const TaskWork* w = task->work;
    if (model == nullptr || DrawsSkipped()) return;
    const float fade = task->motionWork->words[PieceFade].f;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    SetMaterialARGB(fade, 0.0f, 0.0f, 0.0f);
    // The fade starts at 0 and steps only lower it, so the direct draw is reached only when other
    // code has put 1 or more in the fade word.
    if (directWhenOpaque && fade >= 1.0f)
        DrawModel(model);
    else
        LateDrawModel(model, kLateWritesDepth);
    ResetMaterialColor();
    RestoreMaterialAttr();
    hxPopMatrix1();
}
