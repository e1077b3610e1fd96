/*
 * Draws one animated motion and makes four collision cylinders follow two of its nodes.
 * LoadLumbrioPole seeds the motion frame in user0.f. Each LumbrioPoleExec step then wraps the
 * frame, draws it, registers the collision, moves the shapes to the nodes and advances the frame
 * last. The drawing and the shape offsets worked out in a step therefore use the same frame.
 */
#include "stages/lumbriopole.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "setmanager.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRange = 62510.0f;
constexpr float kViewRadius = 98.0f;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kKind = 4;
constexpr VECTOR kOffsets[4] = {
    {0.0f, 97.8f, 0.0f}, {0.0f, -106.0f, 0.0f}, {0.0f, 50.0f, 0.0f}, {0.0f, -50.0f, 0.0f}};
// Shapes 0 and 2 hang on the first node, 1 and 3 on the second, so this order has to match kNodeOf
// in LumbrioPoleExec.
const CollisionShape kShapes[4] = {
    {0, ShapeCylinder, kPush, 0, 0, kOffsets[0], 14.0f, 8.0f, 0.0f, 0.0f, {}},
    {0, ShapeCylinder, kPush, 0, 0, kOffsets[1], 14.0f, 8.0f, 0.0f, 0.0f, {}},
    {0, ShapeCylinder, kPush, 0, 0, kOffsets[2], 7.0f, 55.0f, 0.0f, 0.0f, {}},
    {0, ShapeCylinder, kPush, 0, 0, kOffsets[3], 7.0f, 52.0f, 0.0f, 0.0f, {}},
};

float Frames() {
    const ACTION* a = GetLumbrioMechArt().pole;
    return static_cast<float>(a->motion->frameCount);
}

} // namespace

void LoadLumbrioPole(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    CreateCollision(task, kShapes, 4, kKind);
    task->work->user0.f = task->work->scale.x;
    task->exec = LumbrioPoleExec;
    task->display = LumbrioPoleDisplay;
    task->destructor = [](Task*) {};
}

void LumbrioPoleExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    const float f = Frames();
    float& frame = w->user0.f;
    if (f > 0.0f) {
        // fmod keeps the sign of its first operand, so a negative start needs the length added:
        // with 100 frames, -130 becomes -30 and then 70. An empty motion skips this, as fmod by
        // zero gives NaN.
        frame = std::fmod(frame, f);
        if (frame < 0.0f) frame += f;
    }
    LumbrioPoleDisplay(task);
    if (w->collision != nullptr) RegisterCollision(w);
    // The halves' places at the frame move the shapes; the pole advances on every logic step.
    MATRIX base, m;
    // Starting from a unit matrix gives node places relative to the pole, which is the form the
    // shape offsets need.
    hxUnitMatrix(&base);
    CalcMotionMatrices(&base, GetLumbrioMechArt().pole, frame, kPoleLower, nullptr);
    // Zeroed so that a node whose matrix can't be had leaves its shapes at their rest offsets.
    VECTOR node[2]{};
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < 2; ++i)
        if (GetMotionNodeMatrix(kPoleUpper + i, &m) != 0) hxTransformPoint(&m, &origin, &node[i]);
    if (w->collision != nullptr && w->collision->shapeCount >= 4) {
        constexpr int32_t kNodeOf[4] = {0, 1, 0, 1};
        for (int32_t s = 0; s < 4; ++s) {
            const VECTOR& n = node[kNodeOf[s]];
            w->collision->shapes[s].offset = {n.x + kOffsets[s].x, n.y + kOffsets[s].y, n.z + kOffsets[s].z};
        }
    }
    frame += kPoleStep;
}

void LumbrioPoleDisplay(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kViewRadius) == 0) return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawAction(GetLumbrioMechArt().pole, w->user0.f);
    hxPopMatrix1();
}
